"""The world map of a saved slot as a player meets it: the book opened at the
saved cell, a page turn to another open area and back, a locked cell that
starts nothing, the information panel while Right Control is held, a cell's
stage quit from its pause menu back to the map with the save file as it
was, and cancel back to the title."""

import os
import sys
import time
import unittest

import game_screens
import wine_e2e as e2e

class WorldMapTest(game_screens.GameWindowTest):
    def red_at(self, view_x, view_y):
        return self.screen.grab().pixel(*self.screen.point(view_x, view_y))[0]

    def cursor_on(self, column, row):
        """Whether the cursor's square (a strong red over the bluish lake
        page and its cell pictures) covers this cell of area 1."""
        return self.red_at(220 + 100 * column + 10, 165 + 150 * row + 10) > 120

    def panel_shown(self):
        """Whether the information panel's dark strip lies over the page."""
        lake = game_screens.PAGES[1]
        pixel = self.screen.grab().pixel(*self.screen.point(110, 66))
        return all(p < c * 0.7 for p, c in zip(pixel, lake))

    def test_a_saved_slot_opens_its_book_at_the_saved_cell(self):
        game_screens.write_save(self.folder, 2, "1011", "0000")
        save_path = os.path.join(self.folder, "SaveData", "SaveFile2.sv")
        with open(save_path, "rb") as f:
            saved = f.read()
        self.screen.skip_to_title_menu()
        e2e.tap_keys(self.window, "Down", "z")
        self.screen.wait_world_map(1)
        self.assertTrue(self.cursor_on(1, 1))
        self.assertFalse(self.cursor_on(0, 1))

        # Left to column 0, left onto the previous arrow, OK: area 0. Right
        # onto the next arrow, OK: area 1 again.
        e2e.tap_keys(self.window, "Left", "Left", "z")
        self.screen.wait_world_map(0)
        e2e.tap_keys(self.window, "Right", "z")
        self.screen.wait_world_map(1)
        # Up from the arrow: the locked cell (2, 1), where OK starts nothing.
        e2e.tap_keys(self.window, "Up")
        e2e.wait_until(lambda: self.cursor_on(2, 1), 10, 0.1, "the cursor on the locked cell")
        e2e.tap_keys(self.window, "z")
        time.sleep(1.0)
        self.assertEqual(self.screen.shown_page(), 1)

        e2e.tap_keys(self.window, "Left")
        e2e.wait_until(lambda: self.cursor_on(1, 1), 10, 0.1, "the cursor on the saved cell")
        self.assertFalse(self.panel_shown())
        e2e.hold_key(self.window, "Control_R")
        try:
            e2e.wait_until(self.panel_shown, 10, 0.1, "the information panel")
        finally:
            e2e.release_key("Control_R")
        e2e.wait_until(lambda: not self.panel_shown(), 10, 0.1, "the information panel gone")

        # OK plays stage 1011; its pause menu's quit brings the map back, and
        # a quit stage leaves the save file alone.
        e2e.tap_keys(self.window, "z")
        e2e.wait_until(lambda: self.screen.shown_page() is None, 30, 0.1, "the stage")
        time.sleep(3.0)  # the intro
        self.screen.quit_stage(1)
        self.screen.decline_replay()
        with open(save_path, "rb") as f:
            self.assertEqual(f.read(), saved)
        self.exit_from_world_map()


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

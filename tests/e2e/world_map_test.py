"""The world map of a saved slot as a player meets it: the book opened at the
saved cell, a page turn to another open area and back, a locked cell that
starts nothing, the information panel while Right Control is held, a cell's
stage quit from its pause menu back to the map with the save file as it
was, and cancel back to the title."""

import os
import sys
import unittest

import game_screens
import wine_e2e as e2e


class WorldMapTest(game_screens.GameWindowTest):
    def cursor_at(self, image, view_x, view_y):
        """Whether the cursor's square (a strong red over the forest and lake
        pages and the pictures of open and locked cells) covers the point."""
        red, green, _ = image.pixel(*self.screen.point(view_x, view_y))
        return red > 120 and green < 100

    def cursor_on(self, image, column, row):
        """The cursor on this cell of the page."""
        return self.cursor_at(image, 220 + 100 * column + 10, 165 + 150 * row + 10)

    def panel_shown(self, image):
        """Whether the information panel's dark strip lies over the page."""
        lake = game_screens.PAGES[1]
        pixel = image.pixel(*self.screen.point(110, 66))
        return all(p < c * 0.7 for p, c in zip(pixel, lake))

    def test_a_saved_slot_opens_its_book_at_the_saved_cell(self):
        screen = self.screen
        game_screens.write_save(self.folder, 2, "1011", "0000")
        save_path = os.path.join(self.folder, "SaveData", "SaveFile2.sv")
        with open(save_path, "rb") as f:
            saved = f.read()
        screen.reach_title_menu()
        screen.choose_title_row(1, lambda image: not screen.title_shown(image), "the title to close")
        screen.wait_world_map(1)
        image = screen.grab()
        self.assertTrue(self.cursor_on(image, 1, 1))
        self.assertFalse(self.cursor_on(image, 0, 1))

        # Left to column 0, left onto the previous arrow, OK: area 0. Right
        # onto the next arrow, OK: area 1 again.
        screen.press("Left", lambda image: self.cursor_on(image, 0, 1), "the cursor on column 0")
        screen.press("Left", lambda image: self.cursor_at(image, 40, 50), "the cursor on the previous arrow")
        screen.press("z", lambda image: screen.shown_page(image) != 1, "the page turn")
        screen.wait_world_map(0)
        screen.press("Right", lambda image: self.cursor_at(image, 600, 50), "the cursor on the next arrow")
        screen.press("z", lambda image: screen.shown_page(image) != 0, "the page turn")
        screen.wait_world_map(1)
        # Up from the arrow: the locked cell (2, 1), where OK starts nothing:
        # the map takes the next key as before.
        screen.press("Up", lambda image: self.cursor_on(image, 2, 1), "the cursor on the locked cell")
        e2e.tap_keys(self.window, "z")
        screen.press("Left", lambda image: self.cursor_on(image, 1, 1), "the cursor on the saved cell")
        self.assertEqual(screen.shown_page(), 1)

        self.assertFalse(self.panel_shown(screen.grab()))
        screen.press("Control_R", self.panel_shown, "the information panel")
        screen.wait(lambda image: not self.panel_shown(image), "the information panel gone")

        # OK plays stage 1011; its pause menu's quit brings the map back, and
        # a quit stage leaves the save file alone.
        screen.choose_stage()
        screen.quit_stage(1)
        screen.decline_replay()
        with open(save_path, "rb") as f:
            self.assertEqual(f.read(), saved)
        self.exit_from_world_map()


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

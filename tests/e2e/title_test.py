"""The game's first scenes as a player meets them: the logo, the title
uncovered by its wipe with its bitmap text, the title's choices reached
with the keys, and the replay list: sorted, played, or its notice."""

import os
import sys
import unittest

import game_screens
from game_screens import BLACK, TITLE_CENTRE, TITLE_CORNER, TITLE_LOGO, count_close
import viewer_e2e
import wine_e2e as e2e

SELECTED = (255, 255, 0xAC)
WHITE = (255, 255, 255)
# The replay list's header line, and the notice shown when no replay loads
# (frontend/assets.txt), seen inside its rectangle.
LIST_HEADER = (255, 0xCC, 0xCC)
NOTICE = (0xC0, 0xFF, 0x40)
NOTICE_POINT = (210, 240)


class TitleTest(game_screens.GameWindowTest):
    def screenshots(self, count):
        """Presses Home count times, 0.1 s apart, and reads the screenshots
        (the frames last shown at each press)."""
        for _ in range(count):
            e2e.tap_keys(self.window, "Home", hold=0.05)
        paths = [os.path.join(self.folder, "SnapShot", "ss%04d.bmp" % n) for n in range(count)]
        return [e2e.read_bmp(e2e.wait_file_complete(path)) for path in paths]

    def test_logo_then_title_with_its_wipe_and_texts(self):
        self.screen.wait_logo()
        e2e.tap_keys(self.window, "z", hold=0.1)
        # The wipe uncovers the title from the centre: for a while the title
        # logo shows near the centre while its top left corner is still black.
        # Screenshots taken through it show that, then the whole title.
        shots = self.screenshots(30)
        views = [(self.shows(shot, TITLE_CENTRE, TITLE_LOGO), self.shows(shot, TITLE_CORNER, TITLE_LOGO))
                 for shot in shots]
        self.assertIn((True, False), views)
        self.assertEqual(views[-1], (True, True))

        shot = shots[-1]
        # Bitmap text: the selected first row, the second row in white, and
        # the cursor orb left of the selection (view y 240 and 218).
        self.assertGreater(count_close(shot, 200, 224, 90, 16, SELECTED, 12), 40)
        self.assertGreater(count_close(shot, 200, 246, 90, 16, WHITE, 12), 40)
        self.assertLess(count_close(shot, 152, 216, 32, 32, BLACK, 0), 1024)

    def test_choices_are_reached_with_the_keys(self):
        game_screens.write_save(self.folder, 2, "0000")
        self.screen.skip_to_title_menu()
        # Up from the first row wraps to Exit (view y 130); down brings the
        # selection back to the first row; up again and OK leaves the game.
        e2e.tap_keys(self.window, "Up")
        self.wait_selected(130, "Exit")
        e2e.tap_keys(self.window, "Down", "Down")
        self.wait_selected(218, "the second slot")
        # A saved slot opens the world map; cancel there returns to the
        # title, where cancel moves the selection to Exit.
        e2e.tap_keys(self.window, "z")
        self.screen.wait_world_map(0)
        e2e.tap_keys(self.window, "x")
        self.screen.wait_title_menu()
        e2e.tap_keys(self.window, "x", "z")
        self.assertEqual(self.game.wait_exit(30), 0)

    def test_replays_are_listed_reordered_and_played(self):
        # Three replays of stage 1099, which the game has no folder for
        # (every world-map cell has a stage): their playback ends at once
        # and the title comes back by itself.
        for number, name, score in ((0, "Cara", 200), (1, "Abel", 300), (2, "Bert", 100)):
            path = os.path.join(self.folder, "Replay", "QDV_Replay%04d.rpy" % number)
            viewer_e2e.write_replay(path, name, (2024, 5, 6), score, 10, (1, 9, 9), 30)
        self.screen.skip_to_title_menu()
        e2e.tap_keys(self.window, "Up", "Up", "z")
        x, y = self.screen.point(34, 260 + 16)
        e2e.wait_until(lambda: count_close(self.screen.grab(), x, y, 300, 16, LIST_HEADER, 12) > 40, 10, 0.1,
                       "the replay list")
        # The second row is Bert by name (Abel, Bert, Cara) and Cara by score
        # (Bert, Cara, Abel); the keys between, date and stage, are equal.
        by_name = self.selected_line()
        e2e.tap_keys(self.window, "Down")
        second_by_name = self.wait_line_change(by_name, "the second row selected")
        e2e.tap_keys(self.window, "Right", "Right", "Right")
        self.wait_line_change(second_by_name, "the list sorted by score")
        e2e.tap_keys(self.window, "Left", "Left", "Left")
        e2e.wait_until(lambda: self.selected_line() == second_by_name, 10, 0.1, "the list sorted by name again")
        e2e.tap_keys(self.window, "z")
        e2e.wait_until(lambda: not self.screen.shows(self.screen.grab(), TITLE_CORNER, TITLE_LOGO), 10, 0.05,
                       "the title left for the playback")
        self.screen.wait_title_menu()
        e2e.tap_keys(self.window, "x", "z")
        self.assertEqual(self.game.wait_exit(30), 0)

    def test_an_empty_replay_folder_shows_the_notice(self):
        os.makedirs(os.path.join(self.folder, "Replay"), exist_ok=True)
        self.screen.skip_to_title_menu()
        e2e.tap_keys(self.window, "Up", "Up", "z")
        e2e.wait_until(lambda: self.screen.shows(self.screen.grab(), NOTICE_POINT, NOTICE), 10, 0.1, "the notice")
        e2e.tap_keys(self.window, "x")  # cancel does nothing here
        e2e.tap_keys(self.window, "z")
        self.wait_selected(152, "Replay")
        e2e.tap_keys(self.window, "x", "z")
        self.assertEqual(self.game.wait_exit(30), 0)

    def selected_line(self):
        """Where the replay list's selected line (view y 200) shows its
        colour: the glyphs, without the moving backdrop behind them."""
        x, y = self.screen.point(50, 200 + 16)
        shot = self.screen.grab()
        return [game_screens.close_to(shot.pixel(px, py), SELECTED, 12)
                for py in range(y, y + 16) for px in range(x, x + 480)]

    def wait_line_change(self, before, what):
        """Waits for the selected line to differ from before; returns it."""
        e2e.wait_until(lambda: self.selected_line() != before, 10, 0.1, what)
        return self.selected_line()

    @staticmethod
    def shows(shot, view_point, colour):
        """Whether a 640 x 480 screenshot has colour at the view point."""
        return game_screens.close_to(shot.pixel(view_point[0], 480 - view_point[1]), colour, 6)

    def wait_selected(self, view_y, what):
        """Waits for the menu row whose bottom is at view_y to be drawn in the
        selection's colour."""
        x, y = self.screen.point(200, view_y + 16)
        e2e.wait_until(lambda: count_close(self.screen.grab(), x, y, 90, 16, SELECTED, 12) > 20, 10, 0.1,
                       what + " selected")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

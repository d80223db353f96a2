"""The game's first scenes as a player meets them: the logo, the title
uncovered by its wipe, bitmap text and Japanese TrueType text on the title,
and the title's choices reached with the keys."""

import os
import sys
import unittest

import game_screens
from game_screens import BLACK, TITLE_CENTRE, TITLE_CORNER, TITLE_LOGO, count_close
import wine_e2e as e2e

SELECTED = (255, 255, 0xAC)
WHITE = (255, 255, 255)
# Each line of the help text runs from 0xC0C0FF at its top to 0x8080FF.
GRADIENT = [(c, c, 255) for c in range(0x80, 0xC1, 8)]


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
        # the box cursor left of the selection (view y 240 and 218).
        self.assertGreater(count_close(shot, 200, 224, 90, 16, SELECTED, 12), 40)
        self.assertGreater(count_close(shot, 200, 246, 90, 16, WHITE, 12), 40)
        self.assertLess(count_close(shot, 168, 224, 16, 16, BLACK, 0), 64)
        # TrueType text: two lines of Japanese in the help rectangle, shaded
        # top to bottom, with dark outlines.
        shaded = sum(count_close(shot, 30, 390, 580, 60, colour, 5) for colour in GRADIENT)
        self.assertGreater(shaded, 300)
        self.assertGreater(count_close(shot, 30, 390, 580, 60, (0x11, 0x11, 0x11), 8), 100)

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

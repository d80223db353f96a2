"""The kedamas' stand-in stage played with the keyboard: Kelvra walks from
her start into the notch beside it and comes down on the yellow kedama
pacing there; the kedama goes, its flattened body lies on the notch's floor
and fades, and she springs out and walks on until a step stops her."""

import sys
import unittest

import game_screens
from game_screens import count_close
import wine_e2e as e2e

# The yellow kedama's walking and air pictures (actors/assets.txt) and its
# defeat picture (stage/assets.txt), drawn flat and fading.
YELLOW = (0xE8, 0xC8, 0x30)
FLATTENED = (0xE0, 0xE0, 0x40)
KELVRA = (0xD0, 0x60, 0x60)


class KedamaStageTest(game_screens.GameWindowTest):
    def count(self, image, view_left, view_bottom, width, height, colour, tolerance):
        """Pixels of a view rectangle (y up) within tolerance of colour."""
        x, y = self.screen.point(view_left, view_bottom + height)
        scale = self.screen.scale
        return count_close(image, x, y, int(width * scale), int(height * scale), colour, tolerance)

    def yellow_in_notch(self, image):
        # The notch is column 5, rows 1 and 2: view x 160 to 192, y 32 to 96;
        # the kedama's 64 x 64 picture stands on its floor.
        return self.count(image, 150, 40, 50, 50, YELLOW, 12)

    def test_a_stomp_on_the_yellow_kedama_leaves_its_flattened_body(self):
        self.screen.open_stage("1001")
        # Kelvra on her start cell (4, 3), the kedama in its notch.
        e2e.wait_until(lambda: self.count(self.screen.grab(), 116, 100, 48, 56, KELVRA, 10) > 1000, 30, 0.1,
                       "Kelvra on her start cell")
        e2e.wait_until(lambda: self.yellow_in_notch(self.screen.grab()) > 600, 10, 0.05,
                       "the yellow kedama in its notch")
        e2e.hold_key(self.window, "Right")
        try:
            # The flattened body: 4 pixels high on the notch's floor, wider
            # than the notch, while Kelvra has sprung out onto the ground.
            def stomped():
                image = self.screen.grab()
                return (self.yellow_in_notch(image) < 50
                        and self.count(image, 144, 32, 60, 4, FLATTENED, 80) > 40)
            e2e.wait_until(stomped, 10, 0.05, "the flattened yellow kedama")
        finally:
            e2e.release_key("Right")
        # Esc ends the game.
        e2e.send_keys(self.window, "Escape")
        self.assertEqual(self.game.wait_exit(30), 0)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

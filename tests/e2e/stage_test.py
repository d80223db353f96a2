"""The opening stage played with the keyboard, as a person plays it: started
at once from an empty save slot, Kelvra dropping in, the pause key doing
nothing in this stage, and Right held until the goal figure's course clear
shows."""

import sys
import time
import unittest

import game_screens
from game_screens import count_close
import wine_e2e as e2e

# The normal form's pictures and the course clear's picture
# (stage/assets.txt).
KELVRA = (0xD0, 0x60, 0x60)
GOAL_BACKDROP = (0x30, 0x50, 0x80)


class StageTest(game_screens.GameWindowTest):
    def kelvra_at(self, view_x, view_y):
        """Whether Kelvra's 64 x 64 picture stands with its feet centred at
        the view point (most of its pixels in her colour)."""
        x, y = self.screen.point(view_x - 32, view_y + 64)
        size = int(64 * self.screen.scale)
        return count_close(self.screen.grab(), x, y, size, size, KELVRA, 10) > size * size // 3

    def test_stage_0099_is_played_with_the_keys(self):
        self.screen.open_stage("0099")
        # She stands on her start cell (2, 2): centre x 2.375 tiles, feet at
        # 2 tiles, the view at the map's corner.
        e2e.wait_until(lambda: self.kelvra_at(76, 64), 30, 0.1, "Kelvra on her start cell")
        # Left Shift would pause any other stage, and the pause menu would
        # take the field's place; here she stays in view.
        e2e.tap_keys(self.window, "Shift_L")
        time.sleep(0.5)
        self.assertTrue(self.kelvra_at(76, 64))
        # Right held: she runs under the blocks to the goal figure in
        # column 24, and the course clear's picture comes.
        e2e.hold_key(self.window, "Right")
        try:
            e2e.wait_until(lambda: self.screen.shows(self.screen.grab(), (620, 205), GOAL_BACKDROP, 10), 30, 0.1,
                           "the course clear")
        finally:
            e2e.release_key("Right")
        e2e.send_keys(self.window, "Escape")
        self.assertEqual(self.game.wait_exit(30), 0)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

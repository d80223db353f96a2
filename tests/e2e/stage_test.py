"""The opening stage played with the keyboard, as a person plays it: started
at once from an empty save slot, Kelvra dropping in, and Right held until
the goal figure's course clear shows."""

import sys
import unittest

import game_screens
from game_screens import KELVRA


class StageTest(game_screens.GameWindowTest):
    def kelvra_at(self, image, view_x, view_y):
        """Whether Kelvra's 64 x 64 picture stands with its feet centred at
        the view point (most of its pixels in her colour)."""
        return self.screen.count(image, view_x - 32, view_y, 64, 64, KELVRA, 10) > 64 * 64 // 3

    def test_stage_0099_is_played_with_the_keys(self):
        self.screen.open_stage("0099")
        # She stands on her start cell (2, 2): centre x 2.375 tiles, feet at
        # 2 tiles, the view at the map's corner.
        self.screen.wait(lambda image: self.kelvra_at(image, 76, 64), "Kelvra on her start cell")
        # Right held: she runs under the blocks to the goal figure in
        # column 24, and the course clear's picture comes.
        self.screen.hold_right_to_course_clear()
        self.end_game()


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

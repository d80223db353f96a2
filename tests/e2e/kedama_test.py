"""The kedamas' stand-in stage as its kept replay shows it from the title's
replay list: Kelvra walks from her start into the notch beside it and comes
down on the yellow kedama pacing there; the kedama goes, and its flattened
body lies on the notch's floor and fades. The kedama paces the notch for a
second or two and its body fades within one: their screenshots are left in
the test's folder when a look at the screen catches them, and the
replay's course clear shows that the stomp went as it was recorded (a
kedama left standing would have cost Kelvra a life and the replay its
way)."""

import sys
import unittest

import game_screens

# The yellow kedama's walking and air pictures (actors/assets.txt) and its
# defeat picture (stage/assets.txt), drawn flat and fading.
YELLOW = (0xE8, 0xC8, 0x30)
FLATTENED = (0xE0, 0xE0, 0x40)


class KedamaStageTest(game_screens.GameWindowTest):
    def yellow_in_notch(self, image):
        # The notch is column 5, rows 1 and 2: view x 160 to 192, y 32 to 96;
        # the kedama's 64 x 64 picture stands on its floor.
        return self.screen.count(image, 150, 40, 50, 50, YELLOW, 12)

    def test_a_stomp_on_the_yellow_kedama_leaves_its_flattened_body(self):
        screen = self.screen
        screen.play_kept_replay("1001")
        # The flattened body: 4 pixels high on the notch's floor, wider than
        # the notch.
        moments = game_screens.Moments(
            ("kedama", lambda image: self.yellow_in_notch(image) > 600),
            ("flattened", lambda image: self.yellow_in_notch(image) < 50
             and screen.count(image, 144, 32, 60, 4, FLATTENED, 80) > 40))
        screen.wait(moments.looking(screen.course_clear_under_way), "the replay's course clear", game_screens.PLAY_TIMEOUT)
        moments.keep(self.folder)
        self.end_game()


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

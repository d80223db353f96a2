"""Stand-in stage 0011 played with the keyboard, as a person plays it:
holding right, Kelvra crosses the pit on the falling lift, rides the slow
yellow lift up the wall and runs on into the mushroom figure; the course
clear's tally, once it shows, is confirmed and the world map returns with
its replay question. Screenshots of the ride and of the map are kept in the
test's folder."""

import os
import sys
import unittest

import game_screens
from game_screens import KELVRA, close_to
import wine_e2e as e2e

# The speed-1 lift's stand-in colour (actors/assets.txt).
YELLOW_LIFT = (0xE0, 0xE0, 0x30)


def riding_yellow_lift(image):
    """Whether Kelvra's picture stands on the yellow lift's picture: lift
    pixels in the few rows under her lowest pixels, below her feet. She is
    looked for in every fourth pixel each way, which keeps a look quick."""
    step = 4
    kelvra = [(x, y) for y in range(0, image.height, step) for x in range(0, image.width, step)
              if close_to(image.pixel(x, y), KELVRA, 10)]
    if len(kelvra) < 25:
        return False
    left = min(x for x, _ in kelvra)
    right = max(x for x, _ in kelvra)
    feet = max(y for _, y in kelvra)
    below = [(x, y) for y in range(feet, min(feet + 16, image.height)) for x in range(left, right + 1, 2)
             if close_to(image.pixel(x, y), YELLOW_LIFT, 10)]
    return len(below) > 20


class LiftRideTest(game_screens.GameWindowTest):
    def test_kelvra_rides_a_lift_to_the_goal(self):
        self.screen.open_stage("0011")
        # Right alone, held from whatever frame, takes her along the lifts to
        # the mushroom figure (the world tests hold it from several).
        seen = {}

        def ride_or_course_clear():
            image = self.screen.grab()
            if "ride" not in seen and riding_yellow_lift(image):
                seen["ride"] = image
            return self.screen.course_clear_shown(image)

        e2e.press_until(self.window, "Right", ride_or_course_clear, "the course clear",
                        game_screens.PLAY_TIMEOUT, repress=False)
        self.assertIn("ride", seen, "Kelvra was not seen riding the yellow lift")
        e2e.write_png(seen["ride"], os.path.join(self.folder, "riding-the-lift.png"))
        # The tally, once it takes OK; then the map and its replay question.
        self.screen.confirm_tally(self.screen.question_shown, "the replay question after the course clear")
        self.screen.decline_replay()
        self.assertEqual(self.screen.shown_page(), 0)
        e2e.write_png(self.screen.grab(), os.path.join(self.folder, "world-map-after-the-goal.png"))
        self.end_game()


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

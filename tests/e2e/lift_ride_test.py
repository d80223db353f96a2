"""Stand-in stage 0011 played with the keyboard, as a person plays it:
holding right, Kelvra crosses the pit on the falling lift, rides the slow
yellow lift up the wall and runs on into the mushroom figure; the course
clear ends the stage and the world map returns. Screenshots of the ride and
of the map are kept in the test's folder."""

import os
import sys
import unittest

import game_screens
from game_screens import close_to
import wine_e2e as e2e

# Stand-in colours: the normal form's pictures (stage/assets.txt) and the
# speed-1 lift (actors/assets.txt).
KELVRA = (0xD0, 0x60, 0x60)
YELLOW_LIFT = (0xE0, 0xE0, 0x30)


def riding_yellow_lift(image):
    """Whether Kelvra's picture stands on the yellow lift's picture: lift
    pixels in the few rows under her lowest pixels, below her feet."""
    step = 2
    kelvra = [(x, y) for y in range(0, image.height, step) for x in range(0, image.width, step)
              if close_to(image.pixel(x, y), KELVRA, 10)]
    if len(kelvra) < 100:
        return False
    left = min(x for x, _ in kelvra)
    right = max(x for x, _ in kelvra)
    feet = max(y for _, y in kelvra)
    below = [(x, y) for y in range(feet, min(feet + 16, image.height)) for x in range(left, right + 1, step)
             if close_to(image.pixel(x, y), YELLOW_LIFT, 10)]
    return len(below) > 20


class LiftRideTest(game_screens.GameWindowTest):
    def test_kelvra_rides_a_lift_to_the_goal(self):
        self.screen.open_stage("0011")
        # On her start cell (3, 4): centre x 3.375 tiles, feet at 4 tiles.
        e2e.wait_until(lambda: self.kelvra_on_start(), 30, 0.1, "Kelvra on her start cell")
        e2e.hold_key(self.window, "Right")
        try:
            seen = {}

            def ride_seen():
                image = self.screen.grab()
                if riding_yellow_lift(image):
                    seen["ride"] = image
                    return True
                return False

            e2e.wait_until(ride_seen, 60, 0.05, "Kelvra riding the yellow lift")
            e2e.write_png(seen["ride"], os.path.join(self.folder, "riding-the-lift.png"))
            # The course clear waits for OK, then the map returns.
            def map_or_ok():
                image = self.screen.grab()
                if self.screen.shown_page(image) is not None or self.screen.question_shown(image):
                    return True
                e2e.tap_keys(self.window, "z")
                return False

            e2e.wait_until(map_or_ok, 60, 0.5, "the world map after the course clear")
            # The main goal's cell stays on this page and offers the replay;
            # the second exit's figure, on the low ledge she may run under,
            # leads to another area's page, which offers none.
            def question_or_other_page():
                image = self.screen.grab()
                return self.screen.question_shown(image) or self.screen.shown_page(image) not in (None, 0)

            e2e.wait_until(question_or_other_page, 20, 0.1, "the replay question or the next area's page")
            if self.screen.question_shown():
                self.screen.decline_replay()
            self.screen.wait_world_map()
        finally:
            e2e.release_key("Right")
        e2e.write_png(self.screen.grab(), os.path.join(self.folder, "world-map-after-the-goal.png"))
        e2e.send_keys(self.window, "Escape")
        self.assertEqual(self.game.wait_exit(30), 0)

    def kelvra_on_start(self):
        x, y = self.screen.point(108 - 32, 128 + 64)
        size = int(64 * self.screen.scale)
        return game_screens.count_close(self.screen.grab(), x, y, size, size, KELVRA, 10) > size * size // 3


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

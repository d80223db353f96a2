"""A stage played to its end as a person plays it: stand-in stage 1011 chosen
on the world map, the HUD over play, down a floor pipe into the second map,
up its ceiling pipe, onto the goal figure, the course clear's tally over
the goal picture, OK back to the world map and No to the replay question."""

import os
import sys
import time
import unittest

import game_screens
from game_screens import count_close
import wine_e2e as e2e

# Colours of the stand-in pictures (stage/assets.txt unless noted).
KELVRA = (0xD0, 0x60, 0x60)
STAR = (0xF0, 0xD0, 0x20)  # actors/assets.txt
GOAL_BACKDROP = (0x30, 0x50, 0x80)
WHITE = (0xFF, 0xFF, 0xFF)


class StageEndsTest(game_screens.GameWindowTest):
    def kelvra_centre(self, image):
        """The view x of Kelvra's middle (her colour below the HUD strip), or
        None while she is not shown."""
        step = 2
        xs = [x for y in range(int(60 * self.screen.scale), int(470 * self.screen.scale), step)
              for x in range(0, int(640 * self.screen.scale), step)
              if game_screens.close_to(image.pixel(x, y), KELVRA, 10)]
        if len(xs) < 20:
            return None
        return sum(xs) / len(xs) / self.screen.scale

    def centre(self):
        return self.kelvra_centre(self.screen.grab())

    def walk_to(self, target, tolerance):
        """Right or left until her middle is within tolerance of the view
        x target, jumping whenever she stops short of it."""
        deadline = time.time() + 60
        while time.time() < deadline:
            x = self.centre()
            if x is not None and abs(x - target) <= tolerance:
                time.sleep(0.4)  # let her come to a stop
                x = self.centre()
                if x is not None and abs(x - target) <= tolerance:
                    return
            key = "Right" if x is None or x < target else "Left"
            e2e.hold_key(self.window, key)
            time.sleep(0.08 if x is not None and abs(x - target) < 48 else 0.3)
            e2e.release_key(key)
            after = self.centre()
            if x is not None and after is not None and abs(after - x) < 2 and abs(x - target) > tolerance:
                # Stopped by a step: a high jump with only a short push the
                # same way, so that she lands on the step, not beyond it.
                e2e.hold_key(self.window, "z")
                try:
                    e2e.hold_key(self.window, key)
                    time.sleep(0.15)
                    e2e.release_key(key)
                    time.sleep(0.45)
                finally:
                    e2e.release_key(key)
                    e2e.release_key("z")
                time.sleep(0.4)
        self.fail("Kelvra did not reach view x %d" % target)

    def passage(self, direction, jump=False):
        """Holds the pipe's direction (with a jump into a ceiling pipe) until
        the view fades for the passage, then waits for the other side."""
        e2e.hold_key(self.window, direction)
        try:
            if jump:
                e2e.tap_keys(self.window, "z", hold=0.6)
            e2e.wait_until(lambda: self.centre() is None, 10, 0.05, "the passage")
        finally:
            e2e.release_key(direction)
        e2e.wait_until(lambda: self.centre() is not None, 20, 0.1, "Kelvra out of the pipe")
        time.sleep(1.0)

    def test_stage_1011_is_finished_through_its_pipes(self):
        self.screen.open_stage("1011")
        e2e.wait_until(lambda: self.centre() is not None and self.centre() < 120, 30, 0.1, "Kelvra dropped in")
        # The HUD, once the intro is over: the turning star and the dark
        # strip along the top.
        sx, sy = self.screen.point(140, 476)
        size = int(32 * self.screen.scale)
        shown = {}

        def star_shown():
            shown["image"] = self.screen.grab()
            return count_close(shown["image"], sx, sy, size, size, STAR, 12) > size * size // 4

        e2e.wait_until(star_shown, 15, 0.1, "the HUD's star")
        image = shown["image"]
        e2e.write_png(image, os.path.join(self.folder, "play.png"))
        strip = image.pixel(*self.screen.point(250, 470))
        above = image.pixel(*self.screen.point(250, 430))
        self.assertLess(sum(strip), sum(above) + 1)

        # The first map's floor pipe: its mouth spans 26.125 to 27.875 tiles;
        # the view stops at 11 tiles, so her middle belongs near x 512.
        self.walk_to(512, 10)
        self.passage("Down")
        # The second map's ceiling pipe at 7 to 9 tiles, the view at 0.
        self.walk_to(256, 10)
        self.passage("Up", jump=True)
        # Left from the exit pipe onto the goal figure; the course clear
        # then slides the tally in over the goal picture.
        def tally_shown():
            image = self.screen.grab()
            if not self.screen.shows(image, (620, 205), GOAL_BACKDROP, 10):
                return False
            x, y = self.screen.point(420, 430)  # the lives bonus line
            return count_close(image, x, y, int(200 * self.screen.scale), int(20 * self.screen.scale), WHITE, 40) > 20

        e2e.hold_key(self.window, "Left")
        try:
            e2e.wait_until(tally_shown, 40, 0.2, "the tally over the goal picture")
        finally:
            e2e.release_key("Left")
        time.sleep(2.0)
        e2e.write_png(self.screen.grab(), os.path.join(self.folder, "tally.png"))
        e2e.tap_keys(self.window, "z")
        self.screen.wait_world_map()
        self.screen.decline_replay()
        self.exit_from_world_map()


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

"""Every background stage in one game run, as a person visits them: each
cell played from the world map (a save puts the cursor on it), a screenshot
once Kelvra has dropped in and a second of play has passed (the HUD's time
has counted down once; a backdrop that runs by itself has moved by then),
and for backgrounds that move by themselves another once the backdrop has
moved on; then the pause menu's quit back to the map, back to the title and
on to the next."""

import os
import sys
import unittest

import game_screens
from game_screens import count_close
import wine_e2e as e2e

KELVRA = (0xD0, 0x60, 0x60)
# Stage id and whether its background moves while the view stands still.
BACKGROUND_STAGES = [("0000", False), ("1000", True), ("2021", False), ("3000", False), ("4000", False),
                     ("4021", False), ("5000", True), ("5021", True), ("6000", False), ("6021", False),
                     ("6020", False), ("6031", False), ("6001", True), ("7000", True)]
# The backdrop sampled: above the ground and the ledge, right of Kelvra's
# start, below the top edge; view units, every STEP-th point.
BACKDROP = (400, 100, 620, 380)
STEP = 5
# The HUD's time left (view units: left, bottom, width, height).
TIME_LEFT = (388, 440, 52, 16)


def backdrop(screen, image):
    left, bottom, right, top = BACKDROP
    return [image.pixel(*screen.point(x, y)) for y in range(bottom, top, STEP) for x in range(left, right, STEP)]


def differing(a, b, tolerance=12):
    return sum(1 for p, q in zip(a, b) if any(abs(i - j) > tolerance for i, j in zip(p, q)))


class BackgroundTest(game_screens.GameWindowTest):
    def kelvra_in(self, image):
        """Kelvra's picture standing on her start cell (3, 2), play begun."""
        x, y = self.screen.point(108 - 32, 64 + 64)
        size = int(64 * self.screen.scale)
        return (count_close(image, x, y, size, size, KELVRA, 10) > size * size // 3
                and self.screen.play_shown(image))

    def time_left(self, image):
        """Where the HUD's time left shows its white digits."""
        left, bottom, width, height = TIME_LEFT
        x0, y0 = self.screen.point(left, bottom + height)
        return [game_screens.close_to(image.pixel(x, y), game_screens.WHITE, 40)
                for y in range(y0, y0 + int(height * self.screen.scale))
                for x in range(x0, x0 + int(width * self.screen.scale))]

    def check_backdrop(self, stage_id, moves, seen):
        start = self.time_left(self.screen.wait(lambda image: self.kelvra_in(image) and image,
                                                "Kelvra in stage " + stage_id))
        image = self.screen.wait(lambda image: self.time_left(image) != start and image,
                                 "a second of play in stage " + stage_id)
        e2e.write_png(image, os.path.join(self.folder, "stage-%s.png" % stage_id))
        first = backdrop(self.screen, image)
        most = max(first.count(p) for p in set(first))
        self.assertLess(most, len(first) * 9 // 10, "a uniform backdrop in " + stage_id)
        for other, pixels in seen.items():
            self.assertGreater(differing(first, pixels), len(first) // 10,
                               "stages %s and %s look alike" % (stage_id, other))
        seen[stage_id] = first
        if moves:
            later = self.screen.wait(lambda image: differing(first, backdrop(self.screen, image)) > 20 and image,
                                     "the backdrop of %s to move" % stage_id)
            e2e.write_png(later, os.path.join(self.folder, "stage-%s-later.png" % stage_id))

    def test_each_background_stage_shows_its_own_moving_backdrop(self):
        self.screen.reach_title_menu()
        seen = {}
        for stage_id, moves in BACKGROUND_STAGES:
            area = int(stage_id) // 1000
            with self.subTest(stage=stage_id):
                game_screens.write_save(self.folder, 1, stage_id)
                self.screen.choose_title_row(0, lambda image: not self.screen.title_shown(image), "the title to close")
                self.screen.wait_world_map(area)
                self.screen.choose_stage()
                try:
                    self.check_backdrop(stage_id, moves, seen)
                finally:
                    # Left Shift pauses; down chooses quit, back to the map;
                    # No to the replay question; X back to the title.
                    self.screen.quit_stage(area)
                    self.screen.decline_replay()
                    self.screen.press("x", self.screen.title_shown, "the title after cancel on the map")
                    self.screen.wait_title_menu()
        self.screen.exit_from_title()
        self.assertEqual(self.game.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

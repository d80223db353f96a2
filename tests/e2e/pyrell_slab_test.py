"""Pyrell's arena as a person sees it: the stage opened from the world map,
his talk passed, and the slab of rock tilted over the lava band; and the
kept replay of his fight played from the title, in which the slab is seen
tilted both ways over the lava.

The game catches up with lost time by running its updates back to back, so
a look at the screen may come at any frame: each check waits for what it
needs to see, whenever it shows, over a stretch that shows it many times.

The slab's stand-in picture is turquoise (bosses/assets.txt), a colour
found nowhere else in the arena; the lava band (stage/assets.txt) runs along
the bottom of the screen."""

import os
import sys
import unittest

import game_screens
import wine_e2e as e2e

# The talk's first portrait, Kelvra's, on the left (stage/assets.txt).
KELVRA_PORTRAIT = (0xE6, 0x67, 0x7E)
LEFT_PORTRAIT = (150, 400)
# The slab's upper edge is looked for in two columns near its ends (view
# x), clear of Kelvra and Pyrell in these fights; at the largest tilt the
# edge is 166 view pixels higher at one than at the other.
LEFT_COLUMN, RIGHT_COLUMN = 96, 544
TILTED = 50
# The lava band: its lower part, along the whole screen. The tilted slab's
# lower end hangs over most of it: a quarter of it in sight is enough.
LAVA_BAND = (0, 4, 640, 12)


def rock(colour):
    r, g, b = colour
    return r < 0x80 and g > 0xA0 and b > 0x80 and g > b


def lava(colour):
    r, g, b = colour
    return r > 0xC0 and g < 0x90 and b < 0x50


class PyrellSlabTest(game_screens.GameWindowTest):
    def edge(self, image, view_x):
        """The view height of the slab's upper edge in a column, or None."""
        for view_y in range(470, 0, -2):
            if rock(image.pixel(*self.screen.point(view_x, view_y))):
                return view_y
        return None

    def tilt(self, image):
        """How much higher the slab's right end stands than its left, in view
        pixels; 0 when either end is not seen."""
        left, right = self.edge(image, LEFT_COLUMN), self.edge(image, RIGHT_COLUMN)
        return right - left if left is not None and right is not None else 0

    def over_lava(self, image):
        x0, bottom, width, height = LAVA_BAND
        points = [image.pixel(*self.screen.point(x, y)) for y in range(bottom, bottom + height, 4)
                  for x in range(x0, x0 + width, 8)]
        return sum(1 for p in points if lava(p)) > len(points) // 4

    def tilted(self, image):
        """-1 or 1 for the slab tilted its left or its right end up over the
        lava, else 0."""
        tilt = self.tilt(image)
        if abs(tilt) <= TILTED or not self.over_lava(image):
            return 0
        return 1 if tilt > 0 else -1

    def shoot(self, image, name):
        e2e.write_png(image, os.path.join(self.folder, name + ".png"))

    def test_the_slab_rocks_over_the_lava_once_pyrell_has_talked(self):
        screen = self.screen
        screen.open_stage("5030")
        # Before her talk the stage loads its pictures over a black view, as
        # long as a program's start takes on a loaded machine.
        screen.wait(lambda image: screen.shows(image, LEFT_PORTRAIT, KELVRA_PORTRAIT, 8), "Pyrell's talk",
                    e2e.STARTUP_TIMEOUT)
        # Right Control held passes a wait a frame, and does nothing in play.
        screen.press("Control_R", screen.play_shown, "play after the talk", 60)
        self.shoot(screen.wait(lambda image: self.tilted(image) and image, "the slab tilted"), "slab-tilted")
        self.end_game()

    def test_the_kept_fight_shows_the_slab_tilted_both_ways(self):
        screen = self.screen
        screen.play_kept_replay("5030")
        seen = {}

        def both_ways(image):
            way = self.tilted(image)
            if way and way not in seen:
                seen[way] = image
            return len(seen) == 2

        screen.wait(both_ways, "the slab tilted both ways", game_screens.PLAY_TIMEOUT)
        self.shoot(seen[1], "replay-slab-right-up")
        self.shoot(seen[-1], "replay-slab-left-up")
        self.end_game()


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

"""Medrel's stage as a person sees it: stage 4010 opened from the world map
shows Medrel standing on her closed bottle as play begins; her talk passed
(Right Control held passes its waits), the glass breaks and Kelvra falls
into the bottle; after the wipe she stands on its floor while Medrel's
capsules sink into view. A screenshot of each is left in the test's
folder, of the broken glass when a look at the screen catches it."""

import os
import sys
import unittest

import game_screens
from game_screens import KELVRA
import wine_e2e as e2e

# bosses/assets.txt: Medrel standing, drawn fixed at view x 432 to 496, y 128
# to 192; the bottle's top over x 0 to 1024, y 0 to 128, its closed picture
# opaque grey, its open one see-through over black, seen at TOP_POINT
# (between the portraits of her talk and above its message window).
MEDREL = (0x67, 0xE6, 0xBD)
MEDREL_POINT = (446, 136)
CLOSED_TOP = (0x70, 0x80, 0x90)
TOP_POINT = (330, 110)
OPEN_TOP = (0x38, 0x40, 0x48)
# The capsules' halves, opaque while nobody rides them, looked for between
# the bottle's floor and the HUD.
CAPSULES = [(0xE0, 0x40, 0x40), (0x40, 0x60, 0xE0), (0xE0, 0xE0, 0x40)]
BELOW_HUD = (0, 64, 640, 336)


class MedrelTest(game_screens.GameWindowTest):
    def count(self, image, colour, view=(0, 0, 640, 480), tolerance=12):
        """Pixels of a view rectangle (left, bottom, width, height; the whole
        view by default) within tolerance of colour, every 4th each way."""
        left, bottom, width, height = view
        x0, y0 = self.screen.point(left, bottom + height)
        x1, y1 = self.screen.point(left + width, bottom)
        return sum(1 for y in range(y0, y1, 4) for x in range(x0, x1, 4)
                   if game_screens.close_to(image.pixel(x, y), colour, tolerance))

    def shoot(self, image, name):
        e2e.write_png(image, os.path.join(self.folder, "medrel-%s.png" % name))

    def on_closed_bottle(self, image):
        """Medrel standing on her closed bottle, from Kelvra's landing to the
        end of the talk."""
        screen = self.screen
        return screen.shows(image, MEDREL_POINT, MEDREL, 10) and screen.shows(image, TOP_POINT, CLOSED_TOP, 10)

    def test_the_glass_breaks_and_kelvra_falls_among_the_capsules(self):
        screen = self.screen
        screen.open_stage("4010")
        closed = screen.wait(lambda image: self.on_closed_bottle(image) and image, "Medrel on her closed bottle")
        # The glass shows broken for a second before the fade: Kelvra in the
        # bottle shows that it broke.
        glass = game_screens.Moments(("medrel-glass", lambda image: screen.shows(image, TOP_POINT, OPEN_TOP, 10)
                                      and screen.shows(image, MEDREL_POINT, MEDREL, 10)))
        screen.press("Control_R", glass.looking(lambda image: not self.on_closed_bottle(image)),
                     "the talk and the closed bottle to end")
        # In the bottle: Kelvra on its floor, a capsule sunk into view below
        # the HUD (well before the first one reaches the floor and opens).
        half = (screen.scale * screen.scale) * 32 * 32 / 16  # a capsule's half, sampled
        among = screen.wait(glass.looking(lambda image: self.count(image, KELVRA) > half / 2
                                          and any(self.count(image, colour, BELOW_HUD) > half / 2
                                                  for colour in CAPSULES) and image),
                            "Kelvra among the capsules", game_screens.PLAY_TIMEOUT)
        self.shoot(closed, "bottle")
        glass.keep(self.folder)
        self.shoot(among, "capsules")
        self.end_game()


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

"""A conversation played as a person plays it: the stand-in Tarpo of stage
0020 starts her talk as play begins; the portraits slide in and Japanese
lines show in the message window; OK passes each wait; once the talk is
over, Kelvra walks with the keys again."""

import sys
import unittest

import game_screens
from game_screens import KELVRA
import wine_e2e as e2e

# Portraits (stage/assets.txt): Kelvra's on the left, Tarpo's on the right
# and mirrored, so that its darker quarter is on its right side.
KELVRA_PORTRAIT = (0xE6, 0x67, 0x7E)
TARPO_PORTRAIT = (0xBD, 0x67, 0xE6)
TARPO_BAND = (0x55, 0x17, 0x73)
# Points in view units: inside each portrait, clear of its name label.
LEFT_PORTRAIT = (150, 400)
RIGHT_PORTRAIT = (520, 400)
RIGHT_PORTRAIT_EDGE = (620, 400)
# The message window (view units) and its text: a gradient from C0C0FF at
# the top of a line to 8080FF at its bottom.
WINDOW = (30, 90, 610, 30)


def text_pixel(colour):
    r, g, b = colour
    return abs(r - g) <= 12 and 0x70 <= r <= 0xD0 and b >= 0xE8


class ConversationTest(game_screens.GameWindowTest):
    def shows(self, image, point, colour, tolerance=8):
        return self.screen.shows(image, point, colour, tolerance)

    def text_pixels(self, image):
        left, top = self.screen.point(WINDOW[0], WINDOW[1])
        right, bottom = self.screen.point(WINDOW[2], WINDOW[3])
        return sum(1 for y in range(top, bottom, 2) for x in range(left, right, 2)
                   if text_pixel(image.pixel(x, y)))

    def kelvra_x(self, image):
        """The mean x (window pixels) of Kelvra's picture on the floor row."""
        x0, y0 = self.screen.point(0, 128)
        x1, y1 = self.screen.point(640, 64)
        xs = [x for y in range(y0, y1, 4) for x in range(x0, x1, 2)
              if game_screens.close_to(image.pixel(x, y), KELVRA, 10)]
        return sum(xs) / len(xs) if len(xs) > 20 else None

    def test_tarpo_talks_then_kelvra_walks(self):
        screen = self.screen
        screen.open_stage("0020")
        # Kelvra's line, in Japanese, once the window has faded in; OK passes
        # each wait: Tarpo speaks, her portrait at full brightness, mirrored;
        # then Kelvra again, Tarpo dimmed; then the portraits leave.
        screen.wait(lambda image: self.shows(image, LEFT_PORTRAIT, KELVRA_PORTRAIT) and self.text_pixels(image) > 40,
                    "Kelvra's portrait and text in the message window", 60)
        image = screen.press("z", lambda image: self.shows(image, RIGHT_PORTRAIT, TARPO_PORTRAIT) and image,
                             "Tarpo's portrait")
        self.assertTrue(self.shows(image, RIGHT_PORTRAIT_EDGE, TARPO_BAND))
        self.assertGreater(self.text_pixels(image), 40)
        screen.press("z", lambda image: not self.shows(image, RIGHT_PORTRAIT, TARPO_PORTRAIT)
                     and self.shows(image, LEFT_PORTRAIT, KELVRA_PORTRAIT), "Tarpo's portrait dimmed, Kelvra's bright")
        screen.press("z", lambda image: not self.shows(image, LEFT_PORTRAIT, KELVRA_PORTRAIT, 40), "the portraits gone")
        start = screen.wait(self.kelvra_x, "Kelvra on the floor")
        e2e.press_until(self.window, "Right", lambda: (self.kelvra_x(screen.grab()) or 0) > start + 64 * screen.scale,
                        "Kelvra walking right", 10, repress=False)
        self.end_game()


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

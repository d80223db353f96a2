"""A conversation played as a person plays it: Tarpo of stage 0020 starts
her talk in her second update; the portraits slide in and Japanese lines
show in the message window; OK passes each wait; once the talk is over,
Kelvra walks with the keys again and Tarpo fights: she rises out of the
arena and comes back through one of her three gaps, which opens. Then the
pause menu's quit takes the stage back to the world map, whose replay
question is declined."""

import os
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
# Tarpo in the arena (bosses/assets.txt): her body's pictures (stand and
# spin frames, hurt), and the two later frames of a gap opening, which only
# the gap she fights from shows. The gaps' squares (view left, bottom).
TARPO_BODY = [(0xBD, 0x67, 0xE6), (0xA8, 0x5A, 0xD0), (0x94, 0x50, 0xBA), (0xE6, 0x67, 0x67)]
GAP_OPEN = [(0x20, 0x10, 0x30), (0x40, 0x20, 0x60)]
GAPS = [(160, 288), (288, 352), (416, 288)]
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

    def tarpo_fights(self, image):
        """A gap open and Tarpo's body in the arena (a fourth of its pixels
        each way looked at: the arena is large)."""
        screen = self.screen
        area = screen.scale * screen.scale
        gap_open = any(screen.count(image, left, bottom, 64, 64, colour, 8) > 400 * area
                       for left, bottom in GAPS for colour in GAP_OPEN)
        return gap_open and sum(screen.count(image, 32, 96, 576, 352, colour, 8, 4)
                                for colour in TARPO_BODY) > 200 * area

    def test_tarpo_talks_then_kelvra_walks_and_tarpo_fights(self):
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
        # The fight begins with the talk's end: a hit on the way costs a life
        # and puts Kelvra back where she stood, from where she walks on.
        start = screen.wait(self.kelvra_x, "Kelvra on the floor")
        e2e.press_until(self.window, "Right", lambda: (self.kelvra_x(screen.grab()) or 0) > start + 64 * screen.scale,
                        "Kelvra walking right", repress=False)
        image = screen.wait(lambda image: self.tarpo_fights(image) and image, "Tarpo out of an open gap",
                            game_screens.PLAY_TIMEOUT)
        e2e.write_png(image, os.path.join(self.folder, "tarpo.png"))
        screen.quit_stage(0)
        screen.decline_replay()
        self.exit_from_world_map()


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

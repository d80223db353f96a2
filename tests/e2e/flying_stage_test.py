"""The flying stage played as a person plays it: stage 2011 starts Ovi's
talk as play begins; OK passes each wait; after the take-off the fight
shows the moon's disc at the centre of the night sky, and holding Right
turns the world under Kelvra; left standing, she loses every life to
Ovi's wind, and the stage ends on the world map."""

import sys
import unittest

import game_screens
import wine_e2e as e2e

# Portraits (stage/assets.txt): Kelvra's on the left, Ovi's on the right.
KELVRA_PORTRAIT = (0xE6, 0x67, 0x7E)
OVI_PORTRAIT = (0x67, 0xC6, 0xE6)
LEFT_PORTRAIT = (150, 400)
RIGHT_PORTRAIT = (520, 400)
# The moon (bosses/assets.txt), a disc of radius 128 around the screen's
# centre. Inside it, clear of its label and of Kelvra and Ovi on its rim, a
# square that turns with the world (the grid lines drawn on the picture
# move).
MOON = (0xE0, 0xD8, 0xA8)
DISC_SQUARE = (250, 140, 60, 60)  # left, bottom, width, height in view units
STAGE = "2011"
# Five lives, each lost to the wind some seconds into the flight and
# followed by a fade and a dark pause of three seconds (the time limit ends
# the stage after five minutes of flight at the most): a bound for the
# stage's end wide enough for a loaded machine.
ALL_LIVES_TIMEOUT = 900


class FlyingStageTest(game_screens.GameWindowTest):
    def shows(self, image, point, colour, tolerance=8):
        return self.screen.shows(image, point, colour, tolerance)

    def disc(self, image):
        """The pixels of the square inside the moon's disc."""
        left, bottom, width, height = DISC_SQUARE
        x0, y0 = self.screen.point(left, bottom + height)
        x1, y1 = self.screen.point(left + width, bottom)
        return tuple(image.pixel(x, y) for y in range(y0, y1, 2) for x in range(x0, x1, 2))

    def moon_shown(self, image):
        pixels = self.disc(image)
        return sum(1 for p in pixels if game_screens.close_to(p, MOON, 24)) > len(pixels) * 0.6

    def test_ovi_s_wind_takes_every_life_of_a_kelvra_standing_still(self):
        screen = self.screen
        screen.open_stage(STAGE)
        # The talk: three waits, each passed by OK.
        screen.wait(lambda image: self.shows(image, LEFT_PORTRAIT, KELVRA_PORTRAIT), "Kelvra's portrait")
        screen.press("z", lambda image: self.shows(image, RIGHT_PORTRAIT, OVI_PORTRAIT), "Ovi's portrait")
        screen.press("z", lambda image: not self.shows(image, RIGHT_PORTRAIT, OVI_PORTRAIT)
                     and self.shows(image, LEFT_PORTRAIT, KELVRA_PORTRAIT), "Ovi's portrait dimmed, Kelvra's bright")
        screen.press("z", lambda image: not self.shows(image, LEFT_PORTRAIT, KELVRA_PORTRAIT, 40), "the talk to end")
        # The flight: the HUD over the moon and the night sky.
        image = screen.wait(lambda image: screen.play_shown(image) and self.moon_shown(image) and image,
                            "the flight over the moon")
        colours = {image.pixel(x, y) for y in range(0, image.height, 16) for x in range(0, image.width, 16)}
        self.assertGreater(len(colours), 8, "a flight screenshot of many colours")
        still = self.disc(image)
        e2e.press_until(self.window, "Right", lambda: self.turned(still), "the world to turn", repress=False)
        # Standing still, the wind takes every life; the map asks about the
        # replay.
        screen.wait(screen.question_shown, "the stage to end with the last life", ALL_LIVES_TIMEOUT)
        screen.decline_replay()
        self.exit_from_world_map()

    def turned(self, still):
        image = self.screen.grab()
        return self.screen.play_shown(image) and self.moon_shown(image) and self.disc(image) != still


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

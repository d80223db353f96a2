"""Brisel's stage 5010 as a person plays its way in: right held along the
volcano's approach, below the small walkers' platforms, until the frog's
tongue catches Kelvra; the frog stands in her place, and she falls into
the frog's stomach, where Brisel talks (OK passes each wait) and play goes
on. Screenshots of the tongue, the frog and the fall are left in the
test's folder when a look at the screen catches them."""

import sys
import unittest

import game_screens
import wine_e2e as e2e

# Pictures (bosses/assets.txt, stage/assets.txt): the tongue's body, the
# frog, the stomach's backdrop, Kelvra standing, and the two portraits.
TONGUE = (0xC0, 0x40, 0x60)
FROG = (0x6A, 0x9A, 0x3A)
STOMACH = (0xC0, 0x50, 0x70)
KELVRA = game_screens.KELVRA
KELVRA_PORTRAIT = (0xE6, 0x67, 0x7E)
BRISEL_PORTRAIT = (0xE6, 0x75, 0x67)
LEFT_PORTRAIT = (150, 400)
RIGHT_PORTRAIT = (520, 400)
# View rectangles (left, bottom, width, height): the band of the floor of
# the approach, where the tongue holds Kelvra and the frog stands; the
# column over the place where she lands in the stomach; a patch of the
# stomach's backdrop clear of the throat and Brisel.
FLOOR_BAND = (0, 100, 640, 56)
FALL_COLUMN = (424, 180, 48, 280)
STOMACH_PATCH = (40, 200, 60, 60)


class BriselStageTest(game_screens.GameWindowTest):
    def count(self, image, rectangle, colour, tolerance):
        return self.screen.count(image, *rectangle, colour, tolerance, 4) / (self.screen.scale ** 2)

    def tongue_shown(self, image):
        return self.count(image, FLOOR_BAND, TONGUE, 8) > 3000

    def frog_shown(self, image):
        return self.count(image, FLOOR_BAND, FROG, 10) > 1000

    def in_stomach(self, image):
        return self.count(image, STOMACH_PATCH, STOMACH, 24) > 1000

    def falling(self, image):
        return self.in_stomach(image) and self.count(image, FALL_COLUMN, KELVRA, 8) > 200

    def test_the_tongue_carries_kelvra_into_the_stomach_where_brisel_talks(self):
        screen = self.screen
        screen.open_stage("5010")
        screen.wait_play()
        e2e.press_until(self.window, "Right", lambda: self.tongue_shown(screen.grab()), "the frog's tongue",
                        game_screens.PLAY_TIMEOUT, repress=False)
        # Right is held until the tongue holds Kelvra (two seconds). The frog
        # stands only while the view pans away from it, and she falls for a
        # second: they are not waited for, Brisel's talk in the stomach and
        # play there after it show that they passed.
        scene = game_screens.Moments(("tongue", self.tongue_shown), ("frog", self.frog_shown), ("fall", self.falling))
        # Brisel's talk: Kelvra speaks, then Brisel, then Kelvra; then play.
        screen.wait(scene.looking(lambda image: screen.shows(image, LEFT_PORTRAIT, KELVRA_PORTRAIT, 8)),
                    "Kelvra's portrait", game_screens.PLAY_TIMEOUT)
        screen.press("z", lambda image: screen.shows(image, RIGHT_PORTRAIT, BRISEL_PORTRAIT, 8), "Brisel's portrait")
        screen.press("z", lambda image: not screen.shows(image, RIGHT_PORTRAIT, BRISEL_PORTRAIT, 8)
                     and screen.shows(image, LEFT_PORTRAIT, KELVRA_PORTRAIT, 8), "Brisel's portrait dimmed")
        screen.press("z", lambda image: screen.play_shown(image) and self.in_stomach(image), "play in the stomach")
        scene.keep(self.folder)
        self.end_game()


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

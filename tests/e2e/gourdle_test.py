"""The final arena 7031 as a person meets it: Gourdle sinks into the upper
right over his entrance, then talks (OK passes each wait); once play goes
on, the pause menu's quit, the replay question declined and the world
map's cancel end the game. Screenshots of the entrance and the talk are
left in the test's folder."""

import os
import sys
import unittest

import game_screens
import wine_e2e as e2e

# Pictures (bosses/assets.txt, stage/assets.txt): Gourdle's four entrance
# frames, and the two portraits of his talk.
ENTRANCE = [(0x3F, 0x50, 0xB0), (0x38, 0x48, 0xA0), (0x32, 0x40, 0x90)]
KELVRA_PORTRAIT = (0xE6, 0x67, 0x7E)
GOURDLE_PORTRAIT = (0x7E, 0xE6, 0x67)
LEFT_PORTRAIT = (150, 400)
RIGHT_PORTRAIT = (520, 400)
# The upper right of the arena (view left, bottom, width, height), where he
# sinks into place.
UPPER_RIGHT = (440, 280, 200, 200)


class GourdleTest(game_screens.GameWindowTest):
    def entrance_shown(self, image):
        screen = self.screen
        found = sum(screen.count(image, *UPPER_RIGHT, colour, 8, 4) for colour in ENTRANCE)
        return found > 1000 * screen.scale * screen.scale

    def keep(self, image, name):
        self.assertGreater(len(set(image.pixel(x, y) for x in range(0, image.width, 16)
                                   for y in range(0, image.height, 16))), 8, name + " is not uniform")
        e2e.write_png(image, os.path.join(self.folder, name + ".png"))

    def test_gourdle_comes_down_and_talks_then_the_stage_is_left(self):
        screen = self.screen
        screen.open_stage("7031")
        screen.wait_play()
        self.keep(screen.wait(lambda image: self.entrance_shown(image) and image, "Gourdle's entrance",
                              game_screens.PLAY_TIMEOUT), "entrance")
        # His talk once the entrance is over: Kelvra, then Gourdle, then Kelvra.
        self.keep(screen.wait(lambda image: screen.shows(image, LEFT_PORTRAIT, KELVRA_PORTRAIT, 8) and image,
                              "Kelvra's portrait", game_screens.PLAY_TIMEOUT), "talk")
        screen.press("z", lambda image: screen.shows(image, RIGHT_PORTRAIT, GOURDLE_PORTRAIT, 8),
                     "Gourdle's portrait")
        screen.press("z", lambda image: not screen.shows(image, RIGHT_PORTRAIT, GOURDLE_PORTRAIT, 8)
                     and screen.shows(image, LEFT_PORTRAIT, KELVRA_PORTRAIT, 8), "Gourdle's portrait dimmed")
        screen.press("z", screen.play_shown, "play after the talk")
        screen.quit_stage(7)
        screen.decline_replay()
        self.exit_from_world_map()


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

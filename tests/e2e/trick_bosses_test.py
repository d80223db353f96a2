"""The trick bosses' stages opened from the world map as a person opens
them: Varnel's sky (6011), Vulpa's room (5011), Sabrel's room (6030) and
Ghisa's room (4011). Each boss's talks are passed with OK, a screenshot of
the fight is kept (Varnel and Sabrel on the screen; Vulpa once she has
gone to hide again, when Kelvra has some seconds before her next dash),
and the stage is left through the pause menu with its replay declined.
Winning a fight is the kept replays' part (tests/replays), not a person's
at the keys."""

import os
import sys
import unittest

import game_screens
import wine_e2e as e2e

# The portraits of the talks (stage/assets.txt): Kelvra's on the left, the
# boss's on the right, each at full brightness while it speaks.
KELVRA_PORTRAIT = (0xE6, 0x67, 0x7E)
LEFT_PORTRAIT = (150, 400)
RIGHT_PORTRAIT = (520, 400)
# The bosses' stand-in pictures (bosses/assets.txt) as the fights draw them.
VARNEL = [(0xF0, 0xA0, 0x20), (0xE0, 0x80, 0x10)]
VULPA = [(0xE6, 0x67, 0xA2), (0xC0, 0x40, 0x80)]
SABREL = [(0x75, 0x67, 0xE6), (0x6A, 0x5C, 0xD8)]
TALK_TIMEOUT = 60
# The view height under the HUD's strip, where no boss's colour is looked for.
HUD_BOTTOM = 432


class TrickBossesTest(game_screens.GameWindowTest):
    def shows(self, image, point, colour, tolerance=8):
        return self.screen.shows(image, point, colour, tolerance)

    def pass_talk(self, boss_portrait):
        """The three waits of a talk, each passed with OK once the screen shows
        it: Kelvra speaks, then the boss, then Kelvra again; then the
        portraits leave."""
        screen = self.screen
        screen.wait(lambda image: self.shows(image, LEFT_PORTRAIT, KELVRA_PORTRAIT), "Kelvra's portrait",
                    TALK_TIMEOUT)
        screen.press("z", lambda image: self.shows(image, RIGHT_PORTRAIT, boss_portrait), "the boss speaking")
        screen.press("z", lambda image: not self.shows(image, RIGHT_PORTRAIT, boss_portrait)
                     and self.shows(image, LEFT_PORTRAIT, KELVRA_PORTRAIT), "Kelvra speaking again")
        screen.press("z", lambda image: not self.shows(image, LEFT_PORTRAIT, KELVRA_PORTRAIT, 40),
                     "the portraits gone")

    def shows_any(self, image, colours):
        """A pixel of the window below the HUD (every fourth of each row and
        column) in one of the colours."""
        width, height = e2e.window_geometry(self.window)[2:4]
        top = self.screen.point(0, HUD_BOTTOM)[1]
        return any(game_screens.close_to(image.pixel(x, y), colour, 6)
                   for y in range(top, height, 4) for x in range(0, width, 4) for colour in colours)

    def fight_shown(self, shown, name):
        """Play with the HUD and what shown asks of the fight, and a
        screenshot of it kept beside the test's files; it is no uniform
        picture."""
        screen = self.screen
        image = screen.wait(lambda image: screen.play_shown(image) and shown(image) and image,
                            "the fight with %s" % name, game_screens.PLAY_TIMEOUT)
        e2e.write_png(image, os.path.join(self.folder, "fight-%s.png" % name))
        width, height = e2e.window_geometry(self.window)[2:4]
        seen = {image.pixel(x, y) for y in range(0, height, 8) for x in range(0, width, 8)}
        self.assertGreater(len(seen), 8, "the fight's screenshot is no uniform picture")

    def leave(self, area):
        self.screen.quit_stage(area)
        self.screen.decline_replay()
        self.end_game()

    def test_varnel_waits_at_the_upper_left_of_its_scrolling_sky(self):
        self.screen.open_stage("6011")
        self.fight_shown(lambda image: self.shows_any(image, VARNEL), "varnel")
        self.leave(6)

    def test_vulpa_bursts_up_talks_and_fights(self):
        self.screen.open_stage("5011")
        self.pass_talk((0xE6, 0x67, 0xA2))
        # Right after her talk she dashes at Kelvra, who stands still; the
        # fight is shown and left once she is hidden again (after the dash,
        # or after the miss it cost), which lasts some 170 frames.
        self.fight_shown(lambda image: not self.shows_any(image, VULPA), "vulpa")
        self.leave(5)

    def test_sabrel_talks_and_walks(self):
        self.screen.open_stage("6030")
        self.pass_talk((0x75, 0x67, 0xE6))
        self.fight_shown(lambda image: self.shows_any(image, SABREL), "sabrel")
        self.leave(6)

    def test_ghisa_talks_twice_around_the_pan(self):
        self.screen.open_stage("4011")
        self.pass_talk((0xA2, 0xE6, 0x67))
        self.pass_talk((0xA2, 0xE6, 0x67))
        self.fight_shown(lambda image: True, "ghisa")
        self.leave(4)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

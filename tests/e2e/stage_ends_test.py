"""A stage played to its end, as the kept replay of stand-in stage 1011 shows
it from the title's replay list: the HUD over play, Kelvra down a floor pipe
into the second map and up its ceiling pipe (the view fading out and back in
for each passage), onto the goal figure, the course clear's tally over the
goal picture, and the title again once the playback is over. A passage and
the tally last a second or two each: their screenshots are left in the
test's folder when a look at the screen catches them, and the course clear
shows that Kelvra came through the pipes (the goal lies beyond them)."""

import os
import sys
import unittest

import game_screens
from game_screens import KELVRA
import wine_e2e as e2e


class StageEndsTest(game_screens.GameWindowTest):
    def kelvra_shown(self, image):
        """Whether Kelvra's colour shows below the HUD strip."""
        step = 4
        hits = sum(1 for y in range(int(60 * self.screen.scale), int(470 * self.screen.scale), step)
                   for x in range(0, int(640 * self.screen.scale), step)
                   if game_screens.close_to(image.pixel(x, y), KELVRA, 10))
        return hits >= 8

    def test_stage_1011_is_finished_through_its_pipes(self):
        screen = self.screen
        screen.play_kept_replay("1011")
        # The HUD: the turning star and the dark strip along the top.
        play = screen.wait(lambda image: screen.play_shown(image) and image, "the HUD's star")
        strip = play.pixel(*screen.point(250, 470))
        above = play.pixel(*screen.point(250, 430))
        self.assertLess(sum(strip), sum(above) + 1)
        # Each passage: she sinks out of view, the view fades, and she rises
        # out of the other pipe.
        moments = game_screens.Moments(
            ("passage", lambda image: not self.kelvra_shown(image) and not screen.course_clear_shown(image)),
            ("tally", screen.tally_shown))
        screen.wait(moments.looking(screen.course_clear_under_way), "the course clear", game_screens.PLAY_TIMEOUT)
        screen.wait(moments.looking(screen.title_shown), "the title after the playback", game_screens.PLAY_TIMEOUT)
        e2e.write_png(play, os.path.join(self.folder, "play.png"))
        moments.keep(self.folder)
        screen.exit_from_title()
        self.assertEqual(self.game.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

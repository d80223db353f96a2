"""Tarpo's fight won, as the kept replay of stage 0020 shows it from the
title's replay list: the talk, the nine stomps and her fall, then the boss
course clear (the copies of the screen, spun away over the goal picture,
and the tally), and the title again once the playback is over. The tally
shows for a second or two: its screenshot is left in the test's folder
when a look at the screen catches it, and the goal picture, along the
spinning copies and behind the tally, shows the course clear."""

import sys
import unittest

import game_screens

# The fight lasts about 40 seconds of play: a machine busy enough to run the
# game at a quarter of its speed still ends it within this.
FIGHT_TIMEOUT = 240


class TarpoTest(game_screens.GameWindowTest):
    def test_kept_replay_wins_the_fight_to_the_course_clear(self):
        screen = self.screen
        screen.play_kept_replay("0020")
        tally = game_screens.Moments(("tally", screen.tally_shown))
        screen.wait(tally.looking(screen.course_clear_under_way), "the course clear", FIGHT_TIMEOUT)
        screen.wait(tally.looking(screen.title_shown), "the title after the playback", game_screens.PLAY_TIMEOUT)
        tally.keep(self.folder)
        screen.exit_from_title()
        self.assertEqual(self.game.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

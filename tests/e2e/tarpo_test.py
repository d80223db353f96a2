"""Tarpo's fight won, as the kept replay of stage 0020 shows it from the
title's replay list: the talk, the nine stomps and her fall, then the boss
course clear (the copies of the screen, spun away over the goal picture,
and the tally), and the title again once the playback is over."""

import os
import sys
import unittest

import game_screens
import wine_e2e as e2e

# The fight lasts about 40 seconds of play: a machine busy enough to run the
# game at a quarter of its speed still ends it within this.
FIGHT_TIMEOUT = 240


class TarpoTest(game_screens.GameWindowTest):
    def test_kept_replay_wins_the_fight_to_the_course_clear(self):
        screen = self.screen
        screen.play_kept_replay("0020")
        screen.wait_play()
        image = screen.wait(lambda image: screen.tally_shown(image) and image, "the tally over the goal picture",
                            FIGHT_TIMEOUT)
        e2e.write_png(image, os.path.join(self.folder, "tally.png"))
        screen.wait(screen.title_shown, "the title after the playback", game_screens.PLAY_TIMEOUT)
        screen.exit_from_title()
        self.assertEqual(self.game.wait_exit(30), 0)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

"""Trillevo's fight played as a person opens it: stage 3021 from the world
map, her talk passed, a screenshot of the fight in the darkness round
Kelvra, and the pause menu's quit back to the map, the replay declined."""

import sys
import unittest

import fight_screens
import game_screens


class TrillevoTest(game_screens.GameWindowTest):
    def test_trillevo_talks_and_fights_in_the_darkness(self):
        screen = self.screen
        screen.open_stage("3021")
        fight_screens.pass_talk(screen)
        fight_screens.shoot_fight(self, "trillevo")
        screen.quit_stage(3)
        screen.decline_replay()
        self.exit_from_world_map()


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

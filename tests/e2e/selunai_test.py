"""Selunai's fight played as a person opens it: stage 2021 from the world
map, right held along the approach until the room change takes Kelvra into
Selunai's room, where Selunai slides in; her talk passed, a screenshot of
the fight, and the pause menu's quit back to the map, the replay
declined."""

import sys
import unittest

import fight_screens
import game_screens
import wine_e2e as e2e

# Selunai's two side pictures (bosses/assets.txt), seen in the right part of
# her room as she slides in.
SELUNAI = [(0x99, 0x67, 0xE6), (0x8A, 0x5A, 0xD1)]
SELUNAI_AREA = (520, 200, 110, 120)


class SelunaiTest(game_screens.GameWindowTest):
    def selunai_shown(self, image):
        return max(self.screen.count(image, *SELUNAI_AREA, colour, 12) for colour in SELUNAI) > 400

    def room_change_begun(self, image):
        return not self.screen.play_shown(image) or self.selunai_shown(image)

    def test_selunai_talks_and_fights_in_her_room(self):
        screen = self.screen
        screen.open_stage("2021")
        screen.wait_play()
        # Two bounds, as a slow machine takes long for each: the walk to the
        # room change (play leaves the screen to the change, unless Selunai
        # is already seen), then her entrance.
        e2e.press_until(self.window, "Right", lambda: self.room_change_begun(screen.grab()), "the room change",
                        game_screens.PLAY_TIMEOUT, repress=False)
        screen.wait(self.selunai_shown, "Selunai in her room", game_screens.PLAY_TIMEOUT)
        fight_screens.pass_talk(screen)
        fight_screens.shoot_fight(self, "selunai")
        screen.quit_stage(2)
        screen.decline_replay()
        self.exit_from_world_map()


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

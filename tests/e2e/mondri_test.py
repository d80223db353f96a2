"""Mondri's fight: stage 1021 opened from the world map as a person opens it
(her hold and talk, a screenshot of the fight, the pause menu's quit and the
replay declined); and her screen warp, shown by the kept replay of 1021 from
the title's list: once she has taken a hit, the floor's straight top edge
waves."""

import os
import sys
import unittest

import fight_screens
import game_screens
import wine_e2e as e2e

# The floor's top edge: the white top border of the ground tiles
# (Img\Field\kakuzai.png) at view y 64, between the walls.
FLOOR_TOP = 64
FLOOR_SPAN = range(40, 600, 4)


class MondriTest(game_screens.GameWindowTest):
    def floor_edge_moved(self, image):
        """How many sampled columns show the floor's top border at least
        two pixels away from its straight place."""
        screen = self.screen
        moved = 0
        for x in FLOOR_SPAN:
            rows = [y for y in range(FLOOR_TOP - 8, FLOOR_TOP + 9)
                    if game_screens.close_to(image.pixel(*screen.point(x, y)), game_screens.WHITE, 30)]
            if rows and min(abs(y - FLOOR_TOP) for y in rows) >= 2:
                moved += 1
        return moved

    def test_mondri_holds_talks_and_fights(self):
        screen = self.screen
        screen.open_stage("1021")
        fight_screens.pass_talk(screen)
        image = fight_screens.shoot_fight(self, "mondri")
        self.assertLess(self.floor_edge_moved(image), 5, "no warp before her first hit")
        screen.quit_stage(1)
        screen.decline_replay()
        self.exit_from_world_map()

    def test_her_warp_bends_the_screen_after_a_hit(self):
        screen = self.screen
        screen.play_kept_replay("1021")
        image = screen.wait(lambda image: self.floor_edge_moved(image) >= 20 and image,
                            "the floor's edge bent by her warp", game_screens.PLAY_TIMEOUT)
        e2e.write_png(image, os.path.join(self.folder, "warp.png"))
        self.assertLess(fight_screens.most_common_share(screen, image), 0.9)
        screen.wait(screen.title_shown, "the title after the playback", game_screens.PLAY_TIMEOUT)
        screen.exit_from_title()
        self.assertEqual(self.game.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

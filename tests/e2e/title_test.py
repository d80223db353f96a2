"""The game's first scenes as a player meets them: the logo, the title once
its wipe has uncovered it (the wipe's shape is the transition's own test)
with its bitmap text, the title's choices reached with the keys, and the
replay list: sorted, played, or its notice."""

import os
import sys
import unittest

import game_screens
from game_screens import BLACK, EXIT_ROW, REPLAY_ROW, SELECTED, TITLE_LOGO, WHITE, count_close
import viewer_e2e
import wine_e2e as e2e

# The notice shown when no replay loads (frontend/assets.txt), seen inside
# its rectangle.
NOTICE = (0xC0, 0xFF, 0x40)
NOTICE_POINT = (210, 240)
# Inside the title logo, near the view's centre.
TITLE_CENTRE = (318, 310)


class TitleTest(game_screens.GameWindowTest):
    def screenshot(self):
        """Presses Home and reads the screenshot it makes (the frame last
        shown)."""
        e2e.send_keys(self.window, "Home")
        return e2e.read_bmp_written(os.path.join(self.folder, "SnapShot", "ss0000.bmp"))

    def test_logo_then_title_with_its_texts(self):
        screen = self.screen
        screen.reach_title_menu()
        shot = self.screenshot()
        for point in (TITLE_CENTRE, game_screens.TITLE_CORNER):
            self.assertTrue(game_screens.close_to(shot.pixel(point[0], 480 - point[1]), TITLE_LOGO, 6), point)
        # Bitmap text: the selected first row, the second row in white, and
        # the cursor orb left of the selection (view y 240 and 218).
        self.assertGreater(count_close(shot, 200, 224, 90, 16, SELECTED, 12), 40)
        self.assertGreater(count_close(shot, 200, 246, 90, 16, WHITE, 12), 40)
        self.assertLess(count_close(shot, 152, 216, 32, 32, BLACK, 0), 1024)

    def test_choices_are_reached_with_the_keys(self):
        screen = self.screen
        game_screens.write_save(self.folder, 2, "0000")
        screen.reach_title_menu()
        # Up from the first row wraps to Exit; down brings the selection back
        # to the first row, and on to the second.
        screen.press("Up", lambda image: screen.title_row(image) == EXIT_ROW, "Exit selected")
        screen.press("Down", lambda image: screen.title_row(image) == 0, "the first slot selected")
        screen.press("Down", lambda image: screen.title_row(image) == 1, "the second slot selected")
        # A saved slot opens the world map; cancel there returns to the
        # title, where Exit leaves the game.
        screen.press("z", lambda image: not screen.title_shown(image), "the title to close")
        screen.wait_world_map(0)
        self.exit_from_world_map()

    def test_replays_are_listed_reordered_and_played(self):
        screen = self.screen
        # Three replays of stage 1000; X stops the playback once play shows.
        for number, name, score in ((0, "Cara", 200), (1, "Abel", 300), (2, "Bert", 100)):
            path = os.path.join(self.folder, "Replay", "QDV_Replay%04d.rpy" % number)
            viewer_e2e.write_replay(path, name, (2024, 5, 6), score, 10, (1, 0, 0), 30)
        screen.reach_title_menu()
        screen.choose_title_row(REPLAY_ROW, self.screen.replay_list_shown, "the replay list")
        # The second row is Bert by name (Abel, Bert, Cara) and Cara by score
        # (Bert, Cara, Abel); the keys between, date and stage, are equal,
        # and the list shows no change for them.
        by_name = self.selected_line()
        second_by_name = screen.press("Down", lambda image: self.line_other_than(image, by_name),
                                      "the second row selected")
        for _ in range(2):
            e2e.tap_seen(self.window, "Right", screen.title_frame)
        screen.press("Right", lambda image: self.line_other_than(image, second_by_name), "the list sorted by score")
        for _ in range(2):
            e2e.tap_seen(self.window, "Left", screen.title_frame)
        screen.press("Left", lambda image: self.selected_line(image) == second_by_name, "the list sorted by name")
        screen.press("z", lambda image: not screen.title_shown(image), "the title to leave for the playback")
        screen.wait_play()
        screen.press("x", screen.title_shown, "the title after X stops the playback")
        screen.exit_from_title()
        self.assertEqual(self.game.wait_exit(), 0)

    def test_an_empty_replay_folder_shows_the_notice(self):
        screen = self.screen
        os.makedirs(os.path.join(self.folder, "Replay"), exist_ok=True)
        screen.reach_title_menu()
        screen.choose_title_row(REPLAY_ROW, lambda image: screen.shows(image, NOTICE_POINT, NOTICE), "the notice")
        e2e.tap_seen(self.window, "x", screen.title_frame)  # cancel does nothing here
        self.assertTrue(screen.shows(screen.grab(), NOTICE_POINT, NOTICE))
        screen.press("z", lambda image: screen.title_row(image) == REPLAY_ROW, "the menu again, Replay selected")
        screen.exit_from_title()
        self.assertEqual(self.game.wait_exit(), 0)

    def selected_line(self, image=None):
        """Where the replay list's selected line (view y 200) shows its
        colour: the glyphs, without the moving backdrop behind them."""
        image = image or self.screen.grab()
        x, y = self.screen.point(50, 200 + 16)
        return [game_screens.close_to(image.pixel(px, py), SELECTED, 12)
                for py in range(y, y + 16) for px in range(x, x + 480)]

    def line_other_than(self, image, before):
        """The selected line once it differs from before, else None."""
        line = self.selected_line(image)
        return line if line != before else None


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

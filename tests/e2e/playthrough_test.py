"""The whole game as a person first plays it: No to the start-up question,
the logo skipped, the empty first slot; the opening stage held Right to its
goal and the course clear confirmed; the world map with the first cell done
and the next open; that next stage played the same way and its replay saved
as "AB"; the replay played from the title's list, which ends by itself;
Exit. Then the files it left, read through the game's own code, and the
replay as ZORVE lists it."""

import os
import sys
import unittest

import game_screens
from game_screens import KELVRA, REPLAY_ROW, count_close
import viewer_e2e
import wine_e2e as e2e

# The cells' pictures (frontend/assets.txt), drawn at half alpha over the
# forest page, at the view point of cells (0, 0, 0) and (0, 1, 0).
FOREST_PAGE = game_screens.PAGES[0]
DONE, OPEN = (0xFF, 0xFF, 0x00), (0x00, 0xC0, 0xFF)
CELL_POINTS = {"0000": (220, 165), "0010": (320, 165)}
REPLAY = os.path.join("Replay", "QDV_Replay0000.rpy")
SAVE = os.path.join("SaveData", "SaveFile1.sv")


CURSOR, CURSOR_ALPHA = (0xFF, 0x00, 0x80), 160


def over(colour, under, alpha):
    return tuple((c * alpha + u * (255 - alpha)) // 255 for c, u in zip(colour, under))


class PlaythroughTest(game_screens.GameWindowTest):
    def shows_kelvra(self, image):
        step = 4
        hits = sum(1 for y in range(int(10 * self.screen.scale), int(420 * self.screen.scale), step)
                   for x in range(0, int(640 * self.screen.scale), step)
                   if game_screens.close_to(image.pixel(x, y), KELVRA, 10))
        return hits > 8

    def play_holding_right(self, what):
        """Kelvra dropped in, Right held until the course clear shows. After
        the title, the stage first loads its pictures (Screen.wait_play)."""
        self.screen.wait(self.shows_kelvra, "Kelvra in " + what, e2e.STARTUP_TIMEOUT)
        self.screen.hold_right_to_course_clear()
        e2e.write_png(self.screen.grab(), os.path.join(self.folder, what + "-clear.png"))

    def cell_shows(self, image, stage_id, colour, cursor=None):
        """The cell's picture at half alpha over the page, with the cursor
        over it (cursor true), without (false) or either (None)."""
        x, y = self.screen.point(*CELL_POINTS[stage_id])
        size = int(24 * self.screen.scale)
        picture = over(colour, FOREST_PAGE, 127)
        wanted = {False: [picture], True: [over(CURSOR, picture, CURSOR_ALPHA)]}.get(
            cursor, [picture, over(CURSOR, picture, CURSOR_ALPHA)])
        return any(count_close(image, x - size // 2, y - size // 2, size, size, w, 24) > size * size // 4
                   for w in wanted)

    def read_play(self):
        answer = viewer_e2e.run_tool(os.environ["QDV_READ_PLAY"], viewer_e2e.wine_path(self.path(REPLAY)),
                                     viewer_e2e.wine_path(self.path(SAVE)))
        self.assertIsNotNone(answer, "the replay or the save did not read")
        lines = [line.split() for line in answer.decode("cp932").splitlines()]
        replay = next(line for line in lines if line[0] == "replay")
        cells = {line[1]: (int(line[2]), int(line[3])) for line in lines if line[0] == "cell"}
        return replay, cells

    def path(self, name):
        return os.path.join(self.folder, name)

    def test_the_game_is_played_from_the_logo_to_a_kept_replay(self):
        screen = self.screen
        screen.reach_title_menu()
        # The first slot, empty: the opening stage.
        screen.choose_title_row(0, lambda image: not screen.title_shown(image), "the title to close")
        self.play_holding_right("0099")
        # The opening stage offers no replay: the map follows its clear, and
        # the two cells turn over to their new pictures.
        screen.confirm_tally(lambda image: screen.shown_page(image) == 0, "the world map after 0099")
        screen.wait_world_map(0)
        screen.wait(lambda image: self.cell_shows(image, "0000", DONE) and self.cell_shows(image, "0010", OPEN),
                    "cell (0, 0, 0) done and cell (0, 1, 0) open")
        e2e.write_png(screen.grab(), os.path.join(self.folder, "map.png"))
        self.assertTrue(os.path.exists(self.path(SAVE)))

        screen.press("Right", lambda image: self.cell_shows(image, "0010", OPEN, cursor=True), "the cursor on 0010")
        screen.choose_stage()
        self.play_holding_right("0010")
        screen.confirm_tally(screen.question_shown, "the replay question")
        # Yes; the name "AB" (A, right to B, B), then the END cell: the
        # replay is written and the map comes back.
        screen.press("z", lambda image: screen.grid_cursor_on(image, 0, 0), "the name entry")
        screen.type_name("AB")
        screen.wait_world_map(0)
        self.assertTrue(os.path.exists(self.path(REPLAY)))
        screen.press("x", screen.title_shown, "the title after cancel on the map")
        screen.wait_title_menu()

        # The replay list's one row, played: the course clear comes with no
        # key pressed, then the title by itself.
        screen.choose_title_row(REPLAY_ROW, screen.replay_list_shown, "the replay list")
        screen.press("z", lambda image: not screen.title_shown(image), "the title to leave for the playback")
        screen.wait_play(e2e.STARTUP_TIMEOUT)
        screen.wait(screen.course_clear_under_way, "the replay's course clear", game_screens.PLAY_TIMEOUT)
        screen.exit_from_title()
        self.assertEqual(self.game.wait_exit(), 0)

        replay, cells = self.read_play()
        _, name, cell, inputs, score = replay
        self.assertEqual((name, cell), ("AB", "0-1-0"))
        self.assertEqual(int(inputs) % 2, 0)
        self.assertGreater(int(inputs), 0)
        self.assertEqual(cells["0000"][0], 4)  # done
        self.assertEqual(cells["0010"], (4, int(score)))

        # ZORVE on the replay folder: one row, "AB", the stage and the score.
        viewer = e2e.WineProgram(os.path.join(self.folder, "ZORVE.exe"), [viewer_e2e.wine_path(self.path("Replay"))],
                                 self.folder, os.path.join(self.folder, "zorve.log"))
        try:
            e2e.wait_window(viewer_e2e.TITLE, e2e.STARTUP_TIMEOUT)
            for selected, rect, tab in viewer_e2e.probe_tabs():
                if tab == "Quillendorbavant" and not selected:
                    viewer_e2e.click_rect(rect)
            e2e.wait_until(lambda: len(viewer_e2e.probe_list()[1]) == 1, 30, 0.2, "the replay's row")
            row = viewer_e2e.probe_list()[1][0]
            self.assertEqual((row[0], row[1], row[3], row[4]), ("QDV_Replay0000.rpy", "AB", "0-1-0", score))
        finally:
            e2e.write_png(e2e.grab_screen(), os.path.join(self.folder, "zorve.png"))
            viewer.kill()


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

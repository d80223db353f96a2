"""Quillendorbavant.exe as a player meets it: the full-screen question, the
window, the world map's page in both window sizes and colour depths,
screenshots, config.dat, the ways out, and a missing picture."""

import os
import sys
import unittest

import game_screens
import wine_e2e as e2e

DIST = os.environ["QDV_DIST"]
WORK = os.environ["QDV_E2E_WORK"]
EXE = "Quillendorbavant.exe"
QUESTION = ("けるぶらめっせーじ", "フルスクリーンで起動するぜ？")
TITLE = "Quillendorbavant"

DEFAULT_CONFIG = bytes([0, 200, 0, 208, 0, 203, 0, 205, 0, 44, 0, 45, 0, 42, 0, 157, 244, 1, 244, 1, 60, 32, 0])

FOREST = game_screens.PAGES[0]


def close_to(actual, expected, tolerance):
    return all(abs(a - b) <= tolerance for a, b in zip(actual, expected))


class GameTest(unittest.TestCase):
    def setUp(self):
        self.folder = os.path.join(WORK, self.id().split(".")[-1])
        e2e.copy_shipped(DIST, self.folder)
        self.game = None

    def tearDown(self):
        if self.game is not None and self.game.running():
            e2e.write_png(e2e.grab_screen(), os.path.join(self.folder, "screen-at-failure.png"))
            self.game.kill()

    def start(self):
        self.game = e2e.WineProgram(EXE, cwd=self.folder)
        caption, text = QUESTION
        box = e2e.wait_window(caption, e2e.STARTUP_TIMEOUT)
        self.assertEqual(e2e.message_box_text(caption), text)
        return box

    def path(self, *parts):
        return os.path.join(self.folder, *parts)

    def read(self, name):
        with open(self.path(name), "rb") as f:
            return f.read()

    def play_in_a_window(self, width, height):
        """Answers No, skips the logo, chooses the first save slot (a saved
        game) on the title and returns the game window once the world map
        shows the first area's page."""
        game_screens.write_save(self.folder, 1, "0000")
        e2e.send_keys(self.start(), "n")
        window = e2e.wait_window(TITLE, e2e.STARTUP_TIMEOUT)
        self.assertEqual(e2e.client_size(TITLE), (width, height))
        x, y, w, h = e2e.window_geometry(window)
        self.assertEqual((w, h), (width, height))
        screen = game_screens.Screen(window, self.folder)
        screen.reach_title_menu()
        screen.choose_title_row(0, lambda image: not screen.title_shown(image), "the title to close")
        screen.wait_world_map(0)
        return window

    def screenshot(self, window, number):
        """Presses Home and reads the screenshot file it makes."""
        e2e.send_keys(window, "Home")
        return e2e.read_bmp_written(self.path("SnapShot", "ss%04d.bmp" % number))

    def check_page(self, shot, scale, tolerance):
        """The first area's page at the page point of a screenshot."""
        x, y = game_screens.PAGE_POINT
        pixel = shot.pixel(int(x * scale), int((480 - y) * scale))
        self.assertTrue(close_to(pixel, FOREST, tolerance), "page pixel %r, expected %r" % (pixel, FOREST))

    def test_windowed_play_with_default_settings(self):
        window = self.play_in_a_window(640, 480)
        self.assertEqual(self.read("config.dat"), DEFAULT_CONFIG)
        self.assertTrue(os.path.isdir(self.path("SaveData")))

        shot = self.screenshot(window, 0)
        self.assertEqual((shot.width, shot.height), (640, 480))
        self.check_page(shot, 1.0, 3)
        self.screenshot(window, 1)

        e2e.send_keys(window, "Escape")
        self.assertEqual(self.game.wait_exit(), 0)

    def test_large_sixteen_bit_window_ends_by_its_close_box(self):
        config = bytearray(DEFAULT_CONFIG)
        config[20:23] = [30, 16, 1]  # 30 frames a second, 16-bit colour, 800 x 600
        with open(self.path("config.dat"), "wb") as f:
            f.write(config)
        os.makedirs(self.path("SnapShot"))
        with open(self.path("SnapShot", "ss0007.bmp"), "wb") as f:
            f.write(b"an older shot")

        window = self.play_in_a_window(800, 600)
        shot = self.screenshot(window, 8)
        self.assertEqual((shot.width, shot.height), (800, 600))
        self.check_page(shot, 1.25, 9)
        self.assertEqual(self.read(os.path.join("SnapShot", "ss0007.bmp")), b"an older shot")

        e2e.press_close_box(TITLE)
        self.assertEqual(self.game.wait_exit(), 0)
        self.assertEqual(self.read("config.dat"), bytes(config))

    def test_cancel_ends_before_anything_starts(self):
        e2e.send_keys(self.start(), "Escape")
        self.assertEqual(self.game.wait_exit(), 255)  # -1
        self.assertEqual(e2e.find_windows(TITLE), [])
        self.assertFalse(os.path.exists(self.path("config.dat")))

    def test_a_missing_picture_is_told_and_the_game_ends_in_order(self):
        os.remove(self.path("Img.dat"))
        e2e.send_keys(self.start(), "n")
        box = e2e.wait_window("Texture error", e2e.STARTUP_TIMEOUT)
        self.assertEqual(e2e.message_box_text("Texture error"), "Img\\logo.pngが見つかりません")
        e2e.send_keys(box, "Return")
        self.assertEqual(self.game.wait_exit(), 1)
        e2e.wait_no_window(TITLE)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)

"""What the game's first screens look like, for end-to-end tests that pass
through them: the logo and the stand-in title (their pictures have fixed
colours in the asset tables), and the test case that starts the game in a
folder of its own and reaches its window."""

import os
import time
import unittest

import wine_e2e as e2e

EXE = "Quillendorbavant.exe"
TITLE = "Quillendorbavant"

# Img\logo.png, held at alpha 250 over black; Img\TitleLogo.png, opaque.
LOGO = tuple(c * 250 // 255 for c in (0x30, 0x60, 0xA0))
TITLE_LOGO = (0xC0, 0x80, 0x40)
BLACK = (0, 0, 0)
# The opaque red of the drawing check's first cell on the stand-in world map.
BOARD_RED = (255, 0, 0)
# Inside the title logo: near the view's centre, which the title's opening
# wipe uncovers first, and near the top left corner, which it uncovers last.
TITLE_CENTRE = (318, 310)
TITLE_CORNER = (10, 450)
# The stand-in world map's rows, in the order of its table
# (frontend/WorldMapScene.cpp); a stage is chosen by its id.
STAND_IN_STAGES = ["0099", "1011"]


def close_to(actual, expected, tolerance):
    return all(abs(a - b) <= tolerance for a, b in zip(actual, expected))


def count_close(image, left, top, width, height, colour, tolerance):
    """How many pixels of the rectangle are within tolerance of colour."""
    return sum(1 for y in range(top, top + height) for x in range(left, left + width)
               if close_to(image.pixel(x, y), colour, tolerance))


class Screen:
    """The game window's contents, addressed in view units (640 x 480, y up)."""

    def __init__(self, window):
        self.window = window
        self.x, self.y, width, _ = e2e.window_geometry(window)
        self.scale = width / 640

    def grab(self):
        """The window's part of the screen."""
        return e2e.grab_screen().crop(self.x, self.y, int(640 * self.scale), int(480 * self.scale))

    def point(self, view_x, view_y):
        """Window pixel of a view point."""
        return int(view_x * self.scale), int((480 - view_y) * self.scale)

    def shows(self, image, view_point, colour, tolerance=6):
        return close_to(image.pixel(*self.point(*view_point)), colour, tolerance)

    def wait_logo(self):
        e2e.wait_until(lambda: self.shows(self.grab(), (100, 400), LOGO), 60, 0.05, "the logo")

    def wait_title_menu(self):
        """Waits until the title's opening wipe has uncovered even the corner
        of the title logo, and then for the few frames the wipe still runs
        (keys pressed before the menu starts are not taken)."""
        e2e.wait_until(lambda: self.shows(self.grab(), TITLE_CORNER, TITLE_LOGO), 30, 0.05, "the title menu")
        time.sleep(0.5)

    def wait_world_map(self):
        e2e.wait_until(lambda: self.shows(self.grab(), (60, 400), BOARD_RED, 8), 30, 0.05, "the world map")

    def skip_to_title_menu(self):
        self.wait_logo()
        e2e.tap_keys(self.window, "z")
        self.wait_title_menu()

    def open_stage(self, stage_id):
        """From the logo, through the title's first slot and the world map,
        starts the stage with this id (such as "0099")."""
        self.skip_to_title_menu()
        e2e.tap_keys(self.window, "z")
        self.wait_world_map()
        e2e.tap_keys(self.window, *["Down"] * (STAND_IN_STAGES.index(stage_id) + 1), "z")


class GameWindowTest(unittest.TestCase):
    """Each test runs a copy of the built game in its own folder, answers the
    start-up question with no and finds the game window; a game still
    running at the end leaves a screenshot and is killed."""

    def setUp(self):
        self.folder = os.path.join(os.environ["QDV_E2E_WORK"], self.id().split(".")[-1])
        e2e.copy_tree(os.environ["QDV_DIST"], self.folder)
        self.game = e2e.WineProgram(EXE, cwd=self.folder)
        e2e.send_keys(e2e.wait_window("けるぶらめっせーじ", 60), "n")
        self.window = e2e.wait_window(TITLE, 60)
        self.screen = Screen(self.window)

    def exit_from_world_map(self):
        """Cancel on the world map returns to the title, where cancel moves
        the selection to Exit, which ends the game cleanly."""
        self.screen.wait_world_map()
        e2e.tap_keys(self.window, "x")
        self.screen.wait_title_menu()
        e2e.tap_keys(self.window, "x", "z")
        self.assertEqual(self.game.wait_exit(30), 0)

    def tearDown(self):
        if self.game.running():
            e2e.write_png(e2e.grab_screen(), os.path.join(self.folder, "screen-at-failure.png"))
            self.game.kill()

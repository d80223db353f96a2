"""What the game's first screens look like, for end-to-end tests that pass
through them: the logo, the title and the world map's pages (their
pictures have fixed colours in the asset tables), save slots written for a
test, and the test case that starts the game in a folder of its own and
reaches its window."""

import os
import subprocess
import time
import unittest

import wine_e2e as e2e

EXE = "Quillendorbavant.exe"
TITLE = "Quillendorbavant"

# Img\logo.png, held at alpha 250 over black; Img\TitleLogo.png, opaque.
LOGO = tuple(c * 250 // 255 for c in (0x30, 0x60, 0xA0))
TITLE_LOGO = (0xC0, 0x80, 0x40)
BLACK = (0, 0, 0)
# The world map's page of each area (frontend/assets.txt), seen at
# PAGE_POINT, where no cell, arrow or panel covers it. PAGE_CORNER, also
# free, is among the last places that the tile fade after a stage uncovers.
PAGES = [(0x2E, 0x7D, 0x32), (0x1E, 0x88, 0xE5), (0x28, 0x35, 0x93), (0xA1, 0x88, 0x7F),
         (0x8E, 0x24, 0xAA), (0xE6, 0x51, 0x00), (0xFD, 0xD8, 0x35), (0x54, 0x6E, 0x7A)]
PAGE_POINT = (60, 400)
PAGE_CORNER = (600, 120)
# Inside the title logo: near the view's centre, which the title's opening
# wipe uncovers first, and near the top left corner, which it uncovers last.
TITLE_CENTRE = (318, 310)
TITLE_CORNER = (10, 450)
# The replay save screen's question picture (frontend/assets.txt), seen
# inside its rectangle.
QUESTION = (0x40, 0xC0, 0xA0)
QUESTION_POINT = (200, 290)
# The opening stage of a new game: an empty slot starts it at once. Every
# other stage id is a world-map cell: area x 1000 + column x 10 + row.
OPENING_STAGE = "0099"


def close_to(actual, expected, tolerance):
    return all(abs(a - b) <= tolerance for a, b in zip(actual, expected))


def count_close(image, left, top, width, height, colour, tolerance):
    """How many pixels of the rectangle are within tolerance of colour."""
    return sum(1 for y in range(top, top + height) for x in range(left, left + width)
               if close_to(image.pixel(x, y), colour, tolerance))


class Screen:
    """The game window's contents, addressed in view units (640 x 480, y up)."""

    def __init__(self, window, folder):
        self.window = window
        self.folder = folder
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

    def shown_page(self, image=None, point=PAGE_POINT):
        """The area whose world-map page shows, or None."""
        image = image or self.grab()
        return next((area for area, colour in enumerate(PAGES) if self.shows(image, point, colour, 8)), None)

    def wait_world_map(self, area=None):
        """Waits for the page of this area (of any area when None) to show
        whole, and then for the few frames in which a cell's picture may
        still turn over (keys pressed before the map is idle are not
        taken)."""
        def whole_page():
            image = self.grab()
            shown = self.shown_page(image)
            return shown is not None and area in (None, shown) and self.shown_page(image, PAGE_CORNER) == shown

        e2e.wait_until(whole_page, 30, 0.05, "the world map" if area is None else "the page of area %d" % area)
        time.sleep(0.6)

    def quit_stage(self, area=None):
        """In a stage: Left Shift pauses, down chooses quit and OK confirms,
        until the world map shows (a machine busy enough to stall the game
        can lose a key; a lost one leaves play running)."""
        for attempt in range(3):
            e2e.tap_keys(self.window, "Shift_L", "Down", "z")
            try:
                e2e.wait_until(lambda: self.shown_page() is not None, 15, 0.1, "the world map after quitting")
                break
            except e2e.E2EError:
                if attempt == 2:
                    raise
        self.wait_world_map(area)

    def skip_to_title_menu(self):
        self.wait_logo()
        e2e.tap_keys(self.window, "z")
        self.wait_title_menu()

    def open_stage(self, stage_id):
        """From the logo, through the title's first slot, starts the stage
        with this id: the opening stage "0099" from an empty slot; a cell
        from a save written for it, which opens the cell and puts the
        cursor on it, and OK on the world map."""
        if stage_id != OPENING_STAGE:
            write_save(self.folder, 1, stage_id)
        self.skip_to_title_menu()
        e2e.tap_keys(self.window, "z")
        if stage_id != OPENING_STAGE:
            self.wait_world_map(int(stage_id) // 1000)
            self.choose_stage()

    def decline_replay(self):
        """After a stage played from the world map: waits for the replay
        question, answers No (cancel, then OK) and waits for it to close."""
        e2e.wait_until(self.question_shown, 10, 0.1, "the replay question")
        e2e.tap_keys(self.window, "x", "z")
        e2e.wait_until(lambda: not self.question_shown(), 10, 0.1, "the replay question closed")

    def question_shown(self, image=None):
        """Whether the replay question lies over the world map."""
        return self.shows(image or self.grab(), QUESTION_POINT, QUESTION)

    def choose_stage(self):
        """On the world map: plays the cell under the cursor."""
        e2e.tap_keys(self.window, "z")


def write_save(folder, slot, cursor, *open_cells):
    """Writes "SaveData\\SaveFile<slot>.sv" in the game's folder through the
    game's own file code: the cells (stage ids) open, their areas open, the
    cursor on the first."""
    path = os.path.join(folder, "SaveData", "SaveFile%d.sv" % slot)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    windows_path = "Z:" + os.path.abspath(path).replace("/", "\\")
    result = subprocess.run(["wine", os.environ["QDV_WRITE_SAVE"], windows_path, cursor] + list(open_cells),
                            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            timeout=60)
    if result.returncode != 0:
        raise e2e.E2EError("could not write the save %s" % path)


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
        self.screen = Screen(self.window, self.folder)

    def exit_from_world_map(self):
        """Cancel on the world map returns to the title, where cancel moves
        the selection to Exit, which ends the game cleanly."""
        self.screen.wait_world_map()

        def title_or_cancel():
            # A press while the map still turns a cell over is not taken.
            if self.screen.shows(self.screen.grab(), TITLE_CORNER, TITLE_LOGO):
                return True
            e2e.tap_keys(self.window, "x")
            return False

        e2e.wait_until(title_or_cancel, 30, 1.0, "the title after cancel on the map")
        self.screen.wait_title_menu()
        e2e.tap_keys(self.window, "x", "z")
        self.assertEqual(self.game.wait_exit(30), 0)

    def tearDown(self):
        if self.game.running():
            e2e.write_png(e2e.grab_screen(), os.path.join(self.folder, "screen-at-failure.png"))
            self.game.kill()

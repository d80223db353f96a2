"""What the game's screens look like, for end-to-end tests that pass through
them: the logo, the title and its replay list, the world map's pages and the
replay question, play, the pause menu and the course clear (their pictures
have fixed colours in the asset tables); save slots and kept replays put in
place for a test, and the test case that starts the game in a folder of its
own and reaches its window.

Every key that changes what the game does is pressed once the screen shows
that the game takes it, and held until the screen shows its effect
(wine_e2e.press_until); nothing waits on time alone, nor on a moment of
play too short to be sure of seeing (Moments)."""

import os
import shutil
import subprocess
import unittest

import wine_e2e as e2e

EXE = "Quillendorbavant.exe"
TITLE = "Quillendorbavant"

# Img\logo.png, held at alpha 250 over black; Img\TitleLogo.png, opaque.
LOGO = tuple(c * 250 // 255 for c in (0x30, 0x60, 0xA0))
TITLE_LOGO = (0xC0, 0x80, 0x40)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
# The title's rows (the three save slots, Replay, Exit): the view y of their
# bottoms, the x of their left ends; the selected one is drawn in SELECTED.
TITLE_ROWS = [240, 218, 196, 152, 130]
REPLAY_ROW, EXIT_ROW = 3, 4
ROW_X = 200
SELECTED = (255, 255, 0xAC)
# The ground strip under the title, which scrolls by two pixels a frame.
TITLE_GROUND_Y = 40
# The title's replay list: its header line (frontend/assets.txt), seen
# inside the view rectangle LIST_HEADER_RECT (left, bottom, width, height).
# The chosen replay's line is drawn in SELECTED where the menu's third row
# is, so the list is told by its header, never by the menu's absence.
LIST_HEADER = (255, 0xCC, 0xCC)
LIST_HEADER_RECT = (34, 260, 300, 16)
# The world map's page of each area (frontend/assets.txt), seen at
# PAGE_POINT, where no cell, arrow or panel covers it. PAGE_CORNER, also
# free, is among the last places that the tile fade after a stage uncovers.
PAGES = [(0x2E, 0x7D, 0x32), (0x1E, 0x88, 0xE5), (0x28, 0x35, 0x93), (0xA1, 0x88, 0x7F),
         (0x8E, 0x24, 0xAA), (0xE6, 0x51, 0x00), (0xFD, 0xD8, 0x35), (0x54, 0x6E, 0x7A)]
PAGE_POINT = (60, 400)
PAGE_CORNER = (600, 120)
# Inside the title logo, near the top left corner, which the title's opening
# wipe uncovers last.
TITLE_CORNER = (10, 450)
# The replay save screen's question picture, and the No answer drawn at full
# colour while chosen (frontend/assets.txt), each seen inside its rectangle.
QUESTION = (0x40, 0xC0, 0xA0)
QUESTION_POINT = (200, 290)
QUESTION_CENTRE = (320, 250)  # covered by its backdrop until it has closed
NO_ANSWER = (0xFF, 0x80, 0x40)
NO_POINT = (268, 166)
# The name entry's letter grid: the view point of its top left cell, the
# step between cells, its size, and the END cell (column, row).
GRID_CORNER, GRID_STEP, GRID_CELL = (160, 120), 20, 16
GRID_END = (15, 5)
# In play: Kelvra's pictures (stage/assets.txt) and the HUD's turning star
# (actors/assets.txt) in its square at the top.
KELVRA = (0xD0, 0x60, 0x60)
STAR = (0xF0, 0xD0, 0x20)
HUD_STAR = (140, 476)
# The pause menu's resume and quit choices (stage/assets.txt), each at full
# colour while chosen and dimmed otherwise.
RESUME_CHOICE, RESUME_POINT = (0x30, 0xA0, 0xF0), (220, 210)
QUIT_CHOICE, QUIT_POINT = (0xF0, 0x90, 0x30), (220, 160)
# The course clear's picture; the tally's record note, which shows once OK
# confirms the tally (a stage played from a new save always sets a record).
GOAL_BACKDROP = (0x30, 0x50, 0x80)
GOAL_POINT = (620, 205)
RECORD_NOTE = (420, 244, 200, 24)
# The main goal figure's arrival picture (stage/assets.txt), shown through
# the course clear's jingle, before the goal picture.
ARRIVAL_FIGURE = (0xA0, 0x40, 0x40)
# The opening stage of a new game: an empty slot starts it at once. Every
# other stage id is a world-map cell: area x 1000 + column x 10 + row.
OPENING_STAGE = "0099"
# Seconds allowed for a stretch of play (a run to a goal, a kept replay): a
# machine busy enough to run the game at a quarter of its speed still ends
# within them.
PLAY_TIMEOUT = 120


def close_to(actual, expected, tolerance):
    return all(abs(a - b) <= tolerance for a, b in zip(actual, expected))


def count_close(image, left, top, width, height, colour, tolerance, step=1):
    """How many pixels of the rectangle are within tolerance of colour; with
    a step, every step-th pixel each way is looked at and counts for all
    step x step, which keeps a look at a large rectangle quick."""
    return step * step * sum(1 for y in range(top, top + height, step) for x in range(left, left + width, step)
                             if close_to(image.pixel(x, y), colour, tolerance))


class Screen:
    """The game window's contents, addressed in view units (640 x 480, y up),
    and the ways through its screens."""

    def __init__(self, window, folder):
        self.window = window
        self.folder = folder
        self.scale = e2e.window_geometry(window)[2] / 640

    def grab(self):
        return e2e.grab_window(self.window)

    def point(self, view_x, view_y):
        """Window pixel of a view point."""
        return int(view_x * self.scale), int((480 - view_y) * self.scale)

    def shows(self, image, view_point, colour, tolerance=6):
        return close_to(image.pixel(*self.point(*view_point)), colour, tolerance)

    def count(self, image, view_left, view_bottom, width, height, colour, tolerance, step=1):
        """Pixels of a view rectangle within tolerance of colour (count_close)."""
        x, y = self.point(view_left, view_bottom + height)
        return count_close(image, x, y, int(width * self.scale), int(height * self.scale), colour, tolerance, step)

    # Any look at the game's screen may follow a scene change, and a scene
    # loads its pictures over a black view: on two busy cores that has run
    # past a minute. So its waits take the program start's bound.

    def press(self, key, shown, what, timeout=e2e.STARTUP_TIMEOUT):
        """The key held until shown(image of the screen) is true."""
        return e2e.press_until(self.window, key, lambda: shown(self.grab()), what, timeout)

    def wait(self, shown, what, timeout=e2e.STARTUP_TIMEOUT):
        return e2e.wait_until(lambda: shown(self.grab()), timeout, e2e.SCREEN_POLL, what)

    # The logo and the title.

    def wait_logo(self):
        """The logo, or the title after it: on a busy machine the logo can
        pass between two looks at the screen."""
        self.wait(lambda image: self.shows(image, (100, 400), LOGO) or self.title_shown(image), "the logo")

    def title_shown(self, image):
        """The title logo, uncovered up to its corner."""
        return self.shows(image, TITLE_CORNER, TITLE_LOGO)

    def title_row(self, image):
        """The title row drawn as selected, or None while the menu is not
        shown (it is drawn once the opening wipe is over and the menu takes
        keys)."""
        for row, bottom in enumerate(TITLE_ROWS):
            if self.count(image, ROW_X, bottom, 90, 16, SELECTED, 12) > 12:
                return row
        return None

    def wait_title_menu(self):
        self.wait(lambda image: self.title_shown(image) and self.title_row(image) is not None, "the title menu")

    def reach_title_menu(self):
        """The logo, then the title menu: both pass by themselves, so no key
        is pressed (a key held through a slow fade could reach the menu)."""
        self.wait_logo()
        self.wait_title_menu()

    def select_title_row(self, row):
        """Up or down until the row is selected."""
        while True:
            current = self.title_row(self.grab())
            if current == row:
                return
            step = -1 if row < current else 1
            target = (current + step) % len(TITLE_ROWS)
            self.press("Up" if step < 0 else "Down", lambda image: self.title_row(image) == target,
                       "title row %d selected" % target)

    def choose_title_row(self, row, shown, what):
        """Selects a title row and confirms it until shown is true."""
        self.select_title_row(row)
        self.press("z", shown, what)

    def replay_list_shown(self, image):
        """The replay list's header line."""
        return self.count(image, *LIST_HEADER_RECT, LIST_HEADER, 12) > 40

    def title_frame(self):
        """A row of the title's ground strip: it differs in every frame drawn."""
        image = self.grab()
        y = self.point(0, TITLE_GROUND_Y)[1]
        return tuple(image.pixel(x, y) for x in range(0, int(640 * self.scale), 2))

    def exit_from_title(self):
        """Exit on the title: the title fades out and the game ends."""
        self.wait_title_menu()
        self.choose_title_row(EXIT_ROW, lambda image: not self.title_shown(image), "the title to close")

    # The world map.

    def shown_page(self, image=None, point=PAGE_POINT):
        """The area whose world-map page shows, or None."""
        image = image or self.grab()
        return next((area for area, colour in enumerate(PAGES) if self.shows(image, point, colour, 8)), None)

    def page_whole(self, image, area=None):
        """Whether the page of this area (of any area when None) shows whole:
        after a page turn, a stage or the title, the map takes keys then."""
        shown = self.shown_page(image)
        return shown is not None and area in (None, shown) and self.shown_page(image, PAGE_CORNER) == shown

    def wait_world_map(self, area=None):
        self.wait(lambda image: self.page_whole(image, area),
                  "the world map" if area is None else "the page of area %d" % area)

    def choose_stage(self):
        """On the world map: plays the cell under the cursor. The stage loads
        its pictures before its first frame, as long as a program's start
        takes on a loaded machine."""
        self.press("z", lambda image: self.shown_page(image) is None, "the stage to start")

    def open_stage(self, stage_id):
        """From the logo, through the title's first slot, starts the stage
        with this id: the opening stage "0099" from an empty slot; a cell
        from a save written for it, which opens the cell and puts the
        cursor on it, and OK on the world map."""
        if stage_id != OPENING_STAGE:
            write_save(self.folder, 1, stage_id)
        self.reach_title_menu()
        self.choose_title_row(0, lambda image: not self.title_shown(image), "the title to close")
        if stage_id == OPENING_STAGE:
            self.wait_play()
        else:
            self.wait_world_map(int(stage_id) // 1000)
            self.choose_stage()

    def question_shown(self, image=None):
        """Whether the replay question lies over the world map."""
        return self.shows(image or self.grab(), QUESTION_POINT, QUESTION)

    def decline_replay(self):
        """After a stage played from the world map: waits for the replay
        question, answers No (cancel, then OK) and waits for the map."""
        self.wait(self.question_shown, "the replay question")
        self.press("x", lambda image: self.shows(image, NO_POINT, NO_ANSWER, 12), "No chosen")
        self.press("z", lambda image: not self.question_shown(image), "the replay question to close")
        self.wait(lambda image: self.page_whole(image) and self.shown_page(image, QUESTION_CENTRE) is not None,
                  "the world map after the replay question")

    # The replay save screen's name entry.

    def grid_cell(self, column, row):
        """The view rectangle (left, bottom) of a cell of the letter grid."""
        left, bottom = GRID_CORNER
        return left + GRID_STEP * column, bottom - GRID_STEP * row

    def grid_cursor_on(self, image, column, row):
        """Whether the cursor lies on the cell: its letter is drawn in the
        selection's colour (the grid's others in grey)."""
        return self.count(image, *self.grid_cell(column, row), GRID_CELL, GRID_CELL, SELECTED, 24) > 4

    def name_frame(self, column, row):
        """The cursor square on its cell: it differs in every frame drawn."""
        image = self.grab()
        left, bottom = self.grid_cell(column, row)
        x0, y0 = self.point(left, bottom + GRID_CELL)
        size = int(GRID_CELL * self.scale)
        return tuple(image.pixel(x, y) for y in range(y0, y0 + size, 3) for x in range(x0, x0 + size, 3))

    def type_name(self, letters):
        """On the name entry (the cursor on the grid's first cell), types
        letters of its first row, then ends the entry with its END cell."""
        column = 0
        for letter in letters:
            target = ord(letter) - ord("A")
            while column != target:
                key, column = ("Right", column + 1) if column < target else ("Left", column - 1)
                self.press(key, lambda image: self.grid_cursor_on(image, column, 0), "the cursor on %s" % letter)
            e2e.tap_seen(self.window, "z", lambda: self.name_frame(column, 0))
        self.press("Shift_L", lambda image: self.grid_cursor_on(image, *GRID_END), "the cursor on END")
        self.press("z", lambda image: not self.grid_cursor_on(image, *GRID_END), "the name entry to end")

    # Play.

    def play_shown(self, image):
        """The HUD's star: play runs (the HUD is drawn in play only, once
        the intro is over)."""
        x, y = self.point(*HUD_STAR)
        size = int(32 * self.scale)
        return count_close(image, x, y, size, size, STAR, 12) > size * size // 4

    def wait_play(self, timeout=e2e.STARTUP_TIMEOUT):
        """Play begun (a stage first loads its pictures over a black view)."""
        self.wait(self.play_shown, "play to begin", timeout)

    def quit_stage(self, area=None):
        """In play: Left Shift pauses, down chooses quit and OK confirms, each
        key held until the screen shows it taken; then the world map."""
        self.wait_play()
        self.press("Shift_L", lambda image: self.pause_choice(image) == "resume", "the pause menu")
        self.press("Down", lambda image: self.pause_choice(image) == "quit", "quit chosen")
        self.press("z", lambda image: self.shown_page(image) is not None, "the world map after quitting")
        self.wait_world_map(area)

    def pause_choice(self, image):
        """"resume" or "quit" while the pause menu shows that choice, or None."""
        resume = self.shows(image, RESUME_POINT, RESUME_CHOICE, 12)
        quit = self.shows(image, QUIT_POINT, QUIT_CHOICE, 12)
        if resume and self.shows(image, QUIT_POINT, dimmed(QUIT_CHOICE), 12):
            return "resume"
        if quit and self.shows(image, RESUME_POINT, dimmed(RESUME_CHOICE), 12):
            return "quit"
        return None

    def course_clear_shown(self, image):
        return self.shows(image, GOAL_POINT, GOAL_BACKDROP, 10)

    def course_clear_under_way(self, image):
        """A main goal's course clear from its jingle to the confirmed tally.
        A replay confirms the tally as soon as it may, so the goal picture
        alone shows for two seconds of play at most; with the goal figure's
        arrival picture through the jingle before it, about four. (A boss's
        course clear shows frozen copies of the arena through its jingle:
        its goal picture is all there is to see.)"""
        return (self.course_clear_shown(image)
                or self.count(image, 0, 0, 640, 480, ARRIVAL_FIGURE, 8, 8) > 1000 * self.scale * self.scale)

    def tally_shown(self, image):
        """The goal picture and the tally's lives bonus line over it."""
        return self.course_clear_shown(image) and self.count(image, 420, 410, 200, 20, WHITE, 40) > 20

    def hold_right_to_course_clear(self, timeout=PLAY_TIMEOUT):
        """Right held, and nothing else pressed, until the course clear shows."""
        e2e.press_until(self.window, "Right", lambda: self.course_clear_shown(self.grab()), "the course clear",
                        timeout, repress=False)

    def confirm_tally(self, shown, what):
        """Waits until the course clear's tally takes OK (its record note
        shows), then holds OK until shown is true."""
        self.wait(lambda image: self.count(image, *RECORD_NOTE, GOAL_BACKDROP, 24)
                  < RECORD_NOTE[2] * RECORD_NOTE[3] * self.scale * self.scale * 0.95, "the tally's record note")
        self.press("z", shown, what)

    # Kept replays.

    def play_kept_replay(self, stage_id):
        """Puts the kept replay of the stage (tests/replays) in the game's
        Replay folder as its only one, and plays it from the title's list
        until play begins."""
        put_kept_replay(self.folder, stage_id)
        self.reach_title_menu()
        self.choose_title_row(REPLAY_ROW, self.replay_list_shown, "the replay list")
        self.press("z", lambda image: not self.title_shown(image), "the title to leave for the playback")
        self.wait_play()


class Moments:
    """Moments of play too short to wait for (a second or two), looked for
    in every image of the screen that a wait for what follows them takes:
    on a loaded machine the game can run through one between two looks at
    the screen, so a test waits on the state that lasts after it, which
    proves that it passed. The first image of each moment that a look
    catches is kept for a screenshot."""

    def __init__(self, *moments):
        """moments: (name, shown) pairs, shown taking an image."""
        self.moments = moments
        self.caught = {}

    def looking(self, shown):
        """shown, looking first for the moments not yet caught in each
        image that it is given."""
        def look(image):
            for name, moment in self.moments:
                if name not in self.caught and moment(image):
                    self.caught[name] = image
            return shown(image)
        return look

    def keep(self, folder):
        """Writes each moment caught as <name>.png into folder and says which
        were missed. Once they are over: writing an image takes a second."""
        for name, _ in self.moments:
            if name in self.caught:
                e2e.write_png(self.caught[name], os.path.join(folder, name + ".png"))
        missed = [name for name, _ in self.moments if name not in self.caught]
        print("moments missed between two looks at the screen: %s" % (", ".join(missed) or "none"), flush=True)


def dimmed(colour):
    """A picture drawn in the pause menu's grey (77 of FF)."""
    return tuple(c * 0x77 // 0xFF for c in colour)


def write_save(folder, slot, cursor, *open_cells):
    """Writes "SaveData\\SaveFile<slot>.sv" in the game's folder through the
    game's own file code: the cells (stage ids) open, their areas open, the
    cursor on the first."""
    path = os.path.join(folder, "SaveData", "SaveFile%d.sv" % slot)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    windows_path = "Z:" + os.path.abspath(path).replace("/", "\\")
    result = subprocess.run(["wine", os.environ["QDV_WRITE_SAVE"], windows_path, cursor] + list(open_cells),
                            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                            timeout=e2e.STARTUP_TIMEOUT)
    if result.returncode != 0:
        raise e2e.E2EError("could not write the save %s (exit %d): %s"
                           % (path, result.returncode, result.stderr.decode(errors="replace")[-2000:]))


def put_kept_replay(folder, stage_id):
    """The kept replay of a stand-in stage as the game's replay 0."""
    os.makedirs(os.path.join(folder, "Replay"), exist_ok=True)
    shutil.copy(os.path.join(os.environ["QDV_REPLAYS"], "area%s.rpy" % stage_id),
                os.path.join(folder, "Replay", "QDV_Replay0000.rpy"))


class GameWindowTest(unittest.TestCase):
    """Each test runs a copy of the built game in its own folder, answers the
    start-up question with no and finds the game window; a game still
    running at the end leaves a screenshot and is killed."""

    def setUp(self):
        self.folder = os.path.join(os.environ["QDV_E2E_WORK"], self.id().split(".")[-1])
        e2e.copy_shipped(os.environ["QDV_DIST"], self.folder)
        self.game = e2e.WineProgram(EXE, cwd=self.folder)
        e2e.send_keys(e2e.wait_window("けるぶらめっせーじ", e2e.STARTUP_TIMEOUT), "n")
        self.window = e2e.wait_window(TITLE, e2e.STARTUP_TIMEOUT)
        self.screen = Screen(self.window, self.folder)

    def exit_from_world_map(self):
        """Cancel on the world map returns to the title, and Exit there ends
        the game cleanly."""
        self.screen.wait_world_map()
        self.screen.press("x", self.screen.title_shown, "the title after cancel on the map")
        self.screen.exit_from_title()
        self.assertEqual(self.game.wait_exit(), 0)

    def end_game(self):
        """Escape ends the game from any screen."""
        e2e.send_keys(self.window, "Escape")
        self.assertEqual(self.game.wait_exit(), 0)

    def tearDown(self):
        if self.game.running():
            e2e.write_png(e2e.grab_screen(), os.path.join(self.folder, "screen-at-failure.png"))
            self.game.kill()

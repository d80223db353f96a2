"""ZORVE.exe end to end: a folder of game-written replays, pictures and other
files opened from the command line; the rows and cells of each tab read from
the window; a BMP picture and one read through a registered Susie plug-in
checked on the screen; the replay list exported to CSV
and HTML through the menu and compared byte for byte; a rename and a comment
edit; a second start handing over its path; an archive of replays and a
picture listed through a test archiver DLL, its picture shown from the
archive; the settings sheet reordering the tabs; the settings written back."""

import os
import re
import shutil
import sys
import time

from viewer_e2e import (TITLE, click_rect, copy_program, keys, probe, probe_list, probe_rect, probe_tabs, probe_text,
                        type_text, wine_path, write_bmp, write_replay, write_test_archive, write_tiny_pic)
from wine_e2e import DEFAULT_TIMEOUT, E2EError, WineProgram, grab_screen, poll, wait_until, write_png

WORK = os.environ["QDV_E2E_WORK"]
APP = os.path.join(WORK, "app")
DATA = os.path.join(WORK, "data")
OUT = os.path.join(WORK, "out")
PACK = os.path.join(WORK, "pack", "pack.zip")

REPLAY_TITLES = ["ファイル名", "プレイヤー名", "プレイ年月日", "エリア", "スコア", "スペシャルスコア", "更新日時"]
BITMAP_TITLES = ["ファイル名", "幅", "高さ", "ビット数", "ファイルサイズ", "更新日時", "ディレクトリ"]
PICTURE_TITLES = ["ファイル名", "幅", "高さ", "ビット数", "ファイルサイズ", "更新日時", "Susieプラグイン", "内蔵テキスト",
                  "ディレクトリ"]
DEFAULT_TITLES = ["ファイル名", "ファイルサイズ", "作成日時", "アクセス日時", "更新日時", "拡張子", "ファイルパス",
                  "ディレクトリ"]
TIME = re.compile(r"^\d{4}/\d\d/\d\d \d\d:\d\d:\d\d$")

# The game's replays: file, player, date, score, special score, stage.
REPLAYS = [
    ("QDV_Replay0001.rpy", "AB", (2006, 3, 9), 12345, 50, (2, 5, 1)),
    ("QDV_Replay0002.rpy", "けるぶら", (2007, 12, 31), 1234567, 0, (10, 3, 2)),
    (os.path.join("old", "QDV_Replay0003.rpy"), 'Q"x<&>,y', (2010, 1, 2), 0, 999, (1, 1, 1)),
]
QUADRANTS = [(255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 0)]
# The archive's members: replays as above, and a picture; all written at
# PACK_TIME (seconds since 1970).
PACK_REPLAYS = [
    ("replays/QDV_Replay0101.rpy", "ZIP", (2008, 8, 8), 808, 8, (4, 2, 1)),
    ("replays/QDV_Replay0102.rpy", "アーカイブ", (2009, 9, 9), 909, 0, (5, 1, 3)),
]
PACK_PICTURE = ("pics/m.bmp", 40, 30)
PACK_TIME = 1141907696
PACK_SIZES = {}


def quadrant(x, y, width=64, height=48):
    return QUADRANTS[(1 if x >= width // 2 else 0) + (2 if y >= height // 2 else 0)]


def make_data():
    for name, player, date, score, special, stage in REPLAYS:
        write_replay(os.path.join(DATA, name), player, date, score, special, stage, 90)
    write_bmp(os.path.join(DATA, "pic.bmp"), 64, 48, quadrant)
    write_bmp(os.path.join(DATA, "old", "tiny.bmp"), 3, 2, lambda x, y: (x * 100, y * 100, 7))
    write_tiny_pic(os.path.join(DATA, "quad.tpic"), 64, 48, 24, quadrant, "四色の絵")
    write_tiny_pic(os.path.join(DATA, "old", "grey.tpic"), 16, 8, 8, lambda x, y: x * 16, "")
    with open(os.path.join(DATA, "notes.txt"), "wb") as f:
        f.write(b"n" * 1234)
    with open(os.path.join(DATA, "broken.rpy"), "wb") as f:
        f.write(b"QDV_" + bytes(range(36)))
    with open(os.path.join(DATA, "old", "readme.md"), "wb") as f:
        f.write(b"read\n")
    open(os.path.join(DATA, "empty.dat"), "wb").close()


def write_ini():
    ini = ["[Window]", "Left=0", "Top=0", "Width=800", "Height=600", "InfoHeight=200",
           "[Quillendorbavant.zpx]", "Priority=0", "[bitmap.zpx]", "Priority=1", "[picbridge.zpx]", "Priority=2",
           "[default.zpx]", "Priority=3"]
    with open(os.path.join(APP, "zorve.ini"), "w") as f:
        f.write("\r\n".join(ini) + "\r\n")


def register_susie_plugin():
    """The test Susie plug-in, registered with picbridge.zpx as its dialog
    writes it."""
    spi = os.path.join(APP, "susie", "tpic.spi")
    os.makedirs(os.path.dirname(spi))
    shutil.copy(os.environ["QDV_TPIC_SPI"], spi)
    with open(os.path.join(APP, "plugin", "qorvix_zpx.ini"), "w") as f:
        f.write("[picbridge.zpx]\r\nPlugin1=1:%s\r\n" % wine_path(spi))


def write_time(path):
    return time.strftime("%Y/%m/%d %H:%M:%S", time.localtime(os.stat(path).st_mtime))


def expect(actual, expected, what):
    if actual != expected:
        raise E2EError("%s:\n  expected %r\n  actual   %r" % (what, expected, actual))


def select_tab(name):
    for selected, rect, tab in probe_tabs():
        if tab == name:
            if not selected:
                click_rect(rect)
            wait_until(lambda: any(s and t == name for s, _, t in probe_tabs()), what="the tab %s" % name)
            return
    raise E2EError("no tab %s in %r" % (name, probe_tabs()))


def sort_by_first_column():
    """Clicks the first column's header (a tab's first click sorts it
    ascending) and waits for the list to read so."""
    click_rect(probe_rect("header", 0))

    def ascending():
        names = [row[0] for row in probe_list()[1]]
        return names == sorted(names)

    wait_until(ascending, what="the list sorted by its first column")


def select_row(first_cell):
    rows = probe_list()[1]
    index = [row[0] for row in rows].index(first_cell)
    click_rect(probe_rect("row", index))
    wait_until(lambda: probe("selected").strip() == str(index), what="row %s to be selected" % first_cell)


def replay_rows():
    rows = []
    for name, player, (year, month, day), score, special, stage in sorted(REPLAYS, key=lambda r: os.path.basename(r[0])):
        rows.append([os.path.basename(name), player, "%04d/%02d/%02d" % (year, month, day), "%d-%d-%d" % stage,
                     str(score), str(special), write_time(os.path.join(DATA, name))])
    return rows


def check_quadrants_shown(what, width=64, height=48):
    """The four-colour picture of that size shows in the image pane, from its
    top left corner."""
    left, top, _, _ = wait_until(lambda: probe("pane") and probe_rect("pane"), what="the image pane")
    points = ((5, 5), (width - 5, 5), (5, height - 5), (width - 5, height - 5), (width // 2 - 1, height // 2 - 1),
              (width // 2, height // 2))

    def shown():
        screen = grab_screen()
        return all(screen.pixel(left + x, top + y) == quadrant(x, y, width, height) for x, y in points)

    if not poll(shown, DEFAULT_TIMEOUT):
        screen = grab_screen()
        for x, y in points:
            expect(screen.pixel(left + x, top + y), quadrant(x, y, width, height),
                   "screen pixel %d,%d of %s" % (x, y, what))


def expect_tab(name, titles, rows):
    """The tab's columns, and its rows in the order of their first cells."""
    select_tab(name)
    sort_by_first_column()
    shown_titles, shown_rows = probe_list()
    expect(shown_titles, titles, "columns of the tab " + name)
    expect(shown_rows, rows, "rows of the tab " + name)


def check_replay_tab():
    expect_tab("Quillendorbavant", REPLAY_TITLES, replay_rows())


def check_bitmap_tab():
    folder = wine_path(DATA)
    expect_tab("ビットマップ", BITMAP_TITLES,
               [["pic.bmp", "64", "48", "24", "9,270", write_time(os.path.join(DATA, "pic.bmp")), folder],
                ["tiny.bmp", "3", "2", "24", "78", write_time(os.path.join(DATA, "old", "tiny.bmp")),
                 folder + "\\old"]])
    select_row("pic.bmp")
    check_quadrants_shown("the BMP picture")


def check_picture_tab():
    folder = wine_path(DATA)
    quad = os.path.join(DATA, "quad.tpic")
    grey = os.path.join(DATA, "old", "grey.tpic")
    expect_tab("画像ファイル", PICTURE_TITLES,
               [["grey.tpic", "16", "8", "8", "140", write_time(grey), "tpic.spi", "", folder + "\\old"],
                ["quad.tpic", "64", "48", "24", "9,236", write_time(quad), "tpic.spi", "四色の絵", folder]])
    # The embedded text in the text pane, the picture in the image pane.
    select_row("quad.tpic")
    wait_until(lambda: probe_text("child", 1001) == "四色の絵", what="the embedded text in its pane")
    check_quadrants_shown("the Susie plug-in's picture")


def check_default_tab():
    select_tab("デフォルト")
    sort_by_first_column()
    titles, rows = probe_list()
    expect(titles, DEFAULT_TITLES, "default columns")
    expected = [("broken.rpy", "40", "rpy", ""), ("notes.txt", "1,234", "txt", ""), ("readme.md", "5", "md", "old")]
    expect(len(rows), len(expected), "default rows %r" % rows)
    for row, (name, size, extension, sub) in zip(rows, expected):
        path = os.path.join(DATA, sub, name)
        folder = wine_path(os.path.dirname(path))
        expect([row[0], row[1], row[4], row[5], row[6], row[7]],
               [name, size, write_time(path), extension, folder + "\\" + name, folder], "default row " + name)
        if not (TIME.match(row[2]) and TIME.match(row[3])):
            raise E2EError("creation and access times of %s: %r" % (name, row))


def csv_bytes(titles, rows):
    def field(text):
        return '"' + text.replace('"', '""') + '"'
    return "".join(",".join(field(cell) for cell in record) + "\r\n" for record in [titles] + rows).encode("cp932")


def html_bytes(titles, rows):
    def escaped(text):
        return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")

    def row(cells, tag):
        return "<tr>\r\n" + "".join("  <%s>%s</%s>\r\n" % (tag, escaped(c), tag) for c in cells) + "</tr>\r\n"

    page = ("<html>\r\n<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\"></head>\r\n"
            "<body>\r\n\r\n<!-- テーブルここから～ -->\r\n<table border=1>\r\n" + row(titles, "th")
            + "".join(row(r, "td") for r in rows) + "</table>\r\n<!-- テーブルここまで～ -->\r\n\r\n</body>\r\n</html>\r\n")
    return page.encode("cp932")


def wait_dialog(title):
    wait_until(lambda: title in (probe("dialogs") or "").splitlines(), what="the dialog %s" % title)


def export(menu_key, title, name, expected):
    """The list menu's output item, then the save dialog as a person fills
    it; the file must come to hold the expected bytes."""
    path = os.path.join(OUT, name)
    keys("alt+l", "o", menu_key)
    wait_dialog(title)
    type_text(wine_path(path))
    keys("Return")

    def written():
        if not os.path.exists(path):
            return None
        with open(path, "rb") as f:
            return f.read()

    poll(lambda: written() == expected, DEFAULT_TIMEOUT)
    expect(written(), expected, "the file %s" % name)


def check_exports():
    select_tab("Quillendorbavant")
    titles, rows = probe_list()
    export("c", "CSVで保存", "list.csv", csv_bytes(titles, replay_rows()))
    export("h", "HTMLで保存", "list.html", html_bytes(titles, replay_rows()))


def check_rename_and_edit():
    select_tab("Quillendorbavant")
    select_row("QDV_Replay0002.rpy")
    click_rect(probe_rect("child", 1007))
    wait_dialog("ファイル名変更")
    type_text("second.rpy")
    keys("Return")
    wait_until(lambda: os.path.exists(os.path.join(DATA, "second.rpy")), what="the renamed file")
    expect(os.path.exists(os.path.join(DATA, "QDV_Replay0002.rpy")), False, "the old name is gone")
    wait_until(lambda: "second.rpy" in [row[0] for row in probe_list()[1]], what="the renamed row")
    expect(probe_text("child", 1004), "second.rpy", "the path box")

    click_rect(probe_rect("child", 1008))
    wait_dialog("コメント編集")
    type_text("nice run")
    click_rect(probe_rect("item", "コメント編集", 1))
    wait_until(lambda: probe_text("child", 1001) == "nice run", what="the comment in the info pane")
    expect([row for row in probe_list()[1] if row[0] == "second.rpy"][0][1], "けるぶら", "the edited replay's row")


def check_second_start():
    extra = os.path.join(WORK, "more", "extra.rpy")
    write_replay(extra, "CD", (2011, 5, 6), 77, 7, (3, 1, 2), 10)
    select_tab("デフォルト")
    second = WineProgram(os.path.join(APP, "ZORVE.exe"), [wine_path(extra)], APP, os.path.join(APP, "second.log"))
    expect(second.wait_exit(), 0, "the second start's exit code")
    wait_until(lambda: any(s and t == "Quillendorbavant" for s, _, t in probe_tabs()),
               what="the replay tab to be shown")
    wait_until(lambda: "extra.rpy" in [row[0] for row in probe_list()[1]], what="the handed-over replay")


def make_archive():
    staging = os.path.join(WORK, "staging")
    members = []
    for name, player, date, score, special, stage in PACK_REPLAYS:
        path = os.path.join(staging, name.replace("/", os.sep))
        write_replay(path, player, date, score, special, stage, 60)
        with open(path, "rb") as f:
            members.append((name, f.read(), PACK_TIME))
    name, width, height = PACK_PICTURE
    path = os.path.join(staging, "picture.bmp")
    write_bmp(path, width, height, lambda x, y: quadrant(x, y, width, height))
    with open(path, "rb") as f:
        members.append((name, f.read(), PACK_TIME))
    write_test_archive(PACK, members)
    PACK_SIZES.update((name, len(data)) for name, data, _ in members)


def member_rows():
    return sorted(row for row in probe_list()[1] if row[0].startswith("pack.zip/"))


def check_archive():
    """An archive handed over by a second start: its picture in the bitmap tab
    and in the image pane, read from the archive; its replays, which the
    replay plug-in takes by name only, in the default tab."""
    select_tab("Quillendorbavant")
    second = WineProgram(os.path.join(APP, "ZORVE.exe"), [wine_path(PACK)], APP, os.path.join(APP, "archive.log"))
    expect(second.wait_exit(), 0, "the second start's exit code")
    # The first member that made a row is a replay.
    wait_until(lambda: any(s and t == "デフォルト" for s, _, t in probe_tabs()), what="the default tab to be shown")
    written = time.strftime("%Y/%m/%d %H:%M:%S", time.localtime(PACK_TIME))
    listed = "2010/03/04 05:06:08"  # the DOS time of the listing record
    folder = wine_path(os.path.dirname(PACK))
    expected = [["pack.zip/" + name, "{:,}".format(PACK_SIZES[name]), listed, listed, written, "rpy",
                 wine_path(PACK) + "/" + name, folder] for name, *_ in PACK_REPLAYS]
    wait_until(lambda: len(member_rows()) == len(expected), what="the archive's replays")
    expect(member_rows(), expected, "the archive's rows in the default tab")
    select_tab("Quillendorbavant")
    expect(member_rows(), [], "the archive's rows in the replay tab")

    select_tab("ビットマップ")
    name, width, height = PACK_PICTURE
    expect(member_rows(), [["pack.zip/" + name, str(width), str(height), "24", "{:,}".format(PACK_SIZES[name]),
                            written, folder]], "the archive's picture row")
    select_row("pack.zip/" + name)
    check_quadrants_shown("the archive's picture", width, height)
    expect(probe_text("child", 1004), "m.bmp", "the path box of a member")
    select_tab("Quillendorbavant")


def check_settings_sheet():
    """The general page's multi-line tabs on, then the last plug-in moved to
    the top on the plug-in page; OK shows the new order at once."""
    keys("alt+o", "c")
    wait_dialog("設定")
    click_rect(probe_rect("item", "設定", 1014))
    # The sheet's own tab control: its first tab clicked, then the next one.
    left, top, _, _ = probe_rect("item", "設定", 12320)
    click_rect((left + 10, top + 5, left + 20, top + 15))
    keys("Right")
    wait_until(lambda: probe("item", "設定", 1005), what="the plug-in page")
    # The last row selected from the keyboard, then "↑" clicked three times.
    click_rect(probe_rect("item", "設定", 1005))
    keys("End")
    up = probe_rect("item", "設定", 1007)
    for _ in range(3):
        click_rect(up)
    click_rect(probe_rect("item", "設定", 1))
    wait_until(lambda: "設定" not in (probe("dialogs") or "").splitlines(), what="the sheet to close")
    expect([t for _, _, t in probe_tabs()], ["デフォルト", "Quillendorbavant", "ビットマップ", "画像ファイル"],
           "tabs after the settings")


def check_settings_written(viewer):
    keys("alt+f", "x")
    expect(viewer.wait_exit(), 0, "the viewer's exit code")
    with open(os.path.join(APP, "zorve.ini"), "rb") as f:
        ini = f.read().decode("cp932")
    for line in ("Width=800", "Height=600", "InfoHeight=200", "LastTab=0", "LastDir=" + wine_path(OUT),
                 "RecentDir1=" + wine_path(DATA), "TabMultiLine=1"):
        if line not in ini.splitlines():
            raise E2EError("zorve.ini lacks %r:\n%s" % (line, ini))
    priorities = {}
    section = None
    for line in ini.splitlines():
        if line.startswith("["):
            section = line.strip("[]")
        elif line.startswith("Priority="):
            priorities[section] = line[len("Priority="):]
    expect(priorities, {"default.zpx": "0", "Quillendorbavant.zpx": "1", "bitmap.zpx": "2", "picbridge.zpx": "3"},
           "the plug-in priorities in zorve.ini")


def main():
    copy_program(os.environ["QDV_DIST"], APP, [os.path.join(os.environ["QDV_ARCHIVERS"], "UnZip32.dll")])
    for folder in (DATA, OUT):
        os.makedirs(folder)
    make_data()
    make_archive()
    write_ini()
    register_susie_plugin()
    viewer = WineProgram(os.path.join(APP, "ZORVE.exe"), [wine_path(DATA)], APP, os.path.join(APP, "viewer.log"))
    try:
        wait_until(lambda: (probe("title") or "").strip() == TITLE, 60, what="the viewer's window")
        expect([t for _, _, t in probe_tabs()], ["Quillendorbavant", "ビットマップ", "画像ファイル", "デフォルト"], "tabs")
        for step in (check_replay_tab, check_bitmap_tab, check_picture_tab, check_default_tab, check_exports, check_rename_and_edit,
                     check_second_start, check_archive, check_settings_sheet):
            print("--", step.__name__, flush=True)
            step()
        print("-- check_settings_written", flush=True)
        check_settings_written(viewer)
    finally:
        viewer.kill()
    print("viewer end-to-end test passed")


if __name__ == "__main__":
    try:
        main()
    except E2EError as error:
        print("FAILED:", error)
        write_png(grab_screen(), os.path.join(WORK, "failure.png"))
        print("screen at the failure:", os.path.join(WORK, "failure.png"))
        sys.exit(1)

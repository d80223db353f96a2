"""The viewer's side of the end-to-end helpers (the general ones are in
wine_e2e.py): read ZORVE.exe's window from outside with qdv_viewer_probe.exe,
click and type as a person would, and write the files it lists. QDV_PROBE and
QDV_WRITE_REPLAY name the two helper programs.
"""

import os
import shutil
import struct
import subprocess
import time

from wine_e2e import DEFAULT_TIMEOUT, E2EError, VIEWER_FILES, copy_shipped, wait_until, wine_path

TITLE = "ZORVE (Replay List Viewer)"


def run_tool(*args):
    """Runs a helper program under wine; its output, or None when it failed."""
    result = subprocess.run(["wine"] + [str(a) for a in args], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, timeout=DEFAULT_TIMEOUT)
    return result.stdout if result.returncode == 0 else None


def probe(*args):
    """qdv_viewer_probe's answer decoded from CP932, None without a viewer."""
    output = run_tool(os.environ["QDV_PROBE"], *args)
    return None if output is None else output.decode("cp932")


def probe_rect(*args):
    answer = probe(*args)
    if answer is None:
        raise E2EError("the probe found no %s" % " ".join(str(a) for a in args))
    return tuple(int(v) for v in answer.split()[:4])


def probe_text(*args):
    """The text after the rect of a child or item."""
    answer = probe(*args)
    return None if answer is None else answer.rstrip("\n").split(" ", 4)[4]


def probe_list():
    """(titles, rows) of the shown list."""
    lines = probe("list").split("\n")[:-1]
    return lines[0].split("\t"), [line.split("\t") for line in lines[1:]]


def probe_tabs():
    """[(selected, rect, name)] of the tab control, once the probe finds the
    viewer's window and a shown tab control in it."""
    tabs = []
    for line in wait_until(lambda: probe("tabs"), what="the viewer's tab control").splitlines():
        fields = line.split(" ", 5)
        tabs.append((fields[0] == "1", tuple(int(v) for v in fields[1:5]), fields[5]))
    return tabs


def write_replay(path, name, date, score, special, stage, frames):
    """A replay written through the game's own ReplayFile."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if run_tool(os.environ["QDV_WRITE_REPLAY"], wine_path(path), name, *date, score, special, *stage, frames) is None:
        raise E2EError("could not write the replay %s" % path)


def write_bmp(path, width, height, pixel):
    """A 24-bit bottom-up BMP file; pixel(x, y) gives (r, g, b) from the top left."""
    stride = (width * 3 + 3) & ~3
    rows = b""
    for y in range(height - 1, -1, -1):
        row = b"".join(bytes((b, g, r)) for r, g, b in (pixel(x, y) for x in range(width)))
        rows += row + b"\0" * (stride - width * 3)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(rows), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + rows)


def write_test_archive(path, members):
    """An archive of the test archivers (tests/support/TestArchive.h); members
    are (name, bytes, write time as seconds since 1970 or None)."""
    out = b"QARC" + struct.pack("<I", len(members))
    dos_date, dos_time = (30 << 9) | (3 << 5) | 4, (5 << 11) | (6 << 5) | 4
    for name, data, written in members:
        encoded = name.encode("cp932")
        file_time = 0 if written is None else (written + 11644473600) * 10000000
        out += struct.pack("<H", len(encoded)) + encoded
        out += struct.pack("<IHH3I3Q", len(data), dos_date, dos_time, *[0xFFFFFFFF] * 3, 0, 0, file_time)
        out += struct.pack("<I", len(data)) + data
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(out)


def write_tiny_pic(path, width, height, depth, pixel, text):
    """A picture in the test Susie plug-in's format (tests/plugins/TinyPic.h):
    pixel(x, y) gives (r, g, b) from the top left at depth 24, a grey level at
    depth 8; text is the embedded text."""
    embedded = text.encode("cp932")
    rows = b""
    for y in range(height):
        for x in range(width):
            rows += bytes(reversed(pixel(x, y))) if depth == 24 else bytes((pixel(x, y),))
    with open(path, "wb") as f:
        f.write(b"TPIC" + struct.pack("<HHBBH", width, height, depth, 0, len(embedded)) + embedded + rows)


def _xdotool(*args):
    subprocess.run(["xdotool"] + [str(a) for a in args], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   timeout=DEFAULT_TIMEOUT, check=True)


def click_rect(rect):
    """A left click in the middle of a screen rect."""
    left, top, right, bottom = rect
    _xdotool("mousemove", "--sync", (left + right) // 2, (top + bottom) // 2)
    _xdotool("click", 1)


def keys(*names):
    """Presses keys (xdotool names such as "alt+l", "Return") one after another,
    into whatever window has the keyboard."""
    for name in names:
        _xdotool("key", "--clearmodifiers", name)
        time.sleep(0.1)


def type_text(text):
    _xdotool("type", "--delay", 20, text)


def copy_program(dist, target, archivers=()):
    """A fresh copy of the viewer and its shipped plug-ins, with the given
    archiver DLLs beside it."""
    copy_shipped(dist, target, VIEWER_FILES)
    for dll in archivers:
        shutil.copy(dll, target)

"""Helpers for the viewer's end-to-end test: start ZORVE.exe under wine64 on
the X server, act on it as a person would (mouse clicks and keys through
xdotool), read its window from outside with qdv_viewer_probe.exe, grab the
screen, and write the files it lists. Every wait is bounded.

The environment is the one tools/test.sh prepares (tools/wine-env.sh sourced,
Xvfb running, DISPLAY set, a Wine session started). QDV_PROBE and
QDV_WRITE_REPLAY name the two helper programs.
"""

import os
import shutil
import struct
import subprocess
import time

TIMEOUT = 20.0
TITLE = "ZORVE (Replay List Viewer)"


class E2EError(AssertionError):
    pass


def wait_until(predicate, what, timeout=TIMEOUT, interval=0.2):
    """Polls predicate until it gives a true value, which is returned."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise E2EError("timed out after %.0f s waiting for %s" % (timeout, what))
        time.sleep(interval)


def wine_path(path):
    """The Windows form of a host path (drive Z: is the host's root)."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


class WineProgram:
    """A Windows program under wine64; its output goes to a log file, never to
    pipes that the test runner would wait on."""

    def __init__(self, exe, args, cwd, log_name):
        self._log = open(os.path.join(cwd, log_name), "wb")
        self.process = subprocess.Popen(["wine", exe] + list(args), cwd=cwd, stdin=subprocess.DEVNULL,
                                        stdout=self._log, stderr=subprocess.STDOUT)

    def wait_exit(self, timeout=TIMEOUT):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise E2EError("program did not end within %.0f s" % timeout)
        finally:
            self._log.close()

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait(5)
        self._log.close()


def run_tool(*args):
    """Runs a helper program under wine; its output, or None when it failed."""
    result = subprocess.run(["wine"] + list(args), stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, timeout=TIMEOUT)
    return result.stdout if result.returncode == 0 else None


def probe(*args):
    """qdv_viewer_probe's answer decoded from CP932, None without a viewer."""
    output = run_tool(os.environ["QDV_PROBE"], *[str(a) for a in args])
    return None if output is None else output.decode("cp932")


def probe_rect(*args):
    answer = probe(*args)
    if answer is None:
        raise E2EError("the probe found no %s" % " ".join(str(a) for a in args))
    return tuple(int(v) for v in answer.split()[:4])


def probe_list():
    """(titles, rows) of the shown list."""
    lines = probe("list").split("\n")[:-1]
    return lines[0].split("\t"), [line.split("\t") for line in lines[1:]]


def probe_tabs():
    """[(selected, rect, name)] of the tab control."""
    tabs = []
    for line in probe("tabs").splitlines():
        fields = line.split(" ", 5)
        tabs.append((fields[0] == "1", tuple(int(v) for v in fields[1:5]), fields[5]))
    return tabs


def write_replay(path, name, date, score, special, stage, frames):
    """A replay written through the game's own ReplayFile."""
    year, month, day = date
    area, column, row = stage
    os.makedirs(os.path.dirname(path), exist_ok=True)
    args = [os.environ["QDV_WRITE_REPLAY"], wine_path(path), name, year, month, day, score, special, area, column, row,
            frames]
    if run_tool(*[str(a) for a in args]) is None:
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


def _xdotool(*args):
    subprocess.run(["xdotool"] + [str(a) for a in args], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   timeout=TIMEOUT, check=True)


def click(x, y):
    _xdotool("mousemove", "--sync", x, y)
    _xdotool("click", 1)


def click_rect(rect):
    left, top, right, bottom = rect
    click((left + right) // 2, (top + bottom) // 2)


def keys(*names):
    """Presses keys (xdotool names such as "alt+l", "Return") one after another."""
    for name in names:
        _xdotool("key", "--clearmodifiers", name)
        time.sleep(0.1)


def type_text(text):
    _xdotool("type", "--delay", 20, text)


def grab_screen():
    """The X screen from xwd: (width, height, pixel), pixel(x, y) -> (r, g, b)."""
    data = subprocess.run(["xwd", "-root", "-silent"], stdout=subprocess.PIPE, check=True, timeout=TIMEOUT).stdout
    fields = struct.unpack_from(">25I", data, 0)
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits, line = fields[7], fields[11], fields[12]
    masks, colours = fields[14:17], fields[19]
    start = header_size + colours * 12
    pixel_bytes = bits // 8
    order = "little" if byte_order == 0 else "big"

    def pixel(x, y):
        at = start + y * line + x * pixel_bytes
        value = int.from_bytes(data[at:at + pixel_bytes], order)
        return tuple((value & mask) >> ((mask & -mask).bit_length() - 1) for mask in masks)

    return width, height, pixel


def save_screen(path):
    """The X screen as a PNG file, to look at after a failure."""
    import zlib
    width, height, pixel = grab_screen()
    rows = b"".join(b"\0" + bytes(c for x in range(width) for c in pixel(x, y)) for y in range(height))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def copy_program(dist, target):
    """A fresh copy of the viewer and its plug-in folder."""
    if os.path.exists(target):
        shutil.rmtree(target)
    os.makedirs(target)
    shutil.copy(os.path.join(dist, "ZORVE.exe"), target)
    shutil.copytree(os.path.join(dist, "plugin"), os.path.join(target, "plugin"))

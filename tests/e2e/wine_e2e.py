"""Helpers for end-to-end tests that drive the project's Windows programs
under wine64 on an X server, as a person would: start a program, find its
windows by title, send keys, read window sizes and texts, grab the screen and
read BMP files. Every wait is bounded.

The environment is the one tools/test.sh prepares (tools/wine-env.sh sourced,
Xvfb running, DISPLAY set, a Wine session started). The Win32 side of the
inspection (message-box texts, client sizes, the close box) is done by
qdv_wintool.exe, built beside the tests; its path comes from QDV_WINTOOL.
"""

import os
import re
import shutil
import struct
import subprocess
import time

DEFAULT_TIMEOUT = 20.0


class E2EError(AssertionError):
    pass


def wait_until(predicate, timeout=DEFAULT_TIMEOUT, interval=0.1, what="a condition"):
    """Polls predicate until it returns a true value, which is returned."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise E2EError("timed out after %.1f s waiting for %s" % (timeout, what))
        time.sleep(interval)


class WineProgram:
    """A Windows program started under wine64; its output goes to a log file
    (never to pipes that the test runner would wait on)."""

    def __init__(self, exe, args=(), cwd=None, log_path=None):
        self.log_path = log_path or os.path.join(cwd or ".", os.path.basename(exe) + ".log")
        self._log = open(self.log_path, "wb")
        self.process = subprocess.Popen(["wine", exe] + list(args), cwd=cwd, stdin=subprocess.DEVNULL,
                                        stdout=self._log, stderr=subprocess.STDOUT)

    def wait_exit(self, timeout=DEFAULT_TIMEOUT):
        """The program's exit code as Windows gave it (a signed 32-bit value
        folds to 0-255 under Wine: -1 reads as 255)."""
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise E2EError("program did not end within %.1f s" % timeout)
        finally:
            self._log.close()

    def running(self):
        return self.process.poll() is None

    def kill(self):
        if self.running():
            self.process.kill()
            self.process.wait(5)
        self._log.close()


def _xdotool(*args, check=True):
    result = subprocess.run(["xdotool"] + list(args), stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                            timeout=DEFAULT_TIMEOUT)
    if check and result.returncode != 0:
        raise E2EError("xdotool %s failed" % " ".join(args))
    return result.stdout.decode("utf-8", "replace")


def find_windows(title):
    """X windows whose name is exactly title."""
    output = _xdotool("search", "--name", "^%s$" % re.escape(title), check=False)
    return [int(line) for line in output.split()]


def wait_window(title, timeout=DEFAULT_TIMEOUT):
    """The X window named title, once it exists and is mapped."""
    def mapped():
        for window in find_windows(title):
            if "Map State: IsViewable" in _xwininfo(window):
                return window
        return None
    return wait_until(mapped, timeout, what="a window titled %r" % title)


def wait_no_window(title, timeout=DEFAULT_TIMEOUT):
    wait_until(lambda: not any("IsViewable" in _xwininfo(w) for w in find_windows(title)), timeout,
               what="the window %r to close" % title)


def _xwininfo(window):
    result = subprocess.run(["xwininfo", "-id", str(window)], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                            timeout=DEFAULT_TIMEOUT)
    return result.stdout.decode("utf-8", "replace")


def window_geometry(window):
    """(x, y, width, height) of an X window on the screen."""
    values = {}
    for line in _xdotool("getwindowgeometry", "--shell", str(window)).splitlines():
        key, _, value = line.partition("=")
        values[key] = int(value) if value.lstrip("-").isdigit() else value
    return values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]


def send_keys(window, *keys):
    """Gives window the keyboard focus, then types the keys (xdotool key
    names, e.g. "Home", "Escape", "n")."""
    _xdotool("windowfocus", "--sync", str(window))
    for key in keys:
        _xdotool("key", "--clearmodifiers", key)


def hold_key(window, key):
    """Gives window the keyboard focus and holds a key down until
    release_key."""
    _xdotool("windowfocus", "--sync", str(window))
    _xdotool("keydown", key)


def release_key(key):
    _xdotool("keyup", key)


def tap_keys(window, *keys, hold=0.3):
    """Like send_keys, but each key is held for hold seconds and let go as
    long, so that the game's input poll sees both even when a busy machine
    runs it below 60 updates a second. The focus moves only when it must:
    a window that gains it takes its input devices again, and keys pressed
    meanwhile can be lost."""
    if _xdotool("getwindowfocus", check=False).strip() != str(window):
        _xdotool("windowfocus", "--sync", str(window))
        time.sleep(hold)
    for key in keys:
        _xdotool("keydown", "--clearmodifiers", key)
        time.sleep(hold)
        _xdotool("keyup", key)
        time.sleep(hold)


# Win32 side: qdv_wintool.exe.

def _wintool(*args):
    tool = os.environ.get("QDV_WINTOOL")
    if not tool:
        raise E2EError("QDV_WINTOOL is not set")
    result = subprocess.run(["wine", tool] + list(args), stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, timeout=DEFAULT_TIMEOUT)
    if result.returncode != 0:
        return None
    return result.stdout


def message_box_text(caption, timeout=DEFAULT_TIMEOUT):
    """The text of the message box captioned caption (decoded from CP932)."""
    output = wait_until(lambda: _wintool("boxtext", caption), timeout,
                        what="a message box captioned %r" % caption)
    return output.decode("cp932")


def client_size(title):
    """(width, height) of the Win32 client area of the window titled title."""
    output = _wintool("client", title)
    if output is None:
        raise E2EError("no window titled %r" % title)
    width, height = output.split()
    return int(width), int(height)


def press_close_box(title):
    """What clicking the close box does: WM_CLOSE to the window."""
    if _wintool("close", title) is None:
        raise E2EError("no window titled %r" % title)


# Pictures.

class Image:
    """Pixels as (r, g, b), addressed from the top left."""

    def __init__(self, width, height, pixel_at):
        self.width = width
        self.height = height
        self._pixel_at = pixel_at

    def pixel(self, x, y):
        return self._pixel_at(x, y)

    def crop(self, left, top, width, height):
        return Image(width, height, lambda x, y: self._pixel_at(left + x, top + y))


def read_bmp(path):
    """An uncompressed 16-, 24- or 32-bit BMP file."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] != b"BM":
        raise E2EError("%s is not a BMP file" % path)
    offset, = struct.unpack_from("<I", data, 10)
    width, height, _, bits, compression = struct.unpack_from("<iiHHI", data, 18)
    bottom_up = height > 0
    height = abs(height)
    row_bytes = (width * bits // 8 + 3) & ~3
    masks = None
    if compression == 3:  # bit fields: red, green, blue masks after the header
        masks = struct.unpack_from("<III", data, 54)
    elif compression != 0:
        raise E2EError("%s is compressed (%d)" % (path, compression))
    if bits == 16 and masks is None:
        masks = (0x7C00, 0x03E0, 0x001F)

    def channel(value, mask):
        shift = (mask & -mask).bit_length() - 1
        top = mask >> shift
        return ((value & mask) >> shift) * 255 // top

    def pixel_at(x, y):
        row = height - 1 - y if bottom_up else y
        at = offset + row * row_bytes + x * bits // 8
        if bits == 24 or (bits == 32 and masks is None):
            b, g, r = data[at], data[at + 1], data[at + 2]
            return r, g, b
        value = int.from_bytes(data[at:at + bits // 8], "little")
        return tuple(channel(value, mask) for mask in masks)

    return Image(width, height, pixel_at)


def grab_screen():
    """The whole X screen (xwd of a TrueColor or DirectColor root window)."""
    data = subprocess.run(["xwd", "-root", "-silent"], stdout=subprocess.PIPE, check=True,
                          timeout=DEFAULT_TIMEOUT).stdout
    fields = struct.unpack_from(">25I", data, 0)
    header_size, width, height, byte_order = fields[0], fields[4], fields[5], fields[7]
    bytes_per_line, red_mask, green_mask, blue_mask, ncolors = fields[12], fields[14], fields[15], fields[16], fields[19]
    pixel_bytes = fields[11] // 8
    if pixel_bytes not in (3, 4):
        raise E2EError("unexpected screen format %r" % (fields,))
    pixels = header_size + ncolors * 12
    order = "little" if byte_order == 0 else "big"

    def channel(value, mask):
        return (value & mask) >> ((mask & -mask).bit_length() - 1)

    def pixel_at(x, y):
        at = pixels + y * bytes_per_line + x * pixel_bytes
        value = int.from_bytes(data[at:at + pixel_bytes], order)
        return channel(value, red_mask), channel(value, green_mask), channel(value, blue_mask)

    return Image(width, height, pixel_at)


def write_png(image, path):
    """For looking at a failure: the image as a PNG file."""
    import zlib
    rows = b"".join(b"\0" + bytes(c for x in range(image.width) for c in image.pixel(x, y))
                    for y in range(image.height))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", image.width, image.height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def copy_tree(source, target):
    """A fresh copy of a program folder, so a run writes only there."""
    if os.path.exists(target):
        shutil.rmtree(target)
    shutil.copytree(source, target)


def wait_file_complete(path, timeout=DEFAULT_TIMEOUT, settle=0.3):
    """path once it exists and its size has stayed the same for settle seconds."""
    last = [None, time.monotonic()]

    def settled():
        size = os.path.getsize(path) if os.path.exists(path) else None
        now = time.monotonic()
        if size != last[0]:
            last[:] = [size, now]
        return size is not None and size > 0 and now - last[1] >= settle

    wait_until(settled, timeout, what="%s to be written" % path)
    return path

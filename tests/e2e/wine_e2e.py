"""Helpers for end-to-end tests that drive the project's Windows programs
under wine64 on an X server, as a person would: start a program, find its
windows by title, send keys, read window sizes and texts, grab the screen and
read BMP files. Every wait is bounded.

The environment is the one session.sh prepares for each test (tools/wine-env.sh
sourced, a Wine prefix and an Xvfb display of the test's own, a Wine session
started, a clean folder in QDV_E2E_WORK). The Win32 side of the
inspection (message-box texts, client sizes, the close box) is done by
qdv_wintool.exe, built beside the tests; its path comes from QDV_WINTOOL.
"""

import ctypes
import ctypes.util
import os
import re
import shutil
import signal
import struct
import subprocess
import time

# Waits are bounds, never delays: a pass waits only as long as the screen
# takes. They are wide because the tests run side by side, often beside a
# build, where Wine and the game run many times slower than alone.
DEFAULT_TIMEOUT = 60.0
# A program's first window: Wine's start is the slowest step of all.
STARTUP_TIMEOUT = 180.0
# A key let go stays up this long before the next press, so that the game
# sees it up and the next press of it as a new one.
KEY_GAP = 0.3
# A key held this long with no effect on the screen was not taken as a press
# (the game missed its last release): it is let go and pressed again. Long
# enough for a fade or a load on a loaded machine, where the effect comes
# late and a second press would act twice.
REPRESS_AFTER = 15.0
# Seconds between two looks at the screen while waiting on it.
SCREEN_POLL = 0.1


class E2EError(AssertionError):
    pass


def poll(predicate, timeout, interval=0.1):
    """Polls predicate until it returns a true value, which is returned, or
    until timeout seconds have passed (None)."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() >= deadline:
            return None
        time.sleep(interval)


def wait_until(predicate, timeout=DEFAULT_TIMEOUT, interval=0.1, what="a condition"):
    """Polls predicate until it returns a true value, which is returned."""
    value = poll(predicate, timeout, interval)
    if not value:
        raise E2EError("timed out after %.1f s waiting for %s" % (timeout, what))
    return value


def wine_path(path):
    """The Windows form of a host path (drive Z: is the host's root)."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


class WineProgram:
    """A Windows program started under wine64; its output goes to a log file
    (never to pipes that the test runner would wait on). It runs under
    qdv_wintool's run, which writes its exit code beside the log as Windows
    gave it: the Unix exit status can read as killed where the program ended
    cleanly (see wintool.cpp). It gets a process group of its own, to be
    killed as one, but stays in the test's session: a new session is a new
    scheduling group (autogroup), and a game alone in one, spinning between
    frames, weighs as much as every other process of the tests together, so
    on two cores it starved the test and its X server for minutes."""

    def __init__(self, exe, args=(), cwd=None, log_path=None):
        self.log_path = log_path or os.path.join(cwd or ".", os.path.basename(exe) + ".log")
        self._code_path = self.log_path + ".exit"
        if os.path.exists(self._code_path):
            os.remove(self._code_path)
        self._log = open(self.log_path, "wb")
        command = subprocess.list2cmdline([wine_path(os.path.join(cwd or ".", exe))] + list(args))
        self.process = subprocess.Popen(["wine", _wintool_path(), "run", wine_path(self._code_path),
                                         wine_path(cwd or "."), command], cwd=cwd, stdin=subprocess.DEVNULL,
                                        stdout=self._log, stderr=subprocess.STDOUT, process_group=0)

    def wait_exit(self, timeout=DEFAULT_TIMEOUT):
        """The program's exit code as Windows gave it, folded to 0-255 (-1
        reads as 255)."""
        try:
            self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise E2EError("program did not end within %.1f s" % timeout)
        finally:
            self._log.close()
        try:
            with open(self._code_path) as f:
                return int(f.read()) & 0xFF
        except (OSError, ValueError):
            raise E2EError("program ended without an exit code (qdv_wintool run gave %d)" % self.process.returncode)

    def running(self):
        return self.process.poll() is None

    def kill(self):
        """Kills qdv_wintool and the program, which Wine starts in the tool's
        process group (the tool's job would end it all the same, but only once
        the Wine server has seen the tool die)."""
        if self.running():
            os.killpg(self.process.pid, signal.SIGKILL)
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
    names, e.g. "Home", "Escape", "n"). For keys that reach the window as
    messages, which are never lost; the game reads its play keys by polling
    and takes them through hold_key and press_until."""
    _xdotool("windowfocus", "--sync", str(window))
    for key in keys:
        _xdotool("key", "--clearmodifiers", key)


def _focus(window):
    """Gives window the keyboard focus when it has not got it. A window that
    gains it takes its input devices again, and keys pressed meanwhile can be
    lost: the first press after a focus change is one to be checked on the
    screen (press_until)."""
    if _xdotool("getwindowfocus", check=False).strip() != str(window):
        _xdotool("windowfocus", "--sync", str(window))
        time.sleep(KEY_GAP)


def hold_key(window, key):
    """Gives window the keyboard focus and holds a key down until
    release_key."""
    _focus(window)
    _xdotool("keydown", "--clearmodifiers", key)


def release_key(key):
    """Lets a held key go and leaves it up for KEY_GAP."""
    _xdotool("keyup", key)
    time.sleep(KEY_GAP)


def tap_keys(window, *keys, hold=KEY_GAP):
    """Each key held for hold seconds and let go for KEY_GAP: the game polls
    its keys once an update, and sees a key held that long even when a busy
    machine runs it below 60 updates a second. For keys whose effect does
    not show; the others go through press_until."""
    for key in keys:
        hold_key(window, key)
        time.sleep(hold)
        release_key(key)


def press_until(window, key, shown, what, timeout=DEFAULT_TIMEOUT, repress=True):
    """Holds key down until shown() returns a true value (the key's effect on
    the screen), then lets it go and returns that value: a held key is seen
    however slowly the game runs. A press the game did not take (it missed
    the key's last release) shows nothing: after REPRESS_AFTER seconds the
    key goes up and down again, unless repress is false (a key that moves
    the player is held once, for as long as it takes)."""
    deadline = time.monotonic() + timeout
    while True:
        left = deadline - time.monotonic()
        hold_key(window, key)
        try:
            value = poll(shown, min(left, REPRESS_AFTER) if repress else left, SCREEN_POLL)
        finally:
            release_key(key)
        value = value or shown()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise E2EError("timed out after %.1f s holding %s for %s" % (timeout, key, what))


def tap_seen(window, key, frame, timeout=DEFAULT_TIMEOUT):
    """Presses key for as long as it takes the game to see it down and then
    up, on a screen where frame() (a value read from the screen) changes with
    every frame drawn: a frame is drawn after every update, so the second
    change after the key went down or up shows an update that read it so.
    For keys whose own effect does not show."""
    def two_frames(what):
        seen = [frame()]

        def changed():
            value = frame()
            if value != seen[-1]:
                seen.append(value)
            return len(seen) > 2

        wait_until(changed, timeout, 0.02, what)

    hold_key(window, key)
    try:
        two_frames("two frames with %s down" % key)
    finally:
        _xdotool("keyup", key)
    two_frames("two frames with %s up" % key)


# Win32 side: qdv_wintool.exe.

def _wintool_path():
    tool = os.environ.get("QDV_WINTOOL")
    if not tool:
        raise E2EError("QDV_WINTOOL is not set")
    return tool


def _wintool(*args):
    result = subprocess.run(["wine", _wintool_path()] + list(args), stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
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


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_char)), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


class _XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("rest", ctypes.c_byte * 256)]


class _Display:
    """The session's X display, read through Xlib itself: a grab takes a few
    milliseconds, where a process of xwd took a second at load and a poll
    could miss a moment of play that lasts one."""

    _ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)

    def __init__(self):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(_XWindowAttributes)]
        self.x.XGetImage.restype = ctypes.POINTER(_XImage)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                     ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
        self.x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        # A window that closes while it is read is an X error, which would
        # end the process: it is noted, and the read is tried again.
        self.failed = False
        self._handler = self._ERROR_HANDLER(self._on_error)
        self.x.XSetErrorHandler(self._handler)
        self.display = self.x.XOpenDisplay(None)
        if not self.display:
            raise E2EError("cannot open the X display %r" % os.environ.get("DISPLAY"))

    def _on_error(self, display, event):
        self.failed = True
        return 0

    def grab(self, window):
        window = window if window is not None else self.x.XDefaultRootWindow(self.display)
        for _ in range(5):
            self.failed = False
            attributes = _XWindowAttributes()
            image = None
            if self.x.XGetWindowAttributes(self.display, window, ctypes.byref(attributes)):
                image = self.x.XGetImage(self.display, window, 0, 0, attributes.width, attributes.height,
                                         0xFFFFFFFF, 2)  # all planes, ZPixmap
            self.x.XSync(self.display, 0)
            if image and not self.failed:
                try:
                    return self._image(image.contents)
                finally:
                    self.x.XDestroyImage(image)
            time.sleep(0.1)
        raise E2EError("cannot read window %s of the X display" % window)

    @staticmethod
    def _image(xi):
        pixel_bytes = xi.bits_per_pixel // 8
        if pixel_bytes not in (3, 4):
            raise E2EError("unexpected screen format (%d bits a pixel)" % xi.bits_per_pixel)
        data = ctypes.string_at(xi.data, xi.bytes_per_line * xi.height)
        order = "little" if xi.byte_order == 0 else "big"
        stride = xi.bytes_per_line
        masks = xi.red_mask, xi.green_mask, xi.blue_mask
        shifts = [(mask & -mask).bit_length() - 1 for mask in masks]

        def pixel_at(x, y):
            at = y * stride + x * pixel_bytes
            value = int.from_bytes(data[at:at + pixel_bytes], order)
            return tuple((value & mask) >> shift for mask, shift in zip(masks, shifts))

        return Image(xi.width, xi.height, pixel_at)


_display = None


def _grab(window):
    global _display
    if _display is None:
        _display = _Display()
    return _display.grab(window)


def grab_screen():
    """The whole X screen."""
    return _grab(None)


def grab_window(window):
    """What an X window shows."""
    return _grab(int(window))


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


# What a Windows user is shipped, as the build puts it in the dist folder:
# the game with its four archives, the viewer with its plug-ins. A session
# copies these files only: whatever else lies in dist (what a player left
# there: config.dat, SaveData, SnapShot, Replay, zorve.ini, a plug-in's ini
# file) never reaches a test.
GAME_FILES = ("Quillendorbavant.exe", "Img.dat", "Data.dat", "Sound.dat", "Music.dat")
VIEWER_FILES = ("ZORVE.exe",) + tuple(os.path.join("plugin", name) for name in (
    "Quillendorbavant.zpx", "bitmap.zpx", "default.zpx", "picbridge.zpx"))
SHIPPED_FILES = GAME_FILES + VIEWER_FILES


def copy_shipped(dist, target, names=SHIPPED_FILES):
    """A fresh program folder holding the named shipped files of dist, so a
    run writes only there and starts as a new user's would."""
    if os.path.exists(target):
        shutil.rmtree(target)
    for name in names:
        os.makedirs(os.path.dirname(os.path.join(target, name)), exist_ok=True)
        shutil.copy2(os.path.join(dist, name), os.path.join(target, name))


def read_bmp_written(path, timeout=DEFAULT_TIMEOUT):
    """The BMP file at path, once it holds as many bytes as its header says."""
    def written():
        try:
            with open(path, "rb") as f:
                data = f.read()
        except OSError:
            return False
        return len(data) >= 6 and len(data) >= struct.unpack_from("<I", data, 2)[0]

    wait_until(written, timeout, SCREEN_POLL, "%s to be written" % path)
    return read_bmp(path)

#!/usr/bin/env python3
"""Tells the real-input scripts when something they wait on may have changed,
so that they wait on events rather than on the clock.

  changes.py FOLDER...

Prints "ready" once it listens, then a line for each change, flushed as it
comes:

  window create|map|unmap|destroy|configure|reparent|title ID
                          a top-level window of the display (the root's
                          children, those made later too); a map line
                          ends with the window's title
  window opacity ID       the alpha of a top-level window changed or went
                          (a layered window fading in; gone when it ended)
  clipboard OWNER         the CLIPBOARD selection changed hands
  file close_write|create|moved_from|moved_to|delete PATH
                          a file of a FOLDER (each watched with the folders
                          in it, those made later too)
  file overflow           the system dropped file changes: anything may have
  paint X Y W H           something was painted on the screen, the bounds of
                          what was painted since the last such line

It waits on the X connection and the file changes together and ends when
its output is closed. Only the standard library: Xlib, its fixes and damage
extensions, and the C library's file notification, through ctypes.

  changes.py closed FILE         succeeds when no process has FILE open for
                                 writing (a write told before it was asked)
  changes.py ended PID SECONDS   waits until the process PID has ended, at
                                 most SECONDS; fails when it has not
"""
import ctypes
import errno
import os
import select
import stat
import struct
import sys

# Xlib's event types and masks.
CREATE_NOTIFY, DESTROY_NOTIFY, UNMAP_NOTIFY, MAP_NOTIFY = 16, 17, 18, 19
REPARENT_NOTIFY, CONFIGURE_NOTIFY, PROPERTY_NOTIFY = 21, 22, 28
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
PROPERTY_CHANGE_MASK = 1 << 22
# The fixes extension's selection owner notice, the damage extension's one.
SET_SELECTION_OWNER_NOTIFY_MASK = 1
DAMAGE_REPORT_RAW_RECTANGLES = 0

# The C library's file notification.
IN_CLOSE_WRITE, IN_MOVED_FROM, IN_MOVED_TO = 0x8, 0x40, 0x80
IN_CREATE, IN_DELETE, IN_Q_OVERFLOW, IN_ISDIR = 0x100, 0x200, 0x4000, 0x40000000
IN_NONBLOCK, IN_CLOEXEC = 0o4000, 0o2000000
FILE_EVENTS = IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO | IN_CREATE | IN_DELETE
FILE_NAMES = ((IN_CLOSE_WRITE, b"close_write"), (IN_CREATE, b"create"), (IN_MOVED_FROM, b"moved_from"),
              (IN_MOVED_TO, b"moved_to"), (IN_DELETE, b"delete"))


class XEvent(ctypes.Union):
    # Xlib's event is a union of 24 longs; the fields read here are taken
    # from it by their offsets.
    _fields_ = [("type", ctypes.c_int), ("pad", ctypes.c_long * 24)]


def long_at(event, offset):
    return struct.unpack_from("L", bytes(event), offset)[0]


def load_x():
    xlib = ctypes.cdll.LoadLibrary("libX11.so.6")
    d, w, u = ctypes.c_void_p, ctypes.c_ulong, ctypes.c_uint
    for name, restype, argtypes in (
            ("XOpenDisplay", d, [ctypes.c_char_p]), ("XDefaultRootWindow", w, [d]),
            ("XConnectionNumber", ctypes.c_int, [d]), ("XSelectInput", ctypes.c_int, [d, w, ctypes.c_long]),
            ("XQueryTree", ctypes.c_int, [d, w, ctypes.POINTER(w), ctypes.POINTER(w),
                                          ctypes.POINTER(ctypes.POINTER(w)), ctypes.POINTER(u)]),
            ("XFree", ctypes.c_int, [ctypes.c_void_p]), ("XInternAtom", w, [d, ctypes.c_char_p, ctypes.c_int]),
            ("XPending", ctypes.c_int, [d]), ("XNextEvent", ctypes.c_int, [d, ctypes.POINTER(XEvent)]),
            ("XFlush", ctypes.c_int, [d]), ("XSetErrorHandler", ctypes.c_void_p, [ctypes.c_void_p]),
            ("XGetWindowProperty", ctypes.c_int, [d, w, w, ctypes.c_long, ctypes.c_long, ctypes.c_int, w,
                                                  ctypes.POINTER(w), ctypes.POINTER(ctypes.c_int),
                                                  ctypes.POINTER(w), ctypes.POINTER(w),
                                                  ctypes.POINTER(ctypes.c_void_p)])):
        getattr(xlib, name).restype = restype
        getattr(xlib, name).argtypes = argtypes
    return xlib


def load_extension(library, prefix):
    """An extension's library and its first event number, or None where the
    display lacks it."""
    try:
        lib = ctypes.cdll.LoadLibrary(library)
    except OSError:
        return None, 0
    query = getattr(lib, prefix + "QueryExtension")
    query.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
    event_base, error_base = ctypes.c_int(), ctypes.c_int()
    if not query(DISPLAY, ctypes.byref(event_base), ctypes.byref(error_base)):
        return None, 0
    return lib, event_base.value


# A window may go before the request to watch it reaches the server: the
# error that follows says nothing the window's destroy notice does not.
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda display, error: 0)

XLIB = None
DISPLAY = None


class Watcher:
    def __init__(self, folders):
        global XLIB, DISPLAY
        XLIB = load_x()
        DISPLAY = XLIB.XOpenDisplay(None)
        if not DISPLAY:
            sys.exit("changes: no display")
        XLIB.XSetErrorHandler(ctypes.cast(ERROR_HANDLER, ctypes.c_void_p))
        self.root = XLIB.XDefaultRootWindow(DISPLAY)
        self.title_atoms = {XLIB.XInternAtom(DISPLAY, name, False) for name in (b"WM_NAME", b"_NET_WM_NAME")}
        self.opacity_atom = XLIB.XInternAtom(DISPLAY, b"_NET_WM_WINDOW_OPACITY", False)
        self.name_atom = XLIB.XInternAtom(DISPLAY, b"_NET_WM_NAME", False)
        self.lines = []
        self.paint = None
        self.watch_paint()
        self.watch_windows()
        self.watch_clipboard()
        self.libc = ctypes.CDLL(None, use_errno=True)
        self.libc.inotify_add_watch.argtypes = [ctypes.c_int, ctypes.c_char_p, ctypes.c_uint32]
        self.inotify = self.libc.inotify_init1(IN_NONBLOCK | IN_CLOEXEC)
        if self.inotify < 0:
            sys.exit("changes: no file notification")
        self.folders = {}
        for folder in folders:
            self.watch_tree(os.fsencode(folder), report=False)

    # The windows: the root's children come and go, each tells of its title.
    def watch_windows(self):
        XLIB.XSelectInput(DISPLAY, self.root, SUBSTRUCTURE_NOTIFY_MASK)
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if XLIB.XQueryTree(DISPLAY, self.root, ctypes.byref(root), ctypes.byref(parent), ctypes.byref(children),
                           ctypes.byref(count)):
            for i in range(count.value):
                self.watch_window(children[i])
            if children:
                XLIB.XFree(children)

    def watch_window(self, window):
        XLIB.XSelectInput(DISPLAY, window, PROPERTY_CHANGE_MASK)
        if self.damage:
            self.damage.XDamageCreate(DISPLAY, window, DAMAGE_REPORT_RAW_RECTANGLES)

    def watch_clipboard(self):
        self.fixes, self.fixes_base = load_extension("libXfixes.so.3", "XFixes")
        if not self.fixes:
            sys.exit("changes: the display has no fixes extension")
        select_input = self.fixes.XFixesSelectSelectionInput
        select_input.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
        select_input(DISPLAY, self.root, XLIB.XInternAtom(DISPLAY, b"CLIPBOARD", False),
                     SET_SELECTION_OWNER_NOTIFY_MASK)

    def watch_paint(self):
        # Damage on the root tells of what a window's coming and going
        # uncovers; what is drawn into a window is damage on that window.
        self.damage, self.damage_base = load_extension("libXdamage.so.1", "XDamage")
        if not self.damage:
            return
        self.damage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
        self.damage.XDamageCreate.restype = ctypes.c_ulong
        self.damage.XDamageCreate(DISPLAY, self.root, DAMAGE_REPORT_RAW_RECTANGLES)

    def take_x_event(self, event):
        kind = event.type
        names = {CREATE_NOTIFY: "create", DESTROY_NOTIFY: "destroy", UNMAP_NOTIFY: "unmap", MAP_NOTIFY: "map",
                 REPARENT_NOTIFY: "reparent", CONFIGURE_NOTIFY: "configure"}
        if kind in names:
            window = long_at(event, 40)
            if kind == CREATE_NOTIFY:
                self.watch_window(window)
            line = "window %s 0x%x" % (names[kind], window)
            if kind == MAP_NOTIFY:
                # The title as the window came: one that shows and goes
                # between two looks of a script is still told of.
                line += " " + self.title(window)
            self.say(line.rstrip())
        elif kind == PROPERTY_NOTIFY:
            if long_at(event, 40) in self.title_atoms:
                self.say("window title 0x%x" % long_at(event, 32))
            elif long_at(event, 40) == self.opacity_atom:
                self.say("window opacity 0x%x" % long_at(event, 32))
        elif kind == self.fixes_base:
            self.say("clipboard 0x%x" % long_at(event, 48))
        elif self.damage and kind == self.damage_base:
            # The area in the window's own coordinates, and the window's
            # geometry, whose place is on the root.
            x, y, w, h, left, top = struct.unpack_from("hhHHhh", bytes(event), 64)
            self.take_paint((left + x, top + y, w, h))

    def title(self, window):
        """The window's title (UTF-8, as the program set it); empty when it
        has none or is gone already."""
        kind, unit, count, after = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.c_void_p()
        if XLIB.XGetWindowProperty(DISPLAY, window, self.name_atom, 0, 1024, False, 0, ctypes.byref(kind),
                                   ctypes.byref(unit), ctypes.byref(count), ctypes.byref(after),
                                   ctypes.byref(data)) != 0:
            return ""
        if not data.value:
            return ""
        text = ctypes.string_at(data.value, count.value) if unit.value == 8 else b""
        XLIB.XFree(data)
        return " ".join(text.decode("utf-8", "replace").split())

    def take_paint(self, area):
        # One line for all that was painted in a round: a window painting
        # in many small pieces wakes the script once.
        x, y, w, h = area
        if self.paint:
            px, py, pw, ph = self.paint
            right, bottom = max(px + pw, x + w), max(py + ph, y + h)
            x, y = min(px, x), min(py, y)
            w, h = right - x, bottom - y
        self.paint = (x, y, w, h)

    def take_x_events(self):
        event = XEvent()
        while XLIB.XPending(DISPLAY):
            XLIB.XNextEvent(DISPLAY, ctypes.byref(event))
            self.take_x_event(event)
        if self.paint:
            self.say("paint %d %d %d %d" % self.paint)
            self.paint = None
        XLIB.XFlush(DISPLAY)

    # The files: each folder is watched on its own; a folder made or moved
    # in is watched from then on, and what it holds already is told.
    def watch_tree(self, path, report):
        watch = self.libc.inotify_add_watch(self.inotify, path, FILE_EVENTS)
        if watch < 0:
            return
        self.folders[watch] = path
        try:
            entries = list(os.scandir(path))
        except OSError:
            return
        for entry in entries:
            if report:
                self.say_file(b"create", entry.path)
            if entry.is_dir(follow_symlinks=False):
                self.watch_tree(entry.path, report)

    def take_file_events(self):
        try:
            data = os.read(self.inotify, 65536)
        except OSError as error:
            if error.errno == errno.EAGAIN:
                return
            raise
        offset = 0
        while offset < len(data):
            watch, mask, _, size = struct.unpack_from("iIII", data, offset)
            name = data[offset + 16:offset + 16 + size].rstrip(b"\0")
            offset += 16 + size
            if mask & IN_Q_OVERFLOW:
                self.say("file overflow")
                continue
            path = os.path.join(self.folders.get(watch, b"?"), name)
            for bit, word in FILE_NAMES:
                if mask & bit:
                    self.say_file(word, path)
            if mask & IN_ISDIR and mask & (IN_CREATE | IN_MOVED_TO):
                self.watch_tree(path, report=True)

    def say(self, line):
        self.lines.append(line.encode())

    def say_file(self, word, path):
        self.lines.append(b"file " + word + b" " + path)

    def flush(self):
        if self.lines:
            sys.stdout.buffer.write(b"\n".join(self.lines) + b"\n")
            sys.stdout.buffer.flush()
            self.lines = []

    def run(self):
        x_connection = XLIB.XConnectionNumber(DISPLAY)
        output = sys.stdout.fileno()
        # A pipe's writing end reads ready only once its reader has gone;
        # other outputs (a file, for a look by hand) are never waited on.
        ends = [output] if stat.S_ISFIFO(os.fstat(output).st_mode) else []
        self.take_x_events()
        self.lines.insert(0, b"ready")
        self.flush()
        while True:
            ready, _, _ = select.select([x_connection, self.inotify] + ends, [], [])
            if output in ready:
                return
            if self.inotify in ready:
                self.take_file_events()
            self.take_x_events()
            self.flush()


def closed(path):
    """Whether no process this user may look into has the file open for
    writing: a descriptor that names it, whose flags allow writes."""
    target = os.path.realpath(path)
    for process in os.listdir("/proc"):
        if not process.isdigit():
            continue
        folder = "/proc/%s/fd" % process
        try:
            descriptors = os.listdir(folder)
        except OSError:
            continue
        for descriptor in descriptors:
            try:
                if os.readlink("%s/%s" % (folder, descriptor)) != target:
                    continue
                with open("/proc/%s/fdinfo/%s" % (process, descriptor)) as info:
                    flags = next(int(line.split()[1], 8) for line in info if line.startswith("flags:"))
            except (OSError, StopIteration):
                continue
            if flags & os.O_ACCMODE != os.O_RDONLY:
                return False
    return True


def ended(pid, seconds):
    """Whether the process ends within the time: the system tells of its end
    through a descriptor of it."""
    try:
        descriptor = os.pidfd_open(pid)
    except ProcessLookupError:
        return True
    ready, _, _ = select.select([descriptor], [], [], seconds)
    return bool(ready)


def main():
    if sys.argv[1:2] == ["closed"] and len(sys.argv) == 3:
        sys.exit(0 if closed(sys.argv[2]) else 1)
    if sys.argv[1:2] == ["ended"] and len(sys.argv) == 4:
        sys.exit(0 if ended(int(sys.argv[2]), float(sys.argv[3])) else 1)
    try:
        Watcher(sys.argv[1:]).run()
    except (BrokenPipeError, KeyboardInterrupt):
        pass
    # Nothing more can be said when the reader has gone.
    os._exit(0)


if __name__ == "__main__":
    main()

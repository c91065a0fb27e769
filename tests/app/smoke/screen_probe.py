#!/usr/bin/env python3
"""Reads a rectangle of the X screen (root coordinates) for the real-input
scripts, which have no other way to see what the program painted.

  screen_probe.py digest X Y W H   a digest of the pixels, to wait until a
                                   window has stopped painting
  screen_probe.py bars X Y W H     the widths of the horizontal bars (bluish
                                   runs) found from top to bottom, one a line
  screen_probe.py png X Y W H FILE the rectangle as a PNG picture, for review
"""
import ctypes
import hashlib
import struct
import sys
import zlib

ZPIXMAP = 2
ALL_PLANES = 0xFFFFFFFF


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


def grab(x, y, w, h):
    """The rectangle as rows of bytes, four a pixel (blue, green, red, pad);
    the display is 24-bit."""
    xlib = ctypes.cdll.LoadLibrary("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                               ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    xlib.XGetImage.restype = ctypes.c_void_p
    xlib.XDestroyImage.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = xlib.XOpenDisplay(None)
    if not display:
        sys.exit("screen_probe: no display")
    image = xlib.XGetImage(display, xlib.XDefaultRootWindow(display), x, y, w, h, ALL_PLANES, ZPIXMAP)
    if not image:
        sys.exit("screen_probe: the rectangle is not on the screen")
    info = ctypes.cast(image, ctypes.POINTER(XImage)).contents
    if info.bits_per_pixel != 32:
        sys.exit("screen_probe: a 24-bit display is needed")
    data = ctypes.string_at(info.data, info.bytes_per_line * h)
    stride = info.bytes_per_line
    xlib.XDestroyImage(image)
    xlib.XCloseDisplay(display)
    return [data[row * stride:row * stride + w * 4] for row in range(h)]


def is_bar(blue, red):
    # The chart's bars run from a pale to a deep blue; its frame, texts and
    # background are grey, black or white.
    return blue - red >= 30 and blue >= 150


def longest_run(row):
    best = run = 0
    for i in range(0, len(row), 4):
        run = run + 1 if is_bar(row[i], row[i + 2]) else 0
        best = max(best, run)
    return best


def bars(rows):
    """One width a bar: bar rows that follow one another form one bar."""
    widths, current = [], []
    for row in rows + [[]]:
        run = longest_run(row)
        if run >= 4:
            current.append(run)
        elif current:
            widths.append(max(current))
            current = []
    return widths


def png(rows, w, h):
    """The rows as an 8-bit RGB PNG: each row filter byte 0, then red, green
    and blue of each pixel."""
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for i in range(0, len(row), 4):
            raw += bytes((row[i + 2], row[i + 1], row[i]))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 6)) + chunk(b"IEND", b""))


def main():
    command = sys.argv[1] if len(sys.argv) > 1 else ""
    if (command, len(sys.argv)) not in (("digest", 6), ("bars", 6), ("png", 7)):
        sys.exit(__doc__)
    x, y, w, h = (int(v) for v in sys.argv[2:6])
    rows = grab(x, y, w, h)
    if command == "png":
        with open(sys.argv[6], "wb") as out:
            out.write(png(rows, w, h))
    elif command == "digest":
        print(hashlib.sha1(b"".join(rows)).hexdigest())
    else:
        for width in bars(rows):
            print(width)


if __name__ == "__main__":
    main()

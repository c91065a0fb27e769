#!/usr/bin/env python3
"""Draws the about box's logo: pale-to-white background with a row of
horizontal gradient bars of falling length, the program's frequency chart in
miniature. Writes a PNG with the standard library only.
Usage: scripts/make-logo.py app/resources/ZyrLogo.png"""
import struct
import sys
import zlib

WIDTH, HEIGHT = 379, 115
BARS = [0.92, 0.74, 0.58, 0.45, 0.33, 0.22, 0.12]
NAVY = (0x00, 0x00, 0x80)
BLUE = (0x40, 0x60, 0xE0)
PALE = (0xE4, 0xE4, 0xE4)


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def pixel(x, y):
    colour = mix(PALE, (255, 255, 255), y / (HEIGHT - 1))
    top, step, thickness = 14, 13, 9
    left, room = 40, WIDTH - 80
    for i, share in enumerate(BARS):
        y0 = top + i * step
        if y0 <= y < y0 + thickness and left <= x < left + int(room * share):
            t = (x - left) / max(1, room * share)
            colour = mix(BLUE, (0xC8, 0xD4, 0xFF), t)
    # The axis line at the left of the bars.
    if x in (left - 2, left - 1) and top - 4 <= y < top + len(BARS) * step:
        colour = NAVY
    return colour


def png(rows):
    raw = b"".join(b"\0" + bytes(c for p in row for c in p) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


if __name__ == "__main__":
    rows = [[pixel(x, y) for x in range(WIDTH)] for y in range(HEIGHT)]
    with open(sys.argv[1], "wb") as out:
        out.write(png(rows))

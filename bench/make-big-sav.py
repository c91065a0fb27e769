#!/usr/bin/env python3
"""Writes a data file of the shape bench/make-big-sav.sps describes, for
machines without a statistics package: 200,000 cases of five strings (A12,
A20, A60, A3, A30), q1..q100 (F2.0, 1 to 10), x1..x10 (F10.2) and id (F7.0),
116 variables in that order, uncompressed, or with --compressed in the
bytecode compression (whole numbers from -99 to 151 and blank string pieces in
a code byte, other values raw).

    bench/make-big-sav.py [--compressed] OUT.sav [CASES]
"""
import random
import struct
import sys

STRINGS = [("name", 12), ("city", 20), ("comment", 60), ("code", 3), ("email", 30)]


def fmt(kind, width, decimals):
    return (kind << 16) | (width << 8) | decimals


def var_record(name, width, print_format):
    # width 0: numeric; strings take one record per 8 bytes after the first
    records = struct.pack("<iiiiii8s", 2, width, 0, 0, print_format, print_format,
                          name.upper().ljust(8).encode("ascii"))
    for _ in range((width - 1) // 8 if width else 0):
        records += struct.pack("<iiiiii8s", 2, -1, 0, 0, 0, 0, b" " * 8)
    return records


class Compressor:
    """Packs 8-byte elements into blocks of eight code bytes, each block
    followed by the raw elements its codes name."""

    def __init__(self, f):
        self.f = f
        self.codes = []
        self.raw = []

    def number(self, value):
        if value == int(value) and -99 <= value <= 151:
            self.code(int(value) + 100)
        else:
            self.code(253, struct.pack("<d", value))

    def text(self, piece):
        self.code(254 if piece == b" " * 8 else 253, None if piece == b" " * 8 else piece)

    def code(self, code, raw=None):
        self.codes.append(code)
        if raw is not None:
            self.raw.append(raw)
        if len(self.codes) == 8:
            self.flush()

    def flush(self):
        if self.codes:
            self.f.write(bytes(self.codes + [0] * (8 - len(self.codes))) + b"".join(self.raw))
        self.codes, self.raw = [], []


def main():
    args = sys.argv[1:]
    compressed = "--compressed" in args
    args = [a for a in args if a != "--compressed"]
    out = args[0]
    cases = int(args[1]) if len(args) > 1 else 200000
    rng = random.Random(7)
    variables = [(n, w, fmt(1, w, 0)) for n, w in STRINGS]
    variables += [("q%d" % i, 0, fmt(5, 2, 0)) for i in range(1, 101)]
    variables += [("x%d" % i, 0, fmt(5, 10, 2)) for i in range(1, 11)]
    variables += [("id", 0, fmt(5, 7, 0))]
    elements = sum(((w + 7) // 8 if w else 1) for _, w, _ in variables)
    header = struct.pack("<4s60siiiiid9s8s64s3s", b"$FL2", b"@(#) bench/make-big-sav.py".ljust(60), 2,
                         elements, 1 if compressed else 0, 0, cases, 100.0, b"13 Dec 26", b"09:00:00", b" " * 64, b"\0\0\0")
    with open(out, "wb") as f:
        f.write(header)
        for name, width, print_format in variables:
            f.write(var_record(name, width, print_format))
        # machine integer info: version, machine code, float IEEE, compression,
        # big/little endian, character code 1252
        f.write(struct.pack("<iiii", 7, 3, 4, 8) + struct.pack("<8i", 1, 0, 0, -1, 1, 1, 2, 1252))
        f.write(struct.pack("<ii", 999, 0))
        packer = Compressor(f) if compressed else None
        for case in range(1, cases + 1):
            texts = ["resp%7d" % case, "Warszawa", "Komentarz numer %7d" % case, "ABC", "r%7d@example.org" % case]
            row = b"".join(t.encode("ascii").ljust((w + 7) // 8 * 8)[: (w + 7) // 8 * 8]
                           for t, (_, w) in zip(texts, STRINGS))
            numbers = [float(int(rng.random() * 10) + 1) for _ in range(100)]
            numbers += [round(rng.random() * 100000) / 100 for _ in range(10)]
            numbers.append(float(case))
            if packer is None:
                f.write(row + struct.pack("<111d", *numbers))
                continue
            for at in range(0, len(row), 8):
                packer.text(row[at:at + 8])
            for value in numbers:
                packer.number(value)
        if packer is not None:
            packer.flush()


if __name__ == "__main__":
    main()

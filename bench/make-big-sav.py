#!/usr/bin/env python3
"""Writes a data file of the shape bench/make-big-sav.sps describes, for
machines without a statistics package: 200,000 cases of five strings (A12,
A20, A60, A3, A30), q1..q100 (F2.0, 1 to 10), x1..x10 (F10.2) and id (F7.0),
116 variables in that order, uncompressed.

    bench/make-big-sav.py OUT.sav [CASES]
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


def main():
    out = sys.argv[1]
    cases = int(sys.argv[2]) if len(sys.argv) > 2 else 200000
    rng = random.Random(7)
    variables = [(n, w, fmt(1, w, 0)) for n, w in STRINGS]
    variables += [("q%d" % i, 0, fmt(5, 2, 0)) for i in range(1, 101)]
    variables += [("x%d" % i, 0, fmt(5, 10, 2)) for i in range(1, 11)]
    variables += [("id", 0, fmt(5, 7, 0))]
    elements = sum(((w + 7) // 8 if w else 1) for _, w, _ in variables)
    header = struct.pack("<4s60siiiiid9s8s64s3s", b"$FL2", b"@(#) bench/make-big-sav.py".ljust(60), 2,
                         elements, 0, 0, cases, 100.0, b"13 Dec 26", b"09:00:00", b" " * 64, b"\0\0\0")
    with open(out, "wb") as f:
        f.write(header)
        for name, width, print_format in variables:
            f.write(var_record(name, width, print_format))
        # machine integer info: version, machine code, float IEEE, compression,
        # big/little endian, character code 1252
        f.write(struct.pack("<iiii", 7, 3, 4, 8) + struct.pack("<8i", 1, 0, 0, -1, 1, 1, 2, 1252))
        f.write(struct.pack("<ii", 999, 0))
        for case in range(1, cases + 1):
            texts = ["resp%7d" % case, "Warszawa", "Komentarz numer %7d" % case, "ABC", "r%7d@example.org" % case]
            row = b"".join(t.encode("ascii").ljust((w + 7) // 8 * 8)[: (w + 7) // 8 * 8]
                           for t, (_, w) in zip(texts, STRINGS))
            numbers = [float(int(rng.random() * 10) + 1) for _ in range(100)]
            numbers += [round(rng.random() * 100000) / 100 for _ in range(10)]
            numbers.append(float(case))
            f.write(row + struct.pack("<111d", *numbers))


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Reads a workbook back with xlrd (Debian's python3-xlrd) for the export tests.

Prints, per sheet: "sheet NAME frozen=F split=S", one line per row with the cells
joined by TABs (numbers as "#" and the integer), then for the second row the
horizontal alignment ("c" centred, "-" other) and the text format ("T" for "@").
    /usr/bin/python3 read_workbook.py BOOK.xls OUT.txt
"""
import sys

import xlrd


def cell_text(cell):
    if cell.ctype == xlrd.XL_CELL_NUMBER:
        return "#%d" % int(cell.value) if cell.value == int(cell.value) else "#%r" % cell.value
    return str(cell.value)


def main(book_path, out_path):
    book = xlrd.open_workbook(book_path, formatting_info=True)
    lines = []
    for sheet in book.sheets():
        lines.append("sheet %s frozen=%d split=%d" % (sheet.name, sheet.panes_are_frozen, sheet.horz_split_pos))
        for r in range(sheet.nrows):
            lines.append("\t".join(cell_text(sheet.cell(r, c)) for c in range(sheet.ncols)))
        if sheet.nrows > 1:
            aligns, formats = [], []
            for c in range(sheet.ncols):
                xf = book.xf_list[sheet.cell_xf_index(1, c)]
                aligns.append("c" if xf.alignment.hor_align == 2 else "-")
                formats.append("T" if book.format_map[xf.format_key].format_str == "@" else "-")
            lines.append("align " + "".join(aligns))
            lines.append("text " + "".join(formats))
    with open(out_path, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])

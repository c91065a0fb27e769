"""Reads the fixed-width export of the users' four-country file and tells
whether every town came through whole in UTF-8: each record 35 bytes, the
Polish, Czech and German towns in columns 5-20 and the Ukrainian ones in
24-35, each counted as the file holds it.

    europe_export.py DATA        (exit 0, or a line saying what is wrong)
"""

import collections
import sys

TOWNS = {"Kraków": 14, "Łódź": 9, "Gdańsk": 11, "Plzeň": 6, "Děčín": 4, "Köln": 8, "München": 12, "Lüneburg": 5}
CYRILLIC = {"Київ": 21, "Суми": 13, "Львів": 17, "Одеса": 18}


def problem(path):
    records = open(path, "rb").read().split(b"\r\n")[:-1]
    if any(len(record) != 35 for record in records):
        return "a record of the export is not 35 bytes long"
    towns = collections.Counter(record[4:20].decode("utf-8").rstrip() for record in records)
    cyrillic = collections.Counter(record[23:35].decode("utf-8").rstrip() for record in records)
    if towns != TOWNS:
        return f"MIASTO holds {dict(towns)}"
    if cyrillic != CYRILLIC:
        return f"МІСТО holds {dict(cyrillic)}"
    return None


if __name__ == "__main__":
    wrong = problem(sys.argv[1])
    if wrong:
        sys.exit(wrong)

#!/usr/bin/env python3
"""Writes assets/data/DartBoard map.dat, the board map of the simulated throws.

One record "x,y,code" per line for every map point on the board (points that no record
names are off the board), then the end record with x = 321.
Run from anywhere: python3 tools/make_board_map.py
"""

import os

from board_geometry import SIZE, code_at

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "assets", "data", "DartBoard map.dat")


def main():
    lines = []
    for x in range(SIZE):
        for y in range(SIZE):
            code = code_at(x, y)
            if code is not None:
                lines.append("%d,%d,%s" % (x, y, code))
    lines.append("321,0,END")
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w", newline="") as f:
        f.write("\r\n".join(lines) + "\r\n")
    print("%s: %d points on the board" % (os.path.normpath(OUT), len(lines) - 1))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the buttons that the set-up forms of the party games, Hunting and Football share:
PLAY, RETURN, ADD PLAYER and HELP, each at the size of its button (1485 x 900 twips,
99 x 60 pixels).

Run from anywhere: python3 tools/make_family_pictures.py
"""

import svgkit
from svgkit import BLACK, rect, svg, text

OUT_DIR = svgkit.out_dir("family")


def button(name, lines, colour):
    w, h = 99, 60
    body = rect(0, 0, w, h, fill=BLACK)
    body += rect(2, 2, w - 4, h - 4, fill="#101010", stroke=colour, width=3, rx=10)
    size = 18 if len(lines) == 1 else 14
    for i, content in enumerate(lines):
        y = h / 2 + size * 0.36 + (i - (len(lines) - 1) / 2) * (size + 3)
        body += text(w / 2, y, size, content, fill=colour)
    svgkit.write(OUT_DIR, name, svg(w, h, body))


def main():
    button("button_play", ["PLAY"], "#40ff40")
    button("button_return", ["RETURN"], "#ff5050")
    button("button_add", ["ADD", "PLAYER"], "#40e0ff")
    button("button_help", ["HELP"], "#ffff40")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the pictures of the Under/Over forms: the set-up form's title, the two mode
banners and the double-bull badge of the scoreboard, and the dart that stands for each
dart still to come in a turn.

Each picture is drawn at the size, in pixels, of the control that shows it (the control's
twips / 15); the controls stretch them.

Run from anywhere: python3 tools/make_underover_pictures.py
"""

import svgkit
from svgkit import (BLACK, ORANGE, SERIF, WHITE, YELLOW, circle, line, polygon, rect, svg,
                    text)

OUT_DIR = svgkit.out_dir("party")

RED = "#ff2020"
GREEN = "#20e020"
PANEL = "#202020"


def title():
    w, h = 428, 60
    body = rect(0, 0, w, h, fill=BLACK)
    # a down and an up arrow either side of the name
    body += polygon([(14, 14), (40, 14), (27, 46)], fill=RED, stroke=WHITE, width=1)
    body += polygon([(388, 46), (414, 46), (401, 14)], fill=GREEN, stroke=WHITE, width=1)
    body += text(w / 2, 42, 34, "UNDER / OVER", fill=YELLOW, family=SERIF, stroke=ORANGE,
                 stroke_width=1)
    body += line(56, 54, 372, 54, ORANGE, 2)
    svgkit.write(OUT_DIR, "underover_title", svg(w, h, body))


def banner(name, word, colour, pointing_down):
    w, h = 339, 65
    body = rect(0, 0, w, h, fill="#003030", stroke=colour, width=3, rx=12)
    for x in (30, w - 30):
        if pointing_down:
            pts = [(x - 16, 16), (x + 16, 16), (x, 50)]
        else:
            pts = [(x - 16, 50), (x + 16, 50), (x, 16)]
        body += polygon(pts, fill=colour)
    body += text(w / 2, 46, 38, word, fill=colour, family=SERIF)
    svgkit.write(OUT_DIR, name, svg(w, h, body))


def double_bull():
    w, h = 108, 68
    body = rect(0, 0, w, h, fill=BLACK, stroke=WHITE, width=2, rx=8)
    body += circle(26, 34, 20, fill=GREEN, stroke=WHITE, width=1)
    body += circle(26, 34, 10, fill=RED, stroke=WHITE, width=1)
    body += text(72, 30, 15, "DOUBLE", fill=WHITE)
    body += text(72, 50, 15, "BULL", fill=RED)
    svgkit.write(OUT_DIR, "underover_double_bull", svg(w, h, body))


def dart():
    w, h = 201, 45
    y = h / 2
    body = rect(0, 0, w, h, fill="#404040")
    body += polygon([(12, y), (40, y - 3), (40, y + 3)], fill="#c0c0c0")  # point
    body += rect(40, y - 7, 60, 14, fill="#d0a030", stroke=BLACK, width=1, rx=4)  # barrel
    for x in range(48, 100, 8):
        body += line(x, y - 7, x, y + 7, BLACK, 1)
    body += rect(100, y - 3, 40, 6, fill="#e0e0e0")  # shaft
    body += polygon([(140, y), (190, y - 18), (180, y)], fill=RED)  # flights
    body += polygon([(140, y), (190, y + 18), (180, y)], fill=YELLOW)
    svgkit.write(OUT_DIR, "underover_dart", svg(w, h, body))


def main():
    title()
    banner("underover_unders", "UNDERS", YELLOW, True)
    banner("underover_overs", "OVERS", ORANGE, False)
    double_bull()
    dart()


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the pictures of the Practice forms: the set-up form's title, the dart that stands
for each dart still to come in a turn, the strike mark of Plimsy's Game and the bull's-eye
of the Bulls-Eye drill.

Each picture is drawn at the size, in pixels, of the control that shows it (the control's
twips / 15); the controls stretch them.

Run from anywhere: python3 tools/make_practice_pictures.py
"""

import math

import svgkit
from svgkit import BLACK, SERIF, WHITE, YELLOW, circle, line, polygon, rect, svg, text

OUT_DIR = svgkit.out_dir("party")

MAGENTA = "#ff40ff"
PURPLE = "#400040"
RED = "#e02020"
GREEN = "#20a040"
CREAM = "#f0e0b0"


def title():
    w, h = 428, 60
    body = rect(0, 0, w, h, fill=BLACK)
    for cx in (30, w - 30):  # a small target either side of the name
        body += circle(cx, 30, 20, fill=BLACK, stroke=WHITE, width=2)
        body += circle(cx, 30, 12, fill=GREEN, stroke=WHITE, width=1)
        body += circle(cx, 30, 5, fill=RED)
    body += text(w / 2, 43, 36, "PRACTICE", fill=MAGENTA, family=SERIF, stroke=WHITE,
                 stroke_width=1, spacing=3)
    body += line(64, 54, w - 64, 54, MAGENTA, 2)
    svgkit.write(OUT_DIR, "practice_title", svg(w, h, body))


def dart():
    w, h = 201, 45
    y = h / 2
    body = rect(0, 0, w, h, fill="#404040")
    body += polygon([(10, y), (42, y - 3), (42, y + 3)], fill="#c8c8c8")  # point
    body += rect(42, y - 7, 58, 14, fill="#9090a0", stroke=BLACK, width=1, rx=5)  # barrel
    for x in range(50, 98, 6):
        body += line(x, y - 7, x, y + 7, "#505060", 1)
    body += rect(100, y - 3, 42, 6, fill="#e8e8e8")  # shaft
    body += polygon([(142, y), (192, y - 19), (182, y)], fill=MAGENTA)  # flights
    body += polygon([(142, y), (192, y + 19), (182, y)], fill=WHITE)
    svgkit.write(OUT_DIR, "practice_dart", svg(w, h, body))


def strike():
    w, h = 69, 108
    body = ""
    pad = 10
    for (x1, y1, x2, y2) in ((pad, 20, w - pad, h - 20), (w - pad, 20, pad, h - 20)):
        body += line(x1, y1, x2, y2, WHITE, 16, cap="round")
        body += line(x1, y1, x2, y2, RED, 10, cap="round")
    svgkit.write(OUT_DIR, "practice_strike", svg(w, h, body))


def bullseye():
    size = 300
    c = size / 2
    body = circle(c, c, 148, fill=BLACK, stroke="#808080", width=2)
    # twenty segments in the board's alternating colours, then the scoring rings
    for k in range(20):
        a0 = math.radians(k * 18 - 99)
        a1 = math.radians(k * 18 - 81)
        colour = BLACK if k % 2 else CREAM
        ring = RED if k % 2 else GREEN
        for r_out, r_in, fill in ((130, 112, ring), (112, 76, colour), (76, 66, ring),
                                  (66, 30, colour)):
            pts = [(c + r_out * math.cos(a0), c + r_out * math.sin(a0)),
                   (c + r_out * math.cos(a1), c + r_out * math.sin(a1)),
                   (c + r_in * math.cos(a1), c + r_in * math.sin(a1)),
                   (c + r_in * math.cos(a0), c + r_in * math.sin(a0))]
            body += polygon(pts, fill=fill, stroke="#c0c0c0", width=0.5)
    body += circle(c, c, 30, fill=GREEN, stroke=YELLOW, width=3)
    body += circle(c, c, 13, fill=RED, stroke=YELLOW, width=2)
    svgkit.write(OUT_DIR, "practice_bullseye", svg(size, size, body))


def main():
    title()
    dart()
    strike()
    bullseye()


if __name__ == "__main__":
    main()

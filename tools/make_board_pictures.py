#!/usr/bin/env python3
"""Draws the board pictures of the computer hit map and of the computer opponents dialog.

Both are drawn to the board map's scale (tools/board_geometry.py), so that the marks the
program puts on them in map units meet the board where the simulated darts do:

- BoardHitMap.svg covers the whole map, 320 x 320 units, with the number ring;
- BoardDiagram.svg covers 200 x 200 units around the centre: the scoring area.

Run from anywhere: python3 tools/make_board_pictures.py
"""

import math
import os

from board_geometry import (CENTRE, DOUBLE_INNER, DOUBLE_OUTER, INNER_BULL, ORDER,
                            OUTER_BULL, TREBLE_INNER, TREBLE_OUTER)

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.join(HERE, "..", "assets", "pictures")

BLACK = "#161616"
CREAM = "#efe3c2"
RED = "#d2232a"
GREEN = "#13894a"
WIRE = "#9a9a9a"
SURROUND = "#202020"
NUMBER_RING = 112.0


def point(r, clockwise_from_top):
    a = math.radians(clockwise_from_top)
    return CENTRE + r * math.sin(a), CENTRE - r * math.cos(a)  # SVG y grows downwards


def sector(r0, r1, a0, a1, fill):
    x0, y0 = point(r1, a0)
    x1, y1 = point(r1, a1)
    x2, y2 = point(r0, a1)
    x3, y3 = point(r0, a0)
    return ('<path d="M%.3f %.3f A%.3f %.3f 0 0 1 %.3f %.3f L%.3f %.3f '
            'A%.3f %.3f 0 0 0 %.3f %.3f Z" fill="%s"/>'
            % (x0, y0, r1, r1, x1, y1, x2, y2, r0, r0, x3, y3, fill))


def board(with_numbers):
    parts = ['<circle cx="%d" cy="%d" r="%.1f" fill="%s"/>'
             % (CENTRE, CENTRE, NUMBER_RING + 10 if with_numbers else DOUBLE_OUTER + 2,
                BLACK)]
    for i, n in enumerate(ORDER):
        a0, a1 = i * 18 - 9, i * 18 + 9
        dark = i % 2 == 0
        single = BLACK if dark else CREAM
        ring = RED if dark else GREEN
        parts.append(sector(OUTER_BULL, TREBLE_INNER, a0, a1, single))
        parts.append(sector(TREBLE_INNER, TREBLE_OUTER, a0, a1, ring))
        parts.append(sector(TREBLE_OUTER, DOUBLE_INNER, a0, a1, single))
        parts.append(sector(DOUBLE_INNER, DOUBLE_OUTER, a0, a1, ring))
        x0, y0 = point(OUTER_BULL, a0)
        x1, y1 = point(DOUBLE_OUTER, a0)
        parts.append('<line x1="%.3f" y1="%.3f" x2="%.3f" y2="%.3f" stroke="%s" '
                     'stroke-width="0.5"/>' % (x0, y0, x1, y1, WIRE))
        if with_numbers:
            tx, ty = point(NUMBER_RING - 4, i * 18)
            parts.append('<text x="%.2f" y="%.2f" font-family="Arial" font-size="11" '
                         'font-weight="bold" fill="#ffffff" text-anchor="middle" '
                         'dominant-baseline="central">%d</text>' % (tx, ty + 4, n))
    for r in (TREBLE_INNER, TREBLE_OUTER, DOUBLE_INNER, DOUBLE_OUTER):
        parts.append('<circle cx="%d" cy="%d" r="%.2f" fill="none" stroke="%s" '
                     'stroke-width="0.5"/>' % (CENTRE, CENTRE, r, WIRE))
    parts.append('<circle cx="%d" cy="%d" r="%.2f" fill="%s" stroke="%s" stroke-width="0.5"/>'
                 % (CENTRE, CENTRE, OUTER_BULL, GREEN, WIRE))
    parts.append('<circle cx="%d" cy="%d" r="%.2f" fill="%s" stroke="%s" stroke-width="0.5"/>'
                 % (CENTRE, CENTRE, INNER_BULL, RED, WIRE))
    return "\n  ".join(parts)


def write(name, view, size, background, with_numbers):
    x, y, w, h = view
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
           'viewBox="%g %g %g %g">\n' % (size, size, x, y, w, h))
    if background:
        svg += '  <rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>\n' % (
            x, y, w, h, background)
    svg += "  " + board(with_numbers) + "\n</svg>\n"
    path = os.path.join(OUT_DIR, name)
    with open(path, "w", newline="\n") as f:
        f.write(svg)
    print(os.path.normpath(path))


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    # The map point (u, v) is at (u, 320 - v) of the SVG, so the whole map is 0..320.
    write("BoardHitMap.svg", (0, 0, 320, 320), 360, SURROUND, True)
    write("BoardDiagram.svg", (CENTRE - 100, CENTRE - 100, 200, 200), 333, None, False)


if __name__ == "__main__":
    main()

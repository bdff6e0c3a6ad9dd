#!/usr/bin/env python3
"""Draws the pictures of the '01 forms: the four scoreboard backgrounds, the dart of the
dart box, the double-bull emblem, the jeer, the four freezing frames, the hat-trick hats,
turkeys and falling darts, the falling ton weights with the treble-20 box they land on,
the big ton banners, and the set-up form's title and buttons.

Each picture is drawn at the size, in pixels, of the control that shows it (the control's
twips / 15); the controls stretch them, so the animations that resize a picture keep its
proportions.

Run from anywhere: python3 tools/make_x01_pictures.py
"""

import functools
import math

import svgkit
from svgkit import BLACK, SERIF, WHITE, circle, path, rect, svg

PANEL = "#202020"
GOLD = "#e8b923"
RED = "#d2232a"
GREEN = "#13894a"
CREAM = "#efe3c2"


# These texts always carry an outline attribute (none unless asked for); lines end round
# and polygons join round unless a picture asks otherwise.
text = functools.partial(svgkit.text, stroke="none")
line = svgkit.round_line
polygon = functools.partial(svgkit.polygon, join="round")
write = svgkit.writer("x01")


def ellipse(cx, cy, rx, ry, fill="none", stroke="none", width=1):
    return (
        f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}" stroke="{stroke}" '
        f'stroke-width="{width}"/>\n'
    )


def linear(id_, stops, x2=0, y2=1):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>\n' for o, c in stops)
    return (
        f'<linearGradient id="{id_}" x1="0" y1="0" x2="{x2}" y2="{y2}">\n{s}</linearGradient>\n'
    )


def star(cx, cy, r_out, r_in, points=5, turn=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# -- scoreboard backgrounds: 1009 x 703 (15135 x 10545 twips) -----------------------------

def background(score):
    w, h = 1009, 703
    # Flat colours only: the scoreboard repaints its background under every animation step,
    # and a gradient or a translucent layer over the whole form makes each repaint many
    # times dearer.
    body = rect(0, 0, w, h, fill="#400000")
    # The start score, faint, over the centre (the player columns can fill the corners).
    body += text(505, 100, 96, str(score), fill="#5a0d12", family=SERIF)
    # Gold rules framing the centre column between the player columns.
    body += line(271, 12, 271, 691, GOLD, 2)
    body += line(738, 12, 738, 691, GOLD, 2)
    body += rect(4, 4, w - 8, h - 8, stroke=GOLD, width=3, rx=10)
    write(f"back{score}", svg(w, h, body))


# -- the dart box's dart: 199 x 48 (2985 x 720 twips) -------------------------------------

def dart_horizontal(x, y, length, colour="#c8c8c8", flight=RED):
    """A dart pointing right, its tip at (x + length, y)."""
    body = ""
    fl = length * 0.26
    body += polygon([(x, y - 14), (x + fl, y - 3), (x + fl, y + 3), (x, y + 14),
                     (x + fl * 0.35, y)], fill=flight, stroke=BLACK, width=1)
    body += rect(x + fl * 0.8, y - 2.5, length * 0.3, 5, fill="#3a6fd8")
    body += rect(x + length * 0.5, y - 5, length * 0.3, 10, fill=colour, stroke="#666", rx=3)
    for k in range(5):
        gx = x + length * 0.53 + k * length * 0.05
        body += line(gx, y - 5, gx, y + 5, "#777", 1)
    body += polygon([(x + length * 0.8, y - 2), (x + length, y), (x + length * 0.8, y + 2)],
                    fill="#e0e0e0")
    return body


def dart_picture():
    w, h = 199, 48
    body = rect(0, 0, w, h, fill=PANEL)
    body += dart_horizontal(18, 24, 165)
    write("dart", svg(w, h, body))


# -- double-bull emblem: 160 x 72 (2400 x 1080 twips) --------------------------------------

def double_bull():
    w, h = 160, 72
    body = rect(1, 1, w - 2, h - 2, fill=PANEL, stroke=GOLD, width=2, rx=8)
    body += circle(36, 36, 26, fill=GREEN, stroke=WHITE, width=2)
    body += circle(36, 36, 12, fill=RED, stroke=WHITE, width=1.5)
    body += text(108, 32, 17, "DOUBLE", fill=GOLD)
    body += text(108, 56, 17, "BULL", fill=GOLD)
    write("doublebull", svg(w, h, body))


# -- the jeer: 292 x 238 (4380 x 3570 twips) -----------------------------------------------

def jeer():
    w, h = 292, 238
    body = rect(2, 2, w - 4, h - 4, fill="#2a1430", stroke="#ff66cc", width=4, rx=18)
    # A laughing face.
    body += circle(104, 126, 78, fill="#ffd23f", stroke=BLACK, width=3)
    body += path("M70 100 q12 -14 24 0", stroke=BLACK, width=5)
    body += path("M114 100 q12 -14 24 0", stroke=BLACK, width=5)
    body += path("M58 130 q46 70 92 0 z", fill="#7a1020", stroke=BLACK, width=3)
    body += path("M72 131 q32 12 64 0 l-2 8 q-30 10 -60 0 z", fill=WHITE)
    body += ellipse(88, 176, 14, 8, fill="#ff6f91")
    body += path("M48 112 q-8 16 2 26", stroke="#48a9ff", width=4)
    body += path("M160 112 q8 16 -2 26", stroke="#48a9ff", width=4)
    # The speech bubble.
    body += path("M176 30 h100 a10 10 0 0 1 10 10 v56 a10 10 0 0 1 -10 10 h-62 l-26 22 l6 -22 "
                 "h-18 a10 10 0 0 1 -10 -10 v-56 a10 10 0 0 1 10 -10 z",
                 fill=WHITE, stroke=BLACK, width=2)
    body += text(228, 64, 26, "HA", fill="#d2232a")
    body += text(228, 94, 26, "HA!", fill="#d2232a")
    write("jeer", svg(w, h, body))


# -- freezing frames: 2:1, from 107 x 53 to 267 x 133 ---------------------------------------

def frozen(k):
    w, h = [0, 107, 160, 213, 267][k], [0, 53, 80, 107, 133][k]
    sx = w / 200.0
    defs = linear("ice", [(0, "#e8fbff"), (0.5, "#9ad8f0"), (1, "#4aa3d8")])
    body = f'<g transform="scale({sx:.4f})">\n'
    body += rect(4, 4, 192, 92, fill="url(#ice)", stroke=WHITE, width=4, rx=14)
    # More frost on every frame: icicles along the bottom and crystals in the corners.
    for i in range(3 + 3 * k):
        x = 16 + i * (168 / (2 + 3 * k))
        length = 8 + (i * 7 % 13) + 3 * k
        body += polygon([(x - 5, 92), (x + 5, 92), (x, 92 + length)], fill="#d8f4ff",
                        stroke="#7cc4e8", width=1)
    for cx, cy in [(22, 22), (178, 22)][: 1 + (k > 1)]:
        for a in range(0, 180, 30):
            r = math.radians(a)
            body += line(cx - 12 * math.cos(r), cy - 12 * math.sin(r),
                         cx + 12 * math.cos(r), cy + 12 * math.sin(r), WHITE, 2)
    body += text(100, 64, 36 + 2 * k, "FROZEN", fill="#0b4f7c", stroke=WHITE, stroke_width=1)
    body += "</g>\n"
    write(f"frozen{k}", svg(w, h, body, defs))


# -- hat trick: hats 200 x 175, turkeys 140 x 85, darts 99 x 156 ----------------------------

def hat(name, crown, band, brim, label):
    w, h = 200, 175
    body = ellipse(100, 150, 92, 20, fill=brim, stroke=WHITE, width=2)
    body += path("M44 148 L54 24 Q100 6 146 24 L156 148 Z", fill=crown, stroke=WHITE, width=2)
    body += rect(50, 112, 100, 24, fill=band)
    # Sized to stay inside the band: at 17 the longer labels ran past its ends.
    body += text(100, 129, 14, label, fill=WHITE if band != WHITE else BLACK)
    write(name, svg(w, h, body))


def turkey(name, body_colour, tail):
    w, h = 140, 85
    body = ""
    for i, c in enumerate(tail):
        a = math.radians(200 + i * 28)
        body += ellipse(70 + 34 * math.cos(a), 52 + 34 * math.sin(a), 16, 30,
                        fill=c, stroke=BLACK, width=1)
    body += ellipse(70, 58, 30, 24, fill=body_colour, stroke=BLACK, width=1.5)
    body += circle(70, 30, 13, fill=body_colour, stroke=BLACK, width=1.5)
    body += circle(66, 27, 2.5, fill=WHITE)
    body += polygon([(74, 30), (86, 33), (74, 36)], fill="#f0a020")
    body += path("M72 36 q6 10 0 16", stroke=RED, width=4)
    write(name, svg(w, h, body))


def three_darts():
    w, h = 99, 156
    body = ""
    for i, x in enumerate((22, 50, 78)):
        top = 6 + (i % 2) * 10
        body += f'<g transform="translate({x},{top}) rotate(90)">\n'
        body += dart_horizontal(0, 0, 138, flight=[RED, GREEN, "#3a6fd8"][i])
        body += "</g>\n"
    write("threedarts", svg(w, h, body))


# -- the falling weights and the treble-20 box --------------------------------------------

def weight(name, w, h, label, size, colour):
    inset = w * 0.12
    body = polygon([(inset, 0.14 * h), (w - inset, 0.14 * h), (w - 3, h - 3), (3, h - 3)],
                   fill=colour, stroke=BLACK, width=3)
    body += polygon([(inset + 8, 0.14 * h + 6), (inset + 22, 0.14 * h + 6), (22, h - 10),
                     (10, h - 10)], fill="#f2f2f2")
    body += rect(w / 2 - w * 0.14, 4, w * 0.28, 0.14 * h, fill="none", stroke="#3b3b3b",
                 width=7, rx=10)
    body += text(w / 2, h * 0.72, size, label, fill=BLACK, family=SERIF)
    write(name, svg(w, h, body))


def ton80_flat():
    w, h = 245, 299
    body = polygon([(30, 0.14 * h), (w - 30, 0.14 * h), (w - 3, h - 3), (3, h - 3)],
                   fill="#c9a227", stroke=BLACK, width=3)
    body += rect(w / 2 - 34, 4, 68, 0.14 * h, fill="none", stroke="#3b3b3b", width=7, rx=10)
    body += text(w / 2, h * 0.72, 92, "180", fill=RED, family=SERIF, stroke=BLACK,
                 stroke_width=2)
    # Cracks from the landing.
    body += path("M40 290 l18 -40 l-10 -24 l20 -30", stroke=BLACK, width=3)
    body += path("M205 290 l-14 -36 l12 -22 l-18 -34", stroke=BLACK, width=3)
    for x in (12, 60, 120, 180, 232):
        body += polygon(star(x, 286, 10, 4, 4, -45), fill=GOLD)
    write("ton80flat", svg(w, h, body))


def t20_box():
    w, h = 245, 156
    body = rect(2, 2, w - 4, h - 4, fill=PANEL, stroke=WHITE, width=4, rx=10)
    # The treble-20 bed: a red arc band between two wires.
    body += path(f"M20 120 Q{w / 2} 30 {w - 20} 120", stroke=WHITE, width=3)
    body += path(f"M36 130 Q{w / 2} 58 {w - 36} 130", stroke=RED, width=22)
    body += path(f"M52 140 Q{w / 2} 86 {w - 52} 140", stroke=WHITE, width=3)
    body += text(w / 2, 58, 40, "T20", fill=GOLD, family=SERIF)
    write("t20box", svg(w, h, body))


# -- the big banners ---------------------------------------------------------------------

def banner(name, w, h, lines, colour, sizes):
    body = rect(3, 3, w - 6, h - 6, fill="#24083a", stroke=GOLD, width=5, rx=h * 0.12)
    # Stars along the top and bottom edges, clear of the words.
    for i in range(9):
        x = 30 + i * (w - 60) / 8
        y = 15 if i % 2 == 0 else h - 15
        body += polygon(star(x, y, 7, 3), fill=GOLD)
    step = h / (len(lines) + 1)
    for i, (content, size) in enumerate(zip(lines, sizes)):
        body += text(w / 2, step * (i + 1) + size * 0.36, size, content, fill=colour,
                     family=SERIF, stroke=BLACK, stroke_width=2)
    write(name, svg(w, h, body))


# -- the set-up form ---------------------------------------------------------------------

def setup_title():
    w, h = 428, 60
    body = rect(0, 0, w, h, fill=BLACK)
    body += circle(36, 30, 24, fill=GREEN, stroke=WHITE, width=2)
    body += circle(36, 30, 15, fill=BLACK, stroke=RED, width=4)
    body += circle(36, 30, 5, fill=RED)
    body += text(236, 44, 40, "'01  GAMES", fill=RED, family=SERIF, stroke=WHITE,
                 stroke_width=1)
    body += line(72, 54, 420, 54, GOLD, 2)
    write("setup_title", svg(w, h, body))


def setup_button(name, w, h, lines, colour, size=None):
    body = rect(0, 0, w, h, fill=BLACK)
    body += rect(1, 1, w - 2, h - 2, fill=BLACK, stroke=colour, width=2, rx=8)
    size = size or (16 if len(lines) == 1 else 13)
    for i, content in enumerate(lines):
        y = h / 2 + size * 0.36 + (i - (len(lines) - 1) / 2) * (size + 3)
        body += text(w / 2, y, size, content, fill=colour)
    write(name, svg(w, h, body))


def main():
    for score in (301, 501, 701, 901):
        background(score)
    dart_picture()
    double_bull()
    jeer()
    for k in range(1, 5):
        frozen(k)
    hat("hat", "#c0202a", WHITE, "#8e1218", "HAT TRICK")
    hat("hatblack", "#151515", GOLD, "#050505", "BLACK HAT")
    turkey("turkey", "#8a5a2b", ["#b5651d", "#d2a04a", "#8a3a1d", "#d2a04a", "#b5651d"])
    turkey("turkeyblack", "#222222", ["#444444", "#666666", "#333333", "#666666", "#444444"])
    three_darts()
    weight("tondrop", 215, 185, "TON", 58, "#8f8f8f")
    weight("hightondrop", 215, 185, "HIGH", 46, "#b0b0b0")
    weight("ton80drop", 245, 299, "180", 92, "#c9a227")
    ton80_flat()
    t20_box()
    banner("lowton", 540, 216, ["TON!"], GOLD, [110])
    banner("highton", 540, 216, ["HIGH", "TON!"], GOLD, [78, 78])
    banner("ton80", 518, 94, ["ONE HUNDRED AND EIGHTY!"], "#ff3030", [29])
    setup_title()
    setup_button("setup_play", 96, 56, ["PLAY"], "#00ff00")
    setup_button("setup_add", 96, 56, ["ADD", "PLAYER"], "#00ffff")
    setup_button("setup_help", 96, 56, ["HELP"], "#ffff00")
    setup_button("setup_return", 96, 56, ["RETURN"], "#ff4040")
    # The widest caption: at 16 it would run past the button's edges.
    setup_button("setup_counter", 124, 28, ["COUNTER SETUP"], "#ff4040", size=12)


if __name__ == "__main__":
    main()

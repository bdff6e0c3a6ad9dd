#!/usr/bin/env python3
"""Draws the pictures of the Hunting forms: the trophy plaque and the antler trophy of a
kill, the hunter's and the deer's shooter pictures (one aimed at each player frame), the
six frames of a shot, the lame gun, the shotgun shells that stand for the darts of a
turn, the math-help mark, the double-bull mark, the kill pictures of the pop-up and the
set-up form's title. The scoreboard's field is a flat colour of the form.

Every picture is drawn in flat colours at the size, in pixels, of the control that shows
it (a control's twips / 15).

Run from anywhere: python3 tools/make_hunting_pictures.py
"""

import math

import svgkit
from svgkit import BLACK, ORANGE, WHITE, YELLOW, circle, path, polygon, rect, svg, text

GRASS = "#2f5a26"
GRASS_LIGHT = "#3b6b2f"
WOOD = "#7a4a22"
WOOD_DARK = "#4e2e12"
BONE = "#efe4c8"
DEER = "#9a5c2a"
DEER_DARK = "#6a3c16"
SKIN = "#e8b890"
STEEL = "#505860"

line = svgkit.round_line
write = svgkit.writer("hunting")


# -- trophies: 40 x 44 pixels (600 x 660 twips) --------------------------------------

def shield():
    return path("M6,14 L34,14 L34,30 C34,37 27,41 20,43 C13,41 6,37 6,30 Z",
                fill=WOOD, stroke=WOOD_DARK, width=2)


def plaque():
    body = shield()
    body += circle(20, 27, 3, fill=WOOD_DARK)
    return svg(40, 44, body)


def antler():
    body = shield()
    # a deer's head on the plaque with its antlers above
    body += path("M14,20 C14,16 26,16 26,20 L23,33 C22,36 18,36 17,33 Z", fill=DEER,
                 stroke=DEER_DARK, width=1)
    for s in (-1, 1):
        x = 20 + s * 5
        body += line(x, 18, 20 + s * 15, 3, BONE, 2.5)
        body += line(20 + s * 10, 10, 20 + s * 17, 11, BONE, 2)
        body += line(20 + s * 13, 6, 20 + s * 11, 1, BONE, 2)
    body += circle(17, 24, 1.3, fill=BLACK)
    body += circle(23, 24, 1.3, fill=BLACK)
    return svg(40, 44, body)


# -- shooters: 280 x 220 pixels (4200 x 3300 twips), one aimed at each frame ------------

# Where each player frame lies, seen from the centre panel (twips of the scoreboard).
PANEL_CENTRE = (7567, 4147)
FRAME_CENTRE = {k: (2032 if k % 2 else 13192, (1335, 3975, 6615, 9255)[(k - 1) // 2])
                for k in range(1, 9)}


def aim_angle(k):
    fx, fy = FRAME_CENTRE[k]
    return math.atan2(fy - PANEL_CENTRE[1], fx - PANEL_CENTRE[0])


def rifle(x, y, angle, length=120):
    ex, ey = x + length * math.cos(angle), y + length * math.sin(angle)
    bx, by = x - 34 * math.cos(angle), y - 34 * math.sin(angle)
    body = line(bx, by, x, y, WOOD, 12)
    body += line(x, y, ex, ey, STEEL, 6)
    return body


def hunter(k):
    w, h = 280, 220
    a = aim_angle(k)
    cx = 140
    facing = 1 if math.cos(a) > 0 else -1
    body = ""
    # body, head and cap
    body += path(f"M{cx - 34},220 L{cx - 30},130 C{cx - 28},112 {cx + 28},112 {cx + 30},130 "
                 f"L{cx + 34},220 Z", fill=ORANGE, stroke="#a04800", width=2)
    body += rect(cx - 4, 118, 8, 100, fill="#a04800")
    body += circle(cx, 92, 22, fill=SKIN, stroke="#a07050", width=2)
    body += path(f"M{cx - 24},86 C{cx - 22},60 {cx + 22},60 {cx + 24},86 Z", fill=ORANGE,
                 stroke="#a04800", width=2)
    body += rect(cx + (2 if facing > 0 else -32), 80, 30, 7, fill=ORANGE)
    body += circle(cx + 9 * facing, 94, 2.5, fill=BLACK)
    # the rifle at the shoulder, aimed at the frame
    sx, sy = cx + 22 * facing, 138
    body += rifle(sx, sy, a)
    body += circle(sx + 40 * math.cos(a), sy + 40 * math.sin(a), 8, fill=SKIN)
    return svg(w, h, body)


def deer(k):
    w, h = 280, 220
    a = aim_angle(k)
    cx = 140
    facing = 1 if math.cos(a) > 0 else -1
    body = ""
    body += path(f"M{cx - 32},220 L{cx - 28},128 C{cx - 24},110 {cx + 24},110 {cx + 28},128 "
                 f"L{cx + 32},220 Z", fill=DEER, stroke=DEER_DARK, width=2)
    body += path(f"M{cx - 14},220 L{cx - 12},150 C{cx - 6},140 {cx + 6},140 {cx + 12},150 "
                 f"L{cx + 14},220 Z", fill="#d8b890")
    # head with a long snout, ears and antlers
    body += path(f"M{cx - 20},96 C{cx - 20},64 {cx + 20},64 {cx + 20},96 "
                 f"L{cx + 10 * facing + 6},118 L{cx + 10 * facing - 6},118 Z",
                 fill=DEER, stroke=DEER_DARK, width=2)
    body += circle(cx + 10 * facing, 116, 5, fill=BLACK)
    for s in (-1, 1):
        body += path(f"M{cx + s * 16},76 L{cx + s * 36},66 L{cx + s * 20},86 Z", fill=DEER,
                     stroke=DEER_DARK, width=1.5)
        body += line(cx + s * 10, 68, cx + s * 26, 26, BONE, 4)
        body += line(cx + s * 20, 44, cx + s * 40, 38, BONE, 3.5)
        body += line(cx + s * 24, 34, cx + s * 22, 12, BONE, 3.5)
    body += circle(cx - 8, 88, 3, fill=BLACK)
    body += circle(cx + 8, 88, 3, fill=BLACK)
    sx, sy = cx + 20 * facing, 140
    body += rifle(sx, sy, a)
    body += circle(sx + 40 * math.cos(a), sy + 40 * math.sin(a), 8, fill=DEER_DARK)
    return svg(w, h, body)


# -- the shot in the victim's frame: 64 x 64 pixels (960 twips), six frames ------------

def star(cx, cy, r_out, r_in, points=8, turn=0.0):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        t = math.pi * i / points + turn
        pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return pts


def shot(step):
    s = 64
    c = s / 2
    body = ""
    if step <= 3:
        r = 10 + 8 * step
        body += polygon(star(c, c, r, r * 0.45, 8, step * 0.2), fill=YELLOW, stroke=ORANGE,
                        width=2)
        body += circle(c, c, r * 0.3, fill=WHITE)
    else:
        # the smoke clears, leaving feathers of grey
        grey = ("#b0b0b0", "#808080", "#585858")[step - 4]
        for i in range(5):
            t = 2 * math.pi * i / 5 + step
            d = 8 + 5 * step
            body += circle(c + d * math.cos(t), c + d * math.sin(t), 12 - step, fill=grey)
    return svg(s, s, body)


# -- the lame gun: 263 x 335 pixels (3945 x 5020 twips) ----------------------------------

def lame_gun():
    w, h = 263, 335
    body = rect(0, 0, w, h, fill="#203018", stroke=YELLOW, width=4, rx=12)
    body += text(w / 2, 48, 34, "LAME", fill=YELLOW)
    body += text(w / 2, 88, 34, "GUN!", fill=YELLOW)
    # stock and a barrel that droops like a wilted stalk
    body += path("M30,250 L100,214 L112,236 L44,276 Z", fill=WOOD, stroke=WOOD_DARK, width=2)
    body += path("M104,218 C160,190 206,196 222,240 C230,262 226,290 214,310",
                 stroke=STEEL, width=12)
    body += circle(214, 312, 7, fill=BLACK)
    body += path("M120,236 L126,254 L140,246", stroke=STEEL, width=4)
    return svg(w, h, body)


# -- a shotgun shell for each dart of the turn: 64 x 28 pixels (960 x 420 twips) -------

def shell():
    body = rect(2, 4, 44, 20, fill="#c02020", stroke="#701010", width=1.5, rx=3)
    body += rect(44, 3, 18, 22, fill="#d0a030", stroke="#806010", width=1.5, rx=2)
    body += line(50, 6, 50, 22, "#806010", 1.5)
    return svg(64, 28, body)


# -- the math-help mark: 20 x 20 pixels (300 twips) -----------------------------------

def cross():
    body = circle(10, 10, 7, stroke=ORANGE, width=2)
    body += line(10, 1, 10, 19, ORANGE, 1.5)
    body += line(1, 10, 19, 10, ORANGE, 1.5)
    return svg(20, 20, body)


# -- the double-bull mark: 96 x 68 pixels (1440 x 1020 twips) --------------------------

def double_bull():
    body = circle(48, 27, 22, fill="#1a8a2a", stroke=WHITE, width=1.5)
    body += circle(48, 27, 11, fill="#d01818", stroke=WHITE, width=1.5)
    body += text(48, 32, 13, "x2", fill=WHITE)
    body += text(48, 65, 12, "DOUBLE BULL", fill=YELLOW)
    return svg(96, 68, body)


# -- the pop-up's pictures: 370 x 570 pixels (5550 x 8550 twips) -----------------------

def scene(body_extra, sky="#102040"):
    w, h = 370, 570
    body = rect(0, 0, w, h, fill=BLACK)
    body += rect(6, 6, w - 12, 480, fill=sky)
    body += rect(6, 380, w - 12, 106, fill=GRASS)
    for x, s in ((40, 1.0), (110, 0.8), (300, 1.1), (345, 0.7)):
        body += polygon([(x, 380 - 150 * s), (x - 34 * s, 384), (x + 34 * s, 384)],
                        fill="#163016")
    body += circle(300, 70, 26, fill="#f0f0c8")
    body += rect(3, 3, w - 6, h - 6, stroke=YELLOW, width=4, rx=10)
    return svg(w, h, body + body_extra)


def running_deer(x, y, down=False):
    if down:
        body = path(f"M{x - 40},{y + 16} C{x - 30},{y - 4} {x + 30},{y - 4} {x + 40},{y + 16} Z",
                    fill=DEER, stroke=DEER_DARK, width=2)
        body += line(x - 20, y + 4, x - 44, y - 14, BONE, 3)
        body += line(x + 20, y + 6, x + 30, y - 18, BONE, 3)
        return body
    body = path(f"M{x - 36},{y} C{x - 30},{y - 22} {x + 24},{y - 22} {x + 32},{y} Z",
                fill=DEER, stroke=DEER_DARK, width=2)
    body += path(f"M{x + 24},{y - 12} L{x + 42},{y - 40} L{x + 52},{y - 34} L{x + 34},{y - 8} Z",
                 fill=DEER, stroke=DEER_DARK, width=2)
    body += line(x + 44, y - 40, x + 36, y - 60, BONE, 3)
    body += line(x + 48, y - 38, x + 60, y - 56, BONE, 3)
    for dx in (-28, -16, 16, 26):
        body += line(x + dx, y - 2, x + dx + (6 if dx > 0 else -6), y + 30, DEER_DARK, 4)
    return body


def kill_picture(shots):
    extra = ""
    # the hunter at the bottom left, aiming up to the right
    extra += path("M30,486 L34,410 C36,396 76,396 78,410 L82,486 Z", fill=ORANGE,
                  stroke="#a04800", width=2)
    extra += circle(56, 386, 16, fill=SKIN, stroke="#a07050", width=2)
    extra += path("M38,382 C40,362 72,362 74,382 Z", fill=ORANGE)
    extra += rifle(76, 424, math.radians(-30), 100)
    spots = ((170, 330), (250, 260), (300, 350))
    for i, (x, y) in enumerate(spots):
        extra += running_deer(x, y, down=i < shots)
    for i in range(shots):
        fx = 76 + 100 * math.cos(math.radians(-30)) + 12
        fy = 424 + 100 * math.sin(math.radians(-30)) - 6
        extra += polygon(star(fx + 10 * i, fy - 8 * i, 18 - 3 * i, 7, 8), fill=YELLOW,
                         stroke=ORANGE, width=1.5)
    return scene(extra)


def deer_save():
    extra = running_deer(230, 360)
    extra += polygon(star(130, 200, 96, 56, 10), fill="#40a0ff", stroke=WHITE, width=3)
    extra += text(130, 209, 24, "SAVED", fill=WHITE)
    return scene(extra, sky="#183858")


# -- the set-up form's title strip: 428 x 60 pixels (6420 x 900 twips) ------------------

def title():
    w, h = 428, 60
    body = rect(0, 0, w, h, fill=BLACK)
    body += text(w / 2, 44, 40, "HUNTING", fill=ORANGE)
    body += line(60, 54, w - 60, 54, GRASS_LIGHT, 3)
    for s in (-1, 1):
        x = w / 2 + s * 150
        body += line(x, 46, x + s * 12, 14, BONE, 3)
        body += line(x + s * 5, 30, x + s * 18, 26, BONE, 3)
    return svg(w, h, body)


def main():
    write("plaque", plaque())
    write("antler", antler())
    for k in range(1, 9):
        write(f"hunter{k}", hunter(k))
        write(f"deer{k}", deer(k))
    for step in range(1, 7):
        write(f"shot{step}", shot(step))
    write("lame_gun", lame_gun())
    write("shell", shell())
    write("cross", cross())
    write("double_bull", double_bull())
    write("kill0", kill_picture(0))
    for shots in (1, 2, 3):
        write(f"kill{shots}", kill_picture(shots))
    write("deer_save", deer_save())
    write("title", title())


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the pictures of the Football forms: the field and the scoreboard's small pictures
(possession ball, direction arrows, offence and defence badges, dart cover), the set-up
form's title and swap button, the goal-post backgrounds with the ten ball frames of the
kick, the referee's signals, and the play pictures of the picture pop-up (touchdown,
safety, fumble, interception, coin toss, halftime).

Each picture is drawn at the size, in pixels, of the control that shows it. Team 1 plays
in red and attacks to the right, team 2 in blue and attacks to the left. The goal posts
stand where tools/make_kick_paths.py aims the kicks: uprights at x = 150 and x = 330,
crossbar at y = 130.

Run from anywhere: python3 tools/make_football_pictures.py
"""

import math

import svgkit
from svgkit import BLACK, WHITE, YELLOW, circle, path, polygon, rect, svg, text

RED = "#e02020"
BLUE = "#2040e0"
TEAM = {1: RED, 2: BLUE}
GRASS = "#2f8a2f"
GRASS_DARK = "#287a28"
GOLD = "#f0c020"
LEATHER = "#8b4513"
SKY = "#4a78b8"

line = svgkit.round_line
write = svgkit.writer("football")


# -- the ball, drawn anywhere ----------------------------------------------------------------

def ball(cx, cy, length, angle=0, laces=True):
    """A football of `length` pixels, its long axis turned by `angle` degrees."""
    a, b = length / 2, length / 3.4
    body = (f'<g transform="translate({cx:.1f},{cy:.1f}) rotate({angle})">\n'
            f'<ellipse cx="0" cy="0" rx="{a:.1f}" ry="{b:.1f}" fill="{LEATHER}" '
            f'stroke="#4a2008" stroke-width="{max(1, length / 24):.1f}"/>\n')
    if laces and length >= 14:
        body += line(-a * 0.35, 0, a * 0.35, 0, WHITE, max(1, length / 20))
        for k in range(-2, 3):
            x = k * a * 0.15
            body += line(x, -b * 0.25, x, b * 0.25, WHITE, max(0.8, length / 30))
        body += line(-a * 0.82, -b * 0.45, -a * 0.82, b * 0.45, WHITE, max(0.8, length / 26))
        body += line(a * 0.82, -b * 0.45, a * 0.82, b * 0.45, WHITE, max(0.8, length / 26))
    return body + "</g>\n"


# -- the field: 480 x 220 pixels, goal lines at x = 40 and x = 440, 4 pixels a yard -------

def field():
    w, h = 480, 220
    body = rect(0, 0, w, h, fill=GRASS)
    for k in range(10):
        if k % 2:
            body += rect(40 + 40 * k, 0, 40, h, fill=GRASS_DARK)
    body += rect(0, 0, 40, h, fill="#a01818")
    body += rect(440, 0, 40, h, fill="#1830a0")
    # The end zones carry no team names: the teams may be named anything.
    for x in (20, 460):
        body += ball(x, 110, 26, 90, laces=False)
    body += rect(1, 1, w - 2, h - 2, stroke=WHITE, width=2)
    for k in range(11):
        x = 40 + 40 * k
        body += svgkit.line(x, 2, x, h - 2, WHITE, 3 if k in (0, 10) else 1.5)
    for k in range(1, 10):
        yard = 10 * k if k <= 5 else 100 - 10 * k
        x = 40 + 40 * k
        body += text(x, 34, 14, str(yard))
        body += text(x, h - 22, 14, str(yard))
    for k in range(1, 100):
        if k % 10:
            x = 40 + 4 * k
            body += svgkit.line(x, 72, x, 78, WHITE, 1)
            body += svgkit.line(x, h - 78, x, h - 72, WHITE, 1)
    return svg(w, h, body)


# -- the scoreboard's small pictures ---------------------------------------------------------

def possession_ball():
    return svg(40, 26, ball(20, 13, 36))


def direction(team):
    w, h = 48, 24
    pts = [(4, 8), (30, 8), (30, 2), (46, 12), (30, 22), (30, 16), (4, 16)]
    if team == 2:
        pts = [(w - x, y) for x, y in pts]
    return svg(w, h, polygon(pts, fill=TEAM[team], stroke=WHITE, width=1.5, join="round"))


def badge(word, team):
    w, h = 160, 40
    body = rect(1, 1, w - 2, h - 2, fill=TEAM[team], stroke=WHITE, width=2, rx=8)
    body += text(w / 2, 28, 22, word)
    return svg(w, h, body)


def dart_cover():
    w, h = 160, 24
    body = rect(0, 0, w, h, fill="#202020")
    body += ball(w / 2, h / 2, 28)
    return svg(w, h, body)


# -- the set-up form -----------------------------------------------------------------------

def title():
    w, h = 420, 70
    body = rect(0, 0, w, h, fill=BLACK)
    body += ball(38, 35, 54, -30)
    body += ball(w - 38, 35, 54, 30)
    body += text(w / 2, 50, 42, "FOOTBALL", fill=YELLOW)
    return svg(w, h, body)


def swap():
    w, h = 44, 44
    body = rect(1, 1, w - 2, h - 2, fill="#101010", stroke=WHITE, width=2, rx=8)
    body += polygon([(8, 16), (30, 16), (30, 9), (40, 19), (30, 29), (30, 22), (8, 22)],
                    fill=RED)
    body += polygon([(36, 30), (14, 30), (14, 37), (4, 27), (14, 17), (14, 24), (36, 24)],
                    fill=BLUE)
    return svg(w, h, body)


# -- the goal post pop-up: 480 x 264 pixels ---------------------------------------------------

def stadium(team, two_point=False):
    w, h = 480, 264
    body = rect(0, 0, w, h, fill=SKY)
    body += rect(0, 150, w, 20, fill="#303848")
    for k in range(24):
        body += circle(10 + 20 * k, 160, 5, fill=["#c0c0c0", TEAM[team], "#e0e0a0"][k % 3])
    body += rect(0, 170, w, h - 170, fill=GRASS)
    body += polygon([(150, 170), (330, 170), (420, h), (60, h)], fill=GRASS_DARK)
    if two_point:
        body += svgkit.line(0, 226, w, 226, WHITE, 2)
        body += rect(120, 232, 240, 28, fill=TEAM[team], rx=6)
        body += text(240, 253, 18, "GO FOR TWO")
    else:
        body += rect(0, 236, w, h - 236, fill=TEAM[team])
    # the posts
    body += rect(236, 130, 8, 50, fill=GOLD)
    body += rect(146, 126, 188, 8, fill=GOLD)
    body += rect(146, 20, 8, 112, fill=GOLD)
    body += rect(326, 20, 8, 112, fill=GOLD)
    body += rect(146, 14, 8, 8, fill=TEAM[team])
    body += rect(326, 14, 8, 8, fill=TEAM[team])
    return svg(w, h, body)


def kick_ball(frame):
    """Frame 1..10 of the kicked ball, smaller as it flies, turning end over end."""
    size = 32 - 2 * (frame - 1)
    return svg(32, 32, ball(16, 16, size, angle=frame * 40, laces=size >= 18))


# -- the referee: 225 x 180 pixels -----------------------------------------------------------

def referee(left_arm, right_arm, caption, colour=BLACK, extra=""):
    """Arms as (angle) from straight down, positive outwards; a word underneath."""
    w, h = 225, 180
    body = rect(0, 0, w, h, fill=WHITE)
    cx, shoulder_y = 112, 62
    # legs
    body += line(104, 120, 98, 144, BLACK, 7)
    body += line(120, 120, 126, 144, BLACK, 7)
    # shirt with stripes
    body += rect(96, 56, 32, 66, fill=WHITE, stroke=BLACK, width=2, rx=4)
    for x in (102, 110, 118):
        body += svgkit.line(x + 2, 58, x + 2, 120, BLACK, 3)
    # head and cap
    body += circle(cx, 42, 12, fill="#f0c8a0", stroke=BLACK, width=1.5)
    body += path(f"M{cx - 12},38 Q{cx},22 {cx + 12},38 Z", fill=BLACK)
    for side, angle in ((-1, left_arm), (1, right_arm)):
        sx = cx + side * 16
        rad = math.radians(angle)
        ex = sx + side * 44 * math.sin(rad)
        ey = shoulder_y + 44 * math.cos(rad)
        body += line(sx, shoulder_y, ex, ey, BLACK, 6)
        body += circle(ex, ey, 4, fill="#f0c8a0")
    body += extra
    body += text(w / 2, 164, 18, caption, fill=colour)
    return svg(w, h, body)


# -- the picture pop-up: 480 x 276 pixels ----------------------------------------------------

def banner(words, team, size=60, art=""):
    """The play's word at the top and its art in the strip below; the pop-up's two
    caption lines cover the lower part."""
    w, h = 480, 276
    colour = TEAM.get(team, "#202020")
    body = rect(0, 0, w, h, fill=BLACK)
    body += rect(4, 4, w - 8, h - 8, fill=colour, stroke=WHITE, width=4, rx=16)
    body += art
    body += text(w / 2, 28 + size * 0.75, size, words, stroke=BLACK, stroke_width=2)
    return svg(w, h, body)


def burst(cx, cy, r, colour=YELLOW):
    pts = []
    for k in range(24):
        rr = r if k % 2 == 0 else r * 0.6
        a = math.pi * k / 12
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return polygon(pts, fill=colour)


def touchdown(away=False):
    team = 2 if away else 1
    art = burst(240, 72, 96, "#ffd040") + ball(240, 124, 56, -20)
    return banner("TOUCHDOWN!", team, 56, art)


def safety(team):
    art = ""
    for k in range(-2, 3):
        art += svgkit.line(240 + 60 * k, 96, 240 + 60 * k, 150, WHITE, 3)
    art += ball(240, 124, 50, 10)
    return banner("SAFETY!", team, 60, art)


def fumble(team):
    art = ""
    for k, (x, y, a) in enumerate(((150, 126, 30), (240, 118, 120), (330, 130, 240))):
        art += ball(x, y, 44 - 6 * k, a)
    return banner("FUMBLE!", team, 60, art)


def intercept(team):
    art = path("M60,146 Q240,86 420,146", stroke=WHITE, width=4)
    art += ball(300, 120, 40, 20)
    art += circle(300, 120, 28, stroke=YELLOW, width=4)
    return banner("PICKED OFF!", team, 52, art)


def coin(face):
    w, h = 480, 276
    body = rect(0, 0, w, h, fill=BLACK)
    body += rect(4, 4, w - 8, h - 8, fill="#303030", stroke=WHITE, width=4, rx=16)
    if face == "flip":
        # The captions go above and below; the flying coin arcs over this one.
        body += circle(240, 140, 44, fill="#c0c0c0", stroke="#808080", width=6)
        body += text(240, 156, 40, "?", fill="#606060")
    else:
        body += circle(240, 138, 90, fill="#d4b040", stroke="#806010", width=8)
        if face == "heads":
            body += circle(240, 120, 32, fill="#b08a20")
            body += path("M192,200 Q240,150 288,200 Z", fill="#b08a20")
        else:
            body += ball(240, 138, 110, -30)
    return svg(w, h, body)


def halftime(k):
    """Five halftime scenes: the scoreboard break, the band, the crowd, the coaches' talk,
    the field crew."""
    w, h = 480, 276
    body = rect(0, 0, w, h, fill="#1a1a3a")
    body += rect(0, 140, w, h - 140, fill=GRASS)
    # Drawn 50 pixels up: the pop-up's caption line covers the bottom.
    body += '<g transform="translate(0,-50)">\n'
    if k == 0:
        body += rect(140, 70, 200, 110, fill=BLACK, stroke=GOLD, width=6, rx=8)
        body += text(240, 140, 44, "HALF", fill=GOLD)
    elif k == 1:
        for i in range(7):
            x = 60 + 60 * i
            body += circle(x, 170, 10, fill="#f0c8a0")
            body += rect(x - 10, 180, 20, 40, fill=[RED, BLUE][i % 2])
            body += polygon([(x + 8, 200), (x + 30, 188), (x + 30, 212)], fill=GOLD)
    elif k == 2:
        for row in range(4):
            for i in range(16):
                body += circle(16 + 30 * i + 15 * (row % 2), 90 + 34 * row, 11,
                               fill=[RED, BLUE, WHITE, YELLOW][(i + row) % 4])
    elif k == 3:
        body += rect(60, 70, 360, 150, fill="#205020", stroke=WHITE, width=4)
        for i in range(5):
            body += text(110 + 60 * i, 130 + 20 * (i % 2), 30, "X" if i % 2 else "O")
        body += path("M120,190 Q240,90 380,170", stroke=YELLOW, width=4)
    else:
        for i in range(3):
            x = 100 + 140 * i
            body += rect(x - 30, 170, 60, 30, fill="#d0d0d0", rx=4)
            body += circle(x - 16, 204, 8, fill=BLACK)
            body += circle(x + 16, 204, 8, fill=BLACK)
        body += svgkit.line(20, 240, 460, 240, WHITE, 4)
    body += "</g>\n"
    return svg(w, h, body)


def main():
    write("field", field())
    write("possession_ball", possession_ball())
    for t in (1, 2):
        write(f"direction{t}", direction(t))
        write(f"offense{t}", badge("OFFENSE", t))
        write(f"defense{t}", badge("DEFENSE", t))
        write(f"goalpost{t}", stadium(t))
        write(f"two_point{t}", stadium(t, two_point=True))
        write(f"safety{t}", safety(t))
        write(f"fumble{t}", fumble(t))
        write(f"intercept{t}", intercept(t))
        # possession: the arm points along the way the team attacks
        write(f"ref_possession{t}",
              referee(0, 90, "FIRST DOWN", TEAM[t]) if t == 1 else
              referee(90, 0, "FIRST DOWN", TEAM[t]))
    write("dart_cover", dart_cover())
    write("title", title())
    write("swap", swap())
    for f in range(1, 11):
        write(f"kick{f}", kick_ball(f))
    write("ref_touchdown", referee(175, 175, "SCORE!"))
    write("ref_stand_by", referee(90, 20, "STAND BY"))
    write("ref_safety", referee(160, 160, "SAFETY",
                                extra=svgkit.line(78, 24, 146, 24, BLACK, 6)))
    write("ref_no_good1", referee(60, 60, "NO GOOD", RED))
    write("ref_no_good2", referee(120, 120, "NO GOOD", RED))
    write("ref_touchback1", referee(175, 100, "TOUCHBACK"))
    write("ref_touchback2", referee(100, 175, "TOUCHBACK"))
    write("touchdown", touchdown())
    write("touchdown_away", touchdown(away=True))
    write("coin_flip", coin("flip"))
    write("coin_heads", coin("heads"))
    write("coin_tails", coin("tails"))
    for k in range(5):
        write(f"halftime{k}", halftime(k))


if __name__ == "__main__":
    main()

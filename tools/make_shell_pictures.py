#!/usr/bin/env python3
"""Draws the pictures of the game-selection menu, the game-over box and the small dialogs.

Button pictures are white capitals on black. Each picture is drawn at the size, in
pixels, of the control that shows it (a control's twips / 15), less the 2-pixel edge a
picture button keeps free, so nothing is scaled on screen.

Run from anywhere: python3 tools/make_shell_pictures.py
"""

import math

import svgkit
from svgkit import BLACK, WHITE, circle, line, polygon, rect, svg, text

OUT_DIR = svgkit.out_dir("shell")


def target(cx, cy, r, colour):
    """A small dartboard: rings in the game's colour."""
    body = circle(cx, cy, r, fill="#202020", stroke=colour, width=2)
    body += circle(cx, cy, r * 0.72, stroke=colour, width=1.5)
    body += circle(cx, cy, r * 0.42, stroke=colour, width=1.5)
    for k in range(10):
        a = math.pi * k / 10
        body += line(cx + r * 0.2 * math.cos(a), cy + r * 0.2 * math.sin(a),
                     cx + r * math.cos(a), cy + r * math.sin(a), stroke=colour, width=0.8)
        body += line(cx - r * 0.2 * math.cos(a), cy - r * 0.2 * math.sin(a),
                     cx - r * math.cos(a), cy - r * math.sin(a), stroke=colour, width=0.8)
    body += circle(cx, cy, r * 0.14, fill=colour)
    return body


def dart(x, y, angle, length, colour=WHITE):
    """A dart whose point is at (x, y), flying in from `angle` degrees."""
    a = math.radians(angle)
    dx, dy = math.cos(a), math.sin(a)
    tail_x, tail_y = x + dx * length, y + dy * length
    body = line(x, y, tail_x, tail_y, stroke=colour, width=2.5)
    nx, ny = -dy, dx
    fx, fy = x + dx * length * 0.75, y + dy * length * 0.75
    body += polygon([(fx, fy), (tail_x + nx * 6, tail_y + ny * 6), (tail_x, tail_y),
                     (tail_x - nx * 6, tail_y - ny * 6)], fill=colour)
    return body


# -- the game-selection menu -----------------------------------------------------------------

GAME_W, GAME_H = 201, 101  # 3075 x 1575 twips, less the button's edge
WIDE_W, WIDE_H = 201, 39   # 3075 x 645 twips


def game_button(title, colour, icon):
    body = rect(0, 0, GAME_W, GAME_H, fill=BLACK)
    body += rect(3, 3, GAME_W - 6, GAME_H - 6, stroke=colour, width=2, rx=8)
    body += icon
    size = 24 if len(title) <= 9 else 20
    body += text(GAME_W / 2, 82, size, title)
    return svg(GAME_W, GAME_H, body)


def icon_01(colour):
    return target(100, 34, 24, colour) + dart(100, 34, -35, 44)


def icon_cricket(colour):
    body = ""
    for k, n in enumerate(["15", "16", "17", "18", "19", "20", "B"]):
        x = 28 + k * 24
        body += text(x, 22, 12, n, fill=colour)
    marks = [3, 2, 3, 1, 3, 0, 2]
    for k, m in enumerate(marks):
        x = 28 + k * 24
        if m >= 1:
            body += line(x - 6, 32, x + 6, 46, width=2)
        if m >= 2:
            body += line(x + 6, 32, x - 6, 46, width=2)
        if m >= 3:
            body += circle(x, 39, 9, stroke=WHITE, width=1.5)
    return body


def icon_hunting(colour):
    body = ""
    # antlers over a head
    cx = 100
    body += polygon([(cx - 10, 36), (cx + 10, 36), (cx + 6, 56), (cx - 6, 56)], fill=colour)
    for side in (-1, 1):
        body += line(cx + side * 6, 36, cx + side * 22, 14, stroke=colour, width=3)
        body += line(cx + side * 14, 25, cx + side * 30, 22, stroke=colour, width=2.5)
        body += line(cx + side * 18, 19, cx + side * 16, 6, stroke=colour, width=2.5)
    body += circle(50, 34, 14, stroke=WHITE, width=1.5)
    body += line(36, 34, 64, 34) + line(50, 20, 50, 48)
    return body


def icon_football(colour):
    body = '<ellipse cx="100" cy="34" rx="34" ry="19" fill="#6b3a1e" stroke="%s" stroke-width="2"/>\n' % colour
    body += line(82, 34, 118, 34, width=2)
    for k in range(5):
        x = 88 + k * 6
        body += line(x, 29, x, 39, width=2)
    body += line(40, 10, 40, 58, stroke=colour, width=3) + line(40, 40, 58, 40, stroke=colour, width=3)
    body += line(160, 10, 160, 58, stroke=colour, width=3) + line(142, 40, 160, 40, stroke=colour, width=3)
    return body


def icon_underover(colour):
    body = polygon([(60, 44), (76, 18), (92, 44)], fill=colour)
    body += polygon([(108, 18), (124, 44), (140, 18)], fill=WHITE)
    return body


def icon_bermuda(colour):
    body = polygon([(100, 10), (132, 56), (68, 56)], fill="none", stroke=colour, width=3)
    # a small plane heading into the triangle
    body += polygon([(150, 20), (124, 30), (150, 26)], fill=WHITE)
    body += polygon([(142, 16), (138, 30), (146, 30)], fill=WHITE)
    return body


def icon_practice(colour):
    body = target(100, 34, 24, colour)
    body += dart(96, 30, -40, 40) + dart(104, 37, -25, 40) + dart(100, 33, -55, 40)
    return body


def wide_button(title):
    body = rect(0, 0, WIDE_W, WIDE_H, fill=BLACK)
    body += rect(3, 3, WIDE_W - 6, WIDE_H - 6, stroke=WHITE, width=1.5, rx=6)
    body += text(WIDE_W / 2, 28, 20, title, spacing=2)
    return svg(WIDE_W, WIDE_H, body)


def title_logo():
    w, h = 490, 69  # 7350 x 1035 twips
    body = rect(0, 0, w, h, fill=BLACK)
    body += target(38, 35, 28, "#d2232a")
    body += dart(38, 35, -30, 40)
    body += target(w - 38, 35, 28, "#13894a")
    body += dart(w - 38, 35, -150, 40)
    body += text(w / 2, 45, 30, "DARTBOARD GAMES")
    body += line(84, 60, w - 84, 60, stroke="#d2232a", width=2)
    return svg(w, h, body)


# -- dialogs -----------------------------------------------------------------------------------

def dialog_button(title, w=109, h=29):  # 1695 x 495 twips
    body = rect(0, 0, w, h, fill=BLACK)
    body += rect(2, 2, w - 4, h - 4, stroke=WHITE, width=1.5, rx=5)
    body += text(w / 2, 21, 16, title)
    return svg(w, h, body)


def model_title():
    w, h = 180, 45  # 2700 x 675 twips
    return svg(w, h, rect(0, 0, w, h, fill=BLACK) + text(w / 2, 34, 30, "MODEL#", spacing=2))


def model_board_back():
    """The back of the board cabinet, with the model label marked."""
    w, h = 192, 208  # 2880 x 3120 twips
    body = rect(0, 0, w, h, fill=BLACK)
    body += rect(16, 12, 160, 184, fill="#3a3a3a", stroke=WHITE, width=2, rx=10)
    # the hanging bracket and the battery cover
    body += rect(76, 22, 40, 12, fill="#1c1c1c", stroke="#bbbbbb", width=1.5, rx=3)
    body += rect(60, 150, 72, 30, fill="#1c1c1c", stroke="#bbbbbb", width=1.5, rx=3)
    body += text(96, 170, 9, "BATTERY", fill="#bbbbbb", weight="normal")
    # the cable outlet
    body += circle(150, 170, 5, fill="#1c1c1c", stroke="#bbbbbb", width=1.5)
    # the model label, framed and pointed at
    body += rect(46, 70, 100, 46, fill="#f4f4f4", stroke="#ffcc00", width=3, rx=2)
    body += text(96, 88, 10, "MODEL#", fill=BLACK)
    body += text(96, 105, 11, "QMX4702", fill=BLACK)
    body += line(170, 50, 150, 70, stroke="#ffcc00", width=3)
    body += polygon([(146, 74), (150, 62), (158, 70)], fill="#ffcc00")
    return svg(w, h, body)


# -- the game-over box -------------------------------------------------------------------------

BOX_W = 533  # 7995 twips


def gameover_default():
    """The frame of the winner's panel. The panel itself is left clear, so the box's back
    colour shows through it (a frozen-rule violation changes that colour)."""
    h = 276  # 4140 twips
    body = rect(3, 3, BOX_W - 6, 190, stroke="#8a6400", width=3)
    # laurels on both sides of the winner's name
    for side in (-1, 1):
        cx = BOX_W / 2 + side * 232
        for k in range(6):
            y = 40 + k * 20
            body += ('<ellipse cx="%.1f" cy="%d" rx="9" ry="4" fill="#2f7d32" '
                     'transform="rotate(%d %.1f %d)"/>\n' % (cx + side * (k % 2) * 6, y,
                                                                -30 * side, cx, y))
    body += rect(0, 196, BOX_W, h - 196, fill=BLACK)
    body += rect(0, 196, BOX_W, 4, fill="#8a6400")
    return svg(BOX_W, h, body)


def gameover_win(team_colour):
    h = 617  # 9255 twips
    body = rect(0, 0, BOX_W, h, fill=BLACK)
    body += rect(0, 0, BOX_W, 66, fill=team_colour)
    body += rect(0, 66, BOX_W, 130, fill="#1d6b2a")
    for k in range(1, 10):
        x = k * BOX_W / 10
        body += line(x, 66, x, 196, stroke="#e8e8e8", width=1.5)
    # the goal post
    body += line(BOX_W / 2, 196, BOX_W / 2, 150, stroke="#ffd21f", width=5)
    body += line(BOX_W / 2 - 60, 150, BOX_W / 2 + 60, 150, stroke="#ffd21f", width=5)
    body += line(BOX_W / 2 - 60, 150, BOX_W / 2 - 60, 76, stroke="#ffd21f", width=5)
    body += line(BOX_W / 2 + 60, 150, BOX_W / 2 + 60, 76, stroke="#ffd21f", width=5)
    body += rect(0, 196, BOX_W, 4, fill=team_colour)
    return svg(BOX_W, h, body)


def gameover_button(title, colour=WHITE):
    w, h = 158, 48  # 2430 x 780 twips
    body = rect(0, 0, w, h, fill=BLACK)
    body += rect(2, 2, w - 4, h - 4, stroke=colour, width=2, rx=7)
    body += text(w / 2, 31, 18, title, fill=colour)
    return svg(w, h, body)


def mvp_star():
    w, h = 28, 24
    pts = []
    for k in range(10):
        r = 11 if k % 2 == 0 else 4.5
        a = -math.pi / 2 + k * math.pi / 5
        pts.append((14 + r * math.cos(a), 13 + r * math.sin(a)))
    return svg(w, h, polygon(pts, fill="#ffd21f"))


PICTURES = {
    "menu_title": title_logo(),
    "menu_01": game_button("'01 GAMES", "#ff0000", icon_01("#ff0000")),
    "menu_cricket": game_button("CRICKET", "#00ffff", icon_cricket("#00ffff")),
    "menu_hunting": game_button("HUNTING", "#ff8000", icon_hunting("#ff8000")),
    "menu_football": game_button("FOOTBALL", "#808000", icon_football("#a0a000")),
    "menu_underover": game_button("UNDER / OVER", "#ffff00", icon_underover("#ffff00")),
    "menu_bermuda": game_button("BERMUDA", "#00ff00", icon_bermuda("#00ff00")),
    "menu_practice": game_button("PRACTICE", "#ff00ff", icon_practice("#ff00ff")),
    "menu_options": wide_button("OPTIONS"),
    "menu_exit": wide_button("EXIT"),
    "dialog_ok": dialog_button("OK"),
    "dialog_cancel": dialog_button("CANCEL"),
    "model_title": model_title(),
    "model_board_back": model_board_back(),
    "gameover_default": gameover_default(),
    "gameover_win1": gameover_win("#c00000"),
    "gameover_win2": gameover_win("#0030c0"),
    "gameover_continue": gameover_button("CONTINUE"),
    "gameover_main_menu": gameover_button("MAIN MENU"),
    "gameover_play_again": gameover_button("PLAY AGAIN"),
    "gameover_next_game": gameover_button("NEXT GAME", "#ffff00"),
    "gameover_mvp": mvp_star(),
}


def main():
    for name, content in PICTURES.items():
        svgkit.write(OUT_DIR, name, content)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the pictures of the Bermuda forms: the set-up form's title, the seven frames of
the sea, the twenty-six frames of the plane (level flight, dipping, diving, and going
under), and the cover of a dart still to come.

Each picture is drawn at the size, in pixels, of the control that shows it (the control's
twips / 15); the controls stretch them. The plane's frames are drawn in the coordinates
of the sea picture shifted by the plane control's offset, so that the sea line of the
two meets.

Run from anywhere: python3 tools/make_bermuda_pictures.py
"""

import math

import svgkit
from svgkit import BLACK, SERIF, WHITE, circle, line, path, polygon, rect, svg, text

OUT_DIR = svgkit.out_dir("party")

SKY = "#103858"
SEA = "#0a4f7a"
SEA_DARK = "#063a5c"
FOAM = "#d8f0ff"
BODY = "#b8bcc4"
BODY_DARK = "#6c7078"
RED = "#e03020"
YELLOW = "#ffe040"
GREEN = "#20c040"

SEA_W, SEA_H = 351, 239  # imgWater: 5265 x 3585 twips
SEA_LINE = 160  # y of the water's surface in the sea picture
PLANE_DX, PLANE_DY = 8, 48  # imgP38 lies 120, 720 twips right of and below imgWater
PLANE_W, PLANE_H = 290, 152  # imgP38: 4350 x 2280 twips
NARROW = [232, 168, 110, 66, 35]  # frames 21..25 narrow round their centre
WATER_Y = SEA_LINE - PLANE_DY  # the surface in the plane's pictures


def sea(frame):
    """The sea of frame 1..7: the wave crests move one seventh of a wave each frame."""
    body = rect(0, 0, SEA_W, SEA_H, fill=SKY)
    for x, y, r in ((60, 40, 14), (84, 34, 18), (110, 42, 12), (262, 58, 12), (282, 52, 16)):
        body += circle(x, y, r, fill="#2a5878")
    body += rect(0, SEA_LINE, SEA_W, SEA_H - SEA_LINE, fill=SEA)
    wave = 50.0
    shift = (frame - 1) * wave / 7
    for row, y in enumerate((SEA_LINE, SEA_LINE + 26, SEA_LINE + 52)):
        offset = shift * (1 if row % 2 == 0 else -1) + row * 17
        x = -wave + (offset % wave)
        while x < SEA_W:
            d = f"M{x:.1f},{y + 6} Q{x + wave / 4:.1f},{y - 6} {x + wave / 2:.1f},{y + 6}"
            body += path(d, stroke=FOAM if row == 0 else SEA_DARK, width=3 if row == 0 else 2)
            x += wave
    svgkit.write(OUT_DIR, f"bermuda_sea{frame}", svg(SEA_W, SEA_H, body))


def plane_shape(cx, cy, angle, scale=1.0):
    """A propeller plane seen from the side, nose to the right, turned `angle` degrees
    nose down round (cx, cy)."""
    def pts(points):
        a = math.radians(angle)
        out = []
        for x, y in points:
            x, y = x * scale, y * scale
            out.append((cx + x * math.cos(a) - y * math.sin(a),
                        cy + x * math.sin(a) + y * math.cos(a)))
        return out

    body = polygon(pts([(-90, -4), (60, -10), (88, -4), (92, 4), (60, 10), (-80, 6)]),
                   fill=BODY, stroke=BODY_DARK, width=1.5)  # fuselage
    body += polygon(pts([(-92, -4), (-104, -30), (-88, -30), (-70, -4)]), fill=BODY,
                    stroke=BODY_DARK, width=1.5)  # fin
    body += polygon(pts([(-96, 2), (-70, 2), (-74, 8), (-96, 8)]), fill=BODY_DARK)  # tailplane
    body += polygon(pts([(-10, 2), (40, 2), (30, 12), (-20, 12)]), fill=BODY_DARK)  # wing
    body += polygon(pts([(30, -10), (54, -9), (44, -3), (26, -3)]), fill="#80c8ff",
                    stroke=BODY_DARK, width=1)  # canopy
    body += polygon(pts([(-60, -2), (-40, -2), (-40, 3), (-60, 3)]), fill=RED)  # stripe
    body += polygon(pts([(93, -22), (97, -22), (97, 22), (93, 22)]), fill="#404040")  # propeller
    return body


def plane(frame):
    """Frame 0 level, 1 dipping, 2 diving; 3..20 the dive down to the water."""
    if frame == 0:
        cx, cy, angle = 150, 44, 0
    elif frame == 1:
        cx, cy, angle = 152, 48, 12
    elif frame == 2:
        cx, cy, angle = 154, 54, 28
    else:
        t = (frame - 3) / 17  # 0 at frame 3, 1 at frame 20
        cx = 156 + 20 * t
        cy = 60 + (WATER_Y - 60 + 6) * t
        angle = 34 + 30 * t
        # a wobble as the plane spins down
        angle += 6 * math.sin(frame * 1.3)
    body = plane_shape(cx, cy, angle)
    if frame >= 3:
        # smoke trailing from the engine
        for k in range(1, 4):
            a = math.radians(angle)
            x = cx - k * 26 * math.cos(a)
            y = cy - k * 26 * math.sin(a)
            body += circle(x, y, 6 + 3 * k, fill="#505050")
    if frame >= 17:
        spray = (frame - 16) * 6
        body += splash(cx + 40, WATER_Y, spray)
    svgkit.write(OUT_DIR, f"bermuda_plane{frame}", svg(PLANE_W, PLANE_H, body))


def splash(x, y, size):
    body = ""
    for k, dx in enumerate((-1.0, -0.5, 0.0, 0.5, 1.0)):
        h = size * (1.4 - abs(dx))
        body += polygon([(x + dx * size - 3, y), (x + dx * size * 1.3, y - h),
                         (x + dx * size + 3, y)], fill=FOAM)
    return body


def going_under(frame):
    """Frames 21..25: the tail sinks into the foam, drawn for the narrowed control."""
    k = frame - 21
    w = NARROW[k]
    cx = w / 2
    body = ""
    sink = 10 + k * 9  # how far the fin has gone under
    fin_h = max(4, 40 - sink)
    if k < 4:
        s = w / PLANE_W * 1.1 + 0.3
        body += polygon([(cx - 10 * s, WATER_Y), (cx - 4 * s, WATER_Y - fin_h),
                         (cx + 8 * s, WATER_Y - fin_h), (cx + 12 * s, WATER_Y)],
                        fill=BODY, stroke=BODY_DARK, width=1)
    body += splash(cx, WATER_Y + 2, max(6, w / 3.2))
    body += rect(0, WATER_Y, w, PLANE_H - WATER_Y, fill="none")
    for r in range(3):
        rr = (k + 1) * 4 + r * 6
        if rr < w / 2:
            body += path(f"M{cx - rr:.1f},{WATER_Y + 4} Q{cx:.1f},{WATER_Y + 10} "
                         f"{cx + rr:.1f},{WATER_Y + 4}", stroke=FOAM, width=2)
    svgkit.write(OUT_DIR, f"bermuda_plane{frame}", svg(w, PLANE_H, body))


def dart_cover():
    w, h = 201, 45
    y = h / 2
    body = rect(0, 0, w, h, fill="#204030", stroke="#60a080", width=2, rx=6)
    body += polygon([(20, y), (48, y - 3), (48, y + 3)], fill="#d0d0d0")  # point
    body += rect(48, y - 6, 52, 12, fill="#3070c0", stroke=BLACK, width=1, rx=5)  # barrel
    for x in range(54, 100, 9):
        body += line(x, y - 6, x, y + 6, "#1a3a6a", 2)
    body += rect(100, y - 2, 42, 4, fill="#f0f0f0")  # shaft
    body += polygon([(142, y), (184, y - 16), (176, y)], fill=YELLOW, stroke=BLACK, width=1)
    body += polygon([(142, y), (184, y + 16), (176, y)], fill=GREEN, stroke=BLACK, width=1)
    svgkit.write(OUT_DIR, "bermuda_dart", svg(w, h, body))


def title():
    w, h = 428, 60
    body = rect(0, 0, w, h, fill=BLACK)
    body += rect(0, 44, w, 16, fill=SEA)
    for x in range(0, w, 24):
        body += path(f"M{x},{48} Q{x + 6},{42} {x + 12},{48}", stroke=FOAM, width=2)
    body += text(w / 2, 38, 34, "BERMUDA", fill=YELLOW, family=SERIF, spacing=4)
    body += plane_shape(42, 22, 8, 0.28)
    body += plane_shape(386, 26, 40, 0.28)
    svgkit.write(OUT_DIR, "bermuda_title", svg(w, h, body))


def main():
    title()
    dart_cover()
    for frame in range(1, 8):
        sea(frame)
    for frame in range(0, 21):
        plane(frame)
    for frame in range(21, 26):
        going_under(frame)


if __name__ == "__main__":
    main()

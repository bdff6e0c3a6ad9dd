#!/usr/bin/env python3
"""Draws the pictures of the statistics screen: its title, its picture buttons, the arrow
that says the season frame holds more boxes than it shows, and the title picture of each
game that heads a report.

Buttons are drawn at the size, in pixels, of the button that shows them (twips / 15) less
the 2-pixel edge a picture button keeps free; the other pictures at their control's size.

Run from anywhere: python3 tools/make_stats_pictures.py
"""

import svgkit
from svgkit import BLACK, WHITE, polygon, px, rect, svg, text

OUT_DIR = svgkit.out_dir("stats")

ACCENT = "#c00000"
GOLD = "#ffd040"


button = svgkit.plate_button


def page_button(twips_w, twips_h, pointing_left):
    """A page button: an outlined plate with a triangle pointing back or on."""
    w, h = px(twips_w) - 4, px(twips_h) - 4
    body = rect(0, 0, w, h, fill=BLACK)
    body += rect(1.5, 1.5, w - 3, h - 3, stroke=WHITE, width=1.5, rx=min(6, h / 4))
    cx, cy, s = w / 2, h / 2, h * 0.28
    if pointing_left:
        points = [(cx - s, cy), (cx + s, cy - s), (cx + s, cy + s)]
    else:
        points = [(cx + s, cy), (cx - s, cy - s), (cx - s, cy + s)]
    body += polygon(points, fill=WHITE)
    return svg(w, h, body)


def title(twips_w, twips_h, label, size):
    """A title: the label in large white capitals over a red rule."""
    return svgkit.ruled_title(twips_w, twips_h, label, size, ACCENT)


def game_tag(twips_w, twips_h, lines, size):
    """A game's report heading: its name in gold capitals, one or two lines."""
    w, h = px(twips_w), px(twips_h)
    body = rect(0, 0, w, h, fill=BLACK)
    step = size * 1.15
    first = h / 2 - step * (len(lines) - 1) / 2 + size * 0.36
    for i, label in enumerate(lines):
        body += text(w / 2, f"{first + i * step:.1f}", size, label, fill=GOLD, spacing=1)
    return svg(w, h, body)


def arrow(twips_w, twips_h):
    """A downward arrow: the frame unfolds under the mouse."""
    w, h = px(twips_w), px(twips_h)
    body = rect(0, 0, w, h, fill=BLACK)
    body += polygon([(w * 0.25, h * 0.2), (w * 0.75, h * 0.2), (w * 0.5, h * 0.85)], fill=WHITE)
    return svg(w, h, body)


PICTURES = {
    "title": title(3360, 780, "STATISTICS", 30),
    "go": button(975, 450, "GO", 14),
    "previous": page_button(675, 375, True),
    "next": page_button(675, 375, False),
    "cancel": button(1215, 375, "CANCEL", 12),
    "arrow": arrow(480, 255),
    "tag_01": game_tag(2535, 510, ["'01 GAMES"], 22),
    "tag_cricket": game_tag(2025, 510, ["CRICKET"], 22),
    "tag_hunter": game_tag(2355, 510, ["HUNTER"], 22),
    "tag_football": game_tag(3855, 510, ["FOOTBALL"], 22),
    "tag_under_over": game_tag(2025, 855, ["UNDER", "OVER"], 20),
    "tag_bermuda": game_tag(3855, 510, ["BERMUDA"], 22),
    "tag_practice": game_tag(2025, 510, ["PRACTICE"], 22),
}


def main():
    for name, content in PICTURES.items():
        svgkit.write(OUT_DIR, name, content)


if __name__ == "__main__":
    main()

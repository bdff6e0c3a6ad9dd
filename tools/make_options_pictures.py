#!/usr/bin/env python3
"""Draws the pictures of the options hub and its settings screens.

Titles and buttons are white capitals on black. A button picture is drawn at the size, in
pixels, of the button that shows it (its twips / 15) less the 2-pixel edge a picture button
keeps free, so nothing is scaled on screen; titles are drawn at their control's size.

Run from anywhere: python3 tools/make_options_pictures.py
"""

import os

import svgkit
from svgkit import BLACK, WHITE, line, rect, svg, text

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.join(HERE, "..", "assets", "pictures", "options")

ACCENT = "#c00000"


def px(twips):
    return round(twips / 15)


def button(twips_w, twips_h, label, size, colour=WHITE):
    """A button picture: an outlined plate with the label in capitals (white; grey for a
    button that cannot be used)."""
    w, h = px(twips_w) - 4, px(twips_h) - 4
    body = rect(0, 0, w, h, fill=BLACK)
    body += rect(1.5, 1.5, w - 3, h - 3, stroke=colour, width=1.5, rx=min(6, h / 4))
    baseline = h / 2 + size * 0.36
    body += text(w / 2, f"{baseline:.1f}", size, label, fill=colour)
    return svg(w, h, body)


def title(twips_w, twips_h, label, size):
    """A title: the label in large white capitals over a red rule."""
    w, h = px(twips_w), px(twips_h)
    body = rect(0, 0, w, h, fill=BLACK)
    baseline = h * 0.5 + size * 0.36 - 3
    body += text(w / 2, f"{baseline:.1f}", size, label, spacing=2)
    body += line(w * 0.08, h - 3, w * 0.92, h - 3, ACCENT, 2)
    return svg(w, h, body)


PICTURES = {
    # the hub: title 3555 x 855, buttons 3555 x 615
    "hub_title": title(3555, 855, "OPTIONS", 34),
    "hub_model": button(3555, 615, "MODEL#", 20),
    "hub_time_delay": button(3555, 615, "TIME DELAY", 20),
    "hub_sounds": button(3555, 615, "SOUNDS", 20),
    "hub_player_list": button(3555, 615, "PLAYER LIST", 20),
    "hub_statistics": button(3555, 615, "STATISTICS", 20),
    "hub_remote_setup": button(3555, 615, "REMOTE SETUP", 20),
    "hub_computer": button(3555, 615, "COMPUTER", 20),
    "hub_return": button(3555, 615, "RETURN", 20),
    # the settings screens
    "remote_title": title(6405, 630, "REMOTE PLAYER SETUP", 26),
    "sounds_title": title(3600, 630, "SOUNDS", 28),
    "delay_title": title(3600, 630, "TIME DELAY", 28),
    "names_title": title(4005, 600, "PLAYER LIST", 24),
    "ok": button(1215, 495, "OK", 16),
    "cancel": button(1215, 495, "CANCEL", 15),
    # the roster editor's smaller buttons
    "ok_small": button(615, 375, "OK", 12),
    "cancel_small": button(1215, 375, "CANCEL", 12),
    "add_player": button(1815, 375, "ADD PLAYER", 12),
    "edit": button(795, 285, "EDIT", 10),
    "edit_off": button(795, 285, "EDIT", 10, colour="#606060"),
}


def main():
    for name, content in PICTURES.items():
        svgkit.write(OUT_DIR, name, content)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Draws the pictures of the options hub and its settings screens.

Titles and buttons are white capitals on black. A button picture is drawn at the size, in
pixels, of the button that shows it (its twips / 15) less the 2-pixel edge a picture button
keeps free, so nothing is scaled on screen; titles are drawn at their control's size.

Run from anywhere: python3 tools/make_options_pictures.py
"""

import svgkit

OUT_DIR = svgkit.out_dir("options")

ACCENT = "#c00000"


button = svgkit.plate_button


def title(twips_w, twips_h, label, size):
    """A title: the label in large white capitals over a red rule."""
    return svgkit.ruled_title(twips_w, twips_h, label, size, ACCENT)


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

"""The SVG pieces the picture scripts share: the document, the shapes and the text they
draw with, and writing a picture into its folder. Each piece is one element as text, so
a script builds a picture by adding strings.

An attribute that only some pictures carry (a line's cap, a polygon's round joins, a
text's outline or letter spacing) is written only when it is asked for, so each script's
pictures keep the bytes they were committed with.
"""

import functools
import os

FONT = "DejaVu Sans"
SERIF = "DejaVu Serif"
WHITE = "#ffffff"
BLACK = "#000000"
YELLOW = "#ffff00"
ORANGE = "#ff8000"

PICTURES_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "pictures")


def out_dir(folder):
    """The folder of assets/pictures that a script writes its pictures into."""
    return os.path.join(PICTURES_DIR, folder)


def px(twips):
    """A control's size in pixels: its twips / 15."""
    return round(twips / 15)


def svg(width, height, body, defs="", view=None):
    view = view or f"0 0 {width} {height}"
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
        f'width="{width}" height="{height}" viewBox="{view}">\n'
        + (f"<defs>\n{defs}</defs>\n" if defs else "")
        + f"{body}</svg>\n"
    )


def text(x, y, size, content, fill=WHITE, anchor="middle", weight="bold", family=FONT,
         spacing=None, stroke=None, stroke_width=0):
    outline = f' stroke="{stroke}" stroke-width="{stroke_width}"' if stroke is not None else ""
    extra = f' letter-spacing="{spacing}"' if spacing is not None else ""
    return (
        f'<text x="{x}" y="{y}" font-family="{family}" font-size="{size}" '
        f'font-weight="{weight}" fill="{fill}"{outline} text-anchor="{anchor}"{extra}>'
        f"{content}</text>\n"
    )


def rect(x, y, w, h, fill="none", stroke="none", width=1, rx=0):
    return (
        f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" '
        f'stroke="{stroke}" stroke-width="{width}"/>\n'
    )


def circle(cx, cy, r, fill="none", stroke="none", width=1):
    return (
        f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{stroke}" '
        f'stroke-width="{width}"/>\n'
    )


def line(x1, y1, x2, y2, stroke=WHITE, width=1, cap=None):
    ends = f' stroke-linecap="{cap}"' if cap is not None else ""
    return (
        f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{stroke}" '
        f'stroke-width="{width}"{ends}/>\n'
    )


def round_line(x1, y1, x2, y2, stroke=WHITE, width=1, cap="round"):
    """A line whose ends are round unless asked otherwise."""
    return line(x1, y1, x2, y2, stroke, width, cap)


def path(d, fill="none", stroke="none", width=1):
    return (
        f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{width}" '
        f'stroke-linejoin="round"/>\n'
    )


def polygon(points, fill="none", stroke="none", width=1, join=None):
    pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    joins = f' stroke-linejoin="{join}"' if join is not None else ""
    return f'<polygon points="{pts}" fill="{fill}" stroke="{stroke}" stroke-width="{width}"{joins}/>\n'


def write(out_dir, name, content):
    """Writes the picture `name`.svg into `out_dir`, making the folder when it is new."""
    os.makedirs(out_dir, exist_ok=True)
    with open(os.path.join(out_dir, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(content)


def writer(folder):
    """write(name, content) into the folder `folder` of assets/pictures."""
    return functools.partial(write, out_dir(folder))


def plate_button(twips_w, twips_h, label, size, colour=WHITE):
    """A picture button's picture: an outlined plate with the label in capitals, drawn at
    the button's size less the 2-pixel edge a picture button keeps free."""
    w, h = px(twips_w) - 4, px(twips_h) - 4
    body = rect(0, 0, w, h, fill=BLACK)
    body += rect(1.5, 1.5, w - 3, h - 3, stroke=colour, width=1.5, rx=min(6, h / 4))
    baseline = h / 2 + size * 0.36
    body += text(w / 2, f"{baseline:.1f}", size, label, fill=colour)
    return svg(w, h, body)


def ruled_title(twips_w, twips_h, label, size, rule):
    """A title: the label in large white capitals over a rule of the colour `rule`."""
    w, h = px(twips_w), px(twips_h)
    body = rect(0, 0, w, h, fill=BLACK)
    baseline = h * 0.5 + size * 0.36 - 3
    body += text(w / 2, f"{baseline:.1f}", size, label, spacing=2)
    body += line(w * 0.08, h - 3, w * 0.92, h - 3, rule, 2)
    return svg(w, h, body)

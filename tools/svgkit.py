"""The SVG pieces the picture scripts share: the document, the shapes and the text they
draw with, and writing a picture into its folder. Each piece is one element as text, so
a script builds a picture by adding strings.

An attribute that only some pictures carry (a line's cap, a polygon's round joins, a
text's outline or letter spacing) is written only when it is asked for, so each script's
pictures keep the bytes they were committed with.
"""

import os

FONT = "DejaVu Sans"
WHITE = "#ffffff"
BLACK = "#000000"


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

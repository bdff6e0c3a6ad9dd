#!/usr/bin/env python3
"""Writes assets/data/FootballPos.dat: the ball positions of the Football kick animation.

80 records "Left,Top" (CR LF), pixels of the goal-post pop-up (480 x 264 pixels), each the
top-left corner of that frame's ball picture (at most 32 x 32 pixels, smaller as the ball
flies away). Records 1..30 are the three made kicks, path by path, frames 1..10; records
31..80 the five missed kicks: 1 strikes the left post and 2 the right post (at frame 8),
3 flies wide left, 4 wide right, 5 falls short.

The paths assume the goal-post picture's uprights stand about x = 150 and x = 330 and the
crossbar lies about y = 130; a kick starts at the bottom centre. Run from the repository
root: python3 tools/make_kick_paths.py
"""
import math
import os

WIDTH, HEIGHT, BALL = 480, 264, 32
START = (224, 226)
LEFT_POST, RIGHT_POST, CROSSBAR = 150, 330, 130


def flight(end, frames=10, start=START):
    """A kick seen from behind: steady sideways drift, rising fast and then slowing."""
    (x0, y0), (x1, y1) = start, end
    points = []
    for f in range(1, frames + 1):
        t = f / frames
        rise = 1 - (1 - t) ** 2
        points.append((round(x0 + (x1 - x0) * t), round(y0 + (y1 - y0) * rise)))
    return points


def off_the_post(post_x, away):
    """Seven frames to the upright, the hit at frame 8, then the ball drops back off it."""
    hit = (post_x - BALL // 2, CROSSBAR - 20)
    points = flight(hit, frames=8)
    points.append((hit[0] + away * 14, hit[1] + 22))
    points.append((hit[0] + away * 26, hit[1] + 58))
    return points


def short():
    """Rises to below the crossbar by frame 6, then falls back toward the field."""
    up = flight((236, CROSSBAR + 24), frames=6)
    down = [(236 + 2 * k, CROSSBAR + 24 + 4 * k * k) for k in range(1, 5)]
    return up + down


GOOD = [flight((228, 34)), flight((186, 46)), flight((272, 40))]
MISS = [
    off_the_post(LEFT_POST, -1),
    off_the_post(RIGHT_POST, +1),
    flight((58, 44)),
    flight((392, 38)),
    short(),
]


def main():
    paths = GOOD + MISS
    lines = []
    for path in paths:
        assert len(path) == 10
        for left, top in path:
            assert 0 <= left <= WIDTH - BALL and 0 <= top <= HEIGHT - BALL, (left, top)
            lines.append(f"{left},{top}\r\n")
    assert len(lines) == 80
    out = os.path.join(os.path.dirname(__file__), "..", "assets", "data", "FootballPos.dat")
    with open(out, "wb") as f:
        f.write("".join(lines).encode("ascii"))


if __name__ == "__main__":
    main()

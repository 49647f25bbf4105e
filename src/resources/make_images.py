#!/usr/bin/env python3
"""Writes the program's pictures: the icons and bitmaps as small SVG files, the download
animation as a PNG strip of frames, and Images.qrc that lists them all.

Run it after changing a picture (python3 src/resources/make_images.py); the files it writes
are kept in git, so the build needs nothing but Qt. One palette and one line weight keep the
set alike: flat colours, a dark outline, strokes on half pixels so that small pictures stay
sharp at their own size.
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# --- palette -------------------------------------------------------------------------------
INK = "#1d2540"
BLUE, BLUE_D, BLUE_L = "#2e6bd1", "#1b3c8c", "#a9c8f5"
RED, RED_D = "#d63a2f", "#8c1c1c"
GREEN, GREEN_D = "#2f9e4a", "#1f6b33"
YELLOW, YELLOW_D, YELLOW_L = "#f6c343", "#b98712", "#fde9a6"
ORANGE, PURPLE = "#ee8a2a", "#7c55c7"
GEM, GEM_L = "#4cc3e3", "#e3f8fd"
WHITE, GREY, GREY_L = "#ffffff", "#7d8797", "#dfe3ea"
NAVY, NAVY_D = "#1a2a6c", "#0f1940"
BROWN, BROWN_D = "#b37837", "#6e4516"


# --- SVG helpers ---------------------------------------------------------------------------
def num(v):
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def attrs(fill=None, stroke=None, sw=1.0, extra=""):
    out = f' fill="{fill or "none"}"'
    if stroke:
        out += f' stroke="{stroke}" stroke-width="{num(sw)}" stroke-linejoin="round"'
    return out + (f" {extra}" if extra else "")


def rect(x, y, w, h, fill=None, stroke=INK, sw=1.0, rx=0):
    r = f' rx="{num(rx)}"' if rx else ""
    return f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"{r}{attrs(fill, stroke, sw)}/>'


def circle(cx, cy, r, fill=None, stroke=INK, sw=1.0):
    return f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"{attrs(fill, stroke, sw)}/>'


def ellipse(cx, cy, rx, ry, fill=None, stroke=INK, sw=1.0, rotate=0):
    t = f' transform="rotate({num(rotate)} {num(cx)} {num(cy)})"' if rotate else ""
    return (f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}"'
            f'{attrs(fill, stroke, sw)}{t}/>')


def line(x1, y1, x2, y2, stroke=INK, sw=1.0):
    return (f'<line x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}"'
            f' stroke="{stroke}" stroke-width="{num(sw)}" stroke-linecap="round"/>')


def poly(points, fill=None, stroke=INK, sw=1.0, closed=True):
    pts = " ".join(f"{num(x)},{num(y)}" for x, y in points)
    tag = "polygon" if closed else "polyline"
    extra = "" if closed else 'stroke-linecap="round"'
    return f'<{tag} points="{pts}"{attrs(fill, stroke, sw, extra)}/>'


def path(d, fill=None, stroke=INK, sw=1.0, extra=""):
    return f'<path d="{d}"{attrs(fill, stroke, sw, extra)}/>'


def group(body, transform):
    return f'<g transform="{transform}">{"".join(body)}</g>'


def smooth(points, closed=False):
    """A path through the points (Catmull-Rom curve written as cubic Beziers)."""
    pts = list(points)
    n = len(pts)
    d = f"M{num(pts[0][0])},{num(pts[0][1])}"
    last = n if closed else n - 1
    for i in range(last):
        p0 = pts[(i - 1) % n] if (closed or i > 0) else pts[i]
        p1, p2 = pts[i], pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{num(c1[0])},{num(c1[1])} {num(c2[0])},{num(c2[1])} {num(p2[0])},{num(p2[1])}"
    return d + (" Z" if closed else "")


def svg(width, height, body, title):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}"'
            f' viewBox="0 0 {width} {height}">\n<title>{title}</title>\n'
            + "\n".join(body) + "\n</svg>\n")


# --- motifs --------------------------------------------------------------------------------
# Two profiles facing each other, drawn on a 64-pixel square; smaller pictures scale it.
PROFILE = [(15, 0), (18.5, 9), (20, 16.5), (19, 20), (21, 24), (27, 31), (26, 33), (22, 34),
           (23.5, 37), (21, 39), (23, 41.5), (21, 44), (22.5, 47.5), (20, 51), (16, 53),
           (15, 64)]


def faces(scale, frame=True):
    size = 64 * scale
    face = path(smooth(PROFILE) + " L0,64 L0,0 Z", fill=BLUE, stroke=None)
    body = [rect(0, 0, size, size, fill=YELLOW, stroke=None),
            group([face], f"scale({num(scale)})"),
            group([face], f"matrix({num(-scale)} 0 0 {num(scale)} {num(size)} 0)")]
    if frame:
        body.append(rect(0.5, 0.5, size - 1, size - 1, stroke=YELLOW_D))
    return body


def gem(cx, cy, r):
    return [poly([(cx, cy - r), (cx + r, cy), (cx, cy + r), (cx - r, cy)], fill=GEM, stroke=INK,
                 sw=0.8),
            poly([(cx, cy - r * 0.55), (cx + r * 0.45, cy), (cx, cy)], fill=GEM_L, stroke=None)]


def block(x, y, s, colour, with_gem=False):
    out = [rect(x + 0.5, y + 0.5, s, s, fill=colour)]
    if with_gem:
        out += gem(x + 0.5 + s / 2, y + 0.5 + s / 2, s * 0.3)
    return out


def blocks_pile():  # a pile of blocks, with gems
    out = []
    for i, c in enumerate((RED, BLUE, GREEN)):
        out += block(2 + 9 * i, 21, 9, c, with_gem=(i != 1))
    for i, c in enumerate((YELLOW, ORANGE)):
        out += block(6.5 + 9 * i, 12, 9, c)
    out += block(11, 3, 9, PURPLE, with_gem=True)
    return out


def blocks_steps():  # blocks in steps, with gems
    colours = (RED, BLUE, GREEN)
    out = []
    for col in range(3):
        for row in range(col + 1):
            top = row == col
            out += block(2 + 9 * col, 21 - 9 * row, 9, (colours[col], YELLOW, ORANGE)[row],
                         with_gem=top)
    return out


def blocks_few():  # a few blocks, with gems
    return (block(3, 18, 11, BLUE, with_gem=True) + block(15, 18, 11, RED)
            + block(9, 6, 11, GREEN, with_gem=True))


def folder_closed(s=1.0):
    body = [path("M3.5,7.5 H12 L14.5,10.5 H28.5 V27.5 H3.5 Z", fill=YELLOW, stroke=YELLOW_D),
            rect(3.5, 11.5, 25, 16, fill=YELLOW_L, stroke=YELLOW_D),
            line(4.5, 12.5, 27.5, 12.5, stroke=WHITE)]
    return [group(body, f"scale({num(s)})")] if s != 1.0 else body


def folder_open():
    return [path("M2.5,7.5 H11 L13.5,10.5 H26.5 V27.5 H2.5 Z", fill=YELLOW, stroke=YELLOW_D),
            rect(6.5, 12.5, 17, 12, fill=WHITE, stroke=GREY),
            line(9, 16, 21, 16, stroke=GREY_L), line(9, 19, 19, 19, stroke=GREY_L),
            poly([(2.5, 27.5), (8.5, 15.5), (31.5, 15.5), (25.5, 27.5)], fill=YELLOW_L,
                 stroke=YELLOW_D)]


def atom():
    out = []
    for angle, colour in ((0, RED), (60, BLUE), (120, GREEN)):
        out.append(ellipse(16, 16, 13.5, 5, stroke=colour, sw=2, rotate=angle))
    for angle, colour in ((0, RED), (60, BLUE), (120, GREEN)):
        a = math.radians(angle)
        out.append(circle(16 + 13.5 * math.cos(a), 16 + 13.5 * math.sin(a), 1.8, fill=colour,
                          stroke=INK, sw=0.6))
    out.append(circle(16, 16, 3.2, fill=INK, stroke=None))
    return out


def knot(size):
    """Two loops, dark red and blue, woven through each other: red lies over blue at the top
    and bottom crossings, blue over red at the left and right."""
    c = size / 2
    rx, ry, sw = size * 0.4, size * 0.2, size * 0.12

    def loop(angle, t):
        a = math.radians(angle)
        x, y = rx * math.cos(t), ry * math.sin(t)
        return (c + x * math.cos(a) - y * math.sin(a), c + x * math.sin(a) + y * math.cos(a))

    steps = 120
    red = [loop(45, 2 * math.pi * i / steps) for i in range(steps + 1)]
    blue = [loop(-45, 2 * math.pi * i / steps) for i in range(steps + 1)]
    out = [poly(red, stroke=RED_D, sw=sw, closed=False),
           poly(blue, stroke=BLUE, sw=sw, closed=False)]
    # the red loop once more where it passes over the blue one
    run = []
    for x, y in red + [(None, None)]:
        if x is not None and abs(x - c) < size * 0.11:
            run.append((x, y))
        elif run:
            out.append(poly(run, stroke=RED_D, sw=sw, closed=False))
            run = []
    return out


def branch16():
    leaves = ((12.5, 2.5, RED), (12.5, 8, BLUE), (12.5, 13.5, YELLOW))
    out = [line(4, 8, x - 1.5, y, stroke=INK) for x, y, _ in leaves]
    out.append(circle(3.5, 8, 2.5, fill=GREEN))
    for x, y, c in leaves:
        out.append(rect(x - 2, y - 2, 4, 4, fill=c))
    return out


def branch32():
    out = [line(2, y, 12, 16, stroke=GREEN, sw=2) for y in (4, 16, 28)]
    out += [circle(2.5, y, 1.8, fill=GREEN, stroke=GREEN_D, sw=0.8) for y in (4, 16, 28)]
    bars = ((4, RED), (12, YELLOW), (20, BLUE), (28, GREEN))
    out += [line(19, 16, 23, y, stroke=INK) for y, _ in bars]
    out.append(rect(11.5, 11.5, 8, 9, fill="#202020", stroke=INK))
    out += [rect(23.5, y - 2, 7, 4, fill=c) for y, c in bars]
    return out


def flow16():
    out = [rect(2.5, 2.5, 11, 11, stroke=INK)]
    out += [line(8, 8, x, y, stroke=INK) for x, y in ((3, 3), (13, 3), (3, 13), (13, 13))]
    out += [rect(x, y, 5, 4, fill=BLUE_L) for x, y in ((0.5, 0.5), (10.5, 0.5), (0.5, 11.5),
                                                      (10.5, 11.5))]
    out.append(circle(8, 8, 3, fill=RED, stroke=RED_D))
    return out


def flow32():
    boxes = ((2.5, 2.5), (20.5, 2.5), (2.5, 22.5), (20.5, 22.5))
    out = [rect(6.5, 6.5, 19, 19, stroke=INK)]
    out += [line(16, 16, x + 4.5, y + 3.5, stroke=INK) for x, y in boxes]
    out += [rect(x, y, 9, 7, fill=BLUE_L, sw=1) for x, y in boxes]
    out += [line(x + 2.5, y + 3.5, x + 6.5, y + 3.5, stroke=BLUE_D) for x, y in boxes]
    out.append(circle(16, 16, 5.5, fill=RED, stroke=RED_D))
    out.append(circle(14.5, 14.5, 1.5, fill="#f29a93", stroke=None))
    return out


GRID_COLOURS = ((RED, BLUE, YELLOW), (YELLOW, RED, BLUE), (BLUE, YELLOW, RED))


def grid16():
    out = []
    for r in range(3):
        for c in range(3):
            out.append(rect(0.5 + 5 * c, 0.5 + 5 * r, 5, 5, fill=GRID_COLOURS[r][c]))
    return out


def shade(colour, factor):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    if factor > 1:
        f = factor - 1
        r, g, b = (int(v + (255 - v) * f) for v in (r, g, b))
    else:
        r, g, b = (int(v * factor) for v in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}"


def cube():
    """A cube whose three faces are 3 x 3 grids of red, blue and yellow squares."""
    top, left, right, mid = (16, 2), (3.5, 9), (28.5, 9), (16, 16)
    bottom, low_left, low_right = (16, 30), (3.5, 23), (28.5, 23)
    faces_ = ((top, right, mid, left, 1.35), (left, mid, bottom, low_left, 1.0),
              (mid, right, low_right, bottom, 0.72))

    def lerp(a, b, t):
        return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)

    def at(q, u, v):  # bilinear point of quad q (corners in order) at u, v
        return lerp(lerp(q[0], q[1], u), lerp(q[3], q[2], u), v)

    out = []
    for fi, (*quad, light) in enumerate(faces_):
        for r in range(3):
            for c in range(3):
                pts = [at(quad, c / 3, r / 3), at(quad, (c + 1) / 3, r / 3),
                       at(quad, (c + 1) / 3, (r + 1) / 3), at(quad, c / 3, (r + 1) / 3)]
                colour = GRID_COLOURS[(r + fi) % 3][c]
                out.append(poly(pts, fill=shade(colour, light), stroke=INK, sw=0.7))
    out.append(poly([top, right, low_right, bottom, low_left, left], stroke=INK, sw=1.2))
    return out


def clock(cx, cy, r, sw=1.0):
    out = [circle(cx, cy, r, fill=WHITE, stroke=INK, sw=sw)]
    for h in range(12):
        a = math.radians(h * 30)
        inner = r * (0.72 if h % 3 == 0 else 0.82)
        out.append(line(cx + inner * math.sin(a), cy - inner * math.cos(a),
                        cx + r * 0.92 * math.sin(a), cy - r * 0.92 * math.cos(a),
                        stroke=INK, sw=0.8 if h % 3 else 1.1))
    out.append(line(cx, cy, cx - r * 0.35, cy - r * 0.35, stroke=INK, sw=1.4))
    out.append(line(cx, cy, cx + r * 0.05, cy - r * 0.7, stroke=INK, sw=1.1))
    out.append(line(cx, cy, cx + r * 0.55, cy + r * 0.3, stroke=RED, sw=0.8))
    out.append(circle(cx, cy, max(0.9, r * 0.1), fill=INK, stroke=None))
    return out


def freq16():
    return ([rect(0.5, 0.5, 15, 15, fill=NAVY, stroke=NAVY_D)]
            + [circle(8, 8, 6, fill=WHITE, stroke=GREY_L, sw=0.8),
               line(8, 8, 8, 3.8, stroke=INK, sw=1.2), line(8, 8, 11, 9.5, stroke=INK, sw=1.2),
               circle(8, 8, 0.9, fill=RED, stroke=None)])


def clipboard():
    return [rect(5.5, 4.5, 21, 26, fill=BROWN, stroke=BROWN_D, rx=2),
            rect(8.5, 8.5, 15, 19, fill=WHITE, stroke=GREY),
            *[line(11, y, 21 - (3 if i == 3 else 0), y, stroke=BLUE_L, sw=1.2)
              for i, y in enumerate((13, 16.5, 20, 23.5))],
            rect(11.5, 2.5, 9, 5, fill=GREY_L, stroke=GREY, rx=1.5),
            circle(16, 3.5, 1.2, fill=BROWN_D, stroke=None)]


def future24():
    nodes = ((5, 5), (2.5, 16), (9.5, 16))
    return ([line(5, 5, 2.5, 16), line(5, 5, 9.5, 16), line(2.5, 16, 9.5, 16)]
            + [circle(x, y, 2.2, fill=c) for (x, y), c in zip(nodes, (BLUE, RED, YELLOW))]
            + [poly([(12.5, 9.5), (17.5, 9.5), (17.5, 5.5), (23, 12), (17.5, 18.5),
                     (17.5, 14.5), (12.5, 14.5)], fill=GREEN, stroke=GREEN_D)])


def trace16():
    return [path("M0.5,4.5 H5 L6.5,6.5 H13.5 V14.5 H0.5 Z", fill=YELLOW, stroke=YELLOW_D),
            poly([(0.5, 14.5), (3, 9.5), (15.5, 9.5), (13, 14.5)], fill=YELLOW_L,
                 stroke=YELLOW_D),
            path("M13,8 C13,3.5 9.5,1.8 6.5,2.6", stroke=RED, sw=1.8),
            poly([(4, 3), (8, 0.2), (8.2, 5.2)], fill=RED, stroke=None)]


# --- toolbar images (16 x 16) ----------------------------------------------------------------
def window16(x, y, w, h, title=BLUE):
    return [rect(x, y, w, h, fill=WHITE), rect(x, y, w, 2.5, fill=title)]


def arrow16(direction):
    pts = [(1.5, 8), (8, 1.5), (8, 5.5), (14.5, 5.5), (14.5, 10.5), (8, 10.5), (8, 14.5)]
    if direction > 0:
        pts = [(16 - x, y) for x, y in pts]
    return [poly(pts, fill=GREEN, stroke=GREEN_D)]


def question_mark():
    return [circle(8, 8, 7, fill=BLUE, stroke=BLUE_D),
            path("M5.6,6.2 C5.6,3.2 10.6,3.1 10.6,6 C10.6,7.8 8.2,8.1 8.2,10", stroke=WHITE,
                 sw=1.9, extra='stroke-linecap="round"'),
            circle(8.2, 12.4, 1.1, fill=WHITE, stroke=None)]


def star():
    pts = []
    for i in range(10):
        r = 7.2 if i % 2 == 0 else 3.1
        a = math.radians(-90 + 36 * i)
        pts.append((8 + r * math.cos(a), 8.6 + r * math.sin(a)))
    return [poly(pts, fill=YELLOW, stroke=YELLOW_D)]


def history16():
    return ([circle(8.5, 8.5, 5.5, fill=WHITE, stroke=INK),
             line(8.5, 8.5, 8.5, 5, stroke=INK, sw=1.2),
             line(8.5, 8.5, 11, 9.5, stroke=INK, sw=1.2)]
            + [path("M3,8.5 A5.5,5.5 0 0 1 8.5,3", stroke=BLUE, sw=1.6)]
            + [poly([(0.5, 6.5), (5.5, 6.5), (3, 10.5)], fill=BLUE, stroke=None)])


def tag16():
    return [poly([(1.5, 7.5), (7.5, 1.5), (14.5, 1.5), (14.5, 8.5), (8.5, 14.5)],
                 fill=ORANGE, stroke=INK),
            circle(11.5, 4.5, 1.3, fill=WHITE, stroke=INK, sw=0.8)]


def cascade16():
    return (window16(0.5, 0.5, 9, 7, BLUE_D) + window16(3.5, 4.5, 9, 7, BLUE_D)
            + window16(6.5, 8.5, 9, 7))


def close_all16():
    return (window16(0.5, 0.5, 11, 9, BLUE_D) + window16(4.5, 5.5, 11, 10)
            + [line(7.5, 10, 12.5, 14, stroke=RED, sw=1.8), line(12.5, 10, 7.5, 14, stroke=RED,
                                                                     sw=1.8)])


def bin16():
    return [rect(3.5, 4.5, 9, 11, fill=GREY_L, stroke=INK, rx=1),
            line(6, 7, 6, 13, stroke=GREY), line(8, 7, 8, 13, stroke=GREY),
            line(10, 7, 10, 13, stroke=GREY),
            rect(1.5, 2.5, 13, 2, fill=GREY, stroke=INK), rect(6, 0.5, 4, 2, fill=GREY, stroke=INK)]


def compare16():
    return window16(0.5, 1.5, 7, 13) + window16(8.5, 1.5, 7, 13, RED) + [
        line(2, 7, 6, 7, stroke=BLUE_L), line(2, 9.5, 6, 9.5, stroke=BLUE_L),
        line(10, 7, 14, 7, stroke="#f0a39d"), line(10, 9.5, 14, 9.5, stroke="#f0a39d")]


def home16():
    return [poly([(8, 1), (15.5, 8), (13.5, 8), (13.5, 15.5), (2.5, 15.5), (2.5, 8), (0.5, 8)],
                 fill=YELLOW_L, stroke=INK),
            poly([(8, 1), (15.5, 8), (0.5, 8)], fill=RED, stroke=INK),
            rect(6.5, 10.5, 3, 5, fill=BROWN, stroke=INK)]


def transfer16():
    return [path("M1.5,0.5 H8 L11.5,4 V15.5 H1.5 Z", fill=WHITE, stroke=INK),
            line(3.5, 5, 7.5, 5, stroke=GREY), line(3.5, 7.5, 8.5, 7.5, stroke=GREY),
            line(3.5, 10, 6.5, 10, stroke=GREY),
            poly([(7.5, 10.5), (11, 10.5), (11, 8), (15.5, 12), (11, 16), (11, 13.5),
                  (7.5, 13.5)], fill=GREEN, stroke=GREEN_D, sw=0.8)]


def probe16():
    return [circle(8, 8, 7, fill=WHITE, stroke=INK), circle(8, 8, 4.5, fill=RED, stroke=None),
            circle(8, 8, 2.3, fill=WHITE, stroke=None), circle(8, 8, 1, fill=RED, stroke=None),
            line(8, 0, 8, 3, stroke=INK), line(8, 13, 8, 16, stroke=INK),
            line(0, 8, 3, 8, stroke=INK), line(13, 8, 16, 8, stroke=INK)]


def search16():
    return [line(10.5, 10.5, 14.5, 14.5, stroke=BROWN_D, sw=3),
            circle(6.5, 6.5, 5.5, fill=BLUE_L, stroke=INK, sw=1.2),
            ellipse(6.5, 6.5, 2.4, 5.3, stroke=BLUE_D, sw=0.8),
            line(1.3, 6.5, 11.7, 6.5, stroke=BLUE_D, sw=0.8),
            path("M2,3.8 Q6.5,5.2 11,3.8 M2,9.2 Q6.5,7.8 11,9.2", stroke=BLUE_D, sw=0.7)]


def refresh16():
    return [path("M13,6.5 A5.5,5.5 0 0 0 3,6", stroke=GREEN, sw=2),
            poly([(10, 6.5), (15.5, 7.5), (14.5, 2)], fill=GREEN, stroke=None),
            path("M3,9.5 A5.5,5.5 0 0 0 13,10", stroke=GREEN, sw=2),
            poly([(6, 9.5), (0.5, 8.5), (1.5, 14)], fill=GREEN, stroke=None)]


def stop16():
    pts = [(8 + 7.5 * math.cos(math.radians(22.5 + 45 * i)),
            8 + 7.5 * math.sin(math.radians(22.5 + 45 * i))) for i in range(8)]
    return [poly(pts, fill=RED, stroke=RED_D),
            line(5.2, 5.2, 10.8, 10.8, stroke=WHITE, sw=2),
            line(10.8, 5.2, 5.2, 10.8, stroke=WHITE, sw=2)]


def bookmark16():
    return [poly([(2.5, 0.5), (10.5, 0.5), (10.5, 14.5), (6.5, 11), (2.5, 14.5)], fill=RED,
                 stroke=RED_D),
            rect(10, 8, 5.5, 5.5, fill=WHITE, stroke=None),
            line(12.5, 7.5, 12.5, 15, stroke=GREEN, sw=2.2),
            line(8.8, 11.2, 16, 11.2, stroke=GREEN, sw=2.2)]


def book16():
    return [path("M8,3.5 C6,2 3,2 0.5,2.5 V13.5 C3,13 6,13 8,14.5 Z", fill=WHITE, stroke=INK),
            path("M8,3.5 C10,2 13,2 15.5,2.5 V13.5 C13,13 10,13 8,14.5 Z", fill=WHITE,
                 stroke=INK),
            line(2.5, 5.5, 6, 6, stroke=BLUE_L), line(2.5, 8, 6, 8.5, stroke=BLUE_L),
            line(10, 6, 13.5, 5.5, stroke=BLUE_L), line(10, 8.5, 13.5, 8, stroke=BLUE_L),
            line(8, 4, 8, 14, stroke=INK)]


def journal16():
    return [rect(1.5, 0.5, 13, 15, fill=WHITE), rect(3, 2, 10, 2.5, fill=RED, stroke=None),
            *[line(3.5, y, 6.5, y, stroke=GREY) for y in (6.5, 8.5, 10.5, 12.5)],
            *[line(9.5, y, 12.5, y, stroke=GREY) for y in (6.5, 8.5, 10.5)],
            rect(8.5, 11.5, 4, 2.5, fill=BLUE_L, stroke=None)]


# The toolbar's stock images, by number, with what the button does.
STOCK = {
    1: (bookmark16, "Add this page to the bookmarks"),
    2: (history16, "Open the trace wizard"),
    6: (journal16, "Probe e-journal sources"),
    31: (transfer16, "Transfer out contents"),
    35: (compare16, "Return to the compare mode"),
    36: (probe16, "Probe options"),
    63: (search16, "Search the web"),
    70: (refresh16, "Refresh"),
    82: (cascade16, "Cascade the views"),
    90: (home16, "Home position"),
    92: (tag16, "Open the future-visits wizard"),
    98: (stop16, "Cancel the download"),
    100: (close_all16, "Close all data windows"),
    120: (question_mark, "Help index"),
    121: (bin16, "Purge the trace wizard"),
    122: (star, "Open the frequent-visit wizard"),
    126: (book16, "Probe conventional-wisdom sources"),
    127: (lambda: arrow16(-1), "Go back"),
    128: (lambda: arrow16(1), "Go forward"),
}


def ribbon():
    parts = (branch16(), knot(16), flow16(), grid16())
    return [group(p, f"translate({16 * i},0)") for i, p in enumerate(parts)]


# name -> (folder, width, height, body, title)
PICTURES = {
    "VORNICON": ("icons", 32, 32, faces(0.5), "Velmoran"),
    "PHASES": ("icons", 32, 32, blocks_steps(), "Coloured blocks in steps, with gems"),
    "TOPICS": ("icons", 32, 32, blocks_pile(), "A pile of coloured blocks, with gems"),
    "FEW": ("icons", 32, 32, blocks_few(), "A few coloured blocks, with gems"),
    "FOLDCLOS": ("icons", 32, 32, folder_closed(), "A closed folder"),
    "FOLDOPEN": ("icons", 32, 32, folder_open(), "An open folder"),
    "FLTIMAGE": ("icons", 16, 16, knot(16), "A knot of loops"),
    "DARKBLUE": ("icons", 16, 16, [rect(0.5, 0.5, 15, 15, fill=NAVY, stroke=NAVY_D)],
                 "A dark-blue square"),
    "VORNSMAL": ("icons", 16, 16, faces(0.25, frame=False), "Two facing profiles"),
    "NEXTROBUST": ("icons", 16, 16, branch16(), "A branching diagram"),
    "FLTROBUST": ("icons", 32, 32, atom(), "An atom"),
    "NEXT32": ("icons", 32, 32, branch32(), "A branching diagram"),
    "TRACE": ("icons", 16, 16, trace16(), "An open folder with a red arrow"),
    "JRL32": ("icons", 32, 32, flow32(), "A flow chart around a red circle"),
    "FREQ16": ("icons", 16, 16, freq16(), "A clock face on dark blue"),
    "DISCIP2": ("icons", 32, 32, cube(), "A cube of coloured squares"),
    "JRL16": ("icons", 16, 16, flow16(), "A flow chart around a red circle"),
    "DISCIP16": ("icons", 16, 16, grid16(), "A grid of red, blue and yellow squares"),
    "FACES": ("bitmaps", 64, 64, faces(1.0), "Two profiles facing each other"),
    "RIBBFLT": ("bitmaps", 16, 16, knot(16), "A knot of loops"),
    "RIBBNEXT": ("bitmaps", 16, 16, branch16(), "A branching diagram"),
    "RIBBJRL": ("bitmaps", 16, 16, flow16(), "A flow chart around a red circle"),
    "RIBBURL": ("bitmaps", 16, 16, grid16(), "A grid of red, blue and yellow squares"),
    "RIBBON": ("bitmaps", 64, 16, ribbon(), "Four toolbar images"),
    "JRL32BM": ("bitmaps", 32, 32, flow32(), "A flow chart around a red circle"),
    "FLT32BM": ("bitmaps", 32, 32, atom(), "An atom"),
    "NEXT32BM": ("bitmaps", 32, 32, branch32(), "A branching diagram"),
    "URL32BM": ("bitmaps", 32, 32, cube(), "A cube of coloured squares"),
    "CLIP32BM": ("bitmaps", 32, 32, clipboard(), "A clipboard"),
    "FREQ24BM": ("bitmaps", 24, 24, clock(12, 12, 10.5, sw=1.3), "A clock face"),
    "FUTURE24BM": ("bitmaps", 24, 24, future24(), "A node diagram beside a green arrow"),
}
for number, (draw, what) in STOCK.items():
    PICTURES[f"STOCK{number}"] = ("bitmaps", 16, 16, draw(), what)


# --- the download animation -----------------------------------------------------------------
CLIP_NAME = "111"
CLIP_SIZE, CLIP_FRAMES, CLIP_RATE = 32, 25, 4
CLIP_BACK = (255, 255, 255, 255)  # the plain background a transparent control leaves out
CLIP_LINE = (46, 107, 209, 255)
CLIP_TEXT = (169, 200, 245, 255)


def clip_frame(frame):
    """Blue outlines of pages drifting to the right, one pixel a frame, in two rows."""
    pixels = [[CLIP_BACK] * CLIP_SIZE for _ in range(CLIP_SIZE)]

    def put(x, y, colour):
        if 0 <= x < CLIP_SIZE and 0 <= y < CLIP_SIZE:
            pixels[y][x] = colour

    def page(left, top):
        # an 8 x 10 sheet with a folded corner and two lines of text
        for x in range(0, 6):
            put(left + x, top, CLIP_LINE)
        for y in range(0, 10):
            put(left, top + y, CLIP_LINE)
            if y >= 2:
                put(left + 7, top + y, CLIP_LINE)
        for x in range(0, 8):
            put(left + x, top + 9, CLIP_LINE)
        put(left + 6, top + 1, CLIP_LINE)
        put(left + 5, top + 1, CLIP_LINE)
        put(left + 5, top + 2, CLIP_LINE)
        put(left + 6, top + 2, CLIP_LINE)
        for y in (4, 6):
            for x in range(2, 6):
                put(left + x, top + y, CLIP_TEXT)

    period = CLIP_FRAMES  # one pixel a frame: the clip loops without a jump
    for base, top in ((0, 4), (12, 18)):
        x = (base + frame) % period
        for copy in (x - period, x, x + period):
            page(copy - 4, top)
    return pixels


def write_png(path_, width, height, rows, text):
    raw = b"".join(b"\x00" + b"".join(bytes(p) for p in row) for row in rows)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    out = b"\x89PNG\r\n\x1a\n"
    out += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    for key, value in text.items():
        out += chunk(b"tEXt", key.encode() + b"\x00" + value.encode())
    out += chunk(b"IDAT", zlib.compress(raw, 9))
    out += chunk(b"IEND", b"")
    with open(path_, "wb") as f:
        f.write(out)


def write_clip():
    frames = [clip_frame(f) for f in range(CLIP_FRAMES)]
    rows = [[px for frame in frames for px in frame[y]] for y in range(CLIP_SIZE)]
    write_png(os.path.join(HERE, "clips", f"{CLIP_NAME}.png"), CLIP_SIZE * CLIP_FRAMES,
              CLIP_SIZE, rows, {"FramesPerSecond": str(CLIP_RATE)})


# --- output --------------------------------------------------------------------------------
def main():
    files = []
    for folder in ("icons", "bitmaps", "clips"):
        os.makedirs(os.path.join(HERE, folder), exist_ok=True)
        for old in os.listdir(os.path.join(HERE, folder)):
            os.remove(os.path.join(HERE, folder, old))
    for name, (folder, width, height, body, title) in PICTURES.items():
        relative = f"{folder}/{name}.svg"
        with open(os.path.join(HERE, relative), "w") as f:
            f.write(svg(width, height, body, title))
        files.append(relative)
    write_clip()
    files.append(f"clips/{CLIP_NAME}.png")
    entries = "\n".join(f"    <file>{f}</file>" for f in sorted(files))
    with open(os.path.join(HERE, "Images.qrc"), "w") as f:
        f.write("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n"
                "  <!-- The program's icons (icons/), bitmaps (bitmaps/) and animation clips"
                " (clips/), found\n       by name through gui::Resources. Written by"
                " make_images.py. -->\n"
                "  <qresource prefix=\"/velmoran\">\n" + entries + "\n  </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()

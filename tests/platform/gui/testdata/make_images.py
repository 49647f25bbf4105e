#!/usr/bin/env python3
"""Writes the small test images of the gui tests (run once; the PNGs are kept in git)."""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def png(path, width, height, pixel, text=None):
    """pixel(x, y) -> (r, g, b, a)."""
    rows = b"".join(
        b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    out = b"\x89PNG\r\n\x1a\n"
    out += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    for key, value in (text or {}).items():
        out += chunk(b"tEXt", key.encode() + b"\x00" + value.encode())
    out += chunk(b"IDAT", zlib.compress(rows, 9))
    out += chunk(b"IEND", b"")
    with open(os.path.join(HERE, path), "wb") as f:
        f.write(out)


RED, BLUE, GREEN, YELLOW = (255, 0, 0, 255), (0, 0, 255, 255), (0, 160, 0, 255), (255, 255, 0, 255)
WHITE = (255, 255, 255, 255)

# A 32 x 32 icon: red, with a blue border two pixels wide.
png("icons/TESTICON.png", 32, 32,
    lambda x, y: BLUE if min(x, y, 31 - x, 31 - y) < 2 else RED)
# A 64 x 64 picture, named in mixed case in the file: yellow with a blue square in the middle.
png("bitmaps/TestPicture.png", 64, 64,
    lambda x, y: BLUE if 16 <= x < 48 and 16 <= y < 48 else YELLOW)
# A strip of four 16 x 16 images: red, green, blue, yellow.
png("bitmaps/TESTSTRIP.png", 64, 16, lambda x, y: (RED, GREEN, BLUE, YELLOW)[x // 16])
# An animation clip of three 32 x 32 frames at four frames a second; the white background
# is the colour a transparent animation leaves out. Frame n has a blue bar at x = 8 + 8n.
png("clips/TESTCLIP.png", 96, 32,
    lambda x, y: BLUE if 8 + 8 * (x // 32) <= x % 32 < 16 + 8 * (x // 32) else WHITE,
    text={"FramesPerSecond": "4"})

"""Finds, in a PNG screenshot, the topmost run of white pixels within the given rows that is at
least LEAST and at most MOST pixels long: the text field of a toolbar's combo box stands out so
on a grey toolbar (a rule across the whole screen does not count). Prints "x y" of the run's
middle, a few pixels down, or nothing. Reads 8-bit RGB or RGBA PNG files with the standard
library only.
    find_white_run.py SHOT.png TOP BOTTOM LEAST MOST"""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG file"
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", chunk[:10])
            assert depth == 8 and colour in (2, 6), "an 8-bit RGB or RGBA image"
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += chunk
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(line)
        previous = line
    return width, channels, rows


def main():
    path, top, bottom = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    least, most = int(sys.argv[4]), int(sys.argv[5])
    width, channels, rows = read_png(path)
    for y in range(top, min(bottom, len(rows))):
        line, x = rows[y], 0
        while x < width:
            start = x
            while x < width and all(line[x * channels + c] >= 250 for c in range(3)):
                x += 1
            if least <= x - start <= most:
                print((start + x - 1) // 2, y + 3)
                return
            x += 1


if __name__ == "__main__":
    main()

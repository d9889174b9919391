#!/usr/bin/env python3
"""Writes Form1's icon: one 32 x 32 image in 256 colours (8 bits per pixel, palette, AND mask).

A navy disc with the red chevrons of the chat lines and a white dot between them; outside the disc the
icon is transparent.   python3 make_form1_icon.py form1.ico
"""
import math
import struct
import sys

SIZE = 32
TRANSPARENT, NAVY, RED, WHITE, DARK_RED = 0, 1, 2, 3, 4
# Palette entries as (red, green, blue); the rest of the 256 stay black.
COLOURS = [(0, 0, 0), (0, 0, 128), (255, 0, 0), (255, 255, 255), (128, 0, 0)]


def distance_to_segment(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def chevron(px, py, tip_x, back_x):
    return min(distance_to_segment(px, py, back_x, 9, tip_x, 16),
               distance_to_segment(px, py, tip_x, 16, back_x, 23))


def pixel(x, y):
    cx, cy = x + 0.5, y + 0.5
    r = math.hypot(cx - 16, cy - 16)
    if r > 15.5:
        return TRANSPARENT
    if r > 14.5:
        return DARK_RED
    if chevron(cx, cy, 6.5, 12.5) < 1.6 or chevron(cx, cy, 25.5, 19.5) < 1.6:
        return RED
    if math.hypot(cx - 16, cy - 16) < 2.2:
        return WHITE
    return NAVY


def icon_bytes():
    rows = [[pixel(x, y) for x in range(SIZE)] for y in range(SIZE)]
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 8, 0, 0, 0, 0, 0, 0)
    palette = b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in COLOURS)
    palette += b"\0" * (4 * (256 - len(COLOURS)))
    # Bitmaps run bottom-up; an AND-mask bit of 1 lets the screen show through.
    xor = b"".join(bytes(row) for row in reversed(rows))
    mask = b""
    for row in reversed(rows):
        bits = 0
        for x, index in enumerate(row):
            if index == TRANSPARENT:
                bits |= 1 << (31 - x)
        mask += struct.pack(">I", bits)
    image = header + palette + xor + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    # Width and height 32, colour count 0 (256 colours), planes 1, 8 bits per pixel.
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 8, len(image), 6 + 16)
    return directory + entry + image


if __name__ == "__main__":
    with open(sys.argv[1] if len(sys.argv) > 1 else "form1.ico", "wb") as out:
        out.write(icon_bytes())

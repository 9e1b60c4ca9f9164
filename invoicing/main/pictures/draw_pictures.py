#!/usr/bin/env python3
"""Draws Tarvisk's own pictures once: the six 32 x 32 tool-bar pictures, the
16 x 16 menu pictures and the light background tile poz/form2.bmp. Standard
library only; run it again after changing a drawing and commit the results."""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


class Canvas:
    def __init__(self, size):
        self.w = self.h = size
        self.px = [[(0, 0, 0, 0)] * size for _ in range(size)]

    def dot(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c + (255,) if len(c) == 3 else c

    def fill(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.dot(x, y, c)

    def frame(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            self.dot(x, y0, c)
            self.dot(x, y1, c)
        for y in range(y0, y1 + 1):
            self.dot(x0, y, c)
            self.dot(x1, y, c)

    def box(self, x0, y0, x1, y1, fill, edge):
        self.fill(x0, y0, x1, y1, fill)
        self.frame(x0, y0, x1, y1, edge)

    def line(self, x0, y0, x1, y1, c):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n + 1):
            self.dot(round(x0 + (x1 - x0) * i / n), round(y0 + (y1 - y0) * i / n), c)

    def disc(self, cx, cy, r, c):
        for y in range(self.h):
            for x in range(self.w):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.dot(x, y, c)

    def png(self, path):
        raw = b"".join(b"\0" + b"".join(struct.pack("4B", *p) for p in row) for row in self.px)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)))
            f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
            f.write(chunk(b"IEND", b""))


INK = (40, 40, 60)
PAPER = (255, 255, 250)
BLUE = (40, 90, 170)
GREEN = (30, 140, 60)
RED = (190, 40, 40)
YELLOW = (235, 190, 60)
BROWN = (140, 90, 40)
GREY = (150, 150, 160)


def document(c, s, lines=True):
    k = s / 32
    c.box(int(6 * k), int(2 * k), int(24 * k), int(29 * k), PAPER, INK)
    if lines:
        for y in range(int(8 * k), int(26 * k), max(2, int(4 * k))):
            c.line(int(9 * k), y, int(21 * k), y, GREY)


def plus(c, s, col=GREEN):
    k = s / 32
    c.fill(int(20 * k), int(16 * k), int(30 * k), int(19 * k), col)
    c.fill(int(23 * k), int(13 * k), int(26 * k), int(22 * k), col)


def list_rows(c, s, col=BLUE):
    k = s / 32
    c.box(int(2 * k), int(4 * k), int(29 * k), int(27 * k), PAPER, INK)
    c.fill(int(3 * k), int(5 * k), int(28 * k), int(8 * k), col)
    for y in range(int(11 * k), int(26 * k), max(2, int(4 * k))):
        c.line(int(4 * k), y, int(27 * k), y, GREY)


def lens(c, s):
    k = s / 32
    c.disc(13 * k, 13 * k, 8 * k, INK)
    c.disc(13 * k, 13 * k, 6 * k, (200, 225, 255))
    for d in range(3):
        c.line(int(19 * k) + d, int(19 * k), int(28 * k) + d, int(28 * k), BROWN)


def gear(c, s):
    k = s / 32
    c.disc(16 * k, 16 * k, 12 * k, GREY)
    for x, y in ((16, 2), (16, 30), (2, 16), (30, 16)):
        c.disc(x * k, y * k, 3 * k, GREY)
    c.disc(16 * k, 16 * k, 5 * k, PAPER)


def card(c, s):
    k = s / 32
    c.box(int(2 * k), int(7 * k), int(25 * k), int(25 * k), PAPER, INK)
    c.disc(8 * k, 14 * k, 3 * k, BLUE)
    c.line(int(13 * k), int(12 * k), int(22 * k), int(12 * k), GREY)
    c.line(int(13 * k), int(16 * k), int(22 * k), int(16 * k), GREY)
    c.line(int(5 * k), int(21 * k), int(22 * k), int(21 * k), GREY)


def book(c, s):
    k = s / 32
    c.box(int(5 * k), int(3 * k), int(27 * k), int(28 * k), (70, 120, 190), INK)
    c.fill(int(5 * k), int(3 * k), int(8 * k), int(28 * k), (40, 70, 130))
    c.box(int(12 * k), int(8 * k), int(23 * k), int(13 * k), PAPER, INK)


def folder(c, s, col=YELLOW):
    k = s / 32
    c.box(int(2 * k), int(6 * k), int(13 * k), int(10 * k), col, INK)
    c.box(int(2 * k), int(9 * k), int(29 * k), int(27 * k), col, INK)


def cross(c, s, col=RED):
    k = s / 32
    for d in range(max(1, int(3 * k))):
        c.line(int(17 * k) + d, int(14 * k), int(28 * k) + d, int(27 * k), col)
        c.line(int(28 * k) + d, int(14 * k), int(17 * k) + d, int(27 * k), col)


def arrow(c, s, col=GREEN, up=False):
    k = s / 32
    c.fill(int(21 * k), int(12 * k), int(25 * k), int(22 * k), col)
    tip = int(8 * k) if up else int(28 * k)
    base = int(12 * k) if up else int(22 * k)
    for i in range(int(7 * k) + 1):
        y = base - i if up else base + i
        c.line(int(16 * k) + i, y, int(30 * k) - i, y, col)
    del tip


def coin(c, s):
    k = s / 32
    c.disc(16 * k, 16 * k, 13 * k, YELLOW)
    c.disc(16 * k, 16 * k, 9 * k, (245, 215, 110))


def bank(c, s):
    k = s / 32
    for i in range(int(8 * k) + 1):
        c.line(int(16 * k) - 2 * i, int(3 * k) + i, int(16 * k) + 2 * i, int(3 * k) + i, BROWN)
    for x in (7, 13, 19, 25):
        c.fill(int((x - 1) * k), int(13 * k), int((x + 1) * k), int(25 * k), GREY)
    c.fill(int(3 * k), int(26 * k), int(29 * k), int(29 * k), BROWN)


def letter_a(c, s):
    k = s / 32
    for d in range(max(1, int(3 * k))):
        c.line(int(6 * k) + d, int(28 * k), int(16 * k) + d, int(3 * k), INK)
        c.line(int(16 * k) + d, int(3 * k), int(26 * k) + d, int(28 * k), INK)
    c.fill(int(10 * k), int(18 * k), int(22 * k), int(20 * k), INK)


def person(c, s):
    k = s / 32
    c.disc(16 * k, 10 * k, 6 * k, (220, 170, 130))
    c.disc(16 * k, 30 * k, 12 * k, BLUE)


def door(c, s):
    k = s / 32
    c.box(int(8 * k), int(3 * k), int(24 * k), int(29 * k), BROWN, INK)
    c.disc(20 * k, 16 * k, 1.5 * k, YELLOW)


def seal(c, s):
    document(c, s)
    k = s / 32
    c.disc(20 * k, 23 * k, 6 * k, RED)


def eraser(c, s):
    list_rows(c, s, RED)
    cross(c, s)


def export(c, s):
    document(c, s)
    k = s / 32
    c.box(int(14 * k), int(18 * k), int(30 * k), int(29 * k), (255, 250, 220), INK)
    c.line(int(14 * k), int(18 * k), int(22 * k), int(24 * k), INK)
    c.line(int(22 * k), int(24 * k), int(30 * k), int(18 * k), INK)


def compose(*parts):
    def draw(c, s):
        for part in parts:
            part(c, s)
    return draw


TOOLBAR = [
    compose(document, plus),            # 0 new invoice
    list_rows,                          # 1 all issued invoices
    gear,                               # 2 settings (profile)
    compose(card, plus),                # 3 new address
    book,                               # 4 whole address book
    compose(folder, cross),             # 5 close the opened backup
]

MENU = {
    "new_invoice": compose(document, plus),
    "issued_list": list_rows,
    "search": lens,
    "received_new": compose(document, lambda c, s: arrow(c, s, BLUE)),
    "received_list": lambda c, s: list_rows(c, s, GREEN),
    "export": export,
    "erase": eraser,
    "exit": door,
    "accounts": coin,
    "banks": bank,
    "address_new": compose(card, plus),
    "address_list": book,
    "backup_create": compose(folder, lambda c, s: arrow(c, s, GREEN)),
    "backup_open": folder,
    "backup_close": compose(folder, cross),
    "backup_restore": compose(folder, lambda c, s: arrow(c, s, BLUE, up=True)),
    "texts": document,
    "profile": person,
    "font": letter_a,
    "manual": book,
    "licence": seal,
}


def background(path, size=64):
    """A light warm paper tone with a faint diagonal weave, as a 24-bit BMP."""
    rows = []
    for y in range(size - 1, -1, -1):  # bottom-up
        row = bytearray()
        for x in range(size):
            v = 236 + ((x + y) % 8 == 0) * 4 - ((x - y) % 16 == 0) * 3 + ((x * 7 + y * 13) % 5 == 0)
            row += bytes((v - 10, v - 3, v))  # blue, green, red
        rows.append(bytes(row))
    pixels = b"".join(rows)
    header = b"BM" + struct.pack("<IHHI", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, size, size, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + pixels)


def main():
    os.makedirs(os.path.join(HERE, "toolbar"), exist_ok=True)
    os.makedirs(os.path.join(HERE, "menu"), exist_ok=True)
    for i, draw in enumerate(TOOLBAR):
        c = Canvas(32)
        draw(c, 32)
        c.png(os.path.join(HERE, "toolbar", f"{i}.png"))
    for name, draw in MENU.items():
        c = Canvas(16)
        draw(c, 16)
        c.png(os.path.join(HERE, "menu", f"{name}.png"))
    background(os.path.join(HERE, "..", "poz", "form2.bmp"))
    with open(os.path.join(HERE, "tarvisk_pictures.qrc"), "w") as f:
        f.write('<RCC>\n  <qresource prefix="/main">\n')
        for i in range(len(TOOLBAR)):
            f.write(f"    <file>toolbar/{i}.png</file>\n")
        for name in MENU:
            f.write(f"    <file>menu/{name}.png</file>\n")
        f.write("  </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()

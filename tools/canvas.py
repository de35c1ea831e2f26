"""A small RGB raster with the drawing operations the art needs, and its BMP and ICO encoders.

Every file is written from the pixels alone (no time stamps, no resolution guess), so the
same drawing always gives the same bytes.
"""

import struct


class Canvas:
    def __init__(self, width, height, colour=(255, 255, 255)):
        self.width = width
        self.height = height
        self.px = [[colour] * width for _ in range(height)]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[y][x] = colour

    def rect(self, x1, y1, x2, y2, colour):
        """Filled rectangle, both corners inclusive."""
        for y in range(max(0, y1), min(self.height - 1, y2) + 1):
            row = self.px[y]
            for x in range(max(0, x1), min(self.width - 1, x2) + 1):
                row[x] = colour

    def frame(self, x1, y1, x2, y2, colour, thickness=1):
        for t in range(thickness):
            self.rect(x1 + t, y1 + t, x2 - t, y1 + t, colour)
            self.rect(x1 + t, y2 - t, x2 - t, y2 - t, colour)
            self.rect(x1 + t, y1 + t, x1 + t, y2 - t, colour)
            self.rect(x2 - t, y1 + t, x2 - t, y2 - t, colour)

    def round_rect(self, x1, y1, x2, y2, colour, radius=2, bottom=None):
        """Filled rectangle whose corners are cut on a quarter circle of the radius; with a bottom
        colour it shades from colour at the top row to bottom at the last."""
        for y in range(y1, y2 + 1):
            if bottom is not None:
                f = (y - y1) / max(1, y2 - y1)
                row_colour = tuple(round(a + (b - a) * f) for a, b in zip(colour, bottom))
            else:
                row_colour = colour
            for x in range(x1, x2 + 1):
                dx = max(x1 + radius - x, 0, x - (x2 - radius))
                dy = max(y1 + radius - y, 0, y - (y2 - radius))
                if dx * dx + dy * dy <= radius * radius:
                    self.set(x, y, row_colour)

    def disc(self, cx, cy, radius, colour):
        """Filled circle around a centre that may lie between pixels (half steps)."""
        for y in range(int(cy - radius) - 1, int(cy + radius) + 2):
            for x in range(int(cx - radius) - 1, int(cx + radius) + 2):
                if (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius:
                    self.set(x, y, colour)

    def polygon(self, points, colour):
        """Filled polygon, sampled at pixel centres (even-odd rule)."""
        ys = [p[1] for p in points]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            sy = y + 0.5
            xs = []
            for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
                if (ay <= sy < by) or (by <= sy < ay):
                    xs.append(ax + (sy - ay) * (bx - ax) / (by - ay))
            xs.sort()
            for left, right in zip(xs[::2], xs[1::2]):
                for x in range(int(left + 0.5), int(right + 0.5)):
                    self.set(x, y, colour)

    def mask(self, rows, x, y, colour, on="#"):
        """Paints the cells of a picture given as strings, one per row."""
        for dy, row in enumerate(rows):
            for dx, ch in enumerate(row):
                if ch in on:
                    self.set(x + dx, y + dy, colour)

    def blit(self, src, x, y):
        for dy in range(src.height):
            for dx in range(src.width):
                self.set(x + dx, y + dy, src.px[dy][dx])

    def crop(self, x, y, width, height):
        out = Canvas(width, height)
        for dy in range(height):
            out.px[dy] = list(self.px[y + dy][x:x + width])
        return out

    def bmp_bytes(self):
        """24-bit bottom-up BMP with a BITMAPINFOHEADER; rows padded to four bytes."""
        stride = (self.width * 3 + 3) & ~3
        pad = bytes(stride - self.width * 3)
        body = bytearray()
        for row in reversed(self.px):
            for r, g, b in row:
                body += bytes((b, g, r))
            body += pad
        info = struct.pack("<IiiHHIIiiII", 40, self.width, self.height, 1, 24, 0, len(body), 0, 0, 0, 0)
        header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(body), 0, 0, 14 + len(info))
        return header + info + bytes(body)


def ico_bytes(images, transparent):
    """An .ico file of 32-bit images; pixels of the transparent colour get alpha 0 and a set mask bit."""
    entries = []
    for img in images:
        xor = bytearray()
        mask_stride = ((img.width + 31) // 32) * 4
        mask = bytearray()
        for row in reversed(img.px):
            bits = bytearray(mask_stride)
            for x, (r, g, b) in enumerate(row):
                if (r, g, b) == transparent:
                    xor += bytes(4)
                    bits[x // 8] |= 0x80 >> (x % 8)
                else:
                    xor += bytes((b, g, r, 255))
            mask += bits
        info = struct.pack("<IiiHHIIiiII", 40, img.width, img.height * 2, 1, 32, 0,
                           len(xor) + len(mask), 0, 0, 0, 0)
        entries.append((img, info + bytes(xor) + bytes(mask)))
    out = bytearray(struct.pack("<HHH", 0, 1, len(entries)))
    offset = 6 + 16 * len(entries)
    for img, data in entries:
        out += struct.pack("<BBBBHHII", img.width % 256, img.height % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    for _, data in entries:
        out += data
    return bytes(out)

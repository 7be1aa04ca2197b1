#!/usr/bin/env python3
"""Reads the virtual display's frame buffer (XWD, as Xvfb -fbdir writes it).

  frame.py save FRAME OUT.png X,Y,W,H      the window's area as a PNG
  frame.py pixel FRAME X,Y                 prints the pixel as RRGGBB
  frame.py rows FRAME X,Y,W,H              prints how many rows of the area are all black
  frame.py still FRAME X,Y,W,H SECONDS     waits until the area has stopped changing (the same
                                           for five reads 0.1 s apart, or only a cursor blinking);
                                           exits 1 if it has not within SECONDS
  frame.py blackest FRAME X,Y,W,H STOP     reads the area over and over until the file STOP exists,
                                           then prints the most all-black rows one read had once
                                           the area was first seen drawn whole, and how many reads
                                           there were
"""
import os
import hashlib
import struct
import sys
import time
import zlib


def read(path):
    data = open(path, 'rb').read()
    head = struct.unpack('>25I', data[:100])
    header_size, width, height = head[0], head[4], head[5]
    bits_per_pixel, bytes_per_line, colours = head[11], head[12], head[19]
    if bits_per_pixel != 32:
        sys.exit('frame.py: expected 32 bits per pixel, got %d' % bits_per_pixel)
    return data[header_size + colours * 12:], width, height, bytes_per_line


def pixel(frame, x, y):
    pixels, _, _, line = frame
    at = y * line + x * 4
    b, g, r = pixels[at], pixels[at + 1], pixels[at + 2]
    return r, g, b


def area(text):
    return tuple(int(v) for v in text.split(','))


def save(frame, out, x0, y0, w, h):
    rows = []
    for y in range(y0, y0 + h):
        row = bytearray(b'\x00')
        for x in range(x0, x0 + w):
            row += bytes(pixel(frame, x, y))
        rows.append(bytes(row))

    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body) & 0xffffffff)

    png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(b''.join(rows))) + chunk(b'IEND', b'')
    open(out, 'wb').write(png)


def black_rows(frame, x0, y0, w, h):
    return sum(all(pixel(frame, x, y) == (0, 0, 0) for x in range(x0, x0 + w)) for y in range(y0, y0 + h))


def digest(path, x0, y0, w, h):
    pixels, _, _, line = read(path)
    return hashlib.sha1(b''.join(pixels[y * line + x0 * 4:y * line + (x0 + w) * 4] for y in range(y0, y0 + h))).digest()


# A transition, a reply or a picture still arriving changes the frame; once
# the frame holds still for half a second, what the user sees has been
# painted. A text field's blinking cursor only toggles the frame between two
# pictures: a second and a half of just that toggling counts as still too.
def still(path, box, seconds):
    deadline = time.monotonic() + seconds
    reads = []
    while time.monotonic() < deadline:
        reads.append(digest(path, *box))
        if len(reads) >= 5 and len(set(reads[-5:])) == 1:
            return True
        last = reads[-15:]
        if len(last) == 15 and len(set(last)) == 2 and sum(a != b for a, b in zip(last, last[1:])) >= 2:
            return True
        time.sleep(0.1)
    return False


# Reads only the area's rows: a whole frame is too slow to read often.
def black_rows_of_file(path, x0, y0, w, h):
    with open(path, 'rb') as f:
        head = struct.unpack('>25I', f.read(100))
        header_size, line, colours = head[0], head[12], head[19]
        start = header_size + colours * 12
        f.seek(start + y0 * line)
        data = f.read(h * line)
    rows = 0
    for y in range(h):
        row = data[y * line + x0 * 4:y * line + (x0 + w) * 4]
        rows += len(row) == w * 4 and not (any(row[0::4]) or any(row[1::4]) or any(row[2::4]))
    return rows


# A window being made anew shows black until it is drawn again: watched for
# as long as the caller acts on the window, from the first read that shows it
# drawn whole on (before, the empty display is black, and the first frame
# may be read half put on the display).
def blackest(path, box, stop):
    most, reads, drawn = 0, 0, False
    while True:
        stopping = os.path.exists(stop)
        try:
            rows = black_rows_of_file(path, *box)
            drawn = drawn or rows == 0
            if drawn:
                most = max(most, rows)
                reads += 1
        except (OSError, struct.error):
            pass
        if stopping:
            return most, reads


if __name__ == '__main__':
    if sys.argv[1] == 'still':
        sys.exit(0 if still(sys.argv[2], area(sys.argv[3]), float(sys.argv[4])) else 1)
    if sys.argv[1] == 'blackest':
        print('%d %d' % blackest(sys.argv[2], area(sys.argv[3]), sys.argv[4]))
        sys.exit(0)
    command, frame = sys.argv[1], read(sys.argv[2])
    if command == 'save':
        save(frame, sys.argv[3], *area(sys.argv[4]))
    elif command == 'pixel':
        print('%02X%02X%02X' % pixel(frame, *area(sys.argv[3])))
    elif command == 'rows':
        print(black_rows(frame, *area(sys.argv[3])))
    else:
        sys.exit(__doc__)

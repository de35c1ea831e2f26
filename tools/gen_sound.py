#!/usr/bin/env python3
"""Writes res/Quorvane.wav, the start-up sound: a short two-note chime.

Run from anywhere: python3 tools/gen_sound.py. The output is a pure function of this code, so a
second run rewrites the same bytes; the file is committed and the build never runs this.
"""

import math
import os
import struct
import wave

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "res", "Quorvane.wav")

RATE = 22050
PEAK = 0.6 * 32767

# (start in seconds, frequency in Hz): a rising major third, E6 then G#6.
NOTES = [(0.0, 1318.51), (0.14, 1661.22)]
LENGTH = 0.9
# Bell-like partials: (frequency factor, loudness, decay per second).
PARTIALS = [(1.0, 1.0, 5.0), (2.0, 0.35, 9.0), (3.01, 0.12, 14.0)]
ATTACK = 0.004


def sample(t):
    total = 0.0
    for start, freq in NOTES:
        u = t - start
        if u < 0:
            continue
        rise = min(1.0, u / ATTACK)
        for factor, loudness, decay in PARTIALS:
            total += rise * loudness * math.exp(-decay * u) * math.sin(2 * math.pi * freq * factor * u)
    # The last milliseconds fade to silence so the sound ends without a click.
    fade = min(1.0, (LENGTH - t) / 0.05)
    return total * fade


def main():
    count = int(RATE * LENGTH)
    raw = [sample(i / RATE) for i in range(count)]
    scale = PEAK / max(abs(v) for v in raw)
    frames = b"".join(struct.pack("<h", int(round(v * scale))) for v in raw)
    with wave.open(OUT, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


if __name__ == "__main__":
    main()

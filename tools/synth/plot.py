#!/usr/bin/env python3
"""Draws a WAV file as a PNG: the waveform on top, a spectrogram (0-11 kHz, log magnitude) below.

usage: plot.py FILE.wav OUT.png [seconds]   (standard library only; plots at most `seconds`, default 4)
"""
import cmath
import math
import struct
import sys
import wave
import zlib


def fft(x):
    n = len(x)
    if n == 1:
        return x
    even, odd = fft(x[0::2]), fft(x[1::2])
    tw = [cmath.exp(-2j * math.pi * k / n) * odd[k] for k in range(n // 2)]
    return [even[k] + tw[k] for k in range(n // 2)] + [even[k] - tw[k] for k in range(n // 2)]


def png(path, width, height, rows):
    raw = b"".join(b"\x00" + bytes(r) for r in rows)
    chunk = lambda t, d: struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def main(src, out, seconds=4.0):
    with wave.open(src, "rb") as w:
        rate = w.getframerate()
        data = w.readframes(min(w.getnframes(), int(rate * seconds)))
    s = [v / 32768 for v in struct.unpack("<%dh" % (len(data) // 2), data)]
    size, hop = 512, max(64, len(s) // 600)
    frames = max(1, (len(s) - size) // hop)
    width, wave_h, spec_h = frames, 120, 256
    rows = [[0] * (width * 3) for _ in range(wave_h + spec_h)]
    spectra = []
    for x in range(width):
        chunk = s[x * hop:x * hop + hop]
        hi, lo = max(chunk, default=0), min(chunk, default=0)
        for y in range(int((1 - hi) * wave_h / 2), int((1 - lo) * wave_h / 2) + 1):
            if 0 <= y < wave_h:
                rows[y][x * 3:x * 3 + 3] = [80, 200, 255]
        frame = s[x * hop:x * hop + size] + [0] * size
        spec = fft([frame[i] * (0.5 - 0.5 * math.cos(2 * math.pi * i / size)) for i in range(size)])
        spectra.append([20 * math.log10(abs(spec[b]) + 1e-9) for b in range(spec_h)])
    # 60 dB of range below the loudest bin of the file.
    top = max(max(col) for col in spectra)
    for x, col in enumerate(spectra):
        for b, mag in enumerate(col):
            v = max(0, min(255, int((mag - top + 60) * 255 / 60)))
            y = wave_h + spec_h - 1 - b
            rows[y][x * 3:x * 3 + 3] = [v, v // 2, 255 - v if v else 0]
    png(out, width, wave_h + spec_h, rows)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], float(sys.argv[3]) if len(sys.argv) > 3 else 4.0)

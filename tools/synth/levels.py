#!/usr/bin/env python3
"""Prints the levels of WAV files so clipping and loudness mismatches show without listening.

usage: levels.py FILE.wav ...   (exit status 1 when a file clips or is silent)

Columns: length, peak (dBFS), loudest 50 ms window RMS (dBFS), whole-file RMS (dBFS), clipped
samples, DC offset, spectral centroid (Hz, where the energy sits), and the step between the last and
first sample (a loop seam; large steps click).
"""
import math
import struct
import sys
import wave


def read(path):
    with wave.open(path, "rb") as w:
        assert w.getsampwidth() == 2 and w.getnchannels() == 1, "16-bit mono expected"
        rate = w.getframerate()
        data = w.readframes(w.getnframes())
    return rate, [v / 32768.0 for v in struct.unpack("<%dh" % (len(data) // 2), data)]


def db(x):
    return 20 * math.log10(x) if x > 0 else -120.0


def centroid(samples, rate):
    # Zero-crossing estimate of the dominant frequency: cheap and good enough to tell thumps from hiss.
    crossings = sum(1 for a, b in zip(samples, samples[1:]) if (a < 0) != (b < 0))
    return crossings * rate / 2 / max(len(samples), 1)


def main(paths):
    bad = False
    print(f"{'file':34} {'sec':>6} {'peak':>6} {'win':>6} {'rms':>6} {'clip':>5} {'dc':>7} {'zcHz':>6} {'seam':>6}")
    for path in paths:
        rate, s = read(path)
        n = len(s)
        peak = max((abs(v) for v in s), default=0)
        win = int(rate * 0.05)
        acc, best = 0.0, 0.0
        for i, v in enumerate(s):
            acc += v * v
            if i >= win:
                acc -= s[i - win] ** 2
            best = max(best, acc)
        wrms = math.sqrt(best / min(win, max(n, 1)))
        rms = math.sqrt(sum(v * v for v in s) / max(n, 1))
        clip = sum(1 for v in s if abs(v) >= 32767 / 32768)
        dc = sum(s) / max(n, 1)
        seam = abs(s[-1] - s[0]) if n else 0
        name = path.rsplit("/", 1)[-1]
        print(f"{name:34} {n / rate:6.2f} {db(peak):6.1f} {db(wrms):6.1f} {db(rms):6.1f} {clip:5d} {dc:7.4f} "
              f"{centroid(s, rate):6.0f} {seam:6.3f}")
        bad |= clip > 0 or peak == 0
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

#!/usr/bin/env python3
"""Writes the game's music loop, assets/Audio/Music.ogg.

A light, bouncy tune for a story game: eight bars in C major over I - vi - IV - V, a soft
bell-like melody, a plucked bass and quiet chord swells. Every note is rendered into one
buffer and whatever rings past the end wraps round to the start, so the loop has no seam.
The samples are rendered with the standard library alone and compressed to Ogg Vorbis by
oggenc (Debian's vorbis-tools: apt-get install vorbis-tools), as the browser build downloads
every asset: the uncompressed loop would be a third of the whole site. Run it after changing
the tune; the output is committed.

    python3 tools/audio/make_music.py
"""

import array
import math
import pathlib
import shutil
import subprocess
import sys

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "Audio" / "Music.ogg"

RATE = 22050
BPM = 108
BEAT = 60 / BPM
BARS = 8
LENGTH = int(round(BARS * 4 * BEAT * RATE))
# Vorbis quality, -1 to 10: 4 gives about 24 kbit/s, some 50 KB for the loop (the WAV was 784 KB).
QUALITY = 4

# Two bars per chord, as MIDI notes.
CHORDS = [[60, 64, 67], [57, 60, 64], [53, 57, 60], [55, 59, 62]]
BASS = [36, 33, 29, 31]

# The melody: (beat within the loop, MIDI note, length in beats).
MELODY = [
    (0, 72, 1), (1, 76, 0.5), (1.5, 79, 0.5), (2, 76, 1), (3, 74, 0.5), (3.5, 72, 0.5),
    (4, 74, 1), (5, 76, 1), (6, 72, 2),
    (8, 72, 1), (9, 76, 0.5), (9.5, 81, 0.5), (10, 79, 1), (11, 76, 1),
    (12, 74, 0.5), (12.5, 72, 0.5), (13, 69, 1), (14, 72, 2),
    (16, 77, 1), (17, 76, 0.5), (17.5, 74, 0.5), (18, 72, 1), (19, 69, 1),
    (20, 72, 1), (21, 74, 1), (22, 77, 2),
    (24, 79, 1), (25, 77, 0.5), (25.5, 76, 0.5), (26, 74, 1), (27, 71, 1),
    (28, 74, 0.5), (28.5, 76, 0.5), (29, 74, 1), (30, 67, 2),
]


def frequency(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def add(buffer, start_beat, samples):
    start = int(round(start_beat * BEAT * RATE))
    for i, value in enumerate(samples):
        buffer[(start + i) % LENGTH] += value


def bell(note, beats, volume):
    """A soft mallet: a sine with a touch of its octave, struck and fading."""
    f = frequency(note)
    count = int((beats * BEAT + 0.6) * RATE)
    out = []
    for i in range(count):
        t = i / RATE
        envelope = min(1.0, t / 0.005) * math.exp(-t * 3.2)
        tone = math.sin(2 * math.pi * f * t) + 0.25 * math.sin(4 * math.pi * f * t) * math.exp(-t * 8)
        out.append(volume * envelope * tone)
    return out


def pluck(note, beats, volume):
    """A round bass note: a triangle wave that dies away within its beat."""
    f = frequency(note)
    count = int(beats * BEAT * RATE)
    out = []
    for i in range(count):
        t = i / RATE
        phase = (f * t) % 1.0
        triangle = 4 * abs(phase - 0.5) - 1
        envelope = min(1.0, t / 0.01) * math.exp(-t * 4.0)
        out.append(volume * envelope * triangle)
    return out


def swell(notes, beats, volume):
    """Chord tones that rise and fall over the chord's two bars, slightly detuned."""
    count = int(beats * BEAT * RATE)
    out = [0.0] * count
    for note in notes:
        f = frequency(note)
        for i in range(count):
            t = i / RATE
            envelope = math.sin(math.pi * i / count) ** 2
            out[i] += volume * envelope * (math.sin(2 * math.pi * f * t) + math.sin(2 * math.pi * f * 1.003 * t)) / 2
    return out


def render():
    buffer = [0.0] * LENGTH
    for index, chord in enumerate(CHORDS):
        first = index * 8
        add(buffer, first, swell(chord, 8, 0.06))
        for beat in range(8):
            note = BASS[index] + (7 if beat % 2 else 0)
            add(buffer, first + beat, pluck(note, 1, 0.22))
    for beat, note, beats in MELODY:
        add(buffer, beat, bell(note, beats, 0.28))
    peak = max(abs(v) for v in buffer)
    scale = 0.8 * 32767 / peak
    return array.array("h", (int(v * scale) for v in buffer))


def encode(samples):
    """Compresses 16-bit mono samples into OUT. A fixed stream serial number (oggenc picks a
    random one) makes the same tune give the same bytes, so an unchanged loop shows no diff."""
    if shutil.which("oggenc") is None:
        sys.exit("make_music.py: oggenc not found; install Debian's vorbis-tools")
    raw = ["--raw", "--raw-bits", "16", "--raw-chan", "1", "--raw-rate", str(RATE),
           "--raw-endianness", "1" if sys.byteorder == "big" else "0"]
    command = ["oggenc", "--quiet", "--quality", str(QUALITY), "--serial", "1", *raw, "--output", str(OUT), "-"]
    subprocess.run(command, input=samples.tobytes(), check=True)


def main():
    OUT.parent.mkdir(parents=True, exist_ok=True)
    encode(render())


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the game's sound effects, assets/Audio/<Name>.ogg.

One family with the music (tools/audio/make_music.py): the same soft mallet, a sine with a
touch of its octave, struck and fading, on notes of C major, so a tap or a tick sits inside the
tune rather than over it. Every effect is short, quiet at its start (no click) and at its end,
and peaks well under full scale: they play over the music many times a level, so none of them
may be sharp. Rendered with the standard library and compressed to Ogg Vorbis by oggenc
(Debian's vorbis-tools), like the music. Run it after changing a sound; the output is committed.

    python3 tools/audio/make_sounds.py
"""

import array
import math
import pathlib
import shutil
import subprocess
import sys

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "Audio"

RATE = 22050
# Vorbis quality: the effects are tiny, so a low quality costs nothing one can hear.
QUALITY = 2
FADE = 0.012  # seconds of fade at each end of an effect


def frequency(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def mallet(note, seconds, volume, decay=9.0, octave=0.25):
    """The music's bell, shorter: a struck sine with its octave dying away faster."""
    f = frequency(note)
    out = []
    for i in range(int(seconds * RATE)):
        t = i / RATE
        envelope = min(1.0, t / 0.004) * math.exp(-t * decay)
        tone = math.sin(2 * math.pi * f * t) + octave * math.sin(4 * math.pi * f * t) * math.exp(-t * decay * 2)
        out.append(volume * envelope * tone)
    return out


def glide(start_note, end_note, seconds, volume):
    """One soft note that slides in pitch, for things that rise into view or sink away."""
    out, phase = [], 0.0
    count = int(seconds * RATE)
    for i in range(count):
        t = i / RATE
        f = frequency(start_note + (end_note - start_note) * min(1.0, i / (count * 0.6)))
        phase += 2 * math.pi * f / RATE
        envelope = math.sin(math.pi * i / count) ** 1.5
        out.append(volume * envelope * (math.sin(phase) + 0.15 * math.sin(2 * phase)))
    return out


def mix(length, *parts):
    """Lays (start second, samples) parts into one buffer of `length` seconds."""
    buffer = [0.0] * int(length * RATE)
    for start, samples in parts:
        first = int(start * RATE)
        for i, value in enumerate(samples[: len(buffer) - first]):
            buffer[first + i] += value
    fade = int(FADE * RATE)
    for i in range(min(fade, len(buffer))):
        buffer[i] *= i / fade
        buffer[-1 - i] *= i / fade
    return buffer


# Each effect: its seconds and its parts. MIDI notes: 60 is middle C.
SOUNDS = {
    # A light touch on any button: one high, very short mallet.
    "Tap": lambda: mix(0.12, (0, mallet(84, 0.12, 0.35, decay=40))),
    # Items pop up on the shelf: a little rising glide.
    "Appear": lambda: mix(0.22, (0, glide(72, 79, 0.2, 0.3))),
    # The right item: a bright three-note rise.
    "Right": lambda: mix(0.6, (0, mallet(72, 0.5, 0.32)), (0.08, mallet(76, 0.45, 0.32)), (0.16, mallet(79, 0.44, 0.36))),
    # The wrong item: two soft falling notes, low, more a shrug than a buzzer.
    "Wrong": lambda: mix(0.55, (0, mallet(64, 0.3, 0.34, decay=7)), (0.16, mallet(60, 0.38, 0.34, decay=7))),
    # The level is won: a rising arpeggio that rings on a chord.
    "Complete": lambda: mix(
        1.4,
        (0, mallet(72, 1.2, 0.26, decay=4)), (0.1, mallet(76, 1.1, 0.26, decay=4)),
        (0.2, mallet(79, 1.0, 0.26, decay=4)), (0.32, mallet(84, 1.05, 0.3, decay=3.5)),
    ),
    # The end-of-game popup opens: a gentle "oh" down a third, slow enough to read as a question.
    "Popup": lambda: mix(0.5, (0, glide(71, 67, 0.22, 0.28)), (0.2, mallet(67, 0.3, 0.22, decay=8))),
    # Each second of the countdown: a short, dry tick a little above the tune.
    "Tick": lambda: mix(0.08, (0, mallet(91, 0.08, 0.22, decay=60, octave=0))),
    # A locked level: two dull low knocks, as on a closed door.
    "Locked": lambda: mix(0.3, (0, mallet(55, 0.12, 0.4, decay=30)), (0.12, mallet(55, 0.16, 0.34, decay=30))),
}


def samples_of(buffer):
    return array.array("h", (int(max(-1.0, min(1.0, v)) * 32767) for v in buffer))


def encode(name, samples):
    """Compresses 16-bit mono samples into OUT/<name>.ogg, with a fixed stream serial number so
    an unchanged sound gives the same bytes."""
    raw = ["--raw", "--raw-bits", "16", "--raw-chan", "1", "--raw-rate", str(RATE),
           "--raw-endianness", "1" if sys.byteorder == "big" else "0"]
    out = OUT / f"{name}.ogg"
    command = ["oggenc", "--quiet", "--quality", str(QUALITY), "--serial", "1", *raw, "--output", str(out), "-"]
    subprocess.run(command, input=samples.tobytes(), check=True)


def main():
    if shutil.which("oggenc") is None:
        sys.exit("make_sounds.py: oggenc not found; install Debian's vorbis-tools")
    OUT.mkdir(parents=True, exist_ok=True)
    for name, render in SOUNDS.items():
        encode(name, samples_of(render()))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Makes every recording the program plays: the spoken phrases of two voices,
the pause between the parts of a read-out, the event sounds and the alert
sounds. Phrases are spoken by espeak-ng; everything else is synthesised here.

Usage: make_sounds.py ESPEAK OUTPUT_FOLDER

Each phrase is trimmed to its voiced part with a short fade at both ends, so
a move strung together from single words sounds like one phrase, without
clicks or gaps between the words.
"""

import array
import math
import os
import random
import subprocess
import sys
import tempfile
import wave

RATE = 22050

# The two voices: a lower British male voice and a higher American female
# voice, so that White and Black are told apart at once.
VOICES = {
    "Male": ["-v", "en-gb+m3", "-s", "190", "-p", "40"],
    "Female": ["-v", "en-us+f3", "-s", "190", "-p", "60"],
}

LETTERS = {"a": "[['eI]]", "b": "[[b'i:]]", "c": "[[s'i:]]", "d": "[[d'i:]]",
           "e": "[['i:]]", "f": "[['Ef]]", "g": "[[dZ'i:]]", "h": "[['eItS]]"}
DIGITS = {str(n): w for n, w in enumerate(
    ["", "one", "two", "three", "four", "five", "six", "seven", "eight"]) if n}
# Numbers a review summary needs beyond the rank digits.
REVIEW_NUMBERS = {str(n): w for n, w in enumerate(
    ["zero", "", "", "", "", "", "", "", "", "nine", "ten", "eleven", "twelve", "thirteen",
     "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"]) if w}
COLOURS = ["White", "Black"]
PIECES = ["King", "Queen", "Rook", "Bishop", "Knight", "Pawn"]

# Phrase file name -> what the voice says.
PHRASES = {
    **{c: c.lower() for c in COLOURS},
    **{p: p.lower() for p in PIECES},
    **{c + p: f"{c.lower()} {p.lower()}" for c in COLOURS for p in PIECES},
    **LETTERS,
    **DIGITS,
    "On": "on", "To": "to", "Takes": "takes",
    "Castles": "castles", "Side": "side",
    "CastleK": "castles king side", "CastleQ": "castles queen side",
    "EnPassa": "en passant", "Promote": "promotes",
    "check": "check", "mate": "checkmate", "stale": "stalemate",
    "resign": "resigns", "draw": "draw",
    # The summary of a game review: counts, kinds of mistake, average loss.
    **REVIEW_NUMBERS,
    "No": "no", "Many": "many",
    "Inaccur1": "inaccuracy", "Inaccur": "inaccuracies",
    "Mistake": "mistake", "Mistakes": "mistakes",
    "Blunder": "blunder", "Blunders": "blunders",
    "AvgLoss": "average loss", "Point": "point", "PawnsPM": "pawns a move",
}

FADE = int(0.006 * RATE)
MARGIN = int(0.008 * RATE)
# Samples quieter than this (of 32767) count as silence when trimming.
THRESHOLD = 400


def write_wave(path, samples):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(array.array("h", samples).tobytes())


def faded(samples):
    """Ramps both ends to zero so the sound starts and stops without a click."""
    n = len(samples)
    fade = min(FADE, n // 2)
    for i in range(fade):
        gain = i / fade
        samples[i] = int(samples[i] * gain)
        samples[n - 1 - i] = int(samples[n - 1 - i] * gain)
    return samples


def trimmed(samples):
    loud = [i for i, s in enumerate(samples) if abs(s) > THRESHOLD]
    if not loud:
        return samples
    first = max(0, loud[0] - MARGIN)
    last = min(len(samples), loud[-1] + MARGIN)
    return faded(array.array("h", samples[first:last]))


def speak(espeak, voice, text, path):
    with tempfile.TemporaryDirectory() as work:
        raw = os.path.join(work, "raw.wav")
        subprocess.run([espeak, *voice, "-w", raw, text], check=True)
        with wave.open(raw, "rb") as source:
            if source.getframerate() != RATE or source.getsampwidth() != 2 or source.getnchannels() != 1:
                sys.exit(f"espeak-ng wrote an unexpected format for {text!r}")
            samples = array.array("h", source.readframes(source.getnframes()))
    write_wave(path, trimmed(samples))


def tone(seconds, partials, decay, attack=0.004):
    """A struck tone: (frequency, amplitude) partials under one exponential decay."""
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        envelope = min(1.0, t / attack) * math.exp(-t * decay)
        out.append(envelope * sum(a * math.sin(2 * math.pi * f * t) for f, a in partials))
    return out


def knock(seconds=0.07, pitch=520, seed=1):
    """A wooden piece put down: a low thud with a touch of noise at the start."""
    rng = random.Random(seed)
    body = tone(seconds, [(pitch, 0.7), (pitch * 2.7, 0.25)], decay=70)
    return [b + (rng.uniform(-0.5, 0.5) * math.exp(-i / (0.004 * RATE))) for i, b in enumerate(body)]


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def chain(*parts):
    out = []
    for part in parts:
        out.extend(part)
    return out


def mix(a, b):
    n = max(len(a), len(b))
    return [(a[i] if i < len(a) else 0.0) + (b[i] if i < len(b) else 0.0) for i in range(n)]


def applause(seconds=1.6, seed=7):
    """Many hands: short noise bursts at random moments, swelling and fading."""
    rng = random.Random(seed)
    n = int(seconds * RATE)
    out = [0.0] * n
    for _ in range(int(seconds * 90)):
        start = rng.randrange(n)
        length = int(0.012 * RATE)
        gain = rng.uniform(0.2, 0.6) * math.sin(math.pi * start / n)
        for i in range(length):
            if start + i < n:
                out[start + i] += gain * rng.uniform(-1, 1) * math.exp(-i / (0.003 * RATE))
    return out


def arpeggio(notes, step, decay=9):
    out = []
    for k, f in enumerate(notes):
        note = chain(silence(k * step), tone(step * 2.5, [(f, 0.5), (f * 2, 0.15)], decay))
        out = mix(out, note)
    return out


def event_sounds():
    c5, e5, g5, c6 = 523.25, 659.25, 783.99, 1046.5
    return {
        "Place.wav": knock(),
        "Click.wav": tone(0.025, [(2200, 0.5), (3400, 0.3)], decay=260, attack=0.001),
        "Chomp.wav": chain(knock(0.06, 430, 2), silence(0.03), knock(0.08, 360, 3)),
        "Castle.wav": chain(knock(0.06, 560, 4), silence(0.05), knock(0.07, 480, 5)),
        "Promote.wav": arpeggio([c5, e5, g5, c6], 0.07),
        "Check.wav": tone(0.35, [(880, 0.45), (1320, 0.2)], decay=12),
        "Applause.wav": applause(),
        "Stalemate.wav": arpeggio([g5, e5, c5], 0.12, decay=6),
        "Resign.wav": arpeggio([e5, c5, 392.0], 0.14, decay=6),
        "Draw.wav": chain(tone(0.25, [(c5, 0.4), (g5, 0.25)], decay=8), tone(0.3, [(c5, 0.4), (g5, 0.25)], decay=8)),
        "Ding.wav": tone(1.2, [(1568, 0.45), (3136, 0.15), (4704, 0.05)], decay=4),
        # The alert sounds stand for the desktop's own message-box sounds.
        "Asterisk.wav": tone(0.3, [(c6, 0.4)], decay=14),
        "Exclamation.wav": arpeggio([g5, c6], 0.09),
        "Hand.wav": tone(0.4, [(220, 0.5), (330, 0.2)], decay=9),
        "Question.wav": arpeggio([e5, g5], 0.1),
        "Default.wav": tone(0.25, [(c6 * 0.75, 0.4)], decay=16),
    }


def to_samples(signal):
    peak = max(1e-9, max(abs(x) for x in signal))
    scale = 0.8 * 32767 / peak
    return faded(array.array("h", (int(x * scale) for x in signal)))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    espeak, out = sys.argv[1], sys.argv[2]
    for name, voice in VOICES.items():
        folder = os.path.join(out, "voices", name)
        os.makedirs(folder, exist_ok=True)
        for phrase, text in PHRASES.items():
            speak(espeak, voice, text, os.path.join(folder, phrase + ".wav"))
    write_wave(os.path.join(out, "pause.wav"), array.array("h", [0] * int(0.18 * RATE)))
    for name, signal in event_sounds().items():
        write_wave(os.path.join(out, name), to_samples(signal))


if __name__ == "__main__":
    main()

"""A small sequencer: a stereo mix buffer and a compact note notation.

Notes are written as "C4/1 E4+G4/.5 r/.5 -" : a pitch (or several joined by
'+', or 'r' for a rest) and a length in beats after the slash; a bare '-'
extends the previous note by its length. Bars may be separated by '|'.
A looped mix wraps every note's tail around to the start, so the music is
periodic and its loop point cannot click.
"""
import numpy as np

from synth import SR, midi_hz, note_midi, samples


def parse(text, transpose=0):
    """Returns [(start_beat, beats, [midi, ...])]."""
    out = []
    beat = 0.0
    for tok in text.replace("|", " ").split():
        name, _, length = tok.partition("/")
        beats = float(length) if length else 1.0
        if name == "-":
            if out:
                s, b, p = out[-1]
                out[-1] = (s, b + beats, p)
        elif name != "r":
            out.append((beat, beats, [note_midi(n) + transpose for n in name.split("+")]))
        beat += beats
    return out


def length_beats(text):
    total = 0.0
    for tok in text.replace("|", " ").split():
        _, _, length = tok.partition("/")
        total += float(length) if length else 1.0
    return total


class Mix:
    def __init__(self, seconds, sr=SR, loop=False):
        self.sr = sr
        self.loop = loop
        self.n = samples(seconds, sr)
        self.buf = np.zeros((2, self.n + (0 if loop else samples(4.0, sr))))

    def add(self, sig, at_sec, gain=1.0, pan=0.0):
        """Adds a mono (or (2, n)) signal at a time; pan -1 left .. 1 right."""
        sig = np.asarray(sig, dtype=float)
        if sig.ndim == 1:
            left = np.cos((pan + 1) * np.pi / 4) * np.sqrt(2)
            right = np.sin((pan + 1) * np.pi / 4) * np.sqrt(2)
            sig = np.vstack([sig * left, sig * right])
        sig = sig * gain
        start = samples(at_sec, self.sr)
        if self.loop:
            pos, off = start % self.n, 0
            while off < sig.shape[1]:
                take = min(self.n - pos, sig.shape[1] - off)
                self.buf[:, pos : pos + take] += sig[:, off : off + take]
                pos, off = 0, off + take
        else:
            end = min(self.buf.shape[1], start + sig.shape[1])
            if end > start:
                self.buf[:, start:end] += sig[:, : end - start]

    def notes(self, inst, text, bpm, start_beat=0.0, gain=1.0, pan=0.0, transpose=0, gate=0.95,
              vel=1.0, repeat=1, swing=0.0):
        """Plays a line of notes with an instrument inst(freq_hz, seconds, vel)."""
        spb = 60.0 / bpm
        span = length_beats(text)
        for rep in range(repeat):
            for beat, beats, pitches in parse(text, transpose):
                b = start_beat + rep * span + beat
                if swing and (beat * 2) % 2 == 1:
                    b += swing
                for m in pitches:
                    self.add(inst(midi_hz(m), beats * spb * gate, vel), b * spb, gain, pan)

    def drums(self, hits, pattern, bpm, start_beat=0.0, steps_per_beat=4, gain=1.0, pan=0.0,
              repeat=1, r=None, humanise=0.0):
        """pattern: one character a step; 'x' full, 'o' soft, '.' nothing."""
        pattern = pattern.replace("|", "").replace(" ", "")
        step = 60.0 / bpm / steps_per_beat
        for rep in range(repeat):
            for i, c in enumerate(pattern):
                if c in "xo":
                    v = 1.0 if c == "x" else 0.5
                    jitter = r.uniform(-humanise, humanise) if r is not None and humanise else 0
                    t = (start_beat * steps_per_beat + rep * len(pattern) + i) * step + jitter
                    self.add(hits(v), max(0.0, t), gain, pan)

    def out(self):
        return self.buf if self.loop else self.buf[:, : self.n]

    def out_with_tail(self):
        """A one-shot's buffer including the ringing tail, trimmed of silence."""
        b = self.buf
        alive = np.nonzero(np.abs(b).max(axis=0) > 1e-4 * max(1e-9, np.abs(b).max()))[0]
        end = max(self.n, alive[-1] + 1 if len(alive) else 0)
        return b[:, :end]

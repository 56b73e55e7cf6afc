"""The intro music: about 62 s in D major at 120 beats a minute, written to
sit under the intro's pictures.

  0 - 8 s   a quiet dawn: pad and a bell arpeggio
  8 - 12 s  the build: snare roll and a rising sweep
 12 - 28 s  main theme, full band (the title banner arrives at ~14 s)
 28 - 44 s  second theme, in the relative minor's colours
 44 - 56 s  the main theme again, bigger
 56 - 62 s  the last chord as the big cow flies off (~57 s), fading out
"""
import numpy as np

import effects as fx
from instruments import Band
from seq import Mix
from synth import ramp, samples, stereo_reverb

SR = 44100
BPM = 120
LENGTH = 62.0

CHORDS = {
    "D": ("D2", "D3+F#3+A3+D4"), "A/C#": ("C#2", "C#3+E3+A3+E4"), "Bm": ("B1", "B2+D3+F#3+B3"),
    "G": ("G1", "G2+B2+D3+G3"), "A": ("A1", "A2+C#3+E3+A3"), "Em": ("E2", "E3+G3+B3+E4"),
    "Asus": ("A1", "A2+D3+E3+A3"),
}
DAWN = ["D", "Bm", "G", "A", "G", "Asus"]
THEME_A = ["D", "A/C#", "Bm", "G", "D", "A", "G", "A"]
THEME_B = ["Bm", "G", "D", "A", "Bm", "G", "Em", "A"]
THEME_A2 = ["D", "A/C#", "Bm", "G", "G", "A"]

MELODY_A = ("F#5/1.5 E5/.5 D5/1 A4/1 | E5/1.5 F#5/.5 E5/1 C#5/1 | D5/1 B4/1 F#5/1.5 E5/.5 | D5/1 B4/.5 A4/.5 G4/2 | "
            "F#5/1.5 E5/.5 D5/1 F#5/1 | A5/2 G5/.5 F#5/.5 E5/1 | D5/1 E5/1 G5/1 F#5/1 | E5/3 r/1")
MELODY_B = ("B4/1 D5/1 F#5/2 | G5/1.5 F#5/.5 E5/1 D5/1 | F#5/1 A5/1 D5/2 | E5/1 C#5/1 A4/2 | "
            "B4/.5 C#5/.5 D5/1 F#5/1 B5/1 | A5/1 G5/1 D5/2 | E5/1 G5/1 B5/1 A5/1 | A5/2 G5/1 E5/1")
MELODY_A2 = ("F#5/1.5 E5/.5 D5/1 A4/1 | E5/1.5 F#5/.5 E5/1 C#5/1 | D5/1 B4/1 F#5/1.5 E5/.5 | D5/1 B4/.5 A4/.5 G4/2 | "
             "D5/1 E5/1 G5/1 B5/1 | A5/2 C#5/1 E5/1")


def _line(chords, pick, beats=4):
    return " ".join(f"{CHORDS[c][pick]}/{beats}" for c in chords)


def _eighths(chords, pick):
    return " ".join(f"{CHORDS[c][pick]}/.5 " * 8 for c in chords)


def _arp(chords):
    out = []
    for c in chords:
        n = CHORDS[c][1].split("+")
        out += [f"{x}/.5" for x in (n[0], n[1], n[2], n[3], n[2], n[1], n[2], n[3])]
    return " ".join(out)


def compose():
    b = Band(SR)
    r = np.random.default_rng(77)
    m = Mix(LENGTH, SR)
    beat = 60.0 / BPM

    def guitar(f, s, v):
        return np.tanh(3.0 * b.pluck(f, s, v, bright=1.5)) * 0.6

    # Dawn and build (bars 1-6).
    m.notes(b.pad, _line(DAWN, 1), BPM, gain=0.45)
    m.notes(b.bell, _arp(DAWN[2:]), BPM, start_beat=8, gain=0.22, pan=0.4, transpose=12)
    m.notes(b.bass, _line(DAWN[4:], 0), BPM, start_beat=16, gain=0.4)
    roll = "o...o...o.o.o.o." + "ooooooooxxxxxxx."  # four bars' build into the theme
    for i, c in enumerate(roll):
        if c != ".":
            lvl = 0.15 + 0.85 * i / len(roll)
            m.add(b.snare(lvl), (16 + i / 4) * beat, 0.35)
    m.add(fx.whoosh(SR, 3.5, 5, 200.0, 6000.0), 8.5, 0.35)

    def band_section(chords, start, melody, lead_gain, big=False):
        bars = len(chords)
        m.notes(b.bass, _eighths(chords, 0), BPM, start_beat=start, gain=0.55)
        m.notes(guitar, _eighths(chords, 1), BPM, start_beat=start, gain=0.13, pan=-0.4, gate=0.85)
        m.notes(guitar, _eighths(chords, 1), BPM, start_beat=start, gain=0.13, pan=0.4, gate=0.8, transpose=12)
        m.notes(b.pad, _line(chords, 1), BPM, start_beat=start, gain=0.25)
        m.notes(b.brass, melody, BPM, start_beat=start, gain=lead_gain, pan=0.1)
        if big:
            m.notes(b.brass, melody, BPM, start_beat=start, gain=lead_gain * 0.6, pan=-0.2, transpose=-12)
            m.notes(b.bell, melody, BPM, start_beat=start, gain=0.12, pan=0.5, transpose=12)
        m.drums(b.kick, "x.....x.x.......", BPM, start_beat=start, repeat=bars, gain=0.8)
        m.drums(b.snare, "....x.......x...", BPM, start_beat=start, repeat=bars, gain=0.5)
        m.drums(b.hat, "x.x.x.x.x.x.x.x.", BPM, start_beat=start, repeat=bars, gain=0.35, pan=0.25,
                r=r, humanise=0.004)
        for bar in range(0, bars, 4 if big else 8):
            m.add(b.crash(0.8), (start + bar * 4) * beat, 0.35)
        fill = start + bars * 4 - 1
        for i, f0 in enumerate((180.0, 150.0, 120.0, 95.0)):
            m.add(b.tom(0.8, f0), (fill + i * 0.25) * beat, 0.4, pan=-0.4 + 0.25 * i)

    band_section(THEME_A, 24, MELODY_A, 0.4)
    band_section(THEME_B, 56, MELODY_B, 0.38)
    band_section(THEME_A2, 88, MELODY_A2, 0.45, big=True)

    # The ending: one big chord as the cow takes off, ringing into a fade.
    end = 112
    m.notes(b.brass, "D4+F#4+A4+D5/10", BPM, start_beat=end, gain=0.35)
    m.notes(b.pad, "D3+A3+D4+F#4/12", BPM, start_beat=end, gain=0.4)
    m.notes(b.bass, "D2/10", BPM, start_beat=end, gain=0.55)
    m.notes(b.bell, "A5/.5 D6/.5 F#6/.5 A6/2", BPM, start_beat=end + 2, gain=0.2, pan=0.4)
    m.add(b.crash(1.0), end * beat, 0.45)
    m.add(b.kick(1.0), end * beat, 0.8)
    m.add(fx.whoosh(SR, 1.6, 9, 2500.0, 250.0), 56.9, 0.3)

    mix = stereo_reverb(m.out(), SR, 1.8, 0.18, 21, circular=False)[:, : samples(LENGTH, SR)]
    n = mix.shape[1]
    mix *= ramp(n, [(0, 1.0), (57.0 / LENGTH, 1.0), (61.5 / LENGTH, 0.0), (1, 0.0)])
    return mix

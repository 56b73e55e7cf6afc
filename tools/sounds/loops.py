"""The looped music: our own short pieces, each an exact number of bars
rendered circularly so the end runs straight into the beginning.

Returns (2, n) arrays; the catalog decides whether a loop is kept in stereo.
"""
import numpy as np

from instruments import Band
from seq import Mix
from synth import stereo_reverb


def _bars(bpm, beats):
    return beats * 60.0 / bpm


def date(sr):
    """A slow, warm serenade: electric piano over a ii-V walk, a soft horn
    singing on top. For the cow that found love."""
    bpm, b = 88, Band(sr)
    m = Mix(_bars(bpm, 16), sr, loop=True)
    m.notes(b.epiano, "F3+A3+C4+E4/4 | E3+G3+B3+D4/2 E3+G3+C#4/2 | D3+F3+A3+C4/2 D3+F3+G3+B3/2 | C3+E3+G3+B3/4",
            bpm, gain=0.35, gate=0.98)
    m.notes(b.bass, "F2/1.5 F2/.5 C3/2 | E2/2 A2/2 | D2/2 G2/2 | C2/1.5 G2/.5 C3/2", bpm, gain=0.5)
    m.notes(lambda f, s, v: b.brass(f, s, v, bright=0.35),
            "A4/1.5 G4/.5 E4/1 C5/1 | B4/1.5 A4/.5 G4/1 C#5/1 | D5/1 C5/.5 A4/.5 F4/1 B4/1 | G4/2 E4/1 r/1",
            bpm, gain=0.4, pan=0.2)
    m.drums(lambda v: b.hat(v * 0.5), "x.o.x.o.x.o.x.oo", bpm, repeat=4, pan=-0.3)
    m.drums(lambda v: b.snare(v * 0.3), "....x.......x...", bpm, repeat=4)
    m.drums(lambda v: b.kick(v * 0.6), "x.......x..x....", bpm, repeat=4)
    return stereo_reverb(m.out(), sr, 1.8, 0.25, 11)


def pimp(sr):
    """Shady strut: a slinky bass, choppy guitar chords and a wah-ish lead."""
    bpm, b = 98, Band(sr)
    m = Mix(_bars(bpm, 16), sr, loop=True)
    bass = "E2/.75 E2/.25 r/.5 G2/.5 A2/.5 r/.25 B2/.25 D3/.5 B2/.5 | A2/.75 A2/.25 r/.5 C3/.5 D3/.5 D#3/.5 E3/.5 D3/.5"
    m.notes(b.bass, bass, bpm, gain=0.7, repeat=2, gate=0.8)
    chops = "r/.5 E3+G3+D4/.25 r/.75 E3+G3+D4/.25 r/.25 r/1 E3+G3+D4/.25 r/.75 " * 2
    m.notes(lambda f, s, v: b.pluck(f, s, v, bright=2.0), chops, bpm, gain=0.18, pan=-0.3, repeat=2)
    m.notes(lambda f, s, v: b.lead(f, s, v), "r/8 B4/.5 D5/.5 E5/1 D5/.5 B4/.5 G4/1 | A4/.5 B4/.5 D5/.5 B4/.5 A4/1 G4/.5 E4/1.5",
            bpm, gain=0.3, pan=0.25)
    m.drums(b.kick, "x.....x...x.....", bpm, repeat=4, gain=0.8)
    m.drums(b.snare, "....x.......x..o", bpm, repeat=4, gain=0.5)
    m.drums(b.hat, "xoxoxoxoxoxoxxox", bpm, repeat=4, gain=0.5, pan=0.3)
    return stereo_reverb(m.out(), sr, 0.9, 0.15, 12)


def hulk(sr):
    """Workout power loop: four on the floor, pumping bass, brass stabs."""
    bpm, b = 128, Band(sr)
    m = Mix(_bars(bpm, 16), sr, loop=True)
    m.notes(b.synthbass, ("D2/.5 D3/.5 " * 4 + "Bb1/.5 Bb2/.5 " * 2 + "C2/.5 C3/.5 " * 2) * 2, bpm, gain=0.6)
    stabs = "D4+F4+A4/.5 r/1 D4+F4+A4/.5 r/.5 D4+F4+A4/.5 r/1 | Bb3+D4+F4/.5 r/1 Bb3+D4+F4/.5 C4+E4+G4/1 C4+E4+G4/.5 r/.5 "
    m.notes(b.brass, stabs * 2, bpm, gain=0.35)
    m.notes(b.lead, "r/8 A4/1 C5/.5 D5/1.5 F5/1 | E5/.5 D5/.5 C5/1 D5/2", bpm, gain=0.25, pan=0.2)
    m.drums(b.kick, "x...x...x...x...", bpm, repeat=4, gain=0.9)
    m.drums(b.clap, "....x.......x...", bpm, repeat=4, gain=0.6)
    m.drums(b.hat, "..x...x...x...x.", bpm, repeat=4, gain=0.6, pan=-0.2)
    return stereo_reverb(m.out(), sr, 0.8, 0.12, 13)


def weird(sr):
    """An uneasy night: a wavering whistle on a whole-tone scale over a dark
    pad, and a music box that cannot find its key."""
    bpm, b = 66, Band(sr)
    m = Mix(_bars(bpm, 16), sr, loop=True)
    m.notes(b.pad, "C3+F#3+A#3/4 | D3+G#3+C4/4 | C3+E3+A#3/4 | D3+F#3+C4/4", bpm, gain=0.5)
    m.notes(b.whistle, "E5/1.5 F#5/.5 G#5/2 | A#5/1 G#5/1 E5/2 | D5/1.5 E5/.5 C5/2 | F#5/3 r/1", bpm, gain=0.35, gate=1.0)
    m.notes(b.bell, "r/.5 C6/.5 A#5/.5 r/1 F#5/.5 r/1 | r/2 D6/.5 G#5/.5 r/1 | r/1 E6/.5 r/.5 C6/.5 A#5/.5 r/1 | r/3 F#6/1",
            bpm, gain=0.25, pan=0.5)
    m.drums(lambda v: b.tom(v, 70.0), "x.......x.......", bpm, steps_per_beat=2, repeat=2, gain=0.35)
    return stereo_reverb(m.out(), sr, 2.5, 0.4, 14)


def babyblue(sr):
    """The end-of-game waltz: a fond, slightly sad goodbye to the season."""
    bpm, b = 100, Band(sr)
    m = Mix(_bars(bpm, 24), sr, loop=True)
    melody = ("B4/2 A4/1 | G4/2 D4/1 | E4/1 G4/1 C5/1 | B4/2 A4/1 | "
              "G4/1 B4/1 D5/1 | D#5/2 F#4/1 | G4/1 E4/1 B4/1 | A4/2 F#4/1")
    m.notes(b.lead, melody, bpm, gain=0.35, pan=-0.1)
    m.notes(b.bell, melody, bpm, gain=0.18, pan=0.4, transpose=12)
    roots = "G2/3 | E2/3 | C2/3 | D2/3 | G2/3 | B1/3 | E2/3 | D2/3"
    m.notes(b.bass, roots, bpm, gain=0.55, gate=0.5)
    chords = ["G3+B3+D4", "E3+G3+B3", "C3+E3+G3", "D3+F#3+A3", "G3+B3+D4", "B2+D#3+F#3+A3", "E3+G3+B3",
              "C3+D3+F#3+A3"]
    comp = " ".join(f"r/1 {c}/1 {c}/1" for c in chords)
    m.notes(b.piano, comp, bpm, gain=0.22, gate=0.6, pan=0.2)
    m.drums(lambda v: b.hat(v * 0.4), "x.o.o.", bpm, steps_per_beat=2, repeat=8, pan=0.3)
    return stereo_reverb(m.out(), sr, 1.6, 0.22, 15)


def queen(sr):
    """Pre-race music: a bright stadium rock anthem in D, crunchy guitars,
    brass tune, the drums getting everyone on their feet."""
    bpm, b = 124, Band(sr)
    m = Mix(_bars(bpm, 16), sr, loop=True)

    def guitar(f, s, v):
        return np.tanh(3.0 * b.pluck(f, s, v, bright=1.5)) * 0.6

    power = "D3+A3+D4/.5 " * 8 + "G2+D3+G3/.5 " * 8 + "B2+F#3+B3/.5 " * 4 + "A2+E3+A3/.5 " * 4 + \
        "G2+D3+G3/.5 " * 4 + "A2+E3+A3/.5 " * 4
    m.notes(guitar, power, bpm, gain=0.22, pan=-0.35, gate=0.9)
    m.notes(guitar, power, bpm, gain=0.22, pan=0.35, gate=0.85, transpose=12)
    m.notes(b.bass, "D2/.5 " * 8 + "G1/.5 " * 8 + "B1/.5 " * 4 + "A1/.5 " * 4 + "G1/.5 " * 4 + "A1/.5 " * 4,
            bpm, gain=0.55)
    m.notes(b.brass, "F#5/1 A5/.5 F#5/.5 E5/1 D5/1 | B4/1.5 D5/.5 E5/2 | F#5/1 D5/1 C#5/1 A4/1 | B4/1 C#5/1 D5/1 E5/1",
            bpm, gain=0.4)
    m.drums(b.kick, "x.....x.x.......", bpm, repeat=4, gain=0.9)
    m.drums(b.snare, "....x.......x...", bpm, repeat=4, gain=0.7)
    m.drums(b.hat, "x.x.x.x.x.x.x.x.", bpm, repeat=4, gain=0.5, pan=0.2)
    m.drums(b.crash, "x" + "." * 63, bpm, gain=0.5)
    return stereo_reverb(m.out(), sr, 1.4, 0.2, 16)


def dd(sr):
    """The credits music: a warm, thankful synth-pop loop in A."""
    bpm, b = 108, Band(sr)
    m = Mix(_bars(bpm, 32), sr, loop=True)
    chords = ["A3+C#4+E4", "F#3+A3+C#4", "D3+F#3+A3", "E3+G#3+B3"]
    m.notes(b.pad, " ".join(f"{c}/4" for c in chords) * 1 + " " + " ".join(f"{c}/4" for c in chords), bpm, gain=0.4)
    arp = ""
    for c in chords:
        n = c.split("+")
        arp += " ".join(f"{x}/.5" for x in (n[0], n[1], n[2], n[1]) * 2) + " "
    m.notes(b.bell, arp * 2, bpm, gain=0.3, pan=0.4, transpose=12)
    m.notes(b.bass, "A1/1.5 A2/.5 A1/1 E2/1 | F#1/1.5 F#2/.5 F#1/1 C#2/1 | D2/1.5 D3/.5 D2/1 A2/1 | E2/1.5 E3/.5 E2/1 B1/1",
            bpm, gain=0.55, repeat=2)
    m.notes(b.lead, "r/16 E5/1.5 C#5/.5 A4/2 | F#5/1 E5/1 C#5/2 | D5/1 E5/1 F#5/1 A5/1 | G#5/3 E5/1", bpm, gain=0.3, pan=-0.2)
    m.drums(b.kick, "x.......x.......", bpm, repeat=8, gain=0.8)
    m.drums(b.clap, "....x.......x...", bpm, repeat=8, gain=0.5)
    m.drums(b.shaker, "xoxoxoxoxoxoxoxo", bpm, repeat=8, gain=0.8, pan=-0.3)
    return stereo_reverb(m.out(), sr, 1.6, 0.25, 17)


LOOPS = {"date": date, "pimp": pimp, "hulk": hulk, "weird": weird, "babyblue": babyblue,
         "queen": queen, "dd": dd}

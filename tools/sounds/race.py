"""Sounds of the race track and of the 3D window: the start, the moos, the
vendor, the announcer and the little songs late in the race."""
import numpy as np

import effects as fx
from instruments import Band
from seq import Mix
from synth import samples
from voice import excited, loudspeaker, moo, room, speak

ANNOUNCER = dict(voice="en-us+m3", speed=135, pitch=38)  # the first countdown
STARTER = dict(voice="en-gb+f3", speed=150, pitch=62)  # the second, another voice


def _mono(m):
    return m.out_with_tail().mean(axis=0)


def said(text, who, pa=True):
    def make(sr):
        x = speak(text, sr, **who)
        return loudspeaker(x, sr) if pa else room(x, sr)

    return make


def shout(text, voice, speed=160, pitch=60):
    def make(sr):
        return room(excited(speak(text, sr, voice, speed, pitch), sr), sr, 0.5, 0.2)

    return make


def organ(sr):
    """The stadium organ's rallying riff: up the chord, hold, two stabs."""
    bpm, b = 132, Band(sr)
    m = Mix(3.0, sr)
    bars = (1.0, 1.0, 0.7, 0.6, 0.5, 0.3, 0.0, 0.4)
    org = lambda f, s, v: b.organ(f, s, v, bars)
    m.notes(org, "D4/.5 F#4/.5 A4/.5 B4/.5 D5/1.5 r/.5 B4/.33 D5/1.67", bpm, gain=0.7, gate=0.9)
    m.notes(org, "D3+A3/2 r/1 G3+D4/.33 A3+E4/1.67", bpm, gain=0.4)
    return fx.reverb(_mono(m), sr, 2.2, 0.35, 3)


def jimmy(sr):
    """A cheeky honky-tonk piano lick for the stragglers."""
    bpm, b = 150, Band(sr)
    m = Mix(3.4, sr)
    m.notes(b.piano, "E5/.5 G5/.5 A5/.5 G5/.25 E5/.25 D5/.5 C5/.5 A4/.5 C5/.5 | D5/.5 D#5/.25 E5/.75 C5/.5 A4/.5 G4/1 "
            "| C5/.5 E5/.5 G5/1", bpm, gain=0.5)
    m.notes(b.piano, "C3/.5 G3+C4+E4/.5 F3/.5 A3+C4+F4/.5 C3/.5 G3+C4+E4/.5 G2/.5 F3+G3+B3/.5 | C3/.5 G3+C4+E4/.5 "
            "F3/.5 A3+C4+F4/.5 G2/1 G3+B3+D4/1 | C3+G3+C4/2", bpm, gain=0.35)
    return _mono(m)


def afterrace1(sr):
    """A short victory fanfare with a cymbal."""
    bpm, b = 112, Band(sr)
    m = Mix(3.2, sr)
    m.notes(b.brass, "G4/.33 G4/.33 G4/.34 C5/1 G4/.5 C5/.5 E5/2", bpm, gain=0.5)
    m.notes(b.brass, "E4/.33 E4/.33 E4/.34 G4/1 E4/.5 G4/.5 C5/2", bpm, gain=0.35)
    m.notes(b.bass, "C2/1 C2/1 G1/1 C2/2", bpm, gain=0.4)
    m.drums(b.snare, "xxx.....x.......", bpm, gain=0.4)
    m.drums(b.crash, "....x.......x", bpm, gain=0.5)
    return _mono(m)


def tadaa(sr):
    """Ta-daa!: a quick pickup and a big held chord."""
    b = Band(sr)
    m = Mix(2.0, sr)
    m.notes(b.brass, "G4+B4+D5/.3 C5+E5+G5+C6/2.5", 120, gain=0.5)
    m.notes(b.bass, "G2/.3 C2/2.5", 120, gain=0.4)
    m.drums(b.crash, ".x", 120, steps_per_beat=3.333, gain=0.5)
    return _mono(m)


def _moo(seed, f0, dur, **kw):
    return lambda sr: moo(sr, seed, f0, dur, **kw)


RACE = {
    "galop": lambda sr: fx.gallop(sr),
    "crowd": lambda sr: fx.babble(sr),
    "shot": lambda sr: fx.pistol(sr, 1),
    "buzzer": lambda sr: fx.buzzer(sr),
    "attent": said("Attention!", ANNOUNCER),
    "ready": said("Ready!", ANNOUNCER),
    "go": said("Go!", ANNOUNCER),
    "attent2": said("Attention!", STARTER),
    "ready2": said("Ready!", STARTER),
    "go2": said("Go!", STARTER),
    "standby": said("Stand by.", ANNOUNCER),
    "organ": organ,
    "beepstart": fx.beepstart,
    "hotdogs": shout("Hot dogs! Get your hot dogs!", "en-us+m7", 165, 55),
    "muh1": _moo(11, 118.0, 1.6),
    "muh2": _moo(12, 150.0, 1.1, bend=((0, 0.85), (0.2, 1.0), (0.7, 1.05), (1, 0.9))),
    "muh3": _moo(13, 95.0, 2.0, size=1.15, rough=0.5),
    "muh4": _moo(14, 135.0, 0.9, opening=((0, 0.0), (0.2, 1.0), (0.6, 1.0), (1, 0.4))),
    "muh5": _moo(15, 110.0, 1.4, bend=((0, 0.7), (0.25, 1.0), (0.5, 0.8), (0.75, 1.0), (1, 0.7)),
                 opening=((0, 0.0), (0.2, 1.0), (0.45, 0.3), (0.6, 1.0), (1, 0.2))),
    "kicking": lambda sr: fx.kick_wood(sr),
    "holycow": shout("Holy cow!", "en-us+m2", 150, 70),
    "jimmy": jimmy,
    "afterrace1": afterrace1,
    "photo": lambda sr: fx.shutter(sr),
    "runforest": shout("Run, cow, run!", "en-us+m4", 170, 60),
}

SCENE = {
    "Moh": _moo(21, 105.0, 1.4, size=1.1),
    "bigbull": _moo(22, 68.0, 2.6, size=1.35, rough=0.65, breath=0.12),
    "minicow": _moo(23, 290.0, 0.7, size=0.7, rough=0.1),
    "Hotdogs": shout("Hot dogs! Hot dogs here!", "en-gb+m3", 160, 45),
    "muuUH": _moo(24, 120.0, 1.5, bend=((0, 0.8), (0.15, 1.0), (0.6, 0.9), (0.8, 1.0), (1, 1.45)),
                  opening=((0, 0.0), (0.2, 0.9), (0.6, 0.7), (0.75, 0.2), (0.85, 1.0), (1, 0.6))),
    "Tadaa": tadaa,
    "holycow": shout("Holy cow!", "en+f2", 145, 60),
    "shot": lambda sr: fx.pistol(sr, 2),
    "Attention": said("Attention!", dict(voice="en-us+m1", speed=130, pitch=45)),
    "Ready": said("Ready!", dict(voice="en-us+m1", speed=130, pitch=45)),
    "goo": said("Gooooo!", dict(voice="en-us+m1", speed=90, pitch=50)),
    "sus": lambda sr: fx.whoosh(sr),
}

__all__ = ["RACE", "SCENE", "samples", "np"]

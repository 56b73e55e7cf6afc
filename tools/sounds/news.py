"""The stings and jingles of the event offers and the news items: one short
sound per story, each telling the story's mood in a second or three."""
import numpy as np

import effects as fx
from instruments import Band, fit
from seq import Mix
from synth import reverb, samples, hz
from voice import moo, room, speak


def _mono(m):
    return m.out_with_tail().mean(axis=0)


def _with(sr, parts):
    return fx.place(0, parts, sr)


def doctor(sr):
    """A bubbling potion, a magic sparkle and the doctor's delight."""
    b = Band(sr)
    m = Mix(2.0, sr)
    m.notes(b.bell, "C5/.25 E5/.25 G5/.25 C6/.25 E6/.25 G6/1", 220, gain=0.6)
    word = room(speak("Wunderbar!", sr, "de+m3", 135, 45), sr)
    return _with(sr, [(0, 0.5 * fx.bubbles(sr)), (0.6, 0.4 * _mono(m)), (1.4, word)])


def coder(sr):
    """Fast typing and the computer's bleeps."""
    b = Band(sr)
    m = Mix(0.8, sr)
    m.notes(lambda f, s, v: b.lead(f, s, v), "C6/.25 G6/.25 E6/.25 C7/.5", 240, gain=0.4, gate=0.6)
    return _with(sr, [(0, fx.typing(sr)), (1.5, _mono(m))])


def mobster(sr):
    """A low, dark tango sting: the offer you cannot refuse."""
    bpm, b = 100, Band(sr)
    m = Mix(3.5, sr)
    m.notes(lambda f, s, v: b.pluck(f, s, v, 0.4), "C3/.75 C3/.25 Eb3/.5 D3/.5 C3/1 G2/1", bpm, gain=0.8)
    m.notes(b.brass, "r/3 C3+Eb3+Gb3+A3/2", bpm, gain=0.5)
    m.drums(lambda v: b.tom(v, 80.0), "x..x.x.x........x", bpm, gain=0.5)
    return reverb(_mono(m), sr, 1.2, 0.2, 5)


def catwalk(sr):
    """Runway beat, then a slide down and a heavy landing."""
    bpm, b = 120, Band(sr)
    m = Mix(2.0, sr)
    m.drums(b.kick, "x...x...x...x...", bpm)
    m.drums(b.hat, "..x...x...x...x.", bpm, gain=0.6)
    m.notes(b.synthbass, "A2/.5 A2/.5 C3/.5 A2/.5 E3/.5 A2/.5 G2/.5 A2/.5", bpm, gain=0.6)
    fall = fx.slide_whistle(sr, 1800, 300, 0.7)
    return _with(sr, [(0, _mono(m)[: samples(2.0, sr)]), (2.0, 0.5 * fall), (2.65, fx.thud(sr))])


def drug(sr):
    """Scandal! Three news-flash brass hits and the photographers' flashes."""
    bpm, b = 110, Band(sr)
    m = Mix(2.8, sr)
    m.notes(b.brass, "D3+F3+Ab3+B3/.5 r/.25 D3+F3+Ab3+B3/.5 r/.25 C#3+F3+G#3+C4/2", bpm, gain=0.6)
    m.drums(b.crash, "x.........x", bpm, steps_per_beat=4, gain=0.5)
    flashes = [(1.5 + 0.3 * i, 0.4 * fx.shutter(sr, 7 + i)) for i in range(3)]
    return _with(sr, [(0, _mono(m))] + flashes)


def cowbell(sr):
    """The cowbells the company makes: a proud little rhythm on one."""
    bpm, b = 116, Band(sr)
    m = Mix(2.2, sr)
    m.drums(lambda v: b.cowbell(v), "x.x.xx.x|x.xxx...", bpm, steps_per_beat=4)
    m.drums(b.kick, "x...x...|x...x...", bpm, gain=0.5)
    return _mono(m)


def talkshow(sr):
    """A talk show's bright brass opener and the studio audience."""
    bpm, b = 140, Band(sr)
    m = Mix(2.0, sr)
    m.notes(b.brass, "G4+B4+D5/.5 G4+B4+D5/.5 A4+C5+E5/.5 r/.5 B4+D5+G5/1.5", bpm, gain=0.5)
    m.drums(b.snare, "x.x.x...x.......", bpm, gain=0.4)
    m.drums(b.crash, "........x", bpm, gain=0.4)
    return _with(sr, [(0, _mono(m)), (1.2, 0.5 * fx.applause(sr, 2.2))])


def radaviru(sr):
    """The cartoon villain's organ: he has struck again."""
    bpm, b = 80, Band(sr)
    m = Mix(3.0, sr)
    m.notes(b.organ, "D4+F4+A4/.5 C#4+E4+G#4/.5 C4+Eb4+G4+B4/2.5", bpm, gain=0.6)
    m.notes(b.organ, "D2/.5 C#2/.5 C2/2.5", bpm, gain=0.5)
    rumble = reverb(fx.thud(sr, 3, 0.6), sr, 2.0, 0.4, 8)
    return _with(sr, [(0, _mono(m)), (0.7, 0.4 * rumble)])


def robbed(sr):
    """The alarm bell rings, then a sad trombone for half the money gone."""
    b = Band(sr)
    m = Mix(2.6, sr)

    def trombone(f, s, v):
        return b.brass(f * (1 + 0.01 * np.sin(np.linspace(0, 12 * s, samples(s, sr) + samples(0.12, sr)))), s, v, 0.3)

    m.notes(trombone, "F3/.6 E3/.6 Eb3/.6 D3/1.6", 100, gain=0.7)
    return _with(sr, [(0, 0.45 * fx.alarm_bell(sr, 1.2)), (1.3, _mono(m))])


def rapstar(sr):
    """A hip-hop beat with a record scratch."""
    bpm, b = 92, Band(sr)
    m = Mix(2.7, sr)
    m.drums(b.kick, "x..x..x...x.....", bpm)
    m.drums(b.snare, "....x.......x...", bpm, gain=0.7)
    m.drums(b.hat, "x.x.x.x.x.x.x.x.", bpm, gain=0.5)
    m.notes(b.synthbass, "E2/.75 E2/.25 r/1 G2/.5 A2/.5 r/1", bpm, gain=0.6)
    return _with(sr, [(0, _mono(m)), (2.0, 0.8 * fx.scratch(sr))])


def month(sr):
    """A short fanfare and applause: cow of the month."""
    bpm, b = 120, Band(sr)
    m = Mix(2.5, sr)
    m.notes(b.brass, "C4+E4+G4/.33 C4+E4+G4/.33 C4+E4+G4/.34 F4+A4+C5/1 E4+G4+C5/2", bpm, gain=0.5)
    m.drums(b.snare, "xxxx", bpm, steps_per_beat=3, gain=0.3)
    m.drums(b.crash, "...x", bpm, steps_per_beat=1, gain=0.4)
    return _with(sr, [(0, _mono(m)), (1.6, 0.5 * fx.applause(sr, 2.0))])


def revisor(sr):
    """The accountant's adding machine: keys, the printer's rattle, ka-ching."""
    r = np.random.default_rng(9)
    beeps = [(0.12 * i, 0.3 * fx.beep(sr, float(r.choice([1480, 1660, 1760])), 0.05)) for i in range(8)]
    rattle = fx.typing(sr, 0.5, 19)
    return _with(sr, beeps + [(1.0, rattle), (1.6, fx.cash_register(sr))])


def missing(sr):
    """Where did it go? A searching minor phrase and a moo far away."""
    bpm, b = 84, Band(sr)
    m = Mix(3.0, sr)
    m.notes(lambda f, s, v: b.pluck(f, s, v, 0.5), "A4/.5 C5/.5 B4/.5 G#4/.5 A4/1 E4/1.5", bpm, gain=0.6)
    m.notes(b.pad, "A3+C4+E4/4", bpm, gain=0.3)
    far = reverb(0.25 * moo(sr, 207, 130, 1.2), sr, 2.5, 0.7, 4)
    return _with(sr, [(0, _mono(m)), (2.4, far)])


def milk(sr):
    """Going, going, gone: the auctioneer's hammer and "Sold!"."""
    word = room(speak("Sold!", sr, "en-us+m1", 130, 45), sr)
    return _with(sr, [(0, fx.gavel(sr, 3, 0.5)), (1.5, word)])


def lotto(sr):
    """Jackpot: the bells run up, the coins pour out."""
    b = Band(sr)
    m = Mix(2.0, sr)
    m.notes(b.bell, "C5/.25 D5/.25 E5/.25 G5/.25 C6/.25 D6/.25 E6/.25 G6/.25 C7/1.5", 300, gain=0.5)
    m.notes(b.brass, "r/2 C4+E4+G4+C5/2", 300, gain=0.4)
    return _with(sr, [(0, _mono(m)), (0.6, 0.5 * fx.coins(sr, 24, 8, 1.4))])


def welfare(sr):
    """A gentle, warm chime: a little help arrives."""
    b = Band(sr)
    m = Mix(2.5, sr)
    m.notes(b.epiano, "C4+E4+G4/1 F4+A4+C5/1 G4+B4+D5/1 C4+E4+G4+C5/2", 110, gain=0.5)
    m.notes(b.bell, "G5/1 A5/1 B5/1 C6/2", 110, gain=0.25)
    return _mono(m)


def oldppl(sr):
    """A music box tune for the kind old people's gift."""
    b = Band(sr)
    m = Mix(3.2, sr)
    m.notes(b.bell, "E5/.5 G5/.5 C6/1 B5/.5 A5/.5 G5/1 E5/.5 F5/.5 D5/.5 B4/.5 C5/2", 150, gain=0.6)
    m.notes(b.bell, "C4/2 F4/2 G3/2 C4/2", 150, gain=0.3)
    return _mono(m)


def training(sr):
    """The coach's whistle, a quick march on the drum, a rising fanfare."""
    bpm, b = 132, Band(sr)
    m = Mix(2.5, sr)
    m.drums(b.snare, "x.x.xxx.x.x.xxx.", bpm, gain=0.5)
    m.notes(b.brass, "G3/.5 C4/.5 E4/.5 G4/.5 E4/.5 G4/.5 C5/1", bpm, gain=0.5)
    return _with(sr, [(0, 0.4 * fx.sports_whistle(sr)), (0.7, _mono(m))])


def polsk1(sr):
    """The wheel of cow-roulette spins, the music holds its breath."""
    b = Band(sr)
    m = Mix(3.4, sr)
    m.notes(b.pad, "D3+F3+G#3+B3/6", 100, gain=0.5)
    return _with(sr, [(0, 0.35 * _mono(m)), (0.2, fx.roulette(sr))])


def polsk2(sr):
    """The ball drops in the wrong pocket: a gong-like blow, a sinking line."""
    b = Band(sr)
    m = Mix(2.5, sr)
    m.notes(b.brass, "Bb3/.5 A3/.5 Ab3/.5 G3/2", 90, gain=0.6)
    hit = reverb(fx.thud(sr, 11, 1.2), sr, 1.5, 0.4, 12)
    return _with(sr, [(0, hit), (0.3, _mono(m))])


def virus(sr):
    """A sick cow: a cough and a weary, wobbly moo."""
    sick = moo(sr, 301, 105, 1.6, bend=((0, 1.0), (0.3, 0.95), (0.6, 0.85), (1, 0.6)), rough=0.7)
    return _with(sr, [(0, 0.6 * fx.cough(sr)), (0.8, sick)])


def steal(sr):
    """A thief on tiptoe: sneaky pizzicato in the low strings."""
    bpm, b = 112, Band(sr)
    m = Mix(3.0, sr)
    m.notes(lambda f, s, v: b.pluck(f, s, v, 0.3), "E3/.5 r/.5 G3/.5 r/.5 A3/.5 r/.5 Bb3/.25 A3/.25 G3/.5 | E3/.5 r/.5 D3/.25 E3/.75",
            bpm, gain=0.8, gate=0.3)
    m.drums(lambda v: b.hat(v * 0.5), "x...x...x...x...x...x.", bpm)
    return _mono(m)


def taxtime(sr):
    """Stern brass for the tax office, then the till takes its share."""
    bpm, b = 96, Band(sr)
    m = Mix(2.0, sr)
    m.notes(b.brass, "C4+Eb4+G4/.5 C4+Eb4+G4/.5 Bb3+D4+F4/.5 Ab3+C4+Eb4/1.5", bpm, gain=0.55)
    m.notes(b.bass, "C2/.5 C2/.5 Bb1/.5 Ab1/1.5", bpm, gain=0.4)
    return _with(sr, [(0, _mono(m)), (2.0, fx.cash_register(sr))])


def zelvina(sr):
    """A bit of a pop video: dance beat, synth stabs and a hook."""
    bpm, b = 124, Band(sr)
    m = Mix(3.9, sr)
    m.drums(b.kick, "x...x...x...x...", bpm, repeat=2)
    m.drums(b.clap, "....x.......x...", bpm, repeat=2, gain=0.5)
    m.drums(b.hat, "..x...x...x...x.", bpm, repeat=2, gain=0.5)
    m.notes(b.brass, "r/.5 A4+C5+E5/.5 r/.5 A4+C5+E5/.5 r/.5 G4+B4+D5/.5 r/.5 G4+B4+D5/.5 " * 2, bpm, gain=0.3)
    m.notes(b.lead, "E5/.5 E5/.5 D5/.5 C5/.5 D5/1 A4/1 | C5/.5 D5/.5 E5/.5 G5/.5 A5/2", bpm, gain=0.35)
    m.notes(b.synthbass, "A2/.5 A3/.5 " * 4 + "F2/.5 F3/.5 " * 2 + "G2/.5 G3/.5 " * 2, bpm, gain=0.5)
    return _mono(m)


def kidnap(sr):
    """The ransom call: the old phone rings in a tense, dark room."""
    b = Band(sr)
    m = Mix(4.0, sr)
    m.notes(b.pad, "C3+Db3+G3/6", 90, gain=0.5)
    m.drums(lambda v: b.tom(v, 60.0), "x.x.....x.x.....x.x.....", 90, steps_per_beat=4, gain=0.6)
    return _with(sr, [(0, 0.5 * _mono(m)), (0.2, 0.45 * fx.phone_ring(sr, 2))])


def cowtip(sr):
    """A startled moo, a creak, and the cow goes over."""
    startled = moo(sr, 401, 170, 0.8, bend=((0, 0.9), (0.3, 1.2), (1, 1.35)), rough=0.2)
    return _with(sr, [(0, startled), (0.75, fx.thud(sr, 17, 1.3))])


def bingo(sr):
    """The bingo cage rattles and grandpa shouts "Bingo!"."""
    r = np.random.default_rng(23)
    rattle = [(0.03 * i + r.uniform(0, 0.02), 0.25 * fx.roulette(sr, 200 + i)[: samples(0.03, sr)]) for i in range(30)]
    word = room(speak("Bingo!", sr, "en-us+m6", 150, 70), sr)
    return _with(sr, rattle + [(1.1, word)])


def farmer(sr):
    """A quick hoedown on the banjo."""
    bpm, b = 150, Band(sr)
    m = Mix(3.3, sr)
    banjo = lambda f, s, v: b.pluck(f, s, v, 2.5)
    m.notes(banjo, "G4/.25 B4/.25 D5/.25 G4/.25 B4/.25 D5/.25 G5/.5 | C5/.25 E5/.25 G5/.25 C5/.25 D5/.25 B4/.25 G4/.5 "
            "| A4/.25 B4/.25 D5/.25 E5/.25 D5/.25 B4/.25 A4/.5 | G4/.5 D4/.5 G4/1", bpm, gain=0.5)
    m.notes(b.bass, "G2/1 D2/1 | C2/1 G2/1 | D2/1 A2/1 | G2/1 G1/1", bpm, gain=0.5, gate=0.5)
    m.drums(lambda v: b.hat(v * 0.4), "x.x.x.x.x.x.x.x.", bpm, steps_per_beat=2)
    return _mono(m)


def sex(sr):
    """The crooner's swooning note, then the judge's gavel settles it."""
    b = Band(sr)
    m = Mix(2.0, sr)

    def glide(tail):
        n = samples(s_now[0], sr) + samples(tail, sr)
        return np.interp(np.arange(n), [0, n * 0.3, n], [0.8, 1.0, 0.97])

    s_now = [0.0]

    def croon(f, s, v):
        s_now[0] = s
        horn = b.brass(f * glide(0.12), s, v, 0.4)
        hum = b.whistle(f * 2 * glide(0.2), s, v)
        return fit(horn, len(hum)) * 0.8 + hum * 0.3

    m.notes(croon, "G4/1 E4/.5 C5/1.5", 100, gain=0.6)
    return _with(sr, [(0, _mono(m)), (1.9, fx.gavel(sr, 2, 0.4, 29))])


def krobny(sr):
    """Party horn, then the morning after: a woozy, drooping piano."""
    b = Band(sr)
    m = Mix(2.6, sr)

    def woozy(f, s, v):
        x = b.piano(f, s, v)
        k = np.arange(len(x))
        return np.interp(k * (1 - 0.02 * np.sin(k / sr * 3)), k, x)

    m.notes(woozy, "C5/.5 B4/.5 Bb4/.5 A4/.5 Ab4/2", 100, gain=0.6)
    return _with(sr, [(0, 0.5 * fx.party_horn(sr)), (0.8, _mono(m))])


def dodor(sr):
    return fx.car_horn(sr)


ONE_SHOTS = {
    "doctor": doctor, "coder": coder, "mobster": mobster, "catwalk": catwalk, "drug": drug,
    "cowbell": cowbell, "talkshow": talkshow, "radaviru": radaviru, "robbed": robbed,
    "rapstar": rapstar, "month": month, "revisor": revisor, "missing": missing, "milk": milk,
    "lotto": lotto, "welfare": welfare, "oldppl": oldppl, "training": training, "polsk1": polsk1,
    "polsk2": polsk2, "virus": virus, "steal": steal, "taxtime": taxtime, "zelvina": zelvina,
    "kidnap": kidnap, "cowtip": cowtip, "bingo": bingo, "farmer": farmer, "sex": sex,
    "krobny": krobny, "dodor": dodor,
}

__all__ = ["ONE_SHOTS", "hz"]

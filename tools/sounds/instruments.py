"""Instruments: each is inst(freq_hz, seconds, vel) -> mono samples, with its
release tail included. `kit(sr)` and `band(sr)` bind them to a sample rate."""
import numpy as np

from synth import (adsr, bandpass, decay, highpass, lowpass, midi_hz, phase, ramp, rng, samples,
                   saturate, saw, sine, TAU, additive)


def fit(env, n):
    """An envelope cut or zero-padded to n samples."""
    return env[:n] if len(env) >= n else np.concatenate([env, np.zeros(n - len(env))])


class Band:
    def __init__(self, sr):
        self.sr = sr
        self.r = rng(4242)

    def n(self, sec):
        return max(1, samples(sec, self.sr))

    # ------------------------------------------------------------ pitched

    def epiano(self, f, sec, vel=1.0):
        """FM electric piano: a bell-like attack that mellows."""
        n = self.n(sec + 0.6)
        env = decay(n, self.sr, 2.5) * fit(adsr(self.n(sec), self.sr, 0.003, 0.2, 0.8, 0.6), n)
        idx = 1.8 * decay(n, self.sr, 0.5) * vel
        ph = phase(f, n, self.sr)
        tine = np.sin(ph + idx * np.sin(ph)) + 0.25 * np.sin(14 * ph) * decay(n, self.sr, 0.05)
        return tine * env * vel

    def organ(self, f, sec, vel=1.0, bars=(1.0, 0.8, 0.6, 0.0, 0.35, 0.0, 0.0, 0.2)):
        """Tonewheel organ: drawbars, a percussive click and a slow rotor wobble."""
        n = self.n(sec + 0.08)
        t = np.arange(n) / self.sr
        wob = 1.0 + 0.004 * np.sin(TAU * 6.2 * t)
        ratios = (0.5, 1, 1.5, 2, 3, 4, 5, 8)
        out = np.zeros(n)
        for ratio, level in zip(ratios, bars):
            if level and f * ratio < 0.45 * self.sr:
                out += level * sine(f * ratio * wob, n, self.sr)
        perc = 0.5 * sine(f * 3, n, self.sr) * decay(n, self.sr, 0.25)
        env = fit(adsr(self.n(sec), self.sr, 0.004, 0.05, 1.0, 0.08), n)
        am = 1.0 + 0.12 * np.sin(TAU * 6.2 * t + 1.0)
        return (out * am + perc) * env * vel * 0.3

    def brass(self, f, sec, vel=1.0, bright=1.0):
        """Brass section: a sawtooth whose brightness swells with the breath."""
        n0 = self.n(sec)
        env = adsr(n0, self.sr, 0.04, 0.15, 0.75, 0.12)
        n = len(env)
        cut = f * (1.5 + 5.0 * bright * env * vel)
        vib = 1.0 + 0.006 * np.sin(TAU * 5.5 * np.arange(n) / self.sr) * ramp(n, [(0, 0), (0.3, 0), (1, 1)])
        voice = saw(f * vib, n, self.sr, cut) + 0.6 * saw(f * 1.004 * vib, n, self.sr, cut)
        return voice * env * vel * 0.5

    def lead(self, f, sec, vel=1.0):
        """Singing square lead with delayed vibrato."""
        n0 = self.n(sec)
        env = adsr(n0, self.sr, 0.01, 0.1, 0.8, 0.15)
        n = len(env)
        t = np.arange(n) / self.sr
        vib = 1.0 + 0.008 * np.sin(TAU * 5.8 * t) * np.clip(t / 0.35 - 0.3, 0, 1)
        return saw(f * vib, n, self.sr, f * 4.5, odd=True) * env * vel * 0.6

    def pad(self, f, sec, vel=1.0):
        """Slow string pad: three detuned saws, dark."""
        n0 = self.n(sec)
        env = adsr(n0, self.sr, min(0.4, sec * 0.4), 0.3, 0.9, 0.6)
        n = len(env)
        out = sum(saw(f * d, n, self.sr, 1400.0 + f) for d in (0.995, 1.0, 1.006))
        return out * env * vel * 0.25

    def bass(self, f, sec, vel=1.0):
        """Round electric bass: a plucked sawtooth that darkens."""
        n0 = self.n(sec)
        env = adsr(n0, self.sr, 0.005, 0.25, 0.6, 0.06)
        n = len(env)
        cut = 180.0 + 1200.0 * decay(n, self.sr, 0.25) * vel
        return saturate(saw(f, n, self.sr, cut) * 1.5, 1.5) * env * vel * 0.7

    def synthbass(self, f, sec, vel=1.0):
        n0 = self.n(sec)
        env = adsr(n0, self.sr, 0.003, 0.1, 0.7, 0.03)
        n = len(env)
        cut = 150.0 + 2500.0 * decay(n, self.sr, 0.12) * vel
        return saw(f, n, self.sr, cut, odd=True) * env * vel * 0.8

    def pluck(self, f, sec, vel=1.0, bright=0.5):
        """Plucked string (banjo, guitar, harp) by additive decay: high partials
        die faster, as on a real string."""
        n = self.n(sec + 0.4)
        t = np.arange(n) / self.sr
        stop = fit(adsr(self.n(sec), self.sr, 0.001, 0.01, 1.0, 0.4), n)

        def amp(k, fk):
            return (1.0 / k) * np.exp(-t * (1.5 + fk / (900.0 * bright + 200.0) * 3.0))

        return additive(f, n, self.sr, amp) * stop * vel

    def bell(self, f, sec, vel=1.0):
        """Glockenspiel / music box: inharmonic partials with quick decay."""
        n = self.n(max(sec, 0.3) + 0.8)
        out = np.zeros(n)
        for ratio, level, t60 in ((1.0, 1.0, 1.4), (2.76, 0.45, 0.5), (5.4, 0.25, 0.25), (8.93, 0.12, 0.12)):
            if f * ratio < 0.45 * self.sr:
                out += level * sine(f * ratio, n, self.sr) * decay(n, self.sr, t60)
        return out * vel * 0.5

    def piano(self, f, sec, vel=1.0):
        """Honky-tonk piano: two slightly detuned strings per key."""
        n = self.n(sec + 0.5)
        t = np.arange(n) / self.sr
        stop = fit(adsr(self.n(sec), self.sr, 0.002, 0.01, 1.0, 0.5), n)

        def amp(k, fk):
            return (1.0 / k**1.1) * np.exp(-t * (1.2 + fk / 1500.0))

        s = additive(f, n, self.sr, amp) + additive(f * 1.006, n, self.sr, amp)
        return s * stop * vel * 0.5

    def whistle(self, f, sec, vel=1.0):
        """Theremin-like sine with a wide vibrato."""
        n0 = self.n(sec)
        env = adsr(n0, self.sr, 0.08, 0.1, 0.9, 0.2)
        n = len(env)
        t = np.arange(n) / self.sr
        return sine(f * (1 + 0.012 * np.sin(TAU * 6.5 * t)), n, self.sr) * env * vel * 0.8

    # ------------------------------------------------------------- drums

    def kick(self, vel=1.0):
        n = self.n(0.35)
        f = 45.0 + 110.0 * decay(n, self.sr, 0.06)
        body = sine(f, n, self.sr) * decay(n, self.sr, 0.35)
        click = lowpass(self.r.standard_normal(n) * decay(n, self.sr, 0.006), self.sr, 3000)
        return (saturate(body * 1.4, 1.2) + 0.3 * click) * vel

    def snare(self, vel=1.0):
        n = self.n(0.25)
        tone = sine(190.0, n, self.sr) * decay(n, self.sr, 0.08)
        rattle = bandpass(self.r.standard_normal(n), self.sr, 3500, 0.6) * decay(n, self.sr, 0.18)
        return (0.5 * tone + 0.9 * rattle) * vel

    def hat(self, vel=1.0, open_=False):
        n = self.n(0.35 if open_ else 0.06)
        s = highpass(self.r.standard_normal(n), self.sr, 7000, 3)
        return s * decay(n, self.sr, 0.3 if open_ else 0.04) * vel * 0.5

    def clap(self, vel=1.0):
        n = self.n(0.25)
        env = np.zeros(n)
        for i, d in enumerate((0.0, 0.011, 0.022, 0.034)):
            k = samples(d, self.sr)
            env[k:] += decay(n - k, self.sr, 0.02 if i < 3 else 0.2)
        return bandpass(self.r.standard_normal(n), self.sr, 1400, 1.2) * env * vel * 0.7

    def crash(self, vel=1.0):
        n = self.n(2.0)
        s = highpass(self.r.standard_normal(n), self.sr, 4000, 2)
        s += 0.3 * highpass(self.r.standard_normal(n), self.sr, 9000, 2)
        return s * decay(n, self.sr, 1.8) * vel * 0.4

    def tom(self, vel=1.0, f0=110.0):
        n = self.n(0.4)
        f = f0 * (1 + 0.5 * decay(n, self.sr, 0.05))
        return sine(f, n, self.sr) * decay(n, self.sr, 0.35) * vel

    def shaker(self, vel=1.0):
        n = self.n(0.08)
        env = np.sin(np.linspace(0, np.pi, n)) ** 2
        return highpass(self.r.standard_normal(n), self.sr, 5000, 2) * env * vel * 0.3

    def cowbell(self, vel=1.0, t60=0.35):
        """Two detuned square tones through a metal-like band: the classic
        bell a cow wears (and a band plays)."""
        n = self.n(t60 * 1.5)
        s = saw(562.0, n, self.sr, 3000.0, odd=True) + saw(845.0, n, self.sr, 3000.0, odd=True)
        s = bandpass(s, self.sr, 800.0, 1.5)
        env = 0.6 * decay(n, self.sr, 0.04) + 0.4 * decay(n, self.sr, t60)
        return s * env * vel


def chord_notes(text):
    """Shortcut for parse-less use: 'C4+E4+G4' -> list of frequencies."""
    from synth import hz

    return [hz(x) for x in text.split("+")]


__all__ = ["Band", "chord_notes", "midi_hz"]

"""Voices: cow moos from a source-filter model, and spoken lines from espeak-ng.

A moo is a buzzy glottal source at a low, bending pitch, filtered by a vocal
tract that opens from a closed, nasal "mmm" into a round "ooo" and closes
again. Each harmonic is weighted by the tract's formant response at its own
(moving) frequency, so the formants stay put while the pitch slides.
"""
import os
import subprocess
import tempfile
import wave

import numpy as np

from synth import (TAU, bandpass, lowpass, phase, ramp, reverb, rng, samples, smooth_noise)


def _tract(f, formants, bw_scale=1.0):
    """Cascade of two-pole resonators, 1.0 at 0 Hz: the vowel's envelope."""
    h = np.ones_like(f)
    for fc, bw in formants:
        h = h / np.sqrt((1.0 - (f / fc) ** 2) ** 2 + (f * bw * bw_scale / fc**2) ** 2)
    return h


def moo(sr, seed, f0=125.0, dur=1.5, bend=((0, 0.8), (0.12, 1.0), (0.6, 0.97), (1, 0.72)),
        opening=((0, 0.0), (0.14, 0.05), (0.32, 1.0), (0.7, 0.85), (1, 0.25)), size=1.0,
        rough=0.35, breath=0.08, room=0.18):
    """One moo. size > 1 is a bigger animal (lower formants); rough adds the
    rasp of period doubling; bend and opening are pitch and mouth curves."""
    r = rng(seed)
    n = samples(dur, sr)
    f0c = f0 * ramp(n, bend) * (1.0 + 0.012 * smooth_noise(n, sr, 18, r))
    o = ramp(n, opening)
    # "mmm" (closed, nasal) -> "ooo" (rounded open) -> "uh" as the mouth closes.
    f1 = (260 + 330 * o) / size
    f2 = (900 + 180 * o) / size
    f3 = (2300 + 200 * o) / size
    f4 = 3300.0 / size
    ph = phase(f0c, n, sr)
    out = np.zeros(n)
    for k in range(1, 60):
        fk = k * f0c
        if fk.min() > 0.45 * sr:
            break
        src = 1.0 / (1.0 + (fk / 300.0) ** 2) ** 0.45
        oral = np.ones(n)
        for fc, bw in ((f1, 90.0), (f2, 120.0), (f3, 200.0), (f4, 300.0)):
            oral = oral / np.sqrt((1.0 - (fk / fc) ** 2) ** 2 + (fk * bw / fc**2) ** 2)
        nasal = 3.0 / np.sqrt((1.0 - (fk / 240.0) ** 2) ** 2 + (fk * 80.0 / 240.0**2) ** 2)
        nasal = nasal / (1.0 + (fk / 700.0) ** 4)
        env = src * (oral * (0.15 + 0.85 * o) + nasal * 0.12 * (1.0 - o))
        out += np.where(fk < 0.45 * sr, env, 0.0) * np.sin(k * ph)
    # Period doubling: every other glottal pulse weaker, the raspy cow voice.
    out *= 1.0 + rough * np.sin(ph / 2.0) * (0.5 + 0.5 * o)
    air = lowpass(bandpass(r.standard_normal(n), sr, 700.0 / size, 1.0), sr, 1800.0, 2)
    air *= breath * (0.3 + o)
    amp = ramp(n, ((0, 0.0), (0.06, 0.5), (0.2, 1.0), (0.8, 0.9), (1, 0.0))) ** 1.2
    amp *= 1.0 + 0.06 * smooth_noise(n, sr, 9, r)
    x = (out / max(1e-9, np.abs(out).max()) + air) * amp
    return reverb(x, sr, 0.6, room, seed + 1, bright=3500.0)


# ------------------------------------------------------------------ speech


def _read_wav(path):
    with wave.open(path, "rb") as w:
        sr = w.getframerate()
        data = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(float) / 32768.0
        if w.getnchannels() > 1:
            data = data.reshape(-1, w.getnchannels()).mean(axis=1)
    return data, sr


def _resample(x, sr_in, sr_out):
    if sr_in == sr_out:
        return x
    n = int(round(len(x) * sr_out / sr_in))
    return np.interp(np.arange(n) * sr_in / sr_out, np.arange(len(x)), x)


def trim(x, thresh=0.01, keep=0.02, sr=22050):
    idx = np.nonzero(np.abs(x) > thresh * np.abs(x).max())[0]
    if not len(idx):
        return x
    k = samples(keep, sr)
    return x[max(0, idx[0] - k) : idx[-1] + k]


def speak(text, sr, voice="en-us+m3", speed=150, pitch=50, gap=0, amplitude=120):
    """Renders a line with espeak-ng and returns it at sr, trimmed."""
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "line.wav")
        cmd = ["espeak-ng", "-v", voice, "-s", str(speed), "-p", str(pitch), "-a", str(amplitude),
               "-g", str(gap), "-w", path, text]
        subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        x, rate = _read_wav(path)
    return trim(_resample(x, rate, sr), sr=sr)


def shift(x, ratio):
    """Changes pitch and speed together (a tape sped up or slowed down)."""
    n = int(len(x) / ratio)
    return np.interp(np.arange(n) * ratio, np.arange(len(x)), x)


def loudspeaker(x, sr, echo=0.11, seed=5):
    """A stadium public-address sound: narrow band, a slap-back from the far
    stand and a big open reverb."""
    y = bandpass(x, sr, 1400.0, 0.7)
    y = np.tanh(2.0 * y / max(1e-9, np.abs(y).max()))
    d = samples(echo, sr)
    y = np.concatenate([y, np.zeros(d)])
    y[d:] += 0.35 * y[:-d].copy()
    return reverb(y, sr, 1.6, 0.35, seed, bright=4000.0)


def room(x, sr, t60=0.4, mix=0.15, seed=3):
    return reverb(x, sr, t60, mix, seed)


def excited(x, sr):
    """A little grit and presence for shouted lines."""
    y = x / max(1e-9, np.abs(x).max())
    return lowpass(np.tanh(1.8 * y), sr, 7000.0, 1)


__all__ = ["moo", "speak", "shift", "loudspeaker", "room", "excited", "trim", "TAU"]

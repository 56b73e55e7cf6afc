"""Signal building blocks: oscillators, envelopes, filters, reverb.

Everything works on float64 numpy arrays at a given sample rate. Filtering is
done in the frequency domain, which keeps it fast without scipy and makes a
whole buffer periodic when asked (`circular=True`), which is how the looped
sounds get a seam that cannot click.
"""
import numpy as np

SR = 22050
TAU = 2.0 * np.pi

_NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def samples(sec, sr=SR):
    return int(round(sec * sr))


def midi_hz(m):
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


def note_midi(name):
    """'C4' -> 60, 'F#3' -> 54, 'Bb2' -> 46."""
    pitch = _NOTE[name[0].upper()]
    rest = name[1:]
    while rest and rest[0] in "#b":
        pitch += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return pitch + 12 * (int(rest) + 1)


def hz(name):
    return midi_hz(note_midi(name))


def rng(seed):
    return np.random.default_rng(seed)


# ---------------------------------------------------------------- envelopes


def adsr(n, sr, a=0.01, d=0.1, s=0.7, r=0.1):
    """Attack-decay-sustain over n samples, then a release tail of r seconds
    appended (the result is n + r*sr long)."""
    na, nd, nr = max(1, samples(a, sr)), max(1, samples(d, sr)), max(1, samples(r, sr))
    env = np.full(n, s, dtype=float)
    k = min(na, n)
    env[:k] = np.linspace(0.0, 1.0, na, endpoint=False)[:k]
    if n > na:
        m = min(nd, n - na)
        env[na : na + m] = (1.0 + (s - 1.0) * np.linspace(0.0, 1.0, nd))[:m]
    last = env[-1] if n else 0.0
    tail = last * np.linspace(1.0, 0.0, nr) ** 2
    return np.concatenate([env, tail])


def decay(n, sr, t60):
    """Exponential decay reaching -60 dB after t60 seconds."""
    return np.exp(-6.9 * np.arange(n) / (t60 * sr))


def ramp(n, points):
    """Piecewise-linear curve through (fraction, value) points."""
    xs = np.array([p[0] for p in points]) * (n - 1)
    ys = np.array([p[1] for p in points])
    return np.interp(np.arange(n), xs, ys)


def fade(x, sr, fin=0.005, fout=0.01):
    x = x.copy()
    a, b = samples(fin, sr), samples(fout, sr)
    if a:
        x[:a] *= np.linspace(0, 1, a)
    if b:
        x[-b:] *= np.linspace(1, 0, b)
    return x


def smooth_noise(n, sr, rate, r, depth=1.0):
    """Slowly wandering random curve (about `rate` changes a second)."""
    pts = max(2, int(n / sr * rate) + 2)
    return np.interp(np.linspace(0, pts - 1, n), np.arange(pts), r.uniform(-depth, depth, pts))


# -------------------------------------------------------------- oscillators


def phase(freq, n, sr):
    f = np.broadcast_to(np.asarray(freq, dtype=float), (n,))
    return TAU * np.cumsum(f) / sr


def sine(freq, n, sr=SR, ph0=0.0):
    return np.sin(phase(freq, n, sr) + ph0)


def additive(freq, n, sr, amp, kmax=80):
    """Sum of harmonics k*freq (freq may glide); amp(k, fk) gives each
    harmonic's amplitude (scalar or per-sample array). Band-limited."""
    f = np.broadcast_to(np.asarray(freq, dtype=float), (n,))
    ph = phase(f, n, sr)
    out = np.zeros(n)
    top = float(np.max(f)) if n else 1.0
    for k in range(1, kmax + 1):
        if k * top > 0.45 * sr:
            break
        fk = k * f
        a = amp(k, fk)
        a = np.where(fk < 0.45 * sr, a, 0.0)
        out += a * np.sin(k * ph)
    return out


def saw(freq, n, sr=SR, cut=4000.0, odd=False):
    """Analog-style sawtooth (or square with odd=True) whose brightness is
    set by `cut` in Hz (scalar or per-sample)."""
    cut = np.asarray(cut, dtype=float)

    def amp(k, fk):
        if odd and k % 2 == 0:
            return 0.0
        return np.exp(-fk / cut) / k

    return additive(freq, n, sr, amp)


def noise(n, r):
    return r.standard_normal(n)


# ------------------------------------------------------------------ filters


def _freqs(n, sr):
    return np.fft.rfftfreq(n, 1.0 / sr)


def shape(x, sr, gain_fn, circular=False):
    """Applies a zero-phase frequency response gain_fn(freqs)."""
    n = len(x)
    pad = 0 if circular else min(n, samples(0.25, sr))
    y = np.concatenate([x, np.zeros(pad)]) if pad else x
    g = gain_fn(_freqs(len(y), sr))
    out = np.fft.irfft(np.fft.rfft(y) * g, len(y))
    return out[:n]


def lp_gain(fc, order=2):
    return lambda f: 1.0 / np.sqrt(1.0 + (f / fc) ** (2 * order))


def hp_gain(fc, order=2):
    return lambda f: 1.0 / np.sqrt(1.0 + (fc / np.maximum(f, 1e-3)) ** (2 * order))


def bp_gain(fc, q):
    return lambda f: 1.0 / np.sqrt(1.0 + (q * (f / fc - fc / np.maximum(f, 1e-3))) ** 2)


def lowpass(x, sr, fc, order=2, circular=False):
    return shape(x, sr, lp_gain(fc, order), circular)


def highpass(x, sr, fc, order=2, circular=False):
    return shape(x, sr, hp_gain(fc, order), circular)


def bandpass(x, sr, fc, q, circular=False):
    return shape(x, sr, bp_gain(fc, q), circular)


def resonance(f, fc, bw):
    """Magnitude of a two-pole resonator at centre fc with bandwidth bw,
    1.0 at its peak; works on arrays of frequencies."""
    return 1.0 / np.sqrt((1.0 - (f / fc) ** 2) ** 2 + (f * bw / fc**2) ** 2) * (bw / fc)


def saturate(x, drive=1.0):
    return np.tanh(x * drive) / np.tanh(drive)


# ------------------------------------------------------------------- reverb


def impulse(sr, t60, seed, bright=5000.0, pre=0.012):
    r = rng(seed)
    n = samples(t60 * 1.1, sr)
    ir = r.standard_normal(n) * decay(n, sr, t60)
    ir = lowpass(ir, sr, bright, 1)
    ir[: samples(pre, sr)] = 0.0
    return ir / np.sqrt(np.sum(ir**2))


def convolve(x, ir, circular=False):
    if circular:
        n = len(x)
        h = np.zeros(n)
        m = min(n, len(ir))
        h[:m] = ir[:m]
        return np.fft.irfft(np.fft.rfft(x) * np.fft.rfft(h), n)
    n = len(x) + len(ir) - 1
    size = 1 << (n - 1).bit_length()
    return np.fft.irfft(np.fft.rfft(x, size) * np.fft.rfft(ir, size), size)[:n]


def reverb(x, sr, t60=1.2, mix=0.25, seed=7, circular=False, bright=5000.0):
    """Mono in, mono out; a one-shot gets its tail appended."""
    wet = convolve(x, impulse(sr, t60, seed, bright), circular)
    dry = x if circular else np.concatenate([x, np.zeros(len(wet) - len(x))])
    return dry * (1.0 - mix * 0.5) + wet * mix


def stereo_reverb(mono_or_stereo, sr, t60=1.5, mix=0.25, seed=11, circular=True):
    """Returns a (2, n) array; the two sides get different rooms."""
    x = np.atleast_2d(mono_or_stereo)
    if x.shape[0] == 1:
        x = np.vstack([x, x])
    src = x.mean(axis=0)
    out = []
    for side in range(2):
        wet = convolve(src, impulse(sr, t60, seed + side), circular)
        dry = x[side] if circular else np.concatenate([x[side], np.zeros(len(wet) - x.shape[1])])
        out.append(dry + wet * mix)
    return np.vstack(out)

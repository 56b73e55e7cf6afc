"""Loudness matching, peak limiting, loop seams and writing WAV files."""
import wave

import numpy as np


CEILING_DB = -1.5  # stays under the -1 dBFS the game's sounds may reach


def db(x):
    return 20.0 * np.log10(max(x, 1e-12))


def loudness(x, sr):
    """Gated loudness in dB of full scale: the mean power of the 100 ms blocks
    within 20 dB of the loudest block (so pauses and tails do not count).
    The asset test measures the same way."""
    x = np.atleast_2d(x)
    blk = max(1, int(sr // 10))
    nb = max(1, x.shape[1] // blk)
    ms = np.array([np.mean(x[:, i * blk : (i + 1) * blk] ** 2) for i in range(nb)]) + 1e-20
    keep = ms >= ms.max() / 100.0
    return 10.0 * np.log10(np.mean(ms[keep]))


def limit(x, sr, ceiling_db=CEILING_DB, circular=False):
    """Look-ahead peak limiter: a gain curve that dips smoothly ahead of every
    peak above the ceiling. Periodic when circular, so a loop stays one."""
    x = np.atleast_2d(x)
    ceil = 10 ** (ceiling_db / 20.0)
    peak = np.abs(x).max(axis=0)
    need = np.minimum(1.0, ceil / np.maximum(peak, 1e-12))
    if need.min() >= 1.0:
        return x
    win = max(3, int(0.004 * sr)) | 1
    half = win // 2
    mode = "wrap" if circular else "edge"
    padded = np.pad(need, half, mode=mode)
    mins = np.lib.stride_tricks.sliding_window_view(padded, win).min(axis=1)
    padded = np.pad(mins, half, mode=mode)
    kern = np.hanning(win + 2)[1:-1]
    kern /= kern.sum()
    g = np.convolve(padded, kern, mode="valid")
    g = np.minimum(g, need)  # the smoothing must never let a peak through
    return x * g


def finish(x, sr, target_db, circular=False):
    """Scales to the target loudness, limits the peaks, and returns int16
    samples shaped (channels, n)."""
    x = np.atleast_2d(np.asarray(x, dtype=float))
    x = x - x.mean(axis=1, keepdims=True) if circular else x
    # Limiting a peaky sound costs it loudness; a few rounds of gain and
    # limiting settle it on the target (never more than 6 dB of extra push).
    limited = x
    gain_db = target_db - loudness(x, sr)
    for _ in range(4):
        limited = limit(x * 10 ** (gain_db / 20.0), sr, CEILING_DB, circular)
        short = target_db - loudness(limited, sr)
        if abs(short) < 0.2:
            break
        gain_db = min(gain_db + short, target_db - loudness(x, sr) + 6.0)
    x = limited
    ceil = 10 ** (CEILING_DB / 20.0)
    top = np.abs(x).max()
    if top > ceil:  # what the limiter could not reach without pumping
        x *= ceil / top
    return np.clip(np.round(x * 32767.0), -32767, 32767).astype(np.int16)


def loop_seam(x, sr, fade_sec=0.05):
    """Cross-fades a buffer's end into its start for material that was not
    rendered periodically; returns a shorter buffer whose last sample leads
    into its first."""
    x = np.atleast_2d(x)
    c = int(fade_sec * sr)
    body = x[:, : x.shape[1] - c].copy()
    t = np.linspace(0.0, 1.0, c)
    body[:, :c] = x[:, :c] * np.sin(t * np.pi / 2) + x[:, -c:] * np.cos(t * np.pi / 2)
    return body


def write_wav(path, pcm, sr):
    pcm = np.atleast_2d(pcm)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(pcm.shape[0])
        w.setsampwidth(2)
        w.setframerate(sr)
        w.writeframes(pcm.T.astype("<i2").tobytes())

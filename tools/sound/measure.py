#!/usr/bin/python3
"""Measures recordings of the driver's `record` step: loudness by BS.1770, true peak, bands and silences.

  measure.py mix.wav [--music M.wav] [--taps T.wav] [--voice V.wav] [--png spectrogram.png]

The stems are recordings of the same deterministic run with the other categories' volumes at zero.
"""
import argparse
import sys

import numpy as np
from scipy import signal
from scipy.io import wavfile

RATE = 48000


def read(path):
    rate, samples = wavfile.read(path)
    if rate != RATE:
        sys.exit(f"{path}: {rate} Hz, not {RATE}")
    return samples.astype(np.float64)


def k_weighted(samples):
    """The two filters of BS.1770 at 48 kHz."""
    shelf = ([1.53512485958697, -2.69169618940638, 1.19839281085285], [1, -1.69065929318241, 0.73248077421585])
    high = ([1.0, -2.0, 1.0], [1, -1.99004745483398, 0.99007225036621])
    return signal.lfilter(*high, signal.lfilter(*shelf, samples, axis=0), axis=0)


def short_term(samples, window=3.0, hop=0.1):
    """Short-term loudness in LUFS, a value every `hop` seconds."""
    power = (k_weighted(samples) ** 2).sum(axis=1)
    cumulative = np.concatenate([[0], np.cumsum(power)])
    size, step = int(window * RATE), int(hop * RATE)
    starts = np.arange(0, max(len(power) - size, 1), step)
    mean = (cumulative[np.minimum(starts + size, len(power))] - cumulative[starts]) / size
    return -0.691 + 10 * np.log10(mean + 1e-20)


def integrated(samples):
    """Gated integrated loudness."""
    blocks = short_term(samples, 0.4, 0.1)
    blocks = blocks[blocks > -70]
    if len(blocks) == 0:
        return -np.inf
    relative = 10 * np.log10(np.mean(10 ** (blocks / 10))) - 10
    kept = blocks[blocks > relative]
    return 10 * np.log10(np.mean(10 ** (kept / 10)))


def true_peak(samples):
    return 20 * np.log10(np.abs(signal.resample_poly(samples, 4, 1, axis=0)).max() + 1e-20)


def band_levels(samples, low, high, frame=0.05):
    """Power in dB between two frequencies, frame by frame."""
    size = int(frame * RATE)
    frames = len(samples) // size
    mono = samples[: frames * size].mean(axis=1).reshape(frames, size)
    spectrum = np.abs(np.fft.rfft(mono * np.hanning(size), axis=1)) ** 2
    hertz = np.fft.rfftfreq(size, 1 / RATE)
    return 10 * np.log10(spectrum[:, (hertz >= low) & (hertz < high)].sum(axis=1) + 1e-20)


def silences(samples, threshold_db=-70, frame=0.01, longest=0.3):
    """The runs of frames under the threshold that last longer than `longest`, between the first and last sound."""
    size = int(frame * RATE)
    frames = len(samples) // size
    level = 20 * np.log10(np.abs(samples[: frames * size]).reshape(frames, -1).max(axis=1) + 1e-20)
    loud = np.flatnonzero(level > threshold_db)
    if len(loud) == 0:
        return []
    runs, start = [], None
    for index in range(loud[0], loud[-1] + 1):
        if level[index] <= threshold_db:
            start = index if start is None else start
        elif start is not None:
            if (index - start) * frame > longest:
                runs.append((start * frame, (index - start) * frame))
            start = None
    return runs


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("mix")
    parser.add_argument("--music")
    parser.add_argument("--taps")
    parser.add_argument("--voice")
    parser.add_argument("--png")
    parser.add_argument("--lead", type=float, default=0, help="seconds of the start that silence checks skip")
    options = parser.parse_args()

    mix = read(options.mix)
    print(f"{options.mix}: {len(mix) / RATE:.1f} s, integrated {integrated(mix):.1f} LUFS, "
          f"true peak {true_peak(mix):.2f} dBTP, sample peak {20 * np.log10(np.abs(mix).max()):.2f} dBFS")
    gaps = silences(mix[int(options.lead * RATE):])
    print("silences over 0.3 s: " + (", ".join(f"{at + options.lead:.2f} s for {length:.2f} s" for at, length in gaps)
                                      if gaps else "none"))

    if options.music and options.taps:
        music, taps = read(options.music), read(options.taps)
        length = min(len(music), len(taps))
        music_st, taps_st = short_term(music[:length]), short_term(taps[:length])
        both = (music_st > -60) & (taps_st > -60)
        difference = taps_st[both] - music_st[both]
        print(f"taps - music, short-term: median {np.median(difference):.1f} dB, loudest 10% {np.percentile(difference, 90):.1f} dB, "
              f"loudest {difference.max():.1f} dB")
        music_high, taps_high = band_levels(music[:length], 6000, 24000), band_levels(taps[:length], 6000, 24000)
        total = 10 * np.log10((10 ** (taps_high / 10)).sum() / (10 ** (music_high / 10)).sum())
        print(f"taps - music above 6 kHz: {total:.1f} dB over the run")

    if options.voice:
        voice = read(options.voice)
        length = min(len(voice), len(mix))
        others = mix[:length] - voice[:length]
        voice_band, others_band = band_levels(voice[:length], 300, 3400), band_levels(others, 300, 3400)
        if voice_band.max() < -100:
            print("no voice speaks")
            return
        speaking = voice_band > voice_band.max() - 20
        difference = voice_band[speaking] - others_band[speaking]
        print(f"voice - everything else, 300-3400 Hz, while it speaks ({speaking.sum() * 0.05:.1f} s): median "
              f"{np.median(difference):.1f} dB, softest 10% {np.percentile(difference, 10):.1f} dB")

    if options.png:
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plot
        figure, axes = plot.subplots(figsize=(14, 5))
        axes.specgram(mix.mean(axis=1), NFFT=2048, Fs=RATE, noverlap=1024, cmap="magma", vmin=-130, vmax=-20)
        axes.set_ylim(0, 16000)
        axes.set_xlabel("s")
        axes.set_ylabel("Hz")
        axes.set_title(options.mix.rsplit("/", 1)[-1])
        figure.tight_layout()
        figure.savefig(options.png, dpi=70)


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Draws the spectrograms of WAV files one under another, with their loudness, to compare songs.

  spectrograms.py out.png a.wav b.wav ...      (velk_content --play SONG OUT.wav plays a song to a file)
"""
import sys

import matplotlib
import numpy as np

matplotlib.use("Agg")
import matplotlib.pyplot as plot

sys.path.insert(0, __file__.rsplit("/", 1)[0])
import measure  # noqa: E402


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    files = sys.argv[2:]
    figure, axes = plot.subplots(len(files), 1, figsize=(16, 2.1 * len(files)), squeeze=False)
    for axis, path in zip(axes[:, 0], files):
        samples = measure.read(path)
        axis.specgram(samples.mean(axis=1), NFFT=2048, Fs=measure.RATE, noverlap=1024, cmap="magma", vmin=-130, vmax=-25)
        axis.set_ylim(0, 12000)
        axis.set_xlim(0, 110)
        name = path.rsplit("/", 1)[-1]
        axis.set_title(f"{name}: {len(samples) / measure.RATE:.0f} s, {measure.integrated(samples):.1f} LUFS", fontsize=9,
                       loc="left")
        axis.tick_params(labelsize=7)
    figure.tight_layout()
    figure.savefig(sys.argv[1], dpi=60)


if __name__ == "__main__":
    main()

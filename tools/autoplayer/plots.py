"""The report's plots: the clock left and the win rate per level, one line per profile."""

import pathlib

from .report import LEVELS_PER_WORLD, LevelSummary


def plot_per_level(summary: dict[tuple[str, int], LevelSummary], profiles: list[str],
                   levels: list[int], out: pathlib.Path) -> list[str]:
    """Writes clock-left.png and win-rate.png into `out`; returns their file names."""
    import matplotlib
    matplotlib.use("Agg")  # files only, no display
    from matplotlib import pyplot

    charts = [("clock-left.png", "median clock left (s)", lambda s: s.median_clock_left),
              ("win-rate.png", "win rate (%)", lambda s: 100 * s.win_rate)]
    for name, label, value in charts:
        figure, axes = pyplot.subplots(figsize=(11, 4.5), dpi=100)
        for profile in profiles:
            axes.plot(levels, [value(summary[(profile, level)]) for level in levels],
                      marker=".", label=profile)
        for boundary in range(LEVELS_PER_WORLD, max(levels), LEVELS_PER_WORLD):
            axes.axvline(boundary + 0.5, color="0.85", linewidth=1)
        axes.set_xlabel("level (worlds of ten between the grey lines)")
        axes.set_ylabel(label)
        axes.set_xlim(min(levels) - 0.5, max(levels) + 0.5)
        axes.set_ylim(bottom=0)
        axes.grid(axis="y", color="0.92")
        axes.legend()
        figure.tight_layout()
        figure.savefig(out / name)
        pyplot.close(figure)
    return [name for name, _, _ in charts]

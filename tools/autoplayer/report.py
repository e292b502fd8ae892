"""Sums the games up per level and per profile and writes the balance report."""

import csv
import pathlib
import statistics
from dataclasses import dataclass, fields

from .game import GameResult

LEVELS_PER_WORLD = 10
NEAR_FULL = 0.6  # of the level's clock: a level won with more left than this is a walk-over


@dataclass
class LevelSummary:
    level: int
    profile: str
    games: int
    win_rate: float
    median_clock_left: float  # lost games count as 0 s left
    words_per_game: float
    clock_start: float


def summarise(results: list[GameResult]) -> dict[tuple[str, int], LevelSummary]:
    grouped: dict[tuple[str, int], list[GameResult]] = {}
    for result in results:
        grouped.setdefault((result.profile, result.level), []).append(result)
    return {
        key: LevelSummary(
            level=key[1], profile=key[0], games=len(games),
            win_rate=sum(g.won for g in games) / len(games),
            median_clock_left=statistics.median(g.clock_left for g in games),
            words_per_game=statistics.mean(g.words for g in games),
            clock_start=statistics.median(g.clock_start for g in games))
        for key, games in grouped.items()
    }


def world_of(level: int) -> int:
    return (level - 1) // LEVELS_PER_WORLD + 1


def write_results_csv(results: list[GameResult], path: pathlib.Path) -> None:
    names = [f.name for f in fields(GameResult)]
    with path.open("w", newline="", encoding="ascii") as out:
        writer = csv.writer(out, lineterminator="\n")
        writer.writerow(names)
        for result in sorted(results, key=lambda r: (r.profile, r.level, r.seed)):
            writer.writerow(getattr(result, name) for name in names)


def read_results_csv(path: pathlib.Path) -> list[GameResult]:
    kinds = {f.name: f.type for f in fields(GameResult)}
    convert = {int: int, float: float, str: str, bool: lambda text: text == "True"}
    with path.open(encoding="ascii") as source:
        return [GameResult(**{name: convert[kinds[name]](value) for name, value in row.items()})
                for row in csv.DictReader(source)]


def rises(values: list[float], noise: float) -> list[int]:
    """Indices i where values[i] rose above values[i - 1] by more than `noise`."""
    return [i for i in range(1, len(values)) if values[i] - values[i - 1] > noise]


def markdown(summary: dict[tuple[str, int], LevelSummary], profiles: list[str], levels: list[int],
             seeds: int, how: str, plots: list[str]) -> str:
    lines = ["# Balance report", "",
             f"Every level below was played by each profile with {seeds} seeds through the real "
             "binary's scripted mode (tools/balance.sh). Win rate: levels won out of games "
             "played; clock left: the median seconds left on the level clock at the end (a "
             "lost level counts as 0); words: accepted words per game.", "", how, ""]
    for plot in plots:
        lines += [f"![{plot}]({plot})", ""]
    lines += checks(summary, profiles, levels, seeds)
    for world in sorted({world_of(level) for level in levels}):
        lines += [f"## World {world}", ""]
        header = ["level"] + [f"{p} {column}" for p in profiles
                              for column in ("win", "clock left", "words")]
        lines += ["| " + " | ".join(header) + " |", "|" + "---|" * len(header)]
        for level in (lv for lv in levels if world_of(lv) == world):
            cells = [str(level)]
            for profile in profiles:
                s = summary[(profile, level)]
                cells += [f"{s.win_rate:.0%}", f"{s.median_clock_left:.1f}",
                          f"{s.words_per_game:.1f}"]
            lines.append("| " + " | ".join(cells) + " |")
        lines.append("")
    return "\n".join(lines)


def checks(summary, profiles, levels, seeds) -> list[str]:
    """The shape of the curve in a few lines: where the difficulty fails to rise."""
    noise = 1.0 / seeds + 1e-9  # one seed's game more or less
    lines = ["## The curve at a glance", "",
             "| profile | world 1 wins | last world wins | levels won by all seeds | "
             "win-rate rises above one seed | clock-left rises above 3 s |",
             "|---|---|---|---|---|---|"]
    for profile in profiles:
        rows = [summary[(profile, level)] for level in levels]
        first = [r for r in rows if world_of(r.level) == world_of(levels[0])]
        last = [r for r in rows if world_of(r.level) == world_of(levels[-1])]
        win_rises = [rows[i].level for i in rises([r.win_rate for r in rows], noise)]
        clock_rises = [rows[i].level for i in rises([r.median_clock_left for r in rows], 3.0)]
        lines.append(
            f"| {profile} | {statistics.mean(r.win_rate for r in first):.0%} | "
            f"{statistics.mean(r.win_rate for r in last):.0%} | "
            f"{sum(r.win_rate == 1 for r in rows)} of {len(rows)} | "
            f"{', '.join(map(str, win_rises)) or 'none'} | "
            f"{', '.join(map(str, clock_rises)) or 'none'} |")
    lost_by_all = [lv for lv in levels if all(summary[(p, lv)].win_rate == 0 for p in profiles)]
    easy_for_all = [lv for lv in levels if all(
        summary[(p, lv)].median_clock_left > NEAR_FULL * summary[(p, lv)].clock_start
        for p in profiles)]
    lines += ["", f"Levels lost by every profile: {', '.join(map(str, lost_by_all)) or 'none'}.",
              f"Levels won by every profile with more than {NEAR_FULL:.0%} of the clock left: "
              f"{', '.join(map(str, easy_for_all)) or 'none'}."]
    return lines + [""]

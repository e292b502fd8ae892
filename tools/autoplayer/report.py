"""Sums the games up per level and per profile and writes the balance report."""

import csv
import math
import pathlib
import statistics
from dataclasses import dataclass, fields

from .game import GameResult

LEVELS_PER_WORLD = 10
NEAR_FULL = 0.6  # of the level's clock: a level won with more left than this is a walk-over
NOISE_SPREAD = 2.0  # standard errors: a difference smaller than this many could be the seeds'
ALL_WORLDS = 0  # the world number of the trend over all worlds
MEDIAN_ERROR = 1.2533  # the standard error of a median is this times the mean's (normal spread)


@dataclass
class LevelSummary:
    level: int
    profile: str
    games: int
    win_rate: float
    median_clock_left: float  # lost games count as 0 s left
    clock_left_error: float   # standard error of that median over the seeds
    words_per_game: float
    clock_start: float
    median_play: float        # seconds from the first hand to the end of the level
    boosts_per_game: float    # presses of BOOST that pushed the bird
    among_rivals: float       # share of looks at the hand with a rival ahead and one behind

    def win_rate_error(self) -> float:
        return math.sqrt(self.win_rate * (1 - self.win_rate) / self.games)


def summarise(results: list[GameResult]) -> dict[tuple[str, int], LevelSummary]:
    grouped: dict[tuple[str, int], list[GameResult]] = {}
    for result in results:
        grouped.setdefault((result.profile, result.level), []).append(result)
    return {
        key: LevelSummary(
            level=key[1], profile=key[0], games=len(games),
            win_rate=sum(g.won for g in games) / len(games),
            median_clock_left=statistics.median(g.clock_left for g in games),
            clock_left_error=median_error([g.clock_left for g in games]),
            words_per_game=statistics.mean(g.words for g in games),
            clock_start=statistics.median(g.clock_start for g in games),
            median_play=statistics.median(g.play_seconds for g in games),
            boosts_per_game=statistics.mean(g.boosts for g in games),
            among_rivals=statistics.mean(g.among_rivals for g in games))
        for key, games in grouped.items()
    }


def median_error(values: list[float]) -> float:
    if len(values) < 2:
        return math.inf
    return MEDIAN_ERROR * statistics.stdev(values) / math.sqrt(len(values))


def trend(points: list[tuple[float, float]]) -> tuple[float, float]:
    """The least-squares slope of y on x and its standard error."""
    n = len(points)
    mean_x = statistics.mean(x for x, _ in points)
    mean_y = statistics.mean(y for _, y in points)
    spread_x = sum((x - mean_x) ** 2 for x, _ in points)
    if n < 3 or spread_x == 0:
        return 0.0, math.inf
    slope = sum((x - mean_x) * (y - mean_y) for x, y in points) / spread_x
    residual = sum((y - mean_y - slope * (x - mean_x)) ** 2 for x, y in points) / (n - 2)
    return slope, math.sqrt(residual / spread_x)


def world_trends(results: list[GameResult]) -> dict[tuple[str, int], tuple[float, float]]:
    """Per profile and world: how the clock left changes from one level to the next (seconds
    per level, fitted to every game of the world) and the standard error of that change. World
    ALL_WORLDS holds the change inside a world over all worlds at once: each game's clock left
    taken from its world's mean, so that the steps between worlds do not count."""
    grouped: dict[tuple[str, int], list[tuple[float, float]]] = {}
    for r in results:
        grouped.setdefault((r.profile, world_of(r.level)), []).append((r.level, r.clock_left))
    trends = {key: trend(points) for key, points in grouped.items()}
    for profile in {p for p, _ in grouped}:
        inside = []
        for (p, _world), points in grouped.items():
            if p == profile:
                mean_x = statistics.mean(x for x, _ in points)
                mean_y = statistics.mean(y for _, y in points)
                inside += [(x - mean_x, y - mean_y) for x, y in points]
        trends[(profile, ALL_WORLDS)] = trend(inside)
    return trends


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


def rises(values: list[float], errors: list[float], least: float = 0.0) -> list[int]:
    """Indices i where values[i] rose above values[i - 1] by more than the noise: NOISE_SPREAD
    standard errors of the difference (from the two values' `errors`), and at least `least`."""
    return [i for i in range(1, len(values))
            if values[i] - values[i - 1] > max(least, NOISE_SPREAD * math.hypot(errors[i],
                                                                                errors[i - 1]))]


def markdown(summary: dict[tuple[str, int], LevelSummary],
             trends: dict[tuple[str, int], tuple[float, float]], profiles: list[str],
             levels: list[int], seeds: int, how: str, plots: list[str]) -> str:
    lines = ["# Balance report", "",
             f"Every level below was played by each profile with {seeds} seeds through the real "
             "binary's scripted mode (tools/balance.sh). Win rate: levels won out of games "
             "played; clock left: the median seconds left on the level clock at the end (a "
             "lost level counts as 0); words: accepted words per game.", "", how, ""]
    for plot in plots:
        lines += [f"![{plot}]({plot})", ""]
    lines += checks(summary, profiles, levels)
    lines += world_table(summary, trends, profiles, levels)
    lines += play_table(summary, profiles, levels)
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


def checks(summary, profiles, levels) -> list[str]:
    """The shape of the curve in a few lines: where the difficulty fails to rise."""
    lines = ["## The curve at a glance", "",
             "A rise counts when it is larger than the noise of the seeds: more than "
             f"{NOISE_SPREAD:g} standard errors of the difference between the two levels (a win "
             "rate's from its binomial spread, a median's from the games' spread), and for a "
             "win rate at least one game. Even a curve that never rises shows such a rise on "
             "about one comparison in forty by chance.", "",
             "| profile | first world wins | last world wins | levels won by all seeds | "
             "win-rate rises beyond the noise | clock-left rises beyond the noise |",
             "|---|---|---|---|---|---|"]
    for profile in profiles:
        rows = [summary[(profile, level)] for level in levels]
        first = [r for r in rows if world_of(r.level) == world_of(levels[0])]
        last = [r for r in rows if world_of(r.level) == world_of(levels[-1])]
        win_rises = [rows[i].level for i in rises([r.win_rate for r in rows],
                                                  [r.win_rate_error() for r in rows],
                                                  least=1 / min(r.games for r in rows))]
        clock_rises = [rows[i].level for i in rises([r.median_clock_left for r in rows],
                                                    [r.clock_left_error for r in rows])]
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


def world_table(summary, trends, profiles, levels) -> list[str]:
    """Per world and profile: the win rate, the median clock left and its change per level
    inside the world, marked where it grows by more than the noise."""
    lines = ["## World by world", "",
             "Win rate, median clock left and the change of the clock left from one level to "
             f"the next inside the world (fitted to all its games, ± {NOISE_SPREAD:g} standard "
             "errors; ↑ where it grows beyond that).", "",
             "| world | " + " | ".join(profiles) + " |", "|---|" + "---|" * len(profiles)]
    for world in sorted({world_of(level) for level in levels}):
        cells = []
        for profile in profiles:
            rows = [summary[(profile, lv)] for lv in levels if world_of(lv) == world]
            games = [summary[(profile, lv)].games for lv in levels if world_of(lv) == world]
            cells.append(f"{sum(r.win_rate * n for r, n in zip(rows, games)) / sum(games):.0%}, "
                         f"{statistics.median(r.median_clock_left for r in rows):.1f} s, "
                         f"{change(*trends[(profile, world)])}")
        lines.append(f"| {world} | " + " | ".join(cells) + " |")
    lines.append("| all, inside each world | " + " | ".join(
        change(*trends[(profile, ALL_WORLDS)]) for profile in profiles) + " |")
    return lines + [""]


def play_table(summary, profiles, levels) -> list[str]:
    """Per world and profile: how long a level is played, its words and BOOSTs, and how much
    of it the player spends in the race's pack."""
    lines = ["## How a level plays", "",
             "Per world: the median seconds played from the first hand to the end of a level "
             "(won or lost), the words and the presses of BOOST that pushed the bird per level, "
             "and the share of the player's looks at the hand with a rival ahead and one behind.",
             "", "| world | " + " | ".join(profiles) + " |", "|---|" + "---|" * len(profiles)]
    for world in sorted({world_of(level) for level in levels}):
        cells = []
        for profile in profiles:
            rows = [summary[(profile, lv)] for lv in levels if world_of(lv) == world]
            cells.append(f"{statistics.median(r.median_play for r in rows):.0f} s, "
                         f"{statistics.mean(r.words_per_game for r in rows):.1f} words, "
                         f"{statistics.mean(r.boosts_per_game for r in rows):.1f} BOOST, "
                         f"{statistics.mean(r.among_rivals for r in rows):.0%} in the pack")
        lines.append(f"| {world} | " + " | ".join(cells) + " |")
    return lines + [""]


def change(slope: float, error: float) -> str:
    grows = " ↑" if slope - NOISE_SPREAD * error > 0 else ""
    return f"{slope:+.2f} ± {NOISE_SPREAD * error:.2f} s/level{grows}"

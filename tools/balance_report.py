#!/usr/bin/env python3
"""Plays every chosen level with several seeds and profiles in parallel and writes the balance
report (Markdown, a CSV of every game and two plots).

Each game's script and result go into --games, named after the profile, the level and the seed;
the header of a script holds the command line that replays it.
"""

import argparse
import concurrent.futures
import os
import pathlib
import sys

from autoplayer.loop import play_loops, play_share_lines, read_loops, write_loops
from autoplayer.plots import plot_per_level
from autoplayer.profiles import PROFILES, profile_named
from autoplayer.report import (markdown, read_results_csv, summarise, world_trends,
                               write_results_csv)
from autoplayer.runner import play_and_record

ROOT = pathlib.Path(__file__).resolve().parent.parent


def level_range(text: str) -> list[int]:
    first, _, last = text.partition("-")
    levels = list(range(int(first), int(last or first) + 1))
    if not levels or levels[0] < 1 or levels[-1] > 80:
        raise argparse.ArgumentTypeError(f"levels run from 1 to 80: {text}")
    return levels


def play_all(binary, profiles, levels, seeds, games, jobs):
    tasks = [(binary, profile_named(p), level, seed, games)
             for p in profiles for level in levels for seed in seeds]
    with concurrent.futures.ProcessPoolExecutor(max_workers=jobs) as pool:
        futures = [pool.submit(play_and_record, *task) for task in tasks]
        results = []
        for done, future in enumerate(concurrent.futures.as_completed(futures), 1):
            results.append(future.result())
            if done % 100 == 0 or done == len(futures):
                print(f"balance: {done} of {len(futures)} games", file=sys.stderr)
    return results


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", type=pathlib.Path, default=ROOT / "build" / "plumtrel")
    parser.add_argument("--levels", type=level_range, default=level_range("1-80"))
    parser.add_argument("--seeds", type=int, default=5, help="seeds 1 to N for every level")
    parser.add_argument("--profiles", default=",".join(PROFILES))
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--games", type=pathlib.Path, default=ROOT / "build" / "balance" / "games",
                        help="folder for every game's script and result")
    parser.add_argument("--out", type=pathlib.Path, default=ROOT / "docs" / "balance")
    parser.add_argument("--from-csv", action="store_true",
                        help="write the report again from OUT/results.csv and OUT/loops.csv "
                             "without playing")
    args = parser.parse_args()
    profiles = [profile_named(name).name for name in args.profiles.split(",")]
    args.out.mkdir(parents=True, exist_ok=True)
    results_csv = args.out / "results.csv"
    loops_csv = args.out / "loops.csv"

    if args.from_csv:
        results = [r for r in read_results_csv(results_csv) if r.profile in profiles]
        levels = sorted({r.level for r in results})
        seeds = len({r.seed for r in results})
    else:
        levels, seeds = args.levels, args.seeds
        results = play_all(args.binary, profiles, levels, range(1, seeds + 1), args.games,
                           args.jobs)
        write_results_csv(results, results_csv)
        write_loops(play_loops(args.binary, args.jobs), loops_csv)

    summary = summarise(results)
    plots = plot_per_level(summary, profiles, levels, args.out)
    how = (f"Games: `tools/balance.sh` (levels {levels[0]}-{levels[-1]}, seeds 1-{seeds}, "
           f"profiles {', '.join(profiles)}); every game is listed in results.csv, and its "
           "script, which replays it, is written under build/balance/games. Profiles (think time, "
           "word lengths, SCOWL size of the words known): " +
           "; ".join(f"{p.name} {p.think_seconds:g} s, "
                     f"{'longest' if p.lengths is None else ' or '.join(map(str, p.lengths))}, "
                     f"{p.largest_size}" for p in map(profile_named, profiles)) + ".")
    report = markdown(summary, world_trends(results), profiles, levels, seeds, how, plots)
    if loops_csv.exists():
        report += "\n" + "\n".join(play_share_lines(read_loops(loops_csv)))
    (args.out / "README.md").write_text(report + "\n", encoding="utf-8")
    print(f"balance: report in {args.out / 'README.md'}", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())

"""A player's whole loop of levels, one level after the other in one game: the countdown, the
play, the finish and its panels, the end card and the ads between levels. Measures how much
of the time spent is play."""

import collections
import concurrent.futures
import csv
import pathlib
import random
from dataclasses import dataclass

from .game import POLL_SECONDS, Watched, finished, out_of_time, play, seconds_text
from .profiles import Profile, profile_named
from .session import LiveGame
from .runner import vocabulary_for

REACTION_SECONDS = 1.0  # from a button showing to the player's press
LONGEST_PAUSE = 120.0   # game seconds between two levels; more is a fault of the game
LOOP_PROFILE = "casual"
LOOP_LEVELS = 10           # runs in a row from each first level
LOOP_STARTS = (1, 31, 71)  # the first level of each loop measured: worlds 1, 4 and 8
LOOP_SEEDS = (1, 2, 3)
# The buttons the player answers, by the name the dump lists them under: the name to tap.
ANSWERS = {"noThanksButton": "noThanksButton", "nextButton": "nextButton",
           "nextLevelButton": "nextLevelButton", "RetryButton": "retryLevelButton",
           "laterButton": "laterButton", "adCloseButton": "adCloseButton"}


def phase_of(state: dict) -> str:
    """Where the time goes: the screens' phase, "ad" while a card or dialog covers them, or
    "offer" while the out-of-time panel waits for an answer."""
    if state.get("cover"):
        return "ad"
    return "offer" if "noThanksButton" in state.get("buttons", []) else state.get("phase", "")


@dataclass
class LoopRun:
    start: int   # the loop's first level
    seed: int
    runs: int
    seconds: dict[str, float]  # game seconds spent in each phase


class Loop:
    """Drives one game through its levels as a player who answers each panel after
    REACTION_SECONDS: NEXT and NEXT LEVEL after a win, NO THANKS and RETRY after a lost run,
    the close button of an interstitial once it can close, "later" on the review dialog. Every
    POLL_SECONDS of game time counts for the phase the game is in after it."""

    def __init__(self, game, profile: Profile, rng: random.Random):
        self.game, self.profile, self.rng = game, profile, rng
        self.seconds: dict[str, float] = collections.defaultdict(float)
        self.clock = 0.0                      # game seconds since the loop began
        self.shown_at: dict[str, float] = {}  # answers on show, since when

    def count(self, state: dict) -> bool:
        """Counts the poll; True once the run is over, so that the player turns to its panels
        at once rather than after the thought that was under way."""
        self.seconds[phase_of(state)] += POLL_SECONDS
        self.clock += POLL_SECONDS
        cover = state.get("cover")
        shown = set(state.get("buttons", [])) & set(ANSWERS) - {"adCloseButton"}
        if cover and cover.get("kind") == "interstitial" and cover.get("secondsLeft", 1) <= 0:
            shown.add("adCloseButton")
        self.shown_at = {name: self.shown_at.get(name, self.clock) for name in shown}
        return finished(state) or out_of_time(state)

    def wait(self) -> dict:
        self.game.send(f"wait {seconds_text(POLL_SECONDS)}")
        state = self.game.dump()
        self.count(state)
        return state

    def to_the_next_run(self, state: dict) -> None:
        """From the end of a run to the next run's countdown."""
        waited = 0.0
        while (phase_of(state) not in ("countdown", "play") or finished(state) or
               out_of_time(state)):
            ready = [name for name, since in self.shown_at.items()
                     if self.clock - since >= REACTION_SECONDS - 1e-9]
            if ready:
                self.game.send(f"tap {ANSWERS[min(ready, key=self.shown_at.get)]}")
                self.shown_at.clear()
            state = self.wait()
            waited += POLL_SECONDS
            if waited > LONGEST_PAUSE:
                raise RuntimeError(f"no next run after {LONGEST_PAUSE:.0f} s: {phase_of(state)}")

    def run(self, first_level: int, runs: int) -> None:
        """The game moves on by itself: NEXT LEVEL after a win, RETRY after a lost run."""
        for _ in range(runs):
            try:
                play(self.game, self.profile, vocabulary_for(self.profile), self.rng,
                     level=first_level, seed=0, watch=self.count)
            except Watched:
                pass
            self.to_the_next_run(self.game.dump())


def play_loop(binary, profile: Profile, first_level: int, runs: int, seed: int) -> LoopRun:
    """`runs` runs in a row from `first_level` (a lost run is played again)."""
    rng = random.Random(f"loop-{profile.name}-{first_level}-{seed}")
    with LiveGame(binary, seed, first_level) as game:
        loop = Loop(game, profile, rng)
        loop.run(first_level, runs)
    return LoopRun(first_level, seed, runs, dict(loop.seconds))


def play_loops(binary, jobs: int) -> list[LoopRun]:
    """Every loop measured: LOOP_LEVELS runs of LOOP_PROFILE from each of LOOP_STARTS."""
    tasks = [(binary, profile_named(LOOP_PROFILE), start, LOOP_LEVELS, seed)
             for start in LOOP_STARTS for seed in LOOP_SEEDS]
    with concurrent.futures.ProcessPoolExecutor(max_workers=jobs) as pool:
        return list(pool.map(play_loop, *zip(*tasks)))


def write_loops(loops: list[LoopRun], path: pathlib.Path) -> None:
    with path.open("w", newline="", encoding="ascii") as out:
        writer = csv.writer(out, lineterminator="\n")
        writer.writerow(["start", "seed", "runs", "phase", "seconds"])
        for loop in loops:
            for phase, seconds in sorted(loop.seconds.items()):
                writer.writerow([loop.start, loop.seed, loop.runs, phase, seconds])


def read_loops(path: pathlib.Path) -> list[LoopRun]:
    loops: dict[tuple[int, int], LoopRun] = {}
    with path.open(encoding="ascii") as source:
        for row in csv.DictReader(source):
            key = (int(row["start"]), int(row["seed"]))
            loop = loops.setdefault(key, LoopRun(key[0], key[1], int(row["runs"]), {}))
            loop.seconds[row["phase"]] = float(row["seconds"])
    return list(loops.values())


def play_share_lines(loops: list[LoopRun]) -> list[str]:
    """The play share per first level measured and over all, and where the rest goes."""
    phases = sorted({phase for loop in loops for phase in loop.seconds} - {"play"})
    lines = ["## Play share", "",
             f"The {LOOP_PROFILE} player plays {LOOP_LEVELS} runs in a row in one game from "
             f"levels {', '.join(map(str, LOOP_STARTS))} (seeds {LOOP_SEEDS[0]}-"
             f"{LOOP_SEEDS[-1]}; a lost level is played again), pressing each panel's button "
             f"{REACTION_SECONDS:g} s after it shows. Play share: the game time in the phase "
             "\"play\" over the whole loop; the other columns are the seconds a run spends in "
             "each other phase (\"ad\": under an interstitial or the review dialog).", "",
             "| from level | play share | play per run | " +
             " | ".join(f"{phase} per run" for phase in phases) + " |",
             "|---|---|---|" + "---|" * len(phases)]
    groups: dict[str, list[LoopRun]] = {}
    for loop in loops:
        groups.setdefault(str(loop.start), []).append(loop)
    for name, group in sorted(groups.items(), key=lambda item: int(item[0])) + [("all", loops)]:
        runs = sum(loop.runs for loop in group)
        spent = {phase: sum(loop.seconds.get(phase, 0.0) for loop in group)
                 for phase in phases + ["play"]}
        share = spent["play"] / sum(spent.values())
        lines.append(f"| {name} | {share:.0%} | {spent['play'] / runs:.1f} s | " +
                     " | ".join(f"{spent[phase] / runs:.1f} s" for phase in phases) + " |")
    return lines + [""]

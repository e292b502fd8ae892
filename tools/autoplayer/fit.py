"""Fits the world table to measured flights: which goal and which clock give each level the
difficulty the plan asks for, predicted from how far every profile flew in how much clock."""

import math
import statistics
from dataclasses import dataclass

from .report import LEVELS_PER_WORLD, trend

CLOCK_STEP = 0.1       # seconds: a world's first clock is lowered in these steps at its start
SHORTEST_CLOCK = 1.0   # seconds: what the game accepts on any level
CLOCK_LEFT_PRECISION = 0.05  # seconds: medians of clock left closer than this count as equal
CONTINUE_SECONDS = 10.0  # the rewarded video's time
CONTINUE_PROGRESS = 0.75  # of the course flown: the continue is offered from here on
CONTINUE_OFFERED = 0.5    # the share of runs out of time past that point that are offered it


@dataclass(frozen=True)
class Reach:
    """One flight, read at every whole course unit: the clock used when the bird got there and
    the most clock used on the way (more than the first when a time tile gave seconds back),
    infinite past the end of the flight."""
    used: list[float]
    most: list[float]


def reach_of(samples: list[tuple[float, float]], furthest: int) -> Reach:
    """Reads the flight's samples (clock used, units flown), in the order they were taken, at
    the distances 0 to `furthest`, interpolating between two samples."""
    used, most = [], []
    before, peak, i = (0.0, 0.0), 0.0, 0
    for distance in range(furthest + 1):
        while i < len(samples) and samples[i][1] < distance:
            before = samples[i]
            peak = max(peak, samples[i][0])
            i += 1
        if i == len(samples):
            used.append(math.inf)
            most.append(math.inf)
            continue
        (t0, x0), (t1, x1) = before, samples[i]
        at = t1 if x1 <= x0 else t0 + (t1 - t0) * (distance - x0) / (x1 - x0)
        used.append(at)
        most.append(max(peak, at))
    return Reach(used, most)


class Flights:
    """Every measured flight, grouped by profile and hand size."""

    def __init__(self, furthest: int):
        self.furthest = furthest
        self._groups: dict[tuple[str, int], list[Reach]] = {}

    def win_rate_precision(self) -> float:
        """One flight of the smallest group: win rates closer than this count as equal."""
        return 1 / min(len(group) for group in self._groups.values())

    def add(self, profile: str, hand: int, samples: list[tuple[float, float]]) -> None:
        self._groups.setdefault((profile, hand), []).append(reach_of(samples, self.furthest))

    def profiles(self) -> list[str]:
        return sorted({profile for profile, _ in self._groups})

    def _group(self, profile: str, hand: int) -> list[Reach]:
        group = self._groups.get((profile, hand))
        if not group:
            raise ValueError(f"no flight of {profile} with {hand} letters")
        return group

    def _index(self, distance: float) -> int:
        index = round(distance)
        if not 0 <= index <= self.furthest:
            raise ValueError(f"flights reach {self.furthest} units, not {distance:g}")
        return index

    def median_used(self, profile: str, hand: int, distance: float) -> float:
        index = self._index(distance)
        return statistics.median(r.used[index] for r in self._group(profile, hand))

    def predict(self, profile: str, hand: int, distance: float,
                clock: float) -> tuple[float, float]:
        """The win rate and the median clock left (0 for a lost game) of a level."""
        index = self._index(distance)
        group = self._group(profile, hand)
        left = [clock - r.used[index] if r.most[index] < clock else 0.0 for r in group]
        return sum(value > 0 for value in left) / len(group), statistics.median(left)

    def win_rate_with_continue(self, profile: str, hand: int, distance: float,
                               clock: float) -> float:
        """The win rate of a player who takes the continue whenever it is offered: a run out of
        time with three quarters of the course flown is offered CONTINUE_SECONDS more on one
        run in two."""
        index = self._index(distance)
        offered_from = self._index(CONTINUE_PROGRESS * distance)
        group = self._group(profile, hand)
        won = sum(r.most[index] < clock for r in group)
        saved = sum(r.most[index] >= clock and r.most[offered_from] < clock and
                    r.most[index] < clock + CONTINUE_SECONDS for r in group)
        return (won + CONTINUE_OFFERED * saved) / len(group)

    def median_left_of_wins(self, profile: str, hand: int, distance: float,
                            clock: float) -> float:
        """The median clock left of the games won (0 when none is won)."""
        index = self._index(distance)
        left = [clock - r.used[index] for r in self._group(profile, hand) if r.most[index] < clock]
        return statistics.median(left) if left else 0.0


@dataclass(frozen=True)
class Plan:
    """What the table should do. The goals lie on a straight line from the first world's to the
    last world's, rising by `rise` on every level inside a world; the clock gives the reference
    profile a median margin falling in a straight line from `first_margin` on the first level
    to `last_margin` on the last."""
    hands: tuple[int, ...]
    first_goal: float = 600.0
    last_goal: float = 850.0
    rise: float = 3.5
    first_margin: float = 30.0
    last_margin: float = -0.5
    reference: str = "casual"
    fast: str = "strong"  # the profile whose wins the three-star band is fitted to


@dataclass
class World:
    worldDistance: float
    worldInterval: float
    timeLevel: float
    timeInterval: float
    # The result card's time bands: a win with less than oneTime left earns one star, less
    # than twoTime two, else three; threeTime tops the card's scale. The clock falls inside a
    # world, so the bands stay where they are from level to level (difficultyMultiplier 0).
    oneTime: float = 0.0
    twoTime: float = 0.0
    threeTime: float = 0.0
    difficultyMultiplier: int = 0

    def goal(self, place: int) -> float:
        return self.worldDistance + (place + 1) * self.worldInterval

    def clock(self, place: int) -> float:
        return self.timeLevel + place * self.timeInterval


def fit(flights: Flights, plan: Plan) -> list[World]:
    worlds_count = len(plan.hands)
    levels = worlds_count * LEVELS_PER_WORLD
    worlds = []
    for w, hand in enumerate(plan.hands):
        start = plan.first_goal + (plan.last_goal - plan.first_goal) * w / max(worlds_count - 1, 1)
        world = World(round(start, 1), plan.rise, 0.0, 0.0)
        clocks = []
        for place in range(LEVELS_PER_WORLD):
            level = w * LEVELS_PER_WORLD + place
            margin = plan.first_margin + (plan.last_margin - plan.first_margin) * level / (
                levels - 1)
            clocks.append(flights.median_used(plan.reference, hand, world.goal(place)) + margin)
        slope, _ = trend(list(enumerate(clocks)))
        first = statistics.mean(clocks) - slope * (LEVELS_PER_WORLD - 1) / 2
        # The clock never lengthens inside a world, and its last level keeps a playable clock.
        world.timeInterval = round(min(slope, 0.0), 2)
        world.timeLevel = round(
            max(first, SHORTEST_CLOCK - (LEVELS_PER_WORLD - 1) * world.timeInterval), 1)
        worlds.append(world)
    worlds = harder_at_every_start(flights, plan.hands, worlds)
    for hand, world in zip(plan.hands, worlds):
        fit_bands(flights, plan, hand, world)
    return worlds


def fit_bands(flights: Flights, plan: Plan, hand: int, world: World) -> None:
    """Three stars for a win like the fast profile's, two for one like the reference's, one
    for a win in the slow half of the reference's: twoTime halfway between the two profiles'
    median clock left of their wins, oneTime at half the reference's, in whole seconds over the
    world's levels; threeTime is the world's longest clock."""
    def left(profile: str) -> float:
        return statistics.mean(flights.median_left_of_wins(profile, hand, world.goal(place),
                                                           world.clock(place))
                               for place in range(LEVELS_PER_WORLD))
    reference, fast = left(plan.reference), left(plan.fast)
    world.oneTime = float(max(1, round(reference / 2)))
    world.twoTime = float(max(world.oneTime + 1, round((reference + fast) / 2)))
    world.threeTime = float(math.ceil(max(world.clock(0), world.clock(LEVELS_PER_WORLD - 1))))
    world.difficultyMultiplier = 0


def harder_at_every_start(flights: Flights, hands: tuple[int, ...],
                          worlds: list[World]) -> list[World]:
    """Shortens each world's clock until it starts shorter than the world before ended and its
    first level is no easier for any profile than the last level of the world before. A larger
    hand would otherwise hand the faster profiles an easier start."""
    last = LEVELS_PER_WORLD - 1
    for w in range(1, len(worlds)):
        before = [flights.predict(p, hands[w - 1], worlds[w - 1].goal(last),
                                  worlds[w - 1].clock(last)) for p in flights.profiles()]
        while worlds[w].timeLevel + last * worlds[w].timeInterval > SHORTEST_CLOCK + CLOCK_STEP:
            first = [flights.predict(p, hands[w], worlds[w].goal(0), worlds[w].clock(0))
                     for p in flights.profiles()]
            if worlds[w].clock(0) < worlds[w - 1].clock(last) and all(
                    a[0] <= b[0] + flights.win_rate_precision() and
                    a[1] <= b[1] + CLOCK_LEFT_PRECISION for a, b in zip(first, before)):
                break
            worlds[w].timeLevel = round(worlds[w].timeLevel - CLOCK_STEP, 1)
    return worlds


def curve(flights: Flights, hands: tuple[int, ...],
          worlds: list[World]) -> dict[str, list[tuple[float, float]]]:
    """The predicted win rate and median clock left of every level, per profile."""
    return {profile: [flights.predict(profile, hands[w], world.goal(place), world.clock(place))
                      for w, world in enumerate(worlds) for place in range(LEVELS_PER_WORLD)]
            for profile in flights.profiles()}

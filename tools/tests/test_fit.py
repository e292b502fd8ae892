"""Reading flights and fitting the world table to them."""

import math
import unittest

from autoplayer.fit import CLOCK_LEFT_PRECISION, SHORTEST_CLOCK, Flights, Plan, curve, fit, reach_of
from autoplayer.report import LEVELS_PER_WORLD


def steady_flight(speed: float, seconds: float = 40.0) -> list[tuple[float, float]]:
    """Samples of a bird flying `speed` units a second, every quarter second."""
    return [(t / 4, speed * t / 4) for t in range(1, int(seconds * 4) + 1)]


class ReachTest(unittest.TestCase):
    def test_reads_the_clock_between_samples_and_remembers_the_most_used(self):
        # A time tile gives 5 s back between 10 and 20 units.
        reach = reach_of([(1.0, 10.0), (2.0 - 5.0, 20.0), (2.0, 30.0)], furthest=40)
        self.assertAlmostEqual(reach.used[5], 0.5)    # from the start at (0, 0)
        self.assertAlmostEqual(reach.used[15], -1.0)  # halfway from 1 s to -3 s
        self.assertAlmostEqual(reach.most[15], 1.0)   # the clock had used 1 s on the way
        self.assertAlmostEqual(reach.used[30], 2.0)
        self.assertEqual(reach.used[31], math.inf)    # never flown that far
        self.assertEqual(reach.most[40], math.inf)

    def test_a_level_is_won_when_the_clock_lasted_all_the_way(self):
        flights = Flights(furthest=100)
        for speed in (5.0, 10.0, 20.0, 40.0):
            flights.add("casual", 7, steady_flight(speed))
        # 100 units: 20 s, 10 s, 5 s and 2.5 s of clock.
        cases = [(30.0, 1.0, 22.5), (12.0, 0.75, 4.5), (4.0, 0.25, 0.0), (2.0, 0.0, 0.0)]
        for clock, win_rate, median_left in cases:
            with self.subTest(clock=clock):
                self.assertEqual(flights.predict("casual", 7, 100, clock),
                                 (win_rate, median_left))
        with self.assertRaises(ValueError):
            flights.predict("casual", 7, 101, 10)  # past the flights
        with self.assertRaises(ValueError):
            flights.predict("casual", 8, 50, 10)   # no flight with that hand


class FitTest(unittest.TestCase):
    HANDS = (7, 7, 8, 8)

    def setUp(self):
        self.flights = Flights(furthest=200)
        speeds = {"strong": (18, 20, 22, 24), "casual": (10, 11, 12, 13), "beginner": (6, 7, 8, 9)}
        for profile, group in speeds.items():
            for hand in set(self.HANDS):
                for speed in group:
                    self.flights.add(profile, hand, steady_flight(speed))

    def test_goals_rise_inside_a_world_and_clocks_never_lengthen(self):
        worlds = fit(self.flights, Plan(self.HANDS, first_goal=150, last_goal=110, rise=0.5,
                                        first_margin=6, last_margin=1))
        self.assertEqual(len(worlds), len(self.HANDS))
        self.assertEqual([w.worldDistance for w in worlds], [150.0, 136.7, 123.3, 110.0])
        for world in worlds:
            self.assertEqual(world.worldInterval, 0.5)
            self.assertLessEqual(world.timeInterval, 0.0)
            self.assertGreaterEqual(world.clock(LEVELS_PER_WORLD - 1), SHORTEST_CLOCK)

    def test_no_world_starts_easier_than_the_one_before_ended(self):
        # Goals fall from world to world: the slow profiles would gain at every world's start
        # unless its clock is cut.
        worlds = fit(self.flights, Plan(self.HANDS, first_goal=150, last_goal=100, rise=0.5,
                                        first_margin=6, last_margin=1))
        predicted = curve(self.flights, self.HANDS, worlds)
        for profile, levels in predicted.items():
            for start in range(LEVELS_PER_WORLD, len(levels), LEVELS_PER_WORLD):
                with self.subTest(profile=profile, level=start + 1):
                    (win, left), (win_before, left_before) = levels[start], levels[start - 1]
                    self.assertLessEqual(win, win_before + self.flights.win_rate_precision())
                    self.assertLessEqual(left, left_before + CLOCK_LEFT_PRECISION)


if __name__ == "__main__":
    unittest.main()

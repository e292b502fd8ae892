"""What the balance report counts as a rise in difficulty that went the wrong way."""

import unittest

from autoplayer.report import rises, trend


class RisesTest(unittest.TestCase):
    def test_only_rises_beyond_the_noise_count(self):
        cases = [
            # values, their standard errors, least rise: levels flagged
            ([0.5, 0.6, 0.55], [0.1, 0.1, 0.1], 0.0, []),        # within 2 x 0.14
            ([0.2, 0.6, 0.5], [0.05, 0.05, 0.05], 0.0, [1]),     # 0.4 against 0.14
            ([1.0, 0.97, 1.0], [0.0, 0.03, 0.0], 1 / 30, []),    # one game in thirty
            ([0.9, 0.97, 1.0], [0.0, 0.0, 0.0], 0.05, [1]),      # exact rates: the least rise
            ([5.0, 4.0, 3.0], [0.0, 0.0, 0.0], 0.0, []),         # falling
        ]
        for values, errors, least, flagged in cases:
            with self.subTest(values=values):
                self.assertEqual(rises(values, errors, least), flagged)

    def test_trend_is_the_fitted_slope_with_its_error(self):
        slope, error = trend([(1, 10.0), (2, 9.5), (3, 9.0), (4, 8.5)])
        self.assertAlmostEqual(slope, -0.5)
        self.assertAlmostEqual(error, 0.0)
        slope, error = trend([(1, 1.0), (1, 3.0), (2, 2.0), (2, 4.0), (3, 3.0), (3, 5.0)])
        self.assertAlmostEqual(slope, 1.0)
        self.assertGreater(error, 0.0)


if __name__ == "__main__":
    unittest.main()

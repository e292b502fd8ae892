#pragma once
#include "race/LevelManagerScript.hpp"

namespace plumtrel {

// The result card's three time bands, against which the finish ranks the time left on the
// level clock. Each bound of the world record is raised by the level allowance: the level's
// place in its world times the world's difficultyMultiplier, a product of whole numbers.
constexpr int kBeyondTheBands = 3;  // the band of a time left at or above the last bound

// 0 below oneTime, 1 below twoTime, 2 below threeTime (each plus the allowance, strictly
// below), else kBeyondTheBands.
int timeBand(const LevelManagerScript::oneWorld& world, int levelPlace, float timeLeft);

// The stars of a won level: one in band 0, two in band 1, three in band 2 and beyond, so a
// level won slowly is worth playing again.
int starsForTimeLeft(const LevelManagerScript::oneWorld& world, int levelPlace, float timeLeft);

}  // namespace plumtrel

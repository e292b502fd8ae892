#pragma once

namespace plumtrel {

class LevelManagerScript;

// What the race tells the folders above it, through engine().events(). Each event lists its
// listeners with their order values; the values keep the effects in the order the game has
// always had them in. A listener listens only while it is its scene's one instance.

// The standing's star verdict on the run so far: 3 once the goal is passed, 0 before and at the
// clock's start. Published by EnemyManagerScript on every pass of the speed loop and when the
// clock starts.
//   0  EndcardScript: keeps the stars for the level's finish.
struct StarsVerdict {
    int stars = 0;  // 0 or 3
};

// The out-of-time offer comes up (the clock ran out) or goes again. Published by
// StatsManagerScript as the last step of showVideo and hideVideo.
//   0  UIManagerScript: fades the offer's panel in or out.
struct OutOfTimeOffer {
    bool open = false;  // true: the clock ran out and the offer comes up
};

// The course has moved on into the next world. Published by LevelManagerScript::updateWorld
// before the new world is laid out.
//   0  PlayerScript: selects that world and moves the world pickers to it.
struct WorldReached {
    int world = 1;  // 1-based
};

// The run has ended, at the goal or at game over, and its finish is about to play. Published
// by LevelManagerScript::startFinish; when nobody listens, the course plays its finish itself.
//   0  UIManagerScript: enters the finishing phase and plays the course's fadeOutSequence as
//      part of the level's end, so that leaving the level's end stops it.
struct FinishStarting {
    LevelManagerScript& course;  // whose fadeOutSequence is the finish
};

// The finish's first step is done (the win sound started, the tiles fading, the board's green
// letters cleared): the run takes no more presses. Published by
// LevelManagerScript::fadeOutSequence.
//   0  UIManagerScript: CHECK, SHUFFLE and BOOST fade and stop taking presses.
struct PlayEnded {};

// Half a second into the finish, the tiles have faded. Published by
// LevelManagerScript::fadeOutSequence just before RunFinished.
//   0  UIManagerScript: the menu's objects in the world (its light) come back on.
struct FinishFaded {};

// The finish is over. Published by LevelManagerScript::fadeOutSequence and
// GoalScript::fadeOutSequence, after the course's objects are gone (in the tutorial, after the
// tiles hid once more). The level is the course's levelID.
//   10 TutorialManagerScript: in the tutorial, zooms into the first level.
//   20 EndcardScript: outside the tutorial, takes the stars and shows the level's finish.
struct RunFinished {
    int stars = 0;            // the standing's verdict: 3 for a won run, 0 for a lost one
    bool inTutorial = false;  // the board's tutorial was on
};

// The RunFinished of the run that is ending now, with the standing's verdict.
RunFinished runFinished(bool inTutorial);

}  // namespace plumtrel

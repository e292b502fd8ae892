/*
 * Checks the level table and the tuning file that fills it. The first tests drive the level
 * manager in a race scene with a small table of two worlds: they set the world and level, call
 * makeWorld and then makeGoals, or let updateWorld, initLevels and restart move the state on, and
 * run frames where tweens or removals need them. The later tests load or parse tuning JSON without
 * a scene and compare the result with the built-in world. There, bad input is replaced by defaults
 * and logged, and the resulting table has eight worlds whatever the file held.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "RaceScene.hpp"
#include "platform/TempFolder.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/Resources.hpp"
#include "platform/world/Camera.hpp"
#include "platform/world/Material.hpp"
#include "platform/world/RenderSettings.hpp"
#include "race/WorldTuning.hpp"

namespace {

using namespace race_test;

// The marks are fractions of the goal distance: world 0, level 4 gives 100 + 5 x 10 = 150 for
// gold, 112.5 for silver and 75 for bronze.
TEST(Worlds, GoalDistancesAndMarksFollowTheLevel) {
    RaceScene race;
    LevelManagerScript& levels = race.levels();
    struct Case {
        int world;
        int level;
        float goal;
    };
    // World 1: 100 + (k + 1) x 10; world 2: 200 + (k + 1) x 20.
    const Case cases[] = {
        {0, 0, 110.0f}, {0, 4, 150.0f}, {0, 9, 200.0f}, {1, 0, 220.0f}, {1, 9, 400.0f}};
    for (const Case& c : cases) {
        levels.currentWorld = c.world;
        levels.currentLevel = c.level;
        levels.makeWorld();
        levels.makeGoals();
        race.harness.frames(1);
        const auto& record = levels.allWorlds[static_cast<std::size_t>(c.world)];
        EXPECT_FLOAT_EQ(levels.goalDistance, c.goal);
        EXPECT_FLOAT_EQ(record.gold, c.goal);
        EXPECT_FLOAT_EQ(record.silver, 0.75f * c.goal);
        EXPECT_FLOAT_EQ(record.bronze, 0.5f * c.goal);
        const auto goals = race.engine().findAllWithTag("Goal");
        // An assertion that ends the test, because front() below needs an element.
        ASSERT_EQ(goals.size(), 1u);
        EXPECT_EQ(goals.front()->position(), (platform::Vec3{0.0f, 2.0f, c.goal}));
        // The goal must be gone before the next case, or the search by tag would find two. The
        // frame after the call lets the removal take effect.
        levels.DestroyAllObjects();
        race.harness.frames(1);
    }
    EXPECT_TRUE(race.engine().findAllWithTag("Goal").empty());
    EXPECT_FALSE(race.course.goal->activeSelf());  // the template survives the clean-up
}

// Levels are indexed 0 to 9 inside a world. Index 2 places a goal at 100 + 3 x 10 = 130; the call
// with index 10 still clears winning, but leaves that distance and the one existing goal as they
// were.
TEST(Worlds, LevelOutsideTheTablePlacesNoGoal) {
    RaceScene race;
    LevelManagerScript& levels = race.levels();
    levels.makeWorld();
    levels.currentLevel = 2;
    levels.makeGoals();
    levels.winning = true;
    levels.currentLevel = 10;
    levels.makeGoals();
    race.harness.frames(1);
    EXPECT_FALSE(levels.winning);
    EXPECT_FLOAT_EQ(levels.goalDistance, 130.0f);
    EXPECT_EQ(race.engine().findAllWithTag("Goal").size(), 1u);
}

// Three ways of counting meet here: currentWorld and currentLevel start at 0, levelID runs on from
// 1 across the worlds, and the player's selectedWorld starts at 1. Level 10 is therefore world 0,
// index 9, and the step leads to world 1, index 0, levelID 11 and selectedWorld 2.
TEST(Worlds, TenthLevelLeadsToTheFirstLevelOfTheNextWorld) {
    RaceScene race;
    LevelManagerScript& levels = race.levels();
    levels.currentLevel = 9;
    levels.levelID = 10;
    levels.makeWorld();
    levels.makeGoals();
    race.course.worldCam->transform.localPosition.z = 190.0f;

    levels.updateWorld();
    EXPECT_EQ(levels.currentWorld, 1);
    EXPECT_EQ(levels.currentLevel, 0);
    EXPECT_EQ(levels.levelID, 11);
    EXPECT_EQ(levels.levelText->text, "LEVEL 11");
    EXPECT_EQ(race.player->selectedWorld, 2);
    // The distances of all ten levels are refilled for the new world: 200 + 1 x 20 up to 200 + 10
    // x 20.
    EXPECT_FLOAT_EQ(levels.worldDistanceArray[0], 220.0f);
    EXPECT_FLOAT_EQ(levels.worldDistanceArray[9], 400.0f);

    race.harness.seconds(levels.changeColorDuration);
    race.harness.frames(1);  // tweens started between frames take their first step next frame
    const auto& second = levels.allWorlds[1];
    const platform::RenderSettings& look = race.engine().renderSettings();
    EXPECT_EQ(look.skybox->colorProperty("_SkyTint"), second.sky);
    EXPECT_EQ(look.skybox->colorProperty("_GroundColor"), second.ground);
    EXPECT_EQ(look.fogColor, second.fog);
    EXPECT_EQ(race.engine().find("sun")->get<platform::Light>()->color, second.sun);
    EXPECT_FLOAT_EQ(race.cameraZ(), 0.0f);
    // updateWorld removes the old goal but places no new one; that takes the separate makeGoals
    // call below.
    EXPECT_TRUE(race.engine().findAllWithTag("Goal").empty());

    levels.makeGoals();
    EXPECT_FLOAT_EQ(levels.goalDistance, 220.0f);
}

// The scene's table ends at world index 1, so there is nowhere to go on to. World, level and
// levelID all stay, a line is logged, and makeGoals still works, giving 200 + 10 x 20 = 400.
TEST(Worlds, LastLevelOfTheLastWorldIsPlayedAgain) {
    RaceScene race;
    LevelManagerScript& levels = race.levels();
    levels.currentWorld = 1;
    levels.currentLevel = 9;
    levels.levelID = 20;
    levels.makeWorld();
    levels.updateWorld();
    EXPECT_EQ(levels.currentWorld, 1);
    EXPECT_EQ(levels.currentLevel, 9);
    EXPECT_EQ(levels.levelID, 20);
    EXPECT_EQ(levels.levelText->text, "LEVEL 20");
    EXPECT_TRUE(race.harness.logged("no world after the last world"));
    levels.makeGoals();
    EXPECT_FLOAT_EQ(levels.goalDistance, 400.0f);
}

// The choice counts worlds from 1, so selectedWorld 2 becomes index 1, with its base distance of
// 200. selectedLevel counts through all the worlds and becomes levelID as it is.
TEST(Worlds, InitLevelsTakesTheSelectionOfAPlayerWithProgress) {
    RaceScene race;
    LevelManagerScript& levels = race.levels();
    race.player->highestLevel = 12;
    race.player->selectedWorld = 2;
    race.player->selectedLevel = 13;
    race.course.worldCam->transform.localPosition.z = 40.0f;
    levels.initLevels(race.player->levelChoice());
    EXPECT_EQ(levels.currentWorld, 1);
    EXPECT_EQ(levels.levelID, 13);
    EXPECT_EQ(levels.levelText->text, "LEVEL 13");
    EXPECT_FLOAT_EQ(levels.baseDistance, 200.0f);
    race.harness.frames(16);
    EXPECT_FLOAT_EQ(race.cameraZ(), 0.0f);  // the course is back at its start in 0.25 s
}

// A highestLevel of 0 makes initLevels ignore the selected world.
TEST(Worlds, InitLevelsForANewPlayerKeepsWorldAndLabelButStillPaintsAndMeasures) {
    RaceScene race;
    LevelManagerScript& levels = race.levels();
    race.player->highestLevel = 0;
    race.player->selectedWorld = 2;
    levels.levelText->text = "LEVEL 1";
    // The distances and the sky tint are wiped first, so that the values found later must have
    // been written by initLevels and not left over from the scene's set-up.
    levels.worldDistanceArray.assign(10, 0.0f);
    race.engine().renderSettings().skybox->setColorProperty("_SkyTint", {});
    levels.initLevels(race.player->levelChoice());
    EXPECT_EQ(levels.currentWorld, 0);
    EXPECT_EQ(levels.levelText->text, "LEVEL 1");
    EXPECT_FLOAT_EQ(levels.worldDistanceArray[0], 110.0f);
    race.harness.seconds(levels.changeColorDuration);
    race.harness.frames(1);  // tweens started between frames take their first step next frame
    EXPECT_EQ(race.engine().renderSettings().skybox->colorProperty("_SkyTint"),
              levels.allWorlds[0].sky);
}

// changeSky takes the world counted from 1 and fades the sky and fog to it. The current world
// stays the same, so this changes the look without changing the level to be played.
TEST(Worlds, ChangeSkyPaintsTheSelectedWorldButNotItsGround) {
    RaceScene race;
    LevelManagerScript& levels = race.levels();
    const platform::Color ground =
        race.engine().renderSettings().skybox->colorProperty("_GroundColor");
    race.player->selectedWorld = 2;
    levels.changeSky(race.player->selectedWorld);
    race.harness.seconds(levels.changeColorDuration);
    race.harness.frames(1);  // tweens started between frames take their first step next frame
    const platform::Material& sky = *race.engine().renderSettings().skybox;
    EXPECT_EQ(sky.colorProperty("_SkyTint"), levels.allWorlds[1].sky);
    EXPECT_EQ(sky.colorProperty("_GroundColor"), ground);
    EXPECT_EQ(race.engine().renderSettings().fogColor, levels.allWorlds[1].fog);
    EXPECT_EQ(levels.currentWorld, 0);
}

TEST(Worlds, EachLevelStartDoomsOneSlotUntilNineHaveBeenPicked) {
    RaceScene race;
    LevelManagerScript& levels = race.levels();
    // The counter starts at 1 and grows with each level start, so it reads 10 after the ninth. The
    // lists are rebuilt each time: one doomed slot and the eight others, never an accumulation of
    // earlier picks.
    for (int start = 1; start <= 9; ++start) {
        levels.initLevels(race.player->levelChoice());
        ASSERT_EQ(levels.currentDoomedLetters.size(), 1u);
        const int slot = levels.currentDoomedLetters.front();
        EXPECT_EQ(levels.currentAvailableLetters.size(), 8u);
        EXPECT_EQ(std::count(levels.currentAvailableLetters.begin(),
                             levels.currentAvailableLetters.end(), slot),
                  0);
        // The board must carry the flag of the newest slot alone, so the one set by the previous
        // start has to be cleared.
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(race.board->doomedLetters[i], i == slot ? 1 : 0);
        EXPECT_EQ(levels.numberOfDoomedLetters, start + 1);
    }
    EXPECT_FALSE(race.harness.logged("maximum number of doomed tiles"));
    const auto flags = race.board->doomedLetters;
    // The counter never resets: the tenth start only logs.
    levels.initLevels(race.player->levelChoice());
    // Once the counter is used up, the board keeps the flags of the ninth start while the
    // manager's own list of doomed slots is left empty.
    EXPECT_TRUE(race.harness.logged("maximum number of doomed tiles"));
    EXPECT_EQ(race.board->doomedLetters, flags);
    EXPECT_TRUE(levels.currentDoomedLetters.empty());
}

// There are two ways back to the start. restart relabels the level, clears movingbird and has the
// camera home within 16 frames; resetPositionOfLevel is still on its way after 2.5 s and arrives
// after about 5 s.
TEST(Worlds, RestartPutsTheCourseBackAndRelabels) {
    RaceScene race;
    LevelManagerScript& levels = race.levels();
    levels.levelID = 7;
    race.course.race->movingbird = true;
    race.course.worldCam->transform.localPosition.z = 80.0f;
    levels.restart();
    EXPECT_EQ(levels.levelText->text, "LEVEL 7");
    EXPECT_FALSE(race.course.race->movingbird);
    race.harness.frames(16);
    EXPECT_FLOAT_EQ(race.cameraZ(), 0.0f);

    race.course.worldCam->transform.localPosition.z = 80.0f;
    levels.resetPositionOfLevel();  // the slow way back, to the menu
    race.harness.seconds(2.5);
    EXPECT_GT(race.cameraZ(), 0.0f);
    race.harness.seconds(2.5);
    race.harness.frames(1);
    EXPECT_FLOAT_EQ(race.cameraZ(), 0.0f);
}

TEST(Worlds, FinishPlaysBothDustEffects) {
    RaceScene race;
    // Both effects are already playing when finish returns, so no frame is needed before the
    // checks.
    race.levels().finish();
    EXPECT_TRUE(race.levels().leftDust->isPlaying());
    EXPECT_TRUE(race.levels().rightDust->isPlaying());
}

// Guards the table that is really shipped, so an edit to its numbers can fail here without any
// code having changed.
TEST(Worlds, ShippedTableHasEightWorldsThatGrowHarder) {
    platform::Log log(false);
    const platform::Resources resources(platform::Resources::defaultRoot());
    const WorldTuning tuning = WorldTuning::load(resources, log);
    // A refused or replaced entry would leave a line in the log, so an empty log shows that every
    // value below came from the file.
    EXPECT_TRUE(log.lines().empty());
    ASSERT_EQ(tuning.worlds.size(), 8u);
    ASSERT_EQ(tuning.scenery.size(), 8u);
    EXPECT_EQ(tuning.worlds.front().numOfLetters, 7);
    EXPECT_EQ(tuning.worlds.back().numOfLetters, 9);
    // Seconds on the clock at the start of the level with index k, from 0 to 9.
    const auto clock = [](const LevelManagerScript::oneWorld& world, int k) {
        return world.timeLevel + k * world.timeInterval;
    };
    // Inside a world the goal moves further away and the clock never lengthens.
    for (std::size_t w = 0; w < tuning.worlds.size(); ++w) {
        EXPECT_GT(tuning.worlds[w].worldInterval, 0.0f) << "world " << w + 1;
        EXPECT_LE(tuning.worlds[w].timeInterval, 0.0f) << "world " << w + 1;
    }
    // Each world starts with less time than the world before ended with.
    for (std::size_t w = 1; w < tuning.worlds.size(); ++w) {
        const auto& easier = tuning.worlds[w - 1];
        const auto& harder = tuning.worlds[w];
        EXPECT_GE(harder.numOfLetters, easier.numOfLetters);
        // The first level of a world is compared with the tenth of the one before, and the
        // comparison is strict: an equal time fails.
        EXPECT_LT(clock(harder, 0), clock(easier, 9)) << "world " << w + 1;
        EXPECT_NE(tuning.scenery[w], tuning.scenery[w - 1]);
    }
}

// Goes through four states of the file: missing, cut short, partly damaged and holding an empty
// list. The log is cleared before each later load, so a message found there belongs to that load.
TEST(Worlds, DamagedTuningFallsBackAndReplacesBadWorldsInTheirPlaces) {
    testing_support::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "tuning");
    const platform::Resources resources(folder.path());
    const auto write = [&](const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the next load. Opening it again replaces the previous contents.
        std::ofstream(folder.path() / "tuning" / "worlds.json") << text;
    };
    const WorldTuning builtIn = WorldTuning::builtIn();

    platform::Log log(false);
    EXPECT_EQ(WorldTuning::load(resources, log).worlds.size(), 8u);  // missing file
    EXPECT_TRUE(log.contains("world tuning missing or damaged, using the built-in world"));

    write("{\"worlds\": [ {\"sun\": [1, 1");  // cut short
    log.clear();
    const WorldTuning cut = WorldTuning::load(resources, log);
    ASSERT_EQ(cut.worlds.size(), 8u);  // every level plays the built-in world
    for (const auto& world : cut.worlds)
        EXPECT_FLOAT_EQ(world.worldDistance, builtIn.worlds[0].worldDistance);
    EXPECT_TRUE(log.contains("world tuning missing or damaged, using the built-in world"));
    // The fallback is itself a table of one world, which is then repeated to fill all eight
    // places; hence this second message.
    EXPECT_TRUE(
        log.contains("world tuning holds 1 of the 8 worlds, the levels past it play world 1"));

    const std::string good =
        R"({"sun": [1, 1, 1], "fog": [1, 1, 1, 1], "sky": [0, 0, 1], "ground": [0, 1, 0],
            "worldDistance": 50, "worldInterval": 5, "numOfLetters": 8, "difficultyMultiplier": 2,
            "oneTime": 1, "twoTime": 2, "threeTime": 3, "timeLevel": 30, "timeInterval": 1,
            "scenery": ["pine"]})";
    // Four worlds are listed, the middle two damaged. The second has a sun of the wrong type. The
    // third has a usable sun but lacks nearly everything else; a hand size of 12 alone would cost
    // it just that one value.
    write(R"({"flight": {"baseSpeed": -1, "mass": 1, "physicsStep": 0.02, "changeColorDuration": 1},
              "worlds": [)" +
          good + R"(, {"sun": "red"}, {"sun": [1, 1, 1], "numOfLetters": 12}, )" + good + "]}");
    log.clear();
    const WorldTuning partly = WorldTuning::load(resources, log);
    // The damaged worlds 2 and 3 keep their places, so world 4 is still the fourth world, and
    // the last world, which worlds 5 to 8 repeat.
    ASSERT_EQ(partly.worlds.size(), 8u);
    ASSERT_EQ(partly.scenery.size(), 8u);
    // Indices 0 and 3 are the two good entries of the file; 4 and 7 lie past its end and repeat
    // the last one.
    for (const std::size_t good : {0u, 3u, 4u, 7u}) {
        EXPECT_FLOAT_EQ(partly.worlds[good].worldDistance, 50.0f);
        EXPECT_EQ(partly.worlds[good].numOfLetters, 8);
        EXPECT_EQ(partly.scenery[good], std::vector<std::string>{"pine"});
    }
    // Indices 1 and 2 here are worlds 2 and 3 in the log, which counts from 1.
    for (const std::size_t damaged : {1u, 2u}) {
        EXPECT_FLOAT_EQ(partly.worlds[damaged].worldDistance, builtIn.worlds[0].worldDistance);
        EXPECT_FLOAT_EQ(partly.worlds[damaged].timeLevel, builtIn.worlds[0].timeLevel);
        EXPECT_EQ(partly.worlds[damaged].numOfLetters, builtIn.worlds[0].numOfLetters);
        EXPECT_EQ(partly.scenery[damaged], builtIn.scenery[0]);
    }
    EXPECT_FLOAT_EQ(partly.baseSpeed, builtIn.baseSpeed);  // the damaged flight is not used
    EXPECT_TRUE(log.contains("damaged flight tuning, using the built-in flight"));
    EXPECT_TRUE(log.contains("damaged world 2 in the world tuning, using the built-in world"));
    EXPECT_TRUE(log.contains("damaged world 3 in the world tuning, using the built-in world"));

    // This parses as JSON but offers no world, so it has its own message, different from the one
    // for a missing or damaged file.
    write(R"({"worlds": []})");
    log.clear();
    EXPECT_EQ(WorldTuning::load(resources, log).worlds.size(), 8u);
    EXPECT_TRUE(log.contains("world tuning has no usable world, using the built-in world"));
}

// A name is optional and does not decide whether a world is usable. The number 7 given as a name
// and a name left out both end as blank, not as "Meadow", so those worlds were not replaced by the
// built-in one.
TEST(Worlds, EachWorldKeepsItsNameInItsPlaceAndANamelessOneStaysBlank) {
    // The object is left without its closing brace, so that each use below can add a name or close
    // it as it is.
    const std::string world =
        R"({"sun": [1, 1, 1], "fog": [1, 1, 1, 1], "sky": [0, 0, 1], "ground": [0, 1, 0],
            "worldDistance": 50, "worldInterval": 5, "numOfLetters": 7, "difficultyMultiplier": 1,
            "oneTime": 1, "twoTime": 2, "threeTime": 3, "timeLevel": 30, "timeInterval": 1)";
    platform::Log log(false);
    const WorldTuning tuning = WorldTuning::parse(
        R"({"worlds": [)" + world + R"(, "name": "Reef"}, {"sun": "red", "name": "Lost"}, )" +
            world + R"(, "name": 7}, )" + world + R"(}, )" + world + R"(, "name": "Moon"}]})",
        log);
    ASSERT_EQ(tuning.names.size(), 8u);
    // The damaged second world is the built-in meadow, name and all; the last world's name
    // goes with it to the levels past the table.
    EXPECT_EQ(tuning.names,
              (std::vector<std::string>{"Reef", "Meadow", "", "", "Moon", "Moon", "Moon", "Moon"}));
    EXPECT_EQ(WorldTuning::builtIn().names, std::vector<std::string>{"Meadow"});
}

// A refused size costs the world just that value, which becomes 7. What counts is the value and
// not the spelling: 8.0 is whole and accepted, while 2.7 is refused and not rounded to 3. Both
// ends of the range, 3 and 9, are allowed.
TEST(Worlds, HandSizesOutsideThreeToNineOrNotWholeAreRefusedForTheDefault) {
    struct Case {
        const char* size;
        int letters;
        bool refused;
    };
    const Case cases[] = {{"2.7", 7, true}, {"2", 7, true},       {"10", 7, true},
                          {"-1", 7, true},  {"1000000", 7, true}, {"3", 3, false},
                          {"9", 9, false},  {"8.0", 8, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        platform::Log log(false);
        const WorldTuning tuning = WorldTuning::parse(
            std::string(R"({"worlds": [{"sun": [1, 1, 1], "fog": [1, 1, 1], "sky": [0, 0, 1],
                "ground": [0, 1, 0], "worldDistance": 50, "worldInterval": 5,
                "difficultyMultiplier": 1, "oneTime": 1, "twoTime": 2, "threeTime": 3,
                "timeLevel": 30, "timeInterval": 1, "numOfLetters": )") +
                c.size + "}]}",
            log);
        ASSERT_EQ(tuning.worlds.size(), 8u);
        EXPECT_FLOAT_EQ(tuning.worlds[0].worldDistance, 50.0f);  // the rest of the world stays
        EXPECT_EQ(tuning.worlds[0].numOfLetters, c.letters);
        // The single world of the file also fills the eighth place, so its corrected hand size has
        // to be carried along with it.
        EXPECT_EQ(tuning.worlds[7].numOfLetters, c.letters);  // level 80 plays the same world
        EXPECT_EQ(log.contains("hand size of world 1 refused, not a whole number from 3 to 9: " +
                               std::string(c.size) + "; using 7"),
                  c.refused);
    }
}

TEST(Worlds, CourseLengthsAndSceneryOutsideSaneRangesAreRefusedForTheDefault) {
    // Builds a JSON list of 100000 names, far beyond the limit of 16, with a comma before each
    // name but the first.
    std::string manyMeshes = "[";
    for (int i = 0; i < 100000; ++i)
        manyMeshes += i == 0 ? "\"pine\"" : ", \"pine\"";
    manyMeshes += "]";
    const WorldTuning builtIn = WorldTuning::builtIn();
    struct Case {
        // These three are pieces of JSON text pasted into the world below; the fields after them
        // are the values expected back.
        std::string distance, interval, scenery;
        float worldDistance, worldInterval;
        std::vector<std::string> meshes;
        std::string logged;  // "" for none
    };
    // The first case is accepted whole; each of the others has one value out of range. An empty
    // scenery list becomes the default tree without a message, so the cases that use it still
    // expect a single refusal, the one for their length.
    const std::vector<Case> cases = {
        {"50", "5", "[\"pine\"]", 50.0f, 5.0f, {"pine"}, ""},
        {"0",
         "5",
         "[\"pine\"]",
         builtIn.worlds[0].worldDistance,
         5.0f,
         {"pine"},
         "worldDistance of world 1 refused, not from 20.0 to 5000.0: 0.0; using 360.0"},
        {"-40",
         "5",
         "[]",
         builtIn.worlds[0].worldDistance,
         5.0f,
         {"tree"},
         "worldDistance of world 1 refused, not from 20.0 to 5000.0: -40.0; using 360.0"},
        {"1e5",
         "5",
         "[]",
         builtIn.worlds[0].worldDistance,
         5.0f,
         {"tree"},
         "worldDistance of world 1 refused, not from 20.0 to 5000.0: 100000.0; using 360.0"},
        {"50",
         "-30",
         "[]",
         50.0f,
         builtIn.worlds[0].worldInterval,
         {"tree"},
         "worldInterval of world 1 refused, not from 0.0 to 200.0: -30.0; using 16.0"},
        {"50",
         "1000",
         "[]",
         50.0f,
         builtIn.worlds[0].worldInterval,
         {"tree"},
         "worldInterval of world 1 refused, not from 0.0 to 200.0: 1000.0; using 16.0"},
        {"50",
         "5",
         manyMeshes,
         50.0f,
         5.0f,
         {"tree"},
         "scenery of world 1 refused, more than 16 meshes: 100000; using tree"},
    };
    for (const Case& c : cases) {
        // The trace is cut to 20 characters because the long mesh list runs to about 800000.
        SCOPED_TRACE(c.distance + " " + c.interval + " " + c.scenery.substr(0, 20));
        platform::Log log(false);
        const WorldTuning tuning = WorldTuning::parse(
            R"({"worlds": [{"sun": [1, 1, 1], "fog": [1, 1, 1], "sky": [0, 0, 1],
                "ground": [0, 1, 0], "numOfLetters": 7, "difficultyMultiplier": 1, "oneTime": 1,
                "twoTime": 2, "threeTime": 3, "timeLevel": 30, "timeInterval": 1,
                "worldDistance": )" +
                c.distance + ", \"worldInterval\": " + c.interval + ", \"scenery\": " + c.scenery +
                "}]}",
            log);
        EXPECT_FLOAT_EQ(tuning.worlds[0].worldDistance, c.worldDistance);
        EXPECT_FLOAT_EQ(tuning.worlds[0].worldInterval, c.worldInterval);
        EXPECT_EQ(tuning.scenery[0], c.meshes);
        EXPECT_EQ(tuning.worlds[0].timeLevel, 30.0f);  // the rest of the world stays
        // Counting the refusals, besides looking for the expected text, shows that no second value
        // of the same world was turned down.
        const auto refusals = std::count_if(
            log.lines().begin(), log.lines().end(),
            [](const std::string& line) { return line.find("refused") != std::string::npos; });
        EXPECT_EQ(refusals, c.logged.empty() ? 0 : 1);
        if (!c.logged.empty()) {
            EXPECT_TRUE(log.contains(c.logged));
        }
    }
}

// The limit is one second on the tenth level. An interval of -1 leaves 10 - 9 = 1 s and passes;
// -1.01 leaves 0.91 s and fails. Unlike a bad hand size or length, this replaces the whole world
// by the built-in one. A clock that grows, as with 0.5, is accepted here.
TEST(Worlds, AClockThatShortensThroughAWorldKeepsASecondOnItsLastLevel) {
    struct Case {
        const char* timeInterval;
        bool refused;
    };
    // timeLevel 10: the tenth level starts with 10 + 9 x timeInterval seconds.
    const Case cases[] = {{"0", false},    {"0.5", false}, {"-0.5", false}, {"-1", false},
                          {"-1.01", true}, {"-5", true},   {"\"-1\"", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeInterval);
        platform::Log log(false);
        const WorldTuning tuning = WorldTuning::parse(
            std::string(R"({"worlds": [{"sun": [1, 1, 1], "fog": [1, 1, 1], "sky": [0, 0, 1],
                "ground": [0, 1, 0], "worldDistance": 50, "worldInterval": 5, "numOfLetters": 7,
                "difficultyMultiplier": 1, "oneTime": 1, "twoTime": 2, "threeTime": 3,
                "timeLevel": 10, "timeInterval": )") +
                c.timeInterval + "}]}",
            log);
        EXPECT_EQ(log.contains("damaged world 1 in the world tuning, using the built-in world"),
                  c.refused);
        // Besides there being no interval of its own to compare, a refused case may hold the
        // quoted "-1", on which std::stof would throw.
        if (!c.refused) {
            EXPECT_FLOAT_EQ(tuning.worlds[0].timeLevel + 9 * tuning.worlds[0].timeInterval,
                            10 + 9 * std::stof(c.timeInterval));
        }
    }
}

}  // namespace

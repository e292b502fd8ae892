// The screens' phase on its own: which presses and what back key belong to each phase, and
// that a phase still arriving takes none.
#include <gtest/gtest.h>

#include <algorithm>  // Required for: std::find
#include <utility>
#include <vector>

#include "screens/GamePhase.hpp"

namespace {

using plumtrel::BackKey;
using plumtrel::GamePhase;
using plumtrel::Phase;
using plumtrel::Way;

// Walks a table of phases. Each one is entered at rest and compared with its row, then entered
// again as still arriving, when it must refuse every way listed in kWays and the back key, and
// then brought to rest by arrive.
TEST(GamePhase, EachPhaseAtRestTakesItsOwnWaysAndItsBackKey) {
    struct Case {
        Phase phase;
        BackKey back;
        std::vector<Way> ways;
    };
    const Case cases[] = {
        {Phase::Tutorial, BackKey::Nothing, {}},
        {Phase::Menu, BackKey::Quit, {Way::Back, Way::Start, Way::Select, Way::OpenScreen}},
        {Phase::SideScreen, BackKey::CloseScreen, {Way::Back, Way::CloseScreen}},
        {Phase::LevelEntry, BackKey::Nothing, {}},
        {Phase::Countdown, BackKey::ToMenu, {Way::Back, Way::ToMenu, Way::Confirmation}},
        {Phase::Play, BackKey::ToMenu, {Way::Back, Way::ToMenu, Way::Confirmation}},
        {Phase::Finishing, BackKey::Nothing, {}},
        {Phase::Result,
         BackKey::ToMenu,
         {Way::Back, Way::ToMenu, Way::Confirmation, Way::ToEndCard, Way::Retry}},
        {Phase::EndCard,
         BackKey::ToMenu,
         {Way::Back, Way::ToMenu, Way::Confirmation, Way::Next, Way::Retry}},
        {Phase::Covered, BackKey::Nothing, {Way::ToMenu, Way::Answer}},
    };
    // The ways tried in each phase. One that a row leaves out is expected to be refused, so a new
    // Way must be added here as well, or no phase is tested for it.
    constexpr Way kWays[] = {Way::Back,        Way::Start,  Way::Select,       Way::OpenScreen,
                             Way::CloseScreen, Way::ToMenu, Way::Confirmation, Way::Answer,
                             Way::ToEndCard,   Way::Next,   Way::Retry};
    for (const Case& c : cases) {
        SCOPED_TRACE(GamePhase::nameOf(c.phase));
        GamePhase phase;
        phase.enter(c.phase);
        EXPECT_EQ(phase.backKey(), c.back);
        for (Way way : kWays) {
            const bool own = std::find(c.ways.begin(), c.ways.end(), way) != c.ways.end();
            EXPECT_EQ(phase.allows(way), own) << static_cast<int>(way);
        }
        // Arriving, the same phase takes nothing: a second press or back key during the
        // transition does nothing.
        phase.enter(c.phase == Phase::Menu ? Phase::Play : Phase::Menu);
        phase.enter(c.phase, true);
        EXPECT_EQ(phase.backKey(), BackKey::Nothing);
        for (Way way : kWays)
            EXPECT_FALSE(phase.allows(way)) << static_cast<int>(way);
        phase.arrive(c.phase);
        EXPECT_TRUE(phase.atRest());
    }
}

// Countdown is covered, play opens beneath the confirmation, and re-entering covered() then leads
// to Play, not back to the countdown that was covered at first.
TEST(GamePhase, TheConfirmationReturnsToWhatItCoveredAndPlayMayOpenUnderIt) {
    GamePhase phase;
    std::vector<std::pair<Phase, Phase>> changes;
    phase.onChange = [&](Phase left, Phase entered) { changes.emplace_back(left, entered); };
    phase.enter(Phase::Countdown);
    phase.enter(Phase::Covered);
    EXPECT_EQ(phase.covered(), Phase::Countdown);
    phase.openPlay();  // the countdown's end under the confirmation
    EXPECT_EQ(phase.current(), Phase::Covered);
    EXPECT_EQ(phase.covered(), Phase::Play);
    phase.enter(phase.covered());
    EXPECT_EQ(phase.current(), Phase::Play);
    phase.arrive(Phase::Menu);  // a transition that ended elsewhere changes nothing
    EXPECT_TRUE(phase.atRest());
    // Three changes for the whole run. The first starts from Menu, the phase a new GamePhase is
    // in. openPlay swaps the covered phase without a report, and the arrive for Menu adds none,
    // since the current phase is Play.
    const std::vector<std::pair<Phase, Phase>> expected = {
        {Phase::Menu, Phase::Countdown},
        {Phase::Countdown, Phase::Covered},
        {Phase::Covered, Phase::Play},
    };
    EXPECT_EQ(changes, expected);
}

}  // namespace

/*
 * Holds the screens' state and answers what it permits. allows and backKey are pure queries over
 * the phase and the arriving flag; enter, arrive and openPlay change the state, and enter is the
 * one place that calls onChange. beneath_ remembers the phase under the confirmation, so that
 * openPlay can advance it while Covered stays in front.
 */
#include "screens/GamePhase.hpp"

namespace plumtrel {

bool GamePhase::allows(Way way) const {
    // Refuses each way until the flag is cleared, so a second press cannot start another
    // transition over the first.
    if (arriving_)
        return false;
    switch (way) {
        case Way::Back:
            return backKey() != BackKey::Nothing;
        case Way::Start:
        case Way::Select:
        case Way::OpenScreen:
            return phase_ == Phase::Menu;
        case Way::CloseScreen:
            return phase_ == Phase::SideScreen;
        case Way::ToMenu:
            return phase_ == Phase::Countdown || phase_ == Phase::Play ||
                   phase_ == Phase::Covered || phase_ == Phase::Result || phase_ == Phase::EndCard;
        case Way::Confirmation:
            // Covered is left out, unlike in ToMenu: the confirmation is already open there.
            return phase_ == Phase::Countdown || phase_ == Phase::Play || phase_ == Phase::Result ||
                   phase_ == Phase::EndCard;
        case Way::Answer:
            return phase_ == Phase::Covered;
        case Way::ToEndCard:
            return phase_ == Phase::Result;
        case Way::Next:
            return phase_ == Phase::EndCard;
        case Way::Retry:
            return phase_ == Phase::Result || phase_ == Phase::EndCard;
    }
    return false;
}

BackKey GamePhase::backKey() const {
    if (arriving_)
        return BackKey::Nothing;  // a second back key during a transition
    switch (phase_) {
        case Phase::Menu:
            return BackKey::Quit;
        case Phase::SideScreen:
            return BackKey::CloseScreen;
        case Phase::Countdown:
        case Phase::Play:
        case Phase::Result:
        case Phase::EndCard:
            return BackKey::ToMenu;
        case Phase::Tutorial:
        case Phase::LevelEntry:
        case Phase::Finishing:
        case Phase::Covered:  // the confirmation answers it: NO
            return BackKey::Nothing;
    }
    return BackKey::Nothing;
}

void GamePhase::enter(Phase next, bool arriving) {
    const Phase left = phase_;
    // Entering Covered again must not overwrite beneath_ with Covered itself, or the phase below
    // would be lost.
    if (next == Phase::Covered && left != Phase::Covered)
        beneath_ = left;
    phase_ = next;
    arriving_ = arriving;
    // Called last, so the callback sees the new phase; entering the same phase again is not
    // reported.
    if (onChange && left != next)
        onChange(left, next);
}

void GamePhase::arrive(Phase phase) {
    // A late arrival for a phase the game has since left must not end the current transition.
    if (phase_ == phase)
        arriving_ = false;
}

void GamePhase::openPlay() {
    // From Countdown the change goes through enter and is reported; under the confirmation
    // beneath_ changes silently, since phase_ stays Covered. In other phases nothing happens.
    if (phase_ == Phase::Countdown)
        enter(Phase::Play);
    else if (phase_ == Phase::Covered && beneath_ == Phase::Countdown)
        beneath_ = Phase::Play;
}

const char* GamePhase::nameOf(Phase phase) {
    switch (phase) {
        case Phase::Tutorial:
            return "tutorial";
        case Phase::Menu:
            return "menu";
        case Phase::SideScreen:
            return "sideScreen";
        case Phase::LevelEntry:
            return "levelEntry";
        case Phase::Countdown:
            return "countdown";
        case Phase::Play:
            return "play";
        case Phase::Finishing:
            return "finishing";
        case Phase::Result:
            return "result";
        case Phase::EndCard:
            return "endCard";
        case Phase::Covered:
            return "covered";
    }
    return "";
}

}  // namespace plumtrel

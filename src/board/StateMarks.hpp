#pragma once
#include "board/Palette.hpp"

namespace plumtrel {

// The shape that tells a state apart without its colour.
enum class StateMark {
    Dot,     // in the tile's free lower corner
    Tick,    // beside the word on the bar
    Cross,   // beside the word on the bar
    Stripe,  // across the tile's corner
};

// A state that a tile or the word shows. Its colour tells it apart for most players; with the
// colour marks on it also shows its mark, for players who cannot tell the colours apart.
struct ShownState {
    const char* name;
    platform::Color colour;      // what shows the state without marks
    StateMark mark;              // what shows it with marks
    platform::Color markColour;  // the mark's own colour, seen against what lies under it
};

inline constexpr ShownState kPickedState{"picked", palette::picked, StateMark::Dot, palette::ink};
inline constexpr ShownState kValidState{"valid", palette::correct, StateMark::Tick,
                                        palette::correct};
inline constexpr ShownState kRefusedState{"refused", palette::wrong, StateMark::Cross,
                                          palette::wrong};
inline constexpr ShownState kDoomedState{"doomed", palette::doom, StateMark::Stripe, palette::ink};
inline constexpr ShownState kShownStates[] = {kPickedState, kValidState, kRefusedState,
                                              kDoomedState};

}  // namespace plumtrel

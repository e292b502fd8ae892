#pragma once
#include <string>

#include "board/StateMarks.hpp"
#include "platform/core/Math.hpp"

namespace platform {
class Object;
}

namespace plumtrel {

// Builds the mark of a state (a dot, a tick, a cross or a stripe) as a hidden child of
// `parent`, centred on `centre` and `size` units across; the board shows it while the state
// lasts and the colour marks are on.
platform::Object& buildStateMark(platform::Object& parent, std::string name,
                                 const ShownState& state, platform::Vec2 centre, float size);

}  // namespace plumtrel

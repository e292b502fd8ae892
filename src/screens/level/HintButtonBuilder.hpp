#pragma once

namespace platform {
class Object;
}

namespace plumtrel {

// Builds the round "HintButton" at the right of the board area, under the coin counter and
// clear of the tiles, CHECK, SHUFFLE and BOOST: its label reads HINT (then the letters on show)
// and a caption under it the price, FREE, or why a press did nothing. Its HintScript does the
// rest.
platform::Object& buildHintButton(platform::Object& boardArea);

}  // namespace plumtrel

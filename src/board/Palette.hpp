#pragma once
#include "platform/core/Math.hpp"

// The colours of the level screen's interface, shared by the board and the race read-outs so
// that every panel, label and button belongs to one look over every world's scenery.
namespace plumtrel::palette {

using platform::Color;

constexpr Color ink = Color::rgb8(0x2E3A59);         // letters on tiles, dark text
constexpr Color tile = Color::rgb8(0xFFF8EC);        // the face of a letter tile
constexpr Color picked = Color::rgb8(0xFFC83D);      // a picked tile's face, the drag trail
constexpr Color valuePlate = Color::rgb8(0x3D4B73);  // the seat of a tile's point value
constexpr Color backdrop = Color::rgb8(0x1F2D52);    // the opaque board under the tiles
constexpr Color wheel = Color::rgb8(0x2A3B6B);       // the disc behind the ring of tiles
constexpr Color counter = Color::rgb8(0x34467E);     // pills of the counters on the board
constexpr Color hud = Color::rgb8(0x1F2D52, 150);    // pills behind read-outs over the board
constexpr Color hudPlate = Color::rgb8(0x1F2D52);    // read-outs over the sky, with a rim
constexpr Color rim = Color::rgb8(0xFFFFFF);         // the rim that parts them from any sky
constexpr Color panel = Color::rgb8(0x1F2D52);       // the backdrop of an offer over the board
constexpr Color white = Color::white();
constexpr Color softWhite = Color::rgb8(0xFFFFFF, 200);  // captions
constexpr Color coin = Color::rgb8(0xFFC312);            // coins, matches the coin artwork
constexpr Color time = Color::rgb8(0x48DBFB);            // time tiles, the clock
constexpr Color doom = Color::rgb8(0xFF6B6B);            // the doom bar
constexpr Color bar = Color::rgb8(0x34467E);             // the word bar
constexpr Color correct = Color::rgb8(0x7BED9F);         // a valid word on the word bar
constexpr Color wrong = Color::rgb8(0xFFA3AC);           // an invalid word on the word bar
constexpr Color refused = Color::rgb8(0xFF8A95);         // "not a word" on the board
constexpr Color points = Color::rgb8(0x2ECC71);          // the word's points beside it
constexpr Color check = Color::rgb8(0x2ECC71);           // the check button
constexpr Color shuffle = Color::rgb8(0xFF9F43);         // the shuffle button
constexpr Color buttonInk = Color::rgb8(0x1F2D52);       // labels and icons on bright buttons
constexpr Color two = Color::rgb8(0xFFD93D);             // the multiplier ring at x2
constexpr Color three = Color::rgb8(0xFF6B9D);           // the multiplier ring at x3
constexpr Color progress = Color::rgb8(0x7BED9F);        // the distance flown towards the goal
constexpr Color go = Color::rgb8(0x2ECC71);              // buttons that carry on

}  // namespace plumtrel::palette

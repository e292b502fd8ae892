#pragma once
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// stb_truetype trusts every offset and count of a font file. Before a font is baked, this walks
// what the baker will make stb_truetype read (the table directory, the head, hhea, hmtx, maxp,
// loca and glyf tables, the character map it picks, and the outline of every glyph baked,
// components included) and checks that all of it lies inside the file and agrees with itself,
// and that no glyph is so large or so detailed that baking it would take unbounded time or
// memory.
//
// The glyph index of each of `codepoints` (0 where the font has none, as stb_truetype's own
// lookup gives it for a sound font), or nothing with the fault in `why`.
std::optional<std::vector<int>> checkedGlyphs(std::span<const unsigned char> ttf,
                                              std::span<const char32_t> codepoints,
                                              std::string& why);

}  // namespace platform

/*
 * Walks the parts of a TrueType file that stb_truetype will read for a list of characters, and
 * answers with their glyph indices or with the first fault it met. The path runs from the table
 * directory to the counts in head, hhea and maxp, then to one character map, and then for each
 * code point to a glyph index and down through its outline and components. The table step has to
 * come first, since the later steps rely on the offsets and counts it stored. A failing step
 * leaves its text in a shared field and returns false or nothing.
 */
#include "platform/render/FontCheck.hpp"

#include <algorithm>  // Required for: std::max, std::min
#include <cstdint>
#include <cstdlib>  // Required for: std::abs
#include <cstring>  // Required for: std::memcmp

namespace platform {
namespace {

constexpr int kMostNesting = 8;           // components within components
// The nesting limit alone does not bound the work: with ten components at each of eight levels,
// one glyph would ask for a hundred million walks.
constexpr int kMostVisits = 4096;         // glyph outlines walked for one font, components included
constexpr std::size_t kMostPoints = 512;  // outline points of one glyph, components included
constexpr long kLargestCoordinate = 16384;  // keeps stb_truetype's 16-bit vertices from overflowing
constexpr long kLargestBoxInEms = 2;        // a glyph's box, so its distance field stays small

// Big-endian reads that never leave the file: a read outside it gives 0 and marks the reader.
class Reader {
  public:
    explicit Reader(std::span<const unsigned char> bytes) : bytes_(bytes) {}

    // Compares by subtraction, because at + count could wrap round for a huge count; the first
    // test keeps size - at from going below zero. A count of 0 at the very end of the file fits.
    bool fits(std::uint64_t at, std::uint64_t count) {
        if (at <= bytes_.size() && count <= bytes_.size() - at)
            return true;
        // The mark is never cleared, so a caller can make several reads in a row and ask outside()
        // once after them.
        outside_ = true;
        return false;
    }
    std::uint32_t u8(std::uint64_t at) { return fits(at, 1) ? bytes_[at] : 0; }
    std::uint32_t u16(std::uint64_t at) {
        return fits(at, 2) ? (std::uint32_t{bytes_[at]} << 8) | bytes_[at + 1] : 0;
    }
    // The cast to 16 bits brings the sign back: the bytes FF FE read as 65534 and become -2.
    long s16(std::uint64_t at) { return static_cast<std::int16_t>(u16(at)); }
    std::uint32_t u32(std::uint64_t at) { return (u16(at) << 16) | u16(at + 2); }
    bool tagIs(std::uint64_t at, const char* tag) {
        return fits(at, 4) && std::memcmp(bytes_.data() + at, tag, 4) == 0;
    }
    bool outside() const { return outside_; }

  private:
    std::span<const unsigned char> bytes_;
    bool outside_ = false;  // some read fell outside the file
};

// A stretch of the file, with its offset counted from the file's start. It serves for whole tables
// and, in placeOf, for the outline of a single glyph.
struct Table {
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};

// An outline as stb_truetype will build it: its points and how far from the origin they reach.
struct Outline {
    std::size_t points = 0;
    long reach = 0;
};

// Checks one font. The members below the reader are filled by readTables and then only read, apart
// from the fault text and the visit count, which change as glyphs are walked.
class FontChecker {
  public:
    explicit FontChecker(std::span<const unsigned char> ttf) : read_(ttf) {}

    // All or nothing: one bad glyph refuses the whole font. On success the result has one index
    // per code point, in the order given, and `why` is left untouched. A code point listed twice
    // is walked twice and counts twice towards kMostVisits.
    std::optional<std::vector<int>> glyphsOf(std::span<const char32_t> codepoints,
                                             std::string& why) {
        if (!readTables()) {
            why = fault_;
            return std::nullopt;
        }
        std::vector<int> glyphs;
        for (char32_t codepoint : codepoints) {
            const auto glyph = glyphOf(codepoint);
            // An index of 0 is still a glyph here, so a character the font lacks has the outline
            // of glyph 0 checked in its place.
            if (!glyph || !outlineOf(*glyph, 0)) {
                why = fault_;
                return std::nullopt;
            }
            glyphs.push_back(static_cast<int>(*glyph));
        }
        return glyphs;
    }

  private:
    // Returns false so that a check can record its reason and leave in one statement.
    bool fail(std::string fault) {
        fault_ = std::move(fault);
        return false;
    }

    // The first directory record of `tag`, which is the one stb_truetype finds.
    bool findTable(const char* tag, Table& table) {
        for (std::uint32_t i = 0; i < tableCount_; ++i) {
            // The directory starts after a 12-byte header and has 16 bytes per record, with the
            // tag first, the offset at 8 and the length at 12. Record 2 therefore starts at byte
            // 44.
            const std::uint64_t record = 12 + 16 * std::uint64_t{i};
            if (read_.tagIs(record, tag)) {
                table = {read_.u32(record + 8), read_.u32(record + 12)};
                // stb_truetype takes an offset of 0 for a missing table.
                if (table.offset == 0 || !read_.fits(table.offset, table.length))
                    return fail(std::string("its ") + tag + " table lies outside the file");
                return true;
            }
        }
        return fail(std::string("it has no ") + tag + " table");
    }

    bool readTables() {
        const std::uint32_t version = read_.u32(0);
        if (read_.outside() || (version != 0x00010000 && version != 0x74727565))
            return fail("it is not a TrueType font");
        tableCount_ = read_.u16(4);
        // Has to pass before findTable runs, which reads a record for each i below tableCount_.
        if (!read_.fits(12, 16 * std::uint64_t{tableCount_}))
            return fail("its table directory runs past the end of the file");
        Table head, hhea, maxp;
        if (!findTable("cmap", cmap_) || !findTable("head", head) || !findTable("hhea", hhea) ||
            !findTable("hmtx", hmtx_) || !findTable("maxp", maxp) || !findTable("loca", loca_) ||
            !findTable("glyf", glyf_))
            return false;
        // These lengths cover the fields read below: head up to byte 52, hhea up to 36 and maxp up
        // to 6. The tables are known to lie inside the file, so those reads do too.
        if (head.length < 54 || hhea.length < 36 || maxp.length < 6)
            return fail("its head, hhea or maxp table is too short");
        unitsPerEm_ = read_.u16(head.offset + 18);
        if (unitsPerEm_ < 16 || unitsPerEm_ > 16384)
            return fail("its units per em are not from 16 to 16384");
        longLoca_ = read_.u16(head.offset + 50) == 1;
        if (read_.u16(head.offset + 50) > 1)
            return fail("its glyph locations are of an unknown format");
        glyphCount_ = read_.u16(maxp.offset + 4);
        const std::uint32_t metrics = read_.u16(hhea.offset + 34);
        // Besides refusing an empty font, this keeps glyphCount_ - metrics in the next check from
        // wrapping below zero.
        if (glyphCount_ == 0 || metrics == 0 || metrics > glyphCount_)
            return fail("its glyph and metrics counts do not agree");
        // The first `metrics` glyphs have 4 bytes each and the rest 2. With 10 glyphs and 3
        // metrics the table needs 12 + 14 = 26 bytes.
        if (hmtx_.length < 4 * std::uint64_t{metrics} + 2 * std::uint64_t{glyphCount_ - metrics})
            return fail("its hmtx table is too short for its glyphs");
        // One entry more than there are glyphs, because a glyph ends where the next one starts.
        // Ten glyphs need 22 bytes in the short form and 44 in the long one; placeOf relies on
        // that extra entry.
        if (loca_.length < (std::uint64_t{glyphCount_} + 1) * (longLoca_ ? 4 : 2))
            return fail("its loca table is too short for its glyphs");
        return pickCharacterMap();
    }

    // The last Unicode map of the cmap table, as stb_truetype picks it.
    bool pickCharacterMap() {
        if (cmap_.length < 4)
            return fail("its cmap table is too short");
        const std::uint32_t maps = read_.u16(cmap_.offset + 2);
        if (cmap_.length < 4 + 8 * std::uint64_t{maps})
            return fail("its cmap table is too short for its maps");
        // 0 stands for no map found, which works because offset 0 is the cmap table's own header.
        // Each later match overwrites the earlier one, so the last wins.
        std::uint64_t chosen = 0;
        for (std::uint32_t i = 0; i < maps; ++i) {
            const std::uint64_t record = cmap_.offset + 4 + 8 * std::uint64_t{i};
            const std::uint32_t platformId = read_.u16(record);
            const std::uint32_t encoding = read_.u16(record + 2);
            if (platformId == 0 || (platformId == 3 && (encoding == 1 || encoding == 10)))
                chosen = read_.u32(record + 4);
        }
        if (chosen == 0 || chosen >= cmap_.length)
            return fail("it has no Unicode character map inside its cmap table");
        map_ = cmap_.offset + chosen;
        mapEnd_ = cmap_.offset + cmap_.length;
        return true;
    }

    // Reads inside the chosen character map only.
    bool inMap(std::uint64_t at, std::uint64_t count) const {
        // Stricter than the reader: a read may lie inside the file and yet outside the cmap table.
        // The end is that of the whole table, not the length the map states for itself.
        return at >= map_ && at <= mapEnd_ && count <= mapEnd_ - at;
    }

    // Looks the code point up by the map's own format; glyph stays 0 when no entry covers it. A
    // returned index is below glyphCount_, which placeOf needs for its reads of the loca table.
    std::optional<std::uint32_t> glyphOf(char32_t codepoint) {
        const std::uint32_t format = read_.u16(map_);
        const std::uint64_t cp = codepoint;
        std::uint32_t glyph = 0;
        if (format == 0) {
            if (!inMap(map_, 6 + 256))
                return failed("its character map of format 0 is cut short");
            glyph = cp < 256 ? read_.u8(map_ + 6 + cp) : 0;
        } else if (format == 4) {
            // The field holds twice the number of segments. Four arrays of 2 bytes per segment
            // follow (end codes, start codes, deltas, range offsets), with 2 spare bytes after the
            // first, hence 16 + 8 * segments.
            const std::uint64_t segments = read_.u16(map_ + 6) / 2;
            if (segments == 0 || !inMap(map_, 16 + 8 * segments))
                return failed("its character map of format 4 is cut short");
            for (std::uint64_t i = 0; cp <= 0xFFFF && i < segments; ++i) {
                // Segments run in ascending order, so the first whose end reaches the code point
                // is the only one that can hold it. If its start lies beyond the code point, the
                // character is missing and the glyph stays 0.
                if (cp > read_.u16(map_ + 14 + 2 * i))
                    continue;
                const std::uint64_t start = read_.u16(map_ + 16 + 2 * segments + 2 * i);
                if (cp < start)
                    break;
                const std::uint32_t delta = read_.u16(map_ + 16 + 4 * segments + 2 * i);
                const std::uint64_t rangeAt = map_ + 16 + 6 * segments + 2 * i;
                const std::uint32_t range = read_.u16(rangeAt);
                if (range == 0) {
                    // The sum wraps at 16 bits, which lets a delta act as a negative number: code
                    // 65 with delta 65500 gives 65565, which becomes glyph 29.
                    glyph = (static_cast<std::uint32_t>(cp) + delta) & 0xFFFF;
                } else {
                    // The range offset counts from the place where it is itself stored. A range of
                    // 8 and a code point 3 past the segment's start lead to rangeAt + 14.
                    const std::uint64_t at = rangeAt + range + 2 * (cp - start);
                    if (!inMap(at, 2))
                        return failed("its character map of format 4 points outside itself");
                    glyph = read_.u16(at);  // stb_truetype adds no delta here
                }
                break;
            }
        } else if (format == 6) {
            const std::uint64_t first = read_.u16(map_ + 6), count = read_.u16(map_ + 8);
            if (!inMap(map_, 10 + 2 * count))
                return failed("its character map of format 6 is cut short");
            glyph = cp >= first && cp < first + count ? read_.u16(map_ + 10 + 2 * (cp - first)) : 0;
        } else if (format == 12 || format == 13) {
            const std::uint64_t groups = read_.u32(map_ + 12);
            // The count is a 32-bit number from the file, multiplied in 64 bits so that it cannot
            // wrap. Passing this test also bounds the loop below by the size of the table.
            if (!inMap(map_, 16 + 12 * groups))
                return failed("its character map of format 12 or 13 is cut short");
            for (std::uint64_t i = 0; i < groups; ++i) {
                const std::uint64_t group = map_ + 16 + 12 * i;
                const std::uint64_t first = read_.u32(group), last = read_.u32(group + 4);
                if (cp >= first && cp <= last) {
                    const std::uint64_t start = read_.u32(group + 8);
                    // Format 12 counts glyphs upward through the group, while 13 gives the whole
                    // group one glyph. For a group from 100 that starts at glyph 40, code 103
                    // gives 43 in format 12 and 40 in format 13.
                    const std::uint64_t found = format == 12 ? start + (cp - first) : start;
                    // An index above 16 bits is replaced by glyphCount_, the smallest index that
                    // the test at the end refuses. The sum may need more than 32 bits, so it is
                    // compared before it is narrowed.
                    glyph = found > 0xFFFF ? glyphCount_ : static_cast<std::uint32_t>(found);
                    break;
                }
            }
        } else {
            return failed("its character map has the format " + std::to_string(format) +
                          ", which the baker cannot read");
        }
        if (read_.outside())
            return failed("its character map runs past the end of the file");
        if (glyph >= glyphCount_)
            return failed("a character maps to a glyph the font does not have");
        return glyph;
    }

    // The same as fail, for methods that return an optional rather than a bool.
    std::optional<std::uint32_t> failed(std::string fault) {
        fail(std::move(fault));
        return std::nullopt;
    }

    // Where glyph `glyph`'s outline lies in the glyf table, as stb_truetype finds it.
    std::optional<Table> placeOf(std::uint32_t glyph) {
        std::uint64_t start = 0, end = 0;
        if (longLoca_) {
            start = read_.u32(loca_.offset + 4 * std::uint64_t{glyph});
            end = read_.u32(loca_.offset + 4 * std::uint64_t{glyph} + 4);
        } else {
            // The short form stores half the offset, so a stored 150 means byte 300 of the glyf
            // table.
            start = 2 * std::uint64_t{read_.u16(loca_.offset + 2 * std::uint64_t{glyph})};
            end = 2 * std::uint64_t{read_.u16(loca_.offset + 2 * std::uint64_t{glyph} + 2)};
        }
        // An equal start and end pass: that is how a glyph without an outline is stored.
        if (start > end || end > glyf_.length) {
            fail("the outline of glyph " + std::to_string(glyph) + " lies outside its glyf table");
            return std::nullopt;
        }
        return Table{glyf_.offset + start, end - start};
    }

    // Calls itself through compositeOutline, one level deeper for each component. A glyph that
    // contains itself is stopped by the nesting limit. The visit count runs on over all code
    // points of the font, so many moderately complex glyphs can use it up together.
    std::optional<Outline> outlineOf(std::uint32_t glyph, int nesting) {
        if (nesting > kMostNesting || ++visits_ > kMostVisits) {
            fail("its composite glyphs nest too deep or too often");
            return std::nullopt;
        }
        const auto place = placeOf(glyph);
        if (!place)
            return std::nullopt;
        if (place->length == 0)
            return Outline{};  // an empty glyph, such as the space
        auto bad = [&](const char* fault) -> std::optional<Outline> {
            fail("glyph " + std::to_string(glyph) + " " + fault);
            return std::nullopt;
        };
        // The header takes 10 bytes: the contour count and the four sides of the box.
        if (place->length < 10)
            return bad("is cut short");
        const std::uint64_t at = place->offset;
        const long contours = read_.s16(at);
        const long x0 = read_.s16(at + 2), y0 = read_.s16(at + 4);
        const long x1 = read_.s16(at + 6), y1 = read_.s16(at + 8);
        // With 1000 units per em, a box may be up to 2000 units wide and 2000 high.
        const long largestBox = kLargestBoxInEms * static_cast<long>(unitsPerEm_);
        if (x0 > x1 || y0 > y1 || x1 - x0 > largestBox || y1 - y0 > largestBox)
            return bad("has a box that is inside out or too large");
        if (contours > 0)
            return simpleOutline(at, place->length, static_cast<std::uint64_t>(contours), bad);
        if (contours < 0)
            return compositeOutline(at, place->length, nesting, bad);
        return Outline{};
    }

    template <class Bad>
    std::optional<Outline> simpleOutline(std::uint64_t at, std::uint64_t length,
                                         std::uint64_t contours, Bad bad) {
        // p is counted from the glyph's start. It skips the header, a 2-byte end point for each
        // contour and the 2-byte length of the instructions.
        std::uint64_t p = 10 + 2 * contours + 2;
        if (p > length)
            return bad("is cut short in its contours");
        std::uint64_t points = 0;
        std::uint64_t lastStart = 0;  // the first point of the last contour
        for (std::uint64_t c = 0; c < contours; ++c) {
            // The file gives the index of a contour's last point, so one more is the number of
            // points so far. Ends of 3 and 7 make 4 and then 8 points, with lastStart at 4.
            // Demanding growth also refuses empty contours, so points is at least 1 afterwards.
            const std::uint64_t end = read_.u16(at + 10 + 2 * c) + std::uint64_t{1};
            if (end <= points)
                return bad("has contours out of order");
            lastStart = points;
            points = end;
        }
        if (points > kMostPoints)
            return bad("has too many points");
        // This may carry p past the outline's end. The flag loop notices, since it has at least
        // one point to read and tests p first.
        p += read_.u16(at + 10 + 2 * contours);  // the instructions
        std::vector<std::uint8_t> flags;
        while (flags.size() < points) {
            if (p >= length)
                return bad("is cut short in its flags");
            const auto flag = static_cast<std::uint8_t>(read_.u8(at + p++));
            // Bit 8 says that the next byte holds the number of further copies of this flag. The
            // insertion below is capped at the points still missing: with 5 left, a run of 9 adds
            // 5.
            std::uint64_t repeat = 1;
            if ((flag & 8) != 0) {
                if (p >= length)
                    return bad("is cut short in its flags");
                repeat += read_.u8(at + p++);
            }
            flags.insert(flags.end(), std::min<std::uint64_t>(repeat, points - flags.size()), flag);
        }
        // stb_truetype looks one point ahead of a contour that starts off the curve.
        if (lastStart + 1 == points && (flags.back() & 1) == 0)
            return bad("ends with a contour of one point off the curve");
        Outline outline{static_cast<std::size_t>(points), 0};
        // The x coordinates, then the y coordinates, each as deltas from the point before.
        for (const std::uint8_t shortBit : {std::uint8_t{2}, std::uint8_t{4}}) {
            // Shifting by 3 turns bit 2 into 16 for x, and bit 4 into 32 for y. With the short bit
            // set, this bit is the sign of a one-byte delta; without it, it means that the
            // coordinate repeats and takes no bytes.
            const std::uint8_t sameBit = static_cast<std::uint8_t>(shortBit << 3);
            long position = 0;
            for (std::uint8_t flag : flags) {
                long delta = 0;
                if ((flag & shortBit) != 0) {
                    if (p + 1 > length)
                        return bad("is cut short in its coordinates");
                    delta = static_cast<long>(read_.u8(at + p++));
                    delta = (flag & sameBit) != 0 ? delta : -delta;
                } else if ((flag & sameBit) == 0) {
                    if (p + 2 > length)
                        return bad("is cut short in its coordinates");
                    delta = read_.s16(at + p);
                    p += 2;
                }
                // Tested only after both passes, which is early enough: 512 points of at most
                // 32768 units each add up to under 17 million, well within a long.
                position += delta;
                outline.reach = std::max(outline.reach, std::abs(position));
            }
        }
        if (outline.reach > kLargestCoordinate)
            return bad("has points too far out");
        return outline;
    }

    template <class Bad>
    std::optional<Outline> compositeOutline(std::uint64_t at, std::uint64_t length, int nesting,
                                            Bad bad) {
        Outline outline;
        std::uint64_t p = 10;
        bool more = true;
        while (more) {
            if (p + 4 > length)
                return bad("is cut short in its components");
            const std::uint32_t flags = read_.u16(at + p);
            const std::uint32_t component = read_.u16(at + p + 2);
            p += 4;
            // stb_truetype places components only by offsets, and unscaled they cannot
            // carry its 16-bit vertices past their range.
            if ((flags & 2) == 0 || (flags & (8 | 64 | 128)) != 0)
                return bad("has a component placed by points or scaled");
            // The two offsets are 16-bit numbers when bit 1 is set and signed bytes otherwise, so
            // a byte F6 means -10.
            const std::uint64_t argumentBytes = (flags & 1) != 0 ? 4 : 2;
            if (p + argumentBytes > length)
                return bad("is cut short in its components");
            const long dx =
                (flags & 1) != 0 ? read_.s16(at + p) : static_cast<std::int8_t>(read_.u8(at + p));
            const long dy = (flags & 1) != 0 ? read_.s16(at + p + 2)
                                             : static_cast<std::int8_t>(read_.u8(at + p + 1));
            p += argumentBytes;
            if (component >= glyphCount_)
                return bad("uses a glyph the font does not have");
            const auto part = outlineOf(component, nesting + 1);
            // The deeper call has already recorded its fault, and calling bad here would replace
            // it with a vaguer one.
            if (!part)
                return std::nullopt;
            outline.points += part->points;
            // An upper bound rather than the exact reach: a part reaching 700, moved by -120 and
            // 40, counts as 820 whichever way it points. Testing inside the loop stops a long list
            // of components at the first one that goes over.
            outline.reach =
                std::max(outline.reach, part->reach + std::max(std::abs(dx), std::abs(dy)));
            if (outline.points > kMostPoints || outline.reach > kLargestCoordinate)
                return bad("has components with too many points or too far out");
            more = (flags & 32) != 0;
        }
        return outline;
    }

    Reader read_;
    std::string fault_;                // why the font was refused
    std::uint32_t tableCount_ = 0;     // records of the table directory
    Table cmap_, hmtx_, loca_, glyf_;  // the tables read after the check
    std::uint32_t unitsPerEm_ = 0;     // head: font units in an em
    bool longLoca_ = false;            // head: 32-bit glyph locations
    std::uint32_t glyphCount_ = 0;     // maxp: glyphs in the font
    std::uint64_t map_ = 0;            // the chosen character map, from the file's start
    std::uint64_t mapEnd_ = 0;         // the end of the cmap table that holds it
    int visits_ = 0;                   // outlines walked so far
};

}  // namespace

// Makes a new checker for each call, so no count or fault carries over from one font to the next.
// With no code points, the tables are still checked and a sound font gives an empty list.
std::optional<std::vector<int>> checkedGlyphs(std::span<const unsigned char> ttf,
                                              std::span<const char32_t> codepoints,
                                              std::string& why) {
    return FontChecker(ttf).glyphsOf(codepoints, why);
}

}  // namespace platform

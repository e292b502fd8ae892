#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plumtrel {

// One level's record in the stars file: the global level number and the stars earned on it.
struct oneLevel {
    int levelID = 0;        // global level number, 1-based
    int numberOfStars = 0;  // 0 to 3 as the game writes it; an edited file may hold more

    friend bool operator==(const oneLevel&, const oneLevel&) = default;
};

// The stars file's text: a JSON object whose member "Items" is the array of level records.
struct JsonHelper {
    // The records of `json`, in order. Blanks and line breaks are free, a missing member reads
    // as 0, other members are ignored and null elements are dropped. Nothing when the text is
    // not JSON, has no "Items" array, or holds an element that is not an object (or null) or a
    // member that does not read as a whole number within int the way the settings read one (3,
    // 3.0 and "3" all read as 3).
    static std::optional<std::vector<oneLevel>> FromJson(std::string_view json);
    // `{ "Items": [` then the compact records separated by commas, then `] }`, on one line.
    static std::string ToJson(const std::vector<oneLevel>& items);
};

}  // namespace plumtrel

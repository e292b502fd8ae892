// Fuzz target of the owned-skins file's reader and of the purchase that extends it: any bytes
// must read without a crash; what is read lies in the skins table, each index once; and adding
// a skin keeps every skin the text listed and lists the new one.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "progress/skins/OwnedSkinsText.hpp"

namespace {
constexpr int kSkins = 10;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using plumtrel::OwnedSkinsText;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const OwnedSkinsText::Read before = OwnedSkinsText::parse(text, kSkins);
    for (std::size_t i = 0; i < before.indexes.size(); ++i) {
        const int index = before.indexes[i];
        if (index < 0 || index >= kSkins ||
            std::count(before.indexes.begin(), before.indexes.end(), index) != 1) {
            std::abort();
        }
    }
    const int bought = size > 0 ? data[0] % kSkins : 0;
    const OwnedSkinsText::Read after =
        OwnedSkinsText::parse(OwnedSkinsText::withIndex(text, bought), kSkins);
    for (int index : before.indexes) {
        if (std::find(after.indexes.begin(), after.indexes.end(), index) == after.indexes.end())
            std::abort();
    }
    if (std::find(after.indexes.begin(), after.indexes.end(), bought) == after.indexes.end())
        std::abort();
    return 0;
}

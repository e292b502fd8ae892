#include "board/dictionary/WordSet.hpp"

#include <bit>         // Required for: std::bit_ceil
#include <functional>  // Required for: std::hash
#include <utility>     // Required for: std::move

namespace {
constexpr std::size_t smallestTable = 16;  // slots of the first table
}

void WordSet::reserve(std::size_t words, std::size_t characters) {
    characters_.reserve(characters);
    // Half full at most keeps the probe runs short.
    if (const auto slotCount = std::bit_ceil(words * 2); slotCount > slots_.size()) {
        rebuild(slotCount);
    }
}

bool WordSet::insert(std::string_view word) {
    if (word.empty()) {
        return false;
    }
    if ((size_ + 1) * 2 > slots_.size()) {
        rebuild(slots_.empty() ? smallestTable : slots_.size() * 2);
    }
    Slot& slot = slots_[slotFor(word)];
    if (slot.length != 0) {
        return false;
    }
    slot = {characters_.size(), word.size()};
    characters_.append(word);
    ++size_;
    return true;
}

bool WordSet::erase(std::string_view word) {
    if (slots_.empty()) {
        return false;
    }
    auto hole = slotFor(word);
    if (slots_[hole].length == 0) {
        return false;
    }
    slots_[hole] = Slot{};
    --size_;
    // Each word further along the probe run moves into the hole unless its probe, which starts
    // at its home slot, reaches its slot without passing the hole.
    const auto mask = slots_.size() - 1;
    for (auto index = (hole + 1) & mask; slots_[index].length != 0; index = (index + 1) & mask) {
        const auto home = std::hash<std::string_view>{}(wordIn(slots_[index])) & mask;
        if (((index - home) & mask) >= ((index - hole) & mask)) {
            slots_[hole] = slots_[index];
            slots_[index] = Slot{};
            hole = index;
        }
    }
    return true;
}

bool WordSet::contains(std::string_view word) const {
    return !slots_.empty() && slots_[slotFor(word)].length != 0;
}

std::vector<std::string_view> WordSet::words() const {
    std::vector<std::string_view> held;
    held.reserve(size_);
    for (const auto& slot : slots_) {
        if (slot.length != 0) {
            held.push_back(wordIn(slot));
        }
    }
    return held;
}

std::string_view WordSet::wordIn(const Slot& slot) const {
    return std::string_view{characters_}.substr(slot.offset, slot.length);
}

std::size_t WordSet::slotFor(std::string_view word) const {
    const auto mask = slots_.size() - 1;
    const std::size_t hash = std::hash<std::string_view>{}(word);
    auto index = hash & mask;
    // The table is never full, so the probe always ends at the word or at a free slot.
    while (slots_[index].length != 0 && wordIn(slots_[index]) != word) {
        index = (index + 1) & mask;
    }
    return index;
}

void WordSet::rebuild(std::size_t slotCount) {
    auto old = std::move(slots_);
    slots_.assign(slotCount, Slot{});
    for (const auto& slot : old) {
        if (slot.length != 0) {
            slots_[slotFor(wordIn(slot))] = slot;
        }
    }
}

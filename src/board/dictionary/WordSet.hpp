#pragma once
#include <cstddef>  // Required for: std::size_t
#include <string>
#include <string_view>
#include <vector>

// A set of words that is filled once and then read many times. The characters of all words
// live back to back in one string and the table holds their places in it, probed linearly, so
// filling makes no allocation per word and a lookup hashes once and compares a slot or two.
// The empty word is never held.
class WordSet {
  public:
    // Makes room for `words` words of `characters` characters in all.
    void reserve(std::size_t words, std::size_t characters);
    // Adds `word`; false when it is already held or empty.
    bool insert(std::string_view word);
    // Takes `word` out; false when it is not held. Its characters stay in the buffer.
    bool erase(std::string_view word);
    bool contains(std::string_view word) const;
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // Every word held, in no particular order.
    std::vector<std::string_view> words() const;

  private:
    struct Slot {
        std::size_t offset = 0;  // where the word starts in characters_
        std::size_t length = 0;  // its length; 0 marks a free slot
    };

    std::string_view wordIn(const Slot& slot) const;
    // The slot that holds `word`, or the free slot where it belongs.
    std::size_t slotFor(std::string_view word) const;
    // Moves every word into a table of `slotCount` slots, a power of two.
    void rebuild(std::size_t slotCount);

    std::string characters_;   // every word held, back to back
    std::vector<Slot> slots_;  // the table, a power of two long and at most half full
    std::size_t size_ = 0;     // words held
};

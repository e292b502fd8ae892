#pragma once
#include <string>
#include <vector>

namespace plumtrel {

// The letter bags the board draws from, with replacement: a weighted list of one-letter
// strings, so that a letter's chance is its count over the bag's size.
class LetterBag {
  public:
    // The full bag: 96 letters of all 26.
    static std::vector<std::string> full();
    // The tutorial bag: the full bag's counts for 17 easy letters, none of f j k q v w x y z.
    static std::vector<std::string> tutorial();
};

}  // namespace plumtrel

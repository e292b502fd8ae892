#pragma once
#include <string>

namespace plumtrel {

// The player's personal records: the best ever (loaded from and written to the settings store
// by SaveManager) and the best of the current game (never stored). Words are kept as their
// joined lower-case letters.
class PlayerInfo {
  public:
    static int bestScore;                        // best game score ever
    static int longestWordLength;                // letters of the longest valid word ever
    static std::string longestWord;              // that word
    static int mostValuableWordValue;            // highest value of a valid word ever
    static std::string mostValuableWord;         // that word
    static int currentLongestWordLength;         // letters of the longest valid word of this game
    static std::string currentLongestWord;       // that word
    static int currentMostValuableWordValue;     // highest word value of this game
    static std::string currentMostValuableWord;  // that word

    // Empties the records of the current game; the best-ever ones stay.
    static void resetCurrentGame();
};

}  // namespace plumtrel

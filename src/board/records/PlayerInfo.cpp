/*
 * Gives the personal records their storage: zeros and empty words from program start until a load
 * or a game fills them.
 */
#include "board/records/PlayerInfo.hpp"

namespace plumtrel {

int PlayerInfo::bestScore = 0;
int PlayerInfo::longestWordLength = 0;
std::string PlayerInfo::longestWord;
int PlayerInfo::mostValuableWordValue = 0;
std::string PlayerInfo::mostValuableWord;
int PlayerInfo::currentLongestWordLength = 0;
std::string PlayerInfo::currentLongestWord;
int PlayerInfo::currentMostValuableWordValue = 0;
std::string PlayerInfo::currentMostValuableWord;

// Each number is cleared with its word, so neither stays beside a stale partner.
void PlayerInfo::resetCurrentGame() {
    currentLongestWordLength = 0;
    currentLongestWord.clear();
    currentMostValuableWordValue = 0;
    currentMostValuableWord.clear();
}

}  // namespace plumtrel

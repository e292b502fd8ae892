#pragma once
#include <string>

#include "platform/core/Component.hpp"

namespace plumtrel {

// Reads the best-ever personal records from the settings store and writes them back, one
// setting per record ("BestScore", "LongestWordLength", "LongestWord",
// "MostValuableWordValue", "MostValuableWord"), all five in one write of the settings file.
class SaveManager : public platform::Behaviour<SaveManager> {
  public:
    // Fills the best-ever records of PlayerInfo; a missing number reads as 0, a missing word
    // as empty.
    static void Load();
    static void Save(int BestScore, int LongestWordLength, const std::string& LongestWord,
                     int MostValuableWordValue, const std::string& MostValuableWord);
};

}  // namespace plumtrel

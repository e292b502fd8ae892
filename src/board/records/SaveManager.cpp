#include "board/records/SaveManager.hpp"

#include "board/records/PlayerInfo.hpp"
#include "platform/Services.hpp"
#include "platform/io/Settings.hpp"

namespace plumtrel {

void SaveManager::Load() {
    const platform::Settings* settings = platform::services().settings;
    if (settings == nullptr)
        return;
    PlayerInfo::bestScore = settings->getInt("BestScore", 0);
    PlayerInfo::longestWordLength = settings->getInt("LongestWordLength", 0);
    PlayerInfo::longestWord = settings->getString("LongestWord");
    PlayerInfo::mostValuableWordValue = settings->getInt("MostValuableWordValue", 0);
    PlayerInfo::mostValuableWord = settings->getString("MostValuableWord");
}

void SaveManager::Save(int BestScore, int LongestWordLength, const std::string& LongestWord,
                       int MostValuableWordValue, const std::string& MostValuableWord) {
    platform::Settings* settings = platform::services().settings;
    if (settings == nullptr)
        return;
    // One write for the five, so that a crash never leaves a record beside another one's
    // older partner (a length that is not its word's).
    platform::Settings::Batch batch(*settings);
    settings->setInt("BestScore", BestScore);
    settings->setInt("LongestWordLength", LongestWordLength);
    settings->setString("LongestWord", LongestWord);
    settings->setInt("MostValuableWordValue", MostValuableWordValue);
    settings->setString("MostValuableWord", MostValuableWord);
}

}  // namespace plumtrel

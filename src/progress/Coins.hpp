#pragma once
#include <algorithm>  // Required for: std::clamp

namespace platform {
class Settings;
}

namespace plumtrel {

// The coin purse is never negative and never beyond kMostCoins, so that adding a level's coins
// or taking a price can never overflow, and an edited "Coins" never shows a debt.
constexpr long long kMostCoins = 999'999'999;

constexpr int purseOf(long long coins) {
    return static_cast<int>(std::clamp(coins, 0LL, kMostCoins));
}

// The coins stored under "Coins", within the purse's bounds; 0 when there is none.
int storedCoins(const platform::Settings& settings);

}  // namespace plumtrel

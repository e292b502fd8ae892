/*
 * Fills the level list and decides which level it comes to rest on. A rebuild hands over the new
 * cells first and leaves the selection to a delayed sequence, of which at most one is kept
 * waiting. Level numbers here count from 1, and the list turns them into indices.
 */
#include "progress/levels/Example02Scene.hpp"

#include <algorithm>  // Required for: std::clamp, std::min
#include <string>
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/core/Singleton.hpp"
#include "progress/PlayerScript.hpp"
#include "progress/levels/Example02ScrollView.hpp"
#include "race/LevelManagerScript.hpp"
#include "race/LevelNumbering.hpp"

namespace plumtrel {

Example02Scene* Example02Scene::instance = nullptr;

void Example02Scene::makeCells(int highest) {
    max = 8;
    std::vector<Example02CellDto> cells;
    for (int level = 1; level <= kLastLevel; ++level)
        cells.push_back({std::to_string(level)});
    if (Example02ScrollView* list = Example02ScrollView::instance)
        list->updateData(std::move(cells));
    // Two rebuilds within the delay would otherwise both select, the older one possibly with the
    // other choice.
    stopSequence(pendingSnap_);
    pendingSnap_ = startSequence(snapAfterDelay(highest));
}

platform::Sequence Example02Scene::snapAfterDelay(int highest) {
    co_await platform::wait(kSnapDelay);
    if (highest == 1) {
        snapToHighest();
    } else {
        // Any value other than 1 lands here, not only 0.
        snapToCurrent();
    }
}

void Example02Scene::snapToCurrent() {
    if (Example02ScrollView* list = Example02ScrollView::instance;
        list != nullptr && LevelManagerScript::instance != nullptr) {
        // A level number outside the table is brought to the nearest cell, so 0 selects level 1.
        list->snapToNewIndex(std::clamp(LevelManagerScript::instance->levelID, 1, kLastLevel));
    }
}

void Example02Scene::snapToHighest() {
    Example02ScrollView* list = Example02ScrollView::instance;
    // With level 12 as the highest completed, level 13 is selected.
    if (list != nullptr && PlayerScript::instance != nullptr) {
        // After the last level there is no cell beyond it: the last one stays selected.
        list->snapToNewIndex(std::min(PlayerScript::instance->highestLevel + 1, kLastLevel));
    }
}

void Example02Scene::showLevel(int level) {
    // A snap still waiting would fire after the jump and move the selection away from the level
    // shown.
    stopSequence(pendingSnap_);
    if (Example02ScrollView* list = Example02ScrollView::instance)
        list->jumpToLevel(std::clamp(level, 1, kLastLevel));
}

void Example02Scene::created() {
    platform::claimInstance(instance, *this);
}

void Example02Scene::update() {
    if (engine().input().developmentKeyPressed(platform::Key::W))
        snapToHighest();
}

void Example02Scene::onDestroy() {
    platform::releaseInstance(instance, *this);
}

}  // namespace plumtrel

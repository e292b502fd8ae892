/*
 * Reads the sound table from JSON and falls back to a built-in one. load finds the "sounds" array,
 * tests its first entry with entryOf, then runs entryOf over the whole list and keeps what passes,
 * in file order. entryOf reports nothing itself, so the logging is left to load.
 */
#include "race/sound/SoundTuning.hpp"

#include <optional>

#include <nlohmann/json.hpp>

#include "platform/io/Log.hpp"
#include "platform/io/Resources.hpp"

namespace plumtrel {

namespace {

std::optional<SoundTuning::Entry> entryOf(const nlohmann::json& entry) {
    if (!entry.is_object())
        return {};
    const auto title = entry.find("title");
    const auto volume = entry.find("volume");
    // find gives end() for an absent key, so that test must come before the iterator is
    // dereferenced.
    if (title == entry.end() || !title->is_string() || volume == entry.end() ||
        !volume->is_number()) {
        return {};
    }
    const float level = volume->get<float>();
    // Written as a negated range so that a NaN, which fails both comparisons, is refused as well;
    // 0 and 1 pass, 1.2 does not.
    if (!(level >= 0.0f && level <= 1.0f))
        return {};
    return SoundTuning::Entry{title->get<std::string>(), level};
}

}  // namespace

SoundTuning SoundTuning::builtIn() {
    return {{{"click", 1.0f},
             {"song", 0.6f},
             {"winsong", 0.6f},
             {"ambient", 0.35f},
             {"correct", 0.8f},
             {"incorrect", 0.7f},
             {"flap", 0.6f},
             {"win", 0.9f},
             {"star1", 0.8f},
             {"star2", 0.85f},
             {"star3", 0.9f},
             {"shuffle", 0.7f},
             {"beep", 0.6f},
             {"go", 0.7f},
             {"tick", 0.5f},
             {"fanfare", 0.9f}}};
}

SoundTuning SoundTuning::load(const platform::Resources& resources, platform::Log& log) {
    const std::optional<nlohmann::json> root = resources.json("tuning/sounds");
    // Points into root, which therefore has to outlive the loop below; null means no usable array.
    const nlohmann::json* list = nullptr;
    if (root && root->is_object()) {
        const auto it = root->find("sounds");
        if (it != root->end() && it->is_array())
            list = &*it;
    }
    // The first entry is the one the mute button reads: were it skipped, the button would
    // read whichever sound came next, a music loop perhaps, so the whole table is replaced.
    if (list == nullptr || list->empty() || !entryOf(list->front())) {
        log.write("sound tuning missing or damaged, using the built-in sounds");
        return builtIn();
    }
    SoundTuning tuning;
    for (const nlohmann::json& item : *list) {
        if (std::optional<Entry> entry = entryOf(item))
            tuning.sounds.push_back(std::move(*entry));
    }
    // With sixteen items and one volume of 1.2, fifteen are kept; one line is logged however many
    // were dropped.
    if (tuning.sounds.size() != list->size())
        log.write("damaged entries in the sound tuning, skipped");
    return tuning;
}

}  // namespace plumtrel

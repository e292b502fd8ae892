/*
 * Keeps the stored setting and wordCheck::hideWords in step, without reloading any word list.
 */
#include "board/dictionary/SafeDictionary.hpp"

#include "board/dictionary/wordCheck.hpp"
#include "platform/io/Settings.hpp"

namespace plumtrel {

bool SafeDictionary::isOn(const platform::Settings& settings) {
    return settings.getInt(key, 1) != 0;
}

void SafeDictionary::apply(const platform::Settings& settings) {
    wordCheck::hideWords = isOn(settings);
}

bool SafeDictionary::toggle(platform::Settings& settings) {
    // An unset key reads as on, so the first toggle stores 0.
    const bool on = !isOn(settings);
    settings.setInt(key, on ? 1 : 0);
    wordCheck::hideWords = on;
    return on;
}

}  // namespace plumtrel

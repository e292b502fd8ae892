#include "progress/levels/JsonHelper.hpp"

#include <nlohmann/json.hpp>

#include "platform/io/SettingsValue.hpp"

namespace plumtrel {
namespace {

// A member that is absent reads as 0; one that is present must be a whole number within int,
// read across kinds as the settings are: 3, 3.0 and "3" are all 3.
std::optional<int> wholeMember(const nlohmann::json& record, const char* name) {
    auto found = record.find(name);
    if (found == record.end())
        return 0;
    return platform::intOf(*found);
}

}  // namespace

std::optional<std::vector<oneLevel>> JsonHelper::FromJson(std::string_view json) {
    // Parsed without exceptions: the web build does not catch them.
    const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        return std::nullopt;
    auto items = document.find("Items");
    if (items == document.end() || !items->is_array())
        return std::nullopt;
    std::vector<oneLevel> records;
    for (const nlohmann::json& element : *items) {
        if (element.is_null())
            continue;
        if (!element.is_object())
            return std::nullopt;
        auto id = wholeMember(element, "levelID");
        auto stars = wholeMember(element, "numberOfStars");
        if (!id || !stars)
            return std::nullopt;
        records.push_back({*id, *stars});
    }
    return records;
}

std::string JsonHelper::ToJson(const std::vector<oneLevel>& items) {
    std::string text = "{ \"Items\": [";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += ',';
        text += "{\"levelID\":" + std::to_string(items[i].levelID) +
                ",\"numberOfStars\":" + std::to_string(items[i].numberOfStars) + "}";
    }
    text += "] }";
    return text;
}

}  // namespace plumtrel

/*
 * Turns a small JSON file into settings, starting from the defaults and replacing one field at a
 * time. load chooses the path, reads the file under a size limit and hands the text to parse.
 * parse lets a Reader go through the known keys, and a field changes only when its value passes
 * the check for its kind. No failure leaves this code as an error: the caller gets usable settings
 * and the log says what was refused.
 */
#include "platform/sdk/ServiceSettings.hpp"

#include <nlohmann/json.hpp>

#include "platform/io/FileRead.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/Resources.hpp"

namespace platform {
namespace {

constexpr double kLongestDuration = 60.0;  // seconds; no cover waits longer than a minute
constexpr int kLastLevel = 80;
constexpr std::size_t kLargestFile = 64 * 1024;  // a few keys and numbers; more is not this file

// Reads the settings of one JSON object, keeping the default of each value that is wrong.
class Reader {
  public:
    // Holds references and a view, so the JSON object, the log and the source name must outlive
    // the reader.
    Reader(const nlohmann::json& object, Log& log, std::string_view source)
        : object_(object), log_(log), source_(source) {}

    // An absent key leaves the value as it is without a log line; only a value of the wrong kind
    // is reported.
    void text(const char* key, std::string& value) {
        if (const auto* v = find(key)) {
            if (v->is_string())
                value = v->get<std::string>();
            else
                refuse(key, "is not a text");
        }
    }
    void flag(const char* key, bool& value) {
        if (const auto* v = find(key)) {
            if (v->is_boolean())
                value = v->get<bool>();
            else
                refuse(key, "is not true or false");
        }
    }
    void seconds(const char* key, double& value) {
        if (const auto* v = find(key)) {
            // A value that is not a number becomes -1, so the range check below refuses it too.
            // Both ends count: 60 is taken, 60.5 is not.
            double read = v->is_number() ? v->get<double>() : -1.0;
            if (read >= 0.0 && read <= kLongestDuration)
                value = read;
            else
                refuse(key, "is not a number of seconds from 0 to 60");
        }
    }
    void levels(const char* key, std::array<int, 3>& value) {
        const auto* v = find(key);
        if (v == nullptr)
            return;
        // Gathered in a copy so that the list is taken whole or not at all: [10, 30, 81] leaves
        // all three defaults in place.
        std::array<int, 3> read{};
        bool fine = v->is_array() && v->size() == read.size();
        for (std::size_t i = 0; fine && i < read.size(); ++i) {
            const auto& level = (*v)[i];
            // Compared as long long before narrowing, or 4294967306 would wrap to level 10 in an
            // int. A level written as 10.0 is not an integer in JSON and is refused.
            fine = level.is_number_integer() && level.get<long long>() >= 1 &&
                   level.get<long long>() <= kLastLevel;
            if (fine)
                read[i] = static_cast<int>(level.get<long long>());
        }
        if (fine)
            value = read;
        else
            refuse(key, "is not a list of three levels from 1 to 80");
    }
    // Store links are opened by the system: only a web page or the store's own scheme.
    void link(const char* key, std::string& value) {
        // Starts from the current value, so an absent key or a wrong kind, which text() reports
        // itself, leaves it unchanged. An empty text is accepted and clears the link.
        std::string read = value;
        text(key, read);
        if (read.empty() || read.starts_with("https://") || read.starts_with("market://"))
            value = read;
        else
            refuse(key, "is not an https:// or market:// address");
    }

  private:
    // The pointer leads into object_. A key whose value is null is still found, and is then
    // refused as the wrong kind.
    const nlohmann::json* find(const char* key) const {
        auto found = object_.find(key);
        return found == object_.end() ? nullptr : &*found;
    }
    void refuse(const char* key, const char* why) {
        log_.write(std::string(source_) + ": \"" + key + "\" " + why + "; its default is used");
    }

    const nlohmann::json& object_;
    Log& log_;
    std::string_view source_;
};

}  // namespace

ServiceSettings ServiceSettings::parse(std::string_view text, Log& log, std::string_view source) {
    ServiceSettings settings;
    // The last argument turns exceptions off: broken text gives a discarded value, which is not an
    // object, so the check below catches it together with valid JSON such as [1, 2].
    const nlohmann::json json = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (!json.is_object()) {
        log.write(std::string(source) + " is damaged; the defaults are used (ads off)");
        return settings;
    }
    Reader read(json, log, source);
    read.text("adAppKey", settings.adAppKey);
    read.text("attributionKey", settings.attributionKey);
    read.link("storeUrl", settings.storeUrl);
    read.flag("neverShowAd", settings.neverShowAd);
    read.levels("reviewLevels", settings.reviewLevels);
    read.seconds("interstitialCloseDelay", settings.interstitialCloseDelay);
    read.seconds("rewardedSeconds", settings.rewardedSeconds);
    read.seconds("rewardedLinger", settings.rewardedLinger);
    return settings;
}

ServiceSettings ServiceSettings::load(const Resources& resources, Log& log,
                                      const std::filesystem::path& file) {
    const std::filesystem::path path =
        file.empty() ? resources.fileFor("tuning/services", ".json") : file;
    std::string why;
    const auto text = readWholeFile(path, {kLargestFile}, &why);
    if (!text) {
        log.write("cannot read the services settings " + path.string() + ": it " + why +
                  "; the defaults are used (ads off)");
        return {};
    }
    return parse(*text, log, path.filename().string());
}

}  // namespace platform

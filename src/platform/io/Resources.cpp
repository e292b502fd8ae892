#include "platform/io/Resources.hpp"

#include <cstdlib>  // Required for: std::getenv

#include <nlohmann/json.hpp>

#include "platform/Services.hpp"
#include "platform/io/FileRead.hpp"
#include "platform/io/Log.hpp"

namespace platform {
namespace {

// A resource path must stay inside the assets folder: relative, and without ".." steps.
bool staysInsideAssets(std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos) {
        return false;
    }
    const std::filesystem::path relative{path};
    if (relative.has_root_path()) {
        return false;
    }
    for (const auto& step : relative) {
        if (step == "..") {
            return false;
        }
    }
    return true;
}

}  // namespace

Resources::Resources(std::filesystem::path assetsRoot) : root_(std::move(assetsRoot)) {}

std::optional<std::string> Resources::text(std::string_view path, std::size_t largest) const {
    return read(path, ".txt", largest);
}

std::optional<nlohmann::json> Resources::json(std::string_view path) const {
    const auto content = read(path, ".json", kLargestResource);
    if (!content) {
        return std::nullopt;
    }
    // Read through a string_view, as every other reader of JSON does: one parser in the module.
    auto parsed =
        nlohmann::json::parse(std::string_view(*content), nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
        if (Log* log = services().log) {
            log->write("damaged resource " + std::string(path) + ".json");
        }
        return std::nullopt;
    }
    return parsed;
}

std::optional<std::string> Resources::read(std::string_view path, std::string_view extension,
                                           std::size_t largest) const {
    if (!staysInsideAssets(path)) {
        return std::nullopt;
    }
    // One read of the whole file: the dictionary's lists are read at every scene start.
    std::string why;
    auto content = readWholeFile(fileFor(path, extension), {largest}, &why);
    // A missing resource is for the caller to report; anything else is damage to say here.
    if (!content && why != "is missing") {
        if (Log* log = services().log) {
            log->write("cannot use resource " + std::string(path) + std::string(extension) +
                       ": it " + why);
        }
    }
    return content;
}

std::filesystem::path Resources::fileFor(std::string_view path, std::string_view extension) const {
    std::string name{path};
    name += extension;
    return root_ / name;
}

std::filesystem::path Resources::defaultRoot() {
    if (const char* fromEnvironment = std::getenv("PLUMTREL_ASSETS_DIR");
        fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return fromEnvironment;
    }
#ifdef PLUMTREL_ASSETS_DIR
    return PLUMTREL_ASSETS_DIR;
#else
    return "assets";
#endif
}

}  // namespace platform

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/TempFolder.hpp"
#include "platform/io/DataFolder.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/Settings.hpp"

namespace {

using platform::DataFolder;
using platform::Log;
using testing_support::readBytes;
using testing_support::TempFolder;
using testing_support::writeBytes;

class Settings : public ::testing::Test {
  protected:
    TempFolder temp;
    DataFolder folder{temp.path()};
    Log log{false};

    std::filesystem::path file() const { return temp.path() / "settings.json"; }
    std::filesystem::path damaged() const { return temp.path() / "settings.json.damaged"; }
    nlohmann::json fileContent() const { return nlohmann::json::parse(readBytes(file())); }
};

TEST_F(Settings, ValuesKeepTheirKindAcrossARestart) {
    {
        platform::Settings settings(folder, log);
        settings.setInt("Coins", -42);
        settings.setFloat("Volume", 2.0f);
        settings.setFloat("Fraction", 0.1f);
        settings.setString("LongestWord", "quiz \"jazz\"\n");
    }
    platform::Settings restarted(folder, log);

    EXPECT_EQ(restarted.getInt("Coins"), -42);
    EXPECT_EQ(restarted.getFloat("Volume"), 2.0f);
    EXPECT_EQ(restarted.getFloat("Fraction"), 0.1f);
    EXPECT_EQ(restarted.getString("LongestWord"), "quiz \"jazz\"\n");
    // A value of another kind reads as the fallback, even when it would convert.
    EXPECT_EQ(restarted.getInt("Volume", 7), 7);
    EXPECT_EQ(restarted.getFloat("Coins", 0.5f), 0.5f);
    EXPECT_EQ(restarted.getString("Coins", "none"), "none");

    const auto json = fileContent();
    EXPECT_TRUE(json["Coins"].is_number_integer());
    EXPECT_TRUE(json["Volume"].is_number_float());
    EXPECT_TRUE(json["LongestWord"].is_string());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(Settings, MissingFileStartsEmptyWithoutCreatingOne) {
    platform::Settings settings(folder, log);
    EXPECT_FALSE(settings.has("Coins"));
    EXPECT_EQ(settings.getInt("Coins", 3), 3);
    EXPECT_FALSE(std::filesystem::exists(file()));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(Settings, DamagedFileIsSetAsideAndTheNextWriteStartsAGoodOne) {
    const std::string damagedTexts[] = {
        "this is not json at all",
        R"([{"Coins": 3}])",
        R"({"Coins": 120, "Skin": 2, "LongestWo)",
        "",
    };
    for (const auto& text : damagedTexts) {
        SCOPED_TRACE(text);
        log.clear();
        writeBytes(file(), text);

        platform::Settings settings(folder, log);
        EXPECT_FALSE(settings.has("Coins"));
        EXPECT_FALSE(std::filesystem::exists(file()));
        EXPECT_EQ(readBytes(damaged()), text);
        EXPECT_TRUE(log.contains(
            "settings file damaged, set aside as settings.json.damaged; starting empty"));

        settings.setInt("Coins", 5);
        EXPECT_EQ(fileContent(), nlohmann::json({{"Coins", 5}}));
        EXPECT_EQ(readBytes(damaged()), text);
    }
}

TEST_F(Settings, UnsupportedEntriesAreSkippedAndTheOriginalTextKept) {
    const std::string text =
        R"({"Coins": 7, "Mute": true, "Owned": [1, 2], "Gone": null, "Huge": 5000000000})";
    writeBytes(file(), text);

    platform::Settings settings(folder, log);
    EXPECT_EQ(settings.getInt("Coins"), 7);
    for (const char* key : {"Mute", "Owned", "Gone", "Huge"}) {
        EXPECT_FALSE(settings.has(key)) << key;
        EXPECT_TRUE(log.contains(std::string("settings entry skipped, unsupported value: ") + key))
            << key;
    }
    EXPECT_EQ(readBytes(damaged()), text);

    settings.setInt("Skin", 1);
    EXPECT_EQ(fileContent(), nlohmann::json({{"Coins", 7}, {"Skin", 1}}));
    EXPECT_EQ(readBytes(damaged()), text);
}

TEST_F(Settings, DeletedKeysStayDeletedAfterARestart) {
    platform::Settings settings(folder, log);
    settings.setInt("Coins", 10);
    settings.setString("LongestWord", "zebra");
    settings.setInt("Mute", 1);

    settings.deleteKey("Coins");
    settings.deleteKey("NeverSet");
    EXPECT_FALSE(settings.has("Coins"));
    EXPECT_FALSE(platform::Settings(folder, log).has("Coins"));
    EXPECT_TRUE(platform::Settings(folder, log).has("LongestWord"));

    settings.deleteAll();
    EXPECT_FALSE(settings.has("LongestWord"));
    EXPECT_EQ(fileContent(), nlohmann::json::object());
    const platform::Settings restarted(folder, log);
    EXPECT_FALSE(restarted.has("LongestWord") || restarted.has("Mute"));
}

TEST_F(Settings, FloatsWithoutAJsonFormAreRefused) {
    platform::Settings settings(folder, log);
    settings.setFloat("Volume", 0.5f);
    settings.setFloat("Volume", std::nanf(""));
    settings.setFloat("Volume", INFINITY);

    EXPECT_EQ(platform::Settings(folder, log).getFloat("Volume"), 0.5f);
    EXPECT_EQ(log.count("settings value refused, not a finite number: Volume"), 2u);
}

TEST_F(Settings, FailedWriteIsLoggedAndTheValueStillReads) {
    writeBytes(temp.path() / "blocker", "");
    DataFolder blocked{temp.path() / "blocker" / "data"};
    platform::Settings settings(blocked, log);

    settings.setInt("Coins", 4);
    EXPECT_EQ(settings.getInt("Coins"), 4);
    EXPECT_TRUE(log.contains("settings file could not be written: settings.json"));
}

}  // namespace

// The packaged services file: its values, and what a damaged or wrong file leaves.
#include <gtest/gtest.h>
#include <sys/stat.h>  // Required for: mkfifo

#include "platform/TempFolder.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/Resources.hpp"
#include "platform/sdk/ServiceSettings.hpp"

namespace {

using platform::ServiceSettings;

// The empty log is the real check on the whole file: a value that was refused would have left a
// line there.
TEST(ServiceSettings, ThePackagedFileSwitchesTheHouseAdsOn) {
    platform::Log log(false);
    ServiceSettings s =
        ServiceSettings::load(platform::Resources(platform::Resources::defaultRoot()), log);
    EXPECT_FALSE(s.adAppKey.empty());
    EXPECT_TRUE(s.storeUrl.starts_with("https://"));
    EXPECT_EQ(s.reviewLevels, (std::array<int, 3>{10, 30, 80}));
    EXPECT_TRUE(log.lines().empty());
}

struct Case {
    const char* text;
    const char* logged;  // part of the one log line expected, or "" for none
    std::string adAppKey;
    double rewardedSeconds;
};

// A wrong value costs only its own field. With rewardedSeconds at -1 the key "k" is kept and the
// seconds fall back to 5.0. A text that is no JSON object, even a valid array, gives the defaults
// for everything.
TEST(ServiceSettings, WrongValuesKeepTheirDefaultsAndADamagedFileGivesThemAll) {
    const Case cases[] = {
        {R"({"adAppKey": "k", "rewardedSeconds": 2})", "", "k", 2.0},
        {R"({"adAppKey": "k", "rewardedSeconds": -1})", "\"rewardedSeconds\"", "k", 5.0},
        {R"({"adAppKey": 7, "rewardedSeconds": 1e308})", "\"adAppKey\"", "", 5.0},
        {R"({"adAppKey": "k", "reviewLevels": [10, 30]})", "\"reviewLevels\"", "k", 5.0},
        {R"({"adAppKey": "k", "storeUrl": "file:///etc/passwd"})", "\"storeUrl\"", "k", 5.0},
        {R"({"adAppKey": "k",)", "damaged", "", 5.0},
        {R"(["adAppKey"])", "damaged", "", 5.0},
        {"", "damaged", "", 5.0},
    };
    for (const Case& c : cases) {
        platform::Log log(false);
        ServiceSettings s = ServiceSettings::parse(c.text, log);
        EXPECT_EQ(s.adAppKey, c.adAppKey) << c.text;
        EXPECT_EQ(s.rewardedSeconds, c.rewardedSeconds) << c.text;
        if (std::string(c.logged).empty()) {
            EXPECT_TRUE(log.lines().empty()) << c.text;
        } else {
            // A row may hold more than one wrong value, as the one with the numeric key and 1e308
            // does, so at least one line is asked for and the first is compared.
            ASSERT_GE(log.lines().size(), 1u) << c.text;
            EXPECT_NE(log.lines().front().find(c.logged), std::string::npos) << c.text;
        }
    }
}

TEST(ServiceSettings, AFileThatIsNotARegularFileOrTooLargeGivesTheDefaults) {
    testing_support::TempFolder temp;
    const platform::Resources resources(temp.path());
    std::filesystem::create_directories(temp.path() / "a-folder");
    // Opening a fifo for reading normally blocks until something opens it for writing. The kind of
    // file must be checked before it is opened, or this test would hang.
    ASSERT_EQ(::mkfifo((temp.path() / "a-fifo").c_str(), 0600), 0);
    // Well-formed JSON with a key of 1 << 20 = 1,048,576 characters, so its size is the only
    // reason to refuse it.
    testing_support::writeBytes(temp.path() / "large.json",
                                "{\"adAppKey\": \"" + std::string(1 << 20, 'k') + "\"}");
    struct Case {
        const char* file;
        const char* logged;
    };
    const Case cases[] = {
        {"a-folder", "it is not a regular file"},
        {"a-fifo", "it is not a regular file"},
        {"large.json", "it is larger than"},
        {"missing.json", "it is missing"},
    };
    for (const Case& c : cases) {
        platform::Log log(false);
        // The explicit path replaces the packaged file that load() reads by default. Each bad file
        // must give the defaults and exactly one line with the reason.
        const ServiceSettings s = ServiceSettings::load(resources, log, temp.path() / c.file);
        EXPECT_EQ(s.adAppKey, "") << c.file;
        ASSERT_EQ(log.lines().size(), 1u) << c.file;
        EXPECT_NE(log.lines().front().find(c.logged), std::string::npos) << log.lines().front();
        EXPECT_NE(log.lines().front().find("the defaults are used"), std::string::npos);
    }
}

}  // namespace

/*
 * Reads JSON resources from a temporary folder and checks that a missing, damaged or outside one
 * gives an empty result, with no exception.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/Services.hpp"
#include "platform/TempFolder.hpp"
#include "platform/io/Log.hpp"
#include "platform/io/Resources.hpp"

namespace {

TEST(ResourcesJson, ReadsParsesAndNeverThrows) {
    testing_support::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "tuning");
    testing_support::writeBytes(folder.path() / "tuning" / "good.json", R"({"worlds": [1, 2]})");
    // Breaks off inside the array, so the file can be read but not parsed.
    testing_support::writeBytes(folder.path() / "tuning" / "cut.json", R"({"worlds": [1, )");
    platform::Log log(false);
    platform::Services services;
    services.log = &log;
    const platform::Services previous = platform::services();
    platform::installServices(services);

    const platform::Resources resources(folder.path());
    // The name has no extension; json adds it, as the logged file name below shows.
    const auto good = resources.json("tuning/good");
    ASSERT_TRUE(good.has_value());
    EXPECT_EQ((*good)["worlds"].size(), 2u);
    EXPECT_FALSE(resources.json("tuning/missing").has_value());
    EXPECT_TRUE(log.lines().empty());  // a missing file is for the caller to report
    EXPECT_FALSE(resources.json("tuning/cut").has_value());
    EXPECT_TRUE(log.contains("damaged resource tuning/cut.json"));
    EXPECT_FALSE(resources.json("../outside").has_value());

    // The installed services point to the local log, so the earlier set goes back before that log
    // is destroyed.
    platform::installServices(previous);
}

}  // namespace

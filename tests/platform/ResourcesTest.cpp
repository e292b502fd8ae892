/*
 * Checks that text resources are found under a root folder by a name without extension. The bytes
 * come back unchanged, and a name that is missing, unreadable or outside the root gives an empty
 * optional.
 */
#include <gtest/gtest.h>

#include "platform/ScopedEnvironment.hpp"
#include "platform/TempFolder.hpp"
#include "platform/io/Resources.hpp"

namespace {

using testing_support::ScopedEnvironment;
using testing_support::TempFolder;
using testing_support::writeBytes;

class Resources : public ::testing::Test {
  protected:
    TempFolder temp;
    // Built from the temporary folder's path, so it must stay declared below temp.
    platform::Resources resources{temp.path() / "assets"};

    void SetUp() override {
        std::filesystem::create_directories(temp.path() / "assets" / "Dictionary");
    }
};

TEST_F(Resources, TextIsTheWholeFileByteForByte) {
    // The length is passed because the text holds a zero byte, where a C string would end.
    const std::string words("aa\r\nab\nabc\0tail", 15);
    writeBytes(temp.path() / "assets" / "Dictionary" / "a.txt", words);
    EXPECT_EQ(resources.text("Dictionary/a"), words);
}

TEST_F(Resources, MissingOrUnreadableResourceGivesNothing) {
    std::filesystem::create_directories(temp.path() / "assets" / "Dictionary" / "b.txt");
    EXPECT_EQ(resources.text("Dictionary/z"), std::nullopt);
    EXPECT_EQ(resources.text("Dictionary/b"), std::nullopt);  // a folder, not a file
    EXPECT_EQ(resources.text(""), std::nullopt);
}

TEST_F(Resources, PathsThatLeaveTheAssetsFolderAreRefused) {
    // The file really exists, so an empty result means a refusal and not a missing file.
    writeBytes(temp.path() / "secret.txt", "outside");
    const auto absolute = (temp.path() / "secret").string();
    // The second path starts inside the root and climbs out. The third is absolute, and joining it
    // to the root with std::filesystem would drop the root.
    for (const std::string& path :
         {std::string("../secret"), std::string("Dictionary/../../secret"), absolute}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(resources.text(path), std::nullopt);
    }
}

TEST_F(Resources, DefaultRootFollowsTheEnvironment) {
    ScopedEnvironment assets("PLUMTREL_ASSETS_DIR", "/opt/plumtrel/assets");
    EXPECT_EQ(platform::Resources::defaultRoot(), "/opt/plumtrel/assets");
}

}  // namespace

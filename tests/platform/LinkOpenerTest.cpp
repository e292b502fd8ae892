/*
 * Swaps the opener's launcher for one that only records, so the tests see exactly what would be
 * launched. An address must first be accepted by allow, and open passes it on only when the whole
 * string matches. Refusals and launcher failures come back as false and leave a line in the log.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/io/LinkOpener.hpp"
#include "platform/io/Log.hpp"

namespace {

using platform::Log;

class LinkOpener : public ::testing::Test {
  protected:
    Log log{false};
    // Constructed from log, so it must stay declared below it.
    platform::LinkOpener opener{log};
    std::vector<std::string> launched;  // addresses handed to the launcher
    // Read through the captured this at each launch, so a test can change it after SetUp.
    bool launcherSucceeds = true;       // what the recording launcher reports

    void SetUp() override {
        opener.setLauncher([this](const std::string& url) {
            launched.push_back(url);
            return launcherSucceeds;
        });
        // The address holds an ampersand, a dollar sign, brackets and a space, so any escaping or
        // splitting on the way to the launcher would show.
        opener.allow("https://example.com/studio?ref=game&x=$(touch /tmp/pwned)");
    }
};

TEST_F(LinkOpener, ConfiguredAddressReachesTheLauncherUnchanged) {
    EXPECT_TRUE(opener.open("https://example.com/studio?ref=game&x=$(touch /tmp/pwned)"));
    EXPECT_EQ(launched, std::vector<std::string>{
                            "https://example.com/studio?ref=game&x=$(touch /tmp/pwned)"});
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(LinkOpener, AddressesThatAreNotConfiguredAreRefused) {
    // The second entry is the allowed address without its query and the third has an extra
    // trailing space, so neither a prefix nor a trimmed match is enough.
    for (const std::string url : {"https://evil.example/", "https://example.com/studio",
                                  "https://example.com/studio?ref=game&x=$(touch /tmp/pwned) "}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(opener.open(url));
        EXPECT_TRUE(log.contains("refused to open a link that is not configured: " + url));
    }
    EXPECT_TRUE(launched.empty());
}

TEST_F(LinkOpener, OnlyHttpsAddressesCanBeConfigured) {
    for (const std::string url :
         {"http://example.com/", "file:///etc/passwd", "javascript:alert(1)",
          "-https://example.com/", "https://", " https://example.com/"}) {
        SCOPED_TRACE(url);
        opener.allow(url);
        EXPECT_TRUE(
            log.contains("refused to configure a link that is not an https:// address: " + url));
        // A refused address must not have been stored either, so opening it fails too.
        EXPECT_FALSE(opener.open(url));
    }
    EXPECT_TRUE(launched.empty());
}

TEST_F(LinkOpener, LauncherFailureIsLoggedAndReported) {
    launcherSucceeds = false;
    EXPECT_FALSE(opener.open("https://example.com/studio?ref=game&x=$(touch /tmp/pwned)"));
    EXPECT_TRUE(log.contains(
        "could not open the link: https://example.com/studio?ref=game&x=$(touch /tmp/pwned)"));
}

}  // namespace

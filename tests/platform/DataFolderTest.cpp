/*
 * Runs the data folder against the real file system: replacing whole files, refusing names and
 * kinds of file it must not touch, keeping damaged copies under numbered names, tidying up on
 * opening, and choosing the default path. The fixture puts the data folder one level below its
 * temporary folder, so a test can place things beside it and check that they stay untouched. Most
 * results are judged twice, by what the call returns and by what is then on disk. The data folder
 * does not exist until a write or the test itself creates it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>  // Required for: mkfifo
#include <unistd.h>    // Required for: getpid

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/ScopedEnvironment.hpp"
#include "platform/TempFolder.hpp"
#include "platform/io/DataFolder.hpp"

namespace {

using testing_support::readBytes;
using testing_support::ScopedEnvironment;
using testing_support::TempFolder;
using testing_support::writeBytes;

// Sorted, because a directory iterator gives no fixed order and the tests compare whole lists.
// Subfolders are listed by name but not entered, and a folder that does not exist throws.
std::vector<std::string> entriesOf(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class DataFolder : public ::testing::Test {
  protected:
    // Declared before the data folder, whose initialiser needs its path; members are built in this
    // order and destroyed in reverse.
    TempFolder temp;
    platform::DataFolder folder{temp.path() / "data"};
    int writes = 0;  // times the written hook ran

    void SetUp() override {
        // Counts writes through this object only; a test that opens a second data folder has to
        // give it a hook of its own.
        folder.onWritten([this] { ++writes; });
    }
};

TEST_F(DataFolder, WriteCreatesTheFolderAndReplacesTheTextExactly) {
    // Longer than the text that follows, so any tail left by writing over it in place would show
    // in the read.
    ASSERT_TRUE(folder.write("stars.json", "a much longer first text than the second"));
    // The length is passed because the text holds a nul: 4 letters, 2 line-end characters, 3
    // letters, the nul and 3 letters make 13. Without it the string would end after 9.
    const std::string binary("line\r\nnul\0end", 13);
    ASSERT_TRUE(folder.write("stars.json", binary));

    EXPECT_EQ(folder.read("stars.json"), binary);
    // A single entry also shows that no temporary file stayed behind.
    EXPECT_EQ(entriesOf(folder.path()), std::vector<std::string>{"stars.json"});
    EXPECT_EQ(writes, 2);
}

TEST_F(DataFolder, WriteIntoAFolderThatCannotBeCreatedFailsAndLeavesNothing) {
    // A plain file in the middle of the path stops the folder from being created whoever runs the
    // test, whereas permission bits would not stop root.
    writeBytes(temp.path() / "blocker", "a file where the folder's parent should be");
    platform::DataFolder blocked{temp.path() / "blocker" / "data"};
    bool hookRan = false;
    blocked.onWritten([&] { hookRan = true; });

    EXPECT_FALSE(blocked.write("settings.json", "{}"));
    EXPECT_FALSE(hookRan);
    EXPECT_EQ(entriesOf(temp.path()), std::vector<std::string>{"blocker"});
    EXPECT_EQ(readBytes(temp.path() / "blocker"), "a file where the folder's parent should be");
}

TEST_F(DataFolder, FailedReplaceKeepsTheTargetAndRemovesTheTemporaryFile) {
    // A folder in place of the target makes the final rename fail after the text was written.
    std::filesystem::create_directories(folder.path() / "skins.txt");
    // Gives the folder something to lose, so the read below shows it was neither emptied nor
    // replaced.
    writeBytes(folder.path() / "skins.txt" / "inside", "kept");

    EXPECT_FALSE(folder.write("skins.txt", "0\n1\n"));
    EXPECT_EQ(entriesOf(folder.path()), std::vector<std::string>{"skins.txt"});
    EXPECT_EQ(readBytes(folder.path() / "skins.txt" / "inside"), "kept");
    EXPECT_EQ(writes, 0);
}

TEST_F(DataFolder, NamesThatLeaveTheFolderAreRefused) {
    ASSERT_TRUE(folder.write("inside.txt", "x"));
    // This file really exists, so the empty results below come from refusing the name and not from
    // a missing file.
    writeBytes(temp.path() / "outside.txt", "outside");
    // A name must be a single entry of the folder: even "sub/inside.txt", which would stay below
    // it, is refused, and "." would mean the folder itself.
    for (const std::string name :
         {"../outside.txt", "sub/inside.txt", "..", ".", "", "/etc/hostname"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(folder.exists(name));
        EXPECT_EQ(folder.read(name), std::nullopt);
        EXPECT_FALSE(folder.write(name, "overwritten"));
        EXPECT_EQ(folder.setAside(name), std::nullopt);
    }
    EXPECT_EQ(readBytes(temp.path() / "outside.txt"), "outside");
    EXPECT_EQ(entriesOf(folder.path()), std::vector<std::string>{"inside.txt"});
}

TEST_F(DataFolder, SetAsideMovesTheFileAndNeverReplacesAnOlderDamagedCopy) {
    EXPECT_EQ(folder.setAside("stars.json"), std::nullopt);

    ASSERT_TRUE(folder.write("stars.json", "first"));
    ASSERT_EQ(folder.setAside("stars.json"), folder.path() / "stars.json.damaged");
    ASSERT_TRUE(folder.write("stars.json", "second"));
    ASSERT_EQ(folder.setAside("stars.json"), folder.path() / "stars.json.damaged-2");
    // Copies share the numbering with files set aside. The text comes from the caller, so this
    // works although stars.json has just been moved away.
    EXPECT_EQ(folder.keepCopy("stars.json", "third"), folder.path() / "stars.json.damaged-3");

    EXPECT_FALSE(folder.exists("stars.json"));
    EXPECT_EQ(folder.read("stars.json.damaged"), "first");
    EXPECT_EQ(folder.read("stars.json.damaged-2"), "second");
    EXPECT_EQ(folder.read("stars.json.damaged-3"), "third");
}

TEST_F(DataFolder, SetAsideAndCopiesTakeTheNextNameWhenOneIsAFolder) {
    ASSERT_TRUE(folder.write("stars.json", "damaged"));
    std::filesystem::create_directory(folder.path() / "stars.json.damaged");
    // Keeping a copy leaves the original where it is, which is why it can still be set aside on
    // the next line.
    EXPECT_EQ(folder.keepCopy("stars.json", "copy"), folder.path() / "stars.json.damaged-2");
    EXPECT_EQ(folder.setAside("stars.json"), folder.path() / "stars.json.damaged-3");
    EXPECT_EQ(folder.read("stars.json.damaged-2"), "copy");
    EXPECT_EQ(folder.read("stars.json.damaged-3"), "damaged");
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "stars.json.damaged"));
    EXPECT_EQ(folder.keepCopy("../stars.json", "copy"), std::nullopt);
}

TEST_F(DataFolder, WhatIsNotARegularFileOrIsTooLargeIsRefusedAndSetAside) {
    writeBytes(temp.path() / "outside.txt", "root:x:0:0");
    // One byte over the limit; the end of the test writes and reads a file of exactly the limit,
    // so both sides of the boundary are covered.
    const std::string large(platform::DataFolder::kLargestFile + 1, '1');
    struct Case {
        std::string name;
        std::function<void(const std::filesystem::path&)> make;
        std::string why;
    };
    const Case cases[] = {
        {"link.txt",
         [&](const auto& file) {
             std::filesystem::create_symlink(temp.path() / "outside.txt", file);
         },
         "is not a regular file"},
        {"dangling.txt",
         [&](const auto& file) { std::filesystem::create_symlink(temp.path() / "gone", file); },
         "is not a regular file"},
        {"folder.txt", [](const auto& file) { std::filesystem::create_directory(file); },
         "is not a regular file"},
        {"fifo.txt", [](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         "is not a regular file"},
        {"large.txt", [&](const auto& file) { writeBytes(file, large); },
         "is larger than 1048576 bytes"},
    };
    std::filesystem::create_directories(folder.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = folder.path() / c.name;
        c.make(file);
        // True for the dangling link too: the entry itself counts, not what it points to.
        EXPECT_TRUE(folder.exists(c.name));
        std::string why;
        EXPECT_EQ(folder.read(c.name, &why), std::nullopt);  // a fifo does not block it
        EXPECT_EQ(why, c.why);
        // Refusing to read does not prevent moving: the entry is renamed as it is, whatever its
        // kind. Each case has its own name, so none needs a number.
        EXPECT_EQ(folder.setAside(c.name), folder.path() / (c.name + ".damaged"));
        EXPECT_FALSE(folder.exists(c.name));
    }
    EXPECT_EQ(readBytes(temp.path() / "outside.txt"), "root:x:0:0");  // a link is never followed
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "link.txt.damaged"));
    std::string why;
    EXPECT_EQ(folder.read("missing.txt", &why), std::nullopt);
    EXPECT_EQ(why, "is missing");
    const std::string largest(platform::DataFolder::kLargestFile, '1');
    ASSERT_TRUE(folder.write("largest.txt", largest));
    EXPECT_EQ(folder.read("largest.txt"), largest);
}

TEST_F(DataFolder, OpeningRemovesTemporaryFilesLeftByWritesThatDied) {
    const std::string gone = "999999999";  // beyond any process id the system hands out
    // A leftover carrying this running process's own id is still expected to go, unlike one
    // carrying the id of another live process.
    const std::string own = std::to_string(::getpid());
    const std::vector<std::string> leftovers = {"settings.json.tmp-" + gone + "-0",
                                                "stars.json.tmp-" + gone + "-12",
                                                "settings.json.damaged.tmp-" + own + "-3"};
    // Only a name followed by ".tmp-", a process id, a dash and a number is taken for a leftover.
    // "notes.tmp-" lacks both numbers and "x.tmp-12-ab" ends in letters, so both stay.
    const std::vector<std::string> kept = {"notes.tmp-",        "x.tmp-12-ab",       ".tmp-1-2",
                                           "skins.txt.tmp-1-0",  // process 1 still runs
                                           "settings.json",     "stars.json.damaged"};
    std::filesystem::create_directories(folder.path());
    for (const auto& name : leftovers)
        writeBytes(folder.path() / name, "half a wri");
    for (const auto& name : kept)
        writeBytes(folder.path() / name, "kept");
    std::filesystem::create_directory(folder.path() / ("a.tmp-" + gone + "-1"));

    // Tidying happens on construction. The fixture's own folder was opened before these files
    // existed, so a second one is opened on the same path.
    platform::DataFolder reopened{folder.path()};
    auto expected = kept;
    expected.push_back("a.tmp-" + gone + "-1");  // a folder is not a file that a write left
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entriesOf(folder.path()), expected);
    platform::DataFolder missing{temp.path() / "not-there"};  // nothing to tidy, no error
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "not-there"));
}

TEST_F(DataFolder, DefaultFolderPrefersTheGameVariableThenXdgThenHome) {
    struct Case {
        std::optional<std::string> dataDir, xdgDataHome, home;
        std::filesystem::path expected;
    };
    // The game's variable is used as it stands, while the other two get a subfolder added. A
    // relative XDG path is passed over, so the third case falls through to the home folder.
    const Case cases[] = {
        {"/games/save", "/xdg", "/home/p", "/games/save"},
        {std::nullopt, "/xdg", "/home/p", "/xdg/plumtrel"},
        {std::nullopt, "relative/xdg", "/home/p", "/home/p/.local/share/plumtrel"},
        {std::nullopt, std::nullopt, "/home/p", "/home/p/.local/share/plumtrel"},
    };
    for (const auto& c : cases) {
        // All three variables are given in every case, so nothing inherited from the test run
        // decides the result. The guards live to the end of the loop body and so cover the call.
        ScopedEnvironment dataDir("PLUMTREL_DATA_DIR", c.dataDir);
        ScopedEnvironment xdg("XDG_DATA_HOME", c.xdgDataHome);
        ScopedEnvironment home("HOME", c.home);
        EXPECT_EQ(platform::DataFolder::defaultFolder(), c.expected);
    }
}

}  // namespace

/*
 * Checks how the data folder is chosen, prepared and written under. ChooseDataFolder works out a
 * path from the command line and the environment, PrepareDataFolder also creates it or gives an
 * error, and AppendLineUnder adds lines to files below a folder. The tests that need real files do
 * their work in a TempFolder.
 */
#include "platform/prefs/data_folder.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/platform/prefs/temp_folder.h"

namespace {

using engine::DataFolderEnvironment;

TEST(DataFolder, ComesFromTheCommandLineThenXdgThenHome) {
    struct Case {
        const char* given;
        DataFolderEnvironment environment;
        const char* expected;
    };
    // The first usable source wins, and an empty string counts as unset. A folder given on the
    // command line is taken as it stands, while the name is added to the XDG and home paths:
    // "/xdg" becomes "/xdg/tarnwick".
    const Case cases[] = {
        {"/saves/here", {"/xdg", "/home/ann"}, "/saves/here"},
        {"", {"/xdg", "/home/ann"}, "/xdg/tarnwick"},
        // The base directory rules ignore a relative XDG_DATA_HOME.
        {"", {"relative/xdg", "/home/ann"}, "/home/ann/.local/share/tarnwick"},
        {"", {"", "/home/ann"}, "/home/ann/.local/share/tarnwick"},
        {"", {"", ""}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::ChooseDataFolder("tarnwick", c.given, c.environment), c.expected)
            << "given '" << c.given << "', XDG_DATA_HOME '" << c.environment.xdg_data_home << "'";
    }
}

TEST(DataFolder, IsCreatedWhenMissingAndRefusedWhenAFileIsInTheWay) {
    tests::TempFolder folder;
    // Neither "xdg" nor the folder below it exists yet, so two levels have to be made.
    engine::PreparedFolder made = engine::PrepareDataFolder("tarnwick", {}, {(folder / "xdg").string(), ""});
    EXPECT_EQ(made.error, "");
    EXPECT_EQ(made.path, folder / "xdg" / "tarnwick");
    EXPECT_TRUE(std::filesystem::is_directory(made.path));

    tests::WriteBytes(folder / "file", "");
    engine::PreparedFolder blocked = engine::PrepareDataFolder("tarnwick", folder / "file", {});
    EXPECT_TRUE(blocked.path.empty());
    EXPECT_NE(blocked.error.find((folder / "file").string()), std::string::npos) << blocked.error;

    // With no source there is no path to prepare, and that must come back as an error.
    EXPECT_NE(engine::PrepareDataFolder("tarnwick", {}, {"", ""}).error, "");
}

}  // namespace

namespace {

// Lines go only under the folder: a path that leaves it, or none, writes nothing.
TEST(DataFolder, AppendsLinesOnlyUnderItsFolder) {
    tests::TempFolder folder;
    // The first call also has to create "Resources"; the second must add to the file, not replace
    // it.
    EXPECT_TRUE(engine::AppendLineUnder(folder.Path(), "Resources/test.txt", "1,2,3"));
    EXPECT_TRUE(engine::AppendLineUnder(folder.Path(), "Resources/test.txt", "4,5,6"));
    std::ifstream in(folder.Path() / "Resources/test.txt");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "1,2,3\n4,5,6\n");
    // The third path starts inside the folder and climbs out later, so looking at its first part
    // alone would not catch it.
    for (const char* outside : {"../escape.txt", "/tmp/escape.txt", "a/../../escape.txt", ""})
        EXPECT_FALSE(engine::AppendLineUnder(folder.Path(), outside, "x")) << outside;
    EXPECT_FALSE(std::filesystem::exists(folder.Path().parent_path() / "escape.txt"));
    EXPECT_FALSE(engine::AppendLineUnder("", "test.txt", "x"));
}

}  // namespace

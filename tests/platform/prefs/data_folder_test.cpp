#include "platform/prefs/data_folder.h"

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
    engine::PreparedFolder made = engine::PrepareDataFolder("tarnwick", {}, {(folder / "xdg").string(), ""});
    EXPECT_EQ(made.error, "");
    EXPECT_EQ(made.path, folder / "xdg" / "tarnwick");
    EXPECT_TRUE(std::filesystem::is_directory(made.path));

    tests::WriteBytes(folder / "file", "");
    engine::PreparedFolder blocked = engine::PrepareDataFolder("tarnwick", folder / "file", {});
    EXPECT_TRUE(blocked.path.empty());
    EXPECT_NE(blocked.error.find((folder / "file").string()), std::string::npos) << blocked.error;

    EXPECT_NE(engine::PrepareDataFolder("tarnwick", {}, {"", ""}).error, "");
}

}  // namespace

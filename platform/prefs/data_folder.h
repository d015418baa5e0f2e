#pragma once
// Where a program keeps its player's data: the folder given on the command line, else $XDG_DATA_HOME/<program>
// when that is an absolute path, else ~/.local/share/<program>. PrepareDataFolder also creates it when missing.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct DataFolderEnvironment {
    std::string xdg_data_home;  // empty when unset
    std::string home;           // $HOME, else the home folder of the user's account; empty when neither exists
};

DataFolderEnvironment ReadDataFolderEnvironment();

// Empty when there is no folder given and no home to put one in.
std::filesystem::path ChooseDataFolder(std::string_view program, const std::filesystem::path& given,
                                       const DataFolderEnvironment& environment);

struct PreparedFolder {
    std::filesystem::path path;  // absolute; empty on failure
    std::string error;
};
// given may be empty. Reads the environment itself.
PreparedFolder PrepareDataFolder(std::string_view program, const std::filesystem::path& given);
PreparedFolder PrepareDataFolder(std::string_view program, const std::filesystem::path& given,
                                 const DataFolderEnvironment& environment);

// Appends `line` and a line feed to the file `relative` under `folder`, creating the file and its folders when
// missing. `relative` must stay inside `folder` (no root, no ".."): anything else is refused, as is a failed write.
bool AppendLineUnder(const std::filesystem::path& folder, const std::filesystem::path& relative, std::string_view line);

}  // namespace engine

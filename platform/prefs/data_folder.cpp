/*
 * Picks and creates the folder for a program's data, and appends lines to files below it. The
 * environment is read into a plain struct first, so that the choice itself depends on nothing but
 * its arguments. Failures come back as an error text or false.
 */
#include "platform/prefs/data_folder.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

namespace engine {

DataFolderEnvironment ReadDataFolderEnvironment() {
    DataFolderEnvironment environment;
    if (const char* xdg = std::getenv("XDG_DATA_HOME")) environment.xdg_data_home = xdg;
    if (const char* home = std::getenv("HOME")) environment.home = home;
    // A HOME that is set but empty counts as unset, so the account's entry is asked in both cases.
    if (environment.home.empty()) {
        if (const passwd* account = getpwuid(getuid()); account && account->pw_dir) environment.home = account->pw_dir;
    }
    return environment;
}

std::filesystem::path ChooseDataFolder(std::string_view program, const std::filesystem::path& given,
                                       const DataFolderEnvironment& environment) {
    if (!given.empty()) return given;
    // The base directory rules say a relative XDG_DATA_HOME is to be ignored.
    std::filesystem::path xdg = environment.xdg_data_home;
    if (xdg.is_absolute()) return xdg / program;
    if (environment.home.empty()) return {};
    return std::filesystem::path(environment.home) / ".local" / "share" / program;
}

PreparedFolder PrepareDataFolder(std::string_view program, const std::filesystem::path& given) {
    return PrepareDataFolder(program, given, ReadDataFolderEnvironment());
}

PreparedFolder PrepareDataFolder(std::string_view program, const std::filesystem::path& given,
                                 const DataFolderEnvironment& environment) {
    std::filesystem::path chosen = ChooseDataFolder(program, given, environment);
    if (chosen.empty()) return {{}, "no data folder: HOME is not set and the account has no home folder"};
    std::error_code code;
    std::filesystem::path path = std::filesystem::absolute(chosen, code);
    // Finding the folder already there sets no error, so a second start passes through here as
    // well.
    if (!code) std::filesystem::create_directories(path, code);
    if (code) return {{}, fmt::format("cannot create the data folder {}: {}", chosen.string(), code.message())};
    if (!std::filesystem::is_directory(path, code)) {
        return {{}, fmt::format("the data folder {} is not a folder", path.string())};
    }
    return {path, {}};
}

bool AppendLineUnder(const std::filesystem::path& folder, const std::filesystem::path& relative,
                     std::string_view line) {
    // A rooted path has to be refused before the join: operator/ would drop `folder` and keep the
    // rooted path alone.
    if (folder.empty() || relative.empty() || relative.has_root_path()) return false;
    // Whole parts are compared: "a..b" passes, while "a/../b" is refused even though it would end
    // up inside.
    for (const auto& part : relative) {
        if (part == "..") return false;
    }
    std::filesystem::path file = folder / relative;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (!out) return false;
    out << line << '\n';
    // Buffered bytes may reach the file only at the close, so the stream is tested after it to
    // catch a late write error.
    out.close();
    return bool(out);
}

}  // namespace engine

// Files that the game loads by relative path: "tables/LevelTime.txt", "models/tools/saw.glb".
//
// A path is looked up in each root in turn: first the committed data (`resources/`), then the baked art (`baked/`),
// so that a file placed in resources/ replaces the baked one of the same name. Both roots sit beside the program.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
public:
    // Sets the roots to resources/ and baked/ beside the running program, or under `base` when given.
    static void UseDefaultRoots(const std::filesystem::path& base = {});
    static void SetRoots(std::vector<std::filesystem::path> roots);
    static const std::vector<std::filesystem::path>& roots();

    // The full path of the first root that has the file, or empty.
    static std::filesystem::path Find(std::string_view relative);
    // The file's bytes; a checked error naming the path when no root has it.
    static std::string ReadText(std::string_view relative);
    static std::optional<std::string> TryReadText(std::string_view relative);
    // Relative paths of the files under a folder in every root, without duplicates, sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);
};

}  // namespace engine

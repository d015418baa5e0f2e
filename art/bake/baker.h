// Bakes a list of recipes into an output folder: only those whose sources changed or whose files are missing,
// several at once, each file written atomically. Used by the bake program and by the tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "art/bake/recipe.h"

namespace art {

struct BakeOptions {
    std::filesystem::path artFolder;
    std::filesystem::path outFolder;
    int jobs = 0;                                   // 0: one a hardware thread
    std::string only;                               // a recipe's name or a prefix of names such as "patients/"
    std::function<void(const std::string&)> print;  // a line of progress; called under a lock
};

struct BakeReport {
    std::vector<std::string> baked;  // in the order in which they finished
    std::vector<std::string> unchanged;
    std::vector<std::string> failed;  // with the reason, "name: what went wrong"
    uint64_t totalBytes = 0;          // of every file that the selected recipes own now
    double seconds = 0;
};

BakeReport Bake(const std::vector<Recipe>& recipes, const BakeOptions& options);

}  // namespace art

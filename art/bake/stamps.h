// The stamp file in the output folder remembers, for each recipe, the hash of its sources when it was last baked
// and the files that it wrote. A recipe whose hash still matches and whose files are all present is not baked again.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace art {

struct Stamp {
    std::string hash;
    std::vector<std::string> files;  // paths under the output folder
    bool operator==(const Stamp&) const = default;
};

using Stamps = std::map<std::string, Stamp>;  // by recipe name

inline constexpr const char* kStampFileName = ".bake-stamps";

// A missing or unreadable stamp file reads as empty, which only means that everything is baked again.
Stamps ReadStamps(const std::filesystem::path& outFolder);
void WriteStamps(const std::filesystem::path& outFolder, const Stamps& stamps);

}  // namespace art

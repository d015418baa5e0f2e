#include "art/bake/source_hash.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fmt/format.h>

namespace art {
namespace fs = std::filesystem;

namespace {

// 64-bit FNV-1a: plenty for telling edits apart, and stable across compilers and runs.
struct Fnv {
    uint64_t state = 14695981039346656037ull;
    void Add(std::string_view bytes) {
        for (unsigned char c : bytes) state = (state ^ c) * 1099511628211ull;
    }
    void AddWithLength(std::string_view bytes) {
        Add(std::to_string(bytes.size()));
        Add(":");
        Add(bytes);
    }
};

std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every regular file at or below `source`, as paths relative to the art folder, sorted so the hash ignores
// the order in which the file system lists them.
std::vector<std::string> FilesOf(const fs::path& artFolder, const std::string& source) {
    const fs::path root = artFolder / source;
    if (!fs::exists(root)) throw std::runtime_error(fmt::format("recipe source {} does not exist", source));
    std::vector<std::string> files;
    if (fs::is_regular_file(root)) {
        files.push_back(source);
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), artFolder).generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::string HashSources(const fs::path& artFolder, const std::vector<std::string>& sources) {
    std::vector<std::string> files;
    for (const auto& source : sources) {
        auto more = FilesOf(artFolder, source);
        files.insert(files.end(), more.begin(), more.end());
    }
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());

    Fnv hash;
    for (const auto& file : files) {
        hash.AddWithLength(file);
        hash.AddWithLength(ReadWhole(artFolder / file));
    }
    return fmt::format("{:016x}", hash.state);
}

}  // namespace art

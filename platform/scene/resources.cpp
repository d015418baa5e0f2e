/*
 * Looks files up by relative path through an ordered list of root folders shared by the whole
 * process. Reading goes from ReadText to TryReadText to Find, so the precedence of roots is
 * settled in Find alone, while List gathers from all of them.
 */
#include "platform/scene/resources.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <unistd.h>

#include "platform/scene/handle.h"

namespace engine {
namespace {

std::vector<std::filesystem::path>& Roots() {
    static std::vector<std::filesystem::path> roots;
    return roots;
}

std::filesystem::path ProgramFolder() {
    std::error_code ec;
    // The link names the running executable on Linux, so the roots don't depend on the working
    // directory. That directory is only the fallback when the link can't be read.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

}  // namespace

void Resources::UseDefaultRoots(const std::filesystem::path& base) {
    auto folder = base.empty() ? ProgramFolder() : base;
    SetRoots({folder / "resources", folder / "baked"});
}

void Resources::SetRoots(std::vector<std::filesystem::path> roots) { Roots() = std::move(roots); }

const std::vector<std::filesystem::path>& Resources::roots() {
    // An empty list counts as not set: after SetRoots({}) the next look-up installs the defaults.
    if (Roots().empty()) UseDefaultRoots();
    return Roots();
}

std::filesystem::path Resources::Find(std::string_view relative) {
    for (auto& root : roots()) {
        auto p = root / relative;
        std::error_code ec;
        // The error_code form makes a missing path simply false instead of an exception, and the
        // search moves on to the next root. A folder of that name doesn't match.
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return {};
}

std::optional<std::string> Resources::TryReadText(std::string_view relative) {
    auto p = Find(relative);
    if (p.empty()) return std::nullopt;
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Resources::ReadText(std::string_view relative) {
    auto text = TryReadText(relative);
    if (!text) throw CheckedError("no resource " + std::string(relative));
    return *text;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    // The set both sorts the paths and merges a file found in several roots into one entry.
    std::set<std::string> found;
    for (auto& root : roots()) {
        auto dir = root / folder;
        std::error_code ec;
        if (!std::filesystem::is_directory(dir, ec)) continue;
        for (auto& entry : std::filesystem::recursive_directory_iterator(dir, ec)) {
            // The extension is compared with its dot: ".glb" matches saw.glb, "glb" doesn't.
            if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
            // Relative to the root rather than to `folder`, so a result can be handed straight to
            // Find or ReadText.
            found.insert(std::filesystem::relative(entry.path(), root).generic_string());
        }
    }
    return {found.begin(), found.end()};
}

}  // namespace engine

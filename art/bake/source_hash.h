// A recipe's sources reduced to one content hash, so that the baker can tell whether anything it is made from changed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace art {

// Hashes every file under the given files or folders of `artFolder`, by path and content, in a fixed order.
// A source that does not exist is an error: a recipe that lists a wrong name would otherwise never be baked again.
std::string HashSources(const std::filesystem::path& artFolder, const std::vector<std::string>& sources);

}  // namespace art

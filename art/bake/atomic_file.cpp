#include "art/bake/atomic_file.h"

#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <unistd.h>

namespace art {

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    // The process id keeps two bakes into the same folder from sharing a temporary file.
    const auto temporary = std::filesystem::path(path).concat(fmt::format(".tmp{}", getpid()));
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) throw std::runtime_error(fmt::format("cannot write {}", temporary.string()));
    }
    std::filesystem::rename(temporary, path);
}

}  // namespace art

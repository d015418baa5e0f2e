#include "platform/prefs/folder_lock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

std::string HolderOf(int descriptor) {
    char text[32] = {};
    ssize_t length = pread(descriptor, text, sizeof text - 1, 0);
    std::string holder(text, length > 0 ? static_cast<size_t>(length) : 0);
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
    return holder.empty() ? "another process" : "process " + holder;
}

}  // namespace

FolderLock::Taken FolderLock::Take(const std::filesystem::path& file) {
    int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) return {nullptr, fmt::format("cannot open {}: {}", file.string(), std::strerror(errno))};
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        int error = errno;
        std::string message =
            error == EWOULDBLOCK
                ? fmt::format("{} is in use by another copy ({} holds {}); only one may use a data folder at a time",
                              file.parent_path().string(), HolderOf(descriptor), file.filename().string())
                : fmt::format("cannot lock {}: {}", file.string(), std::strerror(error));
        close(descriptor);
        return {nullptr, message};
    }
    // The id is only for the message of whoever is refused next, so failing to write it is no reason to refuse.
    std::string id = fmt::format("{}\n", getpid());
    if (ftruncate(descriptor, 0) != 0 || pwrite(descriptor, id.data(), id.size(), 0) < 0) {
        // Nothing to do: the lock itself is held.
    }
    return {std::unique_ptr<FolderLock>(new FolderLock(descriptor)), {}};
}

FolderLock::~FolderLock() { close(descriptor_); }

}  // namespace engine

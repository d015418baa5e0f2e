#pragma once
// FolderLock: an advisory lock (flock) on a lock file, held from Take until the lock is destroyed, that the system
// drops by itself when the process dies, however it dies.
//
// - Take fails at once, never waits, when someone holds the lock; the error names the holder's process id, which
//   the holder writes into the file.
// - Separate opens conflict even within one process, so a second store in the same process is refused too.
// - The file stays behind when the lock goes: removing it would let two processes lock two different files.

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class FolderLock {
public:
    struct Taken {
        std::unique_ptr<FolderLock> lock;  // null when refused
        std::string error;
    };
    static Taken Take(const std::filesystem::path& file);

    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    explicit FolderLock(int descriptor) : descriptor_(descriptor) {}

    int descriptor_;
};

}  // namespace engine

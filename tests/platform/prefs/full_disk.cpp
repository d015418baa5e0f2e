/*
 * Puts a file layer of its own in front of SQLite's default one and lets writes fail with
 * SQLITE_FULL while a flag is set. Open has the real layer open the file in the space behind our
 * record, and each method then steps over that record to pass its call on. The layer and the flag
 * are globals shared by every open file, so SetFull also affects databases that are already open.
 */
#include "tests/platform/prefs/full_disk.h"

#include <sqlite3.h>

namespace tests {
namespace {

// Set by the constructor before any file can be opened through this layer; the record belongs to
// SQLite.
sqlite3_vfs* real_vfs = nullptr;
sqlite3_vfs full_vfs;
bool disk_full = false;

// Our file record, followed in the same allocation by the real layer's own.
struct File {
    sqlite3_file base;
};

// Adding 1 to a File pointer skips sizeof(File) bytes, which is where Open had the real layer put
// its record. The room for both comes from szOsFile.
sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<sqlite3_file*>(reinterpret_cast<File*>(file) + 1); }
const sqlite3_io_methods& RealMethods(sqlite3_file* file) { return *Real(file)->pMethods; }

int Close(sqlite3_file* f) { return RealMethods(f).xClose(Real(f)); }
int Read(sqlite3_file* f, void* data, int size, sqlite3_int64 offset) {
    return RealMethods(f).xRead(Real(f), data, size, offset);
}
int Write(sqlite3_file* f, const void* data, int size, sqlite3_int64 offset) {
    // Returns before the real file is touched, so a refused write leaves no partial data. Reads,
    // locks and syncs still go through, which is why an existing database stays readable on a full
    // disk.
    if (disk_full) return SQLITE_FULL;
    return RealMethods(f).xWrite(Real(f), data, size, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return RealMethods(f).xTruncate(Real(f), size); }
int Sync(sqlite3_file* f, int flags) { return RealMethods(f).xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return RealMethods(f).xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return RealMethods(f).xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return RealMethods(f).xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return RealMethods(f).xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return RealMethods(f).xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return RealMethods(f).xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return RealMethods(f).xDeviceCharacteristics(Real(f)); }
// The shared memory calls, which write-ahead logging uses, and the Fetch pair are passed on
// without a look at the real table's version, so the real layer must offer version 3 as the table
// below does.
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return RealMethods(f).xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int count, int flags) {
    return RealMethods(f).xShmLock(Real(f), offset, count, flags);
}
void ShmBarrier(sqlite3_file* f) { RealMethods(f).xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int remove) { return RealMethods(f).xShmUnmap(Real(f), remove); }
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int size, void** out) {
    return RealMethods(f).xFetch(Real(f), offset, size, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* data) {
    return RealMethods(f).xUnfetch(Real(f), offset, data);
}

// In the order of the structure's fields.
const sqlite3_io_methods methods = {3,
                                    Close,
                                    Read,
                                    Write,
                                    Truncate,
                                    Sync,
                                    FileSize,
                                    Lock,
                                    Unlock,
                                    CheckReservedLock,
                                    FileControl,
                                    SectorSize,
                                    DeviceCharacteristics,
                                    ShmMap,
                                    ShmLock,
                                    ShmBarrier,
                                    ShmUnmap,
                                    Fetch,
                                    Unfetch};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* out_flags) {
    file->pMethods = nullptr;
    // The real layer is handed its own record, not the wrapper's, together with the space reserved
    // for its file.
    int code = real_vfs->xOpen(real_vfs, name, Real(file), flags, out_flags);
    // SQLite closes a file whose methods are set even when opening failed, so ours go on exactly when the real ones do.
    if (Real(file)->pMethods) file->pMethods = &methods;
    return code;
}

}  // namespace

FullDisk::FullDisk() {
    // Null asks for the current default. With a second FullDisk alive that would be full_vfs
    // itself, and Open would call itself without end.
    real_vfs = sqlite3_vfs_find(nullptr);
    // Everything but opening is the real layer's, with its own settings, so that paths and locks behave as always.
    full_vfs = *real_vfs;
    // The link was copied from SQLite's list of layers and means nothing in this record.
    full_vfs.pNext = nullptr;
    full_vfs.zName = "full-disk";
    full_vfs.szOsFile = static_cast<int>(sizeof(File)) + real_vfs->szOsFile;
    full_vfs.xOpen = Open;
    disk_full = false;
    // The 1 makes this the default, so code that names no layer gets it, while a database opened
    // with "unix" goes past it.
    sqlite3_vfs_register(&full_vfs, 1);
}

FullDisk::~FullDisk() {
    sqlite3_vfs_unregister(&full_vfs);
    // The real layer never left the list; registering it again only makes it the default once
    // more.
    sqlite3_vfs_register(real_vfs, 1);
}

void FullDisk::SetFull(bool full) { disk_full = full; }

}  // namespace tests

#pragma once
// PrefsFile: the SQLite database under a PrefsStore, one table prefs(key TEXT PRIMARY KEY, value) in WAL mode.
//
// - Values keep their own type in the untyped value column: INTEGER, REAL or TEXT. A row holding anything else (a
//   NULL, a blob, an integer too big for an int) is left in the file, logged and not loaded.
// - Opening a file that is not a database, is corrupt or has another schema moves it aside under a time-stamped
//   name (with its -wal and -shm files) and starts a fresh one: the player's data is never deleted.
// - Write applies one set of changes in one transaction, synced before it returns true. On failure the file keeps
//   its last complete state.
// - Every statement binds its values; no text is ever pasted into SQL.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/prefs_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsFile {
public:
    using Log = std::function<void(std::string_view line)>;
    using Values = std::map<std::string, PrefsValue, std::less<>>;

    struct Opened {
        std::unique_ptr<PrefsFile> file;  // null when the file could not be opened; error says why
        Values values;
        std::string error;
    };
    // One change: a value to store under key, or none to delete the key.
    struct Change {
        std::string_view key;
        const PrefsValue* value;
    };

    static Opened Open(const std::filesystem::path& path, const Log& log);
    ~PrefsFile();
    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;

    // Deletes every row first when clear_all is set. Returns false and sets error when nothing was written.
    bool Write(bool clear_all, const std::vector<Change>& changes, std::string& error);
    const std::filesystem::path& Path() const { return path_; }

private:
    PrefsFile(const std::filesystem::path& path, sqlite3* db);
    bool Prepare(std::string& error);
    bool Exec(sqlite3_stmt* statement, std::string& error);
    bool Apply(bool clear_all, const std::vector<Change>& changes, std::string& error);

    std::filesystem::path path_;
    sqlite3* db_;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
};

}  // namespace engine

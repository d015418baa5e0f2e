#pragma once
// PrefsStore: the player's preferences, one typed value (integer, float or text) under each text key.
//
// - Reads and writes work on memory and see every change at once; nothing reaches the file before Save.
// - A read of an absent key returns its default. A read of a key that holds another type returns the default as
//   well, says so through the log and leaves the key alone; TypeOf tells the caller the stored type.
// - Save writes every change since the last good save in one transaction, so a kill at any moment leaves the file
//   holding the last complete save. A save that fails is logged and returns false; its changes stay pending and the
//   next Save tries them again.
// - A store opened on a folder holds the folder's lock for its lifetime: a second store on that folder, in this
//   process or another, is refused. The system drops the lock when the process dies.
// - A store made without a folder lives in memory only and every Save succeeds.
// - A listener given to OnSaved hears of every good save with what the file then holds, for tools that follow
//   the save from outside.
// - Not thread-safe: the game uses it from its main thread.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/prefs/prefs_value.h"

namespace engine {

class FolderLock;
class PrefsFile;
struct PrefsOpening;

class PrefsStore {
public:
    // Receives one line for each thing worth telling the player or the log: a wrong-type read, a file moved aside,
    // a failed save. Without one, the lines go to standard error.
    using Log = std::function<void(std::string_view line)>;
    using Values = std::map<std::string, PrefsValue, std::less<>>;
    using Saved = std::function<void(const Values& values)>;

    // A store in memory only.
    explicit PrefsStore(Log log = {});
    // The store in folder/prefs.db, which must exist. Refused, with the reason, when another store holds the folder
    // or the file cannot be opened for writing. A file that is not a readable store is moved aside first.
    static PrefsOpening Open(const std::filesystem::path& folder, Log log = {});

    PrefsStore(PrefsStore&&) noexcept;
    PrefsStore& operator=(PrefsStore&&) noexcept;
    ~PrefsStore();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const;
    std::optional<PrefsType> TypeOf(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    // A NaN cannot be stored (the file would read it back as nothing): it is logged and the key keeps its value.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    bool Save();
    bool HasUnsavedChanges() const { return cleared_ || !changed_.empty(); }
    // The file behind the store; empty for a store in memory.
    std::filesystem::path FilePath() const;
    // Every value, saved or not.
    const Values& All() const { return values_; }
    void OnSaved(Saved saved) { saved_ = std::move(saved); }

private:
    template <typename T>
    T Get(std::string_view key, T fallback) const;
    void Put(std::string_view key, PrefsValue value);
    void Tell(std::string_view line) const;

    Log log_;
    // The lock outlives the file it guards.
    std::unique_ptr<FolderLock> lock_;
    std::unique_ptr<PrefsFile> file_;
    Values values_;
    // Keys written or deleted since the last good save; with cleared_, everything else in the file goes too.
    std::set<std::string, std::less<>> changed_;
    bool cleared_ = false;
    Saved saved_;
};

struct PrefsOpening {
    std::optional<PrefsStore> store;  // empty when refused
    std::string error;                // why it was refused, in one line
};

}  // namespace engine

/*
 * Keeps the preferences in a map in memory and writes the differences to disk when Save is called.
 * Open takes the folder's lock, loads the file and moves both into the store, while a store made
 * by its constructor has no file and saves only in memory. Setters and deletions update the map at
 * once and note just the key in changed_; Save looks up what each key holds by then.
 */
#include "platform/prefs/prefs_store.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <vector>

#include <fmt/format.h>

#include "platform/prefs/folder_lock.h"
#include "platform/prefs/prefs_file.h"

namespace engine {
namespace {

// The unspecialized case answers Int for whatever type it is given, so a new value type needs its
// own specialization.
template <typename T>
constexpr PrefsType kTypeOf = PrefsType::Int;
template <>
constexpr PrefsType kTypeOf<float> = PrefsType::Float;
template <>
constexpr PrefsType kTypeOf<std::string> = PrefsType::Text;

// Floats compare by their bits, so that writing -0 over 0 is a change like any other.
bool Same(const PrefsValue& a, const PrefsValue& b) {
    // The type is part of the value: storing 1.0f over the int 1 counts as a change.
    if (a.index() != b.index()) return false;
    if (const float* x = std::get_if<float>(&a))
        return std::bit_cast<unsigned>(*x) == std::bit_cast<unsigned>(std::get<float>(b));
    return a == b;
}

}  // namespace

PrefsStore::PrefsStore(Log log) : log_(std::move(log)) {}
PrefsStore::PrefsStore(PrefsStore&&) noexcept = default;
PrefsStore& PrefsStore::operator=(PrefsStore&&) noexcept = default;
PrefsStore::~PrefsStore() = default;

PrefsOpening PrefsStore::Open(const std::filesystem::path& folder, Log log) {
    PrefsStore store(std::move(log));
    // The lock comes before the database, so a second copy is turned away before it can check,
    // move or change the file. If opening then fails, `taken` releases the lock on return.
    FolderLock::Taken taken = FolderLock::Take(folder / "prefs.lock");
    if (!taken.lock) return {std::nullopt, taken.error};
    PrefsFile::Opened opened =
        PrefsFile::Open(folder / "prefs.db", [&store](std::string_view line) { store.Tell(line); });
    if (!opened.file) return {std::nullopt, opened.error};
    store.lock_ = std::move(taken.lock);
    store.file_ = std::move(opened.file);
    store.values_ = std::move(opened.values);
    return {std::move(store), {}};
}

template <typename T>
T PrefsStore::Get(std::string_view key, T fallback) const {
    auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    // Nothing is converted: GetFloat on a key that holds an int logs the mismatch and returns the
    // fallback.
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    Tell(fmt::format("prefs: key \"{}\" holds {}, not {}; using the default", key,
                     Describe(engine::TypeOf(found->second)), Describe(kTypeOf<T>)));
    return fallback;
}

int PrefsStore::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }
float PrefsStore::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }
std::string PrefsStore::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}
bool PrefsStore::HasKey(std::string_view key) const { return values_.contains(key); }

std::optional<PrefsType> PrefsStore::TypeOf(std::string_view key) const {
    auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return engine::TypeOf(found->second);
}

void PrefsStore::SetInt(std::string_view key, int value) { Put(key, value); }
void PrefsStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }
// SQLite stores a NaN as NULL, which would not load again, so it is stopped here.
void PrefsStore::SetFloat(std::string_view key, float value) {
    if (std::isnan(value))
        Tell(fmt::format("prefs: key \"{}\" cannot hold NaN; it keeps its value", key));
    else
        Put(key, value);
}

void PrefsStore::Put(std::string_view key, PrefsValue value) {
    auto found = values_.find(key);
    // Writing an equal value marks nothing, so it gives Save no work.
    if (found != values_.end() && Same(found->second, value)) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_.emplace(key);
}

void PrefsStore::DeleteKey(std::string_view key) {
    auto found = values_.find(key);
    if (found == values_.end()) return;
    values_.erase(found);
    // The key stays noted although its value is gone; that is how Save learns of the deletion.
    changed_.emplace(key);
}

void PrefsStore::DeleteAll() {
    values_.clear();
    // Earlier changes need no writing once every row is to be deleted. Keys set after this are
    // noted anew and written after the clearing.
    changed_.clear();
    cleared_ = true;
}

bool PrefsStore::Save() {
    if (!HasUnsavedChanges()) return true;
    if (file_) {
        std::vector<PrefsFile::Change> changes;
        for (const std::string& key : changed_) {
            auto found = values_.find(key);
            // The change borrows the key from changed_ and the value from values_, so neither may
            // be altered until Write returns. A key set to 1, then 2, then deleted gives one
            // change with a null value.
            changes.push_back({key, found == values_.end() ? nullptr : &found->second});
        }
        std::string error;
        if (!file_->Write(cleared_, changes, error)) {
            Tell(fmt::format("prefs: saving {} failed ({}); the changes are kept for the next save",
                             file_->Path().string(), error));
            return false;
        }
    }
    // Reached only after a successful write or without a file; a failed save keeps both marks, so
    // the next one repeats the full set.
    changed_.clear();
    cleared_ = false;
    if (saved_) saved_(values_);
    return true;
}

std::filesystem::path PrefsStore::FilePath() const { return file_ ? file_->Path() : std::filesystem::path(); }

void PrefsStore::Tell(std::string_view line) const {
    if (log_)
        log_(line);
    else
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace engine

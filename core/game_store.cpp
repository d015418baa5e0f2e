/*
 * Reads and writes typed values in the preferences store, taking names and defaults from the key
 * table. Typed reads go through Holds first, so the store's getters are called only for a key that
 * exists with the expected type. Writes change the store and then save, unless the caller asks to
 * wait.
 */
#include "core/game_store.h"

#include <charconv>

#include "platform/scene/log.h"
#include "platform/scene/world.h"

GameStore GameStore::Of(const engine::World& world) { return GameStore(world.Get<engine::PrefsStore>()); }

GameStore GameStore::Current() { return Of(engine::World::current()); }

// True when the key holds a value of the type; a value of another type is logged and reads as the default.
bool GameStore::Holds(std::string_view name, engine::PrefsType type) const {
    auto held = store_.TypeOf(name);
    if (!held) return false;
    if (*held == type) return true;
    engine::Log::Warning("save: \"{}\" holds {}, not {}; reading its default", name, engine::Describe(*held),
                         engine::Describe(type));
    return false;
}

int GameStore::GetInt(Key key) const {
    const StoredKey& k = KeyInfo(key);
    return GetInt(k.name, int(k.value));
}

int GameStore::GetInt(std::string_view name, int fallback) const {
    return Holds(name, engine::PrefsType::Int) ? store_.GetInt(name) : fallback;
}

float GameStore::GetFloat(Key key) const {
    const StoredKey& k = KeyInfo(key);
    return Holds(k.name, engine::PrefsType::Float) ? store_.GetFloat(k.name) : float(k.value);
}

int64_t GameStore::GetNumber(Key key, int64_t fallback) const {
    const StoredKey& k = KeyInfo(key);
    // A fixed default in the key table overrides the caller's fallback, which counts only for keys
    // of another default kind.
    if (k.kind == DefaultKind::Fixed) fallback = int64_t(k.value);
    if (!Holds(k.name, engine::PrefsType::Text)) return fallback;
    std::string text = store_.GetString(k.name);
    // Surrounding white space is tolerated; anything else that is not one decimal number is not.
    size_t first = text.find_first_not_of(" \t\r\n");
    size_t last = text.find_last_not_of(" \t\r\n");
    int64_t value = 0;
    // Empty or all-blank text leaves `first` at npos and ends in the warning below.
    if (first != std::string::npos) {
        const char* end = text.data() + last + 1;
        auto [ptr, ec] = std::from_chars(text.data() + first, end, value);
        // The whole trimmed text must be consumed: " 12 " gives 12, but "12a" stops at the a and
        // reads as the default, as does a number too large for 64 bits, which sets ec.
        if (ec == std::errc() && ptr == end) return value;
    }
    engine::Log::Warning("save: \"{}\" holds \"{}\", which is no whole number; reading its default", k.name, text);
    return fallback;
}

void GameStore::SetInt(std::string_view name, int value, bool save) {
    store_.SetInt(name, value);
    if (save) Save();
}

void GameStore::SetFloat(Key key, float value, bool save) {
    store_.SetFloat(KeyInfo(key).name, value);
    if (save) Save();
}

void GameStore::SetNumber(Key key, int64_t value, bool save) {
    store_.SetString(KeyInfo(key).name, std::to_string(value));
    if (save) Save();
}

void GameStore::Mark(std::string_view name, bool save) {
    // The key's presence is the flag, so test it with Has; the stored 0 says nothing.
    store_.SetInt(name, 0);
    if (save) Save();
}

void GameStore::Save() { store_.Save(); }

// Typed access to the save, through the key table.
//
// The program hands the preferences store to the world as a service (`World::Provide`); the game reaches it only
// through this class. A key that holds the wrong type, or a text number that does not parse, reads as the key's default
// and is logged once per read; the key itself is left as it was, and no other key is touched.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/stored_keys.h"
#include "platform/prefs/prefs_store.h"

namespace engine {
class World;
}

class GameStore {
public:
    explicit GameStore(engine::PrefsStore& store) : store_(store) {}
    // The store of the running world; a checked error when the program handed none in.
    static GameStore Of(const engine::World& world);
    static GameStore Current();

    bool Has(Key key) const { return Has(KeyInfo(key).name); }
    bool Has(std::string_view name) const { return store_.HasKey(name); }

    // Integer and mask keys. `fallback` replaces the table's default for keys whose default is computed.
    int GetInt(Key key) const;
    int GetInt(std::string_view name, int fallback) const;
    float GetFloat(Key key) const;
    // Text numbers; the default of a key whose default is "now" or "today" is the caller's `fallback`.
    int64_t GetNumber(Key key, int64_t fallback = 0) const;

    // Each write saves at once unless `save` is false (the few keys that wait for the next save).
    void SetInt(Key key, int value, bool save = true) { SetInt(KeyInfo(key).name, value, save); }
    void SetInt(std::string_view name, int value, bool save = true);
    void SetFloat(Key key, float value, bool save = true);
    void SetNumber(Key key, int64_t value, bool save = true);
    // Presence flags: the integer 0 under the key.
    void Mark(Key key, bool save = true) { Mark(KeyInfo(key).name, save); }
    void Mark(std::string_view name, bool save = true);
    void Save();

    engine::PrefsStore& store() { return store_; }

private:
    bool Holds(std::string_view name, engine::PrefsType type) const;
    engine::PrefsStore& store_;
};

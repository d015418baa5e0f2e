// What the save holds, as one line of JSON, and a journal of every save the game makes: the kill test compares the
// save that a killed run leaves with the last one the journal heard of.
//
// A journal line is the world's frame, a tab, and the save's JSON; it is written when the save has reached the
// file, so a killed run's file holds the journal's last line or a save made just after it.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/prefs/prefs_store.h"

namespace engine {
class World;
}

namespace playtest {

// Keys in order, each value as its own JSON type.
std::string SaveAsJson(const engine::PrefsStore::Values& values);

class SaveJournal {
public:
    // Appends to the file; Follow then notes what the store holds now and after each of its saves.
    explicit SaveJournal(const std::filesystem::path& file);
    void Follow(engine::PrefsStore& store, const engine::World& world);

private:
    void Note(int64_t frame, const engine::PrefsStore::Values& values);
    std::ofstream out_;
};

}  // namespace playtest

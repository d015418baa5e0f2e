#include "playtest/save_journal.h"

#include <nlohmann/json.hpp>

#include "platform/scene/log.h"
#include "platform/scene/world.h"

namespace playtest {

std::string SaveAsJson(const engine::PrefsStore::Values& values) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (auto& [key, value] : values) {
        std::visit([&json, &key](const auto& v) { json[key] = v; }, value);
    }
    // A text that is not UTF-8 is written with its bytes replaced, not refused.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

SaveJournal::SaveJournal(const std::filesystem::path& file) : out_(file, std::ios::app) {
    if (!out_) engine::Log::Error("cannot write the save journal {}", file.string());
}

void SaveJournal::Follow(engine::PrefsStore& store, const engine::World& world) {
    Note(world.time().frameCount, store.All());
    store.OnSaved([this, &world](const engine::PrefsStore::Values& values) { Note(world.time().frameCount, values); });
}

// Flushed at once: a kill must find every line that was written before it.
void SaveJournal::Note(int64_t frame, const engine::PrefsStore::Values& values) {
    out_ << frame << '\t' << SaveAsJson(values) << '\n';
    out_.flush();
}

}  // namespace playtest

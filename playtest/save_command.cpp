// playtest save DIR: prints what the save in DIR holds as one line of JSON. It fails, saying why, when the save
// cannot be opened or says anything while it opens (a file moved aside, a row it cannot read).
#include <fmt/format.h>

#include "platform/prefs/prefs_store.h"
#include "playtest/commands.h"
#include "playtest/save_journal.h"

namespace playtest {
namespace {

int PrintSave(const std::filesystem::path& folder) {
    std::string said;
    auto opening = engine::PrefsStore::Open(folder, [&said](std::string_view line) { said += line; });
    if (!opening.store) {
        fmt::print(stderr, "playtest: the save cannot be opened: {}\n", opening.error);
        return 1;
    }
    fmt::print("{}\n", SaveAsJson(opening.store->All()));
    if (said.empty()) return 0;
    fmt::print(stderr, "playtest: the save said, as it opened: {}\n", said);
    return 1;
}

const Command command{
    "save", "Print what a save holds", [](CLI::App& sub, Action& action) {
        auto folder = std::make_shared<std::string>();
        sub.add_option("DIR", *folder, "The save's folder")->required()->check(CLI::ExistingDirectory);
        action = [folder](const Options&) { return PrintSave(*folder); };
    }};

}  // namespace
}  // namespace playtest

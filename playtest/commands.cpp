/*
 * Collects each Command as it is constructed, so commands register themselves.
 */
#include "playtest/commands.h"

namespace playtest {
namespace {
std::vector<const Command*>& List() {
    // Built on first use, so static commands in other files can register before main in any order.
    static std::vector<const Command*> list;
    return list;
}
}  // namespace

Command::Command(const char* n, const char* h, Describe d) : name(n), help(h), describe(std::move(d)) {
    List().push_back(this);
}

const std::vector<const Command*>& Commands() { return List(); }

}  // namespace playtest

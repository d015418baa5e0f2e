// The preferences store as a service of the world. The program opens the store (in its data folder, or in memory
// for a save that is thrown away) and hands it in; the game finds it here and never opens one itself.
#pragma once

#include <utility>

#include "platform/prefs/prefs_store.h"
#include "platform/scene/service.h"

namespace engine {

class PrefsService : public Service {
public:
    explicit PrefsService(PrefsStore store) : store_(std::move(store)) {}
    PrefsStore& store() { return store_; }

private:
    PrefsStore store_;
};

}  // namespace engine

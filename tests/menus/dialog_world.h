// The menus' world with the real dialog templates of the economy and the other menu dialogs in place of the bare
// stand-ins, and helpers to open a dialog and press its buttons.
#pragma once

#include <filesystem>
#include <string>

#include "core/audio_manager.h"
#include "menus_world.h"
#include "platform/audio/audio.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace tests {

class DialogWorld {
public:
    DialogWorld() {
        for (auto name : {"Energy", "Cash", "Sale", "Rating"})
            std::filesystem::remove(m.folder / ("templates/UIPrefabs/" + std::string(name) + ".yaml"));
        m.w.world.Provide(std::make_unique<engine::Audio>(""));
        m.w.startup->AddComponent<AudioManager>();
    }

    // Opens a dialog through the registry and lets it start.
    template <class T>
    T& Open(UIPanelType type) {
        m.ui().EnableUIPanel(type);
        m.w.Frames();
        return *m.ui().panelList.back()->gameObject().template GetComponent<T>();
    }
    bool IsOpen(UIPanelType type) { return m.Open(type); }
    // Presses the button at a path below a dialog's frame.
    static void Press(engine::Component& dialog, const std::string& path) {
        MenusWorld::Click(*dialog.transform().Find("Fit/Frame/" + path));
    }
    static engine::Object& Part(engine::Component& dialog, const std::string& path) {
        return *dialog.transform().Find("Fit/Frame/" + path);
    }
    engine::FakeHost& host() { return *m.w.host; }
    DataManager& data() { return m.data(); }

    MenusWorld m{true};
};

}  // namespace tests

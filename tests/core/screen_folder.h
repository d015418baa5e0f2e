// A fresh folder that stands before the game's resources for the life of a test, so that the test can write the
// screens and tables it needs; the game's own resources show through wherever it writes nothing.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/data/templates.h"
#include "platform/scene/resources.h"
#include "tests/platform/prefs/temp_folder.h"

namespace tests {

class ScreenFolder {
public:
    ScreenFolder() : saved_(engine::Resources::roots()) {
        auto roots = saved_;
        roots.insert(roots.begin(), folder_.Path());
        engine::Resources::SetRoots(roots);
    }
    ~ScreenFolder() {
        engine::Templates::Forget();
        engine::Resources::SetRoots(saved_);
    }
    ScreenFolder(const ScreenFolder&) = delete;
    ScreenFolder& operator=(const ScreenFolder&) = delete;

    // The screen template "UIPrefabs/NAME": a panel with the component TYPE and nothing else.
    void WriteScreen(const std::string& name, const std::string& type) const {
        std::filesystem::create_directories(folder_ / "templates/UIPrefabs");
        std::ofstream(folder_ / ("templates/UIPrefabs/" + name + ".yaml"))
            << "layer: 5\ncomponents:\n  - Panel: {}\n  - " << type << ": {}\n";
    }
    std::filesystem::path operator/(const std::string& name) const { return folder_ / name; }

private:
    TempFolder folder_;
    std::vector<std::filesystem::path> saved_;
};

}  // namespace tests

// What the gallery drew, for a person to see at once: DIR/index.html with every picture under its group, and a
// contact sheet of small copies for each group, DIR/contact-GROUP.png. Pictures without content are marked, and
// subjects that could not be drawn are listed with the reason.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace playtest {

struct GalleryEntry {
    std::string group, name;
    std::string file;     // relative to the folder; empty when nothing was drawn
    std::string note;     // what the picture cost
    std::string problem;  // why nothing (or nothing useful) was drawn
};

// True when at most one pixel in a thousand differs from the first one: nothing was drawn.
bool IsBlankPicture(const std::filesystem::path& png);
void WriteGalleryIndex(const std::filesystem::path& folder, const std::vector<GalleryEntry>& entries);

}  // namespace playtest

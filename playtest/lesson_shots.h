// Pictures of the nurse's lessons and advice: whenever what her overlays show has changed and then held still for a
// tenth of a second, the frame is drawn into the folder, numbered in order and named by the lesson's step (or the
// advice's number), so that a run leaves one picture of every step it went through.
//
// It reads the overlays as an eye would (their texts, where the nurse and her box stand, which hints show) and
// changes nothing.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace playtest {

class LessonShots {
public:
    explicit LessonShots(std::filesystem::path folder) : folder_(std::move(folder)) {}
    // After every frame; `shoot` draws the frame into a file.
    void AfterFrame(const std::function<void(const std::filesystem::path&)>& shoot);

    static constexpr int HoldFrames = 6;

private:
    std::filesystem::path folder_;
    std::string pending_, shown_;
    int held_ = 0, count_ = 0;
};

}  // namespace playtest

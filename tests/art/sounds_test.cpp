// Every sound the game names is baked, loud enough but short of full scale, at matched levels, and its loops join
// without a jump.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "art/bake/recipe.h"

namespace art {
namespace {

const std::set<std::string> effects{"S_Page",      "S_Window",  "S_Button",    "S_Door",     "S_Boom",  "S_Car",
                                    "S_Brake",     "S_CTStart", "S_CTMachine", "S_Elevator", "S_Dust",  "S_GameStart",
                                    "S_Knife",     "S_Open",    "S_Heart",     "S_Lazer",    "S_Drop",  "S_Electric",
                                    "S_Electric2", "S_Cash",    "S_Right",     "S_Hammer",   "S_Spray", "S_Saw",
                                    "S_DropMeat",  "S_ElecSaw", "S_Drill",     "S_Energy"};
const std::set<std::string> music{"M_MainTable", "M_Play", "M_Lose", "M_Win"};
// Each name here must also be in `effects` or `music`, since the seam test looks it up among the
// baked clips.
const std::set<std::string> loops{"S_Car", "S_CTMachine", "S_Open",  "S_Heart",     "S_Lazer", "S_Electric2",
                                  "S_Saw", "S_ElecSaw",   "S_Drill", "M_MainTable", "M_Play"};

// A default clip, with rate 0 and no samples, stands for bytes that Parse rejected.
struct Clip {
    int rate = 0;
    std::vector<double> samples;  // -1 to 1

    double Seconds() const { return static_cast<double>(samples.size()) / rate; }
};

// Joins `size` bytes, lowest first, so 0x22 0x56 reads as 0x5622, or 22050. The caller keeps at +
// size within the bytes and size at 4 or less.
std::uint32_t Read(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

// Reads the one layout the game's files have: a 16-bit PCM mono format chunk, then the data.
Clip Parse(const std::string& bytes) {
    Clip clip;
    // The size check comes first because the fixed offsets below need a whole 44-byte header.
    // compare gives 0 on a match, so a nonzero result rejects the file.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") || bytes.compare(8, 8, "WAVEfmt ") ||
        bytes.compare(36, 4, "data"))
        return clip;
    // The RIFF size leaves out its own 8 bytes and the data size leaves out the 44-byte header.
    // Both must fit exactly, so a file with a further chunk after the data is rejected too.
    if (Read(bytes, 4, 4) != bytes.size() - 8 || Read(bytes, 20, 2) != 1 || Read(bytes, 22, 2) != 1 ||
        Read(bytes, 34, 2) != 16 || Read(bytes, 40, 4) != bytes.size() - 44)
        return clip;
    clip.rate = static_cast<int>(Read(bytes, 24, 4));
    // The cast to 16 bits brings back the sign: 0xFFFF becomes -1, not 65535. Dividing by 32768
    // puts the lowest sample at exactly -1.
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2)
        clip.samples.push_back(static_cast<std::int16_t>(Read(bytes, at, 2)) / 32768.0);
    return clip;
}

// The floor of 1e-9 makes silence -180 dB instead of minus infinity.
double Decibels(double amplitude) { return 20.0 * std::log10(std::max(amplitude, 1e-9)); }

// The range must lie inside the samples and hold at least one, as the sum is divided by count.
double RmsOf(const std::vector<double>& samples, std::size_t from, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = from; i < from + count; ++i) sum += samples[i] * samples[i];
    return std::sqrt(sum / static_cast<double>(count));
}

// The loudest 300 ms above the lows that a phone cannot play, much as the recipes are levelled.
double Loudness(const Clip& clip) {
    std::vector<double> heard = clip.samples;
    // The decay of a one-pole high-pass at 150 Hz, about 0.958 at a rate of 22050.
    const double a = std::exp(-2.0 * M_PI * 150.0 / clip.rate);
    // Two passes make the cut below 150 Hz twice as steep. Each starts from silence, with its own
    // history.
    for (int pass = 0; pass < 2; ++pass) {
        double previousIn = 0.0, previousOut = 0.0;
        for (double& sample : heard) {
            // The output follows changes in the input, so a constant level dies away. The input
            // must be saved before the sample is overwritten in place.
            previousOut = sample - previousIn + a * previousOut;
            previousIn = sample;
            sample = previousOut;
        }
    }
    const std::size_t window = std::min(heard.size(), static_cast<std::size_t>(clip.rate * 0.3));
    double loudest = 0.0;
    // Windows overlap by about nine tenths: 9600 samples at 32000 move on by 961. The added 1
    // keeps the step above zero for a tiny window, which would otherwise loop for ever.
    for (std::size_t from = 0; from + window <= heard.size(); from += window / 10 + 1)
        loudest = std::max(loudest, RmsOf(heard, from, window));
    // A clip shorter than 300 ms is rated as if silence filled the rest: 75 ms scales the level by
    // sqrt(0.25), 6 dB down.
    return Decibels(loudest * std::sqrt(static_cast<double>(window) / (clip.rate * 0.3)));
}

// Bakes every "sounds/" recipe once before the first test and shares the results through static
// maps: files_ holds the raw bytes by full path, clips_ the parsed samples by bare name.
class Sounds : public testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const Recipe& recipe : AllRecipes()) {
            if (recipe.name.rfind("sounds/", 0) != 0) continue;
            for (const auto& [path, bytes] : recipe.bake("art")) {
                files_[path] = bytes;
                // Drops the 7 characters of "sounds/" and the 4 of ".wav", so "sounds/S_Car.wav"
                // becomes "S_Car".
                clips_[path.substr(7, path.size() - 11)] = Parse(bytes);
            }
        }
    }
    static std::map<std::string, std::string> files_;
    static std::map<std::string, Clip> clips_;
};
std::map<std::string, std::string> Sounds::files_;
std::map<std::string, Clip> Sounds::clips_;

TEST_F(Sounds, EveryEffectAndPieceIsBakedAsAWaveFile) {
    std::set<std::string> expected = effects;
    expected.insert(music.begin(), music.end());
    std::set<std::string> baked;
    for (const auto& [path, bytes] : files_) {
        EXPECT_TRUE(path.starts_with("sounds/") && path.ends_with(".wav")) << path;
        baked.insert(path.substr(7, path.size() - 11));
    }
    // Comparing whole sets catches a sound that is baked but not listed here as well as a missing
    // one.
    EXPECT_EQ(baked, expected);
    std::size_t total = 0;
    for (const auto& [name, clip] : clips_) {
        // A file that Parse rejected has rate 0 and fails here.
        EXPECT_TRUE(clip.rate == 22050 || clip.rate == 32000) << name << " is not a 16-bit mono file we expect";
        EXPECT_GT(clip.Seconds(), 0.05) << name;
        total += files_["sounds/" + name + ".wav"].size();
    }
    EXPECT_LT(total, 8u << 20) << "the sounds have outgrown their budget";
}

TEST_F(Sounds, LevelsAreMatchedAndNothingReachesFullScale) {
    for (const auto& [name, clip] : clips_) {
        double peak = 0.0;
        for (double sample : clip.samples) peak = std::max(peak, std::abs(sample));
        // -0.9 dB is about 0.90 of full scale.
        EXPECT_LT(Decibels(peak), -0.9) << name << " peaks at full scale";
        const double loudness = Loudness(clip);
        EXPECT_GT(loudness, -22.0) << name << " is too quiet beside the others";
        EXPECT_LT(loudness, -12.0) << name << " is too loud beside the others";
    }
}

// Played round, the last sample is followed by the first: that step must look like its neighbours on either side.
TEST_F(Sounds, LoopsJoinWithoutAJump) {
    for (const std::string& name : loops) {
        const std::vector<double>& x = clips_[name].samples;
        // 20 ms at each end, 441 samples at a rate of 22050.
        const std::size_t edge = static_cast<std::size_t>(clips_[name].rate * 0.02);
        // Keeps the two stretches apart and the indices in range. A name that was not baked gives
        // an empty clip, and 0 > 0 stops the test here too.
        ASSERT_GT(x.size(), 4 * edge) << name;
        double steps = 0.0;
        for (std::size_t i = 1; i < edge; ++i) {
            steps += (x[i] - x[i - 1]) * (x[i] - x[i - 1]);
            steps += (x[x.size() - i] - x[x.size() - i - 1]) * (x[x.size() - i] - x[x.size() - i - 1]);
        }
        // The root mean square of edge - 1 steps from each end.
        const double nearby = std::sqrt(steps / static_cast<double>(2 * (edge - 1)));
        // The seam may be four times the usual step. The extra three 16-bit units keep rounding
        // from failing a loop that is nearly silent at its ends.
        EXPECT_LE(std::abs(x.front() - x.back()), 4.0 * nearby + 3.0 / 32768.0)
            << name << " clicks at its seam: " << x.back() << " to " << x.front();
    }
}

TEST_F(Sounds, LengthsSuitHowTheGamePlaysThem) {
    for (const char* name : {"M_MainTable", "M_Play"}) EXPECT_GE(clips_[name].Seconds(), 30.0) << name;
    for (const char* name : {"M_Win", "M_Lose"}) EXPECT_LE(clips_[name].Seconds(), 6.0) << name;
    // The game stops the elevator after 1.8 s and starts the brake 0.2 s in: both must say it in that time.
    EXPECT_LE(clips_["S_Elevator"].Seconds(), 1.85);
    EXPECT_GE(clips_["S_Brake"].Seconds(), 1.0);
}

TEST_F(Sounds, BakingAgainGivesTheSameBytes) {
    const std::set<std::string> again{"sounds/S_Cash", "sounds/S_Dust", "sounds/M_Win"};
    for (const Recipe& recipe : AllRecipes()) {
        if (!again.contains(recipe.name)) continue;
        // Compares a second bake in the same process with the bytes from SetUpTestSuite, so state
        // left over from the first bake would show.
        for (const auto& [path, bytes] : recipe.bake("art")) EXPECT_EQ(bytes, files_[path]) << path;
    }
}

}  // namespace
}  // namespace art

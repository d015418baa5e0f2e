/*
 * Checks the gallery at three levels: the reader of its YAML list, the name patterns, and the
 * finished program. The first two call the functions directly. The last runs the `playtest`
 * executable as a separate process into a temporary folder and then judges the pictures and the
 * index it left there, so it depends on that executable lying beside the test and on the baked
 * art.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

#include "platform/data/data_error.h"
#include "playtest/gallery_subjects.h"

namespace playtest {
namespace {

TEST(GalleryList, AFaultStopsTheReadWithFileAndLine) {
    const std::string head =
        "lights: {room: {key: \"#fff0d6\"}}\n"
        "cameras: {room: {position: [0, 1, 2]}}\n"
        "places: {bed: {position: [0, 0, 0]}}\n"
        "subjects:\n";
    const std::pair<const char*, const char*> cases[] = {
        {"  - {name: a, light: room, place: [], views: [room], colour: red}", "g.yaml:5: unknown key \"colour\""},
        {"  - {name: a, light: dusk, place: [], views: [room]}", "g.yaml:5: no light is named \"dusk\""},
        {"  - {name: a, light: room, place: [], views: [{camera: top}]}", "g.yaml:5: no camera is named \"top\""},
        {"  - {name: a, light: room, place: [{model: m, at: sofa}], views: [room]}",
         "g.yaml:5: no place is named \"sofa\""},
        {"  - {name: a, light: room, place: [{at: bed}], views: [room]}", "g.yaml:5: a placement needs a model"},
        {"  - {name: a, light: room, place: [], views: [room]}\n  - {name: a, light: room, place: [], views: [room]}",
         "g.yaml:6: a second subject of that name"},
    };
    for (auto& [subjects, message] : cases) {
        try {
            ReadGallery(head + subjects, "g.yaml");
            // Does not end the test, so the remaining cases still run. An exception other than
            // DataError is not caught here and fails the test as a whole.
            ADD_FAILURE() << subjects << " was accepted";
        } catch (const engine::DataError& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
    try {
        ReadGallery("lights: {room: {key: \"fff0d6\"}}\n", "g.yaml");
        ADD_FAILURE() << "a colour without # was accepted";
    } catch (const engine::DataError& e) {
        EXPECT_EQ(std::string(e.what()), "g.yaml:1: expected a colour as #RRGGBB");
    }
}

TEST(GalleryList, PatternsMatchAnyRunOfLetters) {
    EXPECT_TRUE(MatchesPattern("EyelidLeftClosed", "*Closed"));
    EXPECT_TRUE(MatchesPattern("RibLeft3B", "Rib*"));
    EXPECT_TRUE(MatchesPattern("LungLeftMaxCutPoint", "Lung*Cut*"));
    EXPECT_TRUE(MatchesPattern("Icon", "*"));
    EXPECT_FALSE(MatchesPattern("Icon", "Icon?"));
    // Without a star the pattern has to cover the whole name, not just its beginning.
    EXPECT_FALSE(MatchesPattern("IconFine", "Icon"));
    // The parts between stars must appear in order: nothing is left after "Closed" to match "Lid".
    EXPECT_FALSE(MatchesPattern("Closed", "*Closed*Lid"));
}

// The distinct colours of a picture, or -1 when it cannot be read; 480 by 800 pixels at most.
int Colours(const std::filesystem::path& png, std::vector<unsigned char>* keep = nullptr) {
    int w = 0, h = 0, n = 0;
    // The final 3 asks for RGB whatever the file holds, so the loops can step by three bytes; `n`
    // receives the file's own channel count and is not used.
    unsigned char* pixels = stbi_load(png.c_str(), &w, &h, &n, 3);
    // Leaves `keep` untouched, and -1 fails the caller's minimum of 40 colours.
    if (!pixels) return -1;
    std::set<int> colours;
    // Packs a pixel into one int, so that red 255, green 128, blue 0 becomes 0xFF8000, and the set
    // drops repeats. At 480 × 800 the largest index is below 1.2 million, well within an int.
    for (int i = 0; i < w * h; i++) colours.insert(pixels[i * 3] << 16 | pixels[i * 3 + 1] << 8 | pixels[i * 3 + 2]);
    if (keep) keep->assign(pixels, pixels + w * h * 3);
    stbi_image_free(pixels);
    return int(colours.size());
}

// The real program on the baked art, small: every view of a patient whose limbs change their look, the inside view
// and an instrument, and the frames of a level played untouched, is a picture of something, each differs from the
// others, and the index names them.
TEST(Gallery, DrawsEveryViewOfTheChosenSubjects) {
    auto folder = std::filesystem::temp_directory_path() / fmt::format("gallery-{}", getpid());
    // Looks beside the running test binary, so the working directory does not matter.
    auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "playtest";
    std::string command = fmt::format(
        "{} --size 96x160 gallery {} --only patient11 --only scalpel --only 'reference-body' --only "
        "'play-elevator-weak' > "
        "{}/out.txt 2>&1",
        program.string(), folder.string(), folder.string());
    // Must come before the command: the shell opens out.txt in this folder before the program
    // starts.
    std::filesystem::create_directories(folder);
    // On failure the program's own output becomes the message. The test ends here in that case,
    // without reaching the removal below, so the folder stays for inspection.
    ASSERT_EQ(std::system(command.c_str()), 0) << std::ifstream(folder / "out.txt").rdbuf();

    const char* pictures[] = {"patient11-room",        "patient11-whole",
                              "patient11-diseased",    "patient11-cut",
                              "patient11-limbs-off",   "scalpel-tool",
                              "scalpel-fine",          "scalpel-icon",
                              "reference-body-heart",  "reference-body-heart-open",
                              "reference-body-brain",  "play-elevator-weak-100",
                              "play-elevator-weak-300"};
    std::ifstream in(folder / "index.html");
    std::string index((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::vector<unsigned char>> seen;
    for (const char* name : pictures) {
        std::vector<unsigned char> pixels;
        // A blank picture has one colour and an unreadable one counts as -1, so both fail.
        EXPECT_GT(Colours(folder / (std::string(name) + ".png"), &pixels), 40) << name;
        // Compares the bytes with all earlier pictures, so a view that silently repeats another
        // one is caught wherever it stands in the list.
        for (auto& other : seen) EXPECT_NE(pixels, other) << name << " looks like an earlier view";
        seen.push_back(std::move(pixels));
        // The opening src=" and the ending .png" pin the whole name: "reference-body-heart" is not
        // satisfied by the entry for "reference-body-heart-open".
        EXPECT_NE(index.find(std::string("src=\"") + name + ".png\""), std::string::npos) << name;
    }
    // A patient that no --only names must not be drawn.
    EXPECT_FALSE(std::filesystem::exists(folder / "patient01-room.png"));
    EXPECT_GT(Colours(folder / "contact-patients.png"), 40);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace playtest

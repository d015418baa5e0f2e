// playtest gallery DIR: a picture of every subject of resources/gallery.yaml in each of its views, and of every
// screen as the game shows it (playtest/gallery_screens.h), at the run's size, with an index and contact sheets to
// see them at once. A subject that cannot be built (a model not baked yet) is an error of the run. Each play runs
// in a player of its own (this program's `run`, on a script of waits and shots), since a level starts from a new
// game; the screens come last, since they start the game in this run's player.
#include <chrono>
#include <cstdlib>
#include <fstream>

#include "operation/ct_result.h"
#include "platform/data/templates.h"
#include "platform/scene/log.h"
#include "platform/scene/object.h"
#include "platform/scene/resources.h"
#include "platform/scene/transform.h"
#include "playtest/case_names.h"
#include "playtest/commands.h"
#include "playtest/gallery_index.h"
#include "playtest/gallery_screens.h"
#include "playtest/gallery_stage.h"

namespace playtest {
namespace {

using namespace engine;

constexpr const char* kList = "gallery.yaml";

struct Run {
    Player& player;
    std::filesystem::path folder;
    std::vector<GalleryEntry> entries;

    // Draws what is set up now into NAME.png and notes it, with what it cost when a stage tells.
    void Picture(const std::string& group, const std::string& name, const Stage* stage = nullptr) {
        player.Wait(1);  // starts, and the widgets' layout
        std::string file = name + ".png";
        player.Shot(folder / file);
        std::string note = stage ? fmt::format("{} triangles", stage->visibleTriangles()) : "";
        entries.push_back({group, name, file, note, IsBlankPicture(folder / file) ? "blank" : ""});
    }

    void Draw(const Gallery& gallery, const Subject& subject) {
        try {
            Stage stage(player.world(), gallery, subject);
            for (const GalleryView& view : subject.views) {
                stage.Show(view);
                Picture(subject.group, subject.name + "-" + view.name, &stage);
            }
        } catch (const std::exception& e) {
            Log::Error("gallery: {}: {}", subject.name, e.what());
            entries.push_back({subject.group, subject.name, "", "", e.what()});
        }
        player.Wait(1);  // sweeps the subject away
    }

    // The CT film marked for a case, as the case sheet shows it; the picture settles its own start first.
    void DrawFilm(const std::string& path, const std::string& caseName) {
        std::string name = "film-" + caseName;
        try {
            auto type = CaseNamed(caseName);
            if (!type) throw std::runtime_error("there is no case " + caseName);
            ScreenStage stage(player.world());
            Handle<Object> film = Templates::Instantiate(path, player.world(), stage.root());
            player.Wait(1);
            CTResult* picture = FindPicture(*film);
            if (!picture) throw std::runtime_error(path + " holds no CT picture");
            picture->InitState();
            picture->SetDisease(*type);
            Picture("films", name);
        } catch (const std::exception& e) {
            Log::Error("gallery: {}: {}", name, e.what());
            entries.push_back({"films", name, "", "", e.what()});
        }
        player.Wait(1);
    }

    static CTResult* FindPicture(Object& obj) {
        if (auto picture = obj.GetComponent<CTResult>()) return picture.ifAlive();
        for (int i = 0; i < obj.transform().childCount(); i++) {
            if (CTResult* picture = FindPicture(*obj.transform().GetChild(i))) return picture;
        }
        return nullptr;
    }
};

// The level left to run untouched, with a shot at each of the play's frames; a run that fails is an error.
void DrawPlay(Run& run, const GalleryPlay& play, const Options& options) {
    std::filesystem::path script = run.folder / ("play-" + play.name + ".txt");
    {
        std::ofstream out(script);
        out << "level " << play.level << (play.disease.empty() ? "" : " " + play.disease) << "\n";
        int at = 0;
        for (int frame : play.frames) {
            out << "wait " << frame - at << "\nshot "
                << (run.folder / fmt::format("play-{}-{}.png", play.name, frame)).string() << "\n";
            at = frame;
        }
    }
    std::string command =
        fmt::format("'{}' run '{}' --size {}x{} --seed {} {} >/dev/null 2>&1",
                    std::filesystem::read_symlink("/proc/self/exe").string(), script.string(), options.size.x,
                    options.size.y, options.seed, play.memoryMB > 0 ? fmt::format("--memory {}", play.memoryMB) : "");
    int code = std::system(command.c_str());
    std::filesystem::remove(script);
    if (code != 0) Log::Error("gallery: the play {} ended with {}", play.name, code);
    for (int frame : play.frames) {
        std::string file = fmt::format("play-{}-{}.png", play.name, frame);
        bool drawn = std::filesystem::exists(run.folder / file);
        std::string note = fmt::format("frame {}", frame);
        std::string problem = !drawn ? "not drawn" : IsBlankPicture(run.folder / file) ? "blank" : "";
        run.entries.push_back(
            {"plays", "play-" + play.name + "-" + std::to_string(frame), drawn ? file : "", note, problem});
    }
}

int Gallery(const std::filesystem::path& folder, const std::vector<std::string>& only, const Options& options) {
    const auto started = std::chrono::steady_clock::now();
    playtest::Gallery gallery;
    try {
        gallery = ReadGallery(Resources::ReadText(kList), kList);
    } catch (const std::exception& e) {
        fmt::print(stderr, "playtest: {}\n", e.what());
        return 2;
    }
    std::filesystem::create_directories(folder);
    Player player(options);
    Run run{player, folder, {}};
    auto wanted = [&](const std::string& name) { return only.empty() || MatchesAny(name, only); };
    for (const Subject& subject : gallery.subjects)
        if (wanted(subject.name)) run.Draw(gallery, subject);
    for (const GalleryPlay& play : gallery.plays)
        if (wanted("play-" + play.name)) DrawPlay(run, play, options);
    for (const std::string& name : gallery.filmCases)
        if (wanted("film-" + name)) run.DrawFilm(gallery.filmTemplate, name);
    DrawGalleryScreens(player, wanted, [&](const std::string& name) { run.Picture("screens", name); });
    WriteGalleryIndex(folder, run.entries);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    fmt::print("gallery: {} pictures in {} ({:.1f} s)\n", run.entries.size(), folder.string(), seconds);
    return player.Finish();
}

const Command command{"gallery", "Draw every patient, inside view, instrument, set and screen",
                      [](CLI::App& sub, Action& action) {
                          auto folder = std::make_shared<std::string>();
                          auto only = std::make_shared<std::vector<std::string>>();
                          sub.add_option("DIR", *folder, "The folder for the pictures and index.html")->required();
                          sub.add_option("--only", *only, "Draw only the subjects whose names match (* is a wildcard)");
                          action = [folder, only](const Options& o) { return Gallery(*folder, *only, o); };
                      }};

}  // namespace
}  // namespace playtest

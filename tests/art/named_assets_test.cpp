// Every asset that the game's code or its data names exists: the templates that data includes or the code makes,
// materials, clips, sounds, sprites, fonts, textures, model files and the meshes inside them. Names are found by
// scanning resources/ and the code's string literals, and looked for in resources/ and then in the baked files, as
// the game looks for them.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "art/modelling/glb_reader.h"

namespace art {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = fs::path(__FILE__).parent_path().parent_path().parent_path();
const fs::path kBaked = fs::current_path() / "baked";  // the tests run in the build folder

// A name and where it was found, for the message.
struct Named {
    std::string kind, name, where;
};

std::string Text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Scan(const std::string& text, const std::string& where, const std::regex& pattern, const std::string& kind,
          std::vector<Named>& into) {
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        into.push_back({kind, (*it)[1].str(), where});
}

// The names in a data file: templates it includes, materials, clips, sounds, sprites, fonts, models and meshes.
std::vector<Named> NamesInData(const std::string& text, const std::string& where) {
    static const std::vector<std::pair<std::regex, std::string>> patterns = {
        {std::regex(R"re((?:template|include): "?([A-Za-z0-9_/]+))re"), "template"},
        {std::regex(R"re((materials/[A-Za-z0-9_]+))re"), "material"},
        {std::regex(R"re((clips/[A-Za-z0-9_/]+\.yaml))re"), "clip"},
        {std::regex(R"re(clip: "?([SM]_[A-Za-z0-9_]+))re"), "sound"},
        {std::regex(R"re(spriteName: "?([A-Za-z0-9_]+))re"), "sprite"},
        {std::regex(R"re(font: "?([A-Za-z]+))re"), "font"},
        {std::regex(R"re((models/[A-Za-z0-9_/]+(?:\.glb)?#[A-Za-z0-9_]+))re"), "mesh"},
        {std::regex(R"re(model: "?(models/[A-Za-z0-9_/]+))re"), "model"},
        {std::regex(R"re(table: "?(models/[A-Za-z0-9_/]+\.yaml))re"), "file"},
        {std::regex(R"re((textures/[A-Za-z0-9_]+\.png))re"), "file"},
        {std::regex(R"re(toolName: "?([A-Za-z0-9_]+))re"), "tool"},
    };
    std::vector<Named> names;
    for (const auto& [pattern, kind] : patterns) Scan(text, where, pattern, kind, names);
    // The scene registry makes an instrument from "Tools/" and the name that its tool-bar model gives.
    for (Named& n : names)
        if (n.kind == "tool") n = {"template", "Tools/" + n.name, n.where};
    return names;
}

// The names in code: string literals only, leaving out comments, whose examples need not exist, and the keys of a
// component's fields, which may be spelled like a sound ("S_Machine") and hold the sound's name in data.
std::vector<Named> NamesInCode(const std::string& source, const std::string& where) {
    std::string code;
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);) {
        const size_t comment = line.find("//");
        code += (comment == std::string::npos ? line : line.substr(0, comment)) + "\n";
    }
    code = std::regex_replace(code, std::regex(R"re(fields\("[^"]*")re"), "fields(");
    static const std::vector<std::pair<std::regex, std::string>> patterns = {
        {std::regex(R"re(Instantiate\("([A-Za-z0-9_/]+)\")re"), "template"},
        {std::regex(R"re("(materials/[A-Za-z0-9_]+)(?:\.yaml)?")re"), "material"},
        {std::regex(R"re("(clips/[A-Za-z0-9_/]+\.yaml)")re"), "clip"},
        {std::regex(R"re("([SM]_[A-Za-z0-9_]+)")re"), "sound"},
        {std::regex(R"re(SetSpriteName\("([A-Za-z0-9_]+)"\))re"), "sprite"},
        {std::regex(R"re(\{ToolType::\w+, "([A-Za-z0-9_]+)")re"), "sprite"},  // an instrument kind's icon
        {std::regex(R"re("(models/[A-Za-z0-9_/]+(?:\.glb)?#[A-Za-z0-9_]+)")re"), "mesh"},
        {std::regex(R"re("(textures/[A-Za-z0-9_]+\.png)")re"), "file"},
    };
    std::vector<Named> names;
    for (const auto& [pattern, kind] : patterns) Scan(code, where, pattern, kind, names);
    return names;
}

// Where the game finds a resource path: resources/ first, then the baked files.
bool Exists(const std::string& path) { return fs::exists(kRoot / "resources" / path) || fs::exists(kBaked / path); }

std::string WithGlb(std::string path) { return path.ends_with(".glb") ? path : path + ".glb"; }

// Looks names up, reading each model and each atlas list once.
class Catalogue {
public:
    Catalogue() {
        for (const fs::path& folder : {kRoot / "resources" / "sprites", kBaked / "sprites"}) {
            if (!fs::exists(folder)) continue;
            for (const auto& entry : fs::directory_iterator(folder)) {
                if (entry.path().extension() != ".txt") continue;
                std::istringstream lines(Text(entry.path()));
                for (std::string line; std::getline(lines, line);) sprites_.insert(line.substr(0, line.find(' ')));
            }
        }
    }

    bool Has(const Named& n) {
        if (n.kind == "template") return Exists("templates/" + n.name + ".yaml");
        if (n.kind == "material") return Exists(n.name + ".yaml");
        if (n.kind == "clip" || n.kind == "file") return Exists(n.name);
        if (n.kind == "sound") return Exists("sounds/" + n.name + ".wav");
        if (n.kind == "sprite") return sprites_.contains(n.name);
        if (n.kind == "font") return Exists("fonts/" + n.name + ".ttf");
        if (n.kind == "model") return Exists(WithGlb(n.name));
        const size_t hash = n.name.find('#');
        const std::set<std::string>* meshes = MeshesOf(WithGlb(n.name.substr(0, hash)));
        return meshes && meshes->contains(n.name.substr(hash + 1));
    }

private:
    const std::set<std::string>* MeshesOf(const std::string& path) {
        auto [it, fresh] = models_.try_emplace(path);
        if (fresh) {
            const fs::path file = fs::exists(kRoot / "resources" / path) ? kRoot / "resources" / path : kBaked / path;
            if (!fs::exists(file)) return nullptr;
            for (const Mesh& mesh : ReadGlb(Text(file))) it->second.insert(mesh.name);
        }
        return &it->second;
    }

    std::set<std::string> sprites_;
    std::map<std::string, std::set<std::string>> models_;
};

TEST(NamedAssets, TheScansFindEachKindOfName) {
    const std::vector<Named> data = NamesInData(
        "template: UIPrefabs/UICamera\n- include: UIPrefabs/FinishWin\n- MeshRenderer: {materials: [materials/lit]}\n"
        "- Animation: {clip: clips/menus/Star.yaml}\n- AudioSource: {clip: S_Knife}\n"
        "- Sprite: {spriteName: btn_teal}\n- Label: {font: title}\n"
        "- MeshFilter: {mesh: \"models/patients/patient3#Head\"}\n- {model: models/sets/ct_room}\n"
        "- GenerateToolByName: {toolName: Hammer}\n",
        "data");
    const std::vector<Named> code = NamesInCode(
        "Instantiate(\"Sound\", world);  // not \"S_Comment\"\nPlay(\"M_Win\"); s->SetSpriteName(\"xing\");\n"
        "fields(\"S_Field\", S_Field);\n{ToolType::Knife, \"shoushudao\", Desc::SCALPEL},\n",
        "code");
    std::multiset<std::string> kinds;
    for (const Named& n : data) kinds.insert(n.kind + " " + n.name);
    for (const Named& n : code) kinds.insert(n.kind + " " + n.name);
    EXPECT_EQ(kinds, (std::multiset<std::string>{
                         "template UIPrefabs/UICamera", "template UIPrefabs/FinishWin", "material materials/lit",
                         "clip clips/menus/Star.yaml", "sound S_Knife", "sprite btn_teal", "font title",
                         "mesh models/patients/patient3#Head", "model models/sets/ct_room", "template Tools/Hammer",
                         "template Sound", "sound M_Win", "sprite xing", "sprite shoushudao"}));
}

// Names that the code makes from a stem and a number, so that no scan sees them whole.
std::vector<Named> ComposedNames() {
    struct Family {
        const char *kind, *stem;
        int first, last;
        const char* where;
    };
    static const Family families[] = {
        {"template", "PatientPrefab/patient", 1, 12, "operation/select_tool.cpp"},
        {"sprite", "photo_", 1, 12, "operation/ui_playing/case_sheet.cpp"},
        {"sprite", "Achieve", 1, 20, "menus/profile_cell.cpp"},
        {"sprite", "Medal", 1, 7, "menus/ui_main_table.cpp"},
        {"sprite", "operation", 1, 2, "menus/single_level.cpp"},
        {"sprite", "elevator", 1, 3, "menus/single_level.cpp"},
        {"sprite", "ambulance", 1, 3, "menus/single_level.cpp"},
        {"sprite", "battle", 1, 3, "menus/single_level.cpp"},
    };
    std::vector<Named> names;
    for (const Family& f : families)
        for (int k = f.first; k <= f.last; k++) names.push_back({f.kind, f.stem + std::to_string(k), f.where});
    return names;
}

TEST(NamedAssets, EverythingThatTheGameOrItsDataNamesExists) {
    ASSERT_TRUE(fs::exists(kBaked / "models")) << "no baked files in " << kBaked;
    std::vector<Named> names;
    for (const auto& entry : fs::recursive_directory_iterator(kRoot / "resources"))
        if (entry.path().extension() == ".yaml")
            for (Named& n : NamesInData(Text(entry.path()), fs::relative(entry.path(), kRoot).string()))
                names.push_back(std::move(n));
    for (const char* folder :
         {"app", "core", "menus", "operation", "body", "tools", "camera", "guidance", "playtest"}) {
        if (!fs::exists(kRoot / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h") continue;
            for (Named& n : NamesInCode(Text(entry.path()), fs::relative(entry.path(), kRoot).string()))
                names.push_back(std::move(n));
        }
    }
    for (Named& n : ComposedNames()) names.push_back(std::move(n));
    EXPECT_GT(names.size(), 500u);  // the scans still find the data's names
    Catalogue catalogue;
    std::set<std::string> reported;
    for (const Named& n : names)
        if (!catalogue.Has(n) && reported.insert(n.kind + n.name).second)
            ADD_FAILURE() << "no " << n.kind << " " << n.name << ", named in " << n.where;
}

}  // namespace
}  // namespace art

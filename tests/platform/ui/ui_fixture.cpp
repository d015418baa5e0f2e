/*
 * Builds the surroundings of a widget test: a world with a widget service, a temporary resource
 * folder with a generated atlas, and fonts where the default resources lack them. SetUp swaps the
 * resource roots for the whole process and TearDown puts them back, reloading the atlases after
 * both changes. The helpers then create objects under a root and feed touches into the input,
 * stepping the world so that the widgets see them. MakeRoot has to run before Pixel, which reads
 * the root it stores.
 */
#include "ui_fixture.h"

#include <stb_image_write.h>

#include "platform/ui/glyph_atlas.h"

namespace engine {
namespace {

// Pixels of a rounded button: ink outline, a gradient face and a darker lip below, on transparency.
std::vector<uint8_t> ButtonPixels(int size, int density) {
    // Zeroed RGBA, so pixels that the loop skips stay transparent.
    std::vector<uint8_t> px(size_t(size) * size * 4, 0);
    float r = 14.0f * float(density), half = float(size) * 0.5f;
    for (int y = 0; y < size; y++) {
        for (int x = 0; x < size; x++) {
            vec2 p(float(x) + 0.5f - half, float(y) + 0.5f - half);
            // Signed distance to a rounded square, negative inside. The shape stops one unit short
            // of the picture's border. In the middle row at size 48 and density 1, x = 0 gives d =
            // 0.5 and is skipped, while x = 1 gives d = -0.5, a depth of 0.5.
            vec2 q = glm::abs(p) - vec2(half - r - float(density));
            float d = glm::length(glm::max(q, vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
            float depth = -d / float(density);  // units inside the edge
            if (depth < 0) continue;
            // Depth is in units, so the outline is 2.5 units thick at both densities. y counts
            // from the top, which puts the lip in the lowest 7 units.
            Color c = depth < 2.5f ? Color::FromHex(0x26323F)
                      : float(y) > float(size) - 7.0f * float(density)
                          ? Color::FromHex(0x0B6A6C)
                          : Lerp(Color::FromHex(0x4FD6C4), Color::FromHex(0x16A39B), float(y) / float(size));
            uint8_t* o = &px[(size_t(y) * size + x) * 4];
            o[0] = uint8_t(c.r * 255), o[1] = uint8_t(c.g * 255), o[2] = uint8_t(c.b * 255);
            // Alpha rises over the first unit to soften the edge: a depth of 0.5 gives 127, and
            // from 1 inwards it is 255.
            o[3] = uint8_t(std::min(depth, 1.0f) * 255);
        }
    }
    return px;
}

}  // namespace

void WriteTestAtlas(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "sprites");
    // The stream closes when this function returns, so the list is complete on disk by the time
    // the atlases are reloaded.
    std::ofstream list(folder / "sprites" / "uitest.txt");
    for (int d : {1, 2}) {
        // The page is the button with a strip 12 units wide to its right: 60 × 48 pixels at
        // density 1, 120 × 96 at density 2.
        int button = 48 * d, w = button + 12 * d, h = button;
        std::vector<uint8_t> page(size_t(w) * h * 4, 0);
        std::vector<uint8_t> b = ButtonPixels(button, d);
        for (int y = 0; y < h; y++) {
            // Copied row by row because the page's rows are longer than the button's.
            std::copy_n(&b[size_t(y) * button * 4], button * 4, &page[size_t(y) * w * 4]);
            // White, with a margin of white around the listed part so that filtering finds no edge.
            if (y < 12 * d) std::fill_n(&page[(size_t(y) * w + button) * 4], 12 * d * 4, uint8_t(255));
        }
        std::string file = "uitest-" + std::to_string(d) + "x-0.png";
        stbi_write_png((folder / "sprites" / file).c_str(), w, h, 4, page.data(), w * 4);
        // The place and size on the page are in pixels and grow with the density; the 48 × 48 size
        // and the borders of 16 are in units and stay the same.
        list << "ui_button " << d << " " << file << " 0 0 " << button << " " << button << " 48 48 16 16 16 16\n";
        // The listed part starts 2 units into the white block of 12 and is 8 wide, which leaves 2
        // units of white on each side.
        list << "ui_white " << d << " " << file << " " << button + 2 * d << " " << 2 * d << " " << 8 * d << " " << 8 * d
             << " 8 8 0 0 0 0\n";
    }
}

void ProvideFonts(const std::filesystem::path& folder) {
    // One font stands for all four. The search uses the current roots, so they must be set before
    // this call.
    if (!Resources::Find("fonts/body.ttf").empty()) return;
    // Where Debian's font packages put the faces that the bake copies.
    const std::pair<const char*, const char*> fonts[] = {
        {"title.ttf", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"},
        {"body.ttf", "/usr/share/fonts/truetype/lato/Lato-Regular.ttf"},
        {"bold.ttf", "/usr/share/fonts/truetype/lato/Lato-Bold.ttf"},
        {"number.ttf", "/usr/share/fonts/truetype/lato/Lato-Black.ttf"},
    };
    std::filesystem::create_directories(folder / "fonts");
    // copy_file throws if the source is missing or the target exists; SetUp empties the folder
    // first, so no target is left over.
    for (auto [name, from] : fonts) std::filesystem::copy_file(from, folder / "fonts" / name);
}

void UITest::SetUp() {
    // An error inside a component then reaches the test instead of being swallowed by the frame.
    world.rethrowErrors = true;
    world.MakeCurrent();
    world.device().screenWidth = 480;
    world.device().screenHeight = 800;
    widgets = &world.Provide(std::make_unique<Widgets>());
    // The process id and the test's name keep tests that run in parallel processes out of each
    // other's folders.
    folder = std::filesystem::temp_directory_path() / ("ui_test_" + std::to_string(::getpid()) + "_" +
                                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    WriteTestAtlas(folder);
    // Saved before the switch to the default roots, since TearDown restores exactly these.
    savedRoots = Resources::roots();
    Resources::UseDefaultRoots();
    std::vector<std::filesystem::path> roots{folder};
    for (auto& r : Resources::roots()) roots.push_back(r);
    Resources::SetRoots(roots);
    ProvideFonts(folder);
    // Comes last, because it reads the atlas list through the roots set above.
    Atlases::Reload();
}

void UITest::TearDown() {
    Resources::SetRoots(savedRoots);
    // Without this the atlases would still hold entries from the folder that is deleted next.
    Atlases::Reload();
    std::filesystem::remove_all(folder);
}

Object& UITest::MakeRoot() {
    root = world.CreateObject("UI").get();
    root->SetLayer(5);
    root->AddComponent<UIRoot>();
    root->AddComponent<Panel>();
    return *root;
}

Object& UITest::AddButton(Object& parent, const std::string& name, vec2 position, vec2 size, int depth) {
    Object& o = *world.CreateObject(name, parent.handle());
    o.transform().SetLocalPosition(vec3(position, 0));
    auto s = o.AddComponent<Sprite>();
    s->SetSpriteName("ui_button");
    s->type = SpriteType::Sliced;
    // Fractions are cut off: a width of 10.9 becomes 10.
    s->SetDimensions(int(size.x), int(size.y));
    s->SetDepth(depth);
    o.AddComponent<WidgetCollider>();
    return o;
}

Object& UITest::AddPanel(Object& parent, const std::string& name, int depth) {
    Object& o = *world.CreateObject(name, parent.handle());
    o.AddComponent<Panel>()->SetDepth(depth);
    return o;
}

void UITest::Down(vec2 p, int finger) {
    world.input().FingerDown(finger, p);
    Frames(1);
}
void UITest::Move(vec2 p, int finger) {
    world.input().FingerMove(finger, p);
    Frames(1);
}
void UITest::Up(vec2 p, int finger) {
    world.input().FingerUp(finger, p);
    Frames(2);  // a touch ends no sooner than a frame after it began
}
void UITest::Frames(int n) {
    // A fixed step makes timing repeatable: 60 frames are one second on any machine.
    for (int i = 0; i < n; i++) world.Frame(1 / 60.0f);
}

vec2 UITest::Pixel(vec2 units) const { return root->GetComponent<UIRoot>()->VirtualToScreen(units); }

}  // namespace engine

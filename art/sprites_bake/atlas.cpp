/*
 * Turns a folder of SVG files into packed PNG pages and a text listing of where each sprite
 * landed. BakeAtlas reads the sprites once, then runs BakeDensity for each density, which draws,
 * packs, copies and encodes them. Drawing is shared among threads, but the results stay in sprite
 * order, and packing and listing both rely on that order. Each drawn picture points back into the
 * sprite vector, so that vector must stay alive and unchanged until the listing lines are made.
 */
#include "art/sprites_bake/atlas.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "art/sprites_bake/image.h"
#include "art/sprites_bake/packing.h"
#include "art/sprites_bake/svg.h"

namespace art {
namespace {

struct Sprite {
    std::string name;
    SvgFile svg;
};

struct Drawn {
    const Sprite* sprite = nullptr;
    Image pixels;  // extruded by kAtlasExtrusion on every side
};

std::vector<Sprite> ReadSprites(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) throw std::runtime_error(folder.string() + " is not a folder");
    std::vector<Sprite> sprites;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".svg") continue;
        sprites.push_back({entry.path().stem().string(), ReadSvg(entry.path())});
    }
    // Directory iteration has no fixed order; sorting gives the packer the same sequence of
    // sprites on every run.
    std::sort(sprites.begin(), sprites.end(), [](const Sprite& a, const Sprite& b) { return a.name < b.name; });
    return sprites;
}

// Rounds to the nearest pixel but never below one, so 0.3 units at density 1 still gives a side of
// 1.
int Pixels(double units, int density) { return std::max(1, static_cast<int>(std::lround(units * density))); }

Image Draw(const SvgFile& svg, int density) {
    Image image = RenderSvg(svg, Pixels(svg.width, density), Pixels(svg.height, density));
    // Bleeding comes before extrusion so that the repeated edge pixels carry the filled-in colours
    // too.
    BleedColour(image, 2);
    return Extruded(image, kAtlasExtrusion);
}

// Draws every sprite at one density, on several threads; the result does not depend on their number.
std::vector<Drawn> DrawAll(const std::vector<Sprite>& sprites, int density) {
    std::vector<Drawn> drawn(sprites.size());
    std::atomic<std::size_t> next = 0;
    std::exception_ptr failure;
    std::mutex failureLock;
    auto work = [&] {
        // The atomic counter hands each index to one thread, so writes to drawn[i] never collide
        // and need no lock.
        for (std::size_t i = next++; i < sprites.size(); i = next++) {
            try {
                drawn[i] = {&sprites[i], Draw(sprites[i].svg, density)};
            } catch (...) {
                const std::lock_guard lock(failureLock);
                // An exception leaving a thread would end the program, so the first one is kept
                // and the remaining sprites are still drawn.
                if (!failure) failure = std::current_exception();
            }
        }
    };
    // hardware_concurrency may return 0, which the clamp raises to 1; 6 gives 3 threads and 16
    // stops at 4. The calling thread is one of them.
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < count; ++t) threads.emplace_back(work);
    work();
    for (std::thread& thread : threads) thread.join();
    // Rethrown only after every join, because destroying a joinable thread terminates the program.
    if (failure) std::rethrow_exception(failure);
    return drawn;
}

std::string PageFile(const std::string& atlas, int density, int page) {
    return fmt::format("{}-{}x-{}.png", atlas, density, page);
}

// Bakes one density's pages into `files` and returns its lines of the listing.
std::vector<std::string> BakeDensity(const std::string& atlas, const std::vector<Sprite>& sprites, int density,
                                     Files& files) {
    const std::vector<Drawn> drawn = DrawAll(sprites, density);
    std::vector<std::pair<int, int>> sizes;
    // Padding is added once a side, so the gap lies right of and below each sprite: a 10 by 10
    // drawing is 14 by 14 extruded and asks for 15 by 15.
    for (const Drawn& d : drawn) sizes.emplace_back(d.pixels.width + kAtlasPadding, d.pixels.height + kAtlasPadding);
    const Packing packing = PackRects(sizes, kAtlasPageLimit);

    std::vector<Image> pages;
    for (const auto& [w, h] : packing.pageSizes) pages.emplace_back(w, h);
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const PackedRect& place = packing.places[i];
        Blit(drawn[i].pixels, pages[static_cast<std::size_t>(place.page)], place.x, place.y);
        const SvgFile& svg = drawn[i].sprite->svg;
        // The position and size in pixels leave out the extrusion: a 14 pixel wide picture placed
        // at x 0 is listed at x 2 with width 10. The SVG's own size and four slice values follow
        // unscaled.
        lines.push_back(fmt::format("{} {} {} {} {} {} {} {} {} {} {} {} {}", drawn[i].sprite->name, density,
                                    PageFile(atlas, density, place.page), place.x + kAtlasExtrusion,
                                    place.y + kAtlasExtrusion, drawn[i].pixels.width - 2 * kAtlasExtrusion,
                                    drawn[i].pixels.height - 2 * kAtlasExtrusion, svg.width, svg.height, svg.slice[0],
                                    svg.slice[1], svg.slice[2], svg.slice[3]));
    }
    for (std::size_t p = 0; p < pages.size(); ++p) {
        files["sprites/" + PageFile(atlas, density, static_cast<int>(p))] = EncodePng(pages[p]);
    }
    return lines;
}

}  // namespace

// Built on first call, since the atlas recipes ask for the names while globals in another source
// file are being initialised.
const std::vector<std::string>& AtlasNames() {
    static const std::vector<std::string> names = {"common", "operation", "ct", "shop", "menus", "nurse", "rooms"};
    return names;
}

Files BakeAtlas(const std::filesystem::path& artFolder, const std::string& name) {
    const std::vector<Sprite> sprites = ReadSprites(artFolder / "sprites" / name);
    if (sprites.empty()) throw std::runtime_error("the atlas " + name + " has no sprites");
    Files files;
    std::vector<std::string> lines;
    for (int density : kAtlasDensities) {
        for (std::string& line : BakeDensity(name, sprites, density, files)) lines.push_back(std::move(line));
    }
    // By name, then density.
    std::stable_sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
        // Only names are compared; the stable sort keeps the density order in which lines were
        // added, so a 1, b 1, a 2, b 2 becomes a 1, a 2, b 1, b 2.
        return a.substr(0, a.find(' ')) < b.substr(0, b.find(' '));
    });
    std::string listing;
    for (const std::string& line : lines) listing += line + '\n';
    files["sprites/" + name + ".txt"] = std::move(listing);
    return files;
}

}  // namespace art

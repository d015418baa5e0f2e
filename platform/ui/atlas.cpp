/*
 * Parses the sprite listings into one table on the first look-up and answers later ones from
 * memory. Look-ups by name, and the check made when a `SpriteRef` is loaded, go through that
 * table; page textures sit beside it and are filled in one by one on request. Both live in a
 * single function-local library, which a reload replaces whole.
 */
#include "platform/ui/atlas.h"

#include <sstream>
#include <unordered_map>

#include "platform/render/gl_context.h"
#include "platform/render/texture.h"
#include "platform/scene/handle.h"
#include "platform/scene/resources.h"

namespace engine {
namespace {

struct Library {
    bool read = false;
    std::unordered_map<std::string, AtlasSprite> sprites;  // by plain name
    std::unordered_map<std::string, std::shared_ptr<Texture>> pages;
};

Library& library() {
    static Library lib;
    return lib;
}

void ReadLine(const std::string& atlas, const std::string& line, const std::string& where) {
    std::istringstream in(line);
    std::string name, file;
    int density = 0;
    ivec2 pos, size;
    vec2 units;
    vec4 border;
    in >> name >> density >> file >> pos.x >> pos.y >> size.x >> size.y >> units.x >> units.y >> border.x >> border.y >>
        border.z >> border.w;
    if (in.fail() || (density != 1 && density != 2))
        throw CheckedError(where + ": expected " +
                           "NAME DENSITY PAGE X Y W H WIDTH HEIGHT "
                           "LEFT TOP RIGHT BOTTOM");
    // The lines of one sprite share an entry, each filling the page slot of its density: density 2
    // goes to `pages[1]`. Atlas, size and border come from the last line read.
    AtlasSprite& s = library().sprites[name];
    s.atlas = atlas;
    s.name = name;
    s.size = units;
    s.border = border;
    s.pages[density - 1] = {density, file, pos, size};
}

void ReadAll() {
    Library& lib = library();
    lib.read = true;
    for (const std::string& path : Resources::List("sprites", ".txt")) {
        std::string atlas = std::filesystem::path(path).stem().string();
        std::istringstream text(Resources::ReadText(path));
        std::string line;
        for (int n = 1; std::getline(text, line); n++) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            ReadLine(atlas, line, path + ":" + std::to_string(n));
        }
    }
}

}  // namespace

const AtlasSprite::Page& AtlasSprite::PageFor(float pixelsPerUnit) const {
    bool sharp = pixelsPerUnit > 1.25f;
    const Page& wanted = pages[sharp ? 1 : 0];
    // A density of 0 marks an unfilled slot, so a sprite listed at one density alone is served
    // from that page at any scale.
    return wanted.density ? wanted : pages[sharp ? 0 : 1];
}

const AtlasSprite* Atlases::Find(std::string_view name) {
    Library& lib = library();
    if (!lib.read) ReadAll();
    size_t slash = name.rfind('/');
    std::string plain(slash == std::string_view::npos ? name : name.substr(slash + 1));
    auto it = lib.sprites.find(plain);
    if (it == lib.sprites.end()) return nullptr;
    // "common/button_green" is looked up as "button_green" and must then belong to the atlas
    // "common".
    if (slash != std::string_view::npos && it->second.atlas != name.substr(0, slash)) return nullptr;
    return &it->second;
}

// Pointers that `Find` gave out are no longer valid after this; textures live on while a caller
// shares them.
void Atlases::Reload() { library() = Library(); }

std::shared_ptr<Texture> Atlases::PageTexture(const std::string& file) {
    // A failed load leaves the slot empty, so the next call tries again.
    auto& slot = library().pages[file];
    if (slot) return slot;
    auto path = Resources::Find("sprites/" + file);
    if (path.empty()) throw CheckedError("no atlas page sprites/" + file);
    slot = Texture::FromFile(path.string());
    if (GlContext::alive()) slot->glId();  // to the GPU at once: a page is not held twice while a scene loads
    return slot;
}

void FieldTraits<SpriteRef>::Load(SpriteRef& v, DataReader& r) {
    v.name = r.IsNull() ? std::string() : r.String();
    if (!v.name.empty() && !Atlases::Find(v.name)) r.Fail("a sprite that the atlases list, not \"" + v.name + "\"");
}

}  // namespace engine

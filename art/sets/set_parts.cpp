/*
 * Supplies the simple shapes that the sets are assembled from and the steps that finish a set. The
 * shapes are built around the origin or in plain coordinates and are posed by the caller. The
 * finishing steps find meshes by name: BakeSet sorts them into lighting groups, and MoveIntoScene
 * takes them to the scene and brings those with a pivot back to their own origin. Baking depends
 * on the meshes standing in their places together, so it belongs before that move. PivotPlaces and
 * PlaceTable then write down where things go.
 */
#include "art/sets/set_parts.h"

#include <algorithm>

#include <fmt/format.h>

#include "art/modelling/builders.h"

namespace art::sets {
namespace {

bool Listed(const std::vector<std::string>& names, const std::string& name) {
    // An exact match; a misspelt name is not reported, it simply matches no mesh.
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string Triple(glm::vec3 v) { return fmt::format("[{:.2f}, {:.2f}, {:.2f}]", v.x, v.y, v.z); }

}  // namespace

// The turn takes the room's up axis z to the world's y, and the room's y to -z. The room's origin
// lands on patientRoot.
glm::mat4 RoomToWorld(glm::vec3 patientRoot) { return Translation(patientRoot) * RotationX(270); }

Mesh Cylinder(float radius, float bottom, float top, const Material& material, float bevel, int sides) {
    // The bevel is limited by the height so that the two bevels never meet: a disc 0.05 high asked
    // for 0.02 gets about 0.015. The radius is not considered, so the bevel must be smaller than
    // it, and top must lie above bottom.
    const float b = std::min(bevel, (top - bottom) / 3.3f);
    return Lathe({{0, bottom},
                  {radius - b, bottom},
                  {radius - b * 0.3f, bottom + b * 0.3f},
                  {radius, bottom + b},
                  {radius, top - b},
                  {radius - b * 0.3f, top - b * 0.3f},
                  {radius - b, top},
                  {0, top}},
                 material, sides);
}

Mesh Rod(glm::vec3 a, glm::vec3 b, float radius, const Material& material, int sides) {
    return Tube({glm::vec4(a, radius), glm::vec4(b, radius)}, material, {.sides = sides});
}

Material Glass(int rgb, float opacity) {
    Material glass{Hex(rgb), 0.8f, 0.8f};
    glass.opacity = opacity;
    return glass;
}

glm::mat4 Facing(glm::vec3 facing, glm::vec3 up) {
    // The part of up that lies along facing is removed, so up need only be roughly right. It must
    // not be parallel to facing, as that would leave a zero vector to normalise. Facing +x with up
    // +z makes the panel's own x run along +y.
    const glm::vec3 z = glm::normalize(facing), y = glm::normalize(up - z * glm::dot(up, z)), x = glm::cross(y, z);
    return glm::mat4(glm::vec4(x, 0), glm::vec4(y, 0), glm::vec4(z, 0), glm::vec4(0, 0, 0, 1));
}

Mesh HeartBadge(float radius) {
    Mesh badge = Cylinder(radius, -0.05f, 0, Cloth(0xf7f3e8), 0.02f, 24).Transform(RotationX(90));
    const Material red = Cloth(0xee5350);
    const float r = radius * 0.26f;
    Mesh heart = Ball({-r * 0.72f, r * 0.5f, 0.03f}, {r, r, 0.04f}, red, 10);
    heart.Append(Ball({r * 0.72f, r * 0.5f, 0.03f}, {r, r, 0.04f}, red, 10));
    // A square turned by 45 degrees makes the heart's point under the two round lobes. Its half
    // diagonal is 1.41 * r, so the tip is at about y -1.71 * r.
    Mesh point = Block(glm::vec3(0), {r, r, 0.03f}, 0.01f, red);
    heart.Append(point.Transform(Translation({0, -r * 0.3f, 0.03f}) * RotationZ(45)));
    return badge.Append(heart);
}

Mesh TiledFloor(glm::vec2 low, glm::vec2 high, float z, float tile, const Material& grout,
                const std::function<Material(int, int, glm::vec3)>& paint) {
    // One sheet of grout lies 0.01 below the tiles and shows through the gaps between them.
    Mesh floor = Grid(
        8, 8, [&](float u, float v) { return glm::vec3(glm::mix(low, high, glm::vec2(u, v)), z - 0.01f); }, grout);
    // The counts are rounded, so the tiles can end up to half a tile before or past the edge: 39.6
    // / 2.1 is 18.86, which gives 19 rows covering 39.9.
    const int columns = int(std::round((high.x - low.x) / tile)), rows = int(std::round((high.y - low.y) / tile));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const glm::vec2 corner = low + glm::vec2(column, row) * tile;
            Mesh square = Grid(
                1, 1,
                [&](float u, float v) {
                    // The tile fills 0.015 to 0.985 of its cell, which leaves a joint of 0.03 *
                    // tile between neighbours, 0.063 for a tile of 2.1.
                    return glm::vec3(corner + (glm::vec2(0.015f) + glm::vec2(u, v) * 0.97f) * tile, z);
                },
                grout);
            square.Repaint([&](glm::vec3 p, glm::vec3) { return paint(column, row, p); });
            floor.Append(square);
        }
    return floor;
}

Mesh Panel(glm::vec3 centre, glm::vec3 facing, glm::vec3 up, glm::vec2 halfSize, const Material& material) {
    Mesh panel = Grid(
        1, 1, [&](float u, float v) { return glm::vec3((u * 2 - 1) * halfSize.x, (v * 2 - 1) * halfSize.y, 0); },
        material);
    return panel.Transform(Translation(centre) * Facing(facing, up));
}

Mesh Ribbon(const Path& path, const Material& material) {
    Mesh strip;
    for (size_t k = 0; k < path.size(); ++k) {
        // The direction runs from the previous point to the next, held at the ends of the path, so
        // the strip's edges turn evenly through a bend. Only x and y count. A lone point, or equal
        // neighbours, would give a zero vector to normalise.
        const glm::vec2 along = glm::vec2(path[std::min(k + 1, path.size() - 1)] - path[k > 0 ? k - 1 : 0]);
        const glm::vec2 across = glm::normalize(glm::vec2(-along.y, along.x)) * path[k].w;
        for (float side : {-1.0f, 1.0f})
            strip.vertices.push_back({glm::vec3(glm::vec2(path[k]) + across * side, path[k].z), {0, 0, 1}, material});
        if (k == 0) continue;
        // Each point adds two vertices, so a is the first vertex of the previous pair. For k 1 the
        // triangles are 0, 1, 3 and 0, 3, 2.
        const auto a = uint32_t(2 * k - 2);
        strip.indices.insert(strip.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
    return strip.FaceAlongNormals();
}

Mesh Digits(const std::string& digits, const Material& material, float thickness) {
    // Segments a to g as bits, and each segment's ends in a cell of 1 by 2.
    static const int kLit[] = {63, 6, 91, 79, 102, 109, 125, 7, 127, 111};
    static const glm::vec4 kSegment[] = {{0, 2, 1, 2}, {1, 2, 1, 1}, {1, 1, 1, 0}, {0, 0, 1, 0},
                                         {0, 0, 0, 1}, {0, 1, 0, 2}, {0, 1, 1, 1}};
    Mesh mesh;
    for (size_t k = 0; k < digits.size(); ++k)
        for (int s = 0; s < 7; ++s)
            if ((kLit[digits[k] - '0'] >> s) & 1) {
                // The characters must be '0' to '9', as they index kLit. For '1' the entry 6 has
                // bits 1 and 2 set, which lights the two strokes on the right. The overhang
                // lengthens each stroke at both ends so that the corners close.
                const glm::vec4 e = kSegment[s];
                const float x = float(k) * 1.65f;
                const glm::vec2 a(e.x + x, e.y), b(e.z + x, e.w), overhang = glm::normalize(b - a) * thickness;
                mesh.Append(Ribbon({{a - overhang, 0, thickness}, {b + overhang, 0, thickness}}, material));
            }
    return mesh;
}

Mesh Assembled(std::string name, const std::vector<std::pair<Mesh, glm::mat4>>& parts) {
    Mesh mesh;
    for (const auto& [part, matrix] : parts) {
        // Transform changes a mesh in place, so each part is copied first and the caller's list
        // stays as it was.
        Mesh moved = part;
        mesh.Append(moved.Transform(matrix));
    }
    return Named(std::move(name), std::move(mesh));
}

Mesh& MapScreen(Mesh& mesh, glm::vec2 low, glm::vec2 high) {
    // Low maps to (0, 0) and high to (1, 1). Low may be the larger in x or y, which mirrors that
    // axis, but the two must differ in both.
    for (Vertex& v : mesh.vertices) v.uv = (glm::vec2(v.position) - low) / (high - low);
    return mesh;
}

std::string PlaceTable(const std::string& title, const glm::mat4& roomToWorld, const SetLight& light,
                       const std::vector<Place>& places) {
    // The light is a direction, so the 3 by 3 part of the matrix leaves out the translation, and
    // normalising again removes any scale. The places are written as given and must already be in
    // world space.
    const glm::vec3 toward = glm::normalize(glm::mat3(roomToWorld) * glm::normalize(light.towardKey));
    std::string table = fmt::format(
        "# {}: where things are, in the scene's world space\n"
        "light:\n  towardKey: {}\n  keyColour: {}\n  skyColour: {}\n  groundColour: {}\n"
        "places:\n",
        title, Triple(toward), Triple(light.keyColour), Triple(light.skyColour), Triple(light.groundColour));
    for (const Place& place : places)
        table += fmt::format("  {}: {{at: {}, what: \"{}\"}}\n", place.name, Triple(place.position), place.what);
    return table;
}

void BakeSet(std::vector<Mesh>& meshes, const SetBake& bake) {
    std::vector<Mesh*> near, far, loose;
    // Loose wins over far for a name in both lists, and a name in neither counts as near. The
    // groups hold pointers into meshes, so the vector must not grow while they are in use.
    for (Mesh& mesh : meshes)
        (Listed(bake.loose, mesh.name) ? loose : Listed(bake.far, mesh.name) ? far : near).push_back(&mesh);
    auto fixed = [&](const std::vector<Mesh*>& group) {
        std::vector<const Mesh*> casting;
        for (const Mesh* mesh : group)
            if (!Listed(bake.seeThrough, mesh->name)) casting.push_back(mesh);
        return casting;
    };
    // Near meshes are baked against the far ones and far against the near. Loose meshes are shaded
    // by both groups but are never passed as occluders, so they leave no baked shadow behind when
    // moved. See-through meshes are lit but cast nothing.
    std::vector<const Mesh*> occluders = fixed(far);
    if (!near.empty()) BakeLight(near, occluders, bake.nearLight);
    occluders = fixed(near);
    if (!far.empty()) BakeLight(far, occluders, bake.farLight);
    for (const Mesh* mesh : fixed(far)) occluders.push_back(mesh);
    if (!loose.empty()) BakeLight(loose, occluders, bake.nearLight);
}

void MoveIntoScene(std::vector<Mesh>& meshes, const glm::mat4& matrix, const std::vector<Pivot>& pivots,
                   const std::vector<std::string>& local) {
    for (Mesh& mesh : meshes) {
        if (Listed(local, mesh.name)) continue;
        mesh.Transform(matrix);
        // The pivot is in the target space, so this comes after the matrix. It moves pivot.at to
        // the origin and then undoes the turn; Translation(at) * RotationY(turn) puts the mesh
        // back.
        for (const Pivot& pivot : pivots)
            if (pivot.mesh == mesh.name) mesh.Transform(RotationY(-pivot.turn) * Translation(-pivot.at));
    }
}

std::vector<Place> PivotPlaces(const std::vector<Pivot>& pivots, const std::string& what) {
    std::vector<Place> places;
    for (const Pivot& pivot : pivots)
        places.push_back({pivot.mesh, pivot.at,
                          pivot.turn == 0 ? what : fmt::format("{}, turned {:.0f} degrees about y", what, pivot.turn)});
    return places;
}

Mesh RoomWalls(glm::vec2 low, glm::vec2 high, float floor, const std::vector<WallBand>& bands, int open) {
    // The corners run anticlockwise seen from +z, so walls 0 to 3 are at low y, high x, high y and
    // low x. An open value outside that range leaves out no wall.
    const glm::vec2 corners[] = {low, {high.x, low.y}, high, {low.x, high.y}};
    Mesh walls;
    for (int k = 0; k < 4; ++k) {
        if (k == open) continue;
        const glm::vec2 a = corners[k], b = corners[(k + 1) % 4];
        // The edge from a to b turned a quarter to the left. It points into the room only while
        // low is below high in both x and y.
        const glm::vec3 inwards = glm::normalize(glm::vec3(a.y - b.y, b.x - a.x, 0));
        const int columns = std::max(2, int(glm::distance(a, b) / 4));
        float bottom = floor;
        for (const WallBand& band : bands) {
            const int rows = std::max(1, int((band.top - bottom) / 4));
            Mesh strip = Grid(
                columns, rows,
                [&](float u, float v) { return glm::vec3(glm::mix(a, b, u), glm::mix(bottom, band.top, v)); },
                band.material);
            for (Vertex& v : strip.vertices) v.normal = inwards;
            walls.Append(strip.FaceAlongNormals());
            bottom = band.top;
        }
    }
    return walls;
}

}  // namespace art::sets

// What the sets share: the frame they are drawn in, bevelled cylinders, tiled floors, seven-segment digits, the
// light bake of a whole set and the table of where things are.
//
// Sets are drawn in a room frame like the patient's own: x to the screen's left, y towards the head, z up, with the
// patient's root at the origin. `RoomToWorld` puts them into the scene, where the patient lies at Euler (270, 0, 0).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art/modelling/light_bake.h"
#include "art/modelling/mesh.h"
#include "art/modelling/spline.h"

namespace art::sets {

glm::mat4 RoomToWorld(glm::vec3 patientRoot);

// A cylinder along y from `bottom` to `top` with bevelled rims.
Mesh Cylinder(float radius, float bottom, float top, const Material& material, float bevel = 0.02f, int sides = 20);

// A cylinder from `a` to `b` in any direction: legs, poles and rails.
Mesh Rod(glm::vec3 a, glm::vec3 b, float radius, const Material& material, int sides = 10);

Material Glass(int rgb, float opacity);

// A turn that takes +z to `facing` and +y as near to `up` as it can: badges and signs onto walls.
glm::mat4 Facing(glm::vec3 facing, glm::vec3 up);

// The game's emblem: a red heart on a white disc of `radius`, lying in the z = 0 plane and facing +z.
Mesh HeartBadge(float radius);

// Square tiles over a rectangle at height z, each its own quad over a darker grout plane. `paint`
// colours tile (column, row) at a point, so that a floor can darken away from the light.
Mesh TiledFloor(glm::vec2 low, glm::vec2 high, float z, float tile, const Material& grout,
                const std::function<Material(int column, int row, glm::vec3 p)>& paint);

// A flat rectangle of two triangles facing `facing`, its height along `up`: windows, screens, signs.
Mesh Panel(glm::vec3 centre, glm::vec3 facing, glm::vec3 up, glm::vec2 halfSize, const Material& material);

// A flat strip through the points of `path` (half its width in w) in a plane facing +z: the lines of a screen.
Mesh Ribbon(const Path& path, const Material& material);

// Seven-segment digits as ribbons, each 1 wide and 2 high from the origin along +x and +y in the z = 0 plane.
Mesh Digits(const std::string& digits, const Material& material, float thickness = 0.17f);

// A named mesh of several parts, each moved by its matrix.
Mesh Assembled(std::string name, const std::vector<std::pair<Mesh, glm::mat4>>& parts);

// Flat texture coordinates for a screen facing +z: u across x from `low`, v across y, both 0 to 1.
Mesh& MapScreen(Mesh& mesh, glm::vec2 low, glm::vec2 high);

// Where the game finds things: a name, a point in the scene's world space and what it is.
struct Place {
    std::string name;
    glm::vec3 position;
    std::string what;
};

struct SetLight {
    glm::vec3 towardKey;  // in the room frame, normalised on use
    glm::vec3 keyColour, skyColour, groundColour;
};

// The set's table: its light (in world space), then every place.
std::string PlaceTable(const std::string& title, const glm::mat4& roomToWorld, const SetLight& light,
                       const std::vector<Place>& places);

// Bakes the light of a set in two rings: the near meshes finely around the patient, then the far ones (floor,
// walls) coarsely over the whole room with the near ones as occluders. Meshes named in `loose` (props the game
// moves) are baked last with all the rest as occluders, so that they cast no shadow that could stay behind.
struct SetBake {
    LightSetup nearLight, farLight;
    std::vector<std::string> far, loose;
    std::vector<std::string> seeThrough;  // lit, but cast no shadow: the canvas of a tent
};
void BakeSet(std::vector<Mesh>& meshes, const SetBake& bake);

// A mesh that the game moves is written about its pivot: its object stands at `at` in the scene, unturned.
struct Pivot {
    std::string mesh;
    glm::vec3 at;
    float turn = 0;  // the object's turn about y, in degrees
};

// Moves every mesh into the scene by `matrix`, and those with a pivot on into their own object's frame. Meshes
// named in `local` are already drawn in the frame of the object that carries them and stay as they are.
void MoveIntoScene(std::vector<Mesh>& meshes, const glm::mat4& matrix, const std::vector<Pivot>& pivots = {},
                   const std::vector<std::string>& local = {});

// The pivots as places for the table.
std::vector<Place> PivotPlaces(const std::vector<Pivot>& pivots, const std::string& what);

// Walls from corner to corner of a rectangle, facing in, in bands from the floor up: skirting, dado, paint.
struct WallBand {
    float top;
    Material material;
};
// `open` leaves one wall out: 0 along low y, 1 along high x, 2 along high y, 3 along low x.
Mesh RoomWalls(glm::vec2 low, glm::vec2 high, float floor, const std::vector<WallBand>& bands, int open = -1);

}  // namespace art::sets

// The gallery's list, resources/gallery.yaml: named lights, camera poses and places, and the subjects, each a few
// models to place and the views to draw of them. Adding a model to the gallery adds a line there, not code.
//
//     lights:   NAME: {table: models/sets/x.yaml, rim: "#3e596b"}     light of a set's table, or given in full:
//               NAME: {toward: [x, y, z], key: "#fff0d6", intensity: 0.86, sky: ..., ground: ..., rim: ...}
//     cameras:  NAME: {position: [..], rotation: [..], fieldOfView: 60, background: "#294a66"}
//               NAME: {position: [..], orthographicSize: 10, ...}     orthographic
//     places:   NAME: {position: [..], rotation: [..], scale: 1}
//     subjects:
//       - name: patient01            the pictures are DIR/NAME-VIEW.png
//         group: patients            the index's section
//         light: room
//         place:                     each model's meshes, as children of one object at the place
//           - {model: models/patients/patient1, at: patient, without: ["*Closed"], table: ..., turn: {M: [..]},
//              materials: {M: materials/x}}
//         views: [room, {camera: face, name: face, hide: [..], show: [..], look: Diseased}]
//     plays:                          a level played as it comes, untouched, drawn at those frames of the run:
//       - {name: ambulance, level: 6, case: Appendix_Excise, memory: 300, frames: [60, 240, 600]}
//     films: {template: Operation/CTFilm, cases: [Heart_Change, ...]}   the CT film, marked for each case
//
// A placement's `table` (a baked yaml of places) gives each mesh its object's position and scale, looked up by the
// longest name in it that the mesh's name starts with, so a look's twin ("HeartBad") sits where its organ does.
// Mesh names are matched with patterns in which * stands for any run of letters. A view starts from what the
// placements show, hides and then shows what it names, and shows each shown mesh's twin NAME+look instead of it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/math.h"

namespace playtest {

struct GalleryLight {
    std::string table;  // a baked set table whose light: values replace those below
    engine::vec3 toward{0.5f, 0.78f, -0.38f};
    engine::Color key{1, 0.94f, 0.84f, 1};
    float intensity = 0.86f;
    engine::Color sky{0.34f, 0.40f, 0.50f, 1}, ground{0.16f, 0.25f, 0.29f, 1}, rim{0.245f, 0.35f, 0.42f, 1};
};

struct GalleryCamera {
    engine::vec3 position{0}, rotation{0};
    float fieldOfView = 60;
    float orthographicSize = 0;  // above 0: orthographic
    engine::Color background{0.16f, 0.29f, 0.4f, 1};
};

struct GalleryPose {
    engine::vec3 position{0}, rotation{0};
    float scale = 1;
};

struct Placement {
    std::string model;
    std::string at;     // a place's name; none: the world's origin
    std::string table;  // where each mesh's object goes
    std::vector<std::string> meshes{"*"}, without;
    std::map<std::string, engine::vec3> turn;      // Euler angles of single meshes' objects
    std::map<std::string, std::string> materials;  // single meshes' materials, where the game draws them with their own
};

struct GalleryView {
    std::string name, camera;
    std::vector<std::string> show, hide;
    std::string look;
};

struct Subject {
    std::string name, group, light;
    std::vector<Placement> place;
    std::vector<GalleryView> views;
};

// A level left to run: its intro and its scene's life, as a player who waits sees them.
struct GalleryPlay {
    std::string name;  // the pictures are DIR/play-NAME-FRAME.png
    int level = 0;
    std::string disease;  // a DiseaseType name, or empty for the dealt case
    int memoryMB = 0;     // the device's memory; 0 keeps the run's
    std::vector<int> frames;
};

struct Gallery {
    std::map<std::string, GalleryLight> lights;
    std::map<std::string, GalleryCamera> cameras;
    std::map<std::string, GalleryPose> places;
    std::vector<Subject> subjects;
    std::vector<GalleryPlay> plays;
    std::string filmTemplate;
    std::vector<std::string> filmCases;
};

// Reads the list; a fault (unknown key, name or value) is a DataError with the file and line.
Gallery ReadGallery(const std::string& text, const std::string& file);
// * stands for any run of characters.
bool MatchesPattern(const std::string& name, const std::string& pattern);
bool MatchesAny(const std::string& name, const std::vector<std::string>& patterns);

}  // namespace playtest

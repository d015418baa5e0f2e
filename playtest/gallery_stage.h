// A gallery subject set up in a world: its models' meshes on objects with the lit material, its key light and
// ambient, and a camera that each view poses. Meshes whose vertices are partly see-through (shadows, glass, ghost
// looks) get a fading instance of the material, so they blend as the look needs.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/world.h"
#include "playtest/gallery_subjects.h"

namespace playtest {

class Stage {
public:
    // Builds the subject under one root; a missing model or table is a checked error.
    Stage(engine::World& world, const Gallery& gallery, const Subject& subject);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // Poses the camera and shows the meshes as the view says.
    void Show(const GalleryView& view);
    // The triangles of the meshes that the camera draws now, against the budget of a view.
    int visibleTriangles() const;

private:
    struct Shown {
        engine::Handle<engine::Object> object;
        std::string name;
        bool byDefault;
    };
    void Place(const Placement& placement);
    void Light(const GalleryLight& light);

    engine::World& world_;
    const Gallery& gallery_;
    engine::Handle<engine::Object> root_;
    engine::Handle<engine::Object> camera_;
    std::vector<Shown> meshes_;
};

// A widget root with its camera, for drawing one screen template alone; the screen goes under `root()`.
class ScreenStage {
public:
    explicit ScreenStage(engine::World& world);
    ~ScreenStage();
    ScreenStage(const ScreenStage&) = delete;
    ScreenStage& operator=(const ScreenStage&) = delete;
    const engine::Handle<engine::Object>& root() const { return root_; }

private:
    engine::World& world_;
    engine::Handle<engine::Object> root_;
};

}  // namespace playtest

// Loose parts under the finger. `Throw` sits on the container of loose parts: while no instrument is in hand, a
// finger that lands on one of them (layers 14 and 28; bone pieces in place, on 20, stop the ray) flicks it along
// the finger's movement for as long as it drags, and the camera holds still meanwhile (inside the body, and on the
// training levels, it stays so after the flick). `CanBeMovedByFinger` lets the finger push its own object (on
// layer 14) while the operating area is held.
#pragma once

#include "platform/physics/raycast_hit.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"
#include "platform/scene/ray.h"

class Throw : public engine::Component {
public:
    static constexpr float Force = 600;
    static constexpr float Reach = 100;
    static constexpr int BonePieceLayer = 20;
    static constexpr int ThrowLayers = (1 << 14) | (1 << 20) | (1 << 28);

    void Bind(engine::Fields& fields) override;
    void Update() override;

    // The world direction of a finger's movement between two screen points, away from the camera.
    static engine::vec3 ExchangeScreenMov2World(engine::vec3 current, engine::vec3 old);

    float ForceVal = Force;
    engine::vec3 oldPos{0};
    int throwLayer = ThrowLayers;
    bool canMovByFinger = false;
    engine::Handle<engine::Object> hitGO;
    bool findNewGO = true;

private:
    void Grab(engine::vec3 p);
};

class CanBeMovedByFinger : public engine::Component {
public:
    static constexpr float Force = 10;
    static constexpr float Reach = 100;
    static constexpr int PushLayer = 14;

    void Start() override;
    void Update() override;
};

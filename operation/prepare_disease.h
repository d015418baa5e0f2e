// Puts the replacement organ of an organ change on the tool bar: on the registry's object, when it starts, the
// model "Tools/Organ/" + the organ's name joins the registry's tool list, which the registry orders at the end of
// that frame (the organ then leads the bar).
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/math.h"

class PrepareDisease : public engine::Component {
public:
    static constexpr engine::vec3 ModelPlace{0, 0, 4};

    void Start() override;
};

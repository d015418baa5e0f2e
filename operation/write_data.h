// An authoring aid for the table of operate points: where a scene carries it, it writes one line of that table when
// it starts, the positions of its marker objects in the local space of a patient model, to "Resources/test.txt"
// under the player's data folder (appended; the file is made when missing). Points are "x,y,z" joined by blanks;
// they are written as placed, so whoever builds the table from such lines puts the mirrored points first.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

class WriteData : public engine::Component {
public:
    static constexpr const char* FileName = "Resources/test.txt";

    void Bind(engine::Fields& fields) override;
    void Start() override;

    // The table line of `markers` in `patient`'s local space.
    static std::string Line(const engine::Object& patient, const std::vector<engine::Handle<engine::Object>>& markers);

    engine::Handle<engine::Object> patient;
    std::vector<engine::Handle<engine::Object>> list;
    engine::Handle<engine::Object> container, ballContainer, centerBallContainer;  // the authoring scene's groups
};

// Keeps a widget group in its drawn proportions under a parent that is stretched sideways (a screen laid out for
// one aspect and widened to the device's): on a wider screen the group keeps its size, on a narrower one it
// shrinks evenly by the squeeze, so that round things stay round and a row that fitted still fits. Its place is
// left to the parent; only the object's own scale is written, in every late update, so put it on a group whose
// scale nothing else animates.
#pragma once

#include "platform/scene/component.h"

namespace engine {

class AspectFit : public Component {
public:
    void LateUpdate() override;
    void Start() override { LateUpdate(); }
};

}  // namespace engine

/*
 * Stretches a screen object along x and checks that AspectFit scales its group to cancel the
 * distortion.
 */
#include "platform/ui/aspect_fit.h"

#include <gtest/gtest.h>

#include "platform/scene/transform.h"
#include "ui_fixture.h"

namespace engine {
namespace {

class AspectFitTest : public UITest {};

TEST_F(AspectFitTest, AGroupKeepsItsProportionsAndShrinksEvenlyOnlyWhenSqueezed) {
    MakeRoot();
    Object* screen = world.CreateObject("Screen", root->handle()).get();
    Object* group = world.CreateObject("Group", screen->handle()).get();
    group->AddComponent<AspectFit>();
    struct Case {
        float stretch;
        vec3 scale;
    };
    // At 1.25 the group's x becomes 0.8, since 1.25 x 0.8 = 1; at 0.75 its y drops to 0.75 to
    // match the squeezed x.
    for (Case c : {Case{1.25f, {0.8f, 1, 1}}, Case{0.75f, {1, 0.75f, 1}}, Case{1, {1, 1, 1}}}) {
        screen->transform().SetLocalScale({c.stretch, 1, 1});
        Frames(1);
        EXPECT_NEAR(glm::distance(group->transform().localScale(), c.scale), 0, 1e-5f) << c.stretch;
        // Dividing by the root's scale leaves just the screen's and the group's.
        vec3 drawn = group->transform().lossyScale() / root->transform().lossyScale();
        EXPECT_NEAR(drawn.x, drawn.y, 1e-5f);
    }
}

}  // namespace
}  // namespace engine

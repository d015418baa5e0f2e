// Wounds and target strips lie just under the skin and are pulled towards the eye to show.
#include "render_fixture.h"

namespace engine {
namespace {

class WoundTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        AddCamera("Main", {0, 0, -5});
        AddLight({0, 0, -1});
        auto skin = std::make_shared<Material>(Shader::Find("lit"));
        skin->SetColor(Color::FromHex(0xf0d0b0));
        AddModel("Skin", MakeQuad(4), skin);
    }
    // A strip 2 wide, 0.1 under the skin, whose lips have these u values.
    MeshRenderer& AddWound(float leftLip, float rightLip) {
        return AddModel("Wound", MakeQuad(2, {leftLip, 0}, {rightLip, 2}), Material::Load("materials/wound"),
                        {0, 0, 0.1f});
    }
    static bool Red(uint32_t rgba) { return (rgba >> 24) > 2 * ((rgba >> 16) & 255); }
    // The pixel column of a point of the strip, 34.6 pixels a unit at this distance.
    static int Column(float x) { return int(std::lround(kWidth / 2 + x * 34.6f)); }
};

TEST_F(WoundTest, TheWoundShowsWhereUIsNearTheMiddleEvenUnderTheSkin) {
    AddWound(0, 1);  // u across the strip from 0 to 1: drawn from x -0.4 to 0.4
    Picture p = Draw();
    EXPECT_TRUE(Red(p.At(Column(0), kHeight / 2)));
    EXPECT_TRUE(Red(p.At(Column(0.15f), kHeight / 2)));
    EXPECT_FALSE(Red(p.At(Column(0.33f), kHeight / 2)));  // its cream edge
    EXPECT_FALSE(Red(p.At(Column(0.6f), kHeight / 2)));
    EXPECT_FALSE(Red(p.At(Column(-0.8f), kHeight / 2)));
}

TEST_F(WoundTest, LipsNearTheMiddleFillTheStripAndLipsFarApartLeaveAThinLine) {
    MeshRenderer& wound = AddWound(0.3f, 0.7f);  // retracted
    EXPECT_TRUE(Red(Draw().At(Column(-0.5f), kHeight / 2)));
    wound.gameObject().GetComponent<MeshFilter>()->sharedMesh = MakeQuad(2, {-1, 0}, {2, 2});  // stitched
    Picture p = Draw();
    EXPECT_TRUE(Red(p.At(Column(0), kHeight / 2)));
    EXPECT_FALSE(Red(p.At(Column(0.25f), kHeight / 2)));
}

TEST_F(WoundTest, WithoutThePullTheSkinHidesIt) {
    MeshRenderer& wound = AddWound(0, 1);
    wound.material().SetFloat("_Pull", 0);
    EXPECT_FALSE(Red(Draw().At(Column(0), kHeight / 2)));
}

}  // namespace
}  // namespace engine

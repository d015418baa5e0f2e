// The physics layers that wounds, instruments and target strips rely on; which body part carries which is scene
// data (bare skin 12, clothes 29, organ surfaces 17, organs 21).
#pragma once

struct Layer {
    static constexpr int Prompt = 9;  // stitch prompts, target strips, the needle's preview line
    static constexpr int Skin = 12;
    static constexpr int ForeignBody = 13;
    static constexpr int Throw = 14;  // parts the finger may push: removed organs, the amputated limb
    static constexpr int Obstacle = 16;
    static constexpr int OrganSurface = 17;
    static constexpr int Bone = 20;
    static constexpr int Organ = 21;
    static constexpr int LipA = 23, LipB = 24;
    static constexpr int LooseBone = 28;  // bone pieces knocked loose
    static constexpr int Clothes = 29;

    template <class... L>
    static constexpr int Mask(L... layers) {
        return ((1 << layers) | ...);
    }
    // The surfaces that a cut, a thread or the needle's line may lie on.
    static constexpr int Surfaces = (1 << Skin) | (1 << OrganSurface) | (1 << Clothes);
};

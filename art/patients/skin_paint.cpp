/*
 * Gives each point of the skin a colour from its position and normal. SkinPaint returns a function
 * that splits the figure at y = 4.8: points above go through the head's inverse pose to
 * FaceColour, the rest to BodyColour. Both start from one aged base colour and blend patches over
 * it, and the normal then darkens what turns away from the camera. The returned function keeps a
 * reference to the shape, so the shape must outlive it.
 */
#include "art/patients/skin_paint.h"

#include "art/modelling/scalar.h"

namespace art {
namespace {

glm::vec3 Blush(glm::vec3 skin) { return skin * glm::vec3(1.0f, 0.55f, 0.55f); }

// Older skin is a little greyer.
glm::vec3 Aged(glm::vec3 colour, float age) { return glm::mix(colour, glm::vec3(Luminance(colour)), 0.12f * age); }

// Projects p onto the line and clamps to the ends; a and b must differ, or the division is by
// zero.
float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    return glm::distance(p, a + ab * Saturate(glm::dot(p - a, ab) / glm::dot(ab, ab)));
}

// h is in head space, mirrored onto +x.
glm::vec3 FaceColour(const PatientLook& look, glm::vec3 skin, glm::vec3 h, float height) {
    const float fe = look.female ? 1.0f : 0.0f;
    // The brightening starts from nothing at 4.8, the height where SkinPaint switches over from
    // BodyColour, so it adds no step there.
    glm::vec3 c = skin * (1 + 0.1f * SmoothStep(4.8f, 5.4f, height));
    const float cheeks = 0.5f * Bump(glm::distance(h, {0.58f, -0.33f, 0.88f}), 0.27f);
    const float noseTip = 0.45f * Bump(glm::distance(h, {0, -0.22f, 1.2f}), 0.2f);
    const float ears = 0.5f * SmoothStep(0.98f, 1.2f, h.x);
    const float lips = h.z > 0.5f ? (0.55f + 0.4f * fe) * Bump(h.x, 0.22f) * Bump(h.y + 0.71f, 0.075f) : 0;
    // The patches share one target colour, so their weights can be added; the clamp stops overlaps
    // from overshooting it.
    c = glm::mix(c, Blush(skin), Saturate(cheeks + noseTip + ears + lips));
    if (look.beard == Beard::Stubble) {
        // The lip term thins the stubble over the mouth.
        const float jaw = SmoothStep(-0.42f, -0.6f, h.y) * SmoothStep(0.3f, 0.6f, h.z) * (1 - lips * 1.5f);
        c = glm::mix(c, glm::mix(c, Hex(look.hair), 0.5f) * 0.7f, 0.6f * Saturate(jaw));
    }
    if (look.freckles) {
        // Freckles are chosen per cell, 1/30 of a unit wide. As h is mirrored, both cheeks get the
        // same pattern.
        const glm::ivec3 cell = glm::ivec3(glm::floor(h * 30.0f));
        const float spot = LatticeHash(cell.x, cell.y, cell.z) > 0.84f ? 1.0f : 0.0f;
        const float area = Bump(glm::distance(glm::vec2(h.x, h.y), glm::vec2(0.35f, -0.2f)), 0.3f) * float(h.z > 0.6f);
        c = glm::mix(c, skin * glm::vec3(0.86f, 0.7f, 0.58f), 0.5f * spot * area);
    }
    // Age shows in soft folds from the nose to the mouth and a little shade under the eyes.
    const float folds = Bump(SegmentDistance(glm::vec2(h.x, h.y), {0.24f, -0.3f}, {0.36f, -0.6f}), 0.035f);
    const float underEyes = Bump(glm::distance(glm::vec2(h.x, h.y), glm::vec2(0.42f, -0.13f)), 0.1f);
    // Up to age 0.4 the factor is 1 and nothing changes.
    c *= 1 - SmoothStep(0.4f, 1.0f, look.age) * (0.18f * folds + 0.1f * underEyes) * float(h.z > 0.5f);
    return c;
}

glm::vec3 BodyColour(const BodyShape& shape, glm::vec3 skin, glm::vec3 p) {
    const PatientLook& look = shape.look();
    const glm::vec3 q(std::abs(p.x), p.y, p.z);
    glm::vec3 c = skin;
    // The limit on x keeps the tint off the hips and thighs, which share these heights.
    const float hands = 0.3f * SmoothStep(-1.3f, -2.2f, p.y) * SmoothStep(1.9f, 2.0f, q.x);
    const float shoulders = 0.15f * Bump(glm::distance(q, {2, 3.7f, 0.4f}), 0.6f);
    const float knees = 0.3f * Bump(glm::distance(q, {0.95f, -5.25f, 0.2f}), 0.45f);
    const float toes = 0.3f * SmoothStep(-8.5f, -9.2f, p.y);
    c = glm::mix(c, Blush(skin), hands + shoulders + knees + toes);
    if (!look.female && p.z > 0) {
        // The centre moves outwards with the ribcage: x is 0.98 at broad 0 and 1.1 at broad 1.
        const float nipple = glm::length(glm::vec2(q.x - 0.98f - 0.12f * look.broad, p.y - 2.68f));
        c = glm::mix(c, skin * glm::vec3(0.8f, 0.55f, 0.5f), 0.4f * SmoothStep(0.12f, 0.06f, nipple));
    }
    return glm::mix(c, Blush(skin) * 0.7f, 0.6f * Bump(p.x, 0.08f) * Bump(p.y + 0.1f, 0.1f));  // navel
}

}  // namespace

Material SkinMaterial(const PatientLook& look) {
    const glm::vec3 skin = Aged(Hex(look.skin), look.age);
    return {skin, 0.38f, 0.11f, 0, 1};
}

Paint SkinPaint(const BodyShape& shape) {
    const glm::vec3 skin = Aged(Hex(shape.look().skin), shape.look().age);
    return [&shape, skin](glm::vec3 p, glm::vec3 n) {
        glm::vec3 c;
        if (p.y > 4.8f) {
            // The mirroring has to follow the transform, because the face is symmetric in head
            // space.
            glm::vec3 h = TransformPoint(shape.headPoseInverse(), p);
            h.x = std::abs(h.x);
            c = FaceColour(shape.look(), skin, h, p.y);
        } else {
            c = BodyColour(shape, skin, p);
        }
        // Facing the camera: along z on the body, along the tilted face on the head.
        const float facing = p.y > 4.9f ? glm::dot(n, glm::vec3(0, -0.45f, 0.89f)) : n.z;
        c *= glm::mix(glm::vec3(0.9f, 0.76f, 0.72f), glm::vec3(1.02f), SmoothStep(0.1f, 0.95f, facing));
        // Taken from the base skin's red, not from c, so patches and shading leave the shine
        // alone. A red of 0.5 gives 0.075 and 0.625.
        return Material{c, 0.36f, 0.04f + 0.07f * skin.x, 0, 0.25f + 0.75f * skin.x};
    };
}

}  // namespace art

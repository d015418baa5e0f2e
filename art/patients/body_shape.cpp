/*
 * Builds a patient's skin as one signed-distance field of blended ellipsoids, capsules and
 * spheres. The constructor turns the look into a few numbers that the parts share. Skin joins the
 * posed head to Body, which joins Trunk, Legs and Arms and then flattens the back; Arms brings in
 * Hands. Paired shapes are modelled once at positive x and mirrored. Height limits skip parts too
 * far away to matter, so a part that is moved or enlarged may need its limit changed too.
 */
#include "art/patients/body_shape.h"

#include <cmath>

#include "art/modelling/mesh.h"
#include "art/modelling/scalar.h"

namespace art {

// Members are initialised in the order the class declares them, so `female_` must be declared
// before `armOffset_`, and `headPose_` before its inverse. A man with `fat` 0.5 and `broad` 0 gets
// an arm offset of 0.1625.
BodyShape::BodyShape(const PatientLook& look)
    : look_(look),
      female_(look.female ? 1.0f : 0.0f),
      width_(look.fat * 0.3f),
      armOffset_(0.05f + look.fat * 0.3f * 0.75f - 0.17f * female_ + 0.3f * look.broad),
      headPose_(Translation({0, 6.42f, 0.2f}) * RotationX(20) * Scaling(glm::vec3(1.06f))),
      headPoseInverse_(glm::inverse(headPose_)) {}

// Takes `p` in the head's own space, before the pose, with the face towards +z. Midline shapes use
// `p`, paired ones the mirrored `q`. The big masses come first with wide blends, the small
// features later with narrow ones, so that they keep their form.
float BodyShape::Head(glm::vec3 p) const {
    const glm::vec3 q = MirrorX(p);
    const float fat = look_.fat, fe = female_;
    float d = Ellipsoid(p, {0, 0.25f, -0.05f}, {1.04f, 1.12f, 1.08f});  // skull
    d = SmoothUnion(d, Ellipsoid(p, {0, -0.42f, 0.18f}, {0.86f + 0.14f * fat - 0.04f * fe, 0.84f, 0.8f}),
                    0.25f);  // jaw
    d = SmoothUnion(d, Ellipsoid(p, {0, -1.02f + 0.05f * fe, 0.52f}, {0.38f - 0.1f * fe, 0.28f, 0.32f}),
                    0.25f);                                                                      // chin
    d = SmoothUnion(d, Sphere(q, {0.46f, -0.38f, 0.6f}, 0.33f + 0.04f * fat), 0.2f);             // cheeks
    // Cut before the nose, nostrils and lips are added, so that the sockets cannot eat into them.
    d = SmoothSubtraction(d, Ellipsoid(q, {0.42f, 0.12f, 1.12f}, {0.3f, 0.24f, 0.22f}), 0.18f);  // eye sockets
    d = SmoothUnion(d, Capsule(p, {0, 0.12f, 0.93f}, {0, -0.22f, 1.08f - 0.03f * fe}, 0.07f, 0.135f - 0.025f * fe),
                    0.12f);                                                                          // nose
    d = SmoothUnion(d, Sphere(q, {0.13f - 0.02f * fe, -0.27f, 1.0f}, 0.095f - 0.015f * fe), 0.06f);  // nostrils
    d = SmoothUnion(d, Ellipsoid(p, {0, -0.73f, 0.9f}, {0.2f, 0.07f, 0.09f}), 0.08f);                // lips
    return SmoothUnion(d, Ears(p), 0.07f);
}

float BodyShape::Ears(glm::vec3 p) const {
    const glm::vec3 q = MirrorX(p);
    // The hollow lies further out and further forward than the ear itself, so it opens to the
    // front and side.
    return SmoothSubtraction(Ellipsoid(q, {1.06f, -0.08f, 0.1f}, {0.2f, 0.3f, 0.16f}),
                             Ellipsoid(q, {1.13f, -0.07f, 0.25f}, {0.09f, 0.17f, 0.12f}), 0.06f);
}

// Pectorals on men, breasts on women: one ellipsoid a side, bent along the ribs.
float BodyShape::ChestMuscles(glm::vec3 q) const {
    const float fe = female_, mu = look_.muscle;
    // Bends the sample point instead of the shape. At `q.x` = 1 the point is looked up 0.04 lower,
    // so the muscle sits 0.04 higher there, while at the midline it sits 0.08 lower. The shift in
    // z leans the upper part back.
    const glm::vec3 bent(q.x, q.y - 0.12f * q.x * q.x + 0.08f, q.z + 0.1f * (q.y - 3));
    return Ellipsoid(
        bent, {0.66f + 0.12f * look_.broad, 2.98f - 0.1f * fe, 0.44f},
        {1.05f - 0.25f * fe + 0.1f * look_.broad, 0.82f, 0.5f + 0.06f * mu + 0.13f * fe + 0.05f * look_.fat});
}

// Grooves of the breastbone and of the belly's muscles, the navel and the notch above the breastbone; on the
// front only, and the abdominal lines only where there is muscle and little fat.
float BodyShape::SurfaceDetail(glm::vec3 p, glm::vec3 q) const {
    const float front = SmoothStep(0.2f, 0.7f, p.z);
    // Muscle 0.7 without fat gives 0.04, and `fat` of 1 or more removes the lines altogether.
    const float toned = 0.04f * (look_.muscle + 0.3f) * (1 - Saturate(look_.fat));
    // Steps with falling edges fade a groove out upwards: SmoothStep(4, 3, y) is 1 up to 3 and 0
    // from 4 on.
    const float grooves =
        Bump(p.x, 0.17f) * SmoothStep(-0.1f, 0.8f, p.y) * SmoothStep(4, 3, p.y) +
        1.2f * Bump(q.x - 0.78f - 0.06f * p.y, 0.2f) * SmoothStep(-1, 0, p.y) * SmoothStep(2, 1.3f, p.y);
    const float navel = 0.11f * Bump(p.x, 0.085f) * Bump(p.y + 0.1f, 0.11f);
    const float notch = 0.06f * Bump(p.x, 0.2f) * Bump(p.y - 4.2f, 0.17f);
    // The sum is added to a distance, so positive values sink the surface, the navel by roughly
    // 0.11.
    return front * (toned * grooves + navel + notch);
}

float BodyShape::Trunk(glm::vec3 p) const {
    // The larger crease rounds the midline where the two sides meet: x = 0 is looked up at about
    // 0.063.
    const glm::vec3 q = MirrorX(p, 0.004f);
    const float w = width_, fe = female_, mu = look_.muscle, fat = look_.fat, broad = look_.broad;
    float d = Ellipsoid(p, {0, 2.55f, -0.1f}, {1.76f + w * 0.5f - 0.2f * fe + 0.3f * broad, 2.0f, 0.98f});  // ribs
    d = SmoothUnion(
        d, Ellipsoid(p, {0, 0.3f, -0.12f}, {1.56f + w * 1.3f - 0.04f * fe + 0.1f * broad, 2.0f, 0.93f + w * 1.1f}),
        0.35f);  // belly
    d = SmoothUnion(
        d, Ellipsoid(p, {0, 1.4f, -0.15f}, {1.64f + w * 0.8f - 0.05f * fe - 0.04f * mu + 0.5f * broad, 1.6f, 0.78f}),
        0.2f);                                                                                          // waist
    d = SmoothUnion(d, Ellipsoid(p, {0, -1.45f, -0.2f}, {1.68f + w + 0.1f * fe, 1.3f, 0.88f}), 0.35f);  // hips
    // The flanks stay broad enough between ribs and hips for cuts at the belly's sides.
    d = SmoothUnion(d, Ellipsoid(p, {0, -0.45f, -0.18f}, {1.6f + w + 0.1f * broad - 0.04f * fe, 1.25f, 0.82f}), 0.3f);
    // The outer end moves with the arm offset, so the shoulder keeps reaching the arm on every
    // build.
    d = SmoothUnion(d, Capsule(q, {0.2f, 4.55f, -0.35f}, {1.55f + armOffset_, 3.85f, -0.25f}, 0.48f, 0.42f),
                    0.35f);  // shoulders
    // More muscle narrows the blend, from 0.22 to 0.14 at `muscle` 1, so that the chest's outline
    // shows more sharply.
    d = SmoothUnion(d, ChestMuscles(q), 0.22f - 0.08f * mu);
    d = SmoothUnion(d, Capsule(q, {0.28f, 4.0f, 0.5f}, {1.4f + armOffset_, 4.08f, 0.16f}, 0.075f, 0.07f),
                    0.22f);  // collarbones
    d = SmoothUnion(
        d,
        Capsule(p, {0, 4.0f, -0.2f}, {0, 5.6f, -0.15f}, 0.6f + 0.1f * fat - 0.1f * fe, 0.52f + 0.1f * fat - 0.08f * fe),
        0.25f);  // neck
    // Added after all blends, which would otherwise fill the grooves again.
    return d + SurfaceDetail(p, q);
}

float BodyShape::Legs(glm::vec3 p) const {
    // A plain absolute value, so the legs do not blend into each other.
    const glm::vec3 q(std::abs(p.x), p.y, p.z);
    const float w = width_;
    float d = Capsule(q, {0.84f + w * 0.4f, -2.2f, -0.2f}, {0.95f, -5.1f, -0.4f}, 0.78f + w * 0.6f, 0.5f);  // thigh
    if (p.y > -3) return d;                                              // nothing below reaches this high
    d = SmoothUnion(d, Sphere(q, {0.95f, -5.25f, -0.2f}, 0.36f), 0.2f);  // knee
    d = SmoothUnion(d, Ellipsoid(q, {1, -6.3f, -0.48f}, {0.54f + w * 0.2f, 1.15f, 0.53f}), 0.2f);     // calf
    d = SmoothUnion(d, Capsule(q, {1, -6.4f, -0.5f}, {1, -8.1f, -0.62f}, 0.45f, 0.29f), 0.2f);        // shin
    d = SmoothUnion(d, Capsule(q, {1, -8.3f, -0.65f}, {1.2f, -8.85f, 0.2f}, 0.35f, 0.3f), 0.2f);      // foot
    d = SmoothUnion(d, Capsule(q, {1.05f, -8.9f, 0.3f}, {1.42f, -8.8f, 0.2f}, 0.24f, 0.22f), 0.15f);  // ball
    if (p.y < -8)
        for (int toe = 0; toe < 5; ++toe) {
            // The toes step outwards from x = 0.97 to 1.61, each a little higher and further back.
            // The extra 0.04 makes room for the thicker first toe.
            const glm::vec3 tip(0.97f + 0.15f * float(toe) + (toe ? 0.04f : 0), -8.98f + 0.04f * float(toe),
                                0.62f - 0.05f * float(toe));
            d = SmoothUnion(d, Sphere(q, tip, toe ? 0.1f : 0.15f), 0.05f);
        }
    return d;
}

float BodyShape::Arms(glm::vec3 p) const {
    // Moving the sample inwards moves the arm outwards. Hands applies the same shift, and the two
    // must stay equal or the hand leaves the wrist.
    const glm::vec3 q(std::abs(p.x) - armOffset_, p.y, p.z);
    const float t = 1 + 0.14f * look_.fat + 0.1f * look_.muscle - 0.16f * female_;
    float d = Ellipsoid(q, {1.88f, 3.55f, -0.17f}, glm::vec3(0.58f, 0.72f, 0.58f) * t);                     // deltoid
    d = SmoothUnion(d, Capsule(q, {2, 3.4f, -0.3f}, {2.32f, 1.35f, -0.55f}, 0.46f * t, 0.35f * t), 0.18f);  // upper arm
    d = SmoothUnion(d, Ellipsoid(q, {2.2f, 2.3f, -0.3f}, glm::vec3(0.41f, 0.75f, 0.44f) * t), 0.14f);       // biceps
    // The radius at the wrist is not scaled by `t`, because the hand has one size for all builds.
    const float forearm = SmoothUnion(Capsule(q, {2.33f, 1.2f, -0.58f}, {2.46f, -0.7f, -0.7f}, 0.31f * t, 0.235f),
                                      Ellipsoid(q, {2.39f, 0.55f, -0.57f}, glm::vec3(0.36f, 0.85f, 0.36f) * t), 0.1f);
    d = SmoothUnion(d, forearm, 0.1f);
    // The hand's shapes end at about y = -0.83, far enough below this limit to be skipped.
    if (p.y > 0.2f) return d;
    return SmoothUnion(d, Hands(p), 0.16f);
}

float BodyShape::Hands(glm::vec3 p) const {
    const glm::vec3 q(std::abs(p.x) - armOffset_, p.y, p.z);
    float hand = RoundBox(q, {2.5f, -1.25f, -0.75f}, {0.35f, 0.42f, 0.17f}, 0.16f);  // palm
    const float lengths[4] = {0.62f, 0.7f, 0.64f, 0.48f};
    for (int k = 0; k < 4; ++k) {
        // `spread` fans the fingers out from -0.066 beside the thumb to 0.099 at the far side, and
        // the knuckle takes 0.6 of it.
        const float x = 2.25f + 0.175f * float(k), spread = (float(k) - 1.2f) * 0.055f;
        const glm::vec3 base(x, -1.55f + (k == 3 ? 0.03f : 0), -0.7f);
        const glm::vec3 knuckle(x + spread * 0.6f, -1.55f - lengths[k] * 0.55f, -0.68f);
        const glm::vec3 tip(x + spread, -1.55f - lengths[k], -0.86f);
        // Both halves of a finger have radius 0.092 at the knuckle, so a plain minimum leaves no
        // step. The small blend keeps neighbouring fingers from melting together.
        hand = SmoothUnion(
            hand, std::min(Capsule(q, base, knuckle, 0.098f, 0.092f), Capsule(q, knuckle, tip, 0.092f, 0.082f)),
            0.035f);
    }
    const float thumb = std::min(Capsule(q, {2.32f, -1, -0.75f}, {2.04f, -1.3f, -0.76f}, 0.17f, 0.115f),
                                 Capsule(q, {2.04f, -1.3f, -0.76f}, {1.97f, -1.6f, -0.82f}, 0.115f, 0.095f));
    return SmoothUnion(hand, thumb, 0.1f);
}

float BodyShape::Body(glm::vec3 p) const {
    // 9 stands for "far away". It never remains as the result, because Legs is always joined at
    // such heights.
    float d = p.y > -3.6f ? Trunk(p) : 9;
    if (p.y < 0) d = SmoothUnion(d, Legs(p), 0.2f);
    // The arms join the shoulders broadly but stay apart from the flanks further down.
    if (p.y > -3) d = SmoothUnion(d, Arms(p), 0.07f + 0.22f * SmoothStep(2.7f, 3.7f, p.y));
    // Lying on the table flattens the back a little below the table's top, however round the patient.
    return SmoothIntersection(d, -1.02f - p.z, 0.15f);
}

float BodyShape::Skin(glm::vec3 p) const {
    const float body = Body(p);
    // The head is left out up to this height, so a pose that brings it lower would show a cut
    // here.
    if (p.y <= 4.2f) return body;
    // Head space is scaled by 1.06, so its distances are too.
    return SmoothUnion(body, Head(TransformPoint(headPoseInverse_, p)) * 1.06f, 0.09f);
}

}  // namespace art

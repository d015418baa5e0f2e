// The strip that a wound, a dressing or a target line is drawn on: N cross-sections laid along a line on the body,
// each of three vertices (3k the centre, 3k + 1 lip A, 3k + 2 lip B), positions relative to the strip's object,
// which sits unrotated at the midpoint of the first and last centre.
//
// The u of the two lips tells how far a wound is open (the centre keeps 0.5); v runs from 1 at the start of the line
// to 0 at its end. Four triangles join each pair of neighbouring sections; a dressing winds them the other way.
#pragma once

#include <vector>

#include "platform/scene/math.h"

namespace engine {
class Mesh;
}

namespace wound_strip {

// The lips' u in each state of a wound, and of the strips that only show a band (target lines, dressings).
constexpr engine::vec2 JustCut{-0.8f, 1.8f};
constexpr engine::vec2 Open{0.15f, 0.85f};
constexpr engine::vec2 Retracted{0.3f, 0.7f};
constexpr engine::vec2 Stitched{-1, 2};
constexpr engine::vec2 Band{0, 1};
// A lip A at or above this has opened (or was spread) and is left alone by the opening.
constexpr float OpenedLipA = 0.1499f;

// What a builder found along its line, in world space; `normals` are already the running means.
struct Sections {
    std::vector<engine::vec3> centres, normals, lipA, lipB;
    int count() const;  // the sections that have a centre and both lips
};

inline int SectionCount(int vertexCount) { return vertexCount / 3; }

// Writes the strip of `s` relative to `origin`: three vertices, normals and uv a section, and the triangles. A
// wound's strip also carries its lens shape in the vertices' alpha, which its material takes as the share of its
// width that shows: full in the middle, narrowing to a point at both ends.
void Write(engine::Mesh& mesh, const Sections& s, engine::vec3 origin, engine::vec2 lipU, bool reversed = false,
           bool lens = false);
// The midpoint of the first and the last centre, where a strip's object goes.
engine::vec3 Middle(const std::vector<engine::vec3>& centres);
// Sets the u of every section's lips, keeping v.
void SetLips(engine::Mesh& mesh, engine::vec2 lipU);

}  // namespace wound_strip

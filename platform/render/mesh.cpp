/*
 * Keeps a mesh's attributes on the CPU and copies them to OpenGL only when they are drawn. Setters
 * replace an array and mark the mesh dirty; `Draw` then calls `Upload`, which interleaves the
 * arrays into one vertex buffer and clears the mark. The GL objects are made at the first upload
 * and reused by later ones, so `Draw` and the first upload need a current context, while building
 * and measuring a mesh do not.
 */
#include "platform/render/mesh.h"

#include <cstddef>
#include <utility>

#include "platform/render/gl.h"
#include "platform/render/gl_context.h"
#include "platform/render/shader_program.h"
#include "platform/scene/handle.h"

namespace engine {

// The GL names are left at zero and the dirty mark at true, so the copy makes its own buffers at
// its first draw. Copying the names would have two destructors delete the same objects.
Mesh::Mesh(const Mesh& other)
    : name(other.name),
      vertices_(other.vertices_),
      normals_(other.normals_),
      uv_(other.uv_),
      colors_(other.colors_),
      surface_(other.surface_),
      baked_(other.baked_),
      triangles_(other.triangles_),
      bounds_(other.bounds_) {}

Mesh::~Mesh() { FreeGpu(); }

void Mesh::FreeGpu() {
    // A mesh that was never drawn has nothing to free, and once the context is gone no GL call may
    // be made.
    if (!vao_ || !GlContext::alive()) return;
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    vao_ = vbo_ = ibo_ = 0;
}

void Mesh::SetVertices(std::vector<vec3> v) { vertices_ = std::move(v), dirty_ = true; }
void Mesh::SetNormals(std::vector<vec3> v) { normals_ = std::move(v), dirty_ = true; }
void Mesh::SetUv(std::vector<vec2> v) { uv_ = std::move(v), dirty_ = true; }
void Mesh::SetColors(std::vector<vec4> v) { colors_ = std::move(v), dirty_ = true; }
void Mesh::SetSurface(std::vector<vec4> v) { surface_ = std::move(v), dirty_ = true; }
void Mesh::SetBaked(std::vector<vec4> v) { baked_ = std::move(v), dirty_ = true; }

// Indices are checked against the vertices held now, so set the vertices first. A fault throws
// before the old triangles are touched. Later calls to `SetVertices` do not repeat the check, so a
// caller that shrinks the mesh must set its triangles again.
void Mesh::SetTriangles(std::vector<uint32_t> t) {
    if (t.size() % 3) throw CheckedError("mesh " + name + ": triangle indices are not a multiple of three");
    for (uint32_t i : t) {
        if (i >= vertices_.size()) {
            throw CheckedError("mesh " + name + ": index " + std::to_string(i) + " is past its " +
                               std::to_string(vertices_.size()) + " vertices");
        }
    }
    triangles_ = std::move(t);
    dirty_ = true;
}

void Mesh::Clear() {
    vertices_.clear(), normals_.clear(), uv_.clear(), colors_.clear(), surface_.clear(), baked_.clear();
    triangles_.clear();
    bounds_ = {};
    dirty_ = true;
}

void Mesh::Replace(std::vector<vec3> vertices, std::vector<vec2> uv, std::vector<vec4> colors,
                   std::vector<uint32_t> triangles) {
    // Clearing also drops normals, surface and bake, which then draw with their defaults, and
    // resets the bounds, which are not measured here. Vertices go in before triangles because of
    // the index check.
    Clear();
    SetVertices(std::move(vertices));
    SetUv(std::move(uv));
    SetColors(std::move(colors));
    SetTriangles(std::move(triangles));
}

void Mesh::RecalculateNormals() {
    std::vector<vec3> sum(vertices_.size(), vec3(0));
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        uint32_t a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // The cross product's length is twice the area, so big triangles weigh more.
        vec3 facing = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        sum[a] += facing, sum[b] += facing, sum[c] += facing;
    }
    // Only the direction of the sum is kept; its length has done its work as the weight.
    for (vec3& n : sum) n = Normalized(n);
    SetNormals(std::move(sum));
}

void Mesh::RecalculateBounds() {
    // With no vertices there is no first corner to start from, so the bounds go back to their
    // default.
    if (vertices_.empty()) return void(bounds_ = {});
    vec3 lo = vertices_[0], hi = vertices_[0];
    for (const vec3& v : vertices_) lo = glm::min(lo, v), hi = glm::max(hi, v);
    bounds_ = Bounds::FromMinMax(lo, hi);
}

namespace {

// Every mesh goes to the GPU in one layout, each vertex's attributes side by side and an absent one filled with
// its default. A software driver compiles each program for each layout it is drawn with; with one layout, once.
struct GpuVertex {
    vec3 position, normal;
    vec2 uv;
    vec4 color, surface, baked;
};

// An attribute array of the wrong length draws garbage or reads past the end; it counts as absent.
template <class T>
T At(const std::vector<T>& values, size_t count, size_t i, T fallback) {
    // For 4 vertices, an array of 3 or 5 values gives the fallback for every vertex, not just for
    // those without a value.
    return values.size() == count ? values[i] : fallback;
}

// The vertex array object records these pointers together with the buffer bound to
// GL_ARRAY_BUFFER, so both must be bound before the call.
void DescribeLayout() {
    auto attribute = [](Attribute index, int components, size_t offset) {
        glEnableVertexAttribArray(unsigned(index));
        glVertexAttribPointer(unsigned(index), components, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                              reinterpret_cast<void*>(offset));
    };
    attribute(kPosition, 3, offsetof(GpuVertex, position));
    attribute(kNormal, 3, offsetof(GpuVertex, normal));
    attribute(kUv, 2, offsetof(GpuVertex, uv));
    attribute(kColor, 4, offsetof(GpuVertex, color));
    attribute(kSurface, 4, offsetof(GpuVertex, surface));
    attribute(kBaked, 4, offsetof(GpuVertex, baked));
}

}  // namespace

void Mesh::Upload() {
    bool fresh = !vao_;
    if (fresh) glGenVertexArrays(1, &vao_), glGenBuffers(1, &vbo_), glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Once is enough: later uploads refill the same buffer, and the recorded layout still points
    // to it.
    if (fresh) DescribeLayout();
    size_t n = vertices_.size();
    std::vector<GpuVertex> packed(n);
    for (size_t i = 0; i < n; i++) {
        packed[i] = {vertices_[i],
                     At(normals_, n, i, vec3(0, 1, 0)),
                     At(uv_, n, i, vec2(0)),
                     At(colors_, n, i, vec4(1)),
                     At(surface_, n, i, kDefaultSurface),
                     At(baked_, n, i, kDefaultBaked)};
    }
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(n * sizeof(GpuVertex)), packed.data(), GL_DYNAMIC_DRAW);
    // The index buffer binding belongs to the bound vertex array, so `Draw` needs to bind only the
    // array to get both.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(triangles_.size() * 4), triangles_.data(), GL_DYNAMIC_DRAW);
    dirty_ = false;
}

void Mesh::Draw() {
    // An empty mesh returns before uploading and stays dirty, so its data still goes up once it
    // has triangles.
    if (triangles_.empty()) return;
    if (dirty_) Upload();
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, GLsizei(triangles_.size()), GL_UNSIGNED_INT, nullptr);
}

}  // namespace engine

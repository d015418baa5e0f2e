#include "platform/render/mesh.h"

#include "platform/render/gl.h"
#include "platform/render/gl_context.h"
#include "platform/render/shader_program.h"
#include "platform/scene/handle.h"

namespace engine {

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

void Mesh::RecalculateNormals() {
    std::vector<vec3> sum(vertices_.size(), vec3(0));
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        uint32_t a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // The cross product's length is twice the area, so big triangles weigh more.
        vec3 facing = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        sum[a] += facing, sum[b] += facing, sum[c] += facing;
    }
    for (vec3& n : sum) n = Normalized(n);
    SetNormals(std::move(sum));
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) return void(bounds_ = {});
    vec3 lo = vertices_[0], hi = vertices_[0];
    for (const vec3& v : vertices_) lo = glm::min(lo, v), hi = glm::max(hi, v);
    bounds_ = Bounds::FromMinMax(lo, hi);
}

namespace {

// Puts one attribute's array into the buffer at `offset`, or a constant for every vertex when the array is empty.
template <class T>
void PutAttribute(int index, const std::vector<T>& values, size_t& offset, vec4 constant) {
    constexpr int components = sizeof(T) / sizeof(float);
    if (values.empty()) {
        glDisableVertexAttribArray(unsigned(index));
        glVertexAttrib4f(unsigned(index), constant.x, constant.y, constant.z, constant.w);
        return;
    }
    size_t bytes = values.size() * sizeof(T);
    glBufferSubData(GL_ARRAY_BUFFER, GLintptr(offset), GLsizeiptr(bytes), values.data());
    glEnableVertexAttribArray(unsigned(index));
    glVertexAttribPointer(unsigned(index), components, GL_FLOAT, GL_FALSE, 0, reinterpret_cast<void*>(offset));
    offset += bytes;
}

// An attribute array of the wrong length draws garbage or reads past the end; it counts as absent.
template <class T>
const std::vector<T>& Usable(const std::vector<T>& values, size_t count) {
    static const std::vector<T> none;
    return values.size() == count ? values : none;
}

}  // namespace

void Mesh::Upload() {
    if (!vao_) glGenVertexArrays(1, &vao_), glGenBuffers(1, &vbo_), glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    size_t n = vertices_.size();
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(n * sizeof(float) * 20), nullptr, GL_DYNAMIC_DRAW);
    size_t offset = 0;
    PutAttribute(kPosition, vertices_, offset, vec4(0, 0, 0, 1));
    PutAttribute(kNormal, Usable(normals_, n), offset, vec4(0, 1, 0, 0));
    PutAttribute(kUv, Usable(uv_, n), offset, vec4(0, 0, 0, 1));
    PutAttribute(kColor, Usable(colors_, n), offset, vec4(1));
    PutAttribute(kSurface, Usable(surface_, n), offset, kDefaultSurface);
    PutAttribute(kBaked, Usable(baked_, n), offset, kDefaultBaked);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(triangles_.size() * 4), triangles_.data(), GL_DYNAMIC_DRAW);
    dirty_ = false;
}

void Mesh::Draw() {
    if (triangles_.empty()) return;
    if (dirty_) Upload();
    glBindVertexArray(vao_);
    // A constant attribute is state of the context, not of the array object, so it is set again for each draw.
    size_t n = vertices_.size();
    if (Usable(colors_, n).empty()) glVertexAttrib4f(kColor, 1, 1, 1, 1);
    if (Usable(surface_, n).empty()) glVertexAttrib4fv(kSurface, &kDefaultSurface.x);
    if (Usable(baked_, n).empty()) glVertexAttrib4fv(kBaked, &kDefaultBaked.x);
    if (Usable(uv_, n).empty()) glVertexAttrib4f(kUv, 0, 0, 0, 1);
    if (Usable(normals_, n).empty()) glVertexAttrib4f(kNormal, 0, 1, 0, 0);
    glDrawElements(GL_TRIANGLES, GLsizei(triangles_.size()), GL_UNSIGNED_INT, nullptr);
}

}  // namespace engine

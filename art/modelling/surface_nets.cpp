#include "art/modelling/surface_nets.h"

#include <cmath>

namespace art {
namespace {

constexpr int kBlock = 4;  // cells sampled together, so that space far from the surface costs one sample

// The field on every grid corner. A block whose centre lies far from the surface takes the centre's value
// everywhere: it holds no crossing, and only the sign matters there.
class Samples {
public:
    Samples(const Field& field, Bounds bounds, float cell) : low_(bounds.low), cell_(cell) {
        const glm::ivec3 blocks = glm::ivec3(glm::ceil((bounds.high - bounds.low) / (cell * kBlock)));
        size_ = blocks * kBlock;
        values_.resize(size_t(size_.x) * size_.y * size_.z);
        for (int bz = 0; bz < blocks.z; ++bz)
            for (int by = 0; by < blocks.y; ++by)
                for (int bx = 0; bx < blocks.x; ++bx) FillBlock(field, glm::ivec3(bx, by, bz) * kBlock);
    }

    glm::ivec3 size() const { return size_; }
    size_t Index(int x, int y, int z) const { return (size_t(z) * size_.y + y) * size_.x + x; }
    float At(int x, int y, int z) const { return values_[Index(x, y, z)]; }
    glm::vec3 Position(glm::vec3 gridPoint) const { return low_ + gridPoint * cell_; }

private:
    void FillBlock(const Field& field, glm::ivec3 origin) {
        const float centre = field(Position(glm::vec3(origin) + (kBlock - 1) * 0.5f));
        const bool far = std::abs(centre) > cell_ * 5;
        for (int k = 0; k < kBlock * kBlock * kBlock; ++k) {
            const glm::ivec3 q = origin + glm::ivec3(k % kBlock, (k / kBlock) % kBlock, k / (kBlock * kBlock));
            values_[Index(q.x, q.y, q.z)] = far ? centre : field(Position(glm::vec3(q)));
        }
    }

    glm::vec3 low_;
    float cell_;
    glm::ivec3 size_;
    std::vector<float> values_;
};

// The mean of the points where the surface crosses the twelve edges of the cell at `corner`.
glm::vec3 CellPoint(const float values[8]) {
    glm::vec3 sum(0);
    int crossings = 0;
    for (int k = 0; k < 8; ++k)
        for (int axis = 0; axis < 3; ++axis) {
            const int other = k | (1 << axis);
            if ((k >> axis) & 1 || (values[k] < 0) == (values[other] < 0)) continue;
            glm::vec3 q(float(k & 1), float((k >> 1) & 1), float(k >> 2));
            q[axis] = values[k] / (values[k] - values[other]);
            sum += q;
            ++crossings;
        }
    return sum / float(crossings);
}

}  // namespace

RawMesh SurfaceNets(const Field& field, Bounds bounds, float cell) {
    const Samples samples(field, bounds, cell);
    const glm::ivec3 n = samples.size();
    std::vector<int32_t> vertexOf(size_t(n.x) * n.y * n.z, -1);
    RawMesh mesh;
    const size_t stride[3] = {1, size_t(n.x), size_t(n.x) * n.y};

    for (int z = 0; z + 1 < n.z; ++z)
        for (int y = 0; y + 1 < n.y; ++y)
            for (int x = 0; x + 1 < n.x; ++x) {
                float values[8];
                int inside = 0;
                for (int k = 0; k < 8; ++k) {
                    values[k] = samples.At(x + (k & 1), y + ((k >> 1) & 1), z + (k >> 2));
                    inside |= int(values[k] < 0) << k;
                }
                if (inside == 0 || inside == 255) continue;

                const size_t me = samples.Index(x, y, z);
                vertexOf[me] = int32_t(mesh.positions.size());
                mesh.positions.push_back(samples.Position(glm::vec3(x, y, z) + CellPoint(values)));

                // The grid edge from this cell's first corner along each axis is shared by the cells behind it,
                // which already have their vertices.
                const int coordinate[3] = {x, y, z};
                for (int axis = 0; axis < 3; ++axis) {
                    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
                    if ((values[0] < 0) == (values[1 << axis] < 0) || coordinate[u] == 0 || coordinate[v] == 0)
                        continue;
                    uint32_t q0 = uint32_t(vertexOf[me]), q1 = uint32_t(vertexOf[me - stride[u]]);
                    uint32_t q2 = uint32_t(vertexOf[me - stride[u] - stride[v]]),
                             q3 = uint32_t(vertexOf[me - stride[v]]);
                    if (values[0] >= 0) std::swap(q1, q3);
                    mesh.indices.insert(mesh.indices.end(), {q0, q1, q2, q0, q2, q3});
                }
            }
    return mesh;
}

}  // namespace art

/*
 * Creates engine-registered meshes and derives normals and bounds from their vertex data. The
 * setters recompute nothing, so after changing vertices or triangles a caller must run the two
 * Recalculate methods to bring the derived data up to date.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace eng {

Mesh* Mesh::Create(std::string name) {
    auto* mesh = new Mesh();
    Engine::Current().Register(mesh);
    mesh->set_name(std::move(name));
    return mesh;
}

void Mesh::RecalculateNormals() {
    normals_.assign(vertices_.size(), Vector3{0.0f, 0.0f, 0.0f});
    // Testing i + 2 skips an incomplete last triangle: 7 indices give two triangles.
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const auto a = static_cast<std::size_t>(triangles_[i]);
        const auto b = static_cast<std::size_t>(triangles_[i + 1]);
        const auto c = static_cast<std::size_t>(triangles_[i + 2]);
        // A negative index became a huge size_t in the cast, so this one check skips it too.
        if (a >= vertices_.size() || b >= vertices_.size() || c >= vertices_.size())
            continue;
        const Vector3 u = vertices_[b] - vertices_[a];
        const Vector3 v = vertices_[c] - vertices_[a];
        // The cross product is left unnormalised, so larger triangles weigh more in the sum.
        const Vector3 n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
        for (std::size_t index : {a, b, c})
            normals_[index] = normals_[index] + n;
    }
    for (Vector3& n : normals_) {
        const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        // Vertices without a usable triangle keep a zero normal.
        if (length > 0.0f)
            n = Vector3{n.x / length, n.y / length, n.z / length};
    }
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        SetBounds({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
        return;
    }
    // Starting from a real vertex keeps the origin out of the box unless the vertices surround it.
    Vector3 low = vertices_.front();
    Vector3 high = vertices_.front();
    for (const Vector3& v : vertices_) {
        low = Vector3{std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z)};
        high = Vector3{std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z)};
    }
    SetBounds((low + high) * 0.5f, high - low);
}

void Mesh::Clear() {
    vertices_.clear();
    uv_.clear();
    uv2_.clear();
    uv3_.clear();
    triangles_.clear();
    colors_.clear();
    normals_.clear();
    SetBounds({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
}

}  // namespace eng

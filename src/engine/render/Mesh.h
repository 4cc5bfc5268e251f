#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace eng {

// Geometry for a renderer, as data: vertices, texture coordinates, triangle indices (three per triangle),
// vertex colours, normals and the box it occupies (what culling reads). Nothing is drawn.
class Mesh final : public Object {
public:
    static Mesh* Create(std::string name);

    const Vector3& boundsCenter() const { return boundsCenter_; }
    const Vector3& boundsSize() const { return boundsSize_; }
    void SetBounds(const Vector3& center, const Vector3& size) {
        boundsCenter_ = center;
        boundsSize_ = size;
    }

    const std::vector<Vector3>& vertices() const { return vertices_; }
    void set_vertices(std::vector<Vector3> value) { vertices_ = std::move(value); }
    const std::vector<Vector2>& uv() const { return uv_; }
    void set_uv(std::vector<Vector2> value) { uv_ = std::move(value); }
    // The second texture-coordinate set (a pattern laid over the first, for instance).
    const std::vector<Vector2>& uv2() const { return uv2_; }
    void set_uv2(std::vector<Vector2> value) { uv2_ = std::move(value); }
    // The third texture-coordinate set (an overlay texture's mapping, for instance).
    const std::vector<Vector2>& uv3() const { return uv3_; }
    void set_uv3(std::vector<Vector2> value) { uv3_ = std::move(value); }
    const std::vector<std::int32_t>& triangles() const { return triangles_; }
    void set_triangles(std::vector<std::int32_t> value) { triangles_ = std::move(value); }
    const std::vector<Color>& colors() const { return colors_; }
    void set_colors(std::vector<Color> value) { colors_ = std::move(value); }
    const std::vector<Vector3>& normals() const { return normals_; }

    // One normal per vertex: the normalised sum of the normals of the triangles that use it.
    void RecalculateNormals();
    // The box around the vertices (zero without vertices).
    void RecalculateBounds();
    // Drops every vertex list and the bounds.
    void Clear();

    std::string TypeName() const override { return "Mesh"; }

private:
    Mesh() = default;

    Vector3 boundsCenter_;
    Vector3 boundsSize_;
    std::vector<Vector3> vertices_;
    std::vector<Vector2> uv_;
    std::vector<Vector2> uv2_;
    std::vector<Vector2> uv3_;
    std::vector<std::int32_t> triangles_;
    std::vector<Color> colors_;
    std::vector<Vector3> normals_;
};

}  // namespace eng

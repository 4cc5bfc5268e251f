#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace eng {

// One vertex of a UI graphic's mesh: where it lies in the graphic's local space, its colour and its
// texture coordinate.
struct UIVertex {
    Vector3 position;
    Color color = Color::white();
    Vector2 uv0;
};

// The mesh builder a UI graphic fills when its mesh is rebuilt: vertices and triangles (three vertex
// indices each). A data holder: nothing is drawn, and what a graphic would draw is read from it.
class VertexHelper {
public:
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }

    void AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }
    void AddVert(const Vector3& position, const Color& color, const Vector2& uv0) {
        vertices_.push_back(UIVertex{position, color, uv0});
    }
    void AddTriangle(int a, int b, int c) {
        indices_.push_back(a);
        indices_.push_back(b);
        indices_.push_back(c);
    }

    // One vertex read out and written back by index, as the mesh modifiers change them.
    void PopulateUIVertex(UIVertex& vertex, int index) const {
        vertex = vertices_.at(static_cast<std::size_t>(index));
    }
    void SetUIVertex(const UIVertex& vertex, int index) {
        vertices_.at(static_cast<std::size_t>(index)) = vertex;
    }

    // The mesh as a triangle stream: one vertex per index, three per triangle, into `stream` (emptied first).
    void GetUIVertexStream(std::vector<UIVertex>& stream) const {
        stream.clear();
        stream.reserve(indices_.size());
        for (const int index : indices_)
            stream.push_back(vertices_.at(static_cast<std::size_t>(index)));
    }
    // Adds a triangle stream: its vertices as they come, each three of them a triangle (a trailing one or two
    // make none).
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
        const int start = currentVertCount();
        for (const UIVertex& vertex : stream)
            vertices_.push_back(vertex);
        for (int i = 0; i + 2 < static_cast<int>(stream.size()); i += 3)
            AddTriangle(start + i, start + i + 1, start + i + 2);
    }

    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace eng

#include "engine/ui/VertexHelper.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

eng::UIVertex VertexAt(float x) {
    return eng::UIVertex{eng::Vector3{x, 0.0f, 0.0f}, eng::Color::white(), eng::Vector2{}};
}

TEST(VertexHelperTest, ATriangleStreamComesOutOneVertexPerIndexAndGoesBackAfterWhatTheMeshHolds) {
    eng::VertexHelper vh;
    for (float x : {0.0f, 1.0f, 2.0f, 3.0f})
        vh.AddVert(VertexAt(x));
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);

    std::vector<eng::UIVertex> stream{VertexAt(9.0f)};
    vh.GetUIVertexStream(stream);
    ASSERT_EQ(stream.size(), 6u) << "emptied first, then a vertex per index";
    std::vector<float> xs;
    for (const eng::UIVertex& vertex : stream)
        xs.push_back(vertex.position.x);
    EXPECT_EQ(xs, (std::vector<float>{0, 1, 2, 2, 3, 0}));

    // Added to a mesh that already holds vertices, the stream's triangles index its own vertices; a
    // trailing vertex short of a triangle makes none.
    stream.push_back(VertexAt(7.0f));
    vh.AddUIVertexTriangleStream(stream);
    EXPECT_EQ(vh.currentVertCount(), 4 + 7);
    EXPECT_EQ(vh.currentIndexCount(), 6 + 6);
    EXPECT_EQ(std::vector<int>(vh.indices().begin() + 6, vh.indices().end()),
              (std::vector<int>{4, 5, 6, 7, 8, 9}));
}

}  // namespace

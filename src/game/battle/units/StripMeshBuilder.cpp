/*
 * Computes the vertices, texture coordinates and triangle indices of a strip made of rows one unit
 * high. The vertex builders share AddRow and differ in how far they displace each row, while
 * BuildUv and BuildPatternUv emit their values in the same corner order. Vertices, coordinates and
 * triangles match only when built with the same row count. Each function works from its arguments
 * alone and keeps no state.
 */
#include "game/battle/units/StripMeshBuilder.h"

#include <cmath>
#include <cstddef>

#include "engine/math/Mathf.h"
#include "game/core/MathUtil.h"

namespace game {

namespace {

std::vector<eng::Vector3> ReservedStrip(int rows) {
    std::vector<eng::Vector3> vertices;
    // The builders loop from 0 to rows inclusive, so 2 rows give 3 steps and 12 vertices. A
    // negative count would become a huge size when cast, so it reserves nothing and the strip
    // stays empty.
    if (rows >= 0)
        vertices.reserve(static_cast<std::size_t>(rows) * 4 + 4);
    return vertices;
}

// The row edges of every builder but the split one: the half width is an integer (565 gives -282 and +282).
float IntegerHalfWidth(int width) {
    return static_cast<float>(width / 2);
}

}  // namespace

// Moves the strip opposite to the pivot, so the pivot lands on x = 0. For width 100, pivot.x of 1
// gives -50 and edges at -100 and 0, while -1 gives edges at 0 and 100.
float StripMeshBuilder::HorizontalShift(int width, eng::Vector2 pivot) {
    return static_cast<float>(width) * 0.5f * MathUtil::Remap(pivot.x, -1.0f, 1.0f, 1.0f, -1.0f);
}

// The amount to lower the strip: for 20 rows, pivot.y of -1 gives 0, 0 gives 10 and 1 gives 20.
float StripMeshBuilder::VerticalShift(int rows, eng::Vector2 pivot) {
    return static_cast<float>(rows) * MathUtil::Remap(pivot.y, -1.0f, 1.0f, 0.0f, 1.0f);
}

// Adds lower left, lower right, upper left and upper right. BuildTriangles and both coordinate
// builders rely on this order, so it cannot change here alone.
void StripMeshBuilder::AddRow(std::vector<eng::Vector3>& vertices, float left, float right, float y, float dx,
                              float dy) {
    vertices.push_back({left + dx, y + dy, 0.0f});
    vertices.push_back({right + dx, y + dy, 0.0f});
    vertices.push_back({left + dx, y + 1.0f + dy, 0.0f});
    vertices.push_back({right + dx, y + 1.0f + dy, 0.0f});
}

std::vector<eng::Vector3> StripMeshBuilder::BuildVertices(int width, int rows, eng::Vector2 pivot) {
    const float s = HorizontalShift(width, pivot);
    const float down = VerticalShift(rows, pivot);
    std::vector<eng::Vector3> vertices = ReservedStrip(rows);
    for (int r = 0; r <= rows; ++r)
        AddRow(vertices, -IntegerHalfWidth(width) + s, IntegerHalfWidth(width) + s,
               static_cast<float>(r) - down, 0.0f, 0.0f);
    return vertices;
}

std::vector<eng::Vector3> StripMeshBuilder::BuildWaveVertices(int width, int rows, float phase,
                                                              float phaseStep, eng::Vector2 amplitude,
                                                              eng::Vector2 pivot) {
    const float s = HorizontalShift(width, pivot);
    const float down = VerticalShift(rows, pivot);
    std::vector<eng::Vector3> vertices = ReservedStrip(rows);
    float rowPhase = phase;
    for (int r = 0; r <= rows; ++r) {
        // One sine value moves the whole row along both axes. With phase 0, a step of a quarter
        // turn and amplitude.x of 10, rows 0 to 3 shift by about 0, 10, 0 and -10.
        const float w = std::sin(rowPhase);
        AddRow(vertices, -IntegerHalfWidth(width) + s, IntegerHalfWidth(width) + s,
               static_cast<float>(r) - down, w * amplitude.x, w * amplitude.y);
        rowPhase += phaseStep;
    }
    return vertices;
}

std::vector<eng::Vector3> StripMeshBuilder::BuildWaveVerticesAnchored(int width, int rows, float phase,
                                                                      float phaseStep, eng::Vector2 amplitude,
                                                                      float anchorY) {
    // Grown row by row, as its callers build strips whose size they do not fix in advance.
    std::vector<eng::Vector3> vertices;
    // Here anchorY is a direct fraction of the height, not a pivot from -1 to 1: 40 rows with 0.5
    // go down by 20, as pivot.y of 0 does in BuildWaveVertices. There is no horizontal shift, so
    // the strip stays centred on x = 0.
    const float down = static_cast<float>(rows) * anchorY;
    float rowPhase = phase;
    for (int r = 0; r <= rows; ++r) {
        const float w = std::sin(rowPhase);
        AddRow(vertices, -IntegerHalfWidth(width), IntegerHalfWidth(width), static_cast<float>(r) - down,
               w * amplitude.x, w * amplitude.y);
        rowPhase += phaseStep;
    }
    return vertices;
}

std::vector<eng::Vector3> StripMeshBuilder::BuildSplitVertices(int width, int rows, float shift,
                                                               float splitRatio, eng::Vector2 pivot) {
    const float s = HorizontalShift(width, pivot);
    const float down = VerticalShift(rows, pivot);
    // The half width keeps its fraction here: 565 gives 282.5.
    const float half = static_cast<float>(width) * 0.5f;
    // The row at the split still belongs to the lower part: with 10 rows and a ratio of 0.5, rows
    // 0 to 5 move by shift and rows 6 to 10 by its negative.
    const float split = static_cast<float>(rows) * splitRatio;
    std::vector<eng::Vector3> vertices = ReservedStrip(rows);
    for (int r = 0; r <= rows; ++r)
        AddRow(vertices, -half + s, half + s, static_cast<float>(r) - down,
               static_cast<float>(r) > split ? -shift : shift, 0.0f);
    return vertices;
}

std::vector<eng::Vector3> StripMeshBuilder::BuildShearVertices(int width, int rows, eng::Vector2 pivot,
                                                               float progress, float duration, bool reverse,
                                                               float shift) {
    // 0 / 0 is tested before dividing: a not-a-number never reaches the arithmetic below (it reads as t = 0,
    // so the strip is flat, or fully sheared when reversed).
    float t = 0.0f;
    if (!(duration == 0.0f && progress == 0.0f)) {
        t = progress / duration;
        // A zero duration with positive progress divides to infinity and clamps to 1, a finished
        // shear. The test for not-a-number still matters when an argument is one already.
        t = std::isnan(t) ? 0.0f : eng::Mathf::Clamp01(t);
    }
    // This is the shift per row, so row 0 stays in place. With progress 0.5, duration 2 and shift
    // 0.4, t is 0.25 and row 10 moves by 1; reversed, it moves by 3.
    const float k = (reverse ? 1.0f - t : t) * shift;
    const float s = HorizontalShift(width, pivot);
    const float down = VerticalShift(rows, pivot);
    std::vector<eng::Vector3> vertices = ReservedStrip(rows);
    for (int r = 0; r <= rows; ++r)
        AddRow(vertices, -IntegerHalfWidth(width) + s, IntegerHalfWidth(width) + s,
               static_cast<float>(r) - down, static_cast<float>(r) * k, 0.0f);
    return vertices;
}

std::vector<eng::Vector2> StripMeshBuilder::BuildUv(int rows) {
    std::vector<eng::Vector2> uv;
    // The row count is the divisor, so it must be at least 1. With 4 rows, row 0 covers 0 to 0.25
    // and row 3 ends at 1; the extra last row runs on to 1.25.
    const float n = static_cast<float>(rows);
    for (int r = 0; r <= rows; ++r) {
        const float low = static_cast<float>(r) / n;
        const float high = static_cast<float>(r + 1) / n;
        uv.insert(uv.end(), {{0.0f, low}, {1.0f, low}, {0.0f, high}, {1.0f, high}});
    }
    return uv;
}

std::vector<eng::Vector2> StripMeshBuilder::BuildPatternUv(int width, int rows, float scale, float offset) {
    std::vector<eng::Vector2> uv;
    // A larger scale shows less of the texture over the same rows: 10 rows at scale 2 give k = 20,
    // so rows 0 to 9 cover 0 to 0.5 vertically. Neither rows nor scale may be zero, as both end up
    // in divisors.
    const float k = static_cast<float>(rows) * scale;
    const float left = offset / scale;
    const float right = static_cast<float>(width) / k + offset;
    for (int r = 0; r <= rows; ++r) {
        const float low = static_cast<float>(r) / k;
        const float high = static_cast<float>(r + 1) / k;
        uv.insert(uv.end(), {{left, low}, {right, low}, {left, high}, {right, high}});
    }
    return uv;
}

std::vector<std::int32_t> StripMeshBuilder::BuildTriangles(int rows) {
    std::vector<std::int32_t> triangles;
    // Even steps draw a row's own quad and odd steps join its upper edge to the next row's lower
    // edge, closing the gap when the two are displaced differently. One row gives 1, 0, 2, 1, 2, 3
    // and then 3, 2, 4, 3, 4, 5. The highest index is 4 * rows + 1, so the extra last row lends
    // only its lower edge.
    for (int i = 0; i < 2 * rows; ++i) {
        const std::int32_t b = 2 + 2 * i;
        triangles.insert(triangles.end(), {b - 1, b - 2, b, b - 1, b, b + 1});
    }
    return triangles;
}

}  // namespace game

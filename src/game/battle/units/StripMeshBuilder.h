#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"

namespace game {

// The arrays of a strip mesh: a stack of one-unit-high quads, one per row of a picture (rows + 1 quads, four
// vertices each: bottom-left, bottom-right, top-left, top-right), so that each row can be shifted on its own.
// The pivot (both axes in -1 .. 1) places the strip: (0, 0) centres it sideways and starts the rows at
// -rows / 2. Stateless: every call returns new arrays.
class StripMeshBuilder {
public:
    static constexpr eng::Vector2 kCentrePivot{0.0f, 0.0f};

    static std::vector<eng::Vector3> BuildVertices(int width, int rows, eng::Vector2 pivot);
    // Row r moves by sin(phase + r * phaseStep) * amplitude.
    static std::vector<eng::Vector3> BuildWaveVertices(int width, int rows, float phase, float phaseStep,
                                                       eng::Vector2 amplitude, eng::Vector2 pivot);
    // As BuildWaveVertices, centred sideways, the rows starting at -rows * anchorY.
    static std::vector<eng::Vector3> BuildWaveVerticesAnchored(int width, int rows, float phase,
                                                               float phaseStep, eng::Vector2 amplitude,
                                                               float anchorY);
    // Rows up to rows * splitRatio move by +shift, the rows above by -shift.
    static std::vector<eng::Vector3> BuildSplitVertices(int width, int rows, float shift, float splitRatio,
                                                        eng::Vector2 pivot);
    // Row r moves by r * k, k = t * shift (reversed: (1 - t) * shift), t = progress / duration in 0 .. 1.
    static std::vector<eng::Vector3> BuildShearVertices(int width, int rows, eng::Vector2 pivot,
                                                        float progress, float duration, bool reverse,
                                                        float shift);
    static std::vector<eng::Vector2> BuildUv(int rows);
    // One strip row per texel row of a pattern `rows * scale` texels high, repeating across the width.
    static std::vector<eng::Vector2> BuildPatternUv(int width, int rows, float scale, float offset);
    // Joins every consecutive pair of vertex pairs, so the gaps between shifted rows are filled too.
    static std::vector<std::int32_t> BuildTriangles(int rows);

private:
    static float HorizontalShift(int width, eng::Vector2 pivot);
    static float VerticalShift(int rows, eng::Vector2 pivot);
    // Appends row r's four vertices from its bottom edge y between left and right, moved by (dx, dy).
    static void AddRow(std::vector<eng::Vector3>& vertices, float left, float right, float y, float dx,
                       float dy);
};

}  // namespace game

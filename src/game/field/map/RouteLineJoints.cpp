// The quads of the route line inside one tile: 16 unit columns (or rows) from one edge of the tile to the
// other, with a stepped corner where the route turns and a staircase where it runs diagonally. Tile centres
// are compared exactly: they are whole or half units.

#include <algorithm>

#include "game/field/map/RouteLineMesh.h"

namespace game {

// Draws the line through the tile of `current`, choosing the shape from which coordinates it
// shares with its neighbours. Quads are appended in travel order, from the entry edge to the exit
// edge; RouteLineMesh reveals them in that order and takes the last one as the line's end.
void RouteLineMesh::AddJoint(const eng::Vector3& current, const eng::Vector3& previous,
                             const eng::Vector3& next) {
    const eng::Vector3& C = current;
    const eng::Vector3& A = previous;
    const eng::Vector3& B = next;
    const auto Q = [this, &C](float x, float y, float w, float h) { AddQuad({x, y, C.z}, w, h); };

    if (A.y == C.y) {
        // Entered horizontally.
        if (B.y == C.y) {
            // With C.x = 8 and the next tile to the right, the centres run 0.5, 1.5 up to 15.5 and
            // fill the tile from 0 to 16.
            const float s = B.x > C.x ? 1.0f : -1.0f;
            for (int i = 0; i < 16; ++i)
                Q(C.x - 7.5f * s + static_cast<float>(i) * s, C.y, 1.0f, 2.0f);
            return;
        }
        const float a = C.x < A.x ? -1.0f : 1.0f;
        // Seven columns stop one unit short of the centre, where the 2 by 2 corner begins; seven
        // rows then start one unit beyond it. Together they make 15 quads.
        for (int i = 0; i < 7; ++i)
            Q(C.x - 7.5f * a + static_cast<float>(i) * a, C.y, 1.0f, 2.0f);
        if (B.x == C.x) {
            Q(C.x, C.y, 2.0f, 2.0f);
            const float v = B.y > C.y ? 1.0f : -1.0f;
            for (int j = 0; j < 7; ++j)
                Q(C.x, C.y + v * (1.5f + static_cast<float>(j)), 2.0f, 1.0f);
            return;
        }
        // Left diagonally; rev: the x direction reverses.
        const bool rev = (C.x < A.x && C.x < B.x) || (C.x > B.x && !(C.x < A.x));
        const float revValue = rev ? 1.0f : 0.0f;
        const int c = rev ? 2 : 1;
        // The height of the first stair. When x reverses, the stairs run back over columns already
        // drawn, so the first is one unit high and sits on the line's edge instead of covering
        // half of it; later ones are 2 high.
        int n = rev ? 1 : 2;
        const float r = rev ? -1.0f : 1.0f;
        // Both branches come to C.x + a * (step - 0.5), mirrored by the entry side. Going on
        // upwards from the left, lead is 1 and step is k + 1, so k = 0 to 7 gives C.x + 0.5 to C.x
        // + 7.5.
        const auto column = [&](int k, int lead) {
            const float step = static_cast<float>(k) * r + static_cast<float>(lead) - 2.0f * revValue;
            return C.x < A.x ? 16.0f - (step + 7.0f) + C.x - 8.5f : step + 8.0f + C.x - 8.5f;
        };
        if (B.y > C.y) {
            for (int j = 0; j < c; ++j)
                Q(C.x - (0.5f - static_cast<float>(j)) * a, C.y, 1.0f, 2.0f);
            // Eight stairs up but seven down: diagonal quads have their centres from C.y - 7 to
            // C.y + 8. The last stair here is at C.y + 8, and a diagonal in the next tile starts
            // one unit higher.
            for (int k = 0; k < 8; ++k) {
                const auto h = static_cast<float>(n);
                Q(column(k, c), C.y + static_cast<float>(k + 1) + (2.0f - h) * 0.5f, 1.0f, h);
                n = std::min(n + 1, 2);
            }
        } else {
            const int n0 = n;
            for (int j = 0; j < n; ++j)
                Q(C.x - (0.5f - static_cast<float>(j)) * a, C.y, 1.0f, 2.0f);
            for (int k = 0; k < 7; ++k) {
                const auto h = static_cast<float>(n);
                Q(column(k, n0), C.y - static_cast<float>(k + 1) - (2.0f - h) * 0.5f, 1.0f, h);
                n = std::min(n + 1, 2);
            }
        }
        return;
    }

    if (A.x == C.x) {
        // Entered vertically.
        const float u = A.y < C.y ? 1.0f : -1.0f;
        if (B.x == C.x) {
            const float p = B.y > C.y ? 1.0f : -1.0f;
            for (int i = 0; i < 16; ++i)
                Q(C.x, C.y - 7.5f * p + static_cast<float>(i) * p, 2.0f, 1.0f);
            return;
        }
        if (B.y == C.y) {
            for (int i = 0; i < 7; ++i)
                Q(C.x, C.y - 7.5f * u + static_cast<float>(i) * u, 2.0f, 1.0f);
            Q(C.x, C.y, 2.0f, 2.0f);
            const float side = C.x > B.x ? -1.0f : 1.0f;
            for (int j = 0; j < 7; ++j)
                Q(C.x + side * (1.5f + static_cast<float>(j)), C.y, 1.0f, 2.0f);
            return;
        }
        // Left diagonally; rev: the y direction reverses.
        const bool rev = (B.y > C.y && !(A.y < C.y)) || (C.y > B.y && A.y < C.y);
        const float revValue = rev ? 1.0f : 0.0f;
        const float S = rev ? 1.0f : -1.0f;
        // The column where the stairs start, counted from the tile's left edge. Both 7 and 16 - 9
        // give seven stairs, with centres 1.5 to 7.5 units to the left or right of C.x.
        const int c = C.x > B.x ? 7 : 9;
        const auto cf = static_cast<float>(c);
        const float base = C.y - 7.5f * u + 0.5f;
        // The loop includes `rows`, so at least seven are drawn. Entry from below adds one, as
        // diagonals sit half a unit high, and a reversal adds one. From below and onwards gives
        // eight, from C.y - 7.5 to C.y - 0.5.
        const int rows = 6 + (A.y < C.y ? 1 : 0) + (rev ? 1 : 0);
        for (int i = 0; i <= rows; ++i)
            Q(C.x, C.y - 7.5f * u + static_cast<float>(i) * u, 2.0f, 1.0f);
        if (C.x > B.x) {
            if (!rev) {
                Q(C.x + 0.5f, base + (15.0f - cf) * u + 0.5f * S, 1.0f, 1.0f);
                Q(C.x - 0.5f, base + (15.0f - cf) * u, 1.0f, 2.0f);
            }
            // S makes the stairs go on in the travel direction, or back against it on a reversal.
            // From below and onwards the centres are C.y + 2 to C.y + 8.
            for (int j = 1; j <= c; ++j) {
                const auto jf = static_cast<float>(j);
                Q(cf - jf + 1.0f + C.x - 8.5f, base + (-jf * S + (1.0f - revValue) - cf + 14.0f) * u, 1.0f,
                  2.0f);
            }
        } else {
            if (!rev) {
                Q(cf - 1.0f + C.x - 8.5f, base + (cf - 1.0f) * u + 0.5f * S, 1.0f, 1.0f);
                Q(cf + C.x - 8.5f, base + (cf - 1.0f) * u, 1.0f, 2.0f);
            }
            for (int j = 1; j <= 16 - c; ++j) {
                const auto jf = static_cast<float>(j);
                Q(jf + cf + C.x - 8.5f, base + (-jf * S + cf - revValue - 1.0f) * u, 1.0f, 2.0f);
            }
        }
        return;
    }

    // Entered diagonally.
    const float P = C.x < B.x ? 1.0f : -1.0f;
    const float R = B.y > C.y ? 1.0f : -1.0f;
    const bool up = C.y > A.y;
    const float U = C.x - 7.5f * P;
    if (B.x != C.x && B.y != C.y) {
        // The added 0.5 holds for both directions: going up the centres run from C.y - 7 to C.y +
        // 8, going down from C.y + 8 to C.y - 7. The steps at the tile edges in the other cases
        // fit these values.
        for (int i = 0; i < 16; ++i) {
            const auto fi = static_cast<float>(i);
            Q(U + fi * P, C.y - 7.5f * R + 0.5f + fi * R, 1.0f, 2.0f);
        }
        return;
    }
    if (B.x != C.x) {
        // The same half unit splits the 16 columns unevenly: seven stairs and nine level columns
        // going up, eight and eight going down.
        if (up) {
            for (int i = 0; i < 7; ++i)
                Q(U + static_cast<float>(i) * P, C.y - 7.0f + static_cast<float>(i), 1.0f, 2.0f);
            for (int j = 0; j < 9; ++j)
                Q(U + static_cast<float>(j + 7) * P, C.y, 1.0f, 2.0f);
        } else {
            for (int i = 0; i < 8; ++i)
                Q(U + static_cast<float>(i) * P, C.y + 8.0f - static_cast<float>(i), 1.0f, 2.0f);
            for (int j = 0; j < 8; ++j)
                Q(U + static_cast<float>(j + 8) * P, C.y, 1.0f, 2.0f);
        }
        return;
    }
    const float base = C.y - 7.5f * R + 0.5f;
    if (C.x < A.x) {
        for (int i = 0; i < 8; ++i)
            Q(C.x + 7.5f - static_cast<float>(i), base + static_cast<float>(i) * R, 1.0f, 2.0f);
        // The stairs end on one half of the vertical line, which is two units wide; this square
        // fills the other half.
        Q(C.x - 0.5f, base + 7.5f * R, 1.0f, 1.0f);
    } else {
        for (int i = 0; i < 8; ++i)
            Q(C.x - 7.5f + static_cast<float>(i), base + static_cast<float>(i) * R, 1.0f, 2.0f);
        Q(C.x + 0.5f, base + 7.5f * R, 1.0f, 1.0f);
    }
    // Going up, the last stair reaches C.y + 1, so seven rows follow from C.y + 1.5 to C.y + 7.5.
    // Going down it reaches C.y, so eight rows follow from C.y - 0.5 to C.y - 7.5.
    const int rows = 6 + (up ? 0 : 1);
    const float lift = up ? 1.0f : 0.0f;
    for (int i = 0; i <= rows; ++i)
        Q(C.x, C.y - 7.5f * R + (static_cast<float>(i) + 8.0f + lift) * R, 2.0f, 1.0f);
}

}  // namespace game

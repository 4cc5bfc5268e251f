// The outline layers of the route line: one walk over the main quads cuts the line into straight pieces,
// each drawn as two bars along its sides (shortened at a turn's inner side) with a cap filling the outer
// corner of a turn, and steps of cells where the line runs diagonally. Layer 0 (width 2) lies on the cells of
// the line itself; layer 1 (width 4) is a band one unit wide just outside it, open at both ends of the line.

#include <algorithm>
#include <cmath>

#include "game/field/actors/DirectionUtil.h"
#include "game/field/map/RouteLineMesh.h"

namespace game {

namespace {

// Gives exactly 1, -1 or 0, so directions built from it can be compared with == and negated to
// find opposites.
float WalkSign(float v) {
    return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f);
}

float Flag(bool condition) {
    return condition ? 1.0f : 0.0f;
}

}  // namespace

// Walks the main quads with q as the current one, S as the first quad of the piece being gathered
// and D as its direction; a piece is drawn once the next step N turns, goes diagonal or reaches
// the last quad. Layers have to be built from the inside outwards, since each call reads the width
// the one before left behind.
void RouteLineMesh::BuildOutlineLayer(std::size_t layerIndex, const RouteLineStyle& style,
                                      std::int32_t& previousWidth) {
    // An empty line leaves the layer lists and previousWidth as they are.
    if (vertices_.empty())
        return;
    const auto n = static_cast<std::int32_t>(vertices_.size() / 4);
    const auto T = [this](std::int32_t quad) { return vertices_[static_cast<std::size_t>(quad) * 4]; };
    const auto quadWidth = [this](std::int32_t quad) {
        const std::size_t b = static_cast<std::size_t>(quad) * 4;
        return static_cast<std::int32_t>(std::fabs(vertices_[b + 1].x - vertices_[b].x));
    };
    const auto quadHeight = [this](std::int32_t quad) {
        const std::size_t b = static_cast<std::size_t>(quad) * 4;
        return static_cast<std::int32_t>(std::fabs(vertices_[b + 2].y - vertices_[b].y));
    };

    // e is how far the layer's outer edge lies beyond the 2-unit line, t the thickness of its
    // band. Width 4 around width 2 gives e = 1, t = 1, hi = 1 and halfWidth = 2.
    const std::int32_t W = style.width;
    const std::int32_t p = previousWidth;
    const auto pf = static_cast<float>(p);
    const float e = static_cast<float>(W - 2) * 0.5f;
    const auto t = static_cast<float>((W - p) / 2);
    const std::int32_t hi = (W - 2) / 2;
    const auto h = static_cast<float>(hi);
    const std::int32_t halfWidth = W / 2;

    eng::Vector3 S = T(0);
    eng::Vector3 D{0.0f, 0.0f, 0.0f};
    if (n > 1)
        D = {WalkSign(T(1).x - T(0).x), WalkSign(T(1).y - T(0).y), 0.0f};
    float zRef = 0.0f;
    std::int32_t pieces = 0;
    bool diagonalPending = false;
    bool afterDiagonal = false;
    bool heightChanged = false;
    std::int32_t q = 0;
    // S is captured by reference, so a cell takes the depth of whichever quad S holds when it is
    // added.
    const auto cell = [&](float x0, float x1, float y0, float y1, const eng::Color& colour) {
        AddCell(layerIndex, x0, x1, y0, y1, S.z, colour);
    };

    // Stops one quad early because each pass reads q + 1; the final quad gets its own cells after
    // the loop.
    while (q < n - 1) {
        const eng::Vector3 cur = T(q);
        const eng::Vector3 nxt = T(q + 1);

        // A vertical run entering a diagonal step.
        if (D.x == 0.0f && quadWidth(q + 1) == 1 && quadHeight(q + 1) == 1) {
            const float left = std::min(S.x, cur.x) - e;
            const float right = std::max(S.x + 1.0f, cur.x + 2.0f) + e;
            float top = 0.0f;
            float bottom = 0.0f;
            if (D.y > 0.0f) {
                top = std::max(S.y, cur.y);
                bottom = std::min(S.y - 1.0f, cur.y - 2.0f) - e;
            } else {
                top = std::max(S.y, cur.y) + e;
                bottom = std::min(S.y, cur.y) - 1.0f;
            }
            cell(left, left + t, bottom, top, style.color);
            cell(right - t, right, bottom, top, style.color);
            ++pieces;
            const float c = q + 2 < n ? WalkSign(T(q + 2).x - nxt.x) : 0.0f;
            // Width 4 around 2, going up: j = 0, 1, 2 gives x offsets -c, 0, c from nxt and
            // heights -1..0, 0..1, 1..2, a staircase one unit thick.
            for (std::int32_t j = 0; j <= hi + 1; ++j) {
                const auto r = static_cast<float>(std::max(0, j - halfWidth + p));
                const float x0 = nxt.x + static_cast<float>(j - halfWidth + 1) * c;
                const auto jf = static_cast<float>(j);
                if (D.y > 0.0f)
                    cell(x0, x0 + 1.0f, nxt.y - 1.0f + r, nxt.y + jf, style.color);
                else
                    cell(x0, x0 + 1.0f, nxt.y - 1.0f - jf, nxt.y - r, style.color);
                ++pieces;
            }
            afterDiagonal = true;
            // The step has used cur, nxt and the quad after it, so the next piece starts three
            // quads on.
            q += 3;
            if (q >= n)
                break;
            S = T(q);
            D = {WalkSign(T(q).x - T(q - 1).x), WalkSign(T(q).y - T(q - 1).y), T(q).z - T(q - 1).z};
            zRef = 0.0f;
            continue;
        }

        // The joint after a diagonal step.
        if (diagonalPending && quadHeight(q + 1) == 1) {
            // d points back towards cur. Width 4 around 2, going up: m = 2, 1, 0 gives x offsets
            // d, 0, -d and heights -3..-2, -2..-1, -1..0.
            const float d = WalkSign(cur.x - nxt.x);
            for (std::int32_t m = hi + 1; m >= 0; --m) {
                const std::int32_t a = m - hi - 1;
                const auto r = static_cast<float>(std::max(0, p + a));
                const float x0 = nxt.x + static_cast<float>(a + 1) * d;
                const auto mf = static_cast<float>(m);
                if (D.y > 0.0f)
                    cell(x0, x0 + 1.0f, nxt.y - 1.0f - mf, nxt.y - r, style.color);
                else
                    cell(x0, x0 + 1.0f, nxt.y - 1.0f + r, nxt.y + mf, style.color);
                ++pieces;
            }
            diagonalPending = false;
            q += 2;
            if (q >= n)
                break;
            // D stays diagonal here; the afterDiagonal test further down swaps it for the new
            // direction once the next step is no longer diagonal.
            S = T(q);
            continue;
        }

        const eng::Vector3 N{WalkSign(nxt.x - cur.x), WalkSign(nxt.y - cur.y), WalkSign(nxt.z - cur.z)};
        const bool diag = N.x != 0.0f && N.y != 0.0f;
        diagonalPending = diag;
        const bool changes = N.x != D.x || N.y != D.y || N.z != D.z;
        // A straight run is merged by moving q while S stays. The first three pieces are exempt so
        // that each can have its own opacity, and the last step is exempt so that the run is drawn
        // before the loop ends.
        if (!changes && !diag && pieces >= 3 && q + 1 != n - 1) {
            ++q;
            continue;
        }
        // q does not move, so the same step is looked at again; D is then no longer diagonal, so
        // this cannot repeat.
        if (!diag && afterDiagonal && D.x != 0.0f && D.y != 0.0f) {
            D = N;
            zRef = N.z;
            continue;
        }

        // The piece from S to cur.
        float left = std::min(S.x, cur.x) - e;
        float right = std::max(S.x + 1.0f, cur.x + 2.0f) + e;
        float top = std::max(S.y, cur.y) + e;
        float bottom = std::min(S.y - 1.0f, cur.y - 2.0f) - e;
        // afterDiagonal and heightChanged still describe the previous piece here and are updated
        // only afterwards for the end of this one. The overhang e is dropped where the piece
        // begins, so it meets the cells before it without overlapping them.
        if (pieces < 4 || afterDiagonal || heightChanged) {
            const float dy = diag && afterDiagonal ? 0.0f : D.y;
            switch (DirectionUtil::ToFlags({D.x, dy})) {
                case 1:
                    bottom = std::min(S.y, cur.y) - 1.0f;
                    break;
                case 2:
                    left = std::min(S.x, cur.x);
                    break;
                case 4:
                    top = std::max(S.y, cur.y);
                    break;
                case 8:
                    right = std::max(S.x, cur.x) + 1.0f;
                    break;
                default:
                    break;
            }
        }
        heightChanged = zRef != N.z;
        afterDiagonal = diag;
        const bool sameWay = N.x == D.x && N.y == D.y;
        // For the same flag the opposite side is trimmed this time: the far end, where the band
        // carries on without a corner.
        if (diag || heightChanged || sameWay) {
            const float dy = diag ? 0.0f : D.y;
            switch (DirectionUtil::ToFlags({D.x, dy})) {
                case 1:
                    top = std::max(S.y, cur.y);
                    break;
                case 2:
                    right = std::max(S.x, cur.x) + 1.0f;
                    break;
                case 4:
                    bottom = std::min(S.y, cur.y) - 1.0f;
                    break;
                case 8:
                    left = std::min(S.x, cur.x);
                    break;
                default:
                    break;
            }
        }
        eng::Color colour = style.color;
        // Pieces 0, 1 and 2 get 51, 102 and 153 of 255, that is 0.2, 0.4 and 0.6 of the style's
        // opacity, so the line fades in at its start.
        if (pieces < 3)
            colour.a *= static_cast<float>((pieces + 1) * 51) / 255.0f;
        const bool reverse = diag && (D.x == -N.x || D.y == -N.y);
        const bool straight = diag || heightChanged || sameWay;
        const bool shortened = !straight || reverse;

        if (D.x != 0.0f) {
            float o = 0.0f;
            if (reverse) {
                if (D.x > 0.0f)
                    right += h;
                else
                    left -= h;
                o = pf;
            }
            // At a turn the outer bar stops t short to leave room for the cap and the inner one t
            // + p short. Width 4 around 2, running right and turning up: top cut 3, bottom cut 1.
            // A reversing diagonal adds p once more on the inner side.
            const float topCut = shortened ? t + (o + pf) * Flag(N.y == 1.0f) : 0.0f;
            const float bottomCut = shortened ? t + (o + pf) * Flag(N.y != 1.0f) : 0.0f;
            if (D.x == 1.0f) {
                cell(left, right - topCut, top - t, top, colour);
                cell(left, right - bottomCut, bottom, bottom + t, colour);
            } else {
                cell(left + topCut, right, top - t, top, colour);
                cell(left + bottomCut, right, bottom, bottom + t, colour);
            }
        } else {
            float o = 0.0f;
            if (reverse) {
                if (D.y > 0.0f)
                    top -= 1.0f;
                else
                    bottom += 1.0f;
                o = pf;
            }
            // The same cuts with the axes exchanged: a turn to the right shortens the right bar by
            // the extra p.
            const float leftCut = shortened ? t + (o + pf) * Flag(N.x != 1.0f) : 0.0f;
            const float rightCut = shortened ? t + (o + pf) * Flag(N.x == 1.0f) : 0.0f;
            if (D.y == 1.0f) {
                cell(left, left + t, bottom, top - leftCut, colour);
                cell(right - t, right, bottom, top - rightCut, colour);
            } else {
                cell(left, left + t, bottom + leftCut, top, colour);
                cell(right - t, right, bottom + rightCut, top, colour);
            }
        }

        if (!sameWay && (reverse || !diag)) {
            const float a = reverse ? h : 0.0f;
            // At a turn where the height changed the cap is still appended, collapsed to nothing across.
            const bool collapsed = heightChanged && !reverse;
            if (D.y != 0.0f) {
                float y0 = D.y == 1.0f ? top - t : bottom;
                float y1 = D.y == 1.0f ? top : bottom + t;
                if (collapsed)
                    y0 = y1 = 0.0f;
                cell(left + a * Flag(N.x != 1.0f), right - a * Flag(N.x == 1.0f), y0, y1, colour);
            } else {
                float x0 = D.x == 1.0f ? right - t : left;
                float x1 = D.x == 1.0f ? right : left + t;
                if (collapsed)
                    x0 = x1 = 0.0f;
                cell(x0, x1, bottom + a * Flag(N.y != 1.0f), top - a * Flag(N.y == 1.0f), colour);
                if (reverse) {
                    // Carries the band along the reversing diagonal: for width 4 around 2, going
                    // up, j = 1, 2, 3 raises the cell by 0, 1 and 2 units while it moves one unit
                    // along N.x each time.
                    for (std::int32_t j = 1; j <= W - 1; ++j) {
                        const auto jf = static_cast<float>(j);
                        const float cx0 = D.x == 1.0f ? right - t + jf * N.x : left + jf * N.x;
                        const float cx1 = D.x == 1.0f ? right + jf * N.x : left + 1.0f + jf * N.x;
                        const float shift = (jf - h) * N.y;
                        if (N.y == 1.0f)
                            cell(cx0, cx1, top - 1.0f + shift, top + shift, colour);
                        else
                            cell(cx0, cx1, bottom + shift, bottom + t + shift, colour);
                    }
                    // cur and nxt keep their values, so D below is still taken from the diagonal
                    // step.
                    q += hi + 1;
                }
            }
        }

        const bool leadIn = pieces < 3;
        ++pieces;
        // A plain turn moves on W - 1 quads, three for width 4 and one for width 2; lead-in
        // pieces, height changes and diagonals go on with the very next quad.
        const std::int32_t s = leadIn || heightChanged || diag ? q + 1 : q + W - 1;
        if (s >= n)
            break;
        S = T(s);
        D = {WalkSign(nxt.x - cur.x), WalkSign(nxt.y - cur.y), 0.0f};
        zRef = 0.0f;
        q = s;
    }

    // The end cap on the final quad.
    const eng::Vector3 L = T(n - 1);
    const auto endCell = [&](float x0, float x1, float y0, float y1) {
        AddCell(layerIndex, x0, x1, y0, y1, L.z, style.color);
    };
    // Cells go along the two sides and none across, which keeps the line open at its end.
    if (D.x != 0.0f) {
        endCell(L.x, L.x + 1.0f, L.y + e - t, L.y + e);
        endCell(L.x, L.x + 1.0f, L.y - 2.0f - e, L.y - 2.0f - e + t);
        if (D.y != 0.0f) {
            // A diagonal finish steps on past the final quad: width 4 adds one cell going up and
            // two going down.
            const std::int32_t extra = halfWidth - (D.y > 0.0f ? 1 : 0);
            for (std::int32_t j = 1; j <= extra; ++j) {
                const auto jf = static_cast<float>(j);
                const float x0 = L.x + jf * D.x;
                if (D.y > 0.0f)
                    endCell(x0, x0 + 1.0f, L.y - 2.0f - e + jf, L.y - 2.0f - e + t + jf);
                else
                    endCell(x0, x0 + 1.0f, L.y + e - t - jf, L.y + e - jf);
            }
        }
    } else {
        endCell(L.x - e, L.x - e + t, L.y - 1.0f, L.y);
        endCell(L.x + 2.0f + e - t, L.x + 2.0f + e, L.y - 1.0f, L.y);
    }

    // Rebuilt from scratch for everything in the layer's vertex list, four vertices to a cell, so
    // cells already there before this call are indexed as well.
    std::vector<std::int32_t>& indices = layerTriangles_.at(layerIndex);
    indices.clear();
    const auto quads = static_cast<std::int32_t>(layerVertices_.at(layerIndex).size() / 4);
    for (std::int32_t i = 0; i < quads; ++i) {
        const std::int32_t b = i * 4;
        indices.insert(indices.end(), {b, b + 1, b + 2, b + 1, b + 3, b + 2});
    }
    previousWidth = W;
}

}  // namespace game

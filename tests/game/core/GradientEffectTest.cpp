// The gradient tint over a UI graphic's own bounds, run as the graphic rebuilds its mesh.

#include "game/core/GradientEffect.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"
#include "game/core/ListPool.h"
#include "support/EngineTest.h"

namespace {

// Opaque colours with plain 0 and 1 channels, so that the products of two tints are easy to work
// out by hand.
const eng::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const eng::Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
const eng::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

// An image whose rectangle runs from (x, y) over the size, with the effect on its object.
class GradientEffectTest : public EngineTest {
protected:
    GradientEffectTest() {
        eng::GameObject* object = eng::GameObject::CreateUI("Picture");
        rect = dynamic_cast<eng::RectTransform*>(object->transform());
        image = object->AddComponent<eng::Image>();
        effect = object->AddComponent<game::GradientEffect>();
    }
    // The rectangle is laid out around the pivot: a pivot outside the rectangle puts its corner off the
    // origin.
    void Place(float x, float y, float width, float height) {
        // The lower-left corner lies at minus the pivot times the size. For (10, 20) over 30 x 40
        // the pivot is (-1/3, -1/2), which puts the corner back at (10, 20). Width and height must
        // not be zero.
        rect->set_pivot({-x / width, -y / height});
        rect->set_sizeDelta({width, height});
    }
    // Fills a fresh helper through the image itself, so the effect runs as part of the graphic's
    // own mesh building.
    eng::VertexHelper Rebuild() {
        eng::VertexHelper vh;
        image->PopulateMesh(vh);
        return vh;
    }
    // White by default, so that a tinted vertex shows the tint itself.
    static eng::UIVertex At(float x, float y, const eng::Color& colour = eng::Color::white()) {
        return eng::UIVertex{eng::Vector3{x, y, 0.0f}, colour, eng::Vector2{}};
    }
    static void ExpectColour(const eng::Color& actual, const eng::Color& expected, const char* what) {
        EXPECT_NEAR(actual.r, expected.r, 1e-5f) << what;
        EXPECT_NEAR(actual.g, expected.g, 1e-5f) << what;
        EXPECT_NEAR(actual.b, expected.b, 1e-5f) << what;
        EXPECT_NEAR(actual.a, expected.a, 1e-5f) << what;
    }

    eng::RectTransform* rect = nullptr;
    eng::Image* image = nullptr;
    game::GradientEffect* effect = nullptr;
};

// No colour is set on the effect, so this also fixes white as the default of all four; multiplying
// by white changes nothing.
TEST_F(GradientEffectTest, WhiteColoursLeaveTheVerticesAsTheyAre) {
    std::vector<eng::UIVertex> vertices{At(-5.0f, 2.0f, eng::Color{0.2f, 0.4f, 0.6f, 0.8f}),
                                        At(7.0f, -3.0f, kRed)};
    const std::vector<eng::UIVertex> before = vertices;
    effect->ModifyVertices(vertices);
    for (std::size_t i = 0; i < vertices.size(); ++i)
        ExpectColour(vertices[i].color, before[i].color, "white");
}

TEST_F(GradientEffectTest, TheRebuiltQuadIsTintedOverBoundsThatHoldTheOrigin) {
    Place(10.0f, 20.0f, 30.0f, 40.0f);
    effect->set_bottomColour(kBlack);
    effect->set_topColour(eng::Color::white());
    effect->set_leftColour(kRed);
    effect->set_rightColour(kBlue);
    const eng::VertexHelper vh = Rebuild();
    // An untouched quad has 4 shared vertices. The effect writes out both triangles in full, which
    // makes 6 with plain running indices.
    ASSERT_EQ(vh.currentVertCount(), 6) << "the two triangles as a stream of their own";
    EXPECT_EQ(vh.indices(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // The quad covers 10 to 40 and 20 to 60, but the bounds also take in the origin and so measure
    // 40 x 60.
    EXPECT_EQ(effect->bounds(), (eng::Rect{0.0f, 0.0f, 40.0f, 60.0f})) << "from the origin, not the corner";
    // The bottom-left corner (10, 20): a third of the way up, a quarter of the way right.
    const eng::UIVertex& corner = vh.vertices()[0];
    ASSERT_EQ(corner.position, (eng::Vector3{10.0f, 20.0f, 0.0f}));
    // The vertical and horizontal blends are multiplied. A third of the way from black to white is
    // 1/3 grey, a quarter from red to blue is (0.75, 0, 0.25), and the corner becomes about (0.25,
    // 0, 0.083).
    const eng::Color v = eng::Color::Lerp(kBlack, eng::Color::white(), 20.0f / 60.0f);
    const eng::Color h = eng::Color::Lerp(kRed, kBlue, 10.0f / 40.0f);
    ExpectColour(corner.color, v * h, "a blend, not the pure bottom and left colours");
    // The top-right corner (40, 60) takes the pure top and right colours.
    ExpectColour(vh.vertices()[2].color, kBlue, "top right");
}

TEST_F(GradientEffectTest, EveryRebuildBorrowsItsVertexListFromThePoolAndGivesItBackEmpty) {
    using Pool = game::ListPool<eng::UIVertex>;
    Place(0.0f, 0.0f, 10.0f, 10.0f);
    // The pool is shared by all users of this vertex type, so the counts are compared with a
    // starting value rather than with fixed numbers.
    const std::size_t before = Pool::CountFree();
    Rebuild();
    ASSERT_EQ(Pool::CountFree(), before + 1) << "the list comes back after the rewrite";
    const eng::UIVertex* kept = nullptr;
    {
        Pool::List list = Pool::Get();
        EXPECT_TRUE(list->empty()) << "emptied on its way back";
        EXPECT_GE(list->capacity(), 6u) << "the rebuilt stream's list, not a new one";
        // The buffer's address serves as the list's identity. It stays the same as long as later
        // rebuilds fit the capacity and cause no reallocation.
        kept = list->data();
        // Given back before the next rebuilds, since they could not borrow this list while the
        // test holds it.
        Pool::Release(std::move(list));
    }
    Rebuild();
    Rebuild();
    EXPECT_EQ(Pool::CountFree(), before + 1) << "one list serves every rebuild";
    Pool::List again = Pool::Get();
    EXPECT_EQ(again->data(), kept);
    Pool::Release(std::move(again));
}

TEST_F(GradientEffectTest, AResizedGraphicKeepsItsBoundsUntilTheEffectIsEnabledAgain) {
    Place(0.0f, 0.0f, 10.0f, 10.0f);
    Rebuild();
    ASSERT_TRUE(effect->boundsReady());
    Place(0.0f, 0.0f, 20.0f, 30.0f);
    Rebuild();
    // The bounds are worked out once and then kept, so the larger quad is still measured against
    // the old 10 x 10.
    EXPECT_EQ(effect->bounds(), (eng::Rect{0.0f, 0.0f, 10.0f, 10.0f}));
    // Switching the effect off and on discards the kept bounds. They are not recomputed there but
    // in the next rebuild, which is why boundsReady is false in between.
    effect->set_enabled(false);
    effect->set_enabled(true);
    EXPECT_FALSE(effect->boundsReady());
    EXPECT_TRUE(image->verticesDirty()) << "enabling asks the graphic for a rebuild";
    Rebuild();
    EXPECT_FALSE(image->verticesDirty());
    EXPECT_EQ(effect->bounds(), (eng::Rect{0.0f, 0.0f, 20.0f, 30.0f}));
}

TEST_F(GradientEffectTest, AnAxisWithoutExtentTakesItsFirstColourAndADisabledEffectChangesNothing) {
    effect->set_leftColour(kRed);
    effect->set_rightColour(kBlue);
    effect->set_bottomColour(kBlack);
    // Both vertices sit at the origin, so the bounds have no width and no height and a position
    // within them cannot be a fraction.
    std::vector<eng::UIVertex> line{At(0.0f, 0.0f), At(0.0f, 0.0f)};
    effect->ModifyVertices(line);
    EXPECT_EQ(effect->bounds(), (eng::Rect{0.0f, 0.0f, 0.0f, 0.0f}));
    // Each axis falls back to its first colour, bottom and left: black times red is black.
    ExpectColour(line[0].color, kBlack * kRed, "no division by a zero width or height");

    Place(10.0f, 20.0f, 30.0f, 40.0f);
    effect->set_enabled(false);
    const eng::VertexHelper vh = Rebuild();
    // Four vertices show that the mesh was not even rewritten as a triangle stream, let alone
    // tinted.
    EXPECT_EQ(vh.currentVertCount(), 4) << "the graphic's own quad";
    ExpectColour(vh.vertices()[0].color, eng::Color::white(), "untouched");
}

}  // namespace

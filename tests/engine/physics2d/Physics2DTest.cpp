#include "engine/physics2d/Physics2D.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "support/EngineTest.h"

namespace {

class Physics2DTest : public EngineTest {
protected:
    // A tile-sized box (14 wide, as map shapes are, so neighbours never touch) centred at (x, y).
    eng::BoxCollider2D* Box(float x, float y, int layer = 9) {
        eng::GameObject* go = eng::GameObject::Create("Box");
        go->set_layer(layer);
        go->transform()->set_localPosition({x, y, 0.0f});
        auto* box = go->AddComponent<eng::BoxCollider2D>();
        box->size = {14.0f, 14.0f};
        return box;
    }
};

TEST_F(Physics2DTest, AZeroRayFindsTheBoxesItStartsInEdgeIncluded) {
    eng::BoxCollider2D* here = Box(8.0f, 8.0f);
    Box(24.0f, 8.0f);
    eng::BoxCollider2D* edge = Box(22.0f, -8.0f);  // its left edge is x = 15
    auto hits = eng::Physics2D::RaycastAll({8.0f, 8.0f}, {0.0f, 0.0f});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider.get(), here);
    EXPECT_EQ(hits[0].distance, 0.0f);
    hits = eng::Physics2D::RaycastAll({15.0f, -8.0f}, {0.0f, 0.0f});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider.get(), edge);

    here->set_enabled(false);
    EXPECT_TRUE(eng::Physics2D::RaycastAll({8.0f, 8.0f}, {0.0f, 0.0f}).empty())
        << "a disabled box is not hit";
}

TEST_F(Physics2DTest, APointOverlapsTheBoxEdgeIncludedAtItsOffsetAndScale) {
    eng::BoxCollider2D* box = Box(8.0f, 8.0f);
    box->offset = {10.0f, 0.0f};
    box->transform()->set_localScale({2.0f, 1.0f, 1.0f});
    // Centre (28, 8), 28 wide and 14 high.
    EXPECT_TRUE(box->OverlapPoint({28.0f, 8.0f}));
    EXPECT_TRUE(box->OverlapPoint({14.0f, 15.0f}));
    EXPECT_FALSE(box->OverlapPoint({13.9f, 8.0f}));
    EXPECT_FALSE(box->OverlapPoint({8.0f, 8.0f}));
}

TEST_F(Physics2DTest, ARayHitsTheNearestFirstAndMissesWhatItOnlyGrazes) {
    eng::BoxCollider2D* far = Box(40.0f, 8.0f);
    eng::BoxCollider2D* near = Box(24.0f, 8.0f);
    Box(24.0f, 23.0f);  // its bottom edge is y = 16: a ray along y = 16 grazes it
    auto hits = eng::Physics2D::RaycastAll({0.0f, 8.0f}, {1.0f, 0.0f});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider.get(), near);
    EXPECT_FLOAT_EQ(hits[0].distance, 17.0f);
    EXPECT_EQ(hits[1].collider.get(), far);
    EXPECT_EQ(eng::Physics2D::RaycastAll({0.0f, 8.0f}, {1.0f, 0.0f}, 16.0f).size(), 0u) << "out of reach";
    EXPECT_TRUE(eng::Physics2D::RaycastAll({0.0f, 16.0f}, {1.0f, 0.0f}).size() == 0u);
}

TEST_F(Physics2DTest, TheLayerMatrixFiltersWhatAMaskLets) {
    Box(8.0f, 8.0f, 10);
    const std::int32_t mask = eng::Physics2D::GetLayerCollisionMask(9);
    EXPECT_EQ(mask, -1) << "every pair collides at first";
    eng::Physics2D::IgnoreLayerCollision(9, 10);
    EXPECT_TRUE(eng::Physics2D::GetIgnoreLayerCollision(10, 9));
    EXPECT_TRUE(eng::Physics2D::RaycastAll({8.0f, 8.0f}, {0.0f, 0.0f}, eng::Physics2D::kInfinity,
                                           eng::Physics2D::GetLayerCollisionMask(9))
                    .empty());
    EXPECT_THROW(eng::Physics2D::GetLayerCollisionMask(32), eng::ArgumentOutOfRangeException);
}

}  // namespace

namespace {

class BoxCastTest : public Physics2DTest {};

TEST_F(BoxCastTest, ASweptBoxHitsWhatItGoesIntoNearestFirstButNotWhatItOnlyTouches) {
    // A 14-unit box at (8, 8) swept right one tile: the box of the next tile is entered after 2 units.
    eng::BoxCollider2D* next = Box(24.0f, 8.0f);
    eng::BoxCollider2D* beyond = Box(40.0f, 8.0f);
    Box(24.0f, 24.0f);  // the tile up and right: the sweep slides past its edge
    auto hits = eng::Physics2D::BoxCastAll({8.0f, 8.0f}, {14.0f, 14.0f}, 0.0f, {1.0f, 0.0f}, 16.0f);
    ASSERT_EQ(hits.size(), 1u) << "the box two tiles away is not reached";
    EXPECT_EQ(hits[0].collider.get(), next);
    EXPECT_FLOAT_EQ(hits[0].distance, 2.0f);
    hits = eng::Physics2D::BoxCastAll({8.0f, 8.0f}, {14.0f, 14.0f}, 0.0f, {1.0f, 0.0f}, 40.0f);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider.get(), next);
    EXPECT_EQ(hits[1].collider.get(), beyond);
    EXPECT_FLOAT_EQ(hits[1].distance, 18.0f);

    // A sweep that ends exactly on an edge does not go in.
    EXPECT_TRUE(eng::Physics2D::BoxCastAll({8.0f, 8.0f}, {14.0f, 14.0f}, 0.0f, {1.0f, 0.0f}, 2.0f).empty());
    // A diagonal sweep meets the corner tile.
    hits = eng::Physics2D::BoxCastAll({8.0f, 8.0f}, {14.0f, 14.0f}, 0.0f, {16.0f, 16.0f}, 22.627417f);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0].collider.get(), next);
}

TEST_F(BoxCastTest, AZeroSweepFindsOnlyRealOverlapsAndTheMaskAndSwitchesCount) {
    eng::BoxCollider2D* under = Box(8.0f, 8.0f, 9);
    Box(22.0f, 8.0f, 9);  // its left edge is x = 15: a 14-box at 8 reaches 15 and only touches it
    auto hits = eng::Physics2D::BoxCastAll({8.0f, 8.0f}, {14.0f, 14.0f}, 0.0f, {0.0f, 0.0f});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider.get(), under);
    EXPECT_EQ(hits[0].distance, 0.0f);

    EXPECT_TRUE(
        eng::Physics2D::BoxCastAll({8.0f, 8.0f}, {14.0f, 14.0f}, 0.0f, {0.0f, 0.0f}, 16.0f, 1 << 10).empty());
    eng::Physics2D::IgnoreLayerCollision(9, 12);
    EXPECT_TRUE(eng::Physics2D::BoxCastAll({8.0f, 8.0f}, {14.0f, 14.0f}, 0.0f, {0.0f, 0.0f}, 16.0f,
                                           eng::Physics2D::GetLayerCollisionMask(12))
                    .empty());
    under->gameObject()->SetActive(false);
    EXPECT_TRUE(eng::Physics2D::BoxCastAll({8.0f, 8.0f}, {14.0f, 14.0f}, 0.0f, {0.0f, 0.0f}).empty());
}

// An L of two arms 10 wide: its notch (x 10 to 30, y 10 to 30) lies inside its box but not inside it.
eng::PolygonCollider2D* MakeL() {
    eng::GameObject* go = eng::GameObject::Create("L");
    go->set_layer(9);
    auto* polygon = go->AddComponent<eng::PolygonCollider2D>();
    polygon->points = {{0.0f, 0.0f},   {30.0f, 0.0f},  {30.0f, 10.0f},
                       {10.0f, 10.0f}, {10.0f, 30.0f}, {0.0f, 30.0f}};
    return polygon;
}

TEST_F(BoxCastTest, APolygonIsTestedByItsOutlineNotItsBox) {
    eng::PolygonCollider2D* l = MakeL();
    struct PointCase {
        eng::Vector2 point;
        bool inside;
    };
    for (const PointCase& c : {PointCase{{5.0f, 20.0f}, true}, PointCase{{20.0f, 5.0f}, true},
                               PointCase{{20.0f, 20.0f}, false}, PointCase{{10.0f, 20.0f}, true},
                               PointCase{{30.0f, 10.0f}, true}, PointCase{{31.0f, 5.0f}, false}}) {
        EXPECT_EQ(l->OverlapPoint(c.point), c.inside) << c.point.x << ", " << c.point.y;
        EXPECT_EQ(eng::Physics2D::RaycastAll(c.point, {0.0f, 0.0f}).size(), c.inside ? 1u : 0u);
    }
    // Into the notch from above: the ray and the box both meet the lower arm, not the top of the box.
    auto rays = eng::Physics2D::RaycastAll({20.0f, 40.0f}, {0.0f, -1.0f}, 100.0f);
    ASSERT_EQ(rays.size(), 1u);
    EXPECT_FLOAT_EQ(rays[0].distance, 30.0f);
    auto boxes = eng::Physics2D::BoxCastAll({20.0f, 40.0f}, {8.0f, 8.0f}, 0.0f, {0.0f, -1.0f}, 100.0f);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FLOAT_EQ(boxes[0].distance, 26.0f);
    EXPECT_TRUE(eng::Physics2D::BoxCastAll({20.0f, 40.0f}, {8.0f, 8.0f}, 0.0f, {0.0f, -1.0f}, 26.0f).empty());
    // A box in the notch touching the upright arm overlaps nothing and slides up along it freely.
    EXPECT_TRUE(eng::Physics2D::BoxCastAll({14.0f, 20.0f}, {8.0f, 8.0f}, 0.0f, {0.0f, 0.0f}).empty());
    EXPECT_TRUE(eng::Physics2D::BoxCastAll({14.0f, 20.0f}, {8.0f, 8.0f}, 0.0f, {0.0f, 1.0f}, 20.0f).empty());
    // Moved left it goes into the arm at once.
    boxes = eng::Physics2D::BoxCastAll({14.0f, 20.0f}, {8.0f, 8.0f}, 0.0f, {-1.0f, 0.0f}, 4.0f);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FLOAT_EQ(boxes[0].distance, 0.0f);
}

TEST_F(BoxCastTest, ASlopeIsMetWhereTheBoxReachesItsDiagonal) {
    eng::GameObject* go = eng::GameObject::Create("Slope");
    go->set_layer(9);
    go->transform()->set_localPosition({24.0f, 8.0f, 0.0f});
    auto* slope = go->AddComponent<eng::PolygonCollider2D>();
    // Solid below the diagonal from (17, 1) to (31, 15).
    slope->points = {{-7.0f, -7.0f}, {7.0f, -7.0f}, {7.0f, 7.0f}};
    struct SweepCase {
        eng::Vector2 origin;
        eng::Vector2 size;
        float expected;  // negative: a miss
    };
    for (const SweepCase& c :
         {SweepCase{{8.0f, 8.0f}, {14.0f, 14.0f}, 2.0f}, SweepCase{{8.0f, 12.0f}, {14.0f, 6.0f}, 10.0f},
          SweepCase{{8.0f, 22.0f}, {14.0f, 14.0f}, -1.0f}}) {
        const auto hits = eng::Physics2D::BoxCastAll(c.origin, c.size, 0.0f, {1.0f, 0.0f}, 16.0f);
        if (c.expected < 0.0f) {
            EXPECT_TRUE(hits.empty()) << c.origin.y;
            continue;
        }
        ASSERT_EQ(hits.size(), 1u) << c.origin.y;
        EXPECT_EQ(hits[0].collider.get(), slope);
        EXPECT_NEAR(hits[0].distance, c.expected, 1e-3f) << c.origin.y;
    }
}

}  // namespace

namespace {

class ColliderIndexTest : public Physics2DTest {
protected:
    // The colliders a 14-box swept one tile right from (x, y) meets, nearest first.
    static std::vector<eng::Collider2D*> Met(float x, float y, float distance = 16.0f) {
        std::vector<eng::Collider2D*> out;
        for (const eng::RaycastHit2D& hit :
             eng::Physics2D::BoxCastAll({x, y}, {14.0f, 14.0f}, 0.0f, {1.0f, 0.0f}, distance))
            out.push_back(hit.collider.get());
        return out;
    }
};

// Casts remember where colliders lie between queries: every way a collider's place or shape can change must
// show in the next cast, far from where it was.
TEST_F(ColliderIndexTest, ACastMeetsAColliderWhereverItsTransformParentOrShapeTookIt) {
    struct ChangeCase {
        std::string name;
        std::function<void(eng::BoxCollider2D&, eng::Transform&)> change;
    };
    const std::vector<ChangeCase> cases{
        {"own position",
         [](eng::BoxCollider2D& box, eng::Transform&) {
             box.transform()->set_localPosition({1000.0f, 8.0f, 0.0f});
         }},
        {"parent position",
         [](eng::BoxCollider2D&, eng::Transform& parent) {
             parent.set_localPosition({975.0f, 0.0f, 0.0f});
         }},
        {"parent scale",
         [](eng::BoxCollider2D&, eng::Transform& parent) {
             parent.set_localScale({40.0f, 1.0f, 1.0f});  // the box's centre 25 * 40 = 1000
         }},
        {"offset",
         [](eng::BoxCollider2D& box, eng::Transform&) {
             box.offset = {975.0f, 0.0f};
         }},
        {"size",
         [](eng::BoxCollider2D& box, eng::Transform&) {
             box.size = {1960.0f, 14.0f};
         }},
    };
    for (const ChangeCase& c : cases) {
        eng::GameObject* parent = eng::GameObject::Create("Parent");
        eng::BoxCollider2D* box = Box(25.0f, 8.0f);
        box->transform()->SetParent(parent->transform(), false);
        ASSERT_EQ(Met(8.0f, 8.0f), std::vector<eng::Collider2D*>{box}) << c.name;
        c.change(*box, *parent->transform());
        EXPECT_EQ(Met(984.0f, 8.0f), std::vector<eng::Collider2D*>{box}) << c.name;
        if (c.name != "size")
            EXPECT_TRUE(Met(8.0f, 8.0f).empty()) << c.name;
        eng::Object::DestroyImmediate(parent);
    }

    eng::PolygonCollider2D* l = MakeL();
    ASSERT_EQ(Met(-20.0f, 5.0f), std::vector<eng::Collider2D*>{l});
    l->points = {{2000.0f, 0.0f}, {2030.0f, 0.0f}, {2030.0f, 30.0f}};
    EXPECT_TRUE(Met(-20.0f, 5.0f).empty());
    EXPECT_EQ(Met(1980.0f, 5.0f), std::vector<eng::Collider2D*>{l}) << "a polygon's new outline";
}

TEST_F(ColliderIndexTest, MetCollidersKeepTheirCreationOrderThroughDestroysAndAFarOrHugeOneIsMet) {
    // Boxes on one spot are met at one distance, so in the order they were made.
    std::vector<eng::BoxCollider2D*> made;
    for (int i = 0; i < 300; ++i)
        made.push_back(Box(24.0f, 8.0f));
    std::vector<eng::Collider2D*> kept;
    for (std::size_t i = 0; i < made.size(); ++i) {
        if (i % 3 == 0)
            eng::Object::DestroyImmediate(made[i]->gameObject());
        else
            kept.push_back(made[i]);
    }
    // Enough newcomers, far away, that the list of colliders is swept of the destroyed ones.
    for (int i = 0; i < 400; ++i)
        Box(5000.0f + 32.0f * static_cast<float>(i), 5000.0f);
    EXPECT_EQ(Met(8.0f, 8.0f), kept);

    eng::BoxCollider2D* huge = Box(-3000.0f, 8.0f);
    huge->size = {6050.0f, 6050.0f};  // reaches x = 25 and covers thousands of cells
    kept.insert(kept.begin(), huge);  // entered at once, at distance 0
    EXPECT_EQ(Met(8.0f, 8.0f), kept);
    // A cast without end meets the far ones too.
    EXPECT_EQ(Met(8.0f, 5000.0f, eng::Physics2D::kInfinity).size(), 400u);
}

}  // namespace

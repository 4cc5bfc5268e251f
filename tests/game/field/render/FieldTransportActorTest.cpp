/*
 * Checks how a transport actor turns a move request into a step. A request first has its target
 * resolved against characters and collision shapes; a refused one reports its offset, and an
 * accepted one takes its duration, from a provider if one is set, and reports the start. Points
 * can also be queued, to be walked one after another once no step is running and updates are not
 * suspended. A running step can take over another actor's pace. Distances are in world units with
 * 16 to a tile, and steps need frames to run before the position changes.
 */
#include "game/field/render/FieldTransportActor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/field/actors/FieldCharacterTestSupport.h"
#include "support/EngineTest.h"

namespace {

using field_test::MakeCharacter;
using field_test::MakeShape;
using field_test::Tile;
using game::FieldTransportActor;

// A transport that collision shapes block, so that a slope can turn its step as it turns a character's.
class ShapeBoundTransport : public FieldTransportActor {
public:
    bool IsTransport() const override { return false; }
};

class FieldTransportActorTest : public EngineTest {
protected:
    // Converts whole tiles to world units; z stays 0, so adding the offset keeps the depth of the
    // actor.
    static eng::Vector3 Offset(int dx, int dy) { return {dx * 16.0f, dy * 16.0f, 0.0f}; }

    // A one-step request by (dx, dy) tiles from where the actor stands.
    static void Request(game::FieldActor& who, int dx, int dy, std::optional<std::int32_t> kind = 0) {
        // The target is measured from where the actor is at this moment, so a request made in the
        // middle of a step would not aim at a tile centre.
        eng::Vector3 target = who.transform()->localPosition() + Offset(dx, dy);
        who.MoveTo(target, kind, "", false, std::nullopt, 0.0f);
    }
    // The actor's own speed scale (a visual's motion speed scale hides the name).
    static float ScaleOf(const game::FieldActor& who) { return who.GetSpeedScale(); }
};

TEST_F(FieldTransportActorTest, PlacingSetsTheAuxValueAndASuspendedTransportNeitherStepsNorMoves) {
    FieldTransportActor* boat = MakeCharacter<FieldTransportActor>("Boat", 2, 2);
    EXPECT_EQ(boat->GetAuxValue(), FieldTransportActor::kPlacedAuxValue);
    EXPECT_EQ(boat->GetHomePosition(), Tile(2, 2));

    // The points are queued before the suspension and must survive it: nothing moves for 60
    // frames, neither the actor nor its collider, and the same queue is walked after the resume
    // without being given again.
    boat->QueuePoints({Tile(3, 2), Tile(4, 2)});
    boat->SetUpdatesSuspended(1);
    Frames(60);
    EXPECT_EQ(boat->transform()->position(), Tile(2, 2));
    EXPECT_EQ(boat->collider->transform()->position(), Tile(2, 2));
    EXPECT_FALSE(boat->IsStepping());

    boat->SetUpdatesSuspended(0);
    Frames(60);
    EXPECT_EQ(boat->transform()->position(), Tile(4, 2)) << "the queued points are walked once it resumes";
}

TEST_F(FieldTransportActorTest,
       ADiagonalTheCollisionWouldChangeIsRefusedWhileStraightStepsKeepTheirResolution) {
    // A result of (0, 0) means the step was refused, since the resolved target is then the
    // starting point itself.
    struct Case {
        const char* what;
        bool shapeBound;
        int blockerX, blockerY;         // a character standing there (-1: none)
        int shapeX, shapeY, shapeKind;  // a collision shape (-1: none)
        int dx, dy;
        eng::Vector2 result;  // in tiles
    };
    // The transport stands at (5, 5).
    const Case cases[] = {
        {"a free diagonal", false, -1, -1, -1, -1, 0, 1, 1, {1.0f, 1.0f}},
        {"a diagonal a character would slide", false, 6, 5, -1, -1, 0, 1, 1, {0.0f, 0.0f}},
        {"a horizontal step into a character", false, 6, 5, -1, -1, 0, 1, 0, {0.0f, 0.0f}},
        {"a vertical step into a character", false, 5, 6, -1, -1, 0, 0, 1, {0.0f, 0.0f}},
        {"a wall shape lets a transport through", false, -1, -1, 6, 5, 1, 1, 0, {1.0f, 0.0f}},
        {"a horizontal step a slope lifts", true, -1, -1, 6, 5, 8, 1, 0, {1.0f, 1.0f}},
        {"a diagonal a slope would change", true, -1, -1, 6, 6, 1, 1, 1, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        // The shape-bound type is needed for the two slope cases, because a plain transport passes
        // through shapes, as the wall case shows.
        FieldTransportActor* boat = c.shapeBound ? MakeCharacter<ShapeBoundTransport>("Boat", 5, 5)
                                                 : MakeCharacter<FieldTransportActor>("Boat", 5, 5);
        eng::GameObject* blocker = nullptr;
        if (c.blockerX >= 0)
            blocker = MakeCharacter("Villager", c.blockerX, c.blockerY)->gameObject();
        eng::GameObject* shape = nullptr;
        if (c.shapeX >= 0)
            shape = MakeShape(c.shapeX, c.shapeY, c.shapeKind)->gameObject();
        const eng::Vector3 from = boat->transform()->localPosition();
        // For the slope that lifts, the request is (16, 0) and the resolved target differs from
        // the start by (16, 16), which gives (1, 1) in tiles.
        const eng::Vector3 to = boat->ResolveStepTarget(from, from + Offset(c.dx, c.dy));
        EXPECT_EQ((eng::Vector2{(to.x - from.x) / 16.0f, (to.y - from.y) / 16.0f}), c.result) << c.what;
        // Every case puts its transport on the same tile, so leftovers would block the next one.
        // They are destroyed at once because no frame runs between the cases; the blocker and the
        // shape are null when a case has none.
        for (eng::GameObject* go : {blocker, shape, boat->gameObject()})
            if (go != nullptr)
                eng::Object::DestroyImmediate(go);
    }
}

TEST_F(FieldTransportActorTest, AMoveRequestReportsAStartedStepWithItsDurationOrARefusalWithItsOffset) {
    FieldTransportActor* boat = MakeCharacter<FieldTransportActor>("Boat", 0, 0);
    MakeCharacter("Villager", 1, 0);
    int provided = 0;
    int started = 0;
    std::vector<eng::Vector2> refused;
    // The provider receives the offset in world units along with the speed kind of the request.
    // Its expectations fit the upward step alone, so being asked for the refused step to the right
    // would fail here as well as in the count.
    boat->SetStepDurationProvider([&](const eng::Vector2& offset, std::optional<std::int32_t> kind) {
        ++provided;
        EXPECT_EQ(offset, (eng::Vector2{0.0f, 16.0f}));
        EXPECT_EQ(kind, FieldTransportActor::kControllerSpeedKind);
        return 0.5f;
    });
    boat->SetOnStepStarted([&](FieldTransportActor&) { ++started; });
    boat->SetOnStepRefused(
        [&](FieldTransportActor&, const eng::Vector2& offset) { refused.push_back(offset); });

    // The villager stands on the tile to the right. The refusal is reported with the offset that
    // was asked for, (16, 0), not with the zero movement that came of it.
    Request(*boat, 1, 0, FieldTransportActor::kControllerSpeedKind);
    EXPECT_FALSE(boat->IsStepping());
    EXPECT_EQ(provided, 0) << "a refused request asks no duration";
    EXPECT_EQ(started, 0);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0], (eng::Vector2{16.0f, 0.0f}));

    Request(*boat, 0, 1, FieldTransportActor::kControllerSpeedKind);
    EXPECT_TRUE(boat->IsStepping());
    EXPECT_EQ(provided, 1);
    EXPECT_EQ(started, 1);
    // The provider's value replaces the usual 0.24 of a one-tile step.
    EXPECT_EQ(boat->GetStepDuration(), 0.5f);

    boat->ClearHandlers();
    EXPECT_FALSE(boat->GetStepDurationProvider());
    EXPECT_TRUE(boat->GetOnStepStarted()) << "only the contact listener and the provider go";
}

TEST_F(FieldTransportActorTest, MatchingAnotherActorsStepKeepsTheFractionDoneAndTakesItsPace) {
    struct Case {
        const char* what;
        int dx, dy;
        float scale;
        float duration;
    };
    // A tile takes 0.24 at full speed. At scale 0.5 that becomes 0.24 / 0.5 = 0.48, and a diagonal
    // is longer by the square root of 2, so it takes about 0.339.
    const Case cases[] = {
        {"a straight step at half speed", 1, 0, 0.5f, 0.48f},
        {"a diagonal step at full speed", 1, 1, 1.0f, 0.24f * std::sqrt(2.0f)},
    };
    for (const Case& c : cases) {
        FieldTransportActor* boat = MakeCharacter<FieldTransportActor>("Boat", 0, 0);
        game::FieldCharacter* leader = MakeCharacter("Leader", 5, 5);
        leader->SetSpeedScale(c.scale);
        Request(*leader, c.dx, c.dy);
        ASSERT_TRUE(leader->IsStepping()) << c.what;
        Request(*boat, 0, 1);
        ASSERT_FLOAT_EQ(boat->GetStepDuration(), 0.24f) << c.what;
        // Progress is a fraction of the step, not elapsed time. Half of 0.24 is 0.12; after
        // matching a duration of 0.48 the transport is still halfway, which now stands for 0.24.
        boat->SetStepProgress(0.5f);

        boat->MatchStepTiming(*leader);
        EXPECT_FLOAT_EQ(boat->GetStepDuration(), c.duration) << c.what;
        EXPECT_FLOAT_EQ(boat->GetStepProgress(), 0.5f) << c.what;
        EXPECT_EQ(ScaleOf(*boat), c.scale) << c.what;
        eng::Object::DestroyImmediate(boat->gameObject());
        eng::Object::DestroyImmediate(leader->gameObject());
    }

    FieldTransportActor* idle = MakeCharacter<FieldTransportActor>("Idle", 0, 0);
    game::FieldCharacter* leader = MakeCharacter("Leader", 5, 5);
    leader->SetSpeedScale(0.5f);
    // The leader really is stepping at half speed here, so the unchanged scale of 1 comes from the
    // transport having no step of its own.
    Request(*leader, 1, 0);
    idle->MatchStepTiming(*leader);
    EXPECT_EQ(ScaleOf(*idle), 1.0f) << "an idle transport is left alone";
}

TEST_F(FieldTransportActorTest, PointsQueuedDuringAStepOnlyAppendAndAreWalkedAfterIt) {
    FieldTransportActor* boat = MakeCharacter<FieldTransportActor>("Boat", 0, 0);
    Request(*boat, 1, 0);
    ASSERT_TRUE(boat->IsStepping());
    // The first queued point is the tile the running step already heads for, which is the
    // duplicate that DropFirstIfAt exists to remove.
    boat->QueuePoints({Tile(1, 0), Tile(2, 0), Tile(2, 1)});
    boat->DropFirstIfAt(Tile(2, 0));
    EXPECT_EQ(boat->GetPath()->size(), 3u) << "only a matching first point is dropped";
    boat->DropFirstIfAt(Tile(1, 0));
    EXPECT_EQ(*boat->GetPath(), (std::vector<eng::Vector3>{Tile(2, 0), Tile(2, 1)}));
    EXPECT_EQ(boat->GetStepTo().x, Tile(1, 0).x) << "the running step is kept";

    // Enough frames for the rest of the running step and the two remaining points, after which
    // neither a step nor a path is left.
    Frames(90);
    EXPECT_EQ(boat->transform()->position(), Tile(2, 1));
    EXPECT_FALSE(boat->IsMoving());
}

}  // namespace

// The path movers as an effect track drives them (EffectPlayerTrackTest): the arc, its hop and object
// forms, the falling path and the move to a point with its drop.

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "game/battle/effects/EffectPlayerKinds.h"
#include "game/battle/effects/EffectPlayerTrackTest.h"
#include "game/battle/effects/PathMoverRules.h"
#include "game/battle/units/BattleSpriteRenderer.h"

namespace {

using game::EffectPlayerKinds;
using game::EffectTrackSettings;

// Each test plays one mover on the same sprite: Begin fills the settings and starts the track, At
// goes to a time between 0 and 1, and End finishes it. The order matters, because the checks after
// End look at what the finished track put back.
class PathMoverPlayersTest : public effect_player_test::EffectPlayerTrackTest {
protected:
    // A 16 x 40 sprite standing on its pivot, one unit a pixel.
    void GiveSprite(game::BattleSpriteRenderer* renderer) {
        // The pivot {0.5, 0} is the middle of the bottom edge, so the sprite's body reaches from
        // its position 40 units up. The drops expected below are worked out from that height.
        eng::Sprite* sprite = eng::Sprite::Create("body", eng::Rect(0, 0, 16, 40), {0.5f, 0.0f}, 1.0f);
        sprite->set_texture(eng::Texture2D::Create(16, 40));
        renderer->SetSprite(sprite);
    }
    eng::Vector3 At3() const { return target->transform()->position(); }
};

// Fixed start and end points of an arc.
void FixedArc(EffectTrackSettings& s, eng::Vector2 from, eng::Vector2 to) {
    // Mode 2 makes the mover read the point from the settings, so where the sprite stands has no
    // part in the path.
    s.arcStartMode = 2;
    s.arcEndMode = 2;
    s.arcStartPoint = from;
    s.arcEndPoint = to;
}

TEST_F(PathMoverPlayersTest, AnArcPeaksByItsHeightHalfWayAndReturnsTheSpriteWhereItStood) {
    // The sprite starts away from both ends of the arc, so the check after End can tell a return
    // from a sprite simply left on the path.
    target->transform()->set_position({-30.0f, 7.0f, 0.0f});
    Begin(EffectPlayerKinds::kArcMove, [](EffectTrackSettings& s) {
        FixedArc(s, {0.0f, 0.0f}, {100.0f, 40.0f});
        s.arcHeight = 10.0f;
        s.arcSetScale = true;
        s.arcScale = {2.0f, 2.0f, 1.0f};
    });
    // The scale is already set when Begin returns, before any time has been played.
    EXPECT_EQ(target->transform()->localScale(), eng::Vector3(2.0f, 2.0f, 1.0f));
    At(0.5f);
    // Half way, the straight path from (0, 0) to (100, 40) is at (50, 20); the height of 10 only
    // lifts y, to 30.
    EXPECT_FLOAT_EQ(At3().x, 50.0f);
    EXPECT_FLOAT_EQ(At3().y, 20.0f + 10.0f) << "exactly the height on top of the straight path";
    At(1.0f);
    // The lift is back to nothing at the end, so the sprite lands exactly on the end point.
    EXPECT_EQ(At3(), eng::Vector3(100.0f, 40.0f, 0.0f));
    End();
    EXPECT_EQ(At3(), eng::Vector3(-30.0f, 7.0f, 0.0f));
    EXPECT_EQ(target->transform()->localScale(), eng::Vector3::one());

    // Mirrored, the offsets' x turn; arcMirrorFlip turns them back.
    mirror = true;
    Begin(EffectPlayerKinds::kArcMove, [](EffectTrackSettings& s) {
        FixedArc(s, {0.0f, 0.0f}, {100.0f, 40.0f});
        s.arcEndOffset = {10.0f, 0.0f};
    });
    At(1.0f);
    // Only the offset turns, not the end point: 100 - 10 = 90. Had the point been mirrored too, x
    // would be negative.
    EXPECT_FLOAT_EQ(At3().x, 90.0f);
    End();
    Begin(EffectPlayerKinds::kArcMove, [](EffectTrackSettings& s) {
        FixedArc(s, {0.0f, 0.0f}, {100.0f, 40.0f});
        s.arcEndOffset = {10.0f, 0.0f};
        s.arcMirrorFlip = true;
    });
    At(1.0f);
    // With the flip the offset keeps its sign although the track is mirrored: 100 + 10 = 110.
    EXPECT_FLOAT_EQ(At3().x, 110.0f);
    End();
}

// The direction of the path chooses the curve for y: an end below the start takes the falling
// copy, unless arcNoFall keeps the authored one. Both curves agree at the ends, so the cases are
// told apart at a quarter of the way.
TEST_F(PathMoverPlayersTest, ADownwardArcTakesTheFallingCopyOfItsCurveUnlessForbidden) {
    // Upward, the curve as authored: a quarter of the way a quarter of the rise.
    Begin(EffectPlayerKinds::kArcMove, [](EffectTrackSettings& s) {
        FixedArc(s, {0.0f, 0.0f}, {0.0f, 40.0f});
    });
    At(0.25f);
    EXPECT_FLOAT_EQ(At3().y, 10.0f);
    End();

    // The path falls from 40 to 0. With the falling copy a sixteenth of the way is done at the
    // quarter point, 40 - 2.5 = 37.5; with the authored curve a full quarter is, 40 - 10 = 30.
    struct Case {
        bool noFall;
        float yAtQuarter;
    };
    // The falling copy evaluates negated: its start slope turns, so the quarter point lies on the curve
    // mirrored (1/16 of the way), not on the straight line (1/4).
    for (const Case c : {Case{false, 40.0f - 40.0f / 16.0f}, Case{true, 30.0f}}) {
        Begin(EffectPlayerKinds::kArcMove, [&c](EffectTrackSettings& s) {
            FixedArc(s, {0.0f, 40.0f}, {0.0f, 0.0f});
            s.arcNoFall = c.noFall;
        });
        At(0.25f);
        EXPECT_FLOAT_EQ(At3().y, c.yAtQuarter) << "noFall " << c.noFall;
        At(1.0f);
        EXPECT_FLOAT_EQ(At3().y, 0.0f) << "either way it ends on the end point";
        End();
        // The authored curve is left alone.
        EXPECT_EQ(track->settings.arcCurveY.keys().back().value, 1.0f);
    }
}

TEST_F(PathMoverPlayersTest, AHopOntoItselfHopsInPlaceOnlyWhenAllowed) {
    target->transform()->set_position({10.0f, 5.0f, 0.0f});
    for (const bool inPlace : {true, false}) {
        // The single target hands its own transform: the hop stays on its spot.
        Begin(EffectPlayerKinds::kArcHop, [inPlace](EffectTrackSettings& s) {
            // Only the end is fixed. The start mode stays at its default, and the hop goes from
            // the spot where the sprite stands.
            s.arcEndMode = 2;
            s.arcEndPoint = {200.0f, 0.0f};
            s.arcHeight = 8.0f;
            s.arcHopInPlace = inPlace;
        });
        At(0.5f);
        // x stays 10 in both cases, so the end point at 200 is not used. In place, the middle of
        // the hop is 5 + 8 = 13 high; when that is not allowed the sprite doesn't move at all.
        EXPECT_EQ(At3(), inPlace ? eng::Vector3(10.0f, 13.0f, 0.0f) : eng::Vector3(10.0f, 5.0f, 0.0f));
        End();
        EXPECT_EQ(At3(), eng::Vector3(10.0f, 5.0f, 0.0f));
    }
}

TEST_F(PathMoverPlayersTest, TheObjectArcCarriesTheHandedObjectAndLeavesTheSprite) {
    eng::GameObject* thrown = eng::GameObject::Create("thrown");
    Begin(EffectPlayerKinds::kArcMoveObject, [thrown](EffectTrackSettings& s) {
        FixedArc(s, {0.0f, 0.0f}, {60.0f, 0.0f});
        // Kind 2 makes the track work on targetObject in place of the sprite, which is why the
        // sprite is still at zero below.
        s.targetKind = 2;
        s.targetObject = thrown;
        s.arcHeight = 5.0f;
    });
    At(0.5f);
    // Half of the 60 units, with the whole height of 5 on top of a level path.
    EXPECT_EQ(thrown->transform()->position(), eng::Vector3(30.0f, 5.0f, 0.0f));
    EXPECT_EQ(At3(), eng::Vector3::zero());
}

// The sprite is 40 high, so its end lies 40 / 2 = 20 below the anchor; raised, four less, at -16.
TEST_F(PathMoverPlayersTest, AnEndOnASpriteLiesHalfItsHeightBelowTheAnchorLessFourWhenRaised) {
    GiveSprite(target);
    struct Case {
        bool raised;
        float endY;
    };
    for (const Case c : {Case{false, -20.0f}, Case{true, -16.0f}}) {
        target->raised = c.raised;
        Begin(EffectPlayerKinds::kMoveToPoint, [](EffectTrackSettings& s) {
            // The start is the fixed point (50, 50), while end mode 1 takes the end from the
            // target sprite, which stands at zero.
            s.pointStartMode = 2;
            s.pointStart = {50.0f, 50.0f};
            s.pointEndMode = 1;
            s.pointSetScale = true;
            s.pointScale = {3.0f, 3.0f, 1.0f};
        });
        EXPECT_EQ(target->transform()->localScale(), eng::Vector3(3.0f, 3.0f, 1.0f));
        At(0.5f);
        // Half way from 50 to the sprite's own x of 0.
        EXPECT_FLOAT_EQ(At3().x, 25.0f);
        At(1.0f);
        EXPECT_FLOAT_EQ(At3().y, c.endY) << "raised " << c.raised;
        End();
        // The second case needs this return as well: its end is measured from the sprite, so a
        // sprite left at -20 would shift it.
        EXPECT_EQ(target->transform()->localPosition(), eng::Vector3::zero());
        EXPECT_EQ(target->transform()->localScale(), eng::Vector3::one());
    }
}

TEST_F(PathMoverPlayersTest, TheHandedOrTargetDropTakesARaisedHandedSpriteElseTheTargets) {
    GiveSprite(target);
    eng::GameObject* handed = eng::GameObject::Create("handed");
    auto* carried = handed->AddComponent<game::BattleSpriteRenderer>();
    eng::Sprite* small = eng::Sprite::Create("small", eng::Rect(0, 0, 8, 10), {0.5f, 0.0f}, 1.0f);
    small->set_texture(eng::Texture2D::Create(8, 10));
    carried->SetSprite(small);

    using game::PathMoverRules;
    // The handed sprite is not raised yet, so its height of 10 is passed over and the target gives
    // 40 / 2 = 20.
    EXPECT_EQ(PathMoverRules::HandedOrTargetDrop(handed->transform(), target),
              eng::Vector3(0.0f, 20.0f, 0.0f))
        << "a ground handed sprite: the target's height counts";
    carried->raised = true;
    // Once raised, the handed sprite counts with its own height: 10 / 2 - 4 = 1.
    EXPECT_EQ(PathMoverRules::HandedOrTargetDrop(handed->transform(), target),
              eng::Vector3(0.0f, 1.0f, 0.0f));
    // With neither a handed transform nor a target the drop is zero.
    EXPECT_EQ(PathMoverRules::HandedOrTargetDrop(nullptr, nullptr), eng::Vector3::zero());
}

TEST_F(PathMoverPlayersTest, ThePathMoversAreNamedForEffectFiles) {
    // The kinds are written as plain numbers and not as the constants, so that renumbering a kind
    // fails here.
    struct Case {
        const char* name;
        std::int32_t kind;
    };
    for (const Case c :
         {Case{"arc-move", 24}, Case{"move-to-point", 28}, Case{"arc-hop", 35}, Case{"arc-move-object", 44}})
        EXPECT_EQ(EffectPlayerKinds::Find(c.name), c.kind) << c.name;
}

}  // namespace

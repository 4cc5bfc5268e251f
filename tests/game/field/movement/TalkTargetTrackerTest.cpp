/*
 * Places candidate actors on a grid of 16-unit tiles around a player and checks which of them
 * TalkTargetTracker lets react, which one becomes the target and what happens to their markers.
 * Actor collects candidates, Start passes them to Setup and picks the active ones for state 0, and
 * each Update then decides once. TalkActor answers the tracker's questions from plain fields and
 * logs the calls made on it, so a test can change a field between updates and read the effect.
 * Tests that go through several cases clear the actor list and start the tracker again for each.
 */
#include "game/field/movement/TalkTargetTracker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/field/actors/FieldActorMarker.h"
#include "game/field/render/ActorObjectData.h"
#include "game/field/render/MapGraphics.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/sound/SoundManager.h"
#include "support/EngineTest.h"

namespace {

using game::CounterArea;
using game::FieldActorMarker;
using game::TalkTargetActor;
using game::TalkTargetTracker;

constexpr std::int32_t kCounterKind = 7;

// TalkTile centres: x and y of tile i are 16 i + 8.
eng::Vector3 TalkTile(int x, int y, float z = 0.0f) {
    // Tile (5, 5) has its centre at (88, 88) and tile (6, 5) at (104, 88), so neighbours are 16
    // apart, the distance the facing checks expect.
    return eng::Vector3{16.0f * static_cast<float>(x) + 8.0f, 16.0f * static_cast<float>(y) + 8.0f, z};
}

// Stands in for the player's collision: a step that resolves to its own starting point means that
// the way is closed.
class TalkPlayer : public game::FieldActor {
public:
    // The point the player reaches going towards a point: the test may wall it off.
    eng::Vector3 ResolveStepTarget(const eng::Vector3& from, const eng::Vector3& target) override {
        return walled ? from : target;
    }
    bool walled = false;
};

// A candidate that records what the tracker did to it.
class TalkActor : public TalkTargetActor {
public:
    // The marker sits on an object of its own, so a test can switch it off without touching the
    // actor. Id 40 is not among the fixture's ungated ids, so path gating applies to it once its
    // group value is 1.
    TalkActor(const std::string& name, const eng::Vector3& at, std::int32_t recordKind) {
        object = eng::GameObject::Create(name);
        object->transform()->set_localPosition(at);
        auto* markerObject = eng::GameObject::Create(name + " marker");
        marker = markerObject->AddComponent<FieldActorMarker>();
        marker->animator = markerObject->AddComponent<eng::Animator>();
        marker->SetKindValue(1);
        record = std::make_shared<game::ActorObjectData>();
        record->kind = recordKind;
        record->id = 40;
    }
    bool IsViewActive() const override { return viewActive; }
    eng::Vector3 GetLocalPosition() const override { return object->transform()->localPosition(); }
    eng::Vector3 GetWorldPosition() const override { return object->transform()->position(); }
    const game::FieldObjectData* GetRecord() const override { return record.get(); }
    // Answers null when the test takes the marker away, while State still reads the real marker.
    FieldActorMarker* GetMarker() const override { return hasMarker ? marker : nullptr; }
    bool IsReacting() const override { return reacting; }
    bool CanReact() const override { return canReact; }
    bool IgnoresHeight() const override { return ignoresHeight; }
    std::int32_t GetKind() const override { return kind; }
    bool TurnToDirection(const eng::Vector2& signs) override {
        // Logged before the answer, so a refused turn leaves an entry as well.
        turnedTo.push_back(signs);
        return turns;
    }
    void FaceTowards(const eng::Vector2& towardsPlayer) override { facedAlong.push_back(towardsPlayer); }
    void Release() override { ++releases; }
    void SetMode(std::int32_t value) override { modes.push_back(value); }

    const std::string& State() const { return marker->GetStateName(); }

    eng::GameObject* object = nullptr;
    FieldActorMarker* marker = nullptr;
    std::shared_ptr<game::ActorObjectData> record;
    bool viewActive = true;
    bool hasMarker = true;
    bool reacting = false;
    bool canReact = true;
    bool ignoresHeight = false;
    bool turns = true;
    std::int32_t kind = 0;
    std::vector<eng::Vector2> turnedTo;
    std::vector<eng::Vector2> facedAlong;
    std::vector<std::int32_t> modes;
    int releases = 0;
};

class TalkTargetTrackerTest : public EngineTest {
protected:
    TalkTargetTrackerTest() {
        player = eng::GameObject::Create("Player")->AddComponent<TalkPlayer>();
        Face(1.0f, 0.0f);
        PlaceAt(player, TalkTile(5, 5));
        // Starts from the default rules and replaces those the tests steer. Group value 1 makes a
        // record path-gated, 2 makes it front-only and 0 leaves it plain; id 99 is exempt from the
        // path gate.
        game::TalkRecordRules rules = game::TalkRecordRules::Defaults();
        rules.acrossCounterKinds = {kCounterKind};
        rules.isPathGated = [](const game::FieldObjectData& r) { return r.groupValue == 1; };
        rules.isFrontOnly = [](const game::FieldObjectData& r) { return r.groupValue == 2; };
        rules.ungatedIds = {99};
        tracker.SetRecordRules(rules);
    }

    void Face(float x, float y) { player->SetFacing(eng::Vector2{x, y}, false); }
    static void PlaceAt(game::FieldActor* actor, const eng::Vector3& at) {
        actor->transform()->set_localPosition(at);
    }

    std::shared_ptr<TalkActor> Actor(const std::string& name, const eng::Vector3& at,
                                     std::int32_t recordKind = 0) {
        auto actor = std::make_shared<TalkActor>(name, at, recordKind);
        actors.push_back(actor);
        return actor;
    }
    void Start(const std::vector<CounterArea>& counters = {}, const eng::Rect& wrap = eng::Rect{}) {
        // The handles share the actors with the test, so fields changed after Start are seen by
        // the next Update. An actor made after Start is unknown to the tracker until it is added
        // or Start runs again.
        std::vector<game::TalkTargetActorPtr> handles(actors.begin(), actors.end());
        tracker.Setup(player, handles, counters, true, wrap);
        // Must follow Setup, because it chooses the active actors from the list that Setup was
        // given.
        tracker.RebuildActive(0);
    }
    bool Reacts(const std::shared_ptr<TalkActor>& actor) const {
        // Compares identity, not content, as several actors may share a tile and a kind.
        for (const auto& a : tracker.GetReacting())
            if (a == actor)
                return true;
        return false;
    }

    TalkPlayer* player = nullptr;
    std::vector<std::shared_ptr<TalkActor>> actors;
    TalkTargetTracker tracker;
};

TEST_F(TalkTargetTrackerTest, TheActorInFrontTurnsToThePlayerAndBecomesTheTarget) {
    auto front = Actor("front", TalkTile(6, 5));
    auto behind = Actor("behind", TalkTile(4, 5));
    Start();
    tracker.Update();
    EXPECT_EQ(tracker.GetTarget(), front);
    ASSERT_EQ(front->turnedTo.size(), 1u);
    // The signs point from the actor to the player: 88 - 104 = -16 in x, so -1, and 0 in y.
    EXPECT_EQ(front->turnedTo[0], eng::Vector2(-1.0f, 0.0f));
    ASSERT_EQ(front->facedAlong.size(), 1u);
    EXPECT_EQ(front->facedAlong[0], eng::Vector2(-16.0f, 0.0f));
    EXPECT_EQ(front->State(), FieldActorMarker::kHighlightedState);
    EXPECT_FALSE(Reacts(behind));
    // An actor out of reach is released by the update, not just ignored.
    EXPECT_EQ(behind->releases, 1);

    // An actor that refuses to turn does not react.
    front->turns = false;
    tracker.Update();
    EXPECT_EQ(tracker.GetTarget(), nullptr);
    // Still one in total: the first update, in which it reacted, released nothing, and the second
    // one did after the refusal.
    EXPECT_EQ(front->releases, 1);
}

TEST_F(TalkTargetTrackerTest, ACounterStretchesTheReachOnlyForTheKindsThatTalkAcrossIt) {
    // A counter two tiles wide right of the player, over tiles 6 and 7; the clerk stands on tile 8.
    const CounterArea counter{eng::Vector3{16.0f * 7.0f, TalkTile(6, 5).y, 0.0f}, 2, 1};
    struct Case {
        std::int32_t kind;
        bool reacts;
    };
    for (const Case& c : {Case{kCounterKind, true}, Case{3, false}}) {
        SCOPED_TRACE(c.kind);
        // Without this the clerk of the previous case would be handed to Setup again and could
        // react in place of the new one.
        actors.clear();
        auto clerk = Actor("clerk", TalkTile(8, 5), c.kind);
        Start({counter});
        tracker.Update();
        // The side with the counter grows from 1 tile to 1 + 2 = 3, which just takes in tile 8 as
        // seen from tile 5; the side at index 3 stays at 1. Both hold for either kind, so it is
        // the kind, not the reach, that keeps the second clerk from reacting.
        EXPECT_EQ(tracker.GetReach()[1], 3);
        EXPECT_EQ(tracker.GetReach()[3], 1);
        EXPECT_EQ(Reacts(clerk), c.reacts);
        EXPECT_EQ(tracker.GetTarget() == clerk, c.reacts);
    }
    // One tile further is out of reach even for the clerk's kind.
    actors.clear();
    // Four tiles from the player, one more than the stretched reach of 3.
    auto far = Actor("far", TalkTile(9, 5), kCounterKind);
    Start({counter});
    tracker.Update();
    EXPECT_FALSE(Reacts(far));
}

TEST_F(TalkTargetTrackerTest, ACounterContainsOnlyPointsStrictlyInsideAtItsHeight) {
    // Two by one tiles around the origin cover x from -16 to 16 and y from -8 to 8. The borders
    // are outside, so x = 16 and y = -8 fail while 15.9 and 7.9 pass.
    const CounterArea counter{eng::Vector3{0.0f, 0.0f, 0.0f}, 2, 1};
    EXPECT_TRUE(counter.Contains({15.9f, 7.9f, 0.0f}));
    EXPECT_FALSE(counter.Contains({16.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(counter.Contains({0.0f, -8.0f, 0.0f}));
    EXPECT_FALSE(counter.Contains({0.0f, 0.0f, 1.0f}));
}

TEST_F(TalkTargetTrackerTest, WhileOneActorReactsNoOtherStarts) {
    auto busy = Actor("busy", TalkTile(2, 2));
    // Set before the first update, so the tracker finds a reaction already under way that it
    // didn't start itself.
    busy->reacting = true;
    auto front = Actor("front", TalkTile(6, 5));
    Start();
    tracker.Update();
    EXPECT_TRUE(Reacts(busy));
    EXPECT_FALSE(Reacts(front));
    // In reach and willing, yet released, because another actor is busy.
    EXPECT_EQ(front->releases, 1);
    // The reacting actor keeps its attention although it is neither in reach nor the target.
    EXPECT_EQ(tracker.GetTarget(), nullptr);
    EXPECT_EQ(busy->State(), FieldActorMarker::kHighlightedState);
    // An actor already reacting is turned along the line to the player, but isn't asked again
    // whether it will turn.
    ASSERT_EQ(busy->facedAlong.size(), 1u);
    EXPECT_TRUE(busy->turnedTo.empty());

    busy->reacting = false;
    // One update after the reaction ends, the actor in front is taken; nothing has to be set up
    // again.
    tracker.Update();
    EXPECT_EQ(tracker.GetTarget(), front);
}

TEST_F(TalkTargetTrackerTest, OnALoopingMapTheActorAcrossTheSeamReacts) {
    // A map 20 tiles wide whose x runs from -160 to 160; the player stands on the first tile facing left.
    const eng::Rect wrap{-160.0f, 120.0f, 320.0f, 0.0f};
    PlaceAt(player, eng::Vector3{-152.0f, 8.0f, 0.0f});
    Face(-1.0f, 0.0f);
    auto across = Actor("across", eng::Vector3{152.0f, 8.0f, 0.0f});
    Start({}, wrap);
    tracker.Update();
    EXPECT_EQ(tracker.GetTarget(), across);
    // It turns across the seam (right), not the long way round.
    ASSERT_EQ(across->turnedTo.size(), 1u);
    // Seen from the actor, the player lies at -152 + 320 = 168, which is 16 to its right. The
    // plain difference of -304 would have given -1.
    EXPECT_EQ(across->turnedTo[0], eng::Vector2(1.0f, 0.0f));

    // Without the wrap it is far away.
    Start();
    tracker.Update();
    EXPECT_EQ(tracker.GetTarget(), nullptr);
}

TEST_F(TalkTargetTrackerTest, AnotherHeightReactsOnlyForActorsThatIgnoreIt) {
    for (bool ignores : {false, true}) {
        SCOPED_TRACE(ignores);
        actors.clear();
        // On the tile in front and one unit higher, so the height alone can keep it from reacting.
        auto upstairs = Actor("upstairs", TalkTile(6, 5, 1.0f));
        upstairs->ignoresHeight = ignores;
        Start();
        tracker.Update();
        EXPECT_EQ(Reacts(upstairs), ignores);
    }
}

TEST_F(TalkTargetTrackerTest, AnActorOnThePlayersTileIsTheTargetBeforeOneInFront) {
    auto front = Actor("front", TalkTile(6, 5));
    auto under = Actor("under", TalkTile(5, 5));
    Start();
    tracker.Update();
    EXPECT_EQ(tracker.GetTarget(), under);
    // Reacting and being the target are separate: both actors react, but only one is the target,
    // and the marker of the other is dimmed.
    EXPECT_TRUE(Reacts(front));
    EXPECT_EQ(under->State(), FieldActorMarker::kHighlightedState);
    EXPECT_EQ(front->State(), FieldActorMarker::kDimmedState);
}

TEST_F(TalkTargetTrackerTest, RecordRulesGateTheReaction) {
    // Each row sets the record's group value and id, whether the player's way is closed and where
    // the actor stands. Rows differ from a neighbour in one or two of these, so a wrong result
    // points to a single rule.
    struct Case {
        const char* name;
        std::int32_t group;
        std::int32_t id;
        bool walled;
        eng::Vector3 at;
        bool reacts;
    };
    const Case cases[] = {
        {"path-gated with a clear way", 1, 40, false, TalkTile(6, 5), true},
        {"path-gated behind a wall", 1, 40, true, TalkTile(6, 5), false},
        {"an ungated id behind a wall", 1, 99, true, TalkTile(6, 5), true},
        {"front-only in front", 2, 40, false, TalkTile(6, 5), true},
        {"front-only on the player's tile", 2, 40, false, TalkTile(5, 5), false},
        {"a plain record on the player's tile", 0, 40, false, TalkTile(5, 5), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        actors.clear();
        auto actor = Actor("actor", c.at);
        actor->record->groupValue = c.group;
        actor->record->id = c.id;
        // The player is shared by all rows, so the wall has to be set for each one, also back to
        // false.
        player->walled = c.walled;
        Start();
        tracker.Update();
        EXPECT_EQ(Reacts(actor), c.reacts);
    }
}

TEST_F(TalkTargetTrackerTest, SkippedAndUnwillingActors) {
    // All three share the tile in front of the player, so their position can't explain the
    // different results.
    auto hidden = Actor("hidden", TalkTile(6, 5));
    hidden->viewActive = false;
    auto unwilling = Actor("unwilling", TalkTile(6, 5));
    unwilling->canReact = false;
    auto still = Actor("still", TalkTile(6, 5));
    still->kind = TalkTargetActor::kNoTurnKind;
    Start();
    tracker.Update();
    // An actor with an inactive view is passed over altogether, without even the release that the
    // unwilling one gets.
    EXPECT_EQ(hidden->releases, 0);
    EXPECT_FALSE(Reacts(hidden));
    EXPECT_EQ(unwilling->releases, 1);
    EXPECT_FALSE(Reacts(unwilling));
    // An actor that needs no turning counts as turned without being asked.
    EXPECT_EQ(tracker.GetTarget(), still);
    EXPECT_TRUE(still->turnedTo.empty());
}

TEST_F(TalkTargetTrackerTest, AForcedTargetHoldsTheAttentionWhileNobodyReacts) {
    // Far from the player's tile, so it can hold the target only by being forced.
    auto guest = Actor("guest", TalkTile(1, 1));
    Start();
    int calls = 0;
    tracker.SetForcedTarget(
        guest, 3,
        [&calls] {
            ++calls;
            return true;
        },
        0);
    // Forcing works at once: target, mode and marker are set without an Update in between.
    EXPECT_EQ(tracker.GetForcedTarget(), guest);
    EXPECT_EQ(tracker.GetTarget(), guest);
    EXPECT_EQ(guest->modes, std::vector<std::int32_t>{3});
    EXPECT_EQ(guest->State(), FieldActorMarker::kHighlightedState);
    ASSERT_TRUE(tracker.GetForcedCallback());
    EXPECT_TRUE(tracker.GetForcedCallback()());
    // The one call is the test's own; setting the target stored the callback without running it.
    EXPECT_EQ(calls, 1);

    // Someone reacting takes over the target.
    auto front = Actor("front", TalkTile(6, 5));
    // Adds to the running tracker. Start would go through Setup again, and this test needs the
    // forced target to remain.
    tracker.AddActors({front}, {}, 0);
    tracker.Update();
    EXPECT_EQ(tracker.GetTarget(), front);

    // Cleared without an actor: the forced one gets the mode and is dropped.
    tracker.SetForcedTarget(nullptr, 6, nullptr, 0);
    EXPECT_EQ(tracker.GetForcedTarget(), nullptr);
    EXPECT_FALSE(tracker.GetForcedCallback());
    EXPECT_EQ(guest->modes, (std::vector<std::int32_t>{3, 6}));
    // The target is empty straight after the call, although the actor in front held it a moment
    // ago; no Update has run since.
    EXPECT_EQ(tracker.GetTarget(), nullptr);
}

TEST_F(TalkTargetTrackerTest, AForcedTargetShowsItsMarkerAndAKindFiveMarkerTakesNoMode) {
    auto guest = Actor("guest", TalkTile(1, 1));
    // Hidden first, so that the active marker below can only come from the forcing call.
    guest->marker->gameObject()->SetActive(false);
    guest->marker->SetKindValue(5);
    Start();
    tracker.SetForcedTarget(guest, 3, nullptr, 0);
    EXPECT_TRUE(guest->marker->IsActive());
    // A marker of kind 5 suppresses the mode, although 3 was passed; the guest in the test above,
    // with kind 1, did receive it.
    EXPECT_TRUE(guest->modes.empty());
    tracker.ClearForcedTarget();
    EXPECT_EQ(tracker.GetForcedTarget(), nullptr);
}

TEST_F(TalkTargetTrackerTest, CallbackModeEightChainsTheConfirmationSound) {
    auto guest = Actor("guest", TalkTile(1, 1));
    Start();
    int calls = 0;
    tracker.SetForcedTarget(
        guest, 0,
        [&calls] {
            ++calls;
            return true;
        },
        TalkTargetTracker::kConfirmCallbackMode);
    // Without the map panel nothing sounds: the chain answers the confirmation's answer.
    EXPECT_FALSE(tracker.GetForcedCallback()());
    EXPECT_EQ(calls, 1);
    tracker.SetForcedTarget(guest, 0, nullptr, TalkTargetTracker::kConfirmCallbackMode);
    // In this mode a callback exists even when none was given, as the confirmation alone makes up
    // the chain.
    ASSERT_TRUE(tracker.GetForcedCallback());
    EXPECT_FALSE(tracker.GetForcedCallback()());

    // With the map panel on, it sounds (when there is a sound manager to play it).
    eng::GameObject* managers = eng::GameObject::Create("Managers");
    managers->AddComponent<game::AssetLoader>();
    auto* graphics = managers->AddComponent<game::MapGraphics>();
    graphics->RegisterInstance();
    graphics->SetPanelMode(1);
    // The callback was stored before the panel was switched on and still answers differently now,
    // so the panel is looked up at each call. Comparing with HasInstance keeps the check valid
    // with or without a sound manager.
    EXPECT_EQ(tracker.GetForcedCallback()(), game::SoundManager::HasInstance());
}

TEST_F(TalkTargetTrackerTest, StateLimitedActorsTakePartOnlyInTheirStatesAndPromotionGoesBeforeTheGated) {
    auto plain = Actor("plain", TalkTile(1, 1));
    auto evening = Actor("evening", TalkTile(2, 1));
    // Limits the actor to states 2 and 3; an empty list, as the others have, means no limit.
    evening->record->stateList = {2, 3};
    auto gated = Actor("gated", TalkTile(3, 1));
    gated->record->groupValue = 1;
    auto late = Actor("late", TalkTile(4, 1));
    Start();
    // Start used state 0, which leaves out the evening actor; state 3 below brings the count to
    // four.
    EXPECT_EQ(tracker.GetActiveActors().size(), 3u);
    tracker.RebuildActive(3);
    EXPECT_EQ(tracker.GetActiveActors().size(), 4u);

    // Moves the last actor ahead of the first path-gated one and leaves the order of the rest
    // alone. The active list is rebuilt for the state passed, 0, so the evening actor drops out
    // again.
    tracker.PromoteActor(late, 0);
    const std::vector<game::TalkTargetActorPtr> order{plain, evening, late, gated};
    EXPECT_EQ(tracker.GetActors(), order);
    EXPECT_EQ(tracker.GetActiveActors().size(), 3u);
}

TEST_F(TalkTargetTrackerTest, MissingPartsAreNullReferenceErrorsAndDisposeStopsTheTracker) {
    auto broken = Actor("broken", TalkTile(6, 5));
    // The record is still there, so Start succeeds and the missing marker shows up only when
    // Update needs it.
    broken->hasMarker = false;
    Start();
    EXPECT_THROW(tracker.Update(), eng::NullReferenceException);
    // The rebuild reads each record, so a missing one fails there, before any update.
    broken->record = nullptr;
    EXPECT_THROW(tracker.RebuildActive(0), eng::NullReferenceException);

    tracker.Dispose();
    EXPECT_TRUE(tracker.GetActors().empty());
    EXPECT_EQ(tracker.GetPlayer(), nullptr);
    // The broken actor was dropped with the list, so an update after Dispose has nothing left to
    // fail on.
    EXPECT_NO_THROW(tracker.Update());
}

TEST_F(TalkTargetTrackerTest, NothingHappensWhileDisabled) {
    auto front = Actor("front", TalkTile(6, 5));
    Start();
    // Switched off after a complete start with an actor in reach, so only the switch can explain
    // the empty result.
    tracker.SetEnabled(false);
    tracker.Update();
    EXPECT_TRUE(tracker.GetReacting().empty());
    EXPECT_TRUE(front->turnedTo.empty());
}

}  // namespace

#include "game/field/actors/FieldPlayerActor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/hooks/PlayModeHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/field/actors/FieldCharacterTestSupport.h"
#include "support/EngineTest.h"

namespace {

using game::FieldPlayerActor;

// A rule provider whose run rule does not hold.
class NoRunning final : public game::PlayModeProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    bool FieldCameraOptionA() const override { return false; }
};

class FieldPlayerActorTest : public EngineTest {
protected:
    void SetUp() override {
        player = field_test::MakeCharacter<FieldPlayerActor>("Player", 3, 3);
        eng::GameObject* lift = eng::GameObject::Create("Lift");
        lift->transform()->SetParent(player->transform(), false);
        player->liftTransform = lift->transform();
        player->onRaised = [this] { ++raised; };
        player->onLowered = [this] { ++lowered; };
    }
    // The base actor's speed scale (the visual hides its name).
    float Speed() const { return static_cast<const game::FieldActor*>(player)->GetSpeedScale(); }
    FieldPlayerActor* player = nullptr;
    int raised = 0;
    int lowered = 0;
};

TEST_F(FieldPlayerActorTest, MoveModeRequestsAreFilteredByTheCurrentMode) {
    struct Case {
        int from;
        int wanted;
        bool force;
        int result;
    };
    const std::vector<Case> cases{
        {0, 2, false, 0}, {0, 5, false, 5}, {1, 2, false, 1}, {1, 0, false, 0}, {3, 0, false, 3},
        {3, 1, false, 3}, {3, 6, false, 6}, {6, 0, false, 6}, {7, 0, false, 7}, {7, 3, false, 7},
        {7, 0, true, 0},  {0, 2, true, 2},  {9, 1, false, 1},
    };
    for (const Case& c : cases) {
        player->SetMoveMode(c.from, true);
        player->SetMoveMode(c.wanted, c.force);
        EXPECT_EQ(player->GetMoveMode(), c.result)
            << c.from << " -> " << c.wanted << (c.force ? " forced" : "");
    }
}

TEST_F(FieldPlayerActorTest, ModeSpeedsFollowTheRunRule) {
    const std::vector<std::pair<int, float>> speeds{{0, 2.4f}, {1, 3.6f}, {2, 4.0f}, {3, 2.4f},
                                                    {4, 1.2f}, {5, 1.8f}, {6, 1.2f}};
    for (const auto& [mode, speed] : speeds) {
        player->SetMoveMode(mode, true);
        player->ApplyMoveModeSpeed();
        EXPECT_FLOAT_EQ(Speed(), speed) << "mode " << mode;
    }
    player->SetMoveMode(42, true);
    player->ApplyMoveModeSpeed();
    EXPECT_FLOAT_EQ(Speed(), 1.2f) << "a mode outside 0-7 leaves the speed";

    game::ServiceHub::Instance().Hook<game::PlayModeHook>()->SetProvider(std::make_shared<NoRunning>());
    player->SetMoveMode(0, true);
    player->ApplyMoveModeSpeed();
    EXPECT_FLOAT_EQ(Speed(), 1.2f);
    EXPECT_FLOAT_EQ(player->GetTileStepTime(), 0.2f);
    player->SetMoveMode(1, true);
    player->ApplyMoveModeSpeed();
    EXPECT_FLOAT_EQ(Speed(), 2.4f);
}

TEST_F(FieldPlayerActorTest, TransportKindsRunTheirListenersOrLift) {
    struct Case {
        int kind;
        int raised;
        int lowered;
        bool lifts;
        int mode;
    };
    const std::vector<Case> cases{
        {0, 0, 0, false, 0},  {1, 0, 1, false, 0}, {2, 1, 0, false, 3}, {3, 0, 0, false, 2},
        {4, 1, 0, false, 0},  {5, 0, 1, false, 0}, {6, 1, 0, false, 0}, {7, 0, 0, true, 4},
        {8, 0, 0, false, 2},  {9, 1, 0, false, 5}, {10, 0, 0, true, 5}, {11, 0, 0, false, 5},
        {12, 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        raised = lowered = 0;
        player->SetTransport(c.kind, 0.0f, false);
        EXPECT_EQ(raised, c.raised) << "kind " << c.kind;
        EXPECT_EQ(lowered, c.lowered) << "kind " << c.kind;
        if (c.lifts) {
            EXPECT_TRUE(player->IsLifting()) << "kind " << c.kind;
        }
        EXPECT_EQ(player->GetMoveMode(), c.mode) << "kind " << c.kind;
    }
}

TEST_F(FieldPlayerActorTest, KindTenWithACustomSpeedLiftsOverOneSecond) {
    player->SetTransport(10, 3.0f, false);
    EXPECT_EQ(player->GetMoveMode(), 7);
    EXPECT_FLOAT_EQ(Speed(), 3.0f);
    EXPECT_TRUE(player->IsLifting());
    EXPECT_FLOAT_EQ(player->GetLiftHeight(), 0.0f);
    Frames(90);
    EXPECT_FALSE(player->IsLifting());
    EXPECT_FLOAT_EQ(player->GetLiftHeight(), 6.0f);
    EXPECT_EQ(raised, 1) << "the end of a lift above 0 raises once";

    player->ReverseLift();
    Frames(90);
    EXPECT_FLOAT_EQ(player->GetLiftHeight(), 0.0f);
    EXPECT_EQ(lowered, 1);

    raised = 0;
    player->SetTransport(7, 0.0f, true);
    EXPECT_FLOAT_EQ(player->GetLiftHeight(), 6.0f) << "a snapped lift ends at once";
    EXPECT_EQ(raised, 1);
}

TEST_F(FieldPlayerActorTest, KindsOutsideTheTableAreErrorsNamingTheKind) {
    try {
        player->SetTransport(13, 0.0f, false);
        FAIL() << "kind 13 was taken";
    } catch (const eng::ArgumentException& error) {
        EXPECT_NE(std::string(error.what()).find("13"), std::string::npos);
    }
    EXPECT_THROW(player->SetTransport(-1, 0.0f, false), eng::IndexOutOfRangeException);
    EXPECT_THROW(player->ApplyTransport(13, -1), eng::IndexOutOfRangeException);
}

TEST_F(FieldPlayerActorTest, AMoveTellsItsListenersWhetherItWasTaken) {
    int accepted = 0;
    int blocked = 0;
    int before = 0;
    player->onMoveAccepted = [&](FieldPlayerActor&) { ++accepted; };
    player->onMoveBlocked = [&](FieldPlayerActor&) { ++blocked; };
    player->onBeforeMove = [&](FieldPlayerActor&) { ++before; };

    eng::Vector3 here = player->transform()->position();
    player->MoveTo(here, std::nullopt, "", false, std::nullopt, 0.0f);
    EXPECT_EQ(accepted, 1) << "refused without a step but already on the target";
    EXPECT_EQ(blocked, 0);

    field_test::MakeCharacter("Wall", 4, 3);
    eng::Vector3 east = field_test::Tile(4, 3);
    player->MoveTo(east, std::nullopt, "", false, std::nullopt, 0.0f);
    EXPECT_EQ(blocked, 1);

    eng::Vector3 north = field_test::Tile(3, 4);
    player->MoveTo(north, std::nullopt, "", false, std::nullopt, 0.0f);
    EXPECT_TRUE(player->IsStepping());
    EXPECT_EQ(accepted, 2);
    EXPECT_EQ(before, 3);

    player->SetMoveMode(1, true);
    player->StopMoving(true);
    EXPECT_FALSE(player->IsStepping());
    EXPECT_EQ(player->GetMoveMode(), 0);
    player->SetMoveMode(4, true);
    player->StopMoving(false);
    EXPECT_EQ(player->GetMoveMode(), 4);
}

TEST_F(FieldPlayerActorTest, TheMirrorShowsAnotherActorsSprite) {
    eng::GameObject* mirror = eng::GameObject::Create("Mirror");
    mirror->transform()->SetParent(player->transform(), false);
    player->mirrorRenderer = mirror->AddComponent<eng::SpriteRenderer>();
    auto* other = field_test::MakeCharacter("Other", 8, 8);
    player->SetMirrorSource(other);
    Frames(1);
    EXPECT_TRUE(mirror->activeSelf());
    EXPECT_EQ(player->mirrorRenderer->sprite(), other->renderer->sprite());
    player->Place(field_test::Tile(2, 2), 9, 4);
    EXPECT_FALSE(mirror->activeSelf());
    EXPECT_EQ(player->mirrorRenderer->material()->renderQueue, FieldPlayerActor::kMirrorRenderQueue);
    EXPECT_FLOAT_EQ(player->GetAuxValue(), 0.5f);
}

TEST_F(FieldPlayerActorTest, AnOverlayMotionTheMappingLacksGivesWayToTheFacingsPose) {
    auto* dressed = field_test::MakeCharacter<FieldPlayerActor>("Dressed", 6, 6, true);
    game::OverlayMapping mapping;
    mapping.motionMap["right"] = {"side", true};
    dressed->PlayMotion("right", 1, std::nullopt, std::nullopt, nullptr);
    dressed->ShowOverlay(mapping, nullptr);
    EXPECT_TRUE(dressed->IsOverlayShown());
    EXPECT_EQ(dressed->GetCurrentMotionName(), "right") << "a mapped motion keeps playing";
    EXPECT_EQ(dressed->overlay->GetLayers()[0].player->currentName, "side");

    dressed->PlayMotion("right", 1, std::nullopt, std::nullopt, nullptr);
    game::OverlayMapping upOnly;
    upOnly.motionMap["up"] = {"up", false};
    dressed->ShowOverlay(upOnly, nullptr);
    EXPECT_EQ(dressed->GetCurrentMotionName(), "down") << "the facing's motion instead";

    eng::Object* tag = eng::GameObject::Create("Tag");
    dressed->SetOverlayTag(tag);
    EXPECT_EQ(dressed->GetOverlayTag(), tag);
}

TEST_F(FieldPlayerActorTest, TheRendererListenerHearsOfEverySyncAfterTheTwinTookTheBody) {
    eng::Sprite* sprite = eng::Sprite::Create("body");
    player->renderer->set_sprite(sprite);
    player->renderer->transform()->set_localPosition({0.0f, 5.0f, 0.0f});
    struct Heard {
        eng::SpriteRenderer* renderer;
        eng::Sprite* twinSprite;
        eng::Vector3 twinPosition;
    };
    std::vector<Heard> heard;
    player->onRendererSynced = [&](eng::SpriteRenderer* renderer) {
        heard.push_back(
            {renderer, player->twinRenderer->sprite(), player->twinRenderer->transform()->localPosition()});
    };
    player->SyncRenderers(true);
    player->SyncRenderers(false);
    ASSERT_EQ(heard.size(), 2u);
    for (const Heard& h : heard) {
        EXPECT_EQ(h.renderer, player->renderer.get()) << "the body renderer, not the twin";
        EXPECT_EQ(h.twinSprite, sprite) << "told after the synchronisation";
        EXPECT_EQ(h.twinPosition, eng::Vector3(0.0f, 5.0f, 0.0f));
    }
    player->onRendererSynced = nullptr;
    player->SyncRenderers(true);  // no listener: nothing to tell
}

}  // namespace

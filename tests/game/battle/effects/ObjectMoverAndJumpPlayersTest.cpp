// The object mover, the orbit, the multi-unit paths and the jump as an effect track drives them
// (EffectPlayerTrackTest), on frames of 1/64 s, and the arc's side turn in build variant 6.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/effects/EffectPlayerKinds.h"
#include "game/battle/effects/EffectPlayerTrackTest.h"
#include "game/battle/effects/EffectShaderFeatures.h"
#include "game/battle/effects/JumpPlayer.h"
#include "game/battle/effects/MultiUnitPathPlayer.h"
#include "game/battle/effects/OrbitPlayer.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/field/actors/CameraManager.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/EffectObjectInfo.h"

namespace {

using game::BattleSpriteRenderer;
using game::EffectPlayerKinds;
using game::EffectTrackSettings;

constexpr float kMoverFrame = 1.0f / 64.0f;

class ObjectMoverAndJumpPlayersTest : public effect_player_test::EffectPlayerTrackTest {
protected:
    ObjectMoverAndJumpPlayersTest() {
        host.SetFrameDuration(kMoverFrame);
        // Cameras 0 to 9 at x = 100 i: layout code 1 is camera 7 (x 700), code 4 camera 4 (x 400).
        auto* cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        for (int i = 0; i < 10; ++i) {
            eng::GameObject* camera = eng::GameObject::Create("Camera" + std::to_string(i));
            camera->transform()->set_position({100.0f * static_cast<float>(i), 0.0f, 0.0f});
            cameras->cameras.emplace_back(camera->AddComponent<eng::Camera>());
        }
    }
    ~ObjectMoverAndJumpPlayersTest() override {
        game::BuildVariantHolder::Instance().Install(nullptr);
        game::BattleManager::Instance().GetActionQueue().SetCurrentAction(nullptr);
    }
    // A w x h sprite standing on its pivot, one unit a pixel.
    static void GiveSprite(BattleSpriteRenderer* renderer, int w, int h) {
        eng::Sprite* sprite = eng::Sprite::Create("body", eng::Rect(0, 0, w, h), {0.5f, 0.0f}, 1.0f);
        sprite->set_texture(eng::Texture2D::Create(w, h));
        renderer->SetSprite(sprite);
    }
    // A one-second track on the target with the units and the jump flag, begun outside a frame; the sprite
    // list (target kind 0) hands its sprites' transforms to the hooks.
    game::EffectTrack& BeginWith(std::int32_t kind, const std::function<void(EffectTrackSettings&)>& set,
                                 std::vector<BattleSpriteRenderer*> units = {}, bool flagB = false,
                                 std::vector<BattleSpriteRenderer*> list = {}) {
        track = eng::GameObject::Create("fx_0")->AddComponent<game::EffectTrack>();
        track->kind = kind;
        track->settings.duration = 1.0f;
        track->settings.targetKind = 3;
        track->settings.manualTime = true;
        set(track->settings);
        if (list.empty())
            list = {target};
        track->Setup(target, std::move(list), std::move(units), actor, true, mirror, true, flagB, 0);
        track->Tick(0.0f);
        return *track;
    }
    // One frame, then the track applied.
    void Step() {
        Frames(1);
        At(0.5f);
    }
    eng::Vector3 Where() const { return target->transform()->position(); }
};

TEST_F(ObjectMoverAndJumpPlayersTest, TheObjectMoverRunsInItsCamerasFrameAndWarnsEveryFrameWithoutItsObject) {
    // Without the object: a warning at prepare, at begin and at every applied frame; nothing else happens.
    Begin(EffectPlayerKinds::kMoveObject);
    const std::size_t begun = console().Count(eng::LogType::Warning, "MoveObjectPlayer");
    EXPECT_GE(begun, 1u);
    for (const float time : {0.25f, 0.5f, 0.75f})
        At(time);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "MoveObjectPlayer"), begun + 3);
    End();

    struct Case {
        const char* object;  // its name's final digit is its layout code
        bool mirrored;
        float xAtHalf;
    };
    // From (10, 0) + start offset (4, 0) to (30, 20) + end offset (6, 0), both in camera 7's frame (x + 700);
    // mirrored, the offsets' x turn, except on a layout-4 object, which mirrors by its scale.
    for (const Case c : {Case{"rock_a_x_1", false, 700.0f + 25.0f}, Case{"rock_a_x_1", true, 700.0f + 15.0f},
                         Case{"rock_a_x_4", true, 400.0f + 25.0f}}) {
        eng::GameObject* rock = eng::GameObject::Create(c.object);
        target->transform()->set_position({10.0f, 0.0f, 0.0f});
        mirror = c.mirrored;
        Begin(EffectPlayerKinds::kMoveObject, [rock](EffectTrackSettings& s) {
            s.moveObject = rock;
            s.moveStartOffset = {4.0f, 0.0f};
            s.moveEndMode = 1;
            s.moveEndPoint = {30.0f, 20.0f};
            s.moveEndOffset = {6.0f, 0.0f};
            s.moveFaceEnd = true;
        });
        At(0.5f);
        EXPECT_FLOAT_EQ(rock->transform()->position().x, c.xAtHalf) << c.object << " mirrored " << c.mirrored;
        EXPECT_FLOAT_EQ(rock->transform()->position().y, 10.0f);
        EXPECT_TRUE(rock->transform()->rotation().IsIdentity()) << "it turns only at the end";
        At(1.0f);
        EXPECT_FALSE(rock->transform()->rotation().IsIdentity());
        End();
    }
}

TEST_F(ObjectMoverAndJumpPlayersTest, AnOrbitOfNoDurationFliesInOverATenthOfASecond) {
    eng::GameObject* unit = eng::GameObject::Create("unit");
    auto* handed = unit->AddComponent<BattleSpriteRenderer>();
    GiveSprite(handed, 16, 40);
    unit->transform()->set_position({64.0f, 0.0f, 0.0f});
    target->transform()->set_position({0.0f, 0.0f, 0.0f});
    BeginWith(EffectPlayerKinds::kOrbit,
              [](EffectTrackSettings& s) {
                  s.targetKind = 0;
                  s.orbitDuration = 0.0f;
                  s.orbitSpeed = 1.0f;
              },
              {}, false, {handed});
    auto* orbit = dynamic_cast<game::OrbitPlayer*>(track->GetPlayer());
    ASSERT_NE(orbit, nullptr);
    // The begin's tick runs outside a frame; 6 frames are 0.094 s, the seventh passes 0.1 s.
    for (int frame = 1; frame <= 6; ++frame) {
        Step();
        EXPECT_EQ(orbit->GetPhase(), game::OrbitPlayer::kFlyIn) << "frame " << frame;
    }
    EXPECT_GT(Where().x, 0.0f);
    EXPECT_LT(Where().x, 64.0f);
    Step();
    EXPECT_EQ(orbit->GetPhase(), game::OrbitPlayer::kSpin);
    End();
    EXPECT_EQ(target->transform()->localPosition(), eng::Vector3::zero());
    EXPECT_EQ(orbit->GetPhase(), game::OrbitPlayer::kIdle);
}

// Party slots and the units able to act, given by the test.
class TestPaths final : public game::MultiUnitPathPlayer {
public:
    explicit TestPaths(std::int32_t kind) : MultiUnitPathPlayer(kind) {}
    static inline std::vector<const BattleSpriteRenderer*> party;
    static inline std::set<const BattleSpriteRenderer*> down;

protected:
    std::optional<std::int32_t> PartySlotOf(const BattleSpriteRenderer* sprite) const override {
        for (std::size_t slot = 0; slot < party.size(); ++slot)
            if (party[slot] == sprite)
                return static_cast<std::int32_t>(slot);
        return std::nullopt;
    }
    bool CanAct(const BattleSpriteRenderer* sprite) const override { return !down.contains(sprite); }
};

TEST_F(ObjectMoverAndJumpPlayersTest, TheMultiUnitPathsRunOnePathAUnitEachAfterItsDelay) {
    game::EffectTrack::RegisterPlayer(EffectPlayerKinds::kMultiUnitPath, [] {
        return std::make_unique<TestPaths>(EffectPlayerKinds::kMultiUnitPath);
    });
    std::vector<BattleSpriteRenderer*> units;
    for (int i = 0; i < 2; ++i)
        units.push_back(eng::GameObject::Create("member")->AddComponent<BattleSpriteRenderer>());
    TestPaths::party = {units[0], units[1]};
    // Three entries for two units: entry 0 runs at once in 0.25 s, entry 1 waits 0.25 s and runs 0.25 s.
    const auto set = [](EffectTrackSettings& s) {
        s.pathCount = 3;
        s.pathEntries.resize(3);
        for (game::EffectPathEntry& entry : s.pathEntries) {
            entry.startMode = 2;
            entry.endMode = 2;
            entry.endPoint = {64.0f, 0.0f};
            entry.duration = 0.25f;
        }
        s.pathEntries[1].delay = 0.25f;
    };
    BeginWith(EffectPlayerKinds::kMultiUnitPath, set, units);
    auto* paths = dynamic_cast<TestPaths*>(track->GetPlayer());
    ASSERT_NE(paths, nullptr);
    EXPECT_EQ(paths->RunningPaths(), 2u) << "as many paths as units";
    for (int frame = 0; frame < 16; ++frame)
        Step();
    EXPECT_FLOAT_EQ(units[0]->transform()->position().x, 64.0f) << "0.25 s in: the first has arrived";
    EXPECT_FLOAT_EQ(units[1]->transform()->position().x, 0.0f) << "the second is still waiting";
    for (int frame = 0; frame < 8; ++frame)
        Step();
    EXPECT_FLOAT_EQ(units[1]->transform()->position().x, 32.0f) << "half its run 0.125 s after its delay";
    End();
    EXPECT_EQ(units[1]->transform()->localPosition(), eng::Vector3::zero());

    // A unit that cannot act stays; a track set up without playSkippable runs nothing.
    TestPaths::down = {units[1]};
    units[1]->transform()->set_position({5.0f, 5.0f, 0.0f});
    BeginWith(EffectPlayerKinds::kMultiUnitPath, set, units);
    for (int frame = 0; frame < 40; ++frame)
        Step();
    EXPECT_EQ(units[1]->transform()->position(), eng::Vector3(5.0f, 5.0f, 0.0f));
    EXPECT_EQ(dynamic_cast<TestPaths*>(track->GetPlayer())->RunningPaths(), 1u);
    End();
    TestPaths::down.clear();
    track = eng::GameObject::Create("fx_1")->AddComponent<game::EffectTrack>();
    track->kind = EffectPlayerKinds::kMultiUnitPath;
    set(track->settings);
    track->settings.duration = 1.0f;
    track->settings.manualTime = true;
    track->Setup(target, {target}, units, nullptr, false, false, true, false, 0);
    track->Tick(0.0f);
    EXPECT_EQ(dynamic_cast<TestPaths*>(track->GetPlayer())->RunningPaths(), 0u);
    TestPaths::party.clear();
}

class JumpPlayerTest : public ObjectMoverAndJumpPlayersTest {
protected:
    JumpPlayerTest() {
        game::EffectShaderFeatures::SetJumpDone(false);
        game::EffectShaderFeatures::SetShared(nullptr);
        GiveSprite(target, 16, 40);
        eng::GameObject* unit = eng::GameObject::Create("unit");
        handed = unit->AddComponent<BattleSpriteRenderer>();
        GiveSprite(handed, 32, 40);
        unit->transform()->set_position({100.0f, 0.0f, 0.0f});
    }
    // The jump onto the handed unit, 0.25 s out, with the flag to jump back or not.
    game::JumpPlayer& Jump(bool back) {
        BeginWith(EffectPlayerKinds::kJump,
                  [](EffectTrackSettings& s) {
                      s.targetKind = 0;
                      s.jumpDurationA = 0.25f;
                      s.jumpDurationB = 0.25f;
                  },
                  {}, back, {handed});
        return *dynamic_cast<game::JumpPlayer*>(track->GetPlayer());
    }

    BattleSpriteRenderer* handed = nullptr;
};

TEST_F(JumpPlayerTest, BesideALevelUnitItHopsOrStandsOneTimeInTwo) {
    // Level with the unit and 10 from its landing point (116), less than half its width (16).
    std::set<std::int32_t> modes;
    for (int seed = 1; seed <= 16; ++seed) {
        eng::Random::InitState(seed);
        target->transform()->set_position({106.0f, 0.0f, 0.0f});
        const std::int32_t mode = Jump(false).GetMode();
        EXPECT_TRUE(mode == game::JumpPlayer::kHop || mode == game::JumpPlayer::kStand) << "seed " << seed;
        modes.insert(mode);
        End();
    }
    EXPECT_EQ(modes.size(), 2u) << "both come up";

    // Well above the unit and apart: always the jump along the path.
    for (int seed = 1; seed <= 4; ++seed) {
        eng::Random::InitState(seed);
        target->transform()->set_position({0.0f, 80.0f, 0.0f});
        EXPECT_EQ(Jump(false).GetMode(), game::JumpPlayer::kJump) << "seed " << seed;
        End();
    }
}

TEST_F(JumpPlayerTest, WithoutItsFlagItStaysWhereItLandedAndTheJumpStaysUndone) {
    target->transform()->set_position({0.0f, 80.0f, 0.0f});
    Jump(false);
    for (int frame = 0; frame < 20; ++frame)
        Step();
    // The landing point (116, 0) less the target's drop (half of 40): the falling path ends there.
    EXPECT_FLOAT_EQ(Where().x, 116.0f);
    EXPECT_FLOAT_EQ(Where().y, -20.0f);
    End();
    EXPECT_FLOAT_EQ(Where().x, 116.0f);
    EXPECT_FALSE(game::EffectShaderFeatures::IsJumpDone());
    EXPECT_EQ(game::EffectShaderFeatures::GetShared(), handed) << "the unit landed on is shared";

    // With the flag it comes back and marks the jump done.
    target->transform()->set_position({0.0f, 80.0f, 0.0f});
    Jump(true);
    for (int frame = 0; frame < 40; ++frame)
        Step();
    End();
    EXPECT_EQ(target->transform()->localPosition(), eng::Vector3::zero());
    EXPECT_TRUE(game::EffectShaderFeatures::IsJumpDone());
}

class SixthVariant final : public game::BuildVariantSource {
public:
    std::int32_t VariantId() const override { return 6; }
};

TEST_F(ObjectMoverAndJumpPlayersTest, InVariantSixTheSecondHandsPairedStrikeTurnsAFixedArcEnd) {
    const auto command = master_test::MakeRecord<game::AbilityRecord>({{0, 131}});
    auto action = std::make_shared<game::BattleAction>();
    action->commands =
        std::make_shared<game::BattleAction::CommandList>(game::BattleAction::CommandList{command.get()});
    game::BattleManager::Instance().GetActionQueue().SetCurrentAction(action);
    struct Case {
        std::int32_t variant;
        std::int32_t hand;
        std::int32_t endMode;
        float endX;
    };
    for (const Case c :
         {Case{6, 2, 2, -80.0f}, Case{6, 1, 2, 80.0f}, Case{0, 2, 2, 80.0f}, Case{6, 2, 5, 0.0f}}) {
        if (c.variant == 6)
            game::BuildVariantHolder::Instance().Install(std::make_unique<SixthVariant>());
        else
            game::BuildVariantHolder::Instance().Install(nullptr);
        action->attackHand = c.hand;
        Begin(EffectPlayerKinds::kArcMove, [&c](EffectTrackSettings& s) {
            s.arcStartMode = 2;
            s.arcEndMode = c.endMode;
            s.arcEndPoint = {80.0f, 0.0f};
        });
        At(1.0f);
        EXPECT_FLOAT_EQ(Where().x, c.endX)
            << "variant " << c.variant << " hand " << c.hand << " end " << c.endMode;
        End();
    }
}

}  // namespace

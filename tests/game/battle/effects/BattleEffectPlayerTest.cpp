/*
 * Plays a small effect built from pieces and checks when the player calls back, which way the
 * facing holder turns and when the effect object goes away. Each test adds its pieces first and
 * then calls Play, because the player works from the pieces it finds at that moment. Some outcomes
 * are there as soon as Play returns, such as an immediate hit or a log line. Later hits and the
 * removal of the effect need frames to pass, so those tests step the host.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/effects/BattleEffectPlayer.h"
#include "game/battle/effects/EffectHitSource.h"
#include "game/battle/effects/EffectTrack.h"
#include "game/field/actors/CameraManager.h"
#include "game/state/owned/BattleSeams.h"
#include "support/EngineTest.h"

namespace {

using game::BattleEffectPlayer;
using Hit = std::tuple<game::BattleSpriteRenderer*, game::BattleSpriteRenderer*, std::int32_t, bool>;

// Holds a caster, a target and an effect with its player, and records each callback in order as
// caster, target, kind and whether it was immediate.
class BattleEffectPlayerTest : public EngineTest {
protected:
    BattleEffectPlayerTest() {
        // The cameras stay at the origin, so a shift by a layer's camera adds nothing and
        // positions can be compared with the target's own.
        auto* cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        for (int i = 0; i < 10; ++i)
            cameras->cameras.emplace_back(
                eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());
        caster = eng::GameObject::Create("Caster")->AddComponent<game::BattleSpriteRenderer>();
        target = eng::GameObject::Create("Target")->AddComponent<game::BattleSpriteRenderer>();
        // Away from the origin, so a piece placed on the target cannot be mistaken for one left at
        // zero.
        target->transform()->set_position({40.0f, 10.0f, 0.0f});
        eng::GameObject* facing = eng::GameObject::Create("Facing");
        holder = facing->AddComponent<game::MirrorGroup>();
        // The holder lists its own transform, so the facing can be read from the sign of its own x
        // scale.
        holder->transforms.emplace_back(facing->transform());
        effect = eng::GameObject::Create("Burst");
        player = effect->AddComponent<BattleEffectPlayer>();
    }

    // A piece of the effect: its target kind, start and hit times; with `particles`, sparks that play for
    // half a second, which the effect waits for.
    game::EffectObjectInfo* AddPiece(const std::string& name, std::int32_t targetKind, float startTime = 0.0f,
                                     float hitTime = 0.0f, bool particles = false) {
        eng::GameObject* child = eng::GameObject::Create(name);
        child->transform()->SetParent(effect->transform(), false);
        auto* piece = child->AddComponent<game::EffectObjectInfo>();
        piece->targetKind = targetKind;
        piece->startTime = startTime;
        piece->hitTime = hitTime;
        if (particles) {
            auto* sparks = child->AddComponent<eng::ParticleSystem>();
            // A looping system would never finish, and the effect waits for its particles before
            // it ends.
            sparks->loop = false;
            sparks->duration = 0.5f;
            sparks->Play();
        }
        return piece;
    }

    // Plays from the caster with the hit recorder as callback. A null list stands for the usual
    // single target. To play with no target at all, a test has to pass an empty list to the player
    // itself.
    void Play(bool fullPlay, const BattleEffectPlayer::SpriteList* targets = nullptr) {
        const BattleEffectPlayer::SpriteList one{target};
        player->Play(caster, targets != nullptr ? targets : &one, {}, nullptr, holder, fullPlay, nullptr, 0,
                     false, 0, [this](auto* from, auto* to, std::int32_t kind, bool immediate) {
                         hits.emplace_back(from, to, kind, immediate);
                     });
    }

    bool Logged(const std::string& text) {
        for (const eng::LogEntry& entry : console().entries())
            if (entry.text.find(text) != std::string::npos)
                return true;
        return false;
    }

    game::BattleSpriteRenderer* caster = nullptr;
    game::BattleSpriteRenderer* target = nullptr;
    game::MirrorGroup* holder = nullptr;
    eng::GameObject* effect = nullptr;
    BattleEffectPlayer* player = nullptr;
    std::vector<Hit> hits;
};

TEST_F(BattleEffectPlayerTest, AnEffectWithoutPiecesHitsAtOnceAndFacesTheHoldersWayAtTheEnd) {
    holder->mirrored = true;
    Play(false);
    EXPECT_EQ(hits, (std::vector<Hit>{{caster, target, 4, true}})) << "kind 4, immediate, and nothing later";
    EXPECT_LT(holder->transform()->localScale().x, 0.0f) << "the holder's facing is applied once more";
    // The reference turns false once the object is destroyed, which a raw pointer could not show.
    eng::Ref<eng::GameObject> held = effect;
    Frames(1);
    EXPECT_FALSE(held) << "nothing left to play: the effect is gone after its first update";
    EXPECT_EQ(hits.size(), 1u);
}

TEST_F(BattleEffectPlayerTest, APieceOnTheLayersZeroPointKeepsTheCallbackAndItselfOnlyInAFullPlay) {
    for (const bool fullPlay : {false, true}) {
        SCOPED_TRACE(fullPlay);
        hits.clear();
        // Each pass needs an effect of its own, as the one before has already been played and may
        // be gone.
        effect = eng::GameObject::Create("Burst");
        player = effect->AddComponent<BattleEffectPlayer>();
        // Target kind 1 puts the piece at a zero point instead of on a unit. The particles would
        // keep it alive past the first frame, so its absence in the short play means that it was
        // removed and did not simply run out.
        game::EffectObjectInfo* backdrop = AddPiece("backdrop_a_x_0", 1, 0.0f, 0.0f, true);
        eng::Ref<eng::GameObject> kept = backdrop->gameObject();
        Play(fullPlay);
        Frames(1);
        EXPECT_EQ(static_cast<bool>(kept), fullPlay);
        if (fullPlay) {
            ASSERT_FALSE(hits.empty());
            EXPECT_EQ(hits.front(), (Hit{caster, target, 1, true}));
        } else {
            EXPECT_TRUE(hits.empty()) << "the player never calls back";
        }
    }
}

TEST_F(BattleEffectPlayerTest, TheLatestHitOfThePiecesCallsBackOnceItHasPassed) {
    // The two pieces separate the callbacks: the immediate one takes its kind, 4, from the first
    // piece, and the later one takes kind 5 from the piece with the latest hit time, 0.05 s. The
    // particles keep the effect running until then.
    AddPiece("spark_a_x_0", 4, 0.0f, 0.0f);
    game::EffectObjectInfo* strike = AddPiece("strike_a_x_0", 5, 0.0f, 0.05f, true);
    Play(true);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(std::get<2>(hits[0]), 4) << "the first piece's kind";
    EXPECT_TRUE(strike->HasHitAction());
    // Placed on the target's anchor, then moved by its layer's camera (at the origin).
    EXPECT_EQ(strike->transform()->localPosition().x, 40.0f);
    ASSERT_TRUE(host.RunUntil([&] { return hits.size() == 2; }, 30));
    EXPECT_EQ(hits[1], (Hit{caster, target, 5, false}));
}

TEST_F(BattleEffectPlayerTest, WithoutATargetOrAFacingHolderTheEffectIsRemovedWithALogLine) {
    const BattleEffectPlayer::SpriteList none;
    // The target list is empty but not null. The player logs the case, makes no callback and lets
    // the effect go by the next frame.
    player->Play(nullptr, &none, {}, nullptr, holder, true, nullptr, 0, false, 0,
                 [this](auto*, auto*, std::int32_t, bool) { hits.emplace_back(); });
    EXPECT_TRUE(Logged("the effect 'Burst' is played without a target"));
    eng::Ref<eng::GameObject> held = effect;
    Frames(1);
    EXPECT_FALSE(held);

    effect = eng::GameObject::Create("Flash");
    player = effect->AddComponent<BattleEffectPlayer>();
    const BattleEffectPlayer::SpriteList one{target};
    // Caster and target are valid this time, so the missing holder is the sole reason for the
    // refusal. The check on `hits` below covers both plays.
    player->Play(caster, &one, {}, nullptr, nullptr, true, nullptr, 0, false, 0,
                 [this](auto*, auto*, std::int32_t, bool) { hits.emplace_back(); });
    EXPECT_TRUE(Logged("the effect 'Flash' is played without a facing holder"));
    EXPECT_TRUE(hits.empty());
}

TEST_F(BattleEffectPlayerTest, AFullPlayFacesByTheFirstTargetsSideUnlessAPieceInvertsIt) {
    // Side 1 makes the effect flip, which shows both in the player's flag and in the holder's
    // negative x scale.
    target->side = 1;
    AddPiece("ring_a_x_0", 4);
    Play(true);
    EXPECT_TRUE(player->flipped) << "a target of side 1";
    EXPECT_LT(holder->transform()->localScale().x, 0.0f);
    game::EffectObjectInfo* piece = effect->GetComponentInChildren<game::EffectObjectInfo>();
    // The target is still of side 1, so the change from true to false comes from this piece alone.
    piece->invertsFacing = true;
    const BattleEffectPlayer::SpriteList one{target};
    EXPECT_FALSE(player->DecideFacing(*caster, one));
    // With this set, the caster's side decides in place of the target's. A caster that is not of
    // side 1 would give true, and the inverting piece turns that into false. The call uses the
    // value up, so it is 0 afterwards.
    player->pendingSingleTarget = 1;
    EXPECT_FALSE(player->DecideFacing(*caster, one)) << "the caster is not of side 1, inverted";
    EXPECT_EQ(player->pendingSingleTarget, 0);
}

// The hit source of a played effect and the battle object that sees each of its frames.
class FixedFacingSource : public game::EffectHitSource {
public:
    bool UsesFixedFacing() const override { return true; }
    bool UsesFormationFacing() const override { return false; }
};

class FrameCountingRules : public game::BattleRules {
public:
    // The method is const, so the counter has to be mutable.
    void UpdateEffects() const override { ++frames; }
    mutable int frames = 0;
};

TEST_F(BattleEffectPlayerTest, TheTracksGetTheHitSourceAndTheBattleObjectSeesEveryFrameOfThePlay) {
    FrameCountingRules rules;
    // The lambda refers to a local of this test, so the seam must be emptied before `rules` goes
    // out of scope.
    game::BattleSeams::Current().battleObject = [&rules]() -> game::BattleRules* { return &rules; };
    auto* track = effect->AddComponent<game::EffectTrack>();
    // The particles last half a second, so the effect is still running during the three frames
    // counted below.
    AddPiece("glow_a_x_0", 4, 0.0f, 0.0f, true);
    const FixedFacingSource source;
    const BattleEffectPlayer::SpriteList one{target};
    // The hit source is passed by address and must reach the track as that same object. The
    // callback is null, which the player accepts.
    player->Play(caster, &one, {}, nullptr, holder, true, &source, 0, false, 0, nullptr);
    ASSERT_NE(track->GetPlayer(), nullptr);
    EXPECT_EQ(track->GetPlayer()->hitSource, &source);
    EXPECT_EQ(rules.frames, 0) << "nothing before the first frame";
    Frames(3);
    EXPECT_EQ(rules.frames, 3);
    game::BattleSeams::Current().battleObject = nullptr;
}

}  // namespace

/*
 * Plays a sound track from beginning to end and counts how often its sound is asked for. The
 * sample data lacks the sound, so each request that reaches the sound manager leaves a warning in
 * the console, and the test counts these instead of listening. The first play runs without a
 * manager and the second with one.
 */
#include "game/battle/effects/SoundPlayer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/battle/effects/EffectPlayerKinds.h"
#include "game/battle/effects/EffectTrack.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/system/sound/SoundManager.h"

namespace {

using game::EffectPlayerKinds;

// A one-second sound track on a sprite, with the sample's data (which has no sound 941).
class SoundPlayerTest : public CopiedDataTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadAll());
        EffectPlayerKinds::RegisterPlayers();
        target = eng::GameObject::Create("target")->AddComponent<game::BattleSpriteRenderer>();
    }
    void TearDown() override {
        // The players are registered for the whole program, so each kind is cleared again for the
        // tests that follow.
        for (std::int32_t kind = 0; kind < game::EffectTrack::kKindCount; ++kind)
            game::EffectTrack::RegisterPlayer(kind, nullptr);
    }
    game::EffectTrack& Play() {
        auto* track = eng::GameObject::Create("fx_0")->AddComponent<game::EffectTrack>();
        track->kind = EffectPlayerKinds::kSound;
        track->settings.duration = 1.0f;
        track->settings.targetKind = 3;
        track->settings.manualTime = true;
        track->settings.seId = 941;
        track->Setup(target, {target}, {}, nullptr, true, false, true, false, 0);
        // Three ticks, so a player that asked on every tick would leave three warnings and not
        // one.
        for (const float time : {0.0f, 0.5f, 1.0f}) {
            track->elapsed = time;
            track->Tick(time);
        }
        track->Finish();
        return *track;
    }
    // The count runs over the whole test, so 1 after the second play also means that the first
    // play added none.
    std::size_t Requests() { return console().Count(eng::LogType::Warning, "sound effect 941"); }

    game::BattleSpriteRenderer* target = nullptr;
};

TEST_F(SoundPlayerTest, TheSoundIsAskedForOnceAsTheTrackBeginsAndItsKindHasAName) {
    EXPECT_EQ(EffectPlayerKinds::Find("sound"), EffectPlayerKinds::kSound);
    Play();
    EXPECT_EQ(Requests(), 0u) << "no sound manager: nothing";
    eng::GameObject::Create("Sound")->AddComponent<game::SoundManager>();
    Play();
    // The sample has no sound 941: the manager's one warning shows the request reached it, once.
    EXPECT_EQ(Requests(), 1u);
}

}  // namespace

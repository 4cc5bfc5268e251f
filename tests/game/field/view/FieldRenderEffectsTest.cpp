/*
 * Checks the idle indicator that appears when the player has stood still for three seconds after a
 * walk. A frame moves the clock, lets the timer manager advance the countdown in the field's
 * context and then updates the effects, which watch whether the player moves. Stopping starts the
 * countdown, its end shows the indicator, and the next step hides it. The timer manager is a
 * singleton and is initialised before the effects are made.
 */
#include "game/field/view/FieldRenderEffects.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/render/MapGraphics.h"
#include "game/field/view/FieldMapController.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/timers/TimerManager.h"
#include "support/EngineTest.h"

namespace {

using game::FieldRenderEffects;

class WalkingActor : public game::FieldActor {};

// The player walks by the test's word: each frame the timer manager runs in the field's context and the
// effects follow the player, as the walking driver does.
class FieldRenderEffectsTest : public EngineTest {
protected:
    FieldRenderEffectsTest() {
        game::TimerManager::Instance().Init();
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        managers->AddComponent<game::AssetLoader>();
        graphics = managers->AddComponent<game::MapGraphics>();
        graphics->idleIndicator = eng::GameObject::Create("Idle indicator");
        graphics->idleIndicator->SetActive(false);
        player = eng::GameObject::Create("Player")->AddComponent<WalkingActor>();
        map.SetPlayer(player);
        effects = std::make_unique<FieldRenderEffects>(&map);
    }
    // This also runs after the test that has already disposed the effects, so Dispose has to
    // accept a second call.
    ~FieldRenderEffectsTest() override { effects->Dispose(); }

    // Walks one tile (a step of the default speed) and runs frames until it is done.
    void Walk() {
        eng::Vector3 target = player->transform()->position() + eng::Vector3{16.0f, 0.0f, 0.0f};
        player->MoveTo(target, 2, std::string(), false, std::nullopt, 0.0f);
        while (player->IsMoving())
            Frame();
    }
    void Frame() {
        Frames(1);
        // The timer runs before the effects look at the player, so a countdown begun by this
        // frame's update first advances in the next frame.
        game::TimerManager::Instance().Update(FieldRenderEffects::kFieldTimerContext);
        effects->Update();
    }
    // Stands for the seconds (at 60 frames a second).
    void Stand(float seconds) {
        // The half rounds to the nearest frame: 2.9 seconds are 174 frames even if the float
        // product lands just below 174, where the cast alone would cut it to 173.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i)
            Frame();
    }
    bool Shown() const { return graphics->idleIndicator->activeSelf(); }

    game::MapGraphics* graphics = nullptr;
    WalkingActor* player = nullptr;
    game::FieldMapController map;
    std::unique_ptr<FieldRenderEffects> effects;
};

TEST_F(FieldRenderEffectsTest, StandingStillFromTheStartShowsNothing) {
    Stand(10.0f);
    EXPECT_FALSE(Shown());
}

TEST_F(FieldRenderEffectsTest, TheIndicatorShowsThreeSecondsAfterAStopAndStaysUntilTheNextWalk) {
    Walk();
    // 174 frames stay short of the 180 that make three seconds; 12 more reach 186.
    Stand(2.9f);
    EXPECT_FALSE(Shown());
    Stand(0.2f);
    EXPECT_TRUE(Shown());
    Stand(5.0f);
    EXPECT_TRUE(Shown()) << "shown once per stop, until the player walks";
    EXPECT_TRUE(effects->GetTimer()->IsPaused());

    eng::Vector3 target = player->transform()->position() + eng::Vector3{16.0f, 0.0f, 0.0f};
    player->MoveTo(target, 2, std::string(), false, std::nullopt, 0.0f);
    Frame();
    EXPECT_FALSE(Shown()) << "hidden with the first step";
}

TEST_F(FieldRenderEffectsTest, WalkingAgainBeforeThreeSecondsStartsTheWaitAfresh) {
    Walk();
    Stand(2.9f);
    Walk();
    // The two waits add up to 5.8 seconds, so the indicator would be up by now if the second walk
    // had not reset the countdown.
    Stand(2.9f);
    EXPECT_FALSE(Shown());
    Stand(0.2f);
    EXPECT_TRUE(Shown());
}

TEST_F(FieldRenderEffectsTest, DisposeRemovesTheTimerAndLaterUpdatesAreNullReferenceErrors) {
    effects->Dispose();
    EXPECT_FALSE(game::TimerManager::Instance().HasTimer(FieldRenderEffects::kTimerKey));
    EXPECT_THROW(effects->Update(), eng::NullReferenceException);
}

}  // namespace

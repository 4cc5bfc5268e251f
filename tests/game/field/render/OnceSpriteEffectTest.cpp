#include "game/field/render/OnceSpriteEffect.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace {

class OnceSpriteEffectTest : public EngineTest {};

// Driven as the effect player drives it: shown, then one done check a frame. Played through, the effect
// hides its object on the check after its state reached its end and is done; stopped early, it is done on
// the next check with its object still shown.
TEST_F(OnceSpriteEffectTest, ItHidesOnceItsStatePlayedThroughOrStaysShownWhenStopped) {
    for (const bool stopEarly : {false, true}) {
        SCOPED_TRACE(stopEarly);
        eng::GameObject* root = eng::GameObject::Create("Entry");
        game::OnceSpriteEffect::BuildPrefab(root);
        auto* effect = root->GetComponent<game::OnceSpriteEffect>();
        ASSERT_NE(effect, nullptr);
        effect->root = root;
        effect->stateSeconds = 0.5f;
        effect->Setup(root);
        EXPECT_FALSE(effect->IsPlaying());
        effect->Show();
        EXPECT_TRUE(effect->IsPlaying());

        int checks = 0;
        bool done = false;
        while (!done && checks < 100) {
            done = effect->IsDone(nullptr);
            ++checks;
            if (stopEarly && checks == 10)
                effect->Stop();
            effect->animator->Update(1.0f / 60.0f);
        }
        ASSERT_TRUE(done);
        EXPECT_FALSE(effect->IsPlaying());
        EXPECT_TRUE(effect->IsDone(nullptr)) << "it stays done";
        if (stopEarly) {
            EXPECT_EQ(checks, 11);
            EXPECT_TRUE(root->activeSelf());
        } else {
            // 0.5 s at 60 checks a second.
            EXPECT_GE(checks, 31);
            EXPECT_LE(checks, 33);
            EXPECT_FALSE(root->activeSelf());
        }
    }
}

}  // namespace

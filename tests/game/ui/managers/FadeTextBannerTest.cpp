/*
 * Plays the fading text banner step by step and reads the result from the label and the canvas
 * group it drives. Setup() gives the line, its look and its times, Play() requests state 1, and
 * UpdateBanner() carries out the request and moves on through 2 and 3 to 4, where the banner is
 * done. The tests that need time to pass call Frames() first and UpdateBanner() after it.
 */
#include "game/ui/managers/FadeTextBanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "support/EngineTest.h"

namespace {

using game::FadeTextBanner;

class FadeTextBannerTest : public EngineTest {
protected:
    FadeTextBannerTest() {
        eng::GameObject* object = eng::GameObject::CreateUI("Banner");
        banner = object->AddComponent<FadeTextBanner>();
        banner->parts.group = object->AddComponent<eng::CanvasGroup>();
        banner->parts.label = eng::GameObject::CreateUI("Label")->AddComponent<eng::Text>();
        banner->parts.alternatePivot = {0.0f, 1.0f};
        // Runs last, so the group and the label are already in place when the banner initialises.
        banner->Initialize();
    }
    // Steps the banner a frame at a time until it is done; the states it went through, once each.
    std::vector<std::int32_t> PlayThrough(int limit = 600) {
        // The first element is the state at the time of the call, and later ones are added only on
        // a change: 1, 1, 2, 2, 3, 4 is reported as 1, 2, 3, 4. The limit ends the loop for a
        // banner that never gets done.
        std::vector<std::int32_t> states{banner->CurrentState()};
        for (int i = 0; i < limit && !banner->IsDone(); ++i) {
            Frames(1);
            banner->UpdateBanner();
            if (banner->CurrentState() != states.back())
                states.push_back(banner->CurrentState());
        }
        return states;
    }
    float Alpha() const { return banner->parts.group->alpha(); }

    FadeTextBanner* banner = nullptr;
};

TEST_F(FadeTextBannerTest, ALineFadesInHoldsFadesOutAndIsDone) {
    banner->Setup("Mistwood Road", 32, game::UiColorTable::Get(game::UiColorTable::kHighlight), 0.5f, 0.5f,
                  1.0f, true, 10.0f, -20.0f);
    banner->Play();
    EXPECT_TRUE(banner->IsBusy()) << "state 1 requested";
    banner->UpdateBanner();
    EXPECT_EQ(banner->CurrentState(), 1);
    const eng::Text& label = *banner->parts.label;
    EXPECT_EQ(label.text(), "Mistwood Road");
    EXPECT_EQ(label.fontSize(), 32);
    EXPECT_EQ(label.color(), game::UiColorTable::GetColor(game::UiColorTable::kHighlight));
    EXPECT_EQ(dynamic_cast<const eng::RectTransform*>(label.transform())->pivot(),
              (eng::Vector2{0.0f, 1.0f}));
    EXPECT_EQ(label.transform()->localPosition(), (eng::Vector3{10.0f, -20.0f, 0.0f}));
    // Entering state 1 sets the text and position but leaves the line invisible; the alpha rises
    // only in later steps.
    EXPECT_EQ(Alpha(), 0.0f);

    // Playing again while fading in or holding changes nothing.
    Frames(1);
    banner->UpdateBanner();
    banner->Play();
    EXPECT_EQ(banner->requestedState(), 1);
    EXPECT_EQ(PlayThrough(), (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(banner->IsBusy());

    // Reset() needs no UpdateBanner(): state 0 is entered inside the call, which empties the label
    // and replaces the font size 32 from Setup() with 40.
    banner->Reset();
    EXPECT_EQ(banner->CurrentState(), 0);
    EXPECT_EQ(label.text(), "");
    EXPECT_EQ(banner->settings().fontSize, 40) << "idle puts the settings back";
    EXPECT_FALSE(banner->settings().useAlternatePosition);
}

TEST_F(FadeTextBannerTest, ZeroFadesSkipTheirStatesWithoutTouchingTheAlpha) {
    // With the times at 0 no Frames() call is needed: four updates take the banner through states
    // 1, 2, 3 and 4, one state each.
    banner->Setup("Now", 40, game::UiColorTable::Get(game::UiColorTable::kNormalText), 0.0f, 0.0f, 0.0f,
                  false, 0, 0);
    banner->Play();
    banner->UpdateBanner();  // state 1: alpha 0 on entering
    // An in-between alpha planted from outside, so that the next state to write it gives itself
    // away: entering 2 must set 1, and later entering 4 must set 0.
    banner->parts.group->set_alpha(0.5f);
    banner->UpdateBanner();  // the fade-in's update only requests 2
    EXPECT_EQ(banner->CurrentState(), 2);
    EXPECT_EQ(Alpha(), 1.0f) << "holding is full";
    banner->UpdateBanner();
    EXPECT_EQ(banner->CurrentState(), 3);
    banner->parts.group->set_alpha(0.5f);
    banner->UpdateBanner();
    EXPECT_EQ(banner->CurrentState(), 4);
    EXPECT_EQ(Alpha(), 0.0f) << "done is clear";
    EXPECT_TRUE(banner->IsDone());
    banner->Play();
    EXPECT_EQ(banner->requestedState(), 1) << "done: it plays again";
}

}  // namespace

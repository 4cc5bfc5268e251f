/*
 * Runs numbered guide steps on a frame and checks which registered target each one presses,
 * highlights or leaves alone, and which page it shows. Targets are looked up in a shared registry
 * by screen and index; every button writes both to one list, so a single comparison covers the
 * right target and the order of presses.
 */
#include "game/menu/items/MenuFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/menu/items/MenuFramePage.h"
#include "game/ui/managers/GuideTargetRegistry.h"
#include "support/EngineTest.h"

namespace {

using game::items::MenuFrame;

// A frame with pages 0, 3 and 5 and the guide targets the test registers: every pressed target writes its
// screen and index.
class MenuFrameGuideStepTest : public EngineTest {
protected:
    void SetUp() override {
        frame = eng::GameObject::CreateUI("Frame")->AddComponent<MenuFrame>();
        // These are the only groups the frame has, which lets a step that asks for another page be
        // seen to change nothing.
        for (std::int32_t kind : {0, 3, 5})
            frame->AddGroup(kind).Add(
                eng::GameObject::CreateUI("Page")->AddComponent<game::items::MenuPageLayer>());
    }
    // Targets 0 to count - 1 under the screen; with the flag, without a button.
    void Register(std::int32_t screen, int count, bool withButton = true) {
        // The loop index equals the target's place under its screen, provided nothing was
        // registered there before. The listener copies screen and index, so target 4 of screen 11
        // writes "11:4".
        for (int i = 0; i < count; ++i) {
            eng::GameObject* object = eng::GameObject::CreateUI("Target");
            game::GuideTarget target;
            target.animator = object->AddComponent<eng::Animator>();
            // The animator is added in either case, so the highlight can be read even from a
            // target that cannot be pressed.
            if (withButton) {
                target.button = object->AddComponent<eng::Button>();
                target.button->onClick.AddListener([this, screen, i] {
                    pressed.push_back(std::to_string(screen) + ":" + std::to_string(i));
                });
            }
            game::GuideTargetRegistry::Instance().Add(screen, target);
        }
    }
    static bool Highlighted(std::int32_t screen, std::size_t index) {
        return game::GuideTargetRegistry::Instance().Get(screen)[index].animator->GetBool(
            MenuFrame::kGuideHighlight);
    }

    MenuFrame* frame = nullptr;
    std::vector<std::string> pressed;
};

TEST_F(MenuFrameGuideStepTest, StepsPressTheirTargetAndHighlightItWhereTheyShould) {
    // The counts reach past the indexes used: step 45 presses index 4 of screen 11, step 23 index
    // 7 of screen 5, and step 71 index 1 of screen 13.
    Register(5, 11);
    Register(11, 11);
    Register(13, 4);
    frame->RunGuideStep(45);
    frame->RunGuideStep(23);
    frame->RunGuideStep(71);
    EXPECT_EQ(pressed, (std::vector<std::string>{"11:4", "5:7", "13:1"}));
    EXPECT_TRUE(Highlighted(11, 4));
    EXPECT_TRUE(Highlighted(5, 7));
    EXPECT_FALSE(Highlighted(13, 1)) << "screen 13's steps press only";
    EXPECT_FALSE(Highlighted(11, 3));
}

TEST_F(MenuFrameGuideStepTest, StepsWithoutAMeaningOrATargetDoNothing) {
    // Short lists are registered instead of none, so a step whose index lies past the end has to
    // be refused as well as an unknown step.
    Register(5, 2);
    Register(11, 3);
    for (std::int32_t step : {5, 25, 100, 22, 48, 61})
        frame->RunGuideStep(step);
    EXPECT_TRUE(pressed.empty());
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_FALSE(Highlighted(5, i));
}

TEST_F(MenuFrameGuideStepTest, ATargetWithoutAButtonIsStillHighlightedAndPageStepsShowTheirPage) {
    Register(3, 1, false);
    frame->RunGuideStep(30);
    EXPECT_TRUE(Highlighted(3, 0));

    // Step 0 shows kind 5 and step 1 moves on to kind 3, so the last step, finding no page, must
    // leave kind 3 in place.
    frame->RunGuideStep(0);
    EXPECT_EQ(frame->currentKind(), 5);
    frame->RunGuideStep(1);
    EXPECT_EQ(frame->currentKind(), 3);
    frame->RunGuideStep(2);
    EXPECT_EQ(frame->currentKind(), 3) << "the frame has no page 11";
}

}  // namespace

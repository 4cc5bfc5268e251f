/*
 * Makes two small callbacks and checks that their effect comes when they are run, not when they
 * are made.
 */
#include "game/core/SmallCallbacks.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

class SmallCallbacksTest : public EngineTest {};

TEST_F(SmallCallbacksTest, AFlagIsClearedAndAHeldComponentHiddenWhenRun) {
    bool flag = true;
    // The callback refers to the caller's variable itself, so that variable has to outlive it.
    const auto clear = game::SmallCallbacks::ClearCapturedFlag(flag);
    EXPECT_TRUE(flag) << "made, not run";
    clear();
    EXPECT_FALSE(flag);

    auto* text = eng::GameObject::CreateUI("Label")->AddComponent<eng::Text>();
    const auto hide = game::SmallCallbacks::HideHeldComponent(text);
    // Hiding switches off the component's whole game object, and the result tells whether there
    // was anything to hide.
    EXPECT_TRUE(hide());
    EXPECT_FALSE(text->gameObject()->activeSelf());
    EXPECT_FALSE(game::SmallCallbacks::HideHeldComponent(nullptr)()) << "nothing held, nothing hidden";
}

}  // namespace

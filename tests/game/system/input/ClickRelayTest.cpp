/*
 * Sends pointer clicks to a ClickRelay and records which callbacks run. The relay compares the
 * clicked button with the mouse binding of Decide in the input manager's key source: a match runs
 * the primary action, anything else the secondary one, and an unmatched middle click runs the
 * middle action after that. The binding is looked up at the click, so a test can rebind between
 * two clicks.
 */
#include "game/system/input/ClickRelay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/system/input/InputBinding.h"
#include "game/system/input/InputManager.h"
#include "support/EngineTest.h"

namespace {

using Button = eng::PointerEventData::InputButton;
using game::ClickRelay;

class ClickRelayTest : public EngineTest {
protected:
    ClickRelayTest() {
        relay = eng::GameObject::Create("Row")->AddComponent<ClickRelay>();
        relay->primaryAction = [this] { calls.push_back("primary"); };
        relay->secondaryAction = [this] { calls.push_back("secondary"); };
        relay->middleAction = [this] { calls.push_back("middle"); };
    }

    // Creates the input manager on first use, so a test that clicks before calling this checks the
    // relay with no manager present.
    game::KeyInputSource& Keys() {
        if (!game::InputManager::HasInstance())
            eng::GameObject::Create("Input")->AddComponent<game::InputManager>();
        return game::InputManager::Instance()->GetKeySource();
    }

    // Clears the record first, so the result holds just this click's callbacks in the order they
    // ran.
    std::vector<std::string> Click(Button button) {
        calls.clear();
        relay->OnPointerClick(eng::PointerEventData{button});
        return calls;
    }

    ClickRelay* relay = nullptr;
    std::vector<std::string> calls;
};

TEST_F(ClickRelayTest, TheMouseButtonBoundToDecideRunsThePrimaryAction) {
    Keys().SetBindings(game::kKindKeyboard, "Decide", game::MakeBindingList({game::KeyBinding(13, 0)}));
    // Code 324 matches the right button here, and 323 further down matches the left one. The
    // keyboard binding plays no part in matching a click.
    Keys().SetBindings(game::kKindMouse, "Decide", game::MakeBindingList({game::KeyBinding(324, 2)}));
    using Calls = std::vector<std::string>;
    EXPECT_EQ(Click(Button::Right), Calls{"primary"});
    EXPECT_EQ(Keys().recentDevice, game::kKindMouse);
    EXPECT_EQ(Click(Button::Left), Calls{"secondary"});
    EXPECT_EQ(Click(Button::Middle), (Calls{"secondary", "middle"}));

    relay->primaryWithArgument = [this](const std::any& value) {
        // any_cast<int> throws unless the stored value is exactly an int, as the 7 assigned below
        // is.
        calls.push_back("argument " + std::to_string(std::any_cast<int>(value)));
    };
    relay->argument = 7;
    EXPECT_EQ(Click(Button::Right), Calls{"argument 7"}) << "the argument form wins over the plain one";

    Keys().SetBindings(game::kKindMouse, "Decide", game::MakeBindingList({game::KeyBinding(323, 2)}));
    EXPECT_EQ(Click(Button::Left), Calls{"argument 7"});
}

TEST_F(ClickRelayTest, WithoutAMouseBindingEveryClickRunsTheSecondaryAction) {
    using Calls = std::vector<std::string>;
    EXPECT_EQ(Click(Button::Left), Calls{"secondary"}) << "no input manager";
    Keys().SetBindings(game::kKindKeyboard, "Decide", game::MakeBindingList({game::KeyBinding(13, 0)}));
    EXPECT_EQ(Click(Button::Left), Calls{"secondary"}) << "bound to keys only";
    EXPECT_EQ(Click(Button::Right), Calls{"secondary"});
    relay->secondaryAction = nullptr;
    EXPECT_EQ(Click(Button::Middle), Calls{"middle"}) << "a missing callback is skipped";
}

}  // namespace

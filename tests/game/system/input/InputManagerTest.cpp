/*
 * Feeds scripted keyboard, mouse and pad input into a live input manager and checks which game
 * actions it reports as pressed, held or released. A test schedules input on script for an
 * upcoming frame, runs that frame with Frames and only then asks manager, so the order of these
 * three steps matters. The cases cover the default bindings, queries limited to one device, the
 * pad configuration, the forced answer that overrides real input, the queries over any action, and
 * the static calls used for key capture.
 */
#include "game/system/input/InputManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/input/KeyCode.h"
#include "game/system/input/InputFixture.h"

namespace {

using eng::KeyCode;
using game::InputAction;

using InputManagerTest = InputFixture;

TEST_F(InputManagerTest, DefaultKeysAndMouseButtonsReachTheirActions) {
    const struct {
        KeyCode key;
        const InputAction* action;
    } cases[] = {
        {KeyCode::Return, &InputAction::Decide},
        {KeyCode::Backspace, &InputAction::Cancel},
        {KeyCode::Tab, &InputAction::Option1},
        {KeyCode::Q, &InputAction::Option2},
        {KeyCode::W, &InputAction::Up},
        {KeyCode::UpArrow, &InputAction::Up},
        {KeyCode::S, &InputAction::Down},
        {KeyCode::DownArrow, &InputAction::Down},
        {KeyCode::A, &InputAction::Left},
        {KeyCode::LeftArrow, &InputAction::Left},
        {KeyCode::D, &InputAction::Right},
        {KeyCode::RightArrow, &InputAction::Right},
        {KeyCode::Alpha2, &InputAction::SubAction1},
        {KeyCode::Alpha3, &InputAction::SubAction2},
        {KeyCode::Z, &InputAction::PageUp},
        {KeyCode::X, &InputAction::PageDown},
        {KeyCode::Space, &InputAction::Special1},
        {KeyCode::Home, &InputAction::Special3},
        {KeyCode::Mouse1, &InputAction::Cancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(eng::KeyCodeName(c.key));
        // The tap is scheduled for the frame that the next call runs. The press is therefore seen
        // after the first Frames(1) and the release after the second, which also leaves the key up
        // before the next case starts.
        script->Tap(c.key, Next());
        Frames(1);
        // Every action is asked, not just the expected one, so a key that also fires a second
        // action fails here.
        for (const InputAction* action : InputAction::All())
            EXPECT_EQ(manager->IsInput(*action), action == c.action) << action->name();
        EXPECT_TRUE(manager->IsHeld(*c.action));
        Frames(1);
        EXPECT_TRUE(manager->IsReleased(*c.action));
        EXPECT_FALSE(manager->IsHeld(*c.action));
    }
}

TEST_F(InputManagerTest, ModesAskOneDeviceOrAll) {
    script->Tap(KeyCode::Return, Next());
    Frames(1);
    // Mode 0 asks the keyboard, 1 the pad and 2 the mouse. Return is a keyboard key, so only mode
    // 0 and the ask-everything modes find it.
    EXPECT_TRUE(manager->IsInput(InputAction::Decide, 0));
    EXPECT_FALSE(manager->IsInput(InputAction::Decide, 1));
    EXPECT_FALSE(manager->IsInput(InputAction::Decide, 2));
    EXPECT_TRUE(manager->IsInput(InputAction::Decide, 7)) << "any other mode asks every device";

    // A left click is no confirm unless mode 2 (or all devices) is asked with the accept flag.
    script->Tap(KeyCode::Mouse0, Next());
    // Return's press was a frame ago, so a Decide press reported from here on can come only from
    // the click.
    Frames(1);
    EXPECT_FALSE(manager->IsInput(InputAction::Decide, 3, false));
    EXPECT_FALSE(manager->IsInput(InputAction::Decide, 0, true));
    EXPECT_TRUE(manager->IsInput(InputAction::Decide, 2, true));
    EXPECT_TRUE(manager->IsInput(InputAction::Decide, 3, true));
    EXPECT_FALSE(manager->IsHeld(InputAction::Decide, 2)) << "held and released never accept the click";
    EXPECT_EQ(manager->GetRecentDevice(), 0) << "the mouse is reported as the keyboard";
}

TEST_F(InputManagerTest, PadButtonsAndTheStickGoThroughThePadConfiguration) {
    // The end frame is exclusive: with Next() as n, the button is down on n and n + 1 and reported
    // as released on n + 2.
    script->PadButton("South", 1.0f, Next(), Next() + 2);
    Frames(1);
    EXPECT_TRUE(manager->IsInput(InputAction::Decide, 1));
    EXPECT_TRUE(manager->IsInput(InputAction::Decide));
    EXPECT_FALSE(manager->IsInput(InputAction::Decide, 0));
    // The keyboard query just above found nothing, so it leaves the device recorded by the pad's
    // answer in place.
    EXPECT_EQ(manager->GetRecentDevice(), 1);
    Frames(1);
    EXPECT_FALSE(manager->IsInput(InputAction::Decide, 1));
    EXPECT_TRUE(manager->IsHeld(InputAction::Decide, 1));
    Frames(1);
    EXPECT_TRUE(manager->IsReleased(InputAction::Decide, 1));

    // Option1 takes button 3 (North), Option2 button 2 (West).
    script->PadButton("North", 1.0f, Next(), Next() + 1);
    Frames(1);
    EXPECT_TRUE(manager->IsInput(InputAction::Option1, 1));
    EXPECT_FALSE(manager->IsInput(InputAction::Option2, 1));

    // A stick deflection counts as a direction action: y = -0.9 gives Down. North is let go on
    // this same frame, so the stick is what keeps the pad held.
    script->PadStick("LeftStick", {0.0f, -0.9f}, Next(), Next() + 3);
    Frames(1);
    EXPECT_TRUE(manager->IsInput(InputAction::Down, 1));
    EXPECT_FALSE(manager->IsHeld(InputAction::Up, 1));
    EXPECT_TRUE(manager->IsAnyHeld(1));
    EXPECT_FALSE(manager->IsAnyHeld(0));

    // Actions without a pad default never fire from the pad, not even from button 0.
    script->PadButton("South", 1.0f, Next(), Next() + 1);
    Frames(1);
    EXPECT_FALSE(manager->IsInput(InputAction::Special3, 1));
    EXPECT_FALSE(manager->IsInput(InputAction::Special2, 1));
}

TEST_F(InputManagerTest, ForcedModeAnswersForTheForcedActionOnly) {
    manager->SetForced(true);
    manager->SetForcedAction(&InputAction::Decide);
    // Backspace is bound to Cancel and stays down throughout the loop, so the false answers for
    // Cancel show that forced mode shuts out real input.
    script->Hold(KeyCode::Backspace, Next(), Next() + 3);
    // The forced action answers true on each of the three frames, for press and release alike,
    // although no key of its own is touched.
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        EXPECT_TRUE(manager->IsInput(InputAction::Decide));
        EXPECT_TRUE(manager->IsReleased(InputAction::Decide, 0));
        EXPECT_FALSE(manager->IsInput(InputAction::Cancel));
        EXPECT_FALSE(manager->IsHeld(InputAction::Cancel));
        EXPECT_TRUE(manager->IsAnyInput());
    }
    // Forced mode is still on, so without a forced action everything answers false, even with
    // Backspace still down.
    manager->SetForcedAction(nullptr);
    EXPECT_FALSE(manager->IsInput(InputAction::Decide));
    EXPECT_FALSE(manager->IsAnyInput());
    EXPECT_FALSE(manager->IsAnyHeld(3));
    manager->SetForced(false);
    Frames(1);  // Backspace released
    // Cancel needs a fresh press, which is possible only because the key was up for the frame
    // before.
    script->Tap(KeyCode::Backspace, Next());
    Frames(1);
    EXPECT_TRUE(manager->IsInput(InputAction::Cancel));
}

TEST_F(InputManagerTest, AnyInputAndAnyReleasedWalkEveryAction) {
    EXPECT_FALSE(manager->IsAnyInput());
    script->Tap(KeyCode::X, Next());
    Frames(1);
    EXPECT_TRUE(manager->IsAnyInput());
    EXPECT_FALSE(manager->IsAnyReleased());
    EXPECT_TRUE(manager->IsAnyHeld(0));
    Frames(1);
    EXPECT_FALSE(manager->IsAnyInput());
    EXPECT_TRUE(manager->IsAnyReleased());

    script->Tap(KeyCode::F7, Next());  // bound to nothing
    Frames(1);
    EXPECT_FALSE(manager->IsAnyInput());
}

TEST_F(InputManagerTest, KeyCaptureForwardsToThePadConfiguration) {
    EXPECT_FALSE(game::InputManager::IsJoystickConnected());
    // The names are scheduled like key input, so the pad counts as connected only after the next
    // frame.
    script->SetJoystickNames({"Pad"}, Next());
    script->Tap(KeyCode::Mouse0, Next());
    Frames(1);
    EXPECT_TRUE(game::InputManager::IsJoystickConnected());
    EXPECT_EQ(game::InputManager::GetPressedKey(), 323);
    // The two bindings are Return from the keyboard table and the left mouse button from the mouse
    // table.
    EXPECT_EQ(game::InputManager::GetBindings(InputAction::Decide).size(), 2u);
}

}  // namespace

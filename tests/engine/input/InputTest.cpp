/*
 * Checks what game code reads from Input, Gamepad, InputActionSet and Cursor while a script plays
 * the part of the devices. Commands are queued on the current script with a frame number, Frames
 * runs the engine forward, and the state is compared frame by frame. Readings change when a frame
 * runs, not when a command is queued; ResetInputAxes is the exception and acts at once. Frame
 * numbers start at 1, so the first call to Frames(1) shows what was planned for frame 1.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Cursor.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputActionSet.h"
#include "engine/input/InputScript.h"
#include "support/EngineTest.h"

namespace {

using eng::Input;
using eng::InputScript;
using eng::KeyCode;

using InputTest = EngineTest;

// "D" down, "H" held, "U" up, "-" nothing, for one key on the current frame.
std::string Edges(KeyCode key) {
    // A "?" marks a combination that must not occur: both edges in one frame, a down edge on a key
    // that is not held, or an up edge on one that still is.
    if (Input::GetKeyDown(key) && Input::GetKeyUp(key))
        return "?";
    if (Input::GetKeyDown(key))
        return Input::GetKey(key) ? "D" : "?";
    if (Input::GetKeyUp(key))
        return Input::GetKey(key) ? "?" : "U";
    return Input::GetKey(key) ? "H" : "-";
}

TEST_F(InputTest, TapAndHoldGiveOneDownAndOneUpEdge) {
    InputScript& script = InputScript::Current();
    script.Tap(KeyCode::Return, 3);
    // The end frame is exclusive: down on 2, held on 3 and 4, up on 5, which reads "-DHHU-".
    script.Hold(KeyCode::DownArrow, 2, 5);
    script.Tap(KeyCode::Mouse0, 4);
    script.Hold(KeyCode::Space, 2, 3);
    script.Tap(KeyCode::Space, 3);  // pressed again right after: no up edge in between

    std::string ret, down, mouse, space;
    for (int frame = 1; frame <= 6; ++frame) {
        Frames(1);
        ASSERT_EQ(eng::Time::frameCount(), frame);
        ret += Edges(KeyCode::Return);
        down += Edges(KeyCode::DownArrow);
        mouse += Edges(KeyCode::Mouse0);
        space += Edges(KeyCode::Space);
        // Mouse buttons are keys too: Mouse0 must answer as button 0 with the same edges.
        EXPECT_EQ(Input::GetMouseButtonDown(0), frame == 4);
        EXPECT_EQ(Input::GetMouseButtonUp(0), frame == 5);
    }
    EXPECT_EQ(ret, "--DU--");
    EXPECT_EQ(down, "-DHHU-");
    EXPECT_EQ(mouse, "---DU-");
    EXPECT_EQ(space, "-DHU--");
}

TEST_F(InputTest, TheTypedTextIsTheCharacterOfEachKeyGoneDownThisFrame) {
    InputScript& script = InputScript::Current();
    for (const KeyCode key : {KeyCode::Keypad7, KeyCode::A, KeyCode::Alpha4, KeyCode::Backspace,
                              KeyCode::KeypadMinus, KeyCode::Return, KeyCode::LeftShift, KeyCode::UpArrow})
        script.Tap(key, 2);
    script.Hold(KeyCode::Alpha9, 1, 4);
    Frames(1);
    EXPECT_EQ(Input::inputString(), "9");
    Frames(1);
    // The letter comes out in lower case although LeftShift goes down in the same frame. The 9 is
    // missing because it was typed on frame 1 and is only held now.
    EXPECT_EQ(Input::inputString(), std::string("\b\n4a7-"))
        << "in key-code order; keys that type nothing skipped";
    Frames(1);
    EXPECT_EQ(Input::inputString(), "") << "a held key types once";
}

TEST_F(InputTest, SetKeyTakesEffectInTheNextFrame) {
    // Unlike Tap and Hold this names no frames: the key stays down until a second call releases
    // it.
    InputScript::Current().SetKey(KeyCode::Z, true);
    EXPECT_FALSE(Input::GetKey(KeyCode::Z));
    Frames(1);
    EXPECT_EQ(Edges(KeyCode::Z), "D");
    EXPECT_TRUE(Input::anyKeyDown());
    Frames(1);
    EXPECT_EQ(Edges(KeyCode::Z), "H");
    EXPECT_TRUE(Input::anyKey());
    EXPECT_FALSE(Input::anyKeyDown());
    InputScript::Current().SetKey(KeyCode::Z, false);
    Frames(1);
    EXPECT_EQ(Edges(KeyCode::Z), "U");
    EXPECT_FALSE(Input::anyKey());
    EXPECT_THROW(InputScript::Current().SetKey(KeyCode::None, true), eng::ArgumentException);
}

TEST_F(InputTest, MouseStaysWhereMovedAndTheWheelTurnsForOneFrame) {
    InputScript& script = InputScript::Current();
    script.MouseMove({960, 540}, 2);
    script.Wheel(2, 3);
    Frames(1);
    // The move is planned for frame 2, so until then the pointer rests at the origin.
    EXPECT_EQ(Input::mousePosition(), eng::Vector3(0, 0, 0));
    Frames(1);
    EXPECT_EQ(Input::mousePosition(), eng::Vector3(960, 540, 0));
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
    Frames(1);
    EXPECT_EQ(Input::mousePosition(), eng::Vector3(960, 540, 0));
    EXPECT_EQ(Input::mouseScrollDelta(), eng::Vector2(0, 2));
    // The axis reports a tenth of the wheel's delta: 2 gives 0.2.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
    Frames(1);
    EXPECT_EQ(Input::mouseScrollDelta(), eng::Vector2(0, 0));
}

TEST_F(InputTest, KeyAxesAreRawOrSmoothedAndResetClearsEverythingForOneFrame) {
    InputScript& script = InputScript::Current();
    script.Hold(KeyCode::RightArrow, 1, 4);
    script.Hold(KeyCode::A, 4, 6);  // reversal: the smoothed value snaps through 0
    host.SetFrameDuration(0.1);     // 3 per second: 0.3 per frame

    Frames(1);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.3f);
    Frames(2);
    // Three frames at 0.3 each.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.9f);
    Frames(1);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    // The right arrow ends on frame 4, just as A begins. The value drops from 0.9 to 0 and then
    // takes one step to -0.3; without the snap it would still be at 0.6.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.3f);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);

    // Works within the current frame: the reads below give zero although the script still holds A
    // until frame 6.
    Input::ResetInputAxes();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::anyKey());
    Frames(1);
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A)) << "a key held through the reset does not go down again";
    // Smoothing starts again from 0. Had the reset kept the old value, this would be -0.6.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.3f);

    EXPECT_THROW(Input::GetAxis("Jump"), eng::ArgumentException);
}

TEST_F(InputTest, PadIsPresentFromItsFirstCommandUntilUnplugged) {
    eng::GameObject* go = eng::GameObject::Create("Actions");
    auto* set = go->AddComponent<eng::InputActionSet>();
    auto south = set->AddAction("Confirm", {"South"});
    auto move = set->AddAction("Move", {"LeftStick"});
    // Names are unique within a set, even when the second action is bound to another control.
    EXPECT_THROW(set->AddAction("Move", {"RightStick"}), eng::ArgumentException);
    EXPECT_EQ(set->FindAction("Move"), move);
    EXPECT_EQ(set->FindAction("Jump"), nullptr);

    InputScript& script = InputScript::Current();
    script.PadButton("South", 0.8f, 3, 4);
    script.PadStick("LeftStick", {0.0f, -0.7f}, 3, 5);
    script.UnplugPad(6);

    Frames(2);
    EXPECT_EQ(eng::Gamepad::current(), nullptr);
    EXPECT_TRUE(Input::GetJoystickNames().empty());
    // With no pad connected an action reads as zero instead of failing.
    EXPECT_EQ(south->ReadValue<float>(), 0.0f);
    Frames(1);
    ASSERT_NE(eng::Gamepad::current(), nullptr);
    EXPECT_EQ(Input::GetJoystickNames(), std::vector<std::string>{"Gamepad"});
    EXPECT_FLOAT_EQ(south->ReadValue<float>(), 0.8f);
    EXPECT_EQ(move->ReadValue<eng::Vector2>(), eng::Vector2(0.0f, -0.7f));
    Frames(1);
    // Frame 4: the button's span "3, 4" is over, while the stick runs until 5.
    EXPECT_EQ(south->ReadValue<float>(), 0.0f);
    // Read as a single float, the stick at (0, -0.7) gives 0.7: how far it is pushed, without the
    // sign.
    EXPECT_FLOAT_EQ(move->ReadValue<float>(), 0.7f);
    Frames(1);
    EXPECT_NE(eng::Gamepad::current(), nullptr) << "the pad stays connected after its input ends";
    EXPECT_EQ(move->ReadValue<eng::Vector2>(), eng::Vector2(0.0f, 0.0f));
    Frames(1);
    EXPECT_EQ(eng::Gamepad::current(), nullptr);

    // Frame 6 has run by now, so the two frames below end exactly on 8. The empty name keeps its
    // slot in the list.
    script.SetJoystickNames({"", "Arcade Stick"}, 8);
    Frames(2);
    EXPECT_EQ(Input::GetJoystickNames(), (std::vector<std::string>{"", "Arcade Stick"}));
}

TEST_F(InputTest, CursorVisibilityIsKept) {
    EXPECT_TRUE(eng::Cursor::visible());
    eng::Cursor::set_visible(false);
    // A frame is run in between to show that the frame loop does not restore the cursor.
    Frames(1);
    EXPECT_FALSE(eng::Cursor::visible());
    EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace

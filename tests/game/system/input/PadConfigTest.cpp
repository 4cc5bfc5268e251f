/*
 * Checks the gamepad reader, which turns buttons and stick directions into one set of numbered
 * controls, each with a state per frame: 0 up, 1 just pressed, 2 held, 3 just released. A test
 * scripts the device for coming frames, runs them and reads the states after each one. The rest
 * covers the debug overlay, the map from action names to pad numbers, the search for a pressed
 * control or key, and the joystick check.
 */
#include "game/system/input/PadConfig.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Gui.h"
#include "game/system/input/InputFixture.h"

namespace {

using eng::KeyCode;

using PadConfigTest = InputFixture;

TEST_F(PadConfigTest, AButtonGoesThroughThePressCycle) {
    const auto start = Next();
    // The end frame is exclusive: pressed on frames 0 to 2 reads 1, 2, 2, and frame 3 reads 3. The
    // second press on frame 4 reads 1 at once, with no 0 between, then 3 and 0.
    script->PadButton("East", 0.9f, start, start + 3);
    script->PadButton("East", 0.9f, start + 4, start + 5);  // pressed again right after its release
    script->PadButton("West", 0.5f, start, start + 6);      // exactly 0.5 never presses
    std::string east, west;
    for (int i = 0; i < 7; ++i) {
        Frames(1);
        east += std::to_string(pad->GetButtonState(1));
        west += std::to_string(pad->GetButtonState(2));
    }
    EXPECT_EQ(east, "1223130");
    EXPECT_EQ(west, "0000000");
}

TEST_F(PadConfigTest, StickDirectionsHaveTheirOwnCycles) {
    const auto start = Next();
    // Pulling the stick down drives direction 5 only. Frames 0 and 1 read 1 and 2, the third stays
    // at 2 on the threshold, -0.3 releases it with 3, and the last frame is back at 0.
    script->PadStick("LeftStick", {0.0f, -0.8f}, start, start + 2);
    script->PadStick("LeftStick", {0.0f, -0.5f}, start + 2, start + 3);  // exactly -0.5 keeps the hold
    script->PadStick("LeftStick", {0.0f, -0.3f}, start + 3, start + 5);
    std::string down, up;
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        down += std::to_string(pad->GetDirectionState(5));
        up += std::to_string(pad->GetDirectionState(4));
    }
    EXPECT_EQ(down, "12230");
    EXPECT_EQ(up, "00000");
    // The control numbers run from 0 to 12; 13 is past the end and gives -1 instead of a state.
    EXPECT_EQ(pad->GetButtonState(13), -1);
}

TEST_F(PadConfigTest, TheStatesInUseFollowEveryButtonAndDirection) {
    // Per frame, which of the states 0 to 3 some button or direction stands in.
    const auto inUse = [this] {
        // Each state keeps its own place in the string, as a digit when in use and a dash when
        // not, so "0-2-" means that some controls are up and some are held.
        std::string states;
        for (int state = 0; state < 4; ++state)
            states += pad->AnyInState(state) ? std::to_string(state) : "-";
        return states;
    };
    EXPECT_EQ(inUse(), "0---") << "every control up after the set-up";
    EXPECT_FALSE(pad->AnyInState(-1));
    EXPECT_FALSE(pad->AnyInState(4));
    const auto start = Next();
    script->PadButton("East", 0.9f, start, start + 2);
    script->PadStick("LeftStick", {0.0f, -0.8f}, start + 1, start + 4);  // the stick alone after the button
    std::vector<std::string> frames;
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        frames.push_back(inUse());
    }
    // On the second frame East is held (2) while the stick has just been pressed (1); on the third
    // East is released (3) while the stick is held (2). The 0 stays throughout because the other
    // controls remain up.
    EXPECT_EQ(frames, (std::vector<std::string>{"01--", "012-", "0-23", "0-2-", "0--3", "0---"}));
    for (int id = 0; id < 13; ++id)
        EXPECT_FALSE(pad->IsHeld(id) || pad->IsDown(id) || pad->IsUp(id)) << id;
}

TEST_F(PadConfigTest, DirectionValuesAreSignedComponents) {
    script->PadStick("LeftStick", {-0.6f, 0.4f}, Next(), Next() + 1);
    Frames(1);
    // A direction answers with its axis value, sign included, only when the stick leans its way.
    // Left (6) therefore gives -0.6, and the opposite side, right (7), gives 0.
    EXPECT_FLOAT_EQ(pad->GetDirectionValue(4), 0.4f);
    EXPECT_EQ(pad->GetDirectionValue(5), 0.0f);
    EXPECT_FLOAT_EQ(pad->GetDirectionValue(6), -0.6f);
    EXPECT_EQ(pad->GetDirectionValue(7), 0.0f);
    EXPECT_EQ(pad->GetDirectionValue(0), 0.0f);
}

TEST_F(PadConfigTest, TheDebugOverlayReadsOutEveryControlOnlyWhenSwitchedOn) {
    const auto start = Next();
    script->PadButton("South", 1.0f, start, start + 2);
    Frames(1);
    EXPECT_TRUE(eng::GUI::DrawnThisFrame().empty());
    // The flag has to be set before the frame runs, because the list holds only what was drawn in
    // that frame. South is in its second pressed frame by then, and a held button also reads as
    // pressed.
    pad->showDebugOverlay = true;
    Frames(1);
    const auto& drawn = eng::GUI::DrawnThisFrame();
    ASSERT_EQ(drawn.size(), 14u);  // two sticks, four face buttons, four analogue values, four pad directions
    EXPECT_EQ(drawn[0].text, "Left stick: (0.00, 0.00)");
    EXPECT_EQ(drawn[2].text, "South: pressed");
    EXPECT_EQ(drawn[3].text, "East: -");
    EXPECT_LT(drawn[0].rect.y, drawn[1].rect.y);
}

TEST_F(PadConfigTest, TheActionMapChangesOnlyNamesItHolds) {
    EXPECT_EQ(pad->GetPadForAction("Option1"), 3);
    // 999 stands for "no pad button", here for a name the map does not hold and below for a frame
    // in which nothing was pressed.
    EXPECT_EQ(pad->GetPadForAction("Special3"), 999);
    EXPECT_FALSE(pad->SetPadForAction("Special3", 4));
    EXPECT_EQ(pad->actionMap().count("Special3"), 0u);
    EXPECT_TRUE(pad->SetPadForAction("Decide", 9));
    EXPECT_EQ(pad->GetPadForAction("Decide"), 9);

    // Loading replaces the whole map rather than merging: only Cancel is left afterwards, and a
    // null map leaves it empty.
    const std::map<std::string, int, std::less<>> saved{{"Cancel", 4}};
    pad->LoadActionMap(&saved);
    EXPECT_EQ(pad->actionMap(), saved);
    pad->LoadActionMap(nullptr);
    EXPECT_TRUE(pad->actionMap().empty());

    EXPECT_EQ(game::PadConfig::GetPadByName("DpadUp"), 4);
    EXPECT_EQ(game::PadConfig::GetPadByName("Start"), 12);
    EXPECT_EQ(game::PadConfig::GetPadByName("Triangle"), 0);
}

TEST_F(PadConfigTest, WithoutAPadNothingIsHeld) {
    Frames(3);
    EXPECT_FALSE(pad->IsAnyHeld());
    for (int id = 0; id < 13; ++id)
        EXPECT_FALSE(pad->IsHeld(id) || pad->IsDown(id) || pad->IsUp(id)) << id;
    EXPECT_EQ(pad->GetPressedPadButton(), 999);
}

TEST_F(PadConfigTest, KeyCaptureFindsTheFirstPressedButtonAndKey) {
    // Both controls are pressed on the same frame. The search goes up through the numbers and
    // stops at the first match, so 7 hides 9.
    script->PadButton("RightShoulder", 1.0f, Next(), Next() + 2);
    script->PadStick("LeftStick", {1.0f, 0.0f}, Next(), Next() + 1);
    script->Tap(KeyCode::Mouse0, Next());
    script->Tap(KeyCode::JoystickButton2, Next());
    Frames(1);
    EXPECT_EQ(pad->GetPressedPadButton(), 7) << "the stick's right direction comes before button 9";
    EXPECT_EQ(game::PadConfig::GetPressedKey(), 323);
    Frames(1);
    EXPECT_EQ(pad->GetPressedPadButton(), 999) << "held, no longer pressed";
    EXPECT_EQ(game::PadConfig::GetPressedKey(), 0);

    script->Tap(KeyCode::Mouse0, Next());
    // Return is reported as 13 although Mouse0 is scripted first, so the order in the script does
    // not decide which key is found.
    script->Tap(KeyCode::Return, Next());
    Frames(1);
    EXPECT_EQ(game::PadConfig::GetPressedKey(), 13);
}

TEST_F(PadConfigTest, JoystickCheckLogsTheNames) {
    console().Clear();
    EXPECT_FALSE(game::PadConfig::HasJoystick());
    EXPECT_EQ(console().Count(eng::LogType::Log, "No joystick"), 1u);
    // Three names but two log lines: the empty one is passed over.
    script->SetJoystickNames({"", "Pad A", "Pad B"}, Next());
    Frames(1);
    console().Clear();
    EXPECT_TRUE(game::PadConfig::HasJoystick());
    EXPECT_EQ(console().Count(eng::LogType::Log), 2u);
    EXPECT_TRUE(console().Contains("Pad B"));
}

TEST_F(PadConfigTest, SetupNeedsTheInputActionSet) {
    pad->inputActions = nullptr;
    EXPECT_THROW(pad->Setup(), eng::NullReferenceException);
}

}  // namespace

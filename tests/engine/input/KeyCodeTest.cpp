/*
 * Pins the integer value and exact name of a sample of key codes, then checks the conversions
 * between the two in both directions. The first test works from a fixed table, the second covers
 * input outside the plain mapping, such as aliases, undeclared integers and wrong case, and the
 * last walks the whole list that the engine reports. The tests share no state.
 */
#include "engine/input/KeyCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"

namespace {

using eng::KeyCode;

TEST(KeyCodeTest, PublishedValuesAndNames) {
    const struct {
        int value;
        const char* name;
    } cases[] = {
        {0, "None"},
        {8, "Backspace"},
        {9, "Tab"},
        {13, "Return"},
        {27, "Escape"},
        {32, "Space"},
        {48, "Alpha0"},
        {50, "Alpha2"},
        {57, "Alpha9"},
        {97, "A"},
        {122, "Z"},
        {127, "Delete"},
        {256, "Keypad0"},
        {271, "KeypadEnter"},
        {272, "KeypadEquals"},
        {273, "UpArrow"},
        {274, "DownArrow"},
        {275, "RightArrow"},
        {276, "LeftArrow"},
        {277, "Insert"},
        {278, "Home"},
        {279, "End"},
        {280, "PageUp"},
        {281, "PageDown"},
        {282, "F1"},
        {293, "F12"},
        {296, "F15"},
        {300, "Numlock"},
        {304, "LeftShift"},
        {306, "LeftControl"},
        {308, "LeftAlt"},
        {309, "RightCommand"},
        {310, "LeftCommand"},
        {313, "AltGr"},
        {319, "Menu"},
        {323, "Mouse0"},
        {324, "Mouse1"},
        {329, "Mouse6"},
        {330, "JoystickButton0"},
        {349, "JoystickButton19"},
        {350, "Joystick1Button0"},
        {369, "Joystick1Button19"},
        {370, "Joystick2Button0"},
        {509, "Joystick8Button19"},
    };
    for (const auto& c : cases) {
        // The checks sit on the same lines for each row, so the trace adds the name of the row
        // that failed.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(eng::KeyCodeName(static_cast<KeyCode>(c.value)), c.name);
        EXPECT_EQ(static_cast<int>(eng::ParseKeyCode(c.name)), c.value);
    }
}

TEST(KeyCodeTest, AliasesUndeclaredValuesAndBadNames) {
    // Aliases work for reading only: 310 and 309 are written as LeftCommand and RightCommand in
    // the table above.
    EXPECT_EQ(eng::ParseKeyCode("LeftApple"), KeyCode::LeftCommand);
    EXPECT_EQ(eng::ParseKeyCode("RightApple"), KeyCode::RightCommand);
    // A value without a name is written as its decimal number, negative ones included, instead of
    // raising an error.
    EXPECT_EQ(eng::KeyCodeName(static_cast<KeyCode>(200)), "200");
    EXPECT_EQ(eng::KeyCodeName(static_cast<KeyCode>(-1)), "-1");
    EXPECT_FALSE(eng::IsDeclaredKeyCode(static_cast<KeyCode>(320)));
    EXPECT_FALSE(eng::TryParseKeyCode("return").has_value());
    EXPECT_EQ(eng::TryParseKeyCode("return", true), KeyCode::Return);
    EXPECT_THROW(eng::ParseKeyCode("Enter"), eng::ArgumentException);
}

TEST(KeyCodeTest, AllKeyCodesAscendDistinctAndRoundTrip) {
    const auto all = eng::AllKeyCodes();
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
    // adjacent_find sees only equal neighbours, so it rules out duplicates just because the list
    // is sorted.
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    // 326 members, two of which share a value with another.
    EXPECT_EQ(all.size(), 324u);
    EXPECT_EQ(all.front(), KeyCode::None);
    EXPECT_EQ(all.back(), KeyCode::Joystick8Button19);
    for (KeyCode k : all)
        EXPECT_EQ(eng::ParseKeyCode(eng::KeyCodeName(k)), k);
}

}  // namespace

/*
 * Checks the lookups that turn action ids, key codes and pad buttons into default keys, cap and
 * glyph names, and label texts. The plain tests read fixed tables by number. The glyph tests run
 * on the input fixture, because there the result also depends on the current bindings, the pad
 * configuration and the message texts. An empty string, 0 or 999 stands for "nothing assigned",
 * depending on the lookup.
 */
#include "game/system/input/KeyTables.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/input/KeyCode.h"
#include "game/core/log/Log.h"
#include "game/system/input/InputFixture.h"
#include "game/system/input/InputServiceHooks.h"
#include "game/system/input/KeyBindingSetup.h"
#include "game/system/messages/MessageTable.h"

namespace {

using eng::KeyCode;
using game::InputAction;
using game::KeyTables;

constexpr int TableKey(KeyCode k) {
    return static_cast<int>(k);
}

TEST(KeyTablesTest, DefaultKeysExtraKeysAndMouseKeys) {
    // The position in the array is the action id: 0 is Decide with Return, 4 is Up with W, 13 is
    // Special3 with Home. Reordering the entries would test the wrong actions.
    const KeyCode defaults[] = {KeyCode::Return, KeyCode::Backspace, KeyCode::Tab, KeyCode::Q,
                                KeyCode::W,      KeyCode::S,         KeyCode::A,   KeyCode::D,
                                KeyCode::Alpha2, KeyCode::Alpha3,    KeyCode::Z,   KeyCode::X,
                                KeyCode::Space,  KeyCode::Home};
    for (int id = 0; id < 14; ++id)
        EXPECT_EQ(KeyTables::GetDefaultKey(id), TableKey(defaults[id])) << id;
    EXPECT_EQ(KeyTables::GetDefaultKey(14), 0);
    // The four direction actions are ids 4 to 7, and their arrow keys are kept apart from the
    // default key as extra keys.
    EXPECT_EQ(KeyTables::GetExtraKeys(4), std::vector<int>{TableKey(KeyCode::UpArrow)});
    EXPECT_EQ(KeyTables::GetExtraKeys(7), std::vector<int>{TableKey(KeyCode::RightArrow)});
    EXPECT_TRUE(KeyTables::GetExtraKeys(0).empty());
    EXPECT_EQ(KeyTables::GetMouseKey(0), 323);
    EXPECT_EQ(KeyTables::GetMouseKey(1), 324);
    EXPECT_EQ(KeyTables::GetMouseKey(2), 0);
}

TEST(KeyTablesTest, PadTablesPerControllerFamily) {
    // Buttons of actions 0-3 per family; 4-12 keep their own number everywhere, 13 and 14 have none.
    const struct {
        int family;
        int buttons[4];
    } cases[] = {{1, {0, 1, 3, 2}}, {3, {0, 1, 3, 2}}, {2, {1, 0, 3, 2}}, {4, {1, 0, 2, 3}}};
    // Family 2 exchanges the first two buttons, so action 0 gives 1 and action 1 gives 0. Family 4
    // does the same, and its actions 2 and 3 keep their own numbers where the other families give
    // 3 and 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        for (int id = 0; id < 4; ++id)
            EXPECT_EQ(KeyTables::GetFamilyPadButton(c.family, id), c.buttons[id]);
        for (int id = 4; id <= 12; ++id)
            EXPECT_EQ(KeyTables::GetFamilyPadButton(c.family, id), id);
        EXPECT_EQ(KeyTables::GetFamilyPadButton(c.family, 13), 999);
        EXPECT_EQ(KeyTables::GetFamilyPadButton(c.family, 14), 999);
    }
    // An unknown family also gives 999, even for action 0, so it cannot be mistaken for button 0.
    for (int family : {0, 5, -1})
        EXPECT_EQ(KeyTables::GetFamilyPadButton(family, 0), 999);
}

TEST(KeyTablesTest, CapKindsLabelsAndBindableKeys) {
    int plain = 0, wide = 0, labels = 0;
    for (KeyCode k : eng::AllKeyCodes()) {
        // The totals run over every key code and a key without a cap gives an empty kind, so
        // adding or removing a table row shows up in the counts below.
        const std::string kind = KeyTables::GetCapKind(TableKey(k));
        plain += kind == KeyTables::kCapKey;
        wide += kind == KeyTables::kCapWide;
        labels += !KeyTables::GetLabelText(TableKey(k)).empty();
    }
    EXPECT_EQ(plain, 58);
    EXPECT_EQ(wide, 27);
    EXPECT_EQ(labels, 70);
    EXPECT_EQ(KeyTables::GetCapKind(323), KeyTables::kCapMouseLeft);
    EXPECT_EQ(KeyTables::GetCapKind(TableKey(KeyCode::F13)), "");

    EXPECT_EQ(KeyTables::BindableKeys().size(), 79u);
    for (KeyCode k : {KeyCode::Return, KeyCode::A, KeyCode::Keypad5, KeyCode::F12, KeyCode::Space})
        EXPECT_TRUE(KeyTables::IsBindableKey(TableKey(k))) << eng::KeyCodeName(k);
    // Having a cap does not make a key bindable: LeftControl is drawn with a wide cap and is still
    // refused here.
    for (KeyCode k : {KeyCode::UpArrow, KeyCode::Mouse0, KeyCode::LeftControl, KeyCode::Escape, KeyCode::F13})
        EXPECT_FALSE(KeyTables::IsBindableKey(TableKey(k))) << eng::KeyCodeName(k);
    // Being a mouse button is not enough: 325 is Mouse2 and does not count.
    EXPECT_TRUE(KeyTables::IsMouseKey(324));
    EXPECT_FALSE(KeyTables::IsMouseKey(325));
}

using KeyTablesGlyphTest = InputFixture;

TEST_F(KeyTablesGlyphTest, KeyLabelsAreTheMessageTablesTexts) {
    auto* messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
    // The label of Return is a message key, KEYNAME_RETURN, which the message table turns into the
    // text to show.
    messages->AddIfAbsent("KEYNAME_RETURN", "Enter");
    EXPECT_EQ(KeyTables::GetKeyLabel(InputAction::Decide), "Enter");
    // Without the tables the label is the key, as before they started.
    eng::Object::DestroyImmediate(messages->gameObject());
    EXPECT_EQ(KeyTables::GetKeyLabel(InputAction::Decide), "KEYNAME_RETURN");
}

TEST_F(KeyTablesGlyphTest, KeyCapsAndLabelsOfBoundKeys) {
    // The hook puts angle brackets around each key it is asked for. A label that went through the
    // message lookup can then be told from one used as it stands, such as W.
    game::InputServiceHooks::Current().messageText = [](const std::string& key) { return "<" + key + ">"; };
    auto& source = manager->GetKeySource();

    EXPECT_EQ(KeyTables::GetKeyCapName(InputAction::Up, false), KeyTables::kCapKey);
    EXPECT_EQ(KeyTables::GetKeyLabel(InputAction::Up), "W");
    EXPECT_EQ(KeyTables::GetKeyCapName(InputAction::Decide, false), KeyTables::kCapWide);
    EXPECT_EQ(KeyTables::GetKeyLabel(InputAction::Decide), "<KEYNAME_RETURN>");
    // With preferPointer only the mouse button counts.
    EXPECT_EQ(KeyTables::GetKeyCapName(InputAction::Decide, true), KeyTables::kCapMouseLeft);
    // Up has no mouse binding, and its keyboard key is not used instead, so the name is empty.
    EXPECT_EQ(KeyTables::GetKeyCapName(InputAction::Up, true), "");

    source.SetBindings(game::kKindKeyboard, "Option1", game::MakeBindingList({game::KeyBinding(306, 0)}));
    EXPECT_EQ(KeyTables::GetKeyCapName(InputAction::Option1, false), KeyTables::kCapWide);
    EXPECT_EQ(KeyTables::GetKeyLabel(InputAction::Option1), "") << "LeftControl has a cap but no label";

    // 271 is the keypad's Enter key. It has a message key of its own and does not share the one of
    // Return.
    source.SetBindings(game::kKindKeyboard, "Option2", game::MakeBindingList({game::KeyBinding(271, 0)}));
    EXPECT_EQ(KeyTables::GetKeyLabel(InputAction::Option2), "<KEYNAME_KEYPADENTER>");

    // 97 is the letter A, yet the name reported for Special2 is kFixedCap and not the kCapKey that
    // the letter W gives for Up.
    source.SetBindings(game::kKindKeyboard, "Special2", game::MakeBindingList({game::KeyBinding(97, 0)}));
    EXPECT_EQ(KeyTables::GetKeyCapName(InputAction::Special2, false), KeyTables::kFixedCap);
    EXPECT_EQ(KeyTables::GetGlyphName(0, InputAction::Special2, false), KeyTables::kFixedCap);
}

TEST_F(KeyTablesGlyphTest, PadGlyphsAndDirectionCodesFollowThePadConfiguration) {
    // Decide stays on button 0 in all three calls. The family changes only the picture for that
    // button: pad_a for 1, ps_cross for 2 and pad_b for 4.
    EXPECT_EQ(KeyTables::GetPadGlyphName(1, InputAction::Decide), "pad_a");
    EXPECT_EQ(KeyTables::GetPadGlyphName(2, InputAction::Decide), "ps_cross");
    EXPECT_EQ(KeyTables::GetPadGlyphName(4, InputAction::Decide), "pad_b");
    EXPECT_EQ(KeyTables::GetPadGlyphName(4, InputAction::Option1), "pad_x");  // button 3 shows the other face
    EXPECT_EQ(KeyTables::GetPadGlyphName(1, InputAction::Down), "pad_dpad");
    // The first argument picks the device: 1 gives the pad glyph and 0 the keyboard cap for the
    // same action.
    EXPECT_EQ(KeyTables::GetGlyphName(1, InputAction::PageUp, false), "pad_lt");
    EXPECT_EQ(KeyTables::GetGlyphName(0, InputAction::PageUp, false), KeyTables::kCapKey);

    EXPECT_EQ(KeyTables::GetDirectionCode(InputAction::Up), 1);
    // The directions are numbered from 1, which leaves 0 free for actions that are no direction.
    EXPECT_EQ(KeyTables::GetDirectionCode(InputAction::Right), 4);
    EXPECT_EQ(KeyTables::GetDirectionCode(InputAction::Decide), 0);
    // No pad button configured for the action.
    EXPECT_EQ(KeyTables::GetDirectionCode(InputAction::Special3), 0);
    EXPECT_EQ(KeyTables::GetPadGlyphName(1, InputAction::Special3), "");
}

TEST_F(KeyTablesGlyphTest, FaceButtonTestSwitchesTheInputLogOn) {
    // The log is switched off first, so finding it on at the end shows that the face button test
    // itself turned it on.
    game::Log::Instance().SetEnabled(game::LogLevel::Input, false);
    EXPECT_TRUE(KeyTables::IsFaceButton(3));
    EXPECT_FALSE(KeyTables::IsFaceButton(4));
    EXPECT_TRUE(game::Log::Instance().IsEnabled(game::LogLevel::Input));
}

}  // namespace

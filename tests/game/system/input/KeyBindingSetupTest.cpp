/*
 * Checks the default key, mouse and pad tables, the swapping done when a control is rebound, and
 * the effect of applying a table to running input. Key and mouse tables map an action to a shared
 * list of bindings, while a pad layout maps it to a single button number. The first tests change
 * tables of their own and need no manager. The live tests apply tables and then confirm the result
 * through queries or scripted input, and the last test runs the same operations with an engine but
 * no manager.
 */
#include "game/system/input/KeyBindingSetup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/input/KeyCode.h"
#include "game/system/input/InputFixture.h"
#include "support/EngineTest.h"

namespace {

using eng::KeyCode;
using game::ActionId;
using game::InputAction;
using game::KeyBindingSetup;
using game::KeyTable;
using game::PadLayout;

// Bindings store their key codes as plain int, so expected values are cast before they are
// compared.
constexpr int K(KeyCode k) {
    return static_cast<int>(k);
}

// The key codes of an action's list in a table ("none" without an entry).
std::vector<int> BindingKeys(const KeyTable& table, ActionId id) {
    std::vector<int> keys;
    const auto it = table.find(id);
    // A missing entry gives {-1} while an entry with an empty list gives {}, so a failed
    // comparison tells the two apart.
    if (it == table.end())
        return {-1};
    for (const auto& b : *it->second)
        keys.push_back(b.keyCode);
    return keys;
}

TEST(KeyBindingSetupTest, DefaultTables) {
    const KeyTable keys = KeyBindingSetup::DefaultKeyTable();
    ASSERT_EQ(keys.size(), 15u);
    EXPECT_EQ(BindingKeys(keys, ActionId::Up), (std::vector<int>{K(KeyCode::W), K(KeyCode::UpArrow)}));
    EXPECT_EQ(BindingKeys(keys, ActionId::Decide), std::vector<int>{13});
    EXPECT_EQ(BindingKeys(keys, ActionId::Special3), std::vector<int>{278});
    // Special2 has an entry although no key is assigned to it: the list holds one placeholder
    // binding with code 0. Reading front() works because of that placeholder.
    const auto& none = keys.at(ActionId::Special2)->front();
    EXPECT_EQ(none.keyCode, 0);
    EXPECT_EQ(none.name, "None");
    EXPECT_EQ(none.type, 1);
    EXPECT_EQ(none.device, 0);

    const KeyTable mouse = KeyBindingSetup::DefaultMouseTable();
    // Only Decide and Cancel have mouse buttons by default, 323 and 324, and both bindings belong
    // to device 2.
    ASSERT_EQ(mouse.size(), 2u);
    EXPECT_EQ(mouse.at(ActionId::Decide)->front().keyCode, 323);
    EXPECT_EQ(mouse.at(ActionId::Cancel)->front().keyCode, 324);
    EXPECT_EQ(mouse.at(ActionId::Cancel)->front().device, 2);

    const PadLayout pad = KeyBindingSetup::DefaultPadTable(1);
    // The pad layout covers the same actions as the key table except Special2 and Special3: 15 - 2
    // = 13.
    EXPECT_EQ(pad.size(), 13u);
    EXPECT_FALSE(pad.contains(ActionId::Special3));
    EXPECT_FALSE(pad.contains(ActionId::Special2));
    EXPECT_EQ(pad.at(ActionId::Option1), 3);
    // A number without a layout of its own gives an empty table; it does not fall back to layout
    // 1.
    EXPECT_TRUE(KeyBindingSetup::DefaultPadTable(7).empty());
}

TEST(KeyBindingSetupTest, RebindingAKeySwapsItWithTheActionThatHadIt) {
    KeyTable table = KeyBindingSetup::DefaultKeyTable();
    // Up (W + UpArrow) takes S from Down (S + DownArrow): each keeps its own arrow.
    KeyBindingSetup::RebindKey(0, InputAction::Up, K(KeyCode::S), table);
    EXPECT_EQ(BindingKeys(table, ActionId::Up), (std::vector<int>{K(KeyCode::S), K(KeyCode::UpArrow)}));
    EXPECT_EQ(BindingKeys(table, ActionId::Down), (std::vector<int>{K(KeyCode::W), K(KeyCode::DownArrow)}));

    // Rebinding to one's own extra key gives the action its old first key back.
    KeyBindingSetup::RebindKey(0, InputAction::Up, K(KeyCode::UpArrow), table);
    // The list ends as it began: UpArrow is not stored twice and S is not lost.
    EXPECT_EQ(BindingKeys(table, ActionId::Up), (std::vector<int>{K(KeyCode::S), K(KeyCode::UpArrow)}));

    // A key nobody has: nothing is swapped.
    KeyBindingSetup::RebindKey(0, InputAction::Option1, K(KeyCode::F5), table);
    EXPECT_EQ(BindingKeys(table, ActionId::Option1), std::vector<int>{K(KeyCode::F5)});
    EXPECT_EQ(BindingKeys(table, ActionId::Option2), std::vector<int>{K(KeyCode::Q)});

    // The mouse table: no extra keys, and the new binding reports the mouse.
    KeyTable mouse = KeyBindingSetup::DefaultMouseTable();
    // The first argument, 2, selects the mouse. Decide goes from 323 to 324, and Cancel, which had
    // 324, receives 323 in exchange.
    KeyBindingSetup::RebindKey(2, InputAction::Decide, 324, mouse);
    EXPECT_EQ(BindingKeys(mouse, ActionId::Decide), std::vector<int>{324});
    EXPECT_EQ(mouse.at(ActionId::Decide)->front().device, 2);
    EXPECT_EQ(BindingKeys(mouse, ActionId::Cancel), std::vector<int>{323});
}

TEST(KeyBindingSetupTest, RebindingAnActionWithoutAnEntryGivesItItsOwnEntry) {
    KeyTable table = KeyBindingSetup::DefaultKeyTable();
    // Having no old key comes in two forms, a missing entry (Special3) and an entry with an empty
    // list (Special1). Rebinding must handle both.
    table.erase(ActionId::Special3);
    table[ActionId::Special1] = game::MakeBindingList();
    KeyBindingSetup::RebindKey(0, InputAction::Special3, K(KeyCode::F1), table);
    KeyBindingSetup::RebindKey(0, InputAction::Special1, K(KeyCode::F2), table);
    EXPECT_EQ(BindingKeys(table, ActionId::Special3), std::vector<int>{K(KeyCode::F1)});
    EXPECT_EQ(BindingKeys(table, ActionId::Special1), std::vector<int>{K(KeyCode::F2)});
    EXPECT_EQ(BindingKeys(table, ActionId::Decide), std::vector<int>{13})
        << "the confirm action must stay untouched";

    // Without an old key there is nothing to hand to the action that had the key: both keep it.
    table.erase(ActionId::Special2);
    KeyBindingSetup::RebindKey(0, InputAction::Special2, K(KeyCode::Z), table);
    EXPECT_EQ(BindingKeys(table, ActionId::Special2), std::vector<int>{K(KeyCode::Z)});
    EXPECT_EQ(BindingKeys(table, ActionId::PageUp), std::vector<int>{K(KeyCode::Z)});
}

TEST(KeyBindingSetupTest, RebindingAPadButton) {
    PadLayout table = KeyBindingSetup::DefaultPadTable(1);
    KeyBindingSetup::RebindPad(InputAction::Option1, 5, table);  // Option1 had 3, Down had 5
    EXPECT_EQ(table.at(ActionId::Option1), 5);
    EXPECT_EQ(table.at(ActionId::Down), 3);

    // Option1 already has button 5, so asking for it again must change nothing. In particular Down
    // keeps the 3 it got from the first swap.
    KeyBindingSetup::RebindPad(InputAction::Option1, 5, table);
    EXPECT_EQ(table.at(ActionId::Option1), 5);
    EXPECT_EQ(table.at(ActionId::Down), 3);

    KeyBindingSetup::RebindPad(InputAction::Special3, 0, table);
    EXPECT_EQ(table.at(ActionId::Special3), 0) << "an action without an entry gets its own";
    // Key tables behave differently: there the former owner keeps its key when nothing can be
    // given in return. Here Decide's entry is removed, so button 0 belongs to Special3 alone.
    EXPECT_EQ(table.count(ActionId::Decide), 0u)
        << "it had no button to hand over: decide is left without one";
}

using KeyBindingSetupLiveTest = InputFixture;

TEST_F(KeyBindingSetupLiveTest, ApplyingTablesHandsOverTheListsThemselves) {
    KeyTable table = KeyBindingSetup::DefaultKeyTable();
    // One action is left out and another gets an empty list, and both must end up unbound. Storing
    // an empty list leaves the old one in place, so applying a table also has to drop the bindings
    // that were there before.
    table.erase(ActionId::Option1);
    table[ActionId::Option2] = game::MakeBindingList();
    KeyBindingSetup::ApplyKeyTable(0, table);
    EXPECT_FALSE(KeyBindingSetup::HasBinding(0, InputAction::Option1));
    EXPECT_FALSE(KeyBindingSetup::HasBinding(0, InputAction::Option2));
    EXPECT_TRUE(KeyBindingSetup::HasBinding(0, InputAction::Up));

    // A rebind in the applied table reaches the live source without applying again.
    KeyBindingSetup::RebindKey(0, InputAction::Decide, K(KeyCode::K), table);
    // K belongs to no default binding, so Decide can answer only because the source and the table
    // share the same list object.
    script->Tap(KeyCode::K, Next());
    Frames(1);
    EXPECT_TRUE(manager->IsInput(InputAction::Decide, 0));
}

TEST_F(KeyBindingSetupLiveTest, ActionsLeftOutOfAPadTableHaveNoButton) {
    // A saved table that lacks Special1: applying it must not put Special1 on button 0 beside Decide.
    PadLayout table = KeyBindingSetup::DefaultPadTable(1);
    table.erase(ActionId::Special1);
    KeyBindingSetup::ApplyPadTable(table);
    // 999 is the value for "no button". It keeps Special1 apart from button 0, which is a real
    // button and belongs to Decide.
    EXPECT_EQ(pad->GetPadForAction("Special1"), 999);
    EXPECT_EQ(pad->GetPadForAction("Decide"), 0);

    script->PadButton("South", 1.0f, Next(), Next() + 1);
    Frames(1);
    EXPECT_TRUE(manager->IsInput(InputAction::Decide, 1));
    EXPECT_FALSE(manager->IsInput(InputAction::Special1, 1));
    EXPECT_FALSE(manager->IsHeld(InputAction::Special1, 1));

    // The rebinding operation itself still refuses "no button".
    EXPECT_FALSE(KeyBindingSetup::SetPadBinding(InputAction::Decide, 999));
    // Special1 is still known to the pad configuration with 999 as its button, so it can be bound
    // again. Special3 is not known there at all and is refused.
    EXPECT_TRUE(KeyBindingSetup::SetPadBinding(InputAction::Special1, 12));
    EXPECT_FALSE(KeyBindingSetup::SetPadBinding(InputAction::Special3, 4)) << "not in the pad map";
}

TEST_F(KeyBindingSetupLiveTest, ASourceInstallsTheSameDefaultsByItself) {
    game::KeyInputSource fresh;
    fresh.InstallDefaults();
    for (const InputAction* action : InputAction::All()) {
        const auto expected = manager->GetKeySource().GetBindings(action->name());
        const auto actual = fresh.GetBindings(action->name());
        // The loop below indexes both lists with the same i, so a difference in size has to end
        // the test here.
        ASSERT_EQ(actual.size(), expected.size()) << action->name();
        for (std::size_t i = 0; i < actual.size(); ++i) {
            EXPECT_EQ(actual[i].keyCode, expected[i].keyCode);
            EXPECT_EQ(actual[i].device, expected[i].device);
        }
    }
}

TEST(KeyBindingSetupNoManagerTest, OperationsThatNeedTheManager) {
    // The host gives the test a running engine, but no input manager is created in it.
    eng::EngineHost host(testing_support::DefaultTestConfig());
    // The list is valid and not empty, so the refusal comes from the missing manager and not from
    // the arguments.
    EXPECT_FALSE(
        KeyBindingSetup::SetBindings(0, InputAction::Up, game::MakeBindingList({game::KeyBinding(1, 0)})));
    EXPECT_FALSE(KeyBindingSetup::SetPadBinding(InputAction::Up, 4));
    EXPECT_FALSE(KeyBindingSetup::HasBinding(0, InputAction::Up));
    EXPECT_TRUE(game::InputManager::GetBindings(InputAction::Up).empty());
    // Resetting throws where the other operations answer false or empty, so a caller has to make
    // sure the manager exists first.
    EXPECT_THROW(KeyBindingSetup::ResetToDefaults(), eng::NullReferenceException);
}

}  // namespace

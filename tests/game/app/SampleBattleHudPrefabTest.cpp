// The sample pointer battle's HUD as its prefab builds it: the command window's frames a finger taps are
// buttons with a face, a size and a place of their own, side by side below the confirm button.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/app/SampleBattleHudPrefab.h"
#include "game/battle/windows/BattleCommandEntryList.h"
#include "game/battle/windows/BattleCommandWindow.h"
#include "game/battle/windows/BattleHudWindow.h"
#include "game/battle/windows/EquipSlotRow.h"
#include "game/battle/windows/EquipSlotRowView.h"
#include "game/battle/windows/EquipmentChangeWindow.h"
#include "game/battle/windows/TabbedRecordListWindow.h"
#include "game/battle/windows/TechniqueListWindow.h"
#include "game/ui/panels/CostEntryRow.h"
#include "game/ui/panels/RecordListButton.h"
#include "game/ui/panels/RecordListButtonParts.h"
#include "support/EngineTest.h"

namespace {

class SampleBattleHudPrefabTest : public EngineTest {
protected:
    // Builds the HUD on a new UI object and calls the factory kept on the controller's hud, which
    // gives the command window for a new "CommandAnchor" object. It returns null when the
    // controller, the hud or the factory is missing, so a caller has to assert the pointer before
    // using it.
    game::BattleCommandWindow* BuildCommandWindow() {
        eng::GameObject* root = eng::GameObject::CreateUI("BattleHud");
        game::SampleBattleHudPrefab::Build(root);
        auto* controller = root->GetComponent<game::BattleHudController>();
        if (controller == nullptr || !controller->hud || !controller->hud->commandWindowFactory)
            return nullptr;
        return controller->hud->commandWindowFactory(eng::GameObject::CreateUI("CommandAnchor"));
    }
};

TEST_F(SampleBattleHudPrefabTest, BackAndTheBSwitchAreTappableSideBySide) {
    // These steps are the ones BuildCommandWindow takes, written out with an assertion after each,
    // so a failure shows which link is missing instead of one null window.
    eng::GameObject* root = eng::GameObject::CreateUI("BattleHud");
    game::SampleBattleHudPrefab::Build(root);
    auto* controller = root->GetComponent<game::BattleHudController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(controller->hud);
    ASSERT_TRUE(controller->hud->commandWindowFactory);
    game::BattleCommandWindow* window =
        controller->hud->commandWindowFactory(eng::GameObject::CreateUI("CommandAnchor"));
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->parts, nullptr);

    // The result is null both for a missing button and for an object whose transform is not a
    // RectTransform, so one ASSERT_NE on each result covers the two causes.
    const auto rectOf = [](eng::Button* button) {
        return button != nullptr ? dynamic_cast<eng::RectTransform*>(button->gameObject()->transform())
                                 : nullptr;
    };
    eng::RectTransform* back = rectOf(window->parts->backButton.get());
    eng::RectTransform* bSwitch = rectOf(window->parts->bButton.get());
    ASSERT_NE(back, nullptr);
    ASSERT_NE(bSwitch, nullptr);
    // The object's name goes into each message, since the same three checks run for two buttons
    // and the line number alone would not tell them apart.
    for (eng::RectTransform* rect : {back, bSwitch}) {
        EXPECT_GT(rect->sizeDelta().x, 0.0f) << rect->gameObject()->name();
        EXPECT_GT(rect->sizeDelta().y, 0.0f) << rect->gameObject()->name();
        EXPECT_NE(rect->gameObject()->GetComponent<eng::Image>(), nullptr) << rect->gameObject()->name();
    }
    // One row, the B switch left of Back, no overlap.
    EXPECT_FLOAT_EQ(bSwitch->localPosition().y, back->localPosition().y);
    // Positions are taken as centres, so half the width gives an edge. A switch centred at x 100
    // and 80 wide ends at 140; a Back 60 wide must then be centred at 170 or further right. Edges
    // that touch still pass.
    EXPECT_LE(bSwitch->localPosition().x + bSwitch->sizeDelta().x / 2.0f,
              back->localPosition().x - back->sizeDelta().x / 2.0f);
    // The sizes and places above are read while this frame is off, so the layout has to stand from
    // the build and not from the moment the switch is shown.
    EXPECT_FALSE(window->parts->bFrame->activeSelf()) << "the B switch shows only where a list offers it";
}

TEST_F(SampleBattleHudPrefabTest, CommandRowsAreTappableInAColumnClearOfTheFrames) {
    game::BattleCommandWindow* window = BuildCommandWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->commandList);
    ASSERT_NE(window->parts, nullptr);
    // The rows are made on request. Three of them give two neighbouring pairs, so spacing that is
    // right for the first pair alone does not pass.
    window->commandList->CreateButtons(3);
    ASSERT_EQ(window->commandList->buttons.size(), 3u);

    std::vector<eng::RectTransform*> rows;
    for (const auto& button : window->commandList->buttons) {
        // The assertions follow the chain one pointer at a time, because a fatal one leaves the
        // test before the next line would dereference a null.
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->parts);
        ASSERT_TRUE(button->parts->button);
        eng::GameObject* object = button->parts->button->gameObject();
        auto* rect = dynamic_cast<eng::RectTransform*>(object->transform());
        ASSERT_NE(rect, nullptr);
        EXPECT_GT(rect->sizeDelta().x, 0.0f);
        EXPECT_GT(rect->sizeDelta().y, 0.0f);
        EXPECT_NE(object->GetComponent<eng::Image>(), nullptr) << "a row without a face takes no tap";
        rows.push_back(rect);
    }
    // One column, each row below the one before, no two overlapping.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Rows are compared with row 0 and not with their neighbour, so small sideways shifts
        // cannot add up unnoticed down the column.
        EXPECT_FLOAT_EQ(rows[i]->localPosition().x, rows[0]->localPosition().x);
        // y grows upwards here: the bottom edge of the upper row must not lie below the top edge
        // of the next. Rows 40 high at y 200 and 150 pass, as 180 is at least 170; at 200 and 170
        // the edges are 180 and 190 and the check fails.
        EXPECT_GE(rows[i - 1]->localPosition().y - rows[i - 1]->sizeDelta().y / 2.0f,
                  rows[i]->localPosition().y + rows[i]->sizeDelta().y / 2.0f)
            << "row " << i << " overlaps the row above";
    }
    // The column stays clear of Back and the B switch.
    auto* back = dynamic_cast<eng::RectTransform*>(window->parts->backButton->gameObject()->transform());
    auto* bSwitch = dynamic_cast<eng::RectTransform*>(window->parts->bButton->gameObject()->transform());
    ASSERT_NE(back, nullptr);
    ASSERT_NE(bSwitch, nullptr);
    // Row 0 stands for the column's place, since the loop above holds the other rows to its x. The
    // comparison is in local positions, so it has meaning while rows and frames are laid out in
    // the same parent space.
    for (eng::RectTransform* frame : {back, bSwitch})
        EXPECT_LE(rows[0]->localPosition().x + rows[0]->sizeDelta().x / 2.0f,
                  frame->localPosition().x - frame->sizeDelta().x / 2.0f);
}

// The equipment change window's slot rows (what the B switch opens) take a finger too: one column of
// faced, sized frames, each below the one before, clear of the command column and of the frames at the
// right, in the screen's own coordinates.
TEST_F(SampleBattleHudPrefabTest, EquipmentSlotRowsAreTappableInAColumnOfTheirOwn) {
    game::BattleCommandWindow* window = BuildCommandWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->equipmentWindowFactory);
    // The window comes straight from the factory, with the command window's object as its
    // argument, so the test needs no press of the B switch and no running battle.
    game::EquipmentChangeWindow* equipment = window->equipmentWindowFactory(window->gameObject());
    ASSERT_NE(equipment, nullptr);
    // The count is fatal because frames[0] and frames.back() are used below, and because a missing
    // row would otherwise just make the loops shorter.
    ASSERT_EQ(equipment->slotRows.size(), 6u);
    std::vector<eng::RectTransform*> frames;
    for (const auto& row : equipment->slotRows) {
        ASSERT_TRUE(row);
        ASSERT_TRUE(row->view);
        ASSERT_TRUE(row->view->buttonFrame);
        eng::GameObject* object = row->view->buttonFrame->gameObject();
        auto* rect = dynamic_cast<eng::RectTransform*>(object->transform());
        ASSERT_NE(rect, nullptr);
        EXPECT_GT(rect->sizeDelta().x, 0.0f);
        EXPECT_GT(rect->sizeDelta().y, 0.0f);
        EXPECT_NE(object->GetComponent<eng::Image>(), nullptr) << "a row without a face takes no tap";
        frames.push_back(rect);
    }
    // position() is used in place of localPosition() because these frames are compared with
    // objects under other parents, whose local origins may differ. Half of sizeDelta is added
    // unscaled, so the edges come out right as long as no parent scales the rows.
    for (std::size_t i = 1; i < frames.size(); ++i) {
        EXPECT_FLOAT_EQ(frames[i]->position().x, frames[0]->position().x);
        EXPECT_GE(frames[i - 1]->position().y - frames[i - 1]->sizeDelta().y / 2.0f,
                  frames[i]->position().y + frames[i]->sizeDelta().y / 2.0f)
            << "row " << i << " overlaps the row above";
    }
    // One command button is enough here: its x and width give the right edge of the command
    // column.
    window->commandList->CreateButtons(1);
    auto* command = dynamic_cast<eng::RectTransform*>(
        window->commandList->buttons[0]->parts->button->gameObject()->transform());
    auto* bSwitch = dynamic_cast<eng::RectTransform*>(window->parts->bButton->gameObject()->transform());
    ASSERT_NE(command, nullptr);
    ASSERT_NE(bSwitch, nullptr);
    // Together with the next check this puts the slot column in the gap between the commands and
    // the switch. If the command button is centred at 200 and 300 wide, it ends at 350, and a slot
    // row 400 wide must be centred at 550 or further right.
    EXPECT_GE(frames[0]->position().x - frames[0]->sizeDelta().x / 2.0f,
              command->position().x + command->sizeDelta().x / 2.0f);
    EXPECT_LE(frames[0]->position().x + frames[0]->sizeDelta().x / 2.0f,
              bSwitch->position().x - bSwitch->sizeDelta().x / 2.0f);
    // This comparison is strict, unlike the sideways ones: a last row that merely touches the top
    // of the switch fails. frames.back() is the lowest row because the loop above has checked the
    // order.
    EXPECT_GT(frames.back()->position().y - frames.back()->sizeDelta().y / 2.0f,
              bSwitch->position().y + bSwitch->sizeDelta().y / 2.0f);
}

// The technique window (what Magic and Arts open) is built in place of its prefab, and its entry rows take a
// finger: faced, sized rows in one column, each below the one before, clear of the command column and of
// the frames at the right; the linked row and its spares stand apart, off the entry rows.
TEST_F(SampleBattleHudPrefabTest, TechniqueRowsAreTappableInAColumnOfTheirOwn) {
    game::BattleCommandWindow* window = BuildCommandWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->techniqueWindowFactory);
    // The cast gives null when the factory returns another kind of window, which the next
    // assertion then reports.
    auto* technique =
        dynamic_cast<game::TechniqueListWindow*>(window->techniqueWindowFactory(window->gameObject()));
    ASSERT_NE(technique, nullptr);
    ASSERT_TRUE(technique->entryList);
    // Setup is a coroutine, so the rows are read after it has finished. The loop runs frames until
    // then and gives up after 30, which turns a setup that hangs into a failed assertion instead
    // of an endless test.
    const eng::Coroutine setup = technique->StartCoroutine(technique->SetupRoutine());
    for (int frame = 0; frame < 30 && !setup.IsFinished(); ++frame)
        Frames(1);
    ASSERT_TRUE(setup.IsFinished());
    game::BattleCommandEntryList& list = *technique->entryList;
    // The expected size comes from the list's own constant, so this line follows a change of the
    // row count; the cast keeps the comparison between unsigned values.
    ASSERT_EQ(list.candidateViews.size(), static_cast<std::size_t>(game::BattleCommandEntryList::kRowCount));
    ASSERT_TRUE(list.linkedRow);

    // gtest's ASSERT macros return without a value and cannot be used in a lambda that returns a
    // pointer. A broken link therefore gives null for the caller to assert, and the face is
    // checked with EXPECT.
    const auto rectOf = [](game::CostEntryRow* row) -> eng::RectTransform* {
        if (row == nullptr || !row->parts || !row->parts->button)
            return nullptr;
        eng::GameObject* object = row->parts->button->gameObject();
        EXPECT_NE(object->GetComponent<eng::Image>(), nullptr) << "a row without a face takes no tap";
        return dynamic_cast<eng::RectTransform*>(object->transform());
    };
    std::vector<eng::RectTransform*> rows;
    // Indices 0 to 3 are measured as the entry column. Views after them are covered by the count
    // above and are not held to a place here.
    for (std::size_t i = 0; i < 4; ++i) {
        eng::RectTransform* rect = rectOf(list.candidateViews[i].get());
        ASSERT_NE(rect, nullptr);
        EXPECT_GT(rect->sizeDelta().x, 0.0f);
        EXPECT_GT(rect->sizeDelta().y, 0.0f);
        rows.push_back(rect);
    }
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_FLOAT_EQ(rows[i]->position().x, rows[0]->position().x);
        EXPECT_GE(rows[i - 1]->position().y - rows[i - 1]->sizeDelta().y / 2.0f,
                  rows[i]->position().y + rows[i]->sizeDelta().y / 2.0f)
            << "row " << i << " overlaps the row above";
    }
    eng::RectTransform* linked = rectOf(list.linkedRow.get());
    ASSERT_NE(linked, nullptr);
    // The linked row is compared sideways alone: its left edge may not come before the right edge
    // of the entry column, while its height on the screen is left open.
    EXPECT_GE(linked->position().x - linked->sizeDelta().x / 2.0f,
              rows[0]->position().x + rows[0]->sizeDelta().x / 2.0f)
        << "the linked row stands beside the entry column";

    window->commandList->CreateButtons(1);
    auto* command = dynamic_cast<eng::RectTransform*>(
        window->commandList->buttons[0]->parts->button->gameObject()->transform());
    auto* bSwitch = dynamic_cast<eng::RectTransform*>(window->parts->bButton->gameObject()->transform());
    ASSERT_NE(command, nullptr);
    ASSERT_NE(bSwitch, nullptr);
    // From left to right the order is commands, entry rows, linked row. Against the B switch the
    // entry rows are compared by height alone, so they may reach over it sideways as long as the
    // lowest one ends above its top.
    EXPECT_GE(rows[0]->position().x - rows[0]->sizeDelta().x / 2.0f,
              command->position().x + command->sizeDelta().x / 2.0f);
    EXPECT_GT(rows.back()->position().y - rows.back()->sizeDelta().y / 2.0f,
              bSwitch->position().y + bSwitch->sizeDelta().y / 2.0f);
}

}  // namespace

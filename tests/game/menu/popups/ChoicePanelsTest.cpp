/*
 * Tests the choice panels, where a click on a row selects it and a click on the selected row
 * confirms it, along with two small view holders. Rows and panels are assembled by hand, and
 * Initialize has to run before the cursor exists and clicks count. Callbacks write into one shared
 * list, so a test can compare the order of selections and confirmations as well as their number.
 * The fixed panel takes its labels from loaded messages, the list panel from the texts it is
 * given.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/PositionConstraint.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/log/Log.h"
#include "game/menu/popups/ChoiceListPanel.h"
#include "game/menu/popups/ChoiceRow.h"
#include "game/menu/popups/FixedChoicePanel.h"
#include "game/menu/popups/FrameViewHolder.h"
#include "game/menu/popups/LabelSlot.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/FixedText.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/MenuCursor.h"
#include "support/UiObjects.h"

namespace {

using testing_support::Child;

// Button and animator sit on the row object itself, while the label and the cursor anchor are
// children, so hiding the row hides them with it. The kind matters to the fixed panel's test,
// where it decides which callback confirms.
game::ChoiceRow* MakeChoiceRow(eng::GameObject* parent, std::int32_t kind = 0) {
    eng::GameObject* object = Child(parent, "Row");
    auto* row = object->AddComponent<game::ChoiceRow>();
    row->button = object->AddComponent<eng::Button>();
    row->label = Child(object, "Label")->AddComponent<eng::Text>();
    row->animator = object->AddComponent<eng::Animator>();
    row->cursorAnchor = Child(object, "Anchor");
    row->kind = kind;
    return row;
}

std::string ChoiceLabelOf(const game::ChoiceRow* row) {
    return row->label->text();
}

bool ChoiceRowShown(const game::ChoiceRow* row) {
    return row->gameObject()->activeSelf();
}

void ClickChoiceRow(game::ChoiceRow* row) {
    row->button->onClick.Invoke();
}

class ChoicePanelsTest : public CursorFixture {
protected:
    // The panel is returned without Initialize, because some tests check how it behaves before
    // that call or that the call fails.
    game::ChoiceListPanel* MakeListPanel(int rowCount) {
        eng::GameObject* root = Child(parent, "ListPanel");
        auto* panel = root->AddComponent<game::ChoiceListPanel>();
        panel->canvasGroup = root->AddComponent<eng::CanvasGroup>();
        panel->followConstraint = root->AddComponent<eng::PositionConstraint>();
        for (int i = 0; i < rowCount; ++i)
            panel->rows.emplace_back(MakeChoiceRow(root));
        panel->onSelect = [this](std::int32_t index) { calls.push_back("select " + std::to_string(index)); };
        panel->onConfirm = [this](std::int32_t index) {
            calls.push_back("confirm " + std::to_string(index));
        };
        return panel;
    }

    // The sample's English messages, for the fixed panel's texts.
    void LoadMessages() {
        // The language is chosen before the load starts, so that the table is filled with the
        // English texts.
        game::ConfigManager::Instance().SetLanguageId(2);
        auto* messages = eng::GameObject::Create("Managers")->AddComponent<game::MessageTable>();
        messages->Reset();
        eng::Coroutine load = messages->StartCoroutine(messages->LoadRoutine());
        host.RunUntil([&load] { return load.IsFinished(); }, 60);
    }

    std::vector<std::string> calls;
};

TEST_F(ChoicePanelsTest, TextsFillTheRowsInOrderAndHideRowsWithoutText) {
    struct Case {
        std::vector<std::string> texts;
        std::vector<std::string> labels;  // "-": hidden
    };
    // Row i takes text i, and an empty text leaves a gap instead of moving later texts up: with
    // Fight, an empty text and Wait, row 1 is hidden and Wait stays on row 2.
    for (const Case& c : {Case{{"Fight", "Flee"}, {"Fight", "Flee", "-"}},
                          Case{{"Fight", "", "Wait"}, {"Fight", "-", "Wait"}}, Case{{}, {"-", "-", "-"}}}) {
        SCOPED_TRACE(c.texts.size());
        game::ChoiceListPanel* panel = MakeListPanel(3);
        panel->Initialize();
        panel->SetTexts(c.texts);
        for (std::size_t i = 0; i < 3; ++i) {
            game::ChoiceRow* row = panel->rows[i].get();
            EXPECT_EQ(ChoiceRowShown(row), c.labels[i] != "-") << i;
            if (c.labels[i] != "-") {
                EXPECT_EQ(ChoiceLabelOf(row), c.labels[i]) << i;
                // The index is the row's position among all rows, hidden ones included, so a
                // callback's number matches the place of the text in the list.
                EXPECT_EQ(row->index(), static_cast<std::int32_t>(i));
            }
        }
    }
}

TEST_F(ChoicePanelsTest, MoreTextsThanRowsShowTheFirstRowsWorthAndLogTheRest) {
    // Text logging is switched on first, since the test counts the warning about the surplus text.
    game::Log::Instance().SetEnabled(game::LogLevel::Text, true);
    game::ChoiceListPanel* panel = MakeListPanel(3);
    panel->Initialize();
    // Three old texts are put on the rows first, so a call that gave up on four texts would leave
    // them visible.
    panel->SetTexts({"Old", "Older", "Oldest"});
    panel->SetTexts({"One", "Two", "Three", "Four"});
    EXPECT_EQ(ChoiceLabelOf(panel->rows[0].get()), "One")
        << "the previous question's texts are never left on the rows";
    EXPECT_EQ(ChoiceLabelOf(panel->rows[2].get()), "Three");
    EXPECT_EQ(console().Count(eng::LogType::Warning, "Four"), 1u);
}

TEST_F(ChoicePanelsTest, AFirstClickSelectsAndASecondOnTheSameRowConfirms) {
    game::ChoiceListPanel* panel = MakeListPanel(3);
    EXPECT_EQ(panel->GetCursorIndex(), 0) << "before the cursor exists";
    panel->OnRowClicked(1);
    EXPECT_TRUE(calls.empty()) << "a panel without its cursor ignores clicks";

    panel->Initialize();
    panel->SetTexts({"Fight", "Flee", "Wait"});
    // Placing the cursor from code does not report a selection: the recorded calls below begin
    // with the click on row 1.
    panel->SetCursor(0);
    ClickChoiceRow(panel->rows[1].get());
    EXPECT_EQ(panel->GetCursorIndex(), 1);
    EXPECT_TRUE(panel->rows[1]->animator->GetBool(game::ChoiceRow::kSelectedParameter));
    EXPECT_FALSE(panel->rows[0]->animator->GetBool(game::ChoiceRow::kSelectedParameter));
    // The cursor is moved by hanging it under the selected row's anchor, so its parent tells which
    // row it marks.
    EXPECT_EQ(panel->cursor()->transform()->parent(), panel->rows[1]->cursorAnchor->transform());
    ClickChoiceRow(panel->rows[1].get());
    EXPECT_EQ(calls, (std::vector<std::string>{"select 1", "confirm 1"}));

    // An index outside the rows selects none and leaves the cursor under its row.
    panel->SetCursor(5);
    EXPECT_FALSE(panel->rows[1]->animator->GetBool(game::ChoiceRow::kSelectedParameter));
    EXPECT_EQ(panel->cursor()->transform()->parent(), panel->rows[1]->cursorAnchor->transform());
}

TEST_F(ChoicePanelsTest, APanelWithoutRowsCannotBeInitialised) {
    EXPECT_THROW(MakeListPanel(0)->Initialize(), eng::InvalidOperationException);
    // This panel has none of its parts set. The expected exception is the one for missing rows, so
    // that check has to come before the other parts are used.
    auto* fixed = Child(parent, "Fixed")->AddComponent<game::FixedChoicePanel>();
    EXPECT_THROW(fixed->Initialize(), eng::InvalidOperationException);
}

TEST_F(ChoicePanelsTest, OpeningSelectsRowZeroAndTurnsOpaqueOnlyAfterTheFrameEnds) {
    game::ChoiceListPanel* panel = MakeListPanel(2);
    panel->Initialize();
    panel->SetTexts({"Fight", "Flee"});
    panel->Hide();
    // Row 1 is selected while the panel is hidden, so finding 0 after Open shows that opening
    // resets the selection.
    panel->SetCursor(1);
    panel->Open();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(panel->GetCursorIndex(), 0);
    EXPECT_EQ(panel->canvasGroup->alpha(), 0.0f) << "still transparent within the frame of the call";
    // Raycasts are blocked together with the alpha, so the rows take no clicks while they cannot
    // be seen.
    EXPECT_FALSE(panel->canvasGroup->blocksRaycasts());
    Frames(1);
    EXPECT_EQ(panel->canvasGroup->alpha(), 1.0f);
    EXPECT_TRUE(panel->canvasGroup->blocksRaycasts());

    panel->SetVisible(false);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(panel->GetCursorIndex(), 0) << "the selection survives hiding";
}

TEST_F(ChoicePanelsTest, FollowingTwiceLeavesOnlyTheSecondTarget) {
    game::ChoiceListPanel* panel = MakeListPanel(1);
    // The constraint starts disabled and with an offset of 3, so the checks show that following
    // enables it and clears the offset.
    panel->followConstraint->set_enabled(false);
    panel->followConstraint->translationOffset = {3.0f, 0.0f, 0.0f};
    eng::GameObject* first = Child(parent, "First");
    eng::GameObject* second = Child(parent, "Second");
    panel->FollowTarget(first);
    panel->FollowTarget(second);
    // The second call has to replace the first source. With two sources the panel would be pinned
    // between both targets.
    ASSERT_EQ(panel->followConstraint->sourceCount(), 1);
    EXPECT_EQ(panel->followConstraint->GetSource(0).sourceTransform.get(), second->transform());
    EXPECT_EQ(panel->followConstraint->translationOffset.x, 0.0f);
    EXPECT_TRUE(panel->followConstraint->enabled());

    panel->followConstraint = nullptr;
    panel->FollowTarget(first);  // nothing to pin without the constraint
}

TEST_F(ChoicePanelsTest, TheFixedPanelConfirmsKindTwoRowsThroughTheirOwnCallback) {
    eng::GameObject* root = Child(parent, "FixedPanel");
    auto* panel = root->AddComponent<game::FixedChoicePanel>();
    panel->rows.emplace_back(MakeChoiceRow(root, 0));
    // The second row has kind 2, so its confirmation must reach onKind2Confirm and not onConfirm.
    panel->rows.emplace_back(MakeChoiceRow(root, 2));
    panel->highlightMark = Child(root, "Mark")->AddComponent<eng::Image>();
    panel->onSelect = [this](std::int32_t index) { calls.push_back("select " + std::to_string(index)); };
    panel->onConfirm = [this](std::int32_t index) { calls.push_back("confirm " + std::to_string(index)); };
    panel->onKind2Confirm = [this](std::int32_t index) { calls.push_back("kind2 " + std::to_string(index)); };
    // Messages are loaded before Initialize, because that call puts the texts on the rows.
    LoadMessages();
    panel->Initialize();
    EXPECT_EQ(ChoiceLabelOf(panel->rows[0].get()), game::FixedText::Get(game::MessageKeys::Yes));
    EXPECT_FALSE(ChoiceLabelOf(panel->rows[1].get()).empty());

    // Initialize leaves row 0 selected, so this first click already confirms. The click on row 1
    // selects, its repeat confirms through the kind 2 callback, and row 0 then needs a select and
    // a confirm again.
    ClickChoiceRow(panel->rows[0].get());
    ClickChoiceRow(panel->rows[1].get());
    ClickChoiceRow(panel->rows[1].get());
    ClickChoiceRow(panel->rows[0].get());
    ClickChoiceRow(panel->rows[0].get());
    EXPECT_EQ(calls, (std::vector<std::string>{"confirm 0", "select 1", "kind2 1", "select 0", "confirm 0"}));

    panel->HideMark();
    EXPECT_FALSE(panel->highlightMark->gameObject()->activeSelf());
    // Moving the cursor brings back the mark that HideMark switched off.
    panel->ShowCursorAt(1);
    EXPECT_TRUE(panel->highlightMark->gameObject()->activeSelf());
    EXPECT_EQ(panel->GetCursorIndex(), 1);
}

TEST_F(ChoicePanelsTest, TheLabelSlotAndFrameHolderSkipTheirMissingParts) {
    auto* slot = Child(parent, "Slot")->AddComponent<game::LabelSlot>();
    slot->Initialize();
    slot->SetText("skipped");
    slot->label = Child(parent, "Label")->AddComponent<eng::Text>();
    slot->SetText("Ada");
    slot->Clear();
    EXPECT_EQ(slot->label->text(), "");
    EXPECT_FALSE(slot->label->gameObject()->activeSelf());
    // Clear empties the label and also switches its object off; Initialize switches it on again.
    slot->Initialize();
    EXPECT_TRUE(slot->label->gameObject()->activeSelf());

    auto* holder = Child(parent, "Holder")->AddComponent<game::FrameViewHolder>();
    EXPECT_EQ(holder->GetPart(), nullptr);
    // Without a frame view the owner has nowhere to go and the call does nothing, so it is
    // repeated once the view exists.
    holder->SetOwner(slot);
    holder->frameView = game::FrameViewHolder::FrameView{};
    holder->frameView->part = slot->label.get();
    holder->SetOwner(slot);
    EXPECT_EQ(holder->GetPart(), slot->label.get());
    EXPECT_EQ(holder->frameView->frame.owner.get(), slot);
}

}  // namespace

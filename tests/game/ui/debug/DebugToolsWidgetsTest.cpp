/*
 * Tests three debug widgets separately: a log view with a line limit, a confirm dialog and a
 * picker that lists a data table as buttons. Each test wires the widget's parts by hand, drives it
 * through its public calls or button clicks, and reads back text, children or recorded callbacks.
 * The picker tests first write a small table and load it, because Populate builds its buttons from
 * the loaded records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Gui.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/EnumAttributes.h"
#include "game/data/master/EffectKindRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/ui/debug/ButtonListView.h"
#include "game/ui/debug/DebugConfirmDialog.h"
#include "game/ui/debug/DebugRecordPicker.h"
#include "game/ui/debug/LogListView.h"
#include "support/EngineTest.h"

// Declares only the value 1, so a record with another code shows how the picker names an
// undeclared one.
enum class PickerTestCode { First = 1 };

// An explicit specialization must stand in a namespace that encloses the template's own, so this
// cannot move into the unnamed namespace below.
template <>
struct game::EnumDeclaration<PickerTestCode> {
    static std::vector<EnumMemberDeclaration> Members() { return {{PickerTestCode::First, "First"}}; }
};

namespace {

class LogListViewTest : public EngineTest {
protected:
    // All parts, the copy button included, are in place before the first frame runs.
    LogListViewTest() {
        eng::GameObject* object = eng::GameObject::CreateUI("Log");
        view = object->AddComponent<game::LogListView>();
        view->scrollRect = object->AddComponent<eng::ScrollRect>();
        view->text = eng::GameObject::CreateUI("Text")->AddComponent<eng::Text>();
        view->copyButton = eng::GameObject::CreateUI("Copy")->AddComponent<eng::Button>();
        Frames(1);
    }
    game::LogListView* view = nullptr;
};

TEST_F(LogListViewTest, KeepsTheNewest256LinesEachEndedByALineFeedAndScrollsToTheBottom) {
    view->AddLine("a");
    view->AddLine("b");
    EXPECT_EQ(view->GetText(), "a\nb\n");
    // Two lines plus 255 make 257, one more than the view keeps, so exactly the oldest line, "a",
    // is dropped.
    for (int i = 0; i < 255; ++i)
        view->AddLine("line " + std::to_string(i));
    ASSERT_EQ(view->lines.size(), 256u);
    // rfind with start position 0 can match only at the beginning, which makes this a starts-with
    // check.
    EXPECT_EQ(view->GetText().rfind("b\nline 0\n", 0), 0u);  // "a" went
    EXPECT_EQ(std::count(view->GetText().begin(), view->GetText().end(), '\n'), 256);

    // Moves the view away from the bottom first; otherwise the 0 after Clear would prove nothing.
    view->scrollRect->set_verticalNormalizedPosition(1.0f);
    view->Clear();
    EXPECT_EQ(view->GetText(), "");
    EXPECT_FLOAT_EQ(view->scrollRect->verticalNormalizedPosition(), 0.0f);
}

TEST_F(LogListViewTest, AHiddenViewDropsItsLinesAndTheCopyButtonCopiesExactlyTheShownText) {
    // Lines added while the view is hidden are lost, not held back until it shows again. Lines
    // from before stay.
    view->AddLine("kept");
    view->SetVisible(false);
    view->AddLine("dropped");
    view->SetVisible(true);
    EXPECT_EQ(view->GetText(), "kept\n");

    view->copyButton->onClick.Invoke();
    EXPECT_EQ(eng::GUIUtility::systemCopyBuffer(), "kept\n");
}

class DebugDialogsTest : public EngineTest {};

TEST_F(DebugDialogsTest, EveryFirstActionRunsInOrderAndTheDialogCloses) {
    eng::GameObject* object = eng::GameObject::CreateUI("Dialog");
    auto* dialog = object->AddComponent<game::DebugConfirmDialog>();
    dialog->firstButton = eng::GameObject::CreateUI("First")->AddComponent<eng::Button>();
    dialog->secondButton = eng::GameObject::CreateUI("Second")->AddComponent<eng::Button>();
    std::vector<std::string> ran;
    // Each Setup adds its pair of actions to the earlier ones and leaves the dialog hidden, so
    // Show has to follow. One click on the first button then runs "first 1" and "first 2", and no
    // second action.
    dialog->Setup([&] { ran.push_back("first 1"); }, [&] { ran.push_back("second 1"); });
    EXPECT_FALSE(object->activeSelf());
    dialog->Setup([&] { ran.push_back("first 2"); }, [&] { ran.push_back("second 2"); });
    dialog->Show();
    dialog->firstButton->onClick.Invoke();
    EXPECT_EQ(ran, (std::vector<std::string>{"first 1", "first 2"}));
    EXPECT_FALSE(object->activeSelf());
    // A missing action is refused with an exception when the dialog is set up, not when a button
    // is clicked.
    EXPECT_THROW(dialog->Setup([] {}, nullptr), eng::ArgumentNullException);
}

class DebugRecordPickerTest : public CopiedDataTest {
protected:
    // ListTable fixes the record type and the enumeration that names its codes. It must come
    // before Populate, which throws on a picker without a table.
    game::DebugRecordPicker* MakePicker() {
        eng::GameObject* object = eng::GameObject::CreateUI("Picker");
        auto* picker = object->AddComponent<game::DebugRecordPicker>();
        picker->buttonList = eng::GameObject::CreateUI("List")->AddComponent<game::ButtonListView>();
        picker->ListTable<game::EffectKindRecord, PickerTestCode>();
        return picker;
    }
};

TEST_F(DebugRecordPickerTest, OneButtonPerRecordNamedByItsEnumerationAndTheLatestCallbackGetsTheClick) {
    // Record 10 has code 1, declared as "First". Record 11 has code 7, which is undeclared, so its
    // button shows the number itself.
    WriteTable("effect_kind", "id,effectCode,int02\n10,1,0\n11,7,0\n");
    ASSERT_TRUE(LoadAll());
    game::DebugRecordPicker* picker = MakePicker();
    EXPECT_EQ(picker->Populate(), 2);
    eng::Transform* list = picker->buttonList->transform();
    ASSERT_EQ(list->childCount(), 2);
    EXPECT_EQ(list->GetChild(0)->gameObject()->GetComponent<eng::Text>()->text(), "First");
    EXPECT_EQ(list->GetChild(1)->gameObject()->GetComponent<eng::Text>()->text(), "7");

    list->GetChild(1)->gameObject()->GetComponent<eng::Button>()->onClick.Invoke();  // no callback yet
    std::vector<std::int32_t> picked;
    // The earlier click had no receiver and is not delivered afterwards, so the list holds a
    // single 11.
    picker->Show([&](const game::MasterRecord& record) { picked.push_back(record.GetId()); });
    list->GetChild(1)->gameObject()->GetComponent<eng::Button>()->onClick.Invoke();
    EXPECT_EQ(picked, std::vector<std::int32_t>{11});

    // A second fill starts over.
    EXPECT_EQ(picker->Populate(), 2);
    // The children are counted after a frame, by which time the first fill's buttons must be gone:
    // two remain, not four.
    Frames(1);
    EXPECT_EQ(list->childCount(), 2);
}

TEST_F(DebugRecordPickerTest, AnEmptyTableAddsNothingAndAPickerWithoutATableSaysSo) {
    // A header without rows is a valid table: loading succeeds and Populate returns 0.
    WriteTable("effect_kind", "id,effectCode,int02\n");
    ASSERT_TRUE(LoadAll());
    game::DebugRecordPicker* picker = MakePicker();
    EXPECT_EQ(picker->Populate(), 0);
    EXPECT_EQ(picker->buttonList->transform()->childCount(), 0);

    auto* bare = eng::GameObject::CreateUI("Bare")->AddComponent<game::DebugRecordPicker>();
    EXPECT_THROW(bare->Populate(), eng::InvalidOperationException);
}

}  // namespace

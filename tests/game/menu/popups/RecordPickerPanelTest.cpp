// The record picker: six rows copied from their prefab over the character table; a first click on a row
// selects it and shows its description, a second confirms it; SelectById moves the cursor silently.

#include "game/menu/popups/RecordPickerPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/MasterRecord.h"
#include "game/menu/popups/PickerRow.h"
#include "game/menu/popups/PickerRowView.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/MenuCursor.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using game::popups::PickerRow;
using game::popups::RecordPickerPanel;
using testing_support::Child;

// The sample's master data (characters 1 to 7, the first four linked to the four jobs) and English
// messages, the cursors, and the row prefab under the sample's asset name.
class RecordPickerPanelTest : public EngineTest {
protected:
    // The order matters: the registry comes before the loads, the language before the messages,
    // and the row prefab is registered and loaded before a panel can copy it.
    void SetUp() override {
        master_test::InstallRegistry(testing_support::SampleDataRoot());
        game::ConfigManager::Instance().SetLanguageId(2);
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        auto* loader = managers->AddComponent<game::AssetLoader>();
        auto* data = managers->AddComponent<game::MasterData>();
        auto* messages = managers->AddComponent<game::MessageTable>();
        data->Initialize();
        eng::Coroutine load = data->StartCoroutine(data->LoadRoutine());
        // The routine needs frames to advance, so the host runs until it ends. The limit turns a
        // load that hangs into a failure.
        ASSERT_TRUE(host.RunUntil([&load] { return load.IsFinished(); }, 60));
        messages->Reset();
        // The handle is reused for the second load. The lambda below captures it by reference and
        // so watches the new routine.
        load = messages->StartCoroutine(messages->LoadRoutine());
        ASSERT_TRUE(host.RunUntil([&load] { return load.IsFinished(); }, 60));
        cursor_test::LoadCursors(host, loader);

        // The callback builds a row whenever the prefab is made: the view's label and picture, a
        // button, an animator and the anchor that the cursor is later parented to.
        eng::PrefabCatalog::Register("ui/prefabs/ui_popup/PickerRow", [](eng::GameObject* root) {
            auto* row = root->AddComponent<PickerRow>();
            auto* view = root->AddComponent<game::popups::PickerRowView>();
            view->nameLabel = Child(root, "Name")->AddComponent<eng::Text>();
            view->picture = Child(root, "Picture")->AddComponent<eng::RawImage>();
            row->view = view;
            row->button = root->AddComponent<eng::Button>();
            row->animator = root->AddComponent<eng::Animator>();
            row->cursorAnchor = Child(root, "Anchor");
        });
        // The name is looked up by the panel's own group and key constants, so the test loads the
        // same asset that the panel asks for.
        const std::string name = game::NameMapTable::Instance().GetName<eng::GameObject>(
            RecordPickerPanel::kRowGroup, RecordPickerPanel::kRowKey);
        ASSERT_FALSE(name.empty());
        loader->TryLoadByName<eng::GameObject>(RecordPickerPanel::kRowGroup, name, false);
        // Loading is only requested above. The panel is created once the loader reports the row
        // prefab as present.
        ASSERT_TRUE(
            host.RunUntil([&] { return loader->IsLoadedByName(RecordPickerPanel::kRowGroup, name); }, 10));

        panel = eng::GameObject::CreateUI("Picker")->AddComponent<RecordPickerPanel>();
        panel->rowParent = Child(panel->gameObject(), "Rows");
        panel->description = Child(panel->gameObject(), "Description")->AddComponent<eng::Text>();
        panel->mark = Child(panel->gameObject(), "Mark");
        // The two callbacks write to separate lists, which shows whether a click selected or
        // confirmed.
        panel->onSelect = [this](std::int32_t id) { selected.push_back(id); };
        panel->onConfirm = [this](std::int32_t id) { confirmed.push_back(id); };
    }
    // Drops the shared name table so that the next test does not inherit it.
    void TearDown() override { game::NameMapTable::SetInstance(nullptr); }

    // Uses at(), so a position without a row throws instead of reading past the end.
    PickerRow* Row(int position) const { return panel->rows.at(position).get(); }
    std::string Name(int position) const { return Row(position)->view->nameLabel->text(); }
    // The cursor is moved by parenting it to a row's anchor, so its parent tells which row it is
    // on.
    eng::Transform* CursorParent() const { return panel->cursor->transform()->parent(); }

    RecordPickerPanel* panel = nullptr;
    std::vector<std::int32_t> selected;
    std::vector<std::int32_t> confirmed;
};

TEST_F(RecordPickerPanelTest, InitializeShowsTheFirstSixRecordsInTableOrderWithTheCursorOnTheFirst) {
    panel->Initialize();
    ASSERT_EQ(panel->rows.size(), 6u);
    EXPECT_EQ(panel->rowParent->transform()->childCount(), 6);
    for (int i = 0; i < 6; ++i) {
        ASSERT_NE(Row(i)->record(), nullptr);
        // The rows follow the table order and the ids start at 1, so position i holds id i + 1,
        // and id 4 is found at index 3 below.
        EXPECT_EQ(Row(i)->record()->GetId(), i + 1);
    }
    EXPECT_EQ(Name(0), "Warden");
    EXPECT_EQ(Name(3), "Arcanist");
    EXPECT_EQ(CursorParent(), Row(0)->cursorAnchor->transform());
    EXPECT_EQ(panel->GetSelectedId(), 1);
    EXPECT_EQ(panel->IndexOfId(4), 3);
    EXPECT_EQ(panel->IndexOfRecord(Row(2)->record()), 2);
    // Zero is also the index of the first row, so a caller cannot tell "not found" from "first" by
    // this result alone.
    EXPECT_EQ(panel->IndexOfId(7), 0) << "a record past the six rows is on none";
    EXPECT_EQ(panel->IndexOfRecord(nullptr), 0);
}

TEST_F(RecordPickerPanelTest, AFirstClickSelectsAndShowsTheDescriptionASecondConfirms) {
    panel->Initialize();
    // The old text is a marker: the empty description checked below then proves that the click
    // wrote to the label.
    panel->SetDescriptionText("old");
    Row(3)->button->onClick.Invoke();
    EXPECT_EQ(selected, std::vector<std::int32_t>{4});
    EXPECT_TRUE(confirmed.empty());
    EXPECT_EQ(panel->GetSelectedId(), 4);
    EXPECT_TRUE(Row(3)->selected());
    EXPECT_FALSE(Row(0)->selected());
    EXPECT_EQ(CursorParent(), Row(3)->cursorAnchor->transform());
    EXPECT_EQ(panel->description->text(), "") << "the job's description key is empty in the sample";

    // The row is already selected, so this click confirms it and adds nothing to the selected
    // list.
    Row(3)->button->onClick.Invoke();
    EXPECT_EQ(confirmed, std::vector<std::int32_t>{4});
    EXPECT_EQ(selected.size(), 1u);

    // Moving to another row selects again. The earlier confirmation does not carry over, so
    // confirming id 5 would take one more click.
    Row(4)->button->onClick.Invoke();
    EXPECT_EQ(selected.back(), 5);
    EXPECT_EQ(confirmed.size(), 1u);

    // An id the tables lack: an empty description, never a stop.
    panel->SetDescriptionText("old");
    panel->ShowDescriptionById(99);
    EXPECT_EQ(panel->description->text(), "");
}

TEST_F(RecordPickerPanelTest, SelectByIdMovesTheCursorWithoutAnActionAndRefusesAnIdNoRowHolds) {
    panel->Initialize();
    // Id 3 sits in the third row, index 2. Both callback lists stay empty because the call reports
    // to neither.
    panel->SelectById(3);
    EXPECT_EQ(panel->GetSelectedId(), 3);
    EXPECT_TRUE(Row(2)->selected());
    EXPECT_EQ(CursorParent(), Row(2)->cursorAnchor->transform());
    EXPECT_TRUE(selected.empty());
    EXPECT_TRUE(confirmed.empty());
    // Unlike IndexOfId, which falls back to 0, an unknown id is an error here.
    EXPECT_THROW(panel->SelectById(99), eng::InvalidOperationException);

    panel->SetMarkActive(false);
    EXPECT_FALSE(panel->mark->activeSelf());
    panel->SetMarkActive(true);
    EXPECT_TRUE(panel->mark->activeSelf());
}

TEST_F(RecordPickerPanelTest, RowsPastAShortTableHoldNoRecordAndReadAsIdZero) {
    // The rows a table of one record gives: the one, then rows made without a record.
    const game::MasterRecord* first = game::MasterData::Instance()->Get<game::CharacterRecord>(1);
    ASSERT_NE(first, nullptr);
    // This panel is put together by hand and Initialize is not called, because the sample table
    // would fill all six rows.
    auto* shortPanel = eng::GameObject::CreateUI("Short")->AddComponent<RecordPickerPanel>();
    shortPanel->rows.emplace_back(shortPanel->CreateRow(first));
    for (int i = 1; i < 6; ++i)
        shortPanel->rows.emplace_back(shortPanel->CreateRow(nullptr));
    // Without Initialize there is no cursor yet, so one is created on the first row before
    // SetCursor is used.
    shortPanel->cursor = game::MenuCursor::Create(shortPanel->rows[0]->cursorAnchor.get(), false);
    // Row 4 exists but holds no record, so its id reads as 0 and its label and picture stay empty.
    shortPanel->SetCursor(4);
    EXPECT_EQ(shortPanel->GetSelectedId(), 0);
    EXPECT_EQ(shortPanel->rows[4]->view->nameLabel->text(), "");
    EXPECT_EQ(shortPanel->rows[4]->view->picture->texture(), nullptr);
    EXPECT_EQ(shortPanel->IndexOfId(1), 0);
    // Position 9 is past the six rows. It is accepted, and the selected id reads as 0 just as it
    // does for a row without a record.
    shortPanel->SetCursor(9);
    EXPECT_EQ(shortPanel->GetSelectedId(), 0) << "no row at the cursor";
}

}  // namespace

// The member slot panel: four slots copied from their prefab, each with a kind-2 and a kind-1 row; a click
// on a row moves the cursor there and reports (kind, slot index); records fill the slots in order.

#include "game/menu/popups/MemberSlotPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/menu/popups/MemberSlot.h"
#include "game/menu/popups/MemberSlotView.h"
#include "game/menu/popups/SlotChoiceRow.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/MenuCursor.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using testing_support::Child;

game::SlotChoiceRow* BuildRow(eng::GameObject* root) {
    auto* row = root->AddComponent<game::SlotChoiceRow>();
    row->button = root->AddComponent<eng::Button>();
    row->animator = root->AddComponent<eng::Animator>();
    row->frame = Child(root, "Frame");
    row->cursorAnchor = Child(root, "Anchor");
    row->mainLabel = Child(root, "Main")->AddComponent<eng::Text>();
    row->secondLabel = Child(root, "Second")->AddComponent<eng::Text>();
    return row;
}

// The sample's master data (character 1 is Ada, linked to the Warden) and English messages, the cursors,
// and the slot and row prefabs under the sample's asset names.
class MemberSlotPanelTest : public EngineTest {
protected:
    void SetUp() override {
        master_test::InstallRegistry(testing_support::SampleDataRoot());
        game::ConfigManager::Instance().SetLanguageId(2);
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        auto* loader = managers->AddComponent<game::AssetLoader>();
        auto* data = managers->AddComponent<game::MasterData>();
        auto* messages = managers->AddComponent<game::MessageTable>();
        data->Initialize();
        eng::Coroutine load = data->StartCoroutine(data->LoadRoutine());
        ASSERT_TRUE(host.RunUntil([&load] { return load.IsFinished(); }, 60));
        messages->Reset();
        load = messages->StartCoroutine(messages->LoadRoutine());
        ASSERT_TRUE(host.RunUntil([&load] { return load.IsFinished(); }, 60));
        cursor_test::LoadCursors(host, loader);

        eng::PrefabCatalog::Register("ui/prefabs/ui_popup/SlotChoiceRow",
                                     [](eng::GameObject* root) { BuildRow(root); });
        eng::PrefabCatalog::Register("ui/prefabs/ui_popup/MemberSlot", [this](eng::GameObject* root) {
            auto* slot = root->AddComponent<game::MemberSlot>();
            auto* view = root->AddComponent<game::MemberSlotView>();
            view->picture = Child(root, "Picture")->AddComponent<eng::RawImage>();
            if (placeRows) {
                for (int i = 0; i < 2; ++i)
                    view->placedRows.emplace_back(BuildRow(Child(root, "Placed")));
            }
            slot->view = view;
            slot->rowParent = Child(root, "Rows");
        });
        for (const char* key : {game::MemberSlot::kRowKey, game::MemberSlotPanel::kSlotKey}) {
            const std::string name =
                game::NameMapTable::Instance().GetName<eng::GameObject>(game::MemberSlot::kRowGroup, key);
            ASSERT_FALSE(name.empty()) << key;
            loader->TryLoadByName<eng::GameObject>(game::MemberSlot::kRowGroup, name, false);
            ASSERT_TRUE(
                host.RunUntil([&] { return loader->IsLoadedByName(game::MemberSlot::kRowGroup, name); }, 10));
        }
        panel = eng::GameObject::CreateUI("Panel")->AddComponent<game::MemberSlotPanel>();
        panel->slotParent = Child(panel->gameObject(), "Slots");
        panel->onChoice = [this](std::int32_t kind, std::int32_t slot) { choices.emplace_back(kind, slot); };
    }
    void TearDown() override { game::NameMapTable::SetInstance(nullptr); }

    game::SlotChoiceRow* RowOf(int slot, int row) const { return panel->slots.at(slot)->Row(row); }
    std::string MainText(int slot, int row) const { return RowOf(slot, row)->mainLabel->text(); }

    bool placeRows = false;
    game::MemberSlotPanel* panel = nullptr;
    std::vector<std::pair<std::int32_t, std::int32_t>> choices;
};

TEST_F(MemberSlotPanelTest, InitializeMakesFourSlotsOfAKind2AndAKind1RowWithTheCursorOnTheFirst) {
    panel->Initialize();
    ASSERT_EQ(panel->slots.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        game::MemberSlot* slot = panel->slots[i].get();
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->index, i);
        ASSERT_EQ(slot->rows.size(), 2u);
        EXPECT_EQ(slot->rows[0]->entry().kind, 2);
        EXPECT_EQ(slot->rows[1]->entry().kind, 1);
        EXPECT_EQ(slot->rowParent->transform()->childCount(), 2) << "rows copied under the row parent";
        EXPECT_EQ(slot->rows[0]->secondLabel->text(), "Yes");
        EXPECT_EQ(slot->rows[1]->secondLabel->text(), "No");
        EXPECT_EQ(slot->rows[1]->secondLabel->color(),
                  game::UiColorTable::GetColor(game::UiColorTable::kCaption));
    }
    ASSERT_NE(panel->cursor.get(), nullptr);
    EXPECT_EQ(panel->cursor->transform()->parent(), RowOf(0, 0)->cursorAnchor->transform());
}

TEST_F(MemberSlotPanelTest, PlacedRowsAreUsedAndNoneAreCopied) {
    placeRows = true;
    panel->Initialize();
    game::MemberSlot* slot = panel->slots.at(1).get();
    game::MemberSlotView* view = slot->view.get();
    ASSERT_EQ(slot->rows.size(), 2u);
    EXPECT_EQ(slot->rows[0].get(), view->placedRows[0].get());
    EXPECT_EQ(slot->rows[1].get(), view->placedRows[1].get());
    EXPECT_EQ(slot->rowParent->transform()->childCount(), 0);

    // A view that places a single row is a broken prefab, named rather than half-used.
    auto* broken = Child(panel->gameObject(), "Broken")->AddComponent<game::MemberSlot>();
    broken->view = broken->gameObject()->AddComponent<game::MemberSlotView>();
    broken->view->placedRows.emplace_back(BuildRow(Child(broken->gameObject(), "Only")));
    EXPECT_THROW(broken->Setup(0, nullptr), eng::InvalidOperationException);
}

TEST_F(MemberSlotPanelTest, AClickMovesTheCursorToThatRowAndReportsKindAndSlot) {
    panel->Initialize();
    RowOf(2, 1)->button->onClick.Invoke();
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0], std::make_pair(1, 2));
    EXPECT_EQ(panel->currentSlot(), 2);
    EXPECT_EQ(panel->cursor->transform()->parent(), RowOf(2, 1)->cursorAnchor->transform());

    RowOf(3, 0)->button->onClick.Invoke();
    EXPECT_EQ(choices.back(), std::make_pair(2, 3));
    EXPECT_EQ(panel->cursor->transform()->parent(), RowOf(3, 0)->cursorAnchor->transform());

    // Another kind still reaches the owner but leaves the cursor; an index no slot has is refused.
    panel->OnSlotChosen(5, 1);
    EXPECT_EQ(choices.back(), std::make_pair(5, 1));
    EXPECT_EQ(panel->cursor->transform()->parent(), RowOf(3, 0)->cursorAnchor->transform());
    EXPECT_THROW(panel->OnSlotChosen(1, 7), eng::InvalidOperationException);

    panel->CursorToFirst();
    EXPECT_EQ(panel->cursor->transform()->parent(), RowOf(0, 0)->cursorAnchor->transform());
}

TEST_F(MemberSlotPanelTest, RecordsFillTheSlotsInOrderAndAnIdTheTablesLackShowsItsTextOnly) {
    panel->Initialize();
    panel->SetRecords({{1, "Ada"}, {1, "Second"}});
    EXPECT_EQ(MainText(0, 0), "Ada");
    EXPECT_EQ(MainText(0, 1), "Warden");
    EXPECT_EQ(panel->slots[0]->text(), "Ada");
    EXPECT_EQ(MainText(1, 0), "Second");
    for (int slot : {2, 3}) {
        EXPECT_EQ(MainText(slot, 0), "") << "slot " << slot << " left as it was";
        EXPECT_EQ(panel->slots[slot]->record().id, 0);
    }

    // The stored ids come from the player's data: an unknown one keeps the text and drops name and picture.
    RowOf(3, 0)->button->onClick.Invoke();
    panel->SetRecordAndTextAtCurrent({9999, "Stranger"});
    EXPECT_EQ(panel->slots[3]->record().id, 9999);
    EXPECT_EQ(MainText(3, 0), "Stranger");
    EXPECT_EQ(MainText(3, 1), "");
    EXPECT_EQ(panel->slots[3]->view->picture->texture(), nullptr);
}

TEST_F(MemberSlotPanelTest, RowsShowByKindAndRecolourOnlyWhenTheFlagChanges) {
    panel->Initialize();
    game::MemberSlot* slot = panel->slots.at(0).get();
    slot->ShowKind(3);
    EXPECT_TRUE(slot->rows[0]->gameObject()->activeSelf());
    EXPECT_TRUE(slot->rows[1]->gameObject()->activeSelf());
    slot->ShowKind(1);
    EXPECT_FALSE(slot->rows[0]->gameObject()->activeSelf());
    EXPECT_TRUE(slot->rows[1]->gameObject()->activeSelf());
    EXPECT_FALSE(slot->rows[0]->frame->activeSelf()) << "the frame goes with its row";
    slot->ShowKind(2);
    EXPECT_TRUE(slot->rows[0]->gameObject()->activeSelf());
    EXPECT_FALSE(slot->rows[1]->gameObject()->activeSelf());

    slot->SetRow0Text("");
    EXPECT_EQ(MainText(0, 0), "");

    game::SlotChoiceRow* row = RowOf(0, 0);
    const eng::Color normal = game::UiColorTable::GetColor(game::UiColorTable::kNormalText);
    const eng::Color highlight = game::UiColorTable::GetColor(game::UiColorTable::kHighlight);
    row->SetHighlighted(true);
    EXPECT_EQ(row->mainLabel->color(), highlight);
    // A colour set behind the flag's back is not undone by a repeated value, only by the other one.
    row->SetHighlightColour(false);
    row->SetHighlighted(true);
    EXPECT_EQ(row->mainLabel->color(), normal);
    EXPECT_TRUE(row->highlighted());
    row->SetHighlighted(false);
    EXPECT_EQ(row->mainLabel->color(), normal);
    EXPECT_FALSE(row->highlighted());
}

}  // namespace

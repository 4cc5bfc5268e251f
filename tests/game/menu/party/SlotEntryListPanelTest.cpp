#include "game/menu/party/SlotEntryListPanel.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/IdPairRecord.h"
#include "game/menu/party/EntryPanelFixture.h"
#include "game/menu/party/SlotEntryListView.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/VariantImplSelector.h"
#include "game/ui/panels/SlotEntryRow.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace {

using game::SlotEntryListPanel;
using game::UiColorTable;
using panel_test::kAda;
using panel_test::kArts;
using panel_test::kDorn;
using panel_test::kMagic;
using panel_test::kProgress;
using panel_test::kValued;
using panel_test::Packed;

class SlotEntryListPanelTest : public EntryPanelFixture {
protected:
    void SetUp() override {
        EntryPanelFixture::SetUp();
        if (HasFatalFailure())
            return;
        view = MakeView<game::SlotEntryListView>();
        extra = eng::GameObject::CreateUI("Extra");
        panel = eng::GameObject::CreateUI("Panel")->AddComponent<SlotEntryListPanel>();
        panel->view = view;
        panel->extra = extra;
        panel->Setup();
        panel->onIndexChanged = [this](std::int32_t index) { reports.indexes.push_back(index); };
        panel->onDecide = [this](const auto& entry) { reports.decided.push_back(entry); };
    }

    // The listed abilities with whether each row is in the normal colour.
    std::vector<std::pair<int, bool>> Listed() const {
        std::vector<std::pair<int, bool>> listed;
        for (std::size_t i = 0; i < panel->entries.size(); ++i) {
            const auto& row = panel->rows[i];
            listed.emplace_back(
                panel->entries[i]->GetIntA(),
                Packed(row->nameText->color()) == UiColorTable::Get(UiColorTable::kNormalText));
        }
        return listed;
    }
    bool ShowsEmpty() const {
        return !panel->cursor->IsGraphicShown() && !view->root->activeSelf() && !extra->activeSelf() &&
               !view->headerButton->interactable() &&
               Packed(view->headerCaption->color()) == UiColorTable::Get(UiColorTable::kDimmed) &&
               !view->valueText->gameObject()->activeSelf() &&
               !view->valueCaption->gameObject()->activeSelf() &&
               view->emptyText->gameObject()->activeSelf() &&
               view->emptyText->text() == Message(game::MessageKeys::EntryListEmpty);
    }
    void LimitTo(std::int32_t limit) {
        game::ServiceHub::Instance().SetProvider(game::HubSlot::MenuHookH,
                                                 std::make_shared<party_test::LearnLimit>(limit));
    }

    game::SlotEntryListView* view = nullptr;
    eng::GameObject* extra = nullptr;
    SlotEntryListPanel* panel = nullptr;
    panel_test::Reports reports;
};

TEST_F(SlotEntryListPanelTest, NoEntriesOrNoCategoryDisableTheHeaderAndShowTheEmptyText) {
    EXPECT_EQ(panel->rows.size(), 50u);
    for (const int category : {0, kMagic}) {
        panel->SetData(Character(kAda), Category(kArts));
        ASSERT_FALSE(ShowsEmpty());
        EXPECT_TRUE(view->headerButton->interactable());
        panel->SetData(Character(kAda), category == 0 ? nullptr : Category(category));
        EXPECT_TRUE(ShowsEmpty()) << "category " << category;
    }
}

TEST_F(SlotEntryListPanelTest, MoreThanFiftyEntriesMakeTheirRowsOnRefresh) {
    auto lists = InstallOwnLists();
    for (int i = 0; i < 52; ++i)
        lists->list.push_back(Entry(1 + i % 9, 0));
    panel->SetData(Character(kAda), Category(kArts));
    EXPECT_EQ(panel->rows.size(), 52u);
    EXPECT_TRUE(panel->rows[51]->gameObject()->activeSelf());
}

TEST_F(SlotEntryListPanelTest, CategorySevenOfACharacterOutsideTheFormationIsEmptyOrGrey) {
    // Brann (2) stands outside the formation; Dorn inside.
    auto lists = InstallOwnLists();
    lists->list = {Entry(9, 0), Entry(7, 0)};
    panel->SetData(Character(2), Category(kProgress));
    EXPECT_TRUE(panel->entries.empty()) << "an own list of category 7 only for the formation";
    panel->SetData(Character(kDorn), Category(kProgress));
    EXPECT_EQ(Listed(), (std::vector<std::pair<int, bool>>{{7, true}, {9, true}})) << "sorted by ability";
    lists->owns = false;

    game::UserDataManager::Instance().Formation().clear();
    auto dorn = Character(kDorn);
    panel->SetData(dorn, Category(kProgress));
    EXPECT_EQ(Listed(), (std::vector<std::pair<int, bool>>{{7, false}, {8, false}, {9, false}})) << "query";
    dorn->PairGroups()[Category(kProgress)] = {Entry(8, 0)};
    panel->SetData(dorn, Category(kProgress));
    EXPECT_EQ(Listed(), (std::vector<std::pair<int, bool>>{{8, false}, {7, false}, {9, false}})) << "cache";
}

TEST_F(SlotEntryListPanelTest, CategorySevenAppendsTheEntriesInProgressHighestCountFirstAndGrey) {
    LimitTo(10);
    auto dorn = Character(kDorn);
    dorn->Pairs().clear();
    dorn->Pairs() = {Entry(7, 3), Entry(8, 10), Entry(9, 6), Entry(5, 0), Entry(6, 6)};
    panel->SetData(dorn, Category(kProgress));
    EXPECT_EQ(Listed(), (std::vector<std::pair<int, bool>>{{8, true}, {9, false}, {6, false}, {7, false}}));
    EXPECT_TRUE(panel->rows[1]->countText->gameObject()->activeSelf());
    EXPECT_EQ(panel->rows[1]->countText->text(), "6");
    EXPECT_FALSE(panel->rows[0]->countText->gameObject()->activeSelf()) << "a complete entry shows no count";

    panel->SetData(dorn, Category(kValued));
    EXPECT_EQ(Listed(), (std::vector<std::pair<int, bool>>{{8, true}})) << "only 7 appends them";
}

TEST_F(SlotEntryListPanelTest, TheValueLineShowsOnlyForCategoriesSevenAndSeventeenBeforeAnyBattle) {
    ASSERT_EQ(game::VariantImplSelector::InstanceC().Selected(), nullptr) << "no battle has chosen C";
    struct Case {
        int category;
        bool shown;
    };
    for (const Case& c : {Case{kProgress, true}, Case{kValued, true}, Case{kMagic, false}}) {
        panel->SetData(Character(kDorn), Category(c.category));
        panel->Select(2, 0);
        EXPECT_EQ(view->valueText->gameObject()->activeSelf(), c.shown) << c.category;
        EXPECT_EQ(view->valueCaption->gameObject()->activeSelf(), c.shown) << c.category;
        if (c.shown) {
            EXPECT_EQ(view->valueText->text(), "3") << "Spark's cost as the default shows it";
        }
    }
    panel->Select(3, 0);
    EXPECT_FALSE(view->valueText->gameObject()->activeSelf()) << "no entry there";
}

TEST_F(SlotEntryListPanelTest, MovingTheCursorAtOrPastTheRowsHidesItAndDoesNotScroll) {
    auto lists = InstallOwnLists();
    for (int i = 0; i < 3; ++i)
        lists->list.push_back(Entry(1 + i, 0));
    panel->SetData(Character(kAda), Category(kArts));
    panel->Select(1, 0);
    ASSERT_TRUE(panel->cursor->IsGraphicShown());
    const float before = view->scroll->scrollRect->verticalNormalizedPosition();
    panel->MoveCursor(panel->cursor.get(), 50, 2);
    EXPECT_FALSE(panel->cursor->IsGraphicShown());
    EXPECT_EQ(view->scroll->scrollRect->verticalNormalizedPosition(), before);
    EXPECT_EQ(panel->selected, nullptr);
    EXPECT_EQ(reports.indexes.back(), 50);
}

TEST_F(SlotEntryListPanelTest, WithPointerSelectionAnEntryInProgressIsRefusedAndACompleteOneTaken) {
    LimitTo(10);
    auto dorn = Character(kDorn);
    dorn->Pairs() = {Entry(7, 10), Entry(8, 10), Entry(9, 4)};
    panel->onPointerSelect = [this](const auto& entry) { reports.pointed.push_back(entry); };
    panel->SetData(dorn, Category(kProgress));
    panel->Select(0, 0);
    ASSERT_EQ(panel->entries.size(), 3u);

    panel->rows[2]->button->Click();
    EXPECT_EQ(Sounds(4), 1u);
    EXPECT_EQ(panel->cursor->Index(), 0) << "the cursor stays";
    EXPECT_TRUE(reports.pointed.empty());

    panel->rows[1]->button->Click();
    EXPECT_EQ(panel->cursor->Index(), 1);
    EXPECT_EQ(reports.pointed, (std::vector<std::shared_ptr<game::IdPairRecord>>{panel->entries[1]}));
    EXPECT_TRUE(reports.decided.empty()) << "the host decides";
}

TEST_F(SlotEntryListPanelTest, WithoutPointerSelectionClicksMoveOrDecideAndAnUnknownEntryIsRefused) {
    game::UserDataManager::Instance().ReservedIds().push_back(28);  // Frost's item
    panel->SetData(Character(kDorn), Category(kMagic));
    panel->Select(0, 0);
    panel->rows[1]->Click();
    EXPECT_EQ(Sounds(2), 1u);
    EXPECT_EQ(panel->cursor->Index(), 1);
    panel->rows[1]->Click();
    EXPECT_EQ(Sounds(4), 1u) << "Frost is reserved";
    panel->rows[2]->Click();
    panel->rows[2]->Click();
    EXPECT_EQ(reports.decided, (std::vector<std::shared_ptr<game::IdPairRecord>>{panel->entries[2]}));
    panel->selectable.clear();
    panel->Decide();
    EXPECT_EQ(Sounds(4), 2u) << "an entry without a flag may not be decided";
}

TEST_F(SlotEntryListPanelTest, EvaluateSwapWithTwoEntriesOfOneAbilityEvaluatesAnEmptyList) {
    const auto ember = Entry(7, 0);
    const game::OwnedCharacter::PairList list{ember, Entry(8, 0)};
    EXPECT_TRUE(SlotEntryListPanel::EvaluateSwap(1, Category(kMagic), list, ember, Entry(7, 2), 2)
                    .at(Category(kMagic))
                    .empty());
    const auto swapped = SlotEntryListPanel::EvaluateSwap(1, Category(kMagic), list, ember, list[1], 2);
    EXPECT_EQ(swapped.at(Category(kMagic)), (game::OwnedCharacter::PairList{list[1], ember}));
}

}  // namespace

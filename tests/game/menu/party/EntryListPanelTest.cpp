/*
 * Checks an entry list panel from its data to its clicks: which entries SetData lists, which of
 * them can be decided, and what the view, the sounds and the callbacks show. SetData gathers
 * entries from a provider's own list, or from the character's cache and a query, and keeps a
 * usability flag per ability id. Select and row clicks then move the cursor, and Decide consults
 * the flag of the selected entry. The fixture collects the callbacks in `reports`, and the list
 * tests read the rows back by their names.
 */
#include "game/menu/party/EntryListPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/IdPairRecord.h"
#include "game/menu/party/EntryListView.h"
#include "game/menu/party/EntryPanelFixture.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/panels/EntryRow.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using game::EntryListPanel;
using game::UiColorTable;
using panel_test::kAda;
using panel_test::kArts;
using panel_test::kMagic;
using panel_test::Packed;

class EntryListPanelTest : public EntryPanelFixture {
protected:
    void SetUp() override {
        EntryPanelFixture::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so without this test
        // the set-up would go on with missing data, prefabs or messages.
        if (HasFatalFailure())
            return;
        view = MakeView<game::EntryListView>();
        extra = eng::GameObject::CreateUI("Extra");
        panel = eng::GameObject::CreateUI("Panel")->AddComponent<EntryListPanel>();
        panel->view = view;
        panel->extra = extra;
        panel->Setup();
        panel->onIndexChanged = [this](std::int32_t index) { reports.indexes.push_back(index); };
        panel->onDecide = [this](const auto& entry) { reports.decided.push_back(entry); };
        panel->onPointerSelect = [this](const auto& entry) { reports.pointed.push_back(entry); };
    }

    // Rows left over from a longer list stay in `rows` but are inactive, so only the active ones
    // count as listed.
    std::vector<std::string> RowNames() const {
        std::vector<std::string> names;
        for (const auto& row : panel->rows)
            if (row && row->gameObject()->activeSelf())
                names.push_back(row->nameText->text());
        return names;
    }
    // The empty state is several changes at once: cursor, list root and extra part hidden, the
    // empty text shown with its message, and the description cleared. One that is missed makes
    // this false.
    bool ShowsEmpty() const {
        return !panel->cursor->IsGraphicShown() && !view->root->activeSelf() && !extra->activeSelf() &&
               view->emptyText->gameObject()->activeSelf() &&
               view->emptyText->text() == Message(game::MessageKeys::EntryListEmpty) &&
               view->description->text().empty();
    }

    game::EntryListView* view = nullptr;
    eng::GameObject* extra = nullptr;
    EntryListPanel* panel = nullptr;
    panel_test::Reports reports;
};

TEST_F(EntryListPanelTest, SetupMakesTenRowsAndTheDecideHeaderAndHidesBothCursors) {
    EXPECT_EQ(panel->rows.size(), 10u);
    EXPECT_EQ(view->headerCaption->text(), Message(game::MessageKeys::GuideDecide));
    // If this message were empty, the text comparison in ShowsEmpty would also pass for a label
    // that was never written.
    EXPECT_FALSE(Message(game::MessageKeys::EntryListEmpty).empty()) << "the sample has the fixed texts";
    EXPECT_FALSE(panel->cursor->IsGraphicShown());
    EXPECT_FALSE(panel->secondCursor->IsGraphicShown());
}

TEST_F(EntryListPanelTest, AnEmptyListOrNoCategoryShowsTheEmptyText) {
    struct Case {
        const char* what;
        int category;
    };
    for (const Case& c : {Case{"no category", 0}, Case{"a category with no entries of Ada's", kMagic}}) {
        // Each case starts from a filled list, so the empty state has to be reached by clearing
        // what was shown, not just by never filling it.
        panel->SetData(Character(kAda), Category(kArts));
        ASSERT_FALSE(ShowsEmpty());
        panel->SetData(Character(kAda), c.category == 0 ? nullptr : Category(c.category));
        EXPECT_TRUE(ShowsEmpty()) << c.what;
    }
}

TEST_F(EntryListPanelTest, TheQueryListsTheCategorysLearnEntriesCachesThemAndGreysReservedOnes) {
    game::UserDataManager::Instance().ReservedIds().push_back(22);  // Guard's item
    auto ada = Character(kAda);
    panel->SetData(ada, Category(kArts));
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Slash", "Guard"}));
    EXPECT_TRUE(view->root->activeSelf());
    EXPECT_TRUE(extra->activeSelf());
    EXPECT_FALSE(view->emptyText->gameObject()->activeSelf());
    // The flags are keyed by ability id, not by row. Guard is ability 2 and its item is 20 + 2 =
    // 22, the reserved id, so its flag is false; Slash is ability 1 with item 21 and stays true.
    EXPECT_EQ(panel->selectable, (std::map<std::int32_t, bool>{{1, true}, {2, false}}));
    EXPECT_EQ(Packed(panel->rows[0]->nameText->color()), UiColorTable::Get(UiColorTable::kNormalText));
    EXPECT_EQ(Packed(panel->rows[1]->nameText->color()), UiColorTable::Get(UiColorTable::kDimmed));
    ASSERT_NE(panel->GetCachedEntries(), nullptr);
    EXPECT_EQ(*panel->GetCachedEntries(), panel->entries) << "the query's list is cached under the category";

    panel->Select(1, 0);
    EXPECT_EQ(view->description->text(), "Halves the damage taken until the next turn.");
    EXPECT_EQ(panel->selected, panel->entries[1]);
    EXPECT_EQ(reports.indexes.back(), 1);
    EXPECT_TRUE(panel->rows[1]->IsHighlighted());
    EXPECT_FALSE(panel->rows[0]->IsHighlighted());
    // Only places 0 and 1 hold entries, so index 5 must be taken without reading beyond the list.
    panel->Select(5, 0);
    EXPECT_EQ(panel->selected, nullptr) << "past the end: no entry, the description cleared";
    EXPECT_TRUE(view->description->text().empty());
}

TEST_F(EntryListPanelTest, MoreRowsThanTenAreMadeOnRefreshAndKept) {
    auto lists = InstallOwnLists();
    for (int i = 0; i < 12; ++i)
        lists->list.push_back(Entry(1 + i % 9, 0));
    panel->SetData(Character(kAda), Category(kArts));
    ASSERT_EQ(panel->rows.size(), 12u);
    EXPECT_EQ(RowNames().size(), 12u);
    // A Ref turns false once its object is destroyed, so it tells below whether the row was kept
    // or made again.
    const eng::Ref<game::EntryRow> eleventh = panel->rows[11];
    // Changing the provider's list has no effect until the next SetData, which reads it again; the
    // two surplus rows and those beyond the second are then hidden, not destroyed.
    lists->list.resize(2);
    panel->SetData(Character(kAda), Category(kArts));
    EXPECT_EQ(panel->rows.size(), 12u);
    EXPECT_TRUE(eleventh) << "the rows made for a long list stay";
    EXPECT_EQ(RowNames().size(), 2u);
}

TEST_F(EntryListPanelTest, ClicksMoveTheCursorOrDecideAndAlwaysReportThePointerSelection) {
    game::UserDataManager::Instance().ReservedIds().push_back(22);
    panel->SetData(Character(kAda), Category(kArts));
    panel->Select(0, 0);
    const auto slash = panel->entries[0];
    const auto guard = panel->entries[1];

    // A click on a row that is not selected only moves the cursor; a click on the selected row
    // decides. The pointer report comes in both cases, even when the decide is refused.
    panel->rows[1]->button->Click();
    EXPECT_EQ(Sounds(2), 1u) << "another row: the cursor moves with sound 2";
    EXPECT_EQ(panel->cursor->Index(), 1);
    EXPECT_TRUE(reports.decided.empty());
    EXPECT_EQ(reports.pointed, (std::vector<std::shared_ptr<game::IdPairRecord>>{guard}));

    panel->rows[1]->button->Click();
    EXPECT_EQ(Sounds(4), 1u) << "the selected row whose entry is reserved is refused";
    EXPECT_TRUE(reports.decided.empty());
    EXPECT_EQ(reports.pointed.size(), 2u);

    // The cursor is on row 1 here, so the first click moves it to row 0 and the second decides
    // Slash, which adds two pointer reports to the earlier two.
    panel->rows[0]->Click();
    panel->rows[0]->Click();
    EXPECT_EQ(reports.decided, (std::vector<std::shared_ptr<game::IdPairRecord>>{slash}));
    EXPECT_EQ(panel->decided, slash);
    EXPECT_EQ(reports.pointed.size(), 4u);

    EXPECT_FALSE(view->headerButton->Click()) << "the view's reset hid the header";
    // A button on an inactive object takes no click, so the header must be shown before its own
    // decide can be tested.
    view->header->SetActive(true);
    view->headerButton->Click();
    EXPECT_EQ(reports.decided.size(), 2u) << "the header button decides too";
    panel->SetHeaderEnabled(false);
    EXPECT_FALSE(view->headerButton->Click());
    EXPECT_EQ(Packed(view->headerCaption->color()), UiColorTable::Get(UiColorTable::kDimmed));
}

TEST_F(EntryListPanelTest, ARowOrHeaderClickedAfterThePanelWentDoesNothing) {
    panel->SetData(Character(kAda), Category(kArts));
    const eng::Ref<game::EntryRow> row = panel->rows[1];
    // Without this the header click below would be ignored because the header is hidden, and would
    // prove nothing about the destroyed panel.
    view->header->SetActive(true);
    // The rows and the header belong to the view, not to the panel's object, so they outlive it.
    // Their click handlers must therefore notice that the panel is gone.
    eng::Object::DestroyImmediate(panel->gameObject());
    row->button->Click();
    view->headerButton->Click();
    EXPECT_TRUE(reports.pointed.empty());
    EXPECT_EQ(Sounds(2), 0u);
}

TEST_F(EntryListPanelTest, DecideWithoutASelectedEntryIsRefusedAndAnEntryWithoutAFlagIsAnError) {
    panel->SetData(Character(kAda), Category(kMagic));
    panel->Decide();
    EXPECT_EQ(Sounds(4), 1u) << "an empty list has nothing to decide";
    EXPECT_TRUE(reports.decided.empty());

    panel->SetData(Character(kAda), Category(kArts));
    panel->Select(0, 0);
    // The entries stay while their flags go. A missing flag is not read as "not usable": both the
    // decide and the redraw look it up strictly and throw.
    panel->selectable.clear();
    EXPECT_THROW(panel->Decide(), eng::KeyNotFoundException);
    EXPECT_THROW(panel->Refresh(), eng::KeyNotFoundException);
}

TEST_F(EntryListPanelTest, AnEntryWhoseIdsNameNoRecordIsListedGreyWithoutAName) {
    auto lists = InstallOwnLists();
    // Neither 99 nor 98 names a record, yet the entry keeps its place and its raw id 99 becomes
    // the key of a false flag, so the lookup in Decide refuses it and does not throw.
    lists->list = {game::IdPairRecord::FromData({99, 98, 0}), Entry(1, 0)};
    panel->SetData(Character(kAda), Category(kArts));
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"", "Slash"}));
    EXPECT_EQ(panel->selectable, (std::map<std::int32_t, bool>{{99, false}, {1, true}}));
    EXPECT_EQ(Packed(panel->rows[0]->nameText->color()), UiColorTable::Get(UiColorTable::kDimmed));
    panel->Select(0, 0);
    EXPECT_TRUE(view->description->text().empty());
    EXPECT_EQ(view->valueText->text(), "0");
    panel->Decide();
    EXPECT_EQ(Sounds(4), 1u);
    EXPECT_TRUE(reports.decided.empty());
}

TEST_F(EntryListPanelTest, SelectFirstSkipsEmptyPlacesAndHidesTheCursorWhenAllAreEmpty) {
    auto lists = InstallOwnLists();
    // A null entry holds a place in the list, so Entry(2, 0) is at index 1 and SelectFirst has to
    // step over index 0.
    lists->list = {nullptr, Entry(2, 0)};
    panel->SetData(Character(kAda), Category(kArts));
    panel->SelectFirst();
    EXPECT_EQ(panel->cursor->Index(), 1);
    EXPECT_TRUE(panel->cursor->IsGraphicShown());

    // Two null places still make a list of size 2, so SetData keeps the cursor shown; only
    // SelectFirst, finding no entry, hides it.
    lists->list = {nullptr, nullptr};
    panel->SetData(Character(kAda), Category(kArts));
    ASSERT_TRUE(panel->cursor->IsGraphicShown()) << "a list of places is not empty";
    panel->SelectFirst();
    EXPECT_FALSE(panel->cursor->IsGraphicShown());
}

TEST_F(EntryListPanelTest, ACachedListIsFilteredByTheMinimumAndExtendedByNewQueryResults) {
    // The limit sets the minimum count to 5, so a cached entry with count 5 passes and one with
    // count 4 does not.
    game::ServiceHub::Instance().SetProvider(game::HubSlot::MenuHookH,
                                             std::make_shared<party_test::LearnLimit>(5));
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> cached;  // ability, count
        std::vector<int> listed;
    };
    // Cached entries that pass come first in cache order, then the query adds abilities not yet
    // listed. In the third case 2 passes with 5, 1 drops out with 4, and the query brings 1 back
    // behind it: {2, 1}. In the last case nothing passes, so the query's own order {1, 2} remains.
    const std::vector<Case> cases{
        {"both cached and reached", {{2, 5}, {1, 7}}, {2, 1}},
        {"a new query result is appended", {{2, 5}}, {2, 1}},
        {"one below the minimum is left out, then found again by the query", {{2, 5}, {1, 4}}, {2, 1}},
        {"nothing cached reached it", {{1, 0}}, {1, 2}},
    };
    for (const Case& c : cases) {
        auto ada = Character(kAda);
        game::OwnedCharacter::PairList cached;
        for (const auto& [ability, count] : c.cached)
            cached.push_back(Entry(ability, count));
        ada->PairGroups()[Category(kArts)] = cached;
        panel->SetData(ada, Category(kArts));
        std::vector<int> listed;
        for (const auto& entry : panel->entries)
            listed.push_back(entry->GetIntA());
        EXPECT_EQ(listed, c.listed) << c.what;
        // The size is compared with the cached input, not with the listed result: appended or
        // dropped entries change the panel's list but not the number of entries in the cache.
        EXPECT_EQ(ada->PairGroups()[Category(kArts)].size(), c.cached.size())
            << c.what << ": the cache stays";
    }
}

TEST_F(EntryListPanelTest, ReplaceCacheAndGetCachedEntriesWorkOnTheCharactersCache) {
    EXPECT_EQ(panel->GetCachedEntries(), nullptr) << "no character";
    auto ada = Character(kAda);
    panel->SetData(ada, Category(kMagic));
    // An absent character gives null, but a character whose cache lacks the current category is an
    // error, so clearing the groups makes the next call throw.
    ada->PairGroups().clear();
    EXPECT_THROW(panel->GetCachedEntries(), eng::KeyNotFoundException);
    EntryListPanel::Cache replacement;
    replacement[Category(kMagic)] = {Entry(7, 0)};
    panel->ReplaceCache(replacement);
    ASSERT_NE(panel->GetCachedEntries(), nullptr);
    EXPECT_EQ(panel->GetCachedEntries()->size(), 1u);
}

TEST_F(EntryListPanelTest, EvaluateSwapExchangesTheTwoAbilitiesAndTwoOfOneAbilityGiveAnEmptyList) {
    const auto slash = Entry(1, 0);
    const auto guard = Entry(2, 0);
    const auto spark = Entry(9, 0);
    const game::OwnedCharacter::PairList list{slash, nullptr, guard, spark};
    const auto swapped = EntryListPanel::EvaluateSwap(2, 1, Category(kArts), list, slash, guard);
    // Slash and Guard trade places 0 and 2, while the null place and Spark stay where they are.
    EXPECT_EQ(swapped.at(Category(kArts)), (game::OwnedCharacter::PairList{guard, nullptr, slash, spark}));
    // The last argument is a different object with a different count but the same ability 1 as
    // `slash`, so the two are matched by ability, and the category is still present in the result
    // with an empty list.
    const auto same = EntryListPanel::EvaluateSwap(2, 1, Category(kArts), list, slash, Entry(1, 3));
    EXPECT_TRUE(same.at(Category(kArts)).empty());
}

}  // namespace

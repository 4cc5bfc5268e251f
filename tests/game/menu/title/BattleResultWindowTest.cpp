/*
 * Runs the battle result window frame by frame with scripted key taps and checks which pages it
 * goes through, what they show and when it counts as closed. The first tests step a window made by
 * the fixture; the last ones let the host make it from a registered prefab and step it in ordinary
 * frames. A result decides the road: its points fill the summary, while gains and items add pages.
 * A page holds back requests for a short guard time, so the tests let frames pass before they look
 * or press. Close returns a window to idle, ready for its next showing.
 */
#include "game/menu/title/BattleResultWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/menu/owned/RecordRowView.h"
#include "game/menu/party/GainRowsPanel.h"
#include "game/menu/party/ResultWindowFixture.h"
#include "game/menu/party/ResultWindowPrefab.h"
#include "game/menu/title/ObtainedItemsPanel.h"
#include "game/menu/title/ResultListPanel.h"
#include "game/menu/title/ResultListRows.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/ui/managers/CaptionLabel.h"
#include "game/ui/managers/ResultWindowHost.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/KeyGuideEntry.h"
#include "game/ui/widgets/ScrollViewBase.h"

namespace {

using game::title::BattleResultWindow;
using result_test::Member;
using Road = std::vector<std::int32_t>;

class BattleResultWindowTest : public ResultWindowFixture {
protected:
    void SetUp() override {
        ResultWindowFixture::SetUp();
        MakeWindow();
    }

    // A content record (an item, or with kind 4 an entry of an ability).
    static const game::MasterRecord* Content(std::int32_t id) {
        return game::IdPairRecord::FindSecondRecord(id);
    }

    // Makes a new result on each call. The points are the same each time, so only the members and
    // items passed in can change the road through the pages.
    static std::shared_ptr<game::BattleRewardResult> Result(
        std::vector<game::MemberChange> members, std::vector<const game::MasterRecord*> items = {}) {
        auto result = std::make_shared<game::BattleRewardResult>();
        result->points = {120, 45, 0};
        result->changes = std::move(members);
        result->items = std::move(items);
        return result;
    }

    // The list's gained-entry rows built as the sample's prefab builds them.
    void UseBuiltRows() {
        // Has to be set before Open, because the rows are made while the window shows its result.
        window->listPanel->gainedRowMaker = [](eng::GameObject* parent) {
            eng::GameObject* row = eng::GameObject::CreateUI("Row");
            row->transform()->SetParent(parent->transform(), false);
            game::ResultWindowPrefab::BuildGainedEntryRow(row);
            return row->GetComponent<game::title::GainedEntryRow>();
        };
    }

    // Opens the window and taps Decide every 20 frames until it closes (or 600 frames pass); the states
    // it went through after idle, in order.
    Road Walk(const std::shared_ptr<game::BattleRewardResult>& result) {
        // The tests read the state right after Step, so a state that begins and ends within one
        // step would not be on the road.
        window->Open(result, false);
        Road road;
        // The limit ends the loop for a window that never closes; the caller's IsClosed check then
        // reports it.
        for (int frame = 1; frame <= 600 && !window->IsClosed(); ++frame) {
            // Twenty frames between taps outlast a page's guard, which is over within 17 frames in
            // the request test below. The tap is set for the next frame before Step runs that
            // frame.
            if (frame % 20 == 0)
                script->Tap(eng::KeyCode::Return, Next());
            Step();
            // A state is noted only when it differs from the last one noted, so a page that stays
            // for twenty frames appears once.
            if (window->CurrentState() != BattleResultWindow::kIdle &&
                (road.empty() || road.back() != window->CurrentState()))
                road.push_back(window->CurrentState());
        }
        return road;
    }
};

TEST_F(BattleResultWindowTest, ThePagesFollowWhatTheResultHoldsAndOnlyTheLastStateIsClosed) {
    EXPECT_EQ(window->CurrentState(), BattleResultWindow::kIdle);
    EXPECT_FALSE(window->IsClosed()) << "a window never opened is not closed";
    struct Case {
        const char* name;
        std::shared_ptr<game::BattleRewardResult> result;
        Road road;
    };
    // The roads are state numbers: 1 is the summary, 3 the list, 4 the items and 7 closed. A
    // changed member adds 3 and items add 4, and with both the list comes first.
    const Case cases[] = {
        {"nothing to show", Result({Member("Ada", 10, 10)}), {1, 7}},
        {"items only", Result({Member("Ada", 10, 10)}, {Content(1), Content(2)}), {1, 4, 7}},
        {"a changed member", Result({Member("Ada", 10, 12, true)}), {1, 3, 7}},
        {"both", Result({Member("Ada", 10, 12, true)}, {Content(1)}), {1, 3, 4, 7}},
    };
    // One window serves all four cases, so each case also shows that the former showing has left
    // nothing behind that changes the road.
    for (const Case& c : cases) {
        const Road road = Walk(c.result);
        EXPECT_EQ(road, c.road) << c.name;
        EXPECT_TRUE(window->IsClosed()) << c.name;
        window->Close();
        EXPECT_EQ(window->CurrentState(), BattleResultWindow::kIdle) << c.name;
        EXPECT_FALSE(window->IsClosed()) << c.name << ": the next showing does not start closed";
        Step(20);
    }
}

TEST_F(BattleResultWindowTest, TheSummarySaysWhetherAnotherPageFollows) {
    window->Open(Result({Member("Ada", 10, 10)}), false);
    // Sixteen steps without a key bring an opened window to its summary.
    Step(16);
    ASSERT_EQ(window->CurrentState(), BattleResultWindow::kSummary);
    EXPECT_EQ(page->guideEntry->textKey(), game::MessageKeys::At(game::MessageKeys::GuideLastPage));
    EXPECT_FALSE(window->listPanel->gameObject()->activeSelf()) << "no gains: no list";

    window->Close();
    Step(20);
    // The same member with one item added: the summary is no longer the last page, and its guide
    // text has to say so.
    window->Open(Result({Member("Ada", 10, 10)}, {Content(1)}), false);
    Step(16);
    EXPECT_EQ(page->guideEntry->textKey(), game::MessageKeys::At(game::MessageKeys::GuideNextPage));
}

TEST_F(BattleResultWindowTest, ALaterRequestWinsAndWaitsForThePageGuard) {
    window->Open(Result({Member("Ada", 10, 10)}), false);
    Step(16);
    ASSERT_EQ(window->CurrentState(), BattleResultWindow::kSummary);
    // Both requests fall inside the summary's guard. Only one is kept, so the second replaces the
    // first instead of waiting behind it.
    window->RequestState(BattleResultWindow::kItems);
    window->RequestState(BattleResultWindow::kList);
    Step(5);
    EXPECT_EQ(window->CurrentState(), BattleResultWindow::kSummary) << "inside the summary's guard";
    // With the five steps above this makes 17, enough for the guard to run out and the kept
    // request to be carried out.
    Step(12);
    EXPECT_EQ(window->CurrentState(), BattleResultWindow::kList) << "the later request";
    // The guard starts anew with each page, so this request has to wait as well, although the
    // summary's guard is long over.
    window->RequestState(BattleResultWindow::kClosed);
    Step(5);
    EXPECT_EQ(window->CurrentState(), BattleResultWindow::kList) << "inside the new page's guard";
    Step(12);
    EXPECT_EQ(window->CurrentState(), BattleResultWindow::kClosed);
}

TEST_F(BattleResultWindowTest, GainedEntriesFillTheListAndClosingEmptiesIt) {
    UseBuiltRows();
    game::MemberChange ada = Member("Ada", 10, 10);
    // A placeholder id, then an ability's entry (content 21, kind 4), then an ordinary item (kind 1).
    ada.newIds = {0, 21, 1};
    // Ada's value stays at 10, so the new ids alone are what brings up the list.
    window->Open(Result({ada}), false);
    Step(16);
    const auto& rows = window->listPanel->gainedRows();
    // Each id gets a row, even one that cannot be shown, so a row's place matches the place of its
    // id in newIds.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->id, 0);
    EXPECT_EQ(rows[1]->id, 21);
    // "{name} learned {entry}.": the name, the text between, the entry, the text after, in that order.
    const game::title::GainedEntryRowView& parts = *rows[1]->view;
    EXPECT_EQ(parts.nameLabel->text(), "Ada");
    EXPECT_EQ(parts.literal1->text(), " learned ");
    EXPECT_EQ(parts.literal2->text(), ".");
    // The sentence has only two pieces of fixed text, \" learned \" and \".\", so the third label
    // is left over and has to be empty.
    EXPECT_EQ(parts.literal3->text(), "");
    // The texts alone would not reveal a wrong order, so the places among the siblings are
    // compared pair by pair: name, text, entry, text.
    EXPECT_LT(parts.nameLabel->transform()->GetSiblingIndex(),
              parts.literal1->transform()->GetSiblingIndex());
    EXPECT_LT(parts.literal1->transform()->GetSiblingIndex(),
              parts.iconLabel->transform()->GetSiblingIndex());
    EXPECT_LT(parts.iconLabel->transform()->GetSiblingIndex(),
              parts.literal2->transform()->GetSiblingIndex());
    EXPECT_EQ(rows[2]->id, 0) << "a record of another kind leaves its row blank";
    EXPECT_TRUE(window->listPanel->gameObject()->activeSelf());
    window->Close();
    // The rows belong to one showing; left in place they would stand among those of the next
    // result.
    EXPECT_TRUE(window->listPanel->gainedRows().empty());
}

TEST_F(BattleResultWindowTest, AnEntryOfASharedGroupIsListedOnceForTheParty) {
    UseBuiltRows();
    // The two ability records differ in their first column and in column 4: 60 has 504 there and
    // 61 has 505. That difference decides whether an entry counts for the whole party.
    const auto groups = game::MasterRecord::Parse<game::AbilityRecord>(
        "header\n" + party_test::Line<game::AbilityRecord>({{0, 60}, {4, 504}}) + "\n" +
        party_test::Line<game::AbilityRecord>({{0, 61}, {4, 505}}) + "\n");
    struct Case {
        std::int32_t group;
        std::size_t rows;
    };
    // Both members gain content 21. Under group 60 that makes one row for the two of them, under
    // group 61 one row each.
    for (const Case& c : {Case{60, 1}, Case{61, 2}}) {
        std::vector<game::MemberChange> members{Member("Ada", 1, 1), Member("Brann", 1, 1)};
        // Each member gets a pair object of its own, so listing the entry once cannot depend on
        // the two members sharing one pair.
        for (game::MemberChange& member : members)
            member.newPairs.push_back(
                std::make_shared<game::IdPairRecord>(groups->Find(c.group), Content(21), 0));
        window->Open(Result(members), false);
        Step(16);
        EXPECT_EQ(window->listPanel->gainedRows().size(), c.rows) << "group " << c.group;
        window->Close();
        Step(20);
    }
    game::ServiceHub::Instance().SetVariantRules(nullptr);
}

TEST_F(BattleResultWindowTest, TheItemsPageShowsARowPerItemUpToItsRowsWithItsCaptionAndGuide) {
    game::title::ObtainedItemsPanel& items = *window->itemsPanel;
    // The panel is used here without opening the window, so the test has to switch it on itself.
    items.gameObject()->SetActive(true);
    std::vector<const game::MasterRecord*> many;
    // Two items more than there are rows. The ids run 1, 2, 3, 4 and start over at 1, so the same
    // content comes up repeatedly.
    for (std::int32_t i = 0; i < game::ResultWindowPrefab::kItemRows + 2; ++i)
        many.push_back(Content(1 + i % 4));
    struct Case {
        std::vector<const game::MasterRecord*> items;
        std::size_t shown;
    };
    // None, one, and more than fit: the last case must stop at the number of rows and leave the
    // extra items out.
    for (const Case& c :
         {Case{{}, 0}, Case{{Content(2)}, 1}, Case{many, game::ResultWindowPrefab::kItemRows}}) {
        items.Show(c.items, false, [] {});
        // The panel has a fixed set of rows that it switches on and off, so the active ones are
        // counted and not the size of the set.
        std::size_t shown = 0;
        for (const auto& row : items.rows)
            shown += row->gameObject()->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, c.shown) << c.items.size() << " items";
        EXPECT_TRUE(items.caption->label->gameObject()->activeSelf());
        EXPECT_EQ(items.keyGuideEntry->textKey(), game::MessageKeys::At(game::MessageKeys::GuideLastPage));
    }
    // The last case shown began with content 1, so its name stands in the first row.
    EXPECT_EQ(items.rows[0]->rowView->nameView->label->text(), "Herb Tonic");
}

TEST_F(BattleResultWindowTest, TheListShowsArrowsWhereMoreRowsLieAndScrollsAStepOnAPress) {
    game::title::ResultListPanel& list = *window->listPanel;
    list.gameObject()->SetActive(true);
    game::title::ResultListView& view = *list.view;
    eng::ScrollRect& scroll = *view.scrollList->scrollRect;
    const auto shown = [](const auto& part) { return part->gameObject()->activeSelf(); };
    // This result has no gains; the test gives the content its height itself, so the arrows do not
    // depend on real rows.
    list.ShowGainedEntries(*Result({Member("Ada", 1, 1)}));

    struct Case {
        float contentHeight, position;
        bool above, below;
    };
    // Position 1 is the top and 0 the bottom. A height of 50 fits and needs no arrow. At 400 there
    // is more below at the top, more on both sides at 0.5, and more above at the bottom.
    for (const Case& c : {Case{50, 1, false, false}, Case{400, 1, false, true}, Case{400, 0.5f, true, true},
                          Case{400, 0, true, false}}) {
        // The height goes first because the position is a fraction of what sticks out of the view,
        // and so depends on the height.
        scroll.content->set_sizeDelta({100, c.contentHeight});
        scroll.set_verticalNormalizedPosition(c.position);
        // No frame runs in this loop, so the arrows are refreshed by hand after each change.
        list.RefreshArrows();
        EXPECT_EQ(shown(view.moreAboveArrow), c.above) << c.contentHeight << " at " << c.position;
        EXPECT_EQ(shown(view.moreBelowArrow), c.below) << c.contentHeight << " at " << c.position;
        EXPECT_EQ(shown(view.keyGuideEntry), c.contentHeight > 100)
            << "the scroll guide only when rows do not fit";
    }

    // The content still has the height of 400 from the last case, so there is room to scroll down
    // from the top.
    scroll.set_verticalNormalizedPosition(1);
    // No window steps the panel here. Each frame is followed by a Tick by hand, in that order, so
    // that Tick reads the keys of the frame just run.
    for (int i = 0; i < 16; ++i) {
        Frames(1);
        list.Tick();
    }
    // The key stays down beyond the frame of the press, so the checks below can tell the press
    // itself from its repeat.
    script->Hold(eng::KeyCode::DownArrow, Next(), Next() + 3);
    Frames(1);
    list.Tick();
    // One step is a fifth of the way: from 1 at the top to 0.8.
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.8f, 1e-4f) << "a press scrolls at once";
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        list.Tick();
    }
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.8f, 1e-4f) << "the repeat waits about 0.23 s";
}

TEST_F(BattleResultWindowTest, TheGrowthLayoutListsEachMembersRaisedKindsAndItsGradeWhenTheRuleShowsIt) {
    // Like the gained rows, the growth rows need their maker before the window opens.
    window->listPanel->growthRowMaker = [](eng::GameObject* parent) {
        eng::GameObject* row = eng::GameObject::CreateUI("Row");
        row->transform()->SetParent(parent->transform(), false);
        game::ResultWindowPrefab::BuildGrowthTextRow(row);
        return row->GetComponent<game::title::GrowthTextRow>();
    };
    // Replaces the rules with a set that turns the grade rows off; the case without any rules
    // shows them.
    struct NoLevelRows : game::VariantRules {
        std::int32_t VariantId() const override { return 0; }
        bool ShowsResultLevelRows() const override { return false; }
    };
    for (bool gradeShown : {true, false}) {
        // The hub is shared by the whole program, so the rules have to be in place before Open
        // fills the list.
        game::ServiceHub::Instance().SetVariantRules(gradeShown ? nullptr : std::make_shared<NoLevelRows>());
        game::MemberChange ada = Member("Ada", 10, 10);
        // Two raised kinds make two rows and the raised level value a third. Brann has nothing
        // raised and adds none, so there are 3 rows with the grade and 2 without it.
        ada.raisedKinds = {0, 7};
        ada.levelValueRaised = true;
        auto result = Result({ada, Member("Brann", 10, 10)});
        // This flag makes the window open on the growth summary instead of the usual one.
        result->layoutFlag = 1;
        window->Open(result, false);
        Step(16);
        ASSERT_EQ(window->CurrentState(), BattleResultWindow::kGrowthSummary);
        const auto& rows = window->listPanel->growthRows();
        ASSERT_EQ(rows.size(), gradeShown ? 3u : 2u);
        EXPECT_EQ(rows[0]->view->nameLabel->text(), "Ada");
        EXPECT_EQ(rows[0]->view->iconLabel->label->text(), "Blades");
        EXPECT_EQ(rows[0]->view->textLabel->text(), "rose.");
        EXPECT_EQ(rows[1]->view->iconLabel->label->text(), "Craft") << "a kind past 6";
        if (gradeShown) {
            EXPECT_FALSE(rows[2]->view->nameLabel->gameObject()->activeSelf())
                << "the name is in the sentence";
            // Searching backwards from position 0 can match only at the very start, so a result of
            // 0 means the sentence begins with these words. The grade that follows is not
            // compared.
            EXPECT_EQ(rows[2]->view->textLabel->text().rfind("Ada reached grade ", 0), 0u)
                << rows[2]->view->textLabel->text();
        }
        window->Close();
        Step(20);
    }
}

// The lookup is static and needs neither a window nor master data, so this test does without the
// fixture.
TEST(GrowthTextRowTest, EachKindHasItsNameAndAnyOtherKindTheSharedOne) {
    struct Case {
        std::int32_t kind, place;
    };
    // The places do not follow the order of the kinds: 0 gives 459 but 1 gives 458, so they cannot
    // be worked out by adding a constant. Kinds 7 and 8 lie past the named ones and -1 before
    // them; all three share 457.
    for (const Case& c : {Case{0, 459}, Case{1, 458}, Case{2, 462}, Case{3, 461}, Case{4, 460}, Case{5, 463},
                          Case{6, 464}, Case{7, 457}, Case{8, 457}, Case{-1, 457}})
        EXPECT_EQ(game::title::GrowthTextRow::KindNamePlace(c.kind), c.place) << c.kind;
}

// The host makes the sample's window from the asset-name table and drives a won battle's result to its end.
class ResultWindowHostTest : public ResultWindowFixture {
protected:
    // Makes no window, unlike the fixture above, since making it is the host's work. The name
    // table has to be in place first, because the prefab's name is looked up there by group and
    // key.
    void SetUp() override {
        ResultWindowFixture::SetUp();
        game::NameMapTable::SetInstance(game::NameMapTable::FromJson(
            master_test::ReadFile(testing_support::SampleDataRoot() / "ui" / "name_map.json")));
        resultHost = eng::GameObject::Create("ResultHost")->AddComponent<game::ResultWindowHost>();
        resultHost->windowRoot = eng::GameObject::CreateUI("ResultRoot");
        // The root starts hidden, so finding it active later shows that the host switched it on.
        resultHost->windowRoot->SetActive(false);
    }
    // Kept apart from LoadPrefab so that a test can register the prefab and leave the loading to
    // the host.
    static void RegisterPrefab() {
        eng::PrefabCatalog::Register("ui/prefabs/ui_battle_window/MenuB/Battle/ResultWindow",
                                     game::ResultWindowPrefab::BuildWindow);
    }
    // Takes the name from the same group and key the host uses, then waits until the loader has
    // it. The function returns void because ASSERT_TRUE leaves it with a plain return.
    void LoadPrefab() {
        RegisterPrefab();
        const std::string name = game::NameMapTable::Instance().GetName<eng::GameObject>(
            game::ResultWindowHost::kPrefabGroup, game::ResultWindowHost::kPrefabKey);
        loader->TryLoadByName<eng::GameObject>(game::ResultWindowHost::kPrefabGroup, name, false);
        ASSERT_TRUE(host.RunUntil(
            [&] { return loader->IsLoadedByName(game::ResultWindowHost::kPrefabGroup, name); }, 10));
    }
    // True means that the routine came to its end in time, not that a window was made: it is also
    // true when no prefab exists.
    bool Load() {
        bool loaded = false;
        resultHost->StartCoroutine(resultHost->LoadRoutine([&] { loaded = true; }));
        return host.RunUntil([&] { return loaded; }, 60);
    }
    bool LogHas(const std::string& text) {
        for (const auto& entry : console().entries())
            if (entry.text.find(text) != std::string::npos)
                return true;
        return false;
    }

    game::ResultWindowHost* resultHost = nullptr;
};

TEST_F(ResultWindowHostTest, AWonBattlesResultIsShownCountedAndClosedThroughTheHost) {
    LoadPrefab();
    EXPECT_FALSE(resultHost->IsWindowDone()) << "before the load";
    ASSERT_TRUE(Load());
    // The host hands out the window by a more general type, so the cast also checks that the right
    // kind was made.
    auto* made = dynamic_cast<BattleResultWindow*>(resultHost->window());
    ASSERT_NE(made, nullptr);
    auto* shownPage = dynamic_cast<game::ResultWindow*>(made->pageView.get());

    game::UserDataManager& user = game::UserDataManager::Instance();
    // Read before Show, so the test checks the increase and not a total that depends on the user
    // data.
    const std::int32_t wins = user.GetVictoryCount();
    auto result = std::make_shared<game::BattleRewardResult>();
    result->points = {36, 18, 0};
    // Both go from 10 to 46, a gain of 36 that matches the first of the points.
    result->changes = {Member("Ada", 10, 46), Member("Brann", 10, 46)};
    resultHost->Show(result, false);
    EXPECT_EQ(user.GetVictoryCount(), wins + 1);
    EXPECT_TRUE(resultHost->windowRoot->activeSelf());

    // The host steps the window by itself, and an Advance in the same frame adds no step.
    Frames(20);
    // Twenty frames have already stepped the window to its summary; this extra call must not push
    // it further.
    resultHost->Advance();
    ASSERT_EQ(made->CurrentState(), BattleResultWindow::kSummary);
    EXPECT_EQ(shownPage->pointsPanel->value1->text(), "36");
    EXPECT_EQ(shownPage->gainRowsPanel->rows[1]->view->nameText->text(), "Brann");
    EXPECT_FALSE(resultHost->IsWindowDone());

    bool done = false;
    // Nothing calls Advance in this loop, so the window reaches its end only through the host's
    // own stepping in each frame.
    for (int frame = 1; frame <= 300 && !done; ++frame) {
        if (frame % 20 == 0)
            script->Tap(eng::KeyCode::Return, Next());
        Frames(1);
        done = resultHost->IsWindowDone();
    }
    EXPECT_TRUE(done);
    // The gain shown has run down to 0 by the time the window is done.
    EXPECT_EQ(shownPage->gainRowsPanel->rows[0]->view->gainText->text(), "0");
    // Hiding also puts the window back to idle, so IsWindowDone turns false again and the next
    // battle does not end at once.
    resultHost->Hide();
    EXPECT_FALSE(resultHost->windowRoot->activeSelf());
    EXPECT_FALSE(resultHost->IsWindowDone()) << "closed for the next showing";
}

TEST_F(ResultWindowHostTest, AShowBeforeTheWindowIsMadeMakesItAndOpensItThen) {
    // The prefab is only registered, not loaded, so there is no window yet when Show is called.
    RegisterPrefab();
    auto result = std::make_shared<game::BattleRewardResult>();
    result->points = {36, 18, 0};
    result->changes = {Member("Ada", 10, 46)};
    // The host has to keep the result until the window exists, and must not report done meanwhile,
    // or the battle would go on without showing it.
    resultHost->Show(result, false);
    EXPECT_FALSE(resultHost->IsWindowDone());
    ASSERT_TRUE(host.RunUntil(
        [&] {
            // Asked for again on each pass, because the window is null until the host has made it.
            auto* made = dynamic_cast<BattleResultWindow*>(resultHost->window());
            return made != nullptr && made->CurrentState() == BattleResultWindow::kSummary;
        },
        60));
    auto* made = dynamic_cast<BattleResultWindow*>(resultHost->window());
    // The window holds the very object given to Show, not one with equal values.
    EXPECT_EQ(made->result(), result);
    EXPECT_FALSE(resultHost->IsWindowDone());
}

TEST_F(ResultWindowHostTest, AWindowThatCannotBeMadeIsNamedAndDoesNotHoldTheBattle) {
    // No prefab is registered: the host, shown before any load, tries once, names what it missed and lets
    // the battle go on.
    EXPECT_FALSE(resultHost->IsWindowDone()) << "not shown yet";
    resultHost->Show(false);
    // With no window to wait for, done has to turn true by itself; otherwise the battle would wait
    // forever.
    EXPECT_TRUE(host.RunUntil([&] { return resultHost->IsWindowDone(); }, 30));
    EXPECT_EQ(resultHost->window(), nullptr);
    // The message gives group and key, which is what one needs to find the missing entry.
    EXPECT_TRUE(LogHas("ui_battle_window/ResultWindow"));
    ASSERT_TRUE(Load()) << "a later load ends too";
}

}  // namespace

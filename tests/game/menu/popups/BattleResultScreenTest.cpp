/*
 * Walks the battle result screen through its numbered states and checks which pages it visits,
 * where it docks, when it drops input and how the quit question holds it. A recording panel stands
 * in for the first, second and alternate pages, while the items page and the detail list use rows
 * from the prefab builders. Setup takes a reward result, passing frames carry out requested
 * states, and input ends the current page through the callback it was opened with. Two tests drive
 * the items page and the detail list directly, without the screen.
 */
#include "game/menu/popups/BattleResultScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/data/master/IdPairRecord.h"
#include "game/menu/owned/RecordRowView.h"
#include "game/menu/party/ResultWindowFixture.h"
#include "game/menu/party/ResultWindowPrefab.h"
#include "game/menu/popups/ObtainedItemsPanel.h"
#include "game/menu/popups/ResultDetailPanel.h"
#include "game/menu/title/BattleResultWindow.h"
#include "game/menu/title/ObtainedItemsPanel.h"
#include "game/menu/title/ResultListRows.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/ui/managers/CaptionLabel.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ButtonPopup.h"
#include "game/ui/widgets/PopupFixture.h"

namespace {

using game::popups::BattleResultScreen;
using result_test::Member;

// A page panel that names the pages it was asked for and ends the current page on Advance.
class RecordingPages : public game::popups::ResultPagePanel {
public:
    std::vector<std::string> shown;
    int advances = 0;

    void ShowFirstPage(Result, std::function<void()> onDone) override { Begin("first", std::move(onDone)); }
    void ShowSecondPage(Result, std::function<void()> onDone) override { Begin("second", std::move(onDone)); }
    void ShowAlternatePage(Result, std::function<void()> onDone) override {
        Begin("alternate", std::move(onDone));
    }
    void Advance() override {
        ++advances;
        // std::exchange empties the member before the callback runs, so a callback that opens the
        // next page can store its own without losing it afterwards. With no page open nothing
        // runs.
        if (done_)
            std::exchange(done_, nullptr)();
    }
    std::string TypeName() const override { return "RecordingPages"; }

private:
    // The page stays open until Advance. Beginning another page before that replaces the stored
    // callback, and the earlier one never runs.
    void Begin(const std::string& page, std::function<void()> onDone) {
        shown.push_back(page);
        done_ = std::move(onDone);
    }
    std::function<void()> done_;
};

// The screen over a recording page panel, the items page (rows and header as the sample's result window
// builds them) and the sample's result list, set up by the engine.
class PopupsBattleResultScreenTest : public ResultWindowFixture {
protected:
    void SetUp() override {
        ResultWindowFixture::SetUp();
        eng::GameObject* parts = eng::GameObject::CreateUI("Parts");
        game::ResultWindowPrefab::BuildWindow(parts);
        auto* built = parts->GetComponent<game::title::BattleResultWindow>();
        list = eng::GameObject::CreateUI("Details")->AddComponent<game::popups::ResultDetailPanel>();
        list->content = eng::GameObject::CreateUI("Content");
        // Both makers build a fresh object under the parent they are given and return its row
        // component, which is what the list keeps and the tests count.
        list->resultRowMaker = [](eng::GameObject* parent) {
            eng::GameObject* row = Child(parent);
            game::ResultWindowPrefab::BuildGrowthTextRow(row);
            return row->GetComponent<game::title::GrowthTextRow>();
        };
        list->learnedRowMaker = [](eng::GameObject* parent) {
            eng::GameObject* row = Child(parent);
            game::ResultWindowPrefab::BuildGainedEntryRow(row);
            return row->GetComponent<game::title::GainedEntryRow>();
        };
        eng::GameObject* root = eng::GameObject::CreateUI("ResultScreen");
        pages = eng::GameObject::CreateUI("Pages")->AddComponent<RecordingPages>();
        items = eng::GameObject::CreateUI("Items")->AddComponent<game::ObtainedItemsPanel>();
        items->header = built->itemsPanel->caption;
        items->rows = built->itemsPanel->rows;
        screen = root->AddComponent<BattleResultScreen>();
        screen->pagePanel = pages;
        screen->itemsPanel = items;
        screen->detailList = list;
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a screen
        // that never became ready.
        ASSERT_TRUE(host.RunUntil([&] { return screen->IsReady(); }, 30));
    }

    static eng::GameObject* Child(eng::GameObject* parent) {
        eng::GameObject* row = eng::GameObject::CreateUI("Row");
        row->transform()->SetParent(parent->transform(), false);
        return row;
    }
    // One member, Ada, and itemCount entries that point to the same record. The flag chooses the
    // opening page, a changed member adds the second page and a count above zero adds the items
    // page.
    static std::shared_ptr<game::BattleRewardResult> Result(bool flag, bool changed, std::size_t itemCount) {
        auto result = std::make_shared<game::BattleRewardResult>();
        result->layoutFlag = flag ? 1 : 0;
        result->changes = {Member("Ada", 10, 10, changed)};
        for (std::size_t i = 0; i < itemCount; ++i)
            result->items.push_back(Item());
        return result;
    }
    static const game::MasterRecord* Item() { return game::IdPairRecord::FindSecondRecord(2); }

    // Taps once a frame until the screen has finished (or 40 frames pass); the states it went through.
    std::vector<std::int32_t> Walk() {
        std::vector<std::int32_t> road;
        // Needs a screen that is not finished yet: the first pass puts an entry into road, and
        // road.back() after the loop relies on it.
        for (int frame = 0; frame < 40 && !screen->IsFinished(); ++frame) {
            Frames(1);
            // A state that lasts several frames is noted once, but returning to an earlier state
            // would add it again.
            if (road.empty() || road.back() != screen->CurrentState())
                road.push_back(screen->CurrentState());
            screen->InvokeInputAction();
        }
        // The loop leaves as soon as the screen reports itself finished, which can be before its
        // last state was sampled. One more frame and comparison catch that state.
        Frames(1);
        if (road.back() != screen->CurrentState())
            road.push_back(screen->CurrentState());
        return road;
    }
    std::size_t ShownItemRows() const {
        std::size_t shown = 0;
        for (const auto& row : items->rows)
            shown += row->gameObject()->activeSelf() ? 1 : 0;
        return shown;
    }

    RecordingPages* pages = nullptr;
    game::ObtainedItemsPanel* items = nullptr;
    game::popups::ResultDetailPanel* list = nullptr;
    BattleResultScreen* screen = nullptr;
};

TEST_F(PopupsBattleResultScreenTest, ThePagesFollowTheFlagTheChangedMembersAndTheItems) {
    struct Case {
        bool flag, changed;
        std::size_t items;
        std::vector<std::int32_t> road;
    };
    // For {true, true, 2} the flag opens state 3 instead of 1, the changed member adds 2, the
    // items add 4, and 5 ends the walk. With nothing set the road is just 1, 5.
    const std::vector<Case> cases{
        {false, false, 0, {1, 5}},    {true, false, 0, {3, 5}},      {false, true, 0, {1, 2, 5}},
        {false, false, 2, {1, 4, 5}}, {true, true, 2, {3, 2, 4, 5}},
    };
    for (const Case& c : cases) {
        // One screen serves all the cases, so the end state of the case before is cleared and
        // given a frame before the next Setup.
        screen->Reset();
        Frames(1);
        const std::int32_t first = screen->Setup(Result(c.flag, c.changed, c.items), true);
        EXPECT_EQ(first, c.road.front());
        EXPECT_EQ(Walk(), c.road) << c.flag << c.changed << c.items;
    }
}

TEST_F(PopupsBattleResultScreenTest, TheSideSetsTheAnchorPresetThePivotAndTheOffset) {
    struct Case {
        bool right;
        int preset;
        float pivotX;
    };
    for (const Case& c : {Case{true, 5, 1.0f}, Case{false, 3, 0.0f}}) {
        screen->SetSide(c.right);
        auto* rect = screen->GetComponent<eng::RectTransform>();
        // The expected anchors come from the same helper on a spare rect, so the test pins the
        // preset number and not the anchor values behind it. The y offset of 98 must be the same
        // on both sides.
        auto* expected = eng::GameObject::CreateUI("Expected")->GetComponent<eng::RectTransform>();
        game::UiExtensions::SetAnchorPreset(expected, c.preset, 0, 98);
        EXPECT_EQ(rect->anchorMin(), expected->anchorMin()) << c.right;
        EXPECT_EQ(rect->anchorMax(), expected->anchorMax()) << c.right;
        EXPECT_EQ(rect->pivot(), eng::Vector2(c.pivotX, 0.5f));
        EXPECT_EQ(rect->anchoredPosition(), eng::Vector2(0.0f, 98.0f));
    }
}

TEST_F(PopupsBattleResultScreenTest, ABlockedScreenIgnoresAdvancesAndItemConfirms) {
    screen->Setup(Result(false, false, 1), false);
    Frames(1);
    ASSERT_EQ(screen->CurrentState(), BattleResultScreen::kFirstPage);
    // The request alone must stop input: no frame has passed, so the first page is still current
    // when the input arrives. One frame later the block itself is current and the input is tried
    // again.
    screen->RequestState(BattleResultScreen::kBlocked);
    screen->InvokeInputAction();
    EXPECT_EQ(pages->advances, 0) << "requested block";
    Frames(1);
    screen->InvokeInputAction();
    EXPECT_EQ(pages->advances, 0) << "current block";

    // A new request leads out of the block. The items page ignores Confirm until it has been
    // stepped, so frames pass here before the screen is blocked again.
    screen->RequestState(BattleResultScreen::kItemsPage);
    Frames(2);
    ASSERT_EQ(screen->CurrentState(), BattleResultScreen::kItemsPage);
    screen->RequestState(BattleResultScreen::kBlocked);
    screen->InvokeInputAction();
    Frames(2);
    EXPECT_EQ(screen->CurrentState(), BattleResultScreen::kBlocked) << "the item confirm was ignored";
}

TEST_F(PopupsBattleResultScreenTest, TheAlternatePageListsGainsOnlyWhenAMemberGained) {
    // Both passes open the alternate page and differ in raisedKinds alone: the entries 0 and 9
    // must give two rows, and no entries must leave the list hidden and empty.
    for (bool gained : {true, false}) {
        auto result = Result(true, false, 0);
        if (gained)
            result->changes[0].raisedKinds = {0, 9};
        screen->Reset();
        Frames(1);
        screen->Setup(result, true);
        Frames(1);
        ASSERT_EQ(screen->CurrentState(), BattleResultScreen::kAlternatePage);
        EXPECT_EQ(list->gameObject()->activeSelf(), gained);
        EXPECT_EQ(list->resultRows().size(), gained ? 2u : 0u);
    }
}

TEST_F(PopupsBattleResultScreenTest, TheDetailListFillsAtOnceButEntersItsStateOnlyAfterItsGuard) {
    // Each field feeds its own kind of row: one raised kind gives one gains row, the raised level
    // one level row, and the two new ids two learned rows. Brann has no change and adds no row.
    game::MemberChange ada = Member("Ada", 10, 10);
    ada.raisedKinds = {0};
    ada.levelValueRaised = true;
    ada.newIds = {0, 0};
    game::BattleRewardResult result;
    result.changes = {ada, Member("Brann", 10, 10)};
    bool called = false;
    list->Init();
    list->ShowGains(result, [&called] { called = true; });
    ASSERT_EQ(list->resultRows().size(), 1u) << "a raised kind, no grade row among the gains";
    EXPECT_EQ(list->RequestedState(), 1);
    list->Tick();
    EXPECT_EQ(list->CurrentState(), 0) << "the first 0.23 s only advance the guard";
    // Each pass lets a frame go by and steps the list once. The bound of 30 keeps a guard that
    // never runs out from hanging the test.
    for (int frame = 0; frame < 30 && list->CurrentState() == 0; ++frame) {
        Frames(1);
        list->Tick();
    }
    EXPECT_EQ(list->CurrentState(), 1);
    EXPECT_FALSE(called) << "the callback is the owner's";

    list->ShowLearned(result, {});
    EXPECT_EQ(list->learnedRows().size(), 2u) << "a blank row per gained id 0";
    EXPECT_EQ(list->resultRows().size(), 1u) << "the other family stays";
    // Gains and levels share resultRows. The count stays 1 because the level row replaces the
    // gains row; had it been added, there would be 2.
    list->ShowLevels(result, {});
    EXPECT_EQ(list->resultRows().size(), 1u) << "Ada's grade row";
    struct NoLevelRows : game::VariantRules {
        std::int32_t VariantId() const override { return 0; }
        bool ShowsResultLevelRows() const override { return false; }
    };
    // The hub is a singleton, so the override is taken out right after the one call that needs it.
    // Left in place it would reach later tests.
    game::ServiceHub::Instance().SetVariantRules(std::make_shared<NoLevelRows>());
    list->ShowLevels(result, {});
    game::ServiceHub::Instance().SetVariantRules(nullptr);
    EXPECT_TRUE(list->resultRows().empty()) << "the variant shows no level rows";
    list->ClearRows();
    EXPECT_TRUE(list->learnedRows().empty());
}

TEST_F(PopupsBattleResultScreenTest, ItemsConfirmOnlyOnceArmedAndShowARowPerItemUpToTheRows) {
    int closed = 0;
    items->gameObject()->SetActive(true);
    items->Show({Item()}, [&] { ++closed; });
    // This early confirm is dropped, not kept for later: closed is 1 and not 2 after the armed
    // one.
    items->Confirm();
    EXPECT_EQ(closed, 0) << "not armed before the first step";
    items->Tick();
    items->Confirm();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ShownItemRows(), 1u);

    const std::vector<const game::MasterRecord*> many(items->rows.size() + 2, Item());
    items->FillRows(many);
    EXPECT_EQ(ShownItemRows(), items->rows.size());
    // Filling again without Show must also hide the rows left over from the call before.
    items->FillRows({});
    EXPECT_EQ(ShownItemRows(), 0u);
    EXPECT_TRUE(items->header->label->gameObject()->activeSelf()) << "the header stays";
}

TEST_F(PopupsBattleResultScreenTest, TheQuitQuestionHoldsThePagesNoGoesBackAndYesQuits) {
    const std::string address =
        game::ObjectRegistry::Instance().GetAddress(game::PrefabFactory::kAssetGroup, "ButtonPopup");
    ASSERT_FALSE(address.empty());
    // The builder is registered under the popup's address before Load starts, so that loading
    // finds the fixture's popup there.
    eng::PrefabCatalog::Register(address, [](eng::GameObject* root) { popup_test::BuildButtonPopup(root); });
    eng::GameObject* roots = eng::GameObject::CreateUI("UiRoots");
    auto* factory = roots->AddComponent<game::PrefabFactory>();
    factory->Blocker = eng::GameObject::CreateUI("Blocker");
    factory->PanelLayer = eng::GameObject::CreateUI("PanelLayer");
    factory->OverlayLayer = eng::GameObject::CreateUI("OverlayLayer");
    eng::Coroutine load = factory->StartCoroutine(factory->Load<game::ButtonPopup>());
    ASSERT_TRUE(host.RunUntil([&] { return load.IsFinished(); }, 30));

    screen->Setup(Result(false, false, 1), true);
    Frames(1);
    // The items page is entered before the block, which gives the answer no a page to go back to.
    screen->RequestState(BattleResultScreen::kItemsPage);
    Frames(1);
    screen->RequestState(BattleResultScreen::kBlocked);
    Frames(1);
    ASSERT_EQ(screen->CurrentState(), BattleResultScreen::kBlocked);
    ASSERT_TRUE(screen->RequestQuit());
    EXPECT_FALSE(screen->RequestQuit()) << "one question at a time";
    screen->RequestState(BattleResultScreen::kItemsPage);
    Frames(2);
    EXPECT_EQ(screen->CurrentState(), BattleResultScreen::kBlocked) << "the pages stand still";

    // The first button is no. The popup closes and the state changes within the click itself, as
    // no frame passes before the checks.
    screen->QuitPopup()->GetFirstButton()->button->onClick.Invoke();
    EXPECT_EQ(screen->QuitPopup(), nullptr);
    EXPECT_EQ(screen->CurrentState(), BattleResultScreen::kItemsPage) << "no re-enters the page before";
    EXPECT_EQ(ShownItemRows(), 1u);
    EXPECT_FALSE(eng::Application::quitRequested());

    // After a no the question can be asked again. The second button is yes and sets the engine's
    // quit flag.
    ASSERT_TRUE(screen->RequestQuit());
    screen->QuitPopup()->GetSecondButton()->button->onClick.Invoke();
    EXPECT_EQ(screen->QuitPopup(), nullptr);
    EXPECT_TRUE(eng::Application::quitRequested());
}

}  // namespace

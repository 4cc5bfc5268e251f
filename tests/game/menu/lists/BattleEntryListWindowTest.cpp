/*
 * Checks a battle menu window that lists a character's abilities for one command category, with a
 * separate extra row, and passes decided records to a callback. The fixture feeds the window
 * through installed providers: Give replaces the list the provider returns, Open makes the window
 * take it over, and Step or Tap runs frames, with a Tick after each. Results are read from
 * `decided`, the recorded sounds and the window's accessors. Providers, menu rules and managers
 * are shared instances, so tests steer the window by changing those between opens.
 */
#include "game/menu/lists/BattleEntryListWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/battle/core/BattleManager.h"
#include "game/data/hooks/BlockedEntryProvider.h"
#include "game/data/hooks/EntryListRuleProvider.h"
#include "game/data/hooks/ExtraEntryRuleProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/IdPairRecord.h"
#include "game/menu/lists/BattleMenuFixture.h"
#include "game/menu/lists/BattleMenuParts.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/sound/CommonSe.h"
#include "game/ui/managers/MenuWindowHost.h"
#include "game/ui/widgets/ListFixture.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/UiComponentRef.h"

namespace {

using battle_menu_test::TestUnit;
using eng::KeyCode;
using game::CommonSe;
using game::lists::BattleEntryListWindow;
using testing_support::Child;
using Sounds = std::vector<std::int32_t>;

using battle_menu_test::OwnLists;

// Records the sound ids in order, so a test can tell a refused key from an accepted one. Whatever
// the names suggest, CommonSe::Confirm goes with an accepted move or decide here and
// CommonSe::Cursor with a refused decide.
class BattleEntryListWindowRecordingWindow : public BattleEntryListWindow {
public:
    Sounds played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// The blocked entry 2 stays refused.
class StillBlocked final : public game::BlockedEntryProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    bool IsStillBlocked(std::int32_t id) const override { return id == 2; }
};

// Every kind brings the same extra entry.
class OneExtraEntry final : public game::ExtraEntryRuleProvider {
public:
    explicit OneExtraEntry(std::int32_t entry) : id(entry) {}
    std::int32_t VariantId() const override { return 0; }
    std::int32_t GetExtraEntryId(std::int32_t) const override { return id; }
    std::int32_t id;
};

// Only kind 5 brings an extra entry, 30.
class KindFiveExtraEntry final : public game::ExtraEntryRuleProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    std::int32_t GetExtraEntryId(std::int32_t kind) const override { return kind == 5 ? 30 : 0; }
};

class BattleEntryListWindowTest : public battle_menu_test::BattleMenuFixture {
protected:
    // The parts and the row maker are in place before Setup, because Setup starts the routine that
    // makes pooled rows with them. The list provider stays shared with the fixture, so Give can
    // still change its contents after it is installed.
    BattleEntryListWindowTest() {
        window = eng::GameObject::CreateUI("Abilities")->AddComponent<BattleEntryListWindowRecordingWindow>();
        window->rowParent = Child(window->gameObject(), "Rows");
        window->descriptionText = Child(window->gameObject(), "Description")->AddComponent<eng::Text>();
        window->rowMaker = battle_menu_test::MakeEntryRow;
        extraRow = battle_menu_test::MakeEntryRow(window->gameObject());
        window->extraRow = extraRow;
        window->Setup();
        lists = std::make_shared<OwnLists>();
        game::ServiceHub::Instance().InstallProvider(lists);
        for (std::int32_t id = 1; id <= 20; ++id)
            abilities.Add({{0, id}, {29, 1}});
        for (std::int32_t id : {7, 12, 31})
            AddCommand(id, 0);
        // The rule reads hintOn when it is asked, so a test can flip the flag between two opens.
        game::lists::BattleMenuRules::Current().hintRule = [this] { return hintOn; };
        member.SetId(1);
        actor = std::make_unique<TestUnit>(0, 0, &member);
    }

    // Replaces the provider's list with abilities 1 to count, so index i holds id i + 1: after
    // Give(3), index 1 is entry 2. The constructor adds ids up to 20, which bounds count.
    void Give(std::int32_t count) {
        lists->list.clear();
        for (std::int32_t id = 1; id <= count; ++id)
            lists->list.push_back(
                std::make_shared<game::IdPairRecord>(abilities.Find(id), abilities.Find(id), 0));
    }
    void Open(std::int32_t category) {
        window->Open(
            actor.get(), commands.Find(category),
            [this](const auto& records) {
                for (const auto* record : records)
                    decided.push_back(record->GetId());
            },
            [] {});
    }
    // Runs the frame first and Tick after it, so the window works with the time and keys of that
    // frame. Frames alone moves time and routines on without this Tick.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            window->Tick();
        }
    }
    // The idle step keeps this press apart from an earlier one. The key is queued for the coming
    // frame, which the second step runs; two frames do not outlast the input delay after a state
    // begins.
    void Tap(KeyCode key) {
        Step();
        script->Tap(key, Next());
        Step();
    }

    BattleEntryListWindowRecordingWindow* window = nullptr;
    std::shared_ptr<OwnLists> lists;
    game::OwnedCharacter member;
    std::unique_ptr<TestUnit> actor;
    std::vector<std::int32_t> decided;
    game::lists::EntryRowWidget* extraRow = nullptr;
    bool hintOn = false;
};

// With 20 rows the last start that leaves ten rows is 20 - 10 = 10, so 15 and 13 both come back to
// 10 while 4 stays. With 5 or 9 rows no ten rows fit, and the cursor goes to 0.
TEST_F(BattleEntryListWindowTest, APageMoveKeepsAFullPageBelowAndLandsOnAnEvenRow) {
    struct Case {
        std::int32_t rows, index, expected;
    };
    // Rows are kept, so the row count only grows from case to case.
    for (const Case& c : {Case{5, 3, 0}, Case{9, 5, 0}, Case{20, 15, 10}, Case{20, 4, 4}, Case{20, 13, 10}}) {
        Give(c.rows);
        Open(12);
        window->cursor()->SetIndex(c.index);
        // The count passed is the number of row widgets, not of entries. They agree because the
        // cases ascend and no frame runs in this loop, so the pool routine adds nothing in
        // between.
        window->AdjustPage(static_cast<std::int32_t>(window->rows().size()));
        EXPECT_EQ(window->cursor()->Index(), c.expected) << c.rows << " rows from " << c.index;
    }
    Give(20);
    Open(12);
    Step(20);
    window->cursor()->SetIndex(6);
    Tap(KeyCode::X);
    EXPECT_EQ(window->cursor()->Index(), 10) << "page down from 6: 15, then the page rule";
}

TEST_F(BattleEntryListWindowTest, InputWaitsAFifthOfASecondAfterTheStateBegins) {
    Give(6);
    Open(12);
    script->Tap(KeyCode::DownArrow, Next());
    Step(2);
    EXPECT_EQ(window->cursor()->Index(), 0);
    // With the two earlier steps this makes 17 frames, about 0.28 seconds at sixty frames a
    // second, so the next press counts.
    Step(15);
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(window->cursor()->Index(), 3) << "down moves a line of three";
    EXPECT_EQ(window->played, (Sounds{CommonSe::Confirm}));
}

// Category 31 is replaced by 7 before the list is fetched: the window reports 7, and 7 is also the
// last id the provider was asked for.
TEST_F(BattleEntryListWindowTest, CategoryThirtyOneListsCategorySeven) {
    Give(2);
    Open(31);
    ASSERT_NE(window->category(), nullptr);
    EXPECT_EQ(window->category()->GetId(), 7);
    EXPECT_EQ(lists->asked.back(), 7);
}

// Two refusals with different reasons: the kept third row at index 2 has no entry behind it, while
// entry 2 at index 1 exists but is reserved and still blocked. Entry 1 then shows that an ordinary
// decide goes through.
TEST_F(BattleEntryListWindowTest, ADecidePastTheEntriesOrOnAReservedEntryIsRefused) {
    Give(3);
    Open(12);
    Give(2);
    Open(12);
    ASSERT_EQ(window->rows().size(), 3u) << "rows are kept";
    Step(20);
    window->cursor()->SetIndex(2);
    Tap(KeyCode::Return);
    EXPECT_TRUE(decided.empty());
    EXPECT_EQ(window->played, (Sounds{CommonSe::Cursor}));

    // List and hook are set after the last Open, so the block has to be looked up later than that
    // and not copied while the rows are filled.
    game::UserDataManager::Instance().ReservedIds() = {2};
    game::ServiceHub::Instance().InstallProvider(std::make_shared<StillBlocked>());
    window->played.clear();
    window->cursor()->SetIndex(1);
    Tap(KeyCode::Return);
    EXPECT_TRUE(decided.empty()) << "a blocked entry the blocked-entry hook still blocks";
    EXPECT_EQ(window->played, (Sounds{CommonSe::Cursor}));
    window->cursor()->SetIndex(0);
    Tap(KeyCode::Return);
    EXPECT_EQ(decided, (std::vector<std::int32_t>{1}));
    // The reserved ids sit in a shared manager, so they are emptied to keep them out of other
    // tests.
    game::UserDataManager::Instance().ReservedIds().clear();
}

TEST_F(BattleEntryListWindowTest, TheExtraRowDecidesItsEntryOnlyWhileTheCharacterCanPayAndIsUnmarked) {
    // The member has no MP: an entry of cost 0 is paid, one of cost 6 is not.
    member.SetParameters(game::PartyMemberStatus(nullptr, game::PartyMemberStatus::BaseValues{}));
    abilities.Add({{0, 30}, {8, 0}, {29, 1}});
    abilities.Add({{0, 31}, {8, 6}, {29, 1}});
    const auto extra = std::make_shared<OneExtraEntry>(30);
    game::ServiceHub::Instance().InstallProvider(extra);
    Give(2);

    // Up on the top line of category 7 goes to the extra row; decide gives its record.
    const auto enterExtra = [this] {
        // The first wait covers the input delay of the list, the second that of the extra row,
        // which starts anew with the new state. Without the second, the Return that follows could
        // be dropped.
        Open(7);
        Step(20);
        Tap(KeyCode::UpArrow);
        Step(20);
    };
    enterExtra();
    ASSERT_EQ(window->CurrentState(), 4);
    ASSERT_NE(window->extraEntry(), nullptr);
    EXPECT_TRUE(extraRow->usable);
    window->played.clear();
    Tap(KeyCode::Return);
    EXPECT_EQ(decided, (std::vector<std::int32_t>{30}));
    EXPECT_EQ(window->played, (Sounds{CommonSe::Confirm}));

    struct Case {
        const char* what;
        std::int32_t entry;
        bool marked;
    };
    for (const Case& c : {Case{"points below the cost", 31, false}, Case{"the command marked", 30, true}}) {
        decided.clear();
        extra->id = c.entry;
        // The mark stays set once made, so the marked case has to come last; earlier, it would
        // also explain the refusal of the entry that cannot be paid.
        if (c.marked)
            game::BattleManager::Instance().SetCommandMark(member.GetCharacterId());
        enterExtra();
        EXPECT_FALSE(extraRow->usable) << c.what;
        window->played.clear();
        Tap(KeyCode::Return);
        EXPECT_TRUE(decided.empty()) << c.what;
        EXPECT_EQ(window->played, (Sounds{CommonSe::Cursor})) << c.what;
    }
}

// An unknown extra entry is reported but does not remove the row. No ability 99 was added, so
// extraEntry() is null, yet the row can still be entered and refuses a decide.
TEST_F(BattleEntryListWindowTest, AnExtraEntryWithoutARecordIsNamedAndTheRowRefuses) {
    game::ServiceHub::Instance().InstallProvider(std::make_shared<OneExtraEntry>(99));
    Give(0);
    Open(7);
    EXPECT_EQ(console().Count(eng::LogType::Error, "extra entry 99"), 1u);
    EXPECT_EQ(window->extraEntry(), nullptr);
    EXPECT_TRUE(extraRow->gameObject()->activeSelf()) << "the row shows its empty text";
    Step(20);
    Tap(KeyCode::UpArrow);
    Step(20);
    ASSERT_EQ(window->CurrentState(), 4) << "up on an empty list of category 7";
    window->played.clear();
    Tap(KeyCode::Return);
    EXPECT_TRUE(decided.empty());
    EXPECT_EQ(window->played, (Sounds{CommonSe::Cursor}));
}

TEST_F(BattleEntryListWindowTest,
       UnderTheHintFlagAFirstEntryOfTheHintValueMarksTheHostsItemsForThreeSeconds) {
    auto* windows = eng::GameObject::Create("Host")->AddComponent<game::MenuWindowHost>();
    window->hint = Child(window->gameObject(), "Hint")->AddComponent<eng::Text>();
    // The value 602 in column 4 makes entry 40 the hint entry. Entry 2 lacks it and is marked all
    // the same, because the whole list is marked once its first entry qualifies.
    abilities.Add({{0, 40}, {4, 602}, {29, 1}});
    lists->list = {std::make_shared<game::IdPairRecord>(abilities.Find(40), nullptr, 0),
                   std::make_shared<game::IdPairRecord>(abilities.Find(2), nullptr, 0)};
    Open(12);
    EXPECT_FALSE(window->hintPending()) << "the flag is off";
    EXPECT_TRUE(windows->GetMarkedItemIds().empty());

    hintOn = true;
    Open(12);
    EXPECT_TRUE(window->hintPending());
    EXPECT_EQ(windows->GetMarkedItemIds(), (std::vector<std::int32_t>{40, 2}));
    EXPECT_TRUE(window->hint->gameObject()->activeSelf());
    // At 0.25 seconds a frame, 10 frames make 2.5 seconds and 3 more make 3.25, on either side of
    // the limit. Frames is enough because the hint's timer does not depend on Tick.
    host.SetFrameDuration(0.25);
    Frames(10);
    EXPECT_TRUE(window->hint->gameObject()->activeSelf()) << "still shown after 2.5 s";
    Frames(3);
    EXPECT_FALSE(window->hint->gameObject()->activeSelf()) << "hidden after three seconds";

    Give(2);
    Open(12);
    EXPECT_FALSE(window->hintPending()) << "a first entry without the value";
}

TEST_F(BattleEntryListWindowTest, TheScrollMarksFollowTheListPositionAndPointToTheExtraRow) {
    game::RecyclingListView* list = list_test::MakeList(0, 1, 1);
    window->scrollList = list;
    window->upArrow = Child(window->gameObject(), "Up")->AddComponent<eng::Animator>();
    window->downArrow = Child(window->gameObject(), "Down")->AddComponent<eng::Animator>();
    const auto marks = [this] {
        return std::pair{window->upArrow->gameObject()->activeSelf(),
                         window->downArrow->gameObject()->activeSelf()};
    };
    Give(12);
    Open(12);
    EXPECT_EQ(marks(), (std::pair{false, false})) << "the rows fit the viewport";

    // The content is made taller than the viewport and scrolled to the bottom (0), so the 1 read
    // after Open shows that opening moves the list to its top.
    list->content->set_sizeDelta({1.0f, 800.0f});
    list->scrollRect->set_verticalNormalizedPosition(0.0f);
    Open(12);
    EXPECT_FLOAT_EQ(list->scrollRect->verticalNormalizedPosition(), 1.0f) << "opened at the top";
    EXPECT_EQ(marks(), (std::pair{false, true}));
    struct Case {
        float position;
        std::pair<bool, bool> expected;
    };
    for (const Case& c : {Case{0.5f, {true, true}}, Case{0.0f, {true, false}}, Case{1.0f, {false, true}}}) {
        list->scrollRect->set_verticalNormalizedPosition(c.position);
        game::lists::ShowScrollMarks(list, window->upArrow.get(), window->downArrow.get());
        EXPECT_EQ(marks(), c.expected) << "at " << c.position;
    }

    // The list is at its top, so the up mark is lit for the extra row and not for hidden rows.
    // Once the extra row is active, up goes out and down stands for the way back.
    Open(7);
    EXPECT_EQ(marks(), (std::pair{true, true})) << "up leads to the extra row";
    Step(20);
    Tap(KeyCode::UpArrow);
    ASSERT_EQ(window->CurrentState(), 4);
    EXPECT_EQ(marks(), (std::pair{false, true})) << "down leads back to the list";
}

// The provider is asked with the character's kind. Without a kind it answers 0, which means no
// extra entry; GetKindId returns the saved int B, and for 5 the answer is 30.
TEST_F(BattleEntryListWindowTest, TheExtraEntryFollowsTheCharactersKind) {
    abilities.Add({{0, 30}, {29, 1}});
    game::ServiceHub::Instance().InstallProvider(std::make_shared<KindFiveExtraEntry>());
    Give(1);
    Open(7);
    EXPECT_EQ(window->extraEntry(), nullptr) << "no kind: no extra entry";
    window->Close();
    member.SetSavedIntB(5);
    EXPECT_EQ(member.GetKindId(), 5);
    Open(7);
    ASSERT_NE(window->extraEntry(), nullptr);
    EXPECT_EQ(window->extraEntry()->GetFirst()->GetId(), 30);
}

TEST_F(BattleEntryListWindowTest, ThePoolFillsARowAFrameAndTheWatcherShowsTheListCursorWithItself) {
    // The fixture's window started its pool in Setup: a row a frame, hidden, up to the pool's size.
    const std::size_t before = window->rows().size();
    Frames(3);
    EXPECT_EQ(window->rows().size(), before + 3);
    for (const auto& row : window->rows())
        EXPECT_FALSE(row->gameObject()->activeSelf());
    // A second routine, run by hand, finishes the pool. It stops at kPooledRows in total, so the
    // rows made by the first routine are counted and do not come on top.
    eng::Routine pool = window->CreateRowsRoutine();
    while (pool.MoveNext()) {
    }
    EXPECT_EQ(window->rows().size(), static_cast<std::size_t>(BattleEntryListWindow::kPooledRows));
    Give(3);
    Open(1);
    EXPECT_EQ(window->rows().size(), static_cast<std::size_t>(BattleEntryListWindow::kPooledRows))
        << "the pool serves the list";

    auto* other = eng::GameObject::CreateUI("Other")->AddComponent<BattleEntryListWindowRecordingWindow>();
    other->rowParent = Child(other->gameObject(), "Rows");
    other->rowMaker = battle_menu_test::MakeEntryRow;
    other->poolRows = false;
    auto* watcher = Child(other->gameObject(), "Watcher")->AddComponent<game::UiComponentRef>();
    // Setup binds the watcher, so it is assigned before that call. From then on the cursor's
    // active state follows the watcher's object.
    other->cursorWatcher = watcher;
    other->Setup();
    ASSERT_NE(watcher->cursor(), nullptr) << "bound to the list cursor";
    watcher->gameObject()->SetActive(false);
    EXPECT_FALSE(watcher->cursor()->gameObject()->activeSelf());
    watcher->gameObject()->SetActive(true);
    EXPECT_TRUE(watcher->cursor()->gameObject()->activeSelf());
    Frames(2);
    EXPECT_TRUE(other->rows().empty()) << "no pool asked for";
}

// The battle menu layout's ability window: its list, extra row, description and empty-list parts are its
// own, an empty list shows the empty mark and the no-description placeholder, a list hides them, and the
// window fades out as it closes.
TEST_F(BattleEntryListWindowTest, TheLayoutsWindowShowsTheEmptyListAndTheDescriptionPartsAndFadesOutClosed) {
    game::lists::BattleEntryListWindow* made =
        game::lists::BattleMenuLayout::MakeAbilityWindow(eng::GameObject::CreateUI("Parent"));
    ASSERT_TRUE(made->root && made->listPanel && made->rowParent && made->descriptionPanel &&
                made->descriptionText && made->noDescriptionMark && made->emptyIndicator && made->hint &&
                made->extraPanel && made->extraRow && made->canvasGroup);
    // With pooling on, the frames run below would add rows and the count of three at the end would
    // not hold.
    made->poolRows = false;
    made->Setup();
    made->Close();  // as the command menu sets it up
    EXPECT_EQ(made->canvasGroup->alpha(), 0.0f) << "closed until opened";

    const auto shown = [](const eng::Component* part) { return part->gameObject()->activeSelf(); };
    Give(0);
    made->Open(
        actor.get(), commands.Find(12), [](const auto&) {}, [] {});
    Frames(1);
    made->Tick();
    EXPECT_EQ(made->canvasGroup->alpha(), 1.0f);
    EXPECT_TRUE(made->listPanel->activeSelf());
    EXPECT_FALSE(shown(made->extraPanel.get())) << "the list, not the extra row, is the active part";
    EXPECT_TRUE(shown(made->emptyIndicator.get()));
    EXPECT_TRUE(made->noDescriptionMark->activeSelf());
    EXPECT_EQ(made->descriptionText->text(), "");
    EXPECT_TRUE(made->extraRow->gameObject()->activeSelf()) << "the extra row is shown, cleared";

    // The alpha drops to 0 within Close itself: no frame runs before the check.
    made->Close();
    EXPECT_EQ(made->canvasGroup->alpha(), 0.0f);
    Give(3);
    made->Open(
        actor.get(), commands.Find(12), [](const auto&) {}, [] {});
    Frames(1);
    made->Tick();
    EXPECT_FALSE(shown(made->emptyIndicator.get()));
    EXPECT_EQ(made->rows().size(), 3u);
    EXPECT_EQ(made->rows()[0]->transform()->parent(), made->rowParent->transform());
}

}  // namespace

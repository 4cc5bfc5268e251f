/*
 * Exercises the record list of the battle command window: how a character's linked records are
 * sorted into pages, where the cursor opens, what a click or the decide input does, and how
 * markers are placed over units. Open builds the pages from the character and the ordered units,
 * and the buttons then show the current page. A click on a usable row decides, while an unusable
 * row takes just the cursor. Config switches, variant rules and game constants are shared state,
 * so they have to be set before the Open that depends on them.
 */
#include "game/battle/windows/TabbedRecordListWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/windows/BattleCommandWindow.h"
#include "game/battle/windows/CommandWindowAssembly.h"
#include "game/battle/windows/UnitMarker.h"
#include "game/battle/windows/WindowTestSupport.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/data/master/CharacterCursorMemory.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/GameConstantRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/ScreenManager.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/sound/CommonSe.h"
#include "game/ui/managers/MenuWindowHost.h"
#include "game/ui/panels/RecordListButton.h"
#include "game/ui/panels/RecordListButtonParts.h"
#include "game/ui/widgets/CursorFixture.h"

namespace {

using game::TabbedRecordListWindow;

// Selects list rule 1 through its flag. With no rules set, the tests run under list rule 0.
class ListRuleOne final : public game::VariantRules {
public:
    std::int32_t VariantId() const override { return 0; }
    std::int32_t GetRuleVariantFlag() const override { return 1; }
};

// The command window's record list as the window assembles it, with eight buttons and five markers, for
// Ada of the sample party; her records are made per test. Sounds and decisions are recorded.
class TabbedRecordListWindowTest : public window_test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        cursor_test::LoadCursors(host, loader);
        // The switch belongs to a shared instance and turns the cursor memory on, so it is put to
        // a known value before each test.
        game::ConfigManager::Instance().SetSwitch2(false);
        game::BattleCommandWindow* window =
            game::CommandWindowAssembly::Build(eng::GameObject::CreateUI("Ui"));
        list = window->commandList.get();
        list->Initialize();
        list->CreateButtons(8);
        list->playSe = [this](std::int32_t id) { sounds.push_back(id); };
        // Notes the record chosen at the moment of the decision, so later cursor moves do not
        // change what was recorded.
        list->onDecide = [this] { decided.push_back(list->chosenRecord); };
        ada = party[0]->GetCharacter();
    }
    void TearDown() override {
        // The hub is shared, so rules set by one test are taken out again before the next.
        game::ServiceHub::Instance().SetVariantRules(nullptr);
        WindowTest::TearDown();
    }
    // A command of the given id and page (its int 3) and int 1.
    const game::MasterRecord* Command(std::int32_t id, std::int32_t page, std::int32_t kind = 0) {
        // The fixture owns the record and hands out a plain pointer. The pointer stays valid when
        // the vector grows, because growing moves the owners and not the records.
        made.push_back(master_test::MakeRecord<game::CommandRecord>({{0, id}, {1, kind}, {3, page}}));
        return made.back().get();
    }
    // Replaces all of her records instead of adding to them. An open list does not follow by
    // itself: it needs another Open or a Tick.
    void Give(std::vector<const game::MasterRecord*> records) { ada->LinkedRecords() = std::move(records); }
    // Names the record id that the list treats as special, by writing a constant row with that id
    // as its int 1. The lookup gives the table out as const, hence the cast.
    void MakeSpecial(std::int32_t id) {
        auto* table = const_cast<game::RecordDictionary<game::GameConstantRecord>*>(
            game::RecordLookup::All<game::GameConstantRecord>());
        table->Put(master_test::MakeRecord<game::GameConstantRecord>(
            {{0, 9001}, {1, id}}, {{0, TabbedRecordListWindow::kSpecialRecordConstant}}));
        // Clears what GameConstants holds, so that a value looked up earlier does not hide the new
        // row.
        game::GameConstants::Clear();
    }
    // Gives the ids in button order. The active check comes first, because a hidden button's
    // record says nothing about the page.
    std::vector<std::int32_t> Shown() const {
        std::vector<std::int32_t> ids;
        for (const auto& button : list->buttons)
            if (button->gameObject()->activeSelf())
                ids.push_back(button->record->GetId());
        return ids;
    }
    static std::vector<std::int32_t> Ids(const TabbedRecordListWindow::RecordList& records) {
        std::vector<std::int32_t> ids;
        for (const game::MasterRecord* record : records)
            ids.push_back(record->GetId());
        return ids;
    }

    TabbedRecordListWindow* list = nullptr;
    game::OwnedCharacter* ada = nullptr;
    // Members are destroyed after TearDown, so the records outlive the list and the character that
    // point to them.
    std::vector<std::unique_ptr<game::CommandRecord>> made;
    std::vector<std::int32_t> sounds;
    std::vector<const game::MasterRecord*> decided;
};

TEST_F(TabbedRecordListWindowTest, OpensOnThePageAndPositionTheCursorMemoryNames) {
    // Page 1: 10, 11; page 2: 12, 11 (a record of the same id as page 1's), and by list rule 0 the page-6
    // record 14, which is also page 4.
    Give({Command(10, 1), Command(11, 1), Command(12, 2), Command(11, 2), Command(14, 6)});
    struct Case {
        bool memoryOn;
        std::int32_t remembered;
        std::int32_t page;
        std::int32_t index;
    };
    // Record 11 is on both pages, and page 1 wins. Record 14 is found at position 2 of page 2, not
    // on page 4. With the memory off, or with an id that is unknown or 0, the list opens at the
    // top of page 1.
    for (const Case& c : {Case{false, 12, 1, 0}, Case{true, 11, 1, 1}, Case{true, 12, 2, 0},
                          Case{true, 14, 2, 2}, Case{true, 99, 1, 0}, Case{true, 0, 1, 0}}) {
        game::ConfigManager::Instance().SetSwitch2(c.memoryOn);
        ada->GetCursorMemory().SetLastCommand(c.remembered);
        list->Open(ada, Party(), {});
        EXPECT_EQ(list->CurrentPage(), c.page) << c.remembered;
        EXPECT_EQ(list->cursorIndex, c.index) << c.remembered;
    }
    EXPECT_EQ(Ids(list->page2), (std::vector<std::int32_t>{12, 11, 14}));
    EXPECT_EQ(Ids(list->page4), (std::vector<std::int32_t>{14}));
    // The last case opened page 1, so the buttons show its two rows and the rest are hidden.
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{10, 11}));
    EXPECT_EQ(list->chosenRecord->GetId(), 10);
}

// Pages 1 and 2 form the pair: one press goes to 2, the next comes back to 1.
TEST_F(TabbedRecordListWindowTest, TheTurnButtonSwitchesWithinThePairAndTheArrowTurns) {
    Give({Command(10, 1), Command(12, 2), Command(13, 2)});
    list->Open(ada, Party(), {});
    list->pageButton->onClick.Invoke();
    EXPECT_EQ(list->CurrentPage(), 2);
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{12, 13}));
    EXPECT_FLOAT_EQ(list->pageArrow->transform()->localRotation().eulerAngles().z, 180.0f);
    list->pageButton->onClick.Invoke();
    EXPECT_EQ(list->CurrentPage(), 1);
    // One sound for each turn; opening the list plays none.
    EXPECT_EQ(sounds, (std::vector<std::int32_t>{game::CommonSe::Confirm, game::CommonSe::Confirm}));
}

// Under list rule 1 the page-5 records join page 2, which would then read 12, 13, 13. One 13 is
// dropped from it when Ada is the first unit; the 13 on page 1 is not touched.
TEST_F(TabbedRecordListWindowTest, ListRuleOneDropsOneSpecialRecordFromPageTwoForTheFirstUnit) {
    game::ServiceHub::Instance().SetVariantRules(std::make_shared<ListRuleOne>());
    MakeSpecial(13);
    const game::MasterRecord* special = Command(13, 5);
    Give({Command(13, 1), Command(12, 2), special, special});
    list->Open(ada, Party(), {});
    EXPECT_EQ(Ids(list->page1), (std::vector<std::int32_t>{13}));
    EXPECT_EQ(Ids(list->page2), (std::vector<std::int32_t>{12, 13}));
    // Another member first: nothing is dropped.
    std::vector<game::BattleUnit*> others = Party();
    // The character opened is still Ada, so the order of the units alone makes the difference.
    std::swap(others[0], others[1]);
    list->Open(ada, others, {});
    EXPECT_EQ(Ids(list->page2), (std::vector<std::int32_t>{12, 13, 13}));
}

TEST_F(TabbedRecordListWindowTest, AClickOnAnUnusableRecordMovesTheCursorWithoutDeciding) {
    // The special record is unusable on page 2 for the first ready unit's own character.
    MakeSpecial(13);
    Give({Command(10, 1), Command(12, 2), Command(13, 2)});
    list->Open(ada, Party(), {});
    ASSERT_TRUE(list->excludeSpecial);
    list->pageButton->onClick.Invoke();
    // Turning the page played a sound, which would spoil the exact comparison below.
    sounds.clear();
    ASSERT_FALSE(list->buttons[1]->usable);
    list->buttons[1]->parts->button->onClick.Invoke();
    EXPECT_EQ(list->cursorIndex, 1);
    EXPECT_EQ(list->chosenRecord->GetId(), 13);
    EXPECT_EQ(sounds, (std::vector<std::int32_t>{game::CommonSe::Cursor}));
    EXPECT_TRUE(decided.empty());
    // The decide input on it does nothing either; on the usable one it decides.
    list->Decide();
    EXPECT_TRUE(decided.empty());
    // A click on a usable row moves the cursor and decides at once, with no second click needed.
    list->buttons[0]->parts->button->onClick.Invoke();
    ASSERT_EQ(decided.size(), 1u);
    EXPECT_EQ(decided[0]->GetId(), 12);
    // Decides the row under the cursor again: the list does not lock itself after a decision, so a
    // caller may be told twice.
    list->Decide();
    ASSERT_EQ(decided.size(), 2u);
    EXPECT_EQ(list->cursorIndex, 0);
}

// The cursor is found again by the record and not by the button pressed. A record listed twice
// therefore sends it to the first of its rows.
TEST_F(TabbedRecordListWindowTest, TwoRowsOfOneRecordPutTheCursorOnTheFirstAndADisabledDecideIsSilent) {
    const game::MasterRecord* shared = Command(10, 1);
    MakeSpecial(13);
    Give({shared, Command(11, 1), shared});
    list->Open(ada, Party(), {});
    ASSERT_EQ(Shown(), (std::vector<std::int32_t>{10, 11, 10}));
    list->buttons[2]->parts->button->onClick.Invoke();
    EXPECT_EQ(list->cursorIndex, 0) << "the first row of the record";
    EXPECT_EQ(list->chosenRecord, shared);

    Give({Command(12, 2), Command(13, 2)});
    list->Open(ada, Party(), {});
    list->pageButton->onClick.Invoke();
    list->buttons[1]->parts->button->onClick.Invoke();
    ASSERT_FALSE(list->buttons[1]->usable);
    // The page turn and the click were audible; clearing here leaves just what Decide itself does.
    sounds.clear();
    decided.clear();
    list->Decide();
    EXPECT_TRUE(sounds.empty()) << "the decide input on a disabled row plays nothing";
    EXPECT_TRUE(decided.empty());
}

TEST_F(TabbedRecordListWindowTest, PageThreeFallsBackToPageOneOnceNoLinkedCommandIsLeft) {
    const game::MasterRecord* owner = Command(70, 0);
    // The three linked tables are replaced by small functions, so page 3 can be built without
    // master data: an owner, its rows, and an entry for each row.
    list->linkedTables.owner = [owner](std::int32_t) { return owner; };
    // Makes new rows on each call; the fixture keeps them all, so pointers from an earlier call
    // stay valid.
    list->linkedTables.rows = [this] {
        return TabbedRecordListWindow::RecordList{Command(80, 0, 0), Command(81, 0, 0)};
    };
    const game::MasterRecord* entry = Command(90, 0);
    // Answers for 0 alone. Both rows still yield entry 90, so the entry is not looked up by the
    // rows' own ids, 80 and 81.
    list->linkedTables.entry = [entry](std::int32_t id) { return id == 0 ? entry : nullptr; };
    // A command of the linked kind makes the list open on page 3 instead of page 1.
    Give({Command(10, 1), Command(50, 0, TabbedRecordListWindow::kLinkedKind)});
    list->Open(ada, Party(), {});
    EXPECT_EQ(list->CurrentPage(), 3);
    EXPECT_EQ(Ids(list->page3), (std::vector<std::int32_t>{90, 90}));
    // With the linked command still there, Tick leaves the page as it is.
    list->Tick();
    EXPECT_EQ(list->CurrentPage(), 3);
    // Takes the linked command away while the list is open; the next Tick has to notice it without
    // another Open.
    Give({Command(10, 1)});
    list->Tick();
    EXPECT_EQ(list->CurrentPage(), 1);
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{10}));
}

// Opening with a null character keeps the earlier page and rows instead of emptying the list.
TEST_F(TabbedRecordListWindowTest, AMissingCharacterIsIgnored) {
    Give({Command(10, 1)});
    list->Open(ada, Party(), {});
    list->Open(nullptr, Party(), {});
    EXPECT_EQ(list->CurrentPage(), 1);
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{10}));
}

TEST_F(TabbedRecordListWindowTest, MarkersGoOverTheFirstFiveUnitsAndReportTheirIndex) {
    ASSERT_EQ(list->markers.size(), 5u);
    list->HideMarkers();
    for (const auto& marker : list->markers)
        EXPECT_FALSE(marker->gameObject()->activeSelf());
    std::vector<game::BattleUnit*> units = Party();
    // The null entry uses up marker 1, so the unit after it goes to marker 2. An index reported by
    // a marker can thus be used directly on the list of units passed in.
    units.insert(units.begin() + 1, nullptr);
    // Seven units are more than the five markers; the last two get none.
    while (units.size() < 7)
        units.push_back(units[0]);
    list->ShowMarkers(units);
    EXPECT_EQ(list->markers[0]->target, units[0]);
    EXPECT_EQ(list->markers[1]->target, nullptr) << "a null unit counts a position";
    EXPECT_EQ(list->markers[2]->target, units[2]);
    EXPECT_EQ(list->markers[4]->target, units[4]);
    // A shorter list has to switch off the markers left over from the longer one.
    list->ShowMarkers({units[0]});
    EXPECT_TRUE(list->markers[0]->gameObject()->activeSelf());
    EXPECT_FALSE(list->markers[1]->gameObject()->activeSelf());
    std::vector<std::int32_t> clicked;
    list->onMarkerClicked = [&clicked](std::int32_t index) { clicked.push_back(index); };
    list->markers[3]->Click();
    // The marker's own button is what a tap on it presses.
    list->markers[2]->GetComponent<eng::Button>()->onClick.Invoke();
    EXPECT_EQ(clicked, (std::vector<std::int32_t>{3, 2}));
    // Hiding also clears the targets, so no marker keeps a pointer to a unit that may go away.
    list->HideMarkers();
    EXPECT_EQ(list->markers[0]->target, nullptr);
}

// Foes drawn on a battle layer of the screen's own size with the cameras left empty, so a sprite's top
// edge lands on the host's screen rectangle as it stands; the party's units have no battle view here.
TEST_F(TabbedRecordListWindowTest,
       AMarkerTakesItsFoesSpriteSizeAtTheSpritesTopAndAUnitWithoutASpriteKeepsIt) {
    eng::Screen::SetDisplay(384, 216, {});
    // Has to follow the change of display, so that the reference size matches the new one.
    game::ScreenManager::Instance().UpdateReferenceSize();
    eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>()->cameras.resize(5);
    auto* menuHost = eng::GameObject::CreateUI("Host")->AddComponent<game::MenuWindowHost>();
    menuHost->screenRect =
        dynamic_cast<eng::RectTransform*>(eng::GameObject::CreateUI("Screen")->transform());
    // A small offset that no sprite size explains, so that leaving it out would show in the
    // expected heights.
    menuHost->windowOffset = {0.0f, 7.0f};
    auto record = master_test::MakeRecord<game::EnemyRecord>({{0, 1}});
    std::vector<std::unique_ptr<game::EnemyBattleUnit>> foes;
    // Keeps the unit alive in foes and returns a plain pointer, which stays valid as more are
    // added. The unit refers to the shared record, which is declared first and so is destroyed
    // last.
    auto foeAt = [&](eng::Vector3 at, float width, float height) {
        foes.push_back(std::make_unique<game::EnemyBattleUnit>(record.get(),
                                                               std::make_unique<game::BattleUnitStatus>()));
        eng::GameObject* object = eng::GameObject::Create("Foe");
        object->transform()->set_position(at);
        auto* view = object->AddComponent<game::BattleUnitView>();
        eng::GameObject* body = eng::GameObject::Create("Body");
        body->transform()->SetParent(object->transform(), false);
        view->body = body->AddComponent<game::BattleSpriteRenderer>();
        // At one pixel per unit the sprite's size in the world equals its size in pixels, so the
        // numbers below need no scaling.
        view->body->SetSprite(eng::Sprite::Create("foe", eng::Rect(0, 0, width, height), {0.5f, 0.0f}, 1.0f));
        // As the battle sets it up: the unit holds its view's object.
        foes.back()->SetView(eng::Ref<eng::Object>(object));
        return foes.back().get();
    };
    auto rectOf = [this](std::size_t i) {
        return dynamic_cast<eng::RectTransform*>(list->markers[i]->transform());
    };
    // An unlikely position set by hand, to prove that the marker of a unit without a sprite is
    // left where it was.
    rectOf(1)->set_localPosition({-5.0f, -6.0f, 0.0f});

    list->ShowMarkers({foeAt({100.0f, 40.0f, 0.0f}, 32.0f, 48.0f), party[0].get(),
                       foeAt({250.0f, 30.0f, 0.0f}, 20.0f, 10.0f)});
    // The top edge is the body's position raised by half the sprite's height, the marker's left edge half its
    // width to the left of it, raised by the host's window offset.
    EXPECT_EQ(rectOf(0)->sizeDelta(), (eng::Vector2{32.0f, 48.0f}));
    EXPECT_EQ(rectOf(0)->localPosition(), (eng::Vector3{100.0f - 16.0f, 40.0f + 24.0f + 7.0f, 0.0f}));
    EXPECT_EQ(rectOf(1)->localPosition(), (eng::Vector3{-5.0f, -6.0f, 0.0f})) << "a member without a sprite";
    EXPECT_EQ(list->markers[1]->target, party[0].get());
    EXPECT_EQ(rectOf(2)->sizeDelta(), (eng::Vector2{20.0f, 10.0f}));
    // The same sum for the second foe: 250 - 20 / 2 = 240 across, and 30 + 10 / 2 + 7 = 42 up. It
    // has marker 2, because the member between the foes takes a marker too.
    EXPECT_EQ(rectOf(2)->localPosition(), (eng::Vector3{240.0f, 42.0f, 0.0f}));
}

}  // namespace

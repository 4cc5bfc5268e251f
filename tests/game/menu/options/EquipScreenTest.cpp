/*
 * Steps the equipment screen through its states, from the choice row to the slot panel, the
 * candidate list and the notice popup, with a stat comparison beside them. The fixture adds
 * weapons to a copy of the master tables, gives the party its items, builds the page in code and
 * plays scripted keys. Open comes first, then ToSlots and ToCandidates, each starting from the
 * state the one before it reached. The rules object and the user data are shared, so a test
 * changes them through their global access and reads results from Ada's slots, the recorded sounds
 * and the widgets.
 */
#include "game/menu/options/EquipScreen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/PositionConstraint.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/menu/options/EquipCandidateList.h"
#include "game/menu/options/EquipScreenRules.h"
#include "game/menu/options/EquipSlotPanel.h"
#include "game/menu/options/EquipViews.h"
#include "game/menu/options/StatCompareList.h"
#include "game/menu/options/TabChoiceRow.h"
#include "game/menu/party/MemberMenuFixture.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/ListFixture.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/PopupFixture.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/UiComponentRef.h"
#include "game/ui/widgets/WheelScroller.h"

namespace {

using eng::KeyCode;
using game::options::EquipCandidate;
using game::options::EquipCandidateList;
using game::options::EquipScreen;
using game::options::EquipScreenRules;
using game::options::EquipSlotPanel;
using game::options::EquipSlotRow;
using game::options::StatCompareList;
using game::options::TabChoiceItem;
using game::options::TabChoiceRow;
using member_menu_test::Label;
using testing_support::Child;

// The sample's equipment (catalogue ids): the three weapons, the two body pieces and the ring, and the
// empty hand item this test adds (sub-kind 2).
constexpr int kBronzeSword = 11;
constexpr int kOakStaff = 12;
constexpr int kHuntingKnife = 13;
constexpr int kLeatherVest = 14;
constexpr int kEmptyHand = 40;
// Further weapons (Ada may use each) that fill a long list: the first eight, or all fourteen for a list
// longer than the view's pool.
constexpr int kFirstExtra = 41;
// Eight candidates are more than the five visible lines, so the list scrolls, and a page of six
// from index 6 runs past the end and has to be clamped to 7.
constexpr int kExtraCount = 8;
constexpr int kLongExtraCount = 14;
// Half of the arrow's 45 degrees in radians: the z part of its rotation is the sine of it.
constexpr float kHalfTurnAngle = 22.5f * 3.14159265f / 180.0f;

class EquipScreenTest : public MemberMenuFixture {
protected:
    // The tables are extended in the constructor, which runs before SetUp, so the new lines are on
    // disk by the time the base fixture's SetUp runs. Each item needs a line in both tables under
    // the same id.
    EquipScreenTest() {
        std::string content = master_test::ReadFile(copy.root() / "master" / "content.csv");
        std::string weapons = master_test::ReadFile(copy.root() / "master" / "equipment.csv");
        // Sets columns 0, 1, 6 and 7 for each item, overwriting whatever the caller put there, and
        // leaves the rest to the caller: column 2 for the empty hand, 8 and 37 for the extra
        // weapons. The map is taken by value because it is changed here.
        const auto weapon = [&](int item, std::map<int, std::int32_t> columns) {
            columns[0] = item;
            columns[1] = 1;
            columns[6] = 4;
            columns[7] = 1;
            // The added items reuse the sword's text keys, so no new texts are needed; tell these
            // items apart by id and not by name.
            weapons += party_test::Line<game::EquipmentRecord>(columns, {{0, "equip.bronze_sword"}}) + "\n";
            content += party_test::Line<game::ContentRecord>(
                           {{0, item}, {2, 2}, {3, item}},
                           {{0, "equip.bronze_sword"}, {2, "equip.bronze_sword.detail"}}) +
                       "\n";
        };
        weapon(kEmptyHand, {{2, 2}});
        for (int i = 0; i < kLongExtraCount; ++i)
            weapon(kFirstExtra + i, {{8, 1 + i}, {37, 10 + i}});
        WriteTable("content", content);
        WriteTable("equipment", weapons);
    }

    void SetUp() override {
        MemberMenuFixture::SetUp();
        game::ServiceHub::Instance().SetProvider(game::HubSlot::RulesProviderA,
                                                 std::make_shared<party_test::TestRules>());
        EquipScreenRules& rules = EquipScreenRules::Current();
        // Sounds are written down instead of played. The hook holds this fixture, so it may be
        // called only while the fixture lives.
        rules.playSe = [this](std::int32_t id) { played.push_back(id); };
        // The staff is owned but not offered to Ada, so her list for the hand is the sword and
        // then the knife. Several tests depend on that order.
        Own({{kBronzeSword, 1}, {kOakStaff, 1}, {kHuntingKnife, 1}, {kLeatherVest, 2}});
    }

    static game::UserDataManager& store() { return game::UserDataManager::Instance(); }
    // Replaces the whole item list rather than adding to it, so a test has to name everything the
    // party holds. Marks on the old entries go with them.
    static void Own(std::vector<game::OwnedItemData> owned) {
        store().StoredItemsA() = game::StoredItemList(owned.begin(), owned.end());
    }
    static game::OwnedCharacter* Ada() { return game::CharacterLookup::Find(InstanceId(panel_test::kAda)); }
    // The item id in one of Ada's slots, or 0 when the slot has no entry. Slots are numbered apart
    // from the panel's rows: row 0 of the panel fits slot 1.
    static int In(int slot) {
        const auto found = Ada()->Equipment().find(slot);
        return found == Ada()->Equipment().end() ? 0 : found->second->GetId();
    }

    // The screen with its pages built in code: six slot rows, three stat rows (speed, spirit, magic
    // defence).
    void Build() {
        BuildParts();
        // The set-up is spread over several frames, so frames are run until it ends, with a limit
        // of 20 that turns a stuck set-up into a failure.
        const eng::Coroutine setup = screen->StartCoroutine(screen->SetupRoutine(nullptr));
        ASSERT_TRUE(host.RunUntil([&] { return setup.IsFinished(); }, 20));
        // The handlers are added after the set-up, so the two counters cover what the test itself
        // does.
        screen->AddLeftHandler([this](const std::optional<game::EquipMemberArgs>& args) {
            ++lefts;
            leftWithArgs = args.has_value();
        });
        screen->AddClosedHandler([this] { ++closes; });
    }
    // Wires the parts together but starts no set-up. Build runs the set-up to its end, while the
    // set-up test calls this alone and steps the coroutine itself.
    void BuildParts() {
        eng::GameObject* root = eng::GameObject::CreateUI("Equip");
        screen = root->AddComponent<EquipScreen>();
        screen->layout.caption = Label(root, "Caption");
        screen->layout.choiceRowParent = Child(root, "Choices");
        screen->layout.prefabParent = Child(root, "Prefabs");

        row = Child(root, "Row")->AddComponent<TabChoiceRow>();
        // Takes the place of a prefab: the row calls it with a parent and gets back an item whose
        // markers and label are all set. The list's makeRow and makeTextRow below work the same
        // way.
        row->makeItem = [](eng::GameObject* parent) {
            auto* item = Child(parent, "Item")->AddComponent<TabChoiceItem>();
            item->firstMarker = Child(item->gameObject(), "First");
            item->secondMarker = Child(item->gameObject(), "Second");
            item->label = Label(item->gameObject(), "Label");
            return item;
        };
        screen->choiceRow = row;

        panel = Child(root, "Slots")->AddComponent<EquipSlotPanel>();
        panel->header.nameText = Label(panel->gameObject(), "Name");
        panel->header.classText = Label(panel->gameObject(), "Class");
        panel->header.frame = Child(panel->gameObject(), "Frame");
        for (int i = 0; i < 6; ++i) {
            auto* slot = Child(panel->gameObject(), "SlotRow")->AddComponent<EquipSlotRow>();
            slot->root = Child(slot->gameObject(), "Root");
            slot->kindCaption = Label(slot->gameObject(), "Kind");
            slot->note = Label(slot->gameObject(), "Note");
            slot->placeholder = Label(slot->gameObject(), "Placeholder");
            slot->itemLabel = Label(slot->gameObject(), "Item");
            panel->header.rows.emplace_back(slot);
        }
        screen->slotPanel = panel;

        list = Child(root, "Candidates")->AddComponent<EquipCandidateList>();
        list->nameText = Label(list->gameObject(), "Name");
        list->classText = Label(list->gameObject(), "Class");
        list->currentItemLabel = Label(list->gameObject(), "Current");
        list->slotCaption = Label(list->gameObject(), "SlotCaption");
        list->noteText = Label(list->gameObject(), "Note");
        // A 200-high viewport with rows 40 apart: five lines show.
        listView = list_test::MakeList(0, 5, 1);
        listView->transform()->SetParent(list->transform(), false);
        // Twice the five visible lines, yet fewer than the fourteen candidates of the long list,
        // so that list has to reuse its rows.
        listView->poolSize = 10;
        list->listView = listView;
        list->textRowParent = Child(list->gameObject(), "TextRows");
        list->upArrow = Child(list->gameObject(), "Up");
        list->downArrow = Child(list->gameObject(), "Down");
        list->cursorSwitch = Child(list->gameObject(), "CursorSwitch")->AddComponent<game::UiComponentRef>();
        list->makeRow = [](eng::GameObject* parent) {
            auto* view = Child(parent, "Candidate")->AddComponent<game::options::CandidateRowView>();
            // A height of 30 within a spacing of 40 keeps neighbouring rows from overlapping.
            dynamic_cast<eng::RectTransform*>(view->transform())->set_sizeDelta({90.0f, 30.0f});
            view->name = Label(view->gameObject(), "Name");
            view->selectedMarker = Child(view->gameObject(), "Selected");
            // The cursor follows one of these two objects: this one in its normal look, the other
            // while useAlternateAnchor is set.
            view->anchor = Child(view->gameObject(), "Anchor");
            view->alternateAnchor = Child(view->gameObject(), "AlternateAnchor");
            return view;
        };
        list->makeTextRow = [](eng::GameObject* parent) {
            auto* text = Child(parent, "Text")->AddComponent<game::options::CandidateTextRow>();
            text->label = Label(text->gameObject(), "Label");
            return text;
        };
        screen->candidateList = list;

        stats = Child(root, "Stats")->AddComponent<StatCompareList>();
        // The types are in row order, so type 5 becomes rows[0], which the comparison test reads
        // as speed.
        for (int type : {5, 7, 12}) {
            auto* statRow = Child(stats->gameObject(), "Stat")->AddComponent<game::options::StatCompareRow>();
            auto* view = statRow->gameObject()->AddComponent<game::options::StatCompareRowView>();
            view->label = Label(statRow->gameObject(), "Label");
            view->arrow = Child(statRow->gameObject(), "Arrow")->AddComponent<eng::Image>();
            view->newValue = Label(statRow->gameObject(), "New");
            view->currentValue = Label(statRow->gameObject(), "Current");
            view->placeholderA = Label(statRow->gameObject(), "PlaceA");
            view->placeholderB = Label(statRow->gameObject(), "PlaceB");
            statRow->view = view;
            statRow->parameterType = type;
            stats->rows.emplace_back(statRow);
        }
        screen->statList = stats;
        auto* caption = Child(root, "CaptionBox")->AddComponent<game::options::ItemCaptionLabel>();
        caption->part.text = Label(caption->gameObject(), "Text");
        caption->part.frame = Child(caption->gameObject(), "Frame");
        screen->captionLabel = caption;
    }
    void Open() {
        Build();
        screen->SetShown(true);
        // Clearing comes last, so sounds made while the page was built and shown do not count in
        // the test.
        played.clear();
    }
    // One step of the screen; the fixture's Tap, Step and Hold are given this as the function to
    // run while they play frames.
    void Update() { screen->Tick(); }
    void Press(KeyCode key) {
        Tap([this] { Update(); }, key);
    }
    // From the choice row to the slot panel, then to the candidates of the row at the index.
    void ToSlots() {
        // Return takes whatever choice the cursor is on, so this needs the cursor on the first
        // one, as it is after Open. The other two choices fit equipment and stay on the choice
        // row.
        Press(KeyCode::Return);
        Step([this] { Update(); });
        ASSERT_EQ(screen->state(), EquipScreen::kSlots);
    }
    void ToCandidates(std::int32_t rowIndex) {
        ToSlots();
        ToCandidatesFromSlots(rowIndex);
    }
    void ToCandidatesFromSlots(std::int32_t rowIndex) {
        ASSERT_EQ(screen->state(), EquipScreen::kSlots);
        // The cursor is placed directly and not moved by keys. The index must be that of a
        // selectable row, since Return on another is refused and the state check below would fail.
        panel->cursor()->SetIndex(rowIndex);
        Press(KeyCode::Return);
        Step([this] { Update(); });
        ASSERT_EQ(screen->state(), EquipScreen::kCandidates);
    }
    std::vector<int> CandidateIds() const {
        std::vector<int> ids;
        for (const EquipCandidate& candidate : list->candidates())
            ids.push_back(candidate.masterId);
        return ids;
    }
    static bool Offered(const std::vector<int>& ids, int id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }

    // The factory that makes the notice popup, with the popup's prefab loaded.
    void LoadNoticePopup() {
        // The maker is registered under the address that the registry gives for ChoicePopup, so
        // the load below finds this popup built in code. It has to be registered before the load
        // starts.
        eng::PrefabCatalog::Register(
            game::ObjectRegistry::Instance().GetAddress(game::PrefabFactory::kAssetGroup, "ChoicePopup"),
            [](eng::GameObject* root) {
                popup_test::FillChoicePopup(root->AddComponent<game::ChoicePopup>(), true);
            });
        eng::GameObject* roots = eng::GameObject::CreateUI("UiRoots");
        auto* factory = roots->AddComponent<game::PrefabFactory>();
        factory->Blocker = eng::GameObject::CreateUI("Blocker");
        factory->PanelLayer = eng::GameObject::CreateUI("PanelLayer");
        factory->OverlayLayer = eng::GameObject::CreateUI("OverlayLayer");
        bool loaded = false;
        // The lambda captures nothing and gets the factory and the flag as parameters. Parameters
        // are copied into the coroutine's frame, while captures would be gone once this temporary
        // lambda is destroyed at the end of the statement, with the coroutine still waiting.
        factory->StartCoroutine([](game::PrefabFactory* f, bool* flag) -> eng::Routine {
            co_yield f->Load<game::ChoicePopup>();
            *flag = true;
        }(factory, &loaded));
        ASSERT_TRUE(host.RunUntil([&] { return loaded; }, 30));
    }
    std::string ShownName(std::int32_t index) const {
        // A candidate scrolled out of the pool has no row view. The text given instead makes a
        // comparison fail with a readable message and avoids reading through null.
        const game::options::CandidateRowView* view = list->RowViewAt(index);
        return view != nullptr ? view->name->text() : std::string("(no row)");
    }
    // The test items' names carry no markup, so a row shows the name as it stands.
    static std::string CandidateName(const EquipCandidate& candidate) { return candidate.name; }
    // Turns the wheel by the notches on the next frame and steps it.
    void Wheel(float notches) {
        script->Wheel(notches, Next());
        Step([this] { Update(); });
    }

    EquipScreen* screen = nullptr;
    TabChoiceRow* row = nullptr;
    EquipSlotPanel* panel = nullptr;
    EquipCandidateList* list = nullptr;
    game::RecyclingListView* listView = nullptr;
    StatCompareList* stats = nullptr;
    // Sound ids in the order they were asked for. In these tests 2 comes with a cursor move or a
    // fit by click, and 4 with a refusal.
    std::vector<std::int32_t> played;
    int lefts = 0;
    int closes = 0;
    // Tells whether the latest leave handed the member back, and means something only once lefts
    // is above 0.
    bool leftWithArgs = false;
};

TEST_F(EquipScreenTest, BothSetUpsHandTheOpenValueToTheCandidateListAndEnterAStateOnlyInTheirSeventhStep) {
    for (const bool hosted : {false, true}) {
        SCOPED_TRACE(hosted ? "hosted" : "page");
        BuildParts();
        const eng::Coroutine setup = screen->StartCoroutine(hosted ? screen->SetupRoutineHosted(nullptr, 37)
                                                                   : screen->SetupRoutine(nullptr, 37));
        // The start of the coroutine counts as step 1. Six rounds, each a check followed by one
        // frame, bring it to step 7, where it must be finished and have a state.
        for (int step = 1; step < 7; ++step) {
            EXPECT_FALSE(screen->HasState()) << "step " << step;
            EXPECT_FALSE(setup.IsFinished());
            host.RunFrames(1);
        }
        EXPECT_TRUE(setup.IsFinished());
        EXPECT_TRUE(screen->HasState());
        EXPECT_EQ(screen->state(), EquipScreen::kIdle);
        EXPECT_EQ(screen->openValue(), 37);
        EXPECT_EQ(screen->candidateList->openValue(), 37);
        EXPECT_EQ(screen->hosted(), hosted);
        // The screen is removed at once, so the second round builds its own with nothing left of
        // the first.
        eng::Object::DestroyImmediate(screen->gameObject());
    }
}

TEST_F(EquipScreenTest, TheSlotGridMovesByLineAndWrapsOnlyOnAFreshPress) {
    // Five active rows in two columns: 0 1 / 2 3 / 4.
    EquipScreenRules::Current().slotKinds = [] { return std::vector<std::int32_t>{1, 2, 3, 4, 5, 0}; };
    Open();
    ToSlots();
    EXPECT_FALSE(panel->rows()[5]->gameObject()->activeSelf()) << "a row of kind 0 is hidden";
    struct Case {
        std::int32_t from;
        KeyCode key;
        std::int32_t to;
    };
    // Down from 3 finds no cell below it and lands on the final cell, 4. Up from 1 wraps within
    // the right column to 3, while up from 0 reaches 4 in the left one. Left from 4 goes to the
    // cell before it, 3, and right from 4 stays put, though the move sound plays all the same.
    for (const Case& move :
         {Case{3, KeyCode::S, 4}, Case{1, KeyCode::W, 3}, Case{0, KeyCode::W, 4}, Case{2, KeyCode::S, 4},
          Case{4, KeyCode::S, 0}, Case{4, KeyCode::A, 3}, Case{4, KeyCode::D, 4}}) {
        panel->cursor()->SetIndex(move.from);
        played.clear();
        Press(move.key);
        EXPECT_EQ(panel->CursorIndex(), move.to) << "from " << move.from;
        EXPECT_EQ(played, std::vector<std::int32_t>{2});
    }
}

TEST_F(EquipScreenTest, AHeldDownStaysAtTheBottomAndAFreshOneWraps) {
    Open();
    ToSlots();
    panel->cursor()->SetIndex(3);
    // Six rows are active here, 0 1 / 2 3 / 4 5, so a single move takes the cursor from 3 to 5 and
    // the rest of the hold repeats against the bottom edge.
    Hold([this] { Update(); }, KeyCode::S, 60);
    EXPECT_EQ(panel->CursorIndex(), 5) << "the held key stops on the final cell";
    // Two steps without the key end the hold; without them the next press could pass for more of
    // the same one.
    Step([this] { Update(); }, 2);
    Press(KeyCode::S);
    EXPECT_EQ(panel->CursorIndex(), 1) << "a fresh press wraps to the top of the right column";
}

TEST_F(EquipScreenTest, ARestrictedClassStartsOnRowFourWithOnlyTheAccessoriesSelectable) {
    EquipScreenRules::Current().isRestricted = [](std::int32_t) { return true; };
    Open();
    // The first choice leads to the slots by hand and stays open to a restricted class. The other
    // two fit equipment automatically and are switched off.
    EXPECT_TRUE(row->items[0]->enabled);
    EXPECT_FALSE(row->items[1]->enabled);
    EXPECT_FALSE(row->items[2]->enabled);
    ToSlots();
    EXPECT_EQ(panel->CursorIndex(), 4);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(panel->rows()[i]->selectable, i >= 4) << i;
    // The cursor may be put on a row that cannot be selected. It is Return that is refused there,
    // with sound 4 and no change of state.
    panel->cursor()->SetIndex(0);
    played.clear();
    Press(KeyCode::Return);
    EXPECT_EQ(played, std::vector<std::int32_t>{4});
    Step([this] { Update(); });
    EXPECT_EQ(screen->state(), EquipScreen::kSlots);
}

TEST_F(EquipScreenTest, TheCandidateListLeadsWithTheEmptyItemAndNeverOffersTheFittedOne) {
    Open();
    ToCandidates(0);
    std::vector<int> ids = CandidateIds();
    ASSERT_FALSE(ids.empty());
    EXPECT_TRUE(Offered(ids, kBronzeSword));
    EXPECT_FALSE(Offered(ids, kLeatherVest)) << "a body piece does not fit the hand";
    EXPECT_FALSE(Offered(ids, kEmptyHand)) << "the party holds no empty item: no special entry";
    EXPECT_EQ(list->CursorIndex(), 0);

    // Fit the Bronze Sword; the screen goes back to the slot panel.
    list->RowClicked(kBronzeSword);
    // A click is reported by item id and not by row index, so the same call still means the sword
    // if the order of the rows changes.
    list->RowClicked(kBronzeSword);
    EXPECT_EQ(In(1), kBronzeSword);
    Step([this] { Update(); });
    EXPECT_EQ(screen->state(), EquipScreen::kSlots);

    // With an empty item owned it leads the list, and the cursor starts on the first real candidate.
    Own({{kBronzeSword, 1}, {kOakStaff, 1}, {kHuntingKnife, 1}, {kEmptyHand, 1}});
    // Own has just replaced the list in which the worn sword was marked, so the mark that ties it
    // to Ada is set again before the candidates are gathered.
    store().StoredItemsA().Mark(kBronzeSword, Ada()->GetId(), 1);
    panel->cursor()->SetIndex(0);
    Press(KeyCode::Return);
    Step([this] { Update(); });
    ASSERT_EQ(screen->state(), EquipScreen::kCandidates);
    ids = CandidateIds();
    ASSERT_GE(ids.size(), 2u);
    EXPECT_EQ(ids.front(), kEmptyHand);
    EXPECT_FALSE(Offered(ids, kBronzeSword)) << "the fitted item is not offered";
    EXPECT_EQ(list->CursorIndex(), 1);
    EXPECT_EQ(list->slotKind(), 1);
}

TEST_F(EquipScreenTest, TheCandidateCursorWrapsOnAFreshPressAndPagesBySixWithClamp) {
    std::vector<game::OwnedItemData> owned;
    for (int i = 0; i < kExtraCount; ++i)
        owned.push_back({kFirstExtra + i, 1});
    Own(owned);
    Open();
    ToCandidates(0);
    const auto count = static_cast<std::int32_t>(list->candidates().size());
    ASSERT_EQ(count, kExtraCount);
    struct Case {
        std::int32_t from;
        KeyCode key;
        std::int32_t to;
    };
    // The last index is 7. X from 0 gives 6, and X from 6 would give 12 and is held at 7. Z from 7
    // gives 1, and Z from 1 would give -5 and is held at 0. Single steps with W and S wrap around
    // instead.
    for (const Case& move :
         {Case{0, KeyCode::W, count - 1}, Case{count - 1, KeyCode::S, 0}, Case{0, KeyCode::X, 6},
          Case{6, KeyCode::X, count - 1}, Case{count - 1, KeyCode::Z, 1}, Case{1, KeyCode::Z, 0}}) {
        list->cursor()->SetIndex(move.from);
        Press(move.key);
        EXPECT_EQ(list->CursorIndex(), move.to) << "from " << move.from;
    }
    list->cursor()->SetIndex(count - 2);
    // The hold starts on 6, moves to 7 and stays there, because repeats of a held key do not wrap
    // as a fresh press does.
    Hold([this] { Update(); }, KeyCode::S, 60);
    EXPECT_EQ(list->CursorIndex(), count - 1) << "a held key stops at the end";
    EXPECT_TRUE(list->upArrow->activeSelf()) << "the list is scrolled past its top";
    ASSERT_NE(list->RowViewAt(count - 1), nullptr);
    // A visibility of 0 is the answer for a row that lies within the viewport.
    EXPECT_EQ(listView->GetRowVisibility(list->RowViewAt(count - 1)->gameObject()), 0)
        << "the last row is scrolled into view";
}

TEST_F(EquipScreenTest, ACandidateWhoseItemIsGoneIsRefusedAndTheSlotKeepsItsItem) {
    Open();
    ToCandidates(0);
    ASSERT_EQ(CandidateIds(), (std::vector<int>{kBronzeSword, kHuntingKnife}));
    // The sword leaves the item list while the list is open.
    Own({{kHuntingKnife, 1}, {kLeatherVest, 2}});
    played.clear();
    // The open list still shows the sword, so ownership has to be checked again at the moment of
    // fitting. Return finds no sword to fit and is refused.
    Press(KeyCode::Return);
    EXPECT_EQ(played, std::vector<std::int32_t>{4});
    EXPECT_EQ(In(1), 0) << "the slot keeps what it held";
    // A refused fit neither adds nor drops an entry: the knife and the vests are still the two in
    // the list.
    EXPECT_EQ(store().StoredItemsA().size(), 2u);
    Step([this] { Update(); });
    EXPECT_EQ(screen->state(), EquipScreen::kCandidates);
}

TEST_F(EquipScreenTest, AnItemWithoutItsRecordsIsNoCandidate) {
    // Id 999 is owned but has no record behind it, so the list must pass over it and still offer
    // the sword.
    Own({{kBronzeSword, 1}, {999, 1}});
    Open();
    ToCandidates(0);
    EXPECT_EQ(CandidateIds(), std::vector<int>{kBronzeSword});
}

TEST_F(EquipScreenTest, TheComparisonColoursAndTurnsTheArrowByTheChange) {
    Open();
    // On the sword speed does not move: no arrow, the normal colour.
    ToCandidates(0);
    ASSERT_EQ(CandidateIds(), (std::vector<int>{kBronzeSword, kHuntingKnife}));
    const auto* speed = stats->rows[0]->view.get();
    EXPECT_FALSE(speed->arrow->gameObject()->activeSelf());
    // Colours are compared through the table's numbers: 0 for an unchanged value, 6 for a raised
    // one and 5 for a lowered one.
    EXPECT_EQ(panel_test::Packed(speed->newValue->color()), game::UiColorTable::Get(0));
    EXPECT_EQ(speed->newValue->text(), speed->currentValue->text());

    // The knife adds speed: colour 6 at +45 degrees.
    Press(KeyCode::S);
    EXPECT_TRUE(speed->arrow->gameObject()->activeSelf());
    EXPECT_EQ(panel_test::Packed(speed->newValue->color()), game::UiColorTable::Get(6));
    // For a turn about z alone, the z part of the quaternion is the sine of half the angle: about
    // 0.383 for +45 degrees, and -0.383 for the lowered value further down.
    EXPECT_NEAR(speed->arrow->transform()->localRotation().z, std::sin(kHalfTurnAngle), 1e-4f);
    EXPECT_EQ(std::stoi(speed->newValue->text()), std::stoi(speed->currentValue->text()) + 2);

    // With the knife fitted, the sword is lower: colour 5 at -45 degrees.
    Press(KeyCode::Return);
    ASSERT_EQ(In(1), kHuntingKnife);
    Step([this] { Update(); });
    // The slot panel's cursor is still on row 0, so Return opens the list for the same hand again.
    Press(KeyCode::Return);
    Step([this] { Update(); });
    ASSERT_EQ(screen->state(), EquipScreen::kCandidates);
    // The knife is fitted and so no longer offered. The sword is the one candidate left, and the
    // cursor stands on it without a move.
    ASSERT_EQ(CandidateIds(), std::vector<int>{kBronzeSword});
    EXPECT_EQ(panel_test::Packed(speed->newValue->color()), game::UiColorTable::Get(5));
    EXPECT_NEAR(speed->arrow->transform()->localRotation().z, -std::sin(kHalfTurnAngle), 1e-4f);
    EXPECT_TRUE(speed->arrow->gameObject()->activeSelf());

    // Back on the slot panel only the current column shows, in the normal colour.
    Press(KeyCode::Backspace);
    Step([this] { Update(); });
    EXPECT_EQ(screen->state(), EquipScreen::kSlots);
    EXPECT_FALSE(speed->newValue->gameObject()->activeSelf());
    EXPECT_EQ(panel_test::Packed(speed->newValue->color()), game::UiColorTable::Get(0));
}

TEST_F(EquipScreenTest, TheTabRowWrapsRepeatsEveryQuarterSecondAndRefusesADisabledChoice) {
    Open();
    std::vector<std::int32_t> decided;
    // A recorder takes the place of the row's own decision handler, so Return no longer leads the
    // screen on, and a refused choice shows as an empty list.
    row->onDecide = [&decided](std::int32_t id) { decided.push_back(id); };
    Press(KeyCode::A);
    EXPECT_EQ(row->CursorIndex(), 2) << "left from the first wraps to the third";
    Press(KeyCode::D);
    EXPECT_EQ(row->CursorIndex(), 0) << "right from the third wraps to the first";

    // Held for a second: one move at once, then one every 0.23 s without acceleration.
    played.clear();
    Hold([this] { Update(); }, KeyCode::D, 60);
    // One move at once and four repeats at 0.23, 0.46, 0.69 and 0.92 seconds make five. Four are
    // accepted as well, since a repeat can come only on a whole frame.
    const auto moves = std::count(played.begin(), played.end(), 2);
    EXPECT_GE(moves, 4);
    EXPECT_LE(moves, 5);

    // Choices are named by ids that count from 1, while the cursor counts from 0, so id 2 is the
    // choice at index 1.
    row->SetItemEnabled(2, false);
    row->cursor()->SetIndex(1);
    played.clear();
    Press(KeyCode::Return);
    EXPECT_TRUE(decided.empty());
    EXPECT_EQ(played, std::vector<std::int32_t>{4});
}

TEST_F(EquipScreenTest, TheAutomaticChoicesEquipTheMemberAndAClassRefusingKindThreeDisablesAll) {
    Open();
    // The knife by hand, then choice 2 puts the best weapon for the hand (the sword) in its place.
    ToCandidates(0);
    Press(KeyCode::S);
    Press(KeyCode::Return);
    ASSERT_EQ(In(1), kHuntingKnife);
    Step([this] { Update(); });
    Press(KeyCode::Backspace);
    Step([this] { Update(); });
    ASSERT_EQ(screen->state(), EquipScreen::kChoice);
    row->cursor()->SetIndex(1);
    Press(KeyCode::Return);
    // The fit happens within the key press, and the screen stays on the choice row instead of
    // going to the slots.
    EXPECT_EQ(In(1), kBronzeSword);
    EXPECT_EQ(screen->state(), EquipScreen::kChoice);
    ASSERT_NE(panel->rows()[0]->item, nullptr);
    EXPECT_EQ(panel->rows()[0]->item->GetId(), kBronzeSword) << "the slot panel shows the new equipment";

    // Choice 3 re-equips over the member's slot kinds as well: the knife by hand again (the automatic choice
    // put the cursor back on choice 1), then the sword back.
    ASSERT_EQ(row->CursorIndex(), 0);
    Press(KeyCode::Return);
    Step([this] { Update(); });
    ToCandidatesFromSlots(0);
    // With the sword fitted, the knife is the first candidate, so Return takes it without a move.
    Press(KeyCode::Return);
    ASSERT_EQ(In(1), kHuntingKnife);
    Step([this] { Update(); });
    Press(KeyCode::Backspace);
    Step([this] { Update(); });
    ASSERT_EQ(screen->state(), EquipScreen::kChoice);
    row->cursor()->SetIndex(2);
    Press(KeyCode::Return);
    EXPECT_EQ(In(1), kBronzeSword);
    EXPECT_EQ(screen->state(), EquipScreen::kChoice);

    EquipScreenRules::Current().allowsKind = [](std::int32_t, std::int32_t) { return false; };
    Step([this] { Update(); });
    // The rule changed after the choices were last weighed. Asking for the choice state again
    // makes the screen enter it anew and switch off all three.
    screen->RequestState(EquipScreen::kChoice);
    for (const auto& item : row->items)
        EXPECT_FALSE(item->enabled);
}

TEST_F(EquipScreenTest, PagesElevenAndTwelveAllowNoMemberSwitch) {
    struct Case {
        std::int32_t page;
        bool switches;
    };
    for (const Case& page : {Case{3, true}, Case{11, false}, Case{12, false}}) {
        Open();
        screen->SetPageKind(page.page);
        // The page kind is set on a page that is already open, so the slot panel has to be
        // refreshed before its frame follows the new kind.
        screen->RefreshSlotPanel();
        EXPECT_EQ(panel->header.frame->activeSelf(), page.switches);
        const std::int32_t before = panel->memberIndex();
        Press(KeyCode::Alpha3);
        // The steps give a member switch time to take place. On page 3 the index must have
        // changed, and on pages 11 and 12 it must still be the one noted before the key.
        Step([this] { Update(); }, 5);
        EXPECT_EQ(panel->memberIndex() != before, page.switches) << "page " << page.page;

        lefts = 0;
        Press(KeyCode::Backspace);
        EXPECT_EQ(lefts, 1);
        EXPECT_EQ(leftWithArgs, !page.switches) << "pages 11 and 12 hand the member back";
        // The object goes at the end of a frame, so an empty step is run before the next case
        // builds its own screen.
        eng::Object::Destroy(screen->gameObject());
        Step([] {});
    }
}

TEST_F(EquipScreenTest, TheCandidateRowsFollowTheCursorAndTheWheelThroughARecycledPool) {
    std::vector<game::OwnedItemData> owned;
    for (int i = 0; i < kLongExtraCount; ++i)
        owned.push_back({kFirstExtra + i, 1});
    Own(owned);
    Open();
    ToCandidates(0);
    const std::vector<EquipCandidate>& candidates = list->candidates();
    const auto count = static_cast<std::int32_t>(candidates.size());
    ASSERT_EQ(count, kLongExtraCount);
    ASSERT_LT(listView->poolSize, count) << "the pool is smaller than the list";
    eng::ScrollRect* scroll = listView->scrollRect.get();

    // At the top: rows for the first candidates, only the down arrow.
    EXPECT_EQ(ShownName(0), CandidateName(candidates[0]));
    EXPECT_EQ(list->RowViewAt(count - 1), nullptr) << "the last candidate has no row yet";
    EXPECT_FALSE(list->upArrow->activeSelf());
    EXPECT_TRUE(list->downArrow->activeSelf());

    // Up from the first wraps to the last: the list scrolls so that its row is in view under the cursor.
    Press(KeyCode::W);
    ASSERT_EQ(list->CursorIndex(), count - 1);
    ASSERT_NE(list->RowViewAt(count - 1), nullptr);
    EXPECT_EQ(ShownName(count - 1), CandidateName(candidates.back()));
    EXPECT_EQ(listView->GetRowVisibility(list->RowViewAt(count - 1)->gameObject()), 0);
    EXPECT_TRUE(list->cursor()->gameObject()->activeSelf());
    EXPECT_TRUE(list->upArrow->activeSelf());
    EXPECT_FALSE(list->downArrow->activeSelf());
    // Every placed row shows the candidate it stands for.
    for (std::int32_t i = 0; i < count; ++i) {
        // Ten pooled rows cannot cover fourteen candidates, so those without a row at the moment
        // are passed over.
        if (list->RowViewAt(i) != nullptr) {
            EXPECT_EQ(ShownName(i), CandidateName(candidates[static_cast<std::size_t>(i)])) << i;
        }
    }

    // The wheel turned down at the bottom does nothing; turned up it moves a step a frame towards the top.
    Wheel(-1.0f);
    // The normalized position runs from 0 at the bottom to 1 at the top, so it must stay at 0 here
    // and grow when the wheel is turned up.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    Wheel(1.0f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), game::WheelScroller::kDefaultSpeed, 1e-6f);
    // These turns have to cover the rest of the way and then go on against the end, where the
    // position must be held at exactly 1.
    for (int i = 0; i < 30; ++i)
        Wheel(1.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f) << "the wheel stops at the top";
    Step([this] { Update(); });
    EXPECT_EQ(ShownName(0), CandidateName(candidates[0])) << "the first row is filled again";
    EXPECT_EQ(list->RowViewAt(count - 1), nullptr);
    EXPECT_FALSE(list->cursor()->gameObject()->activeSelf()) << "the cursor's row has left the pool";
    EXPECT_FALSE(list->upArrow->activeSelf());
    EXPECT_TRUE(list->downArrow->activeSelf());

    // A page down from the top lands six on and scrolls its row in.
    list->cursor()->SetIndex(0);
    Press(KeyCode::X);
    ASSERT_EQ(list->CursorIndex(), 6);
    // The viewport shows five lines, 0 to 4 at the top, so candidate 6 lies below them and the
    // list must scroll before its row can be in view.
    ASSERT_NE(list->RowViewAt(6), nullptr);
    EXPECT_EQ(listView->GetRowVisibility(list->RowViewAt(6)->gameObject()), 0);
    EXPECT_TRUE(list->cursor()->gameObject()->activeSelf());
}

TEST_F(EquipScreenTest, ARowClickMovesTheCursorAndASecondClickFits) {
    Open();
    ToCandidates(0);
    ASSERT_EQ(CandidateIds(), (std::vector<int>{kBronzeSword, kHuntingKnife}));
    game::options::CandidateRowView* knife = list->RowViewAt(1);
    ASSERT_NE(knife, nullptr);
    played.clear();
    knife->clickPart.Click();
    EXPECT_EQ(list->CursorIndex(), 1);
    EXPECT_EQ(In(1), 0) << "the first click only moves the cursor";
    EXPECT_TRUE(list->candidates()[1].selected);
    // The view is looked up again instead of reusing the knife pointer, so the click goes to
    // whichever pooled row stands for index 1 now.
    list->RowViewAt(1)->clickPart.Click();
    EXPECT_EQ(In(1), kHuntingKnife);
    // Both clicks make sound 2, the first for the move of the cursor and the second for the fit.
    EXPECT_EQ(played, (std::vector<std::int32_t>{2, 2}));
}

TEST_F(EquipScreenTest, FittingAnItemThatNeedsTheNoticeShowsItUntilItIsClosed) {
    // The popup's prefab has to be loaded before a fit asks for the notice.
    LoadNoticePopup();
    EquipScreenRules::Current().needsNotice = [](std::int32_t id) { return id == kHuntingKnife; };
    Open();
    ToCandidates(0);
    ASSERT_EQ(CandidateIds(), (std::vector<int>{kBronzeSword, kHuntingKnife}));
    Press(KeyCode::S);
    Press(KeyCode::Return);
    Step([this] { Update(); });
    EXPECT_EQ(In(1), kHuntingKnife) << "the item is fitted before the notice";
    ASSERT_EQ(screen->state(), EquipScreen::kNotice);
    // The screen reports that it is not ready for as long as the notice is up, and is ready again
    // once the notice has closed.
    EXPECT_FALSE(screen->IsReady());
    game::ChoicePopup* notice = screen->noticePopup();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->gameObject()->activeInHierarchy());
    EXPECT_EQ(notice->message->label->text(), game::options::PlaceText(608));
    // Two empty texts would also compare equal, so the message is checked to have content as well.
    EXPECT_FALSE(notice->message->label->text().empty());
    EXPECT_TRUE(notice->message->gameObject()->activeSelf()) << "the notice's text is shown";
    EXPECT_FALSE(notice->options[1]->gameObject()->activeSelf()) << "one option only";
    EXPECT_FALSE(list->gameObject()->activeSelf());

    // Its one option closes it and the slot panel takes over.
    Press(KeyCode::Return);

    Step([this] { Update(); });
    EXPECT_EQ(screen->state(), EquipScreen::kSlots);
    EXPECT_EQ(screen->noticePopup(), nullptr);
    EXPECT_TRUE(screen->IsReady());

    // Taking the knife off for the sword shows a new notice too: the piece taken off counts as well.
    ToCandidatesFromSlots(0);
    Press(KeyCode::Return);
    Step([this] { Update(); });
    EXPECT_EQ(In(1), kBronzeSword);
    ASSERT_EQ(screen->state(), EquipScreen::kNotice);
    EXPECT_NE(screen->noticePopup(), nullptr);
}

TEST_F(EquipScreenTest, AFitNeedingNoNoticeGoesBackToTheSlotsWithoutAPopup) {
    // The popup could be made here, so a null notice at the end shows that none was asked for.
    LoadNoticePopup();
    Open();
    ToCandidates(0);
    Press(KeyCode::Return);
    Step([this] { Update(); });
    EXPECT_EQ(In(1), kBronzeSword);
    EXPECT_EQ(screen->state(), EquipScreen::kSlots);
    EXPECT_EQ(screen->noticePopup(), nullptr);
}

TEST_F(EquipScreenTest, LeavingAPickerPageUnderTheReopenRuleGivesBackTheCommandsAndRaisesClosed) {
    struct Case {
        std::int32_t page;
        bool reopens;
        int closes;
        int lefts;
    };
    // Closed needs both a picker page, 11 or 12, and the reopen rule. Page 11 without the rule and
    // page 3 with it raise left instead, so each case raises exactly one of the two.
    for (const Case& page :
         {Case{11, true, 1, 0}, Case{12, true, 1, 0}, Case{11, false, 0, 1}, Case{3, true, 0, 1}}) {
        // The flag is copied into the hook, because the hook stays in the shared rules after the
        // loop's own case is gone.
        EquipScreenRules::Current().leaveReopensMenu = [reopens = page.reopens] { return reopens; };
        Open();
        screen->SetPageKind(page.page);
        int reenabled = 0;
        screen->reenableCommands = [&reenabled] { ++reenabled; };
        closes = 0;
        lefts = 0;
        Press(KeyCode::Backspace);
        EXPECT_EQ(closes, page.closes) << "page " << page.page << (page.reopens ? " reopening" : "");
        EXPECT_EQ(lefts, page.lefts) << "page " << page.page;
        // The commands are given back once along with closed and not at all on the way through
        // left, so the two counts must be equal.
        EXPECT_EQ(reenabled, page.closes) << "the commands come back before closed";
        eng::Object::Destroy(screen->gameObject());
        Step([] {});
    }
}

TEST_F(EquipScreenTest, InRosterModeAMemberOutsideTheFormationShowsInTheOutsideColour) {
    EquipScreenRules& rules = EquipScreenRules::Current();
    rules.rosterMode = [] { return true; };
    rules.rosterActive = [] { return true; };
    // The last formation member leaves the formation: the member order lists it after the others.
    std::int32_t outsideId = 0;
    // Walks the formation from its end and empties the first place that holds somebody other than
    // Ada. A set outsideId stops the walk, so just one member leaves.
    for (auto it = store().Formation().rbegin(); it != store().Formation().rend() && outsideId == 0; ++it)
        if ((*it)->GetCharacterId() != 0 && (*it)->GetCharacterId() != Ada()->GetId()) {
            outsideId = (*it)->GetCharacterId();
            (*it)->SetCharacterId(0);
        }
    ASSERT_NE(outsideId, 0);
    Open();
    // Members are shown by position and not by id, so this searches the listed positions for the
    // id and gives -1 when no position holds it.
    const auto positionOf = [](std::int32_t id) {
        for (std::int32_t position : store().GetMemberPositions())
            if (const auto member = store().GetMemberAt(position); member != nullptr && member->GetId() == id)
                return position;
        return -1;
    };
    struct Case {
        std::int32_t id;
        std::int32_t colour;
    };
    // Ada is still in the formation and keeps the normal colour, while the member taken out gets
    // the other one. The slot panel and the candidate list each colour their own name text, so
    // both are checked.
    for (const Case& member : {Case{Ada()->GetId(), game::UiColorTable::kNormalText},
                               Case{outsideId, game::UiColorTable::kOutsideFormation}}) {
        const std::int32_t position = positionOf(member.id);
        ASSERT_GE(position, 0) << member.id;
        panel->ShowMember(position);
        list->ShowFor(position, 1);
        const std::uint32_t expected = game::UiColorTable::Get(member.colour);
        EXPECT_EQ(panel_test::Packed(panel->header.nameText->color()), expected) << member.id;
        EXPECT_EQ(panel_test::Packed(list->nameText->color()), expected) << member.id;
    }
}

TEST_F(EquipScreenTest, TheChoiceLabelsAndTheSlotCaptionShowTheirMessages) {
    Open();
    const std::int32_t places[] = {3, 44, 45};
    // The loop below uses the row's index to read the array of places, so the two sizes must agree
    // before it starts.
    ASSERT_EQ(row->items.size(), std::size(places));
    for (std::size_t i = 0; i < row->items.size(); ++i) {
        const std::string expected = game::FixedText::Get(places[i]);
        EXPECT_FALSE(expected.empty()) << places[i];
        EXPECT_EQ(row->items[i]->label->text(), expected) << places[i];
    }
    ToCandidates(0);
    EXPECT_FALSE(list->slotCaption->text().empty());
    // The list was opened from panel row 0, which is slot 1, and the caption's key ends in that
    // slot number.
    EXPECT_EQ(list->slotCaption->text(), game::FixedText::OfKey("equip.slot.1"));
}

TEST_F(EquipScreenTest, TheCandidateListShowsTheClassTextOnlyWhereTheVariantShowsClasses) {
    for (const bool shows : {true, false}) {
        // The rule is set before the page opens, and each round opens a new page, so the class
        // text shows what the opening made of this value.
        EquipScreenRules::Current().showsClassText = [shows] { return shows; };
        Open();
        EXPECT_EQ(list->classText->gameObject()->activeSelf(), shows);
        eng::Object::Destroy(screen->gameObject());
        Step([] {});
    }
}

}  // namespace

TEST_F(EquipScreenTest, TheCursorStandsAtTheAnchorOfItsLookAndHidesWithItsSwitch) {
    Own({{kFirstExtra, 1}, {kFirstExtra + 1, 1}});
    Open();
    ToCandidates(0);
    game::MenuCursor* cursor = list->cursor();
    ASSERT_NE(cursor, nullptr);
    // Gives the transform that the cursor's constraint follows at the moment, or null when it has
    // no source. It is read afresh on each call, so it can be asked again after the cursor has
    // moved.
    const auto followed = [cursor]() -> eng::Transform* {
        return cursor->constraint->sourceCount() > 0 ? cursor->constraint->GetSource(0).sourceTransform.get()
                                                     : nullptr;
    };
    EXPECT_EQ(list->cursorSwitch->bound(), cursor->gameObject());
    EXPECT_EQ(list->cursorSwitch->cursor(), cursor);
    EXPECT_EQ(followed(), list->RowViewAt(0)->anchor->transform());

    // Under the alternate look the next row is followed by its alternate anchor.
    cursor->useAlternateAnchor = true;
    // The look was changed before this move, and the check is made on the row that the cursor
    // reaches next.
    Press(KeyCode::S);
    ASSERT_EQ(list->CursorIndex(), 1);
    EXPECT_EQ(followed(), list->RowViewAt(1)->alternateAnchor->transform());

    // The switch hides the cursor with itself and shows it again.
    list->cursorSwitch->gameObject()->SetActive(false);
    EXPECT_FALSE(cursor->gameObject()->activeSelf());
    list->cursorSwitch->gameObject()->SetActive(true);
    EXPECT_TRUE(cursor->gameObject()->activeSelf());
}

/*
 * Drives an item menu screen with scripted key taps and direct command calls, then checks its
 * state, its marked command, the listed rows, the sounds and the help and guide texts. The fixture
 * builds the screen, list, command bar, target picker and help window by hand and wires them
 * together, so a test only stocks items, shows the screen and steps it. The screen and its list
 * are subclasses that collect sound ids separately. Items, characters and settings sit in
 * singletons that the tests change directly. A decision is followed by at least one frame and tick
 * before the resulting state is checked.
 */
#include "game/menu/owned/CommandListPanel.h"
#include "game/menu/owned/CommandRowView.h"
#include "game/menu/owned/ItemMenuScreen.h"
#include "game/menu/owned/MemberPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EffectKindRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/ItemTextRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/menu/owned/ItemDetailPager.h"
#include "game/menu/owned/ItemParameterPanel.h"
#include "game/menu/owned/ItemTargetPicker.h"
#include "game/menu/owned/MenuGuideHost.h"
#include "game/menu/owned/MenuHelpWindow.h"
#include "game/menu/owned/OwnedItemListPanel.h"
#include "game/menu/owned/RecordingGuideFrame.h"
#include "game/menu/owned/RestoringItemHandler.h"
#include "game/menu/owned/SlotListFixture.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/ItemUseSeams.h"
#include "game/state/party/PartyRules.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/ValueListEntry.h"

namespace {

using eng::KeyCode;
using game::owned::ItemMenuScreen;
using Ids = std::vector<std::int32_t>;

// Keeps the list's sounds apart from the screen's, so a check on one is not disturbed by the
// other. The set-up test also uses it as a plain component on which to start a coroutine.
class RecordingList : public game::owned::OwnedItemListPanel {
public:
    Ids played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

class RecordingScreen : public ItemMenuScreen {
public:
    // Grows in playing order. Tests that check it clear it just before the tap in question, so
    // equality with a one-element list also proves that no second sound was played.
    Ids played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

using RecordingFrame = owned_test::RecordingGuideFrame;

class ItemMenuScreenTest : public slot_list_test::SlotListFixture {
protected:
    // Objects are made from the root down, because each child needs its parent at creation, and
    // each panel is handed to the screen only through its public fields. A panel left unassigned
    // here, such as the detail panel, must be added by the test that needs it.
    void SetUp() override {
        SlotListFixture::SetUp();
        cursor_test::LoadCursors(host, game::AssetLoader::Instance().get());
        item_use_test::InstallRestoringHandler();
        eng::GameObject* root = eng::GameObject::CreateUI("ItemScreen");
        screen = root->AddComponent<RecordingScreen>();
        list = popup_test::Child(root, "List")->AddComponent<RecordingList>();
        screen->itemList = list;
        eng::GameObject* barObject = popup_test::Child(root, "Commands");
        auto* bar = barObject->AddComponent<game::owned::CommandListPanel>();
        // One row for each of the three commands. Rows are counted from 0 but commands have their
        // own ids: row 0 is command 1.
        for (int i = 0; i < 3; ++i) {
            eng::GameObject* rowObject = popup_test::Child(barObject, "Row");
            auto* row = rowObject->AddComponent<game::owned::CommandRowView>();
            row->label = popup_test::Child(rowObject, "Label")->AddComponent<eng::Text>();
            bar->placedRows.emplace_back(row);
        }
        // Four sort options, which a decision names from 1 to 4: 1 is arranging by hand, and 0 is
        // what the tests pass for a command decided without an option.
        for (int i = 0; i < 4; ++i) {
            eng::GameObject* optionObject = popup_test::Child(barObject, "Option");
            auto* view = optionObject->AddComponent<game::ValueListEntryView>();
            view->caption = popup_test::Child(optionObject, "Caption")->AddComponent<eng::Text>();
            auto* option = optionObject->AddComponent<game::ValueListEntry>();
            option->view = view;
            bar->placedOptions.emplace_back(option);
        }
        screen->commandList = bar;
        eng::GameObject* pickerObject = popup_test::Child(root, "Picker");
        auto* picker = pickerObject->AddComponent<game::owned::ItemTargetPicker>();
        for (int i = 0; i < 4; ++i)
            picker->memberPanels.emplace_back(
                popup_test::Child(pickerObject, "Member")->AddComponent<game::owned::MemberPanel>());
        screen->picker = picker;
        eng::GameObject* helpObject = popup_test::Child(root, "Help");
        help = helpObject->AddComponent<game::owned::MenuHelpWindow>();
        help->helpText = popup_test::Child(helpObject, "Text")->AddComponent<eng::Text>();
        help->frame = popup_test::Child(helpObject, "Frame");
        help->root = helpObject;
        screen->helpWindow = help;
        // The handler captures the fixture, so it may only run while the fixture is alive. A count
        // rather than a flag lets a test see a double close.
        screen->SetClosedHandler([this] { ++closed; });
    }
    // Engine frame first, screen tick second, so the screen acts on the input of the frame just
    // run. Calling Frames alone advances the engine and its coroutines without this explicit tick.
    void Step() {
        Frames(1);
        screen->Tick();
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            Step();
    }
    // Takes two steps: one to settle what came before, then one in which the key scripted for the
    // next frame is read. Tests that count frames must count two for each tap.
    void Tap(KeyCode key) {
        Step();
        script->Tap(key, Next());
        Step();
    }
    // Needs at least one character, since the front of an empty container is undefined.
    game::OwnedCharacter& Ada() { return *game::UserDataManager::Instance().Characters().front(); }

    // Ids in row order, so comparing the result checks the sorting as well as the contents.
    Ids Listed() const {
        Ids ids;
        for (const auto& row : list->rows())
            ids.push_back(row.id);
        return ids;
    }

    RecordingScreen* screen = nullptr;
    RecordingList* list = nullptr;
    game::owned::MenuHelpWindow* help = nullptr;
    int closed = 0;
};

// Starts with no items, so deciding the first command enters the use list and falls straight back.
// The state looks unchanged afterwards; only the mark history shows that the list was tried.
TEST_F(ItemMenuScreenTest, CommandsOpenTheirStatesAndAnEmptyUseListReturnsToTheBarInTheSameFrame) {
    screen->SetShown(true);
    ASSERT_EQ(screen->state(), ItemMenuScreen::kCommandBar);
    Tap(KeyCode::Return);
    EXPECT_EQ(screen->state(), ItemMenuScreen::kCommandBar) << "no item: back on the bar";
    EXPECT_EQ(screen->markHistory(), Ids{1}) << "command 1 was marked on the way";
    EXPECT_EQ(screen->markedCommand(), 0);
    EXPECT_FALSE(screen->commandList->rows()[0]->selected()) << "the bar's row is unmarked again";

    game::PartyRules::AddItemById(1, 1);
    // Calls the decision handler directly with a command id and an option, skipping cursor
    // movement on the bar. The step after it lets the screen act before the state is read.
    screen->OnCommandDecided(1, 0);
    Step();
    EXPECT_EQ(screen->state(), ItemMenuScreen::kUseList);
    Tap(KeyCode::Backspace);
    Step();
    EXPECT_EQ(screen->state(), ItemMenuScreen::kCommandBar);
    screen->OnCommandDecided(2, 1);
    Step();
    EXPECT_EQ(screen->state(), ItemMenuScreen::kArrangeList);
    // Leaves the arrange list by a forced state change, so its own cancel key is not covered here.
    screen->ChangeState(ItemMenuScreen::kCommandBar);
    // Item 1 is owned by now, yet the key item list is still empty: the tests fill that list
    // through StoredItemsB instead.
    screen->OnCommandDecided(3, 0);
    Step();
    EXPECT_EQ(screen->state(), ItemMenuScreen::kCommandBar) << "no key item";
    Tap(KeyCode::Backspace);
    EXPECT_EQ(closed, 1);
}

TEST_F(ItemMenuScreenTest, AHerbTonicUsedOnAHurtMemberAndTheFinalCopyLeadsBackToTheListOrTheBar) {
    game::PartyRules::AddItemById(1, 1);
    // The second item keeps the list from running empty once the only tonic is used, which is what
    // makes the screen return to the list and not to the bar.
    game::PartyRules::AddItemById(3, 1);
    Ada().GetParameters()->SetCurrentHp(40);
    screen->SetShown(true);
    Tap(KeyCode::Return);  // use items
    ASSERT_EQ(screen->state(), ItemMenuScreen::kUseList);
    Tap(KeyCode::Return);  // the tonic, first in the list
    Step();
    ASSERT_EQ(screen->state(), ItemMenuScreen::kPicker);
    Step();
    Tap(KeyCode::Return);  // on Ada
    Step();
    EXPECT_EQ(Ada().GetParameters()->GetCurrentHp(), 90);
    EXPECT_EQ(screen->state(), ItemMenuScreen::kUseList) << "another item can still be used";
    EXPECT_EQ(screen->itemList->rows().size(), 1u);

    // Item 3 goes and one tonic comes back, so the next use empties the list. The list still
    // showed item 3 as its single row, hence the state is entered again after the items have
    // changed.
    game::PartyRules::RemoveItemById(3, 1);
    game::PartyRules::AddItemById(1, 1);
    screen->ChangeState(ItemMenuScreen::kUseList);
    Tap(KeyCode::Return);
    Step();
    Step();
    Tap(KeyCode::Return);
    Step();
    // The first use added 50 (40 to 90) but this one only 30, so the check also covers healing
    // that stops at 120 instead of reaching 140.
    EXPECT_EQ(Ada().GetParameters()->GetCurrentHp(), 120);
    EXPECT_EQ(screen->state(), ItemMenuScreen::kCommandBar) << "nothing left: the bar";
}

TEST_F(ItemMenuScreenTest, TheBarsArrangeCommandOpensItsSortListAndArrangingByHandOpensTheArrangeList) {
    screen->SetShown(true);
    // The cursor starts on row 0, so one step left wraps round to row 2.
    Tap(KeyCode::LeftArrow);
    ASSERT_EQ(screen->commandCursor(), 2) << "the arrange row, last on the bar";
    Tap(KeyCode::Return);
    EXPECT_EQ(screen->commandList->mode(), game::owned::CommandListPanel::kMainList) << "nothing to arrange";

    game::PartyRules::AddItemById(1, 1);
    Tap(KeyCode::Return);
    // The sort options are a mode of the command panel, not a state of the screen, which is why
    // the state checked next is still the bar.
    ASSERT_EQ(screen->commandList->mode(), game::owned::CommandListPanel::kSubList);
    EXPECT_EQ(screen->state(), ItemMenuScreen::kCommandBar);
    Tap(KeyCode::Return);  // by hand, the first option
    Step();
    EXPECT_EQ(screen->state(), ItemMenuScreen::kArrangeList);
    EXPECT_EQ(screen->markedCommand(), 2);
}

TEST_F(ItemMenuScreenTest, ASortOptionSortsAtOnceStaysOnTheBarAndKeepsTheIdsNotListed) {
    // The sword (kind 2) is owned but never listed; item 4 is in the saved order but not owned.
    for (const std::int32_t id : {12, 3, 1, 2})
        game::PartyRules::AddItemById(id, 1);
    // The list follows this saved order and skips what is not owned: 2, 4, 1, 3 without item 4
    // gives 2, 1, 3. Item 12 is missing from the list although it is owned.
    game::PartyRules::SetTrackedIds(Ids{2, 4, 1, 3});
    screen->SetShown(true);
    ASSERT_EQ(Listed(), (Ids{2, 1, 3}));

    screen->OnCommandDecided(2, 4);  // the charms first, then the sword, then the field items in store order
    Step();
    EXPECT_EQ(screen->state(), ItemMenuScreen::kCommandBar);
    EXPECT_EQ(screen->markedCommand(), 0);
    EXPECT_EQ(list->mode(), game::owned::OwnedItemListPanel::kView);
    // Also the order in which these three were added above, and different from the saved order, so
    // a sort that did nothing would fail here.
    EXPECT_EQ(Listed(), (Ids{3, 1, 2}));
    // Item 4 moves from second place to the end instead of being dropped. Item 12, owned but
    // absent from the saved order, is not added by sorting.
    EXPECT_EQ(game::UserDataManager::Instance().GetTrackedIds(), (Ids{3, 1, 2, 4}))
        << "the listed items in their new order, then the ids not listed now";
}

TEST_F(ItemMenuScreenTest, TheKeyItemListShowsDescriptionsRefusesAnItemNobodyNeedsAndCancelsToTheBar) {
    game::PartyRules::AddItemById(1, 1);
    // Entries are an id and a count, pushed straight into the store without going through
    // PartyRules. Item 1, added the usual way, must not show up among them.
    game::UserDataManager::Instance().StoredItemsB().push_back({4, 1});
    game::UserDataManager::Instance().StoredItemsB().push_back({3, 0});  // none stored: not listed
    screen->SetShown(true);
    screen->OnCommandDecided(3, 0);
    Step();
    ASSERT_EQ(screen->state(), ItemMenuScreen::kKeyItems);
    EXPECT_EQ(screen->markedCommand(), 3);
    EXPECT_EQ(Listed(), Ids{4});
    EXPECT_FALSE(help->text().empty()) << "the key item's description";
    EXPECT_EQ(help->text(), list->rows()[0].description);

    list->played.clear();
    screen->played.clear();
    Tap(KeyCode::Return);
    // This 4 is a sound id, the one heard on a refusal, and has nothing to do with item 4 listed
    // above. A decision that is accepted plays 2.
    EXPECT_EQ(screen->played, Ids{4}) << "the salts help nobody standing";
    EXPECT_EQ(screen->state(), ItemMenuScreen::kKeyItems);
    Tap(KeyCode::Backspace);
    Step();
    EXPECT_EQ(screen->state(), ItemMenuScreen::kCommandBar);
    EXPECT_EQ(screen->markedCommand(), 0);
    EXPECT_EQ(closed, 0);
}

TEST_F(ItemMenuScreenTest, WithCursorMemoryTheScreenComesBackWhereItWasAndThePickerGivesWayToTheList) {
    // Switches the setting back off when the test ends, even when a failed ASSERT returns early.
    // The setting lives in a singleton and would otherwise carry over into later tests. It
    // restores off, not whatever value was set before.
    struct MemoryOn {
        MemoryOn() { game::ConfigManager::Instance().SetCursorMemoryOn(true); }
        ~MemoryOn() { game::ConfigManager::Instance().SetCursorMemoryOn(false); }
    } memory;
    game::PartyRules::AddItemById(1, 1);
    game::PartyRules::AddItemById(3, 1);
    Ada().GetParameters()->SetCurrentHp(40);
    screen->SetShown(true);
    Tap(KeyCode::Return);
    ASSERT_EQ(screen->state(), ItemMenuScreen::kUseList);
    Tap(KeyCode::RightArrow);
    ASSERT_EQ(list->cursorIndex(), 1);

    // Nothing is stepped between hiding, showing and the checks, so the state and the row must be
    // restored within SetShown itself.
    screen->SetShown(false);
    screen->SetShown(true);
    EXPECT_EQ(screen->state(), ItemMenuScreen::kUseList);
    EXPECT_EQ(list->cursorIndex(), 1) << "the list reopens on its row";

    Tap(KeyCode::LeftArrow);
    Tap(KeyCode::Return);  // the tonic
    Step();
    ASSERT_EQ(screen->state(), ItemMenuScreen::kPicker);
    // The picker is not resumed: the screen comes back one stage earlier, on the list, with the
    // cursor on the tonic's row 0 from which the picker was opened.
    screen->SetShown(false);
    screen->SetShown(true);
    EXPECT_EQ(screen->state(), ItemMenuScreen::kUseList);
    EXPECT_EQ(list->cursorIndex(), 0);
}

TEST_F(ItemMenuScreenTest, TheFramesGuideFollowsTheListTheRowAndThePicker) {
    using game::MessageKeys;
    const auto key = [](std::int32_t place) { return MessageKeys::At(place); };
    RecordingFrame frame;
    eng::Routine setup = screen->SetupRoutine(&frame);
    // Runs the set-up to its end by hand, without letting engine frames pass between its parts.
    while (setup.MoveNext()) {
    }
    game::PartyRules::AddItemById(1, 1);
    game::PartyRules::AddItemById(17, 1);  // the charm, whose row has an extra text
    Ada().GetParameters()->SetCurrentHp(40);
    screen->SetShown(true);
    // Comparing the whole vector shows that the frame was told exactly once, and that the set-up
    // had not already told it anything.
    EXPECT_EQ(frame.flags, std::vector<bool>{false});
    EXPECT_EQ(frame.parts, std::vector<bool>{false}) << "the screen covers the frame's parts";

    const std::vector<std::string> listGuide{key(MessageKeys::GuideSwitchPage), key(MessageKeys::GuideSelect),
                                             key(MessageKeys::GuideDecide), key(MessageKeys::Back),
                                             key(MessageKeys::GuideClose)};
    Tap(KeyCode::Return);
    ASSERT_EQ(screen->state(), ItemMenuScreen::kUseList);
    EXPECT_EQ(frame.guide, listGuide);
    Tap(KeyCode::RightArrow);  // the charm
    std::vector<std::string> withToggle = listGuide;
    // Index 2 puts the toggle hint between select and decide. The order matters, since the guide
    // is compared as a sequence.
    withToggle.insert(withToggle.begin() + 2, key(MessageKeys::GuideCaptionToggle));
    EXPECT_EQ(frame.guide, withToggle);

    Tap(KeyCode::LeftArrow);
    Tap(KeyCode::Return);  // the tonic
    Step();
    ASSERT_EQ(screen->state(), ItemMenuScreen::kPicker);
    // Four hints instead of five: the one for switching pages is gone while the picker is open.
    EXPECT_EQ(frame.guide,
              (std::vector<std::string>{key(MessageKeys::GuideSelect), key(MessageKeys::GuideDecide),
                                        key(MessageKeys::Back), key(MessageKeys::GuideClose)}));
    screen->SetShown(false);
    EXPECT_EQ(frame.flags.back(), true);
    EXPECT_EQ(frame.parts.back(), true);
}

TEST_F(ItemMenuScreenTest, AKeyItemDecidedOpensItsDetailAndCancelThereGoesBackToTheUseList) {
    eng::GameObject* detailObject = popup_test::Child(screen->gameObject(), "Detail");
    auto* pager = detailObject->AddComponent<game::owned::ItemDetailPager>();
    pager->parameterPanel =
        popup_test::Child(detailObject, "Parameters")->AddComponent<game::owned::ItemParameterPanel>();
    // Assigned before the set-up routine starts, so that the routine finds the detail panel in
    // place.
    screen->detailPanel = pager;
    eng::Coroutine setup = screen->StartCoroutine(screen->SetupRoutine(nullptr));
    Frames(6);
    // Keeps the use list from being empty. Cancelling the detail leads there, and an empty use
    // list would pass straight on to the bar, as the first test shows.
    game::PartyRules::AddItemById(1, 1);
    game::UserDataManager::Instance().StoredItemsB().push_back({17, 1});  // the lantern charm, kind 3
    screen->SetShown(true);
    screen->OnCommandDecided(3, 0);
    Step();
    ASSERT_EQ(screen->state(), ItemMenuScreen::kKeyItems);
    screen->played.clear();
    Tap(KeyCode::Return);
    Step();
    ASSERT_EQ(screen->state(), ItemMenuScreen::kDetail);
    EXPECT_EQ(screen->played, Ids{2});
    EXPECT_TRUE(pager->gameObject()->activeSelf());
    EXPECT_FALSE(list->gameObject()->activeSelf()) << "the list gives way to the detail";
    // Having no pages does not keep the detail from opening.
    EXPECT_EQ(pager->pageCount(), 0)
        << "the default variant has no parameter page and the charm lists nobody";
    EXPECT_EQ(help->text(), list->rows()[0].description);

    Tap(KeyCode::Backspace);
    Step();
    // The detail was opened from the key item list, yet cancel ends in the use list, not where the
    // player came from.
    EXPECT_EQ(screen->state(), ItemMenuScreen::kUseList);
    EXPECT_FALSE(pager->gameObject()->activeSelf());
    EXPECT_TRUE(list->gameObject()->activeSelf());
}

TEST_F(ItemMenuScreenTest, AKeyItemInTheUseListOpensItsDetailOnlyUnderTheRule) {
    eng::GameObject* detailObject = popup_test::Child(screen->gameObject(), "Detail");
    screen->detailPanel = detailObject->AddComponent<game::owned::ItemDetailPager>();
    // Added as an ordinary item, so the charm appears in the use list rather than in the key item
    // list.
    game::PartyRules::AddItemById(17, 1);
    screen->SetShown(true);
    screen->OnCommandDecided(1, 0);
    Step();
    ASSERT_EQ(screen->state(), ItemMenuScreen::kUseList);
    ASSERT_EQ(Listed(), Ids{17});
    screen->played.clear();
    Tap(KeyCode::Return);
    Step();
    EXPECT_EQ(screen->played, Ids{4});
    EXPECT_EQ(screen->state(), ItemMenuScreen::kUseList);

    // Changed while the list is open, and read at the next decision: the same row that was refused
    // with sound 4 now opens the detail.
    screen->keyItemsOpenDetail = true;
    Tap(KeyCode::Return);
    Step();
    EXPECT_EQ(screen->state(), ItemMenuScreen::kDetail);
}

// Adds a record with texts to the loaded master data's table.
template <class C>
void PutTextRecord(const std::map<int, std::int32_t>& ints, const std::map<int, std::string>& texts) {
    // The lookup hands out a const table, so the cast is needed to write to it. The record stays
    // for as long as the table does. A failed ASSERT leaves only this helper, not the test that
    // called it.
    auto* table = const_cast<game::RecordDictionary<C>*>(game::RecordLookup::All<C>());
    ASSERT_NE(table, nullptr);
    table->Put(master_test::MakeRecord<C>(ints, texts));
}

TEST_F(ItemMenuScreenTest, TheSetUpReadiesOnePartAFrameAndLeavesTheScreenIdleOnTheSixthFrame) {
    game::owned::ItemTargetPicker* picker = screen->picker.get();
    screen->StartCoroutine(screen->SetupRoutine(nullptr));
    // The frame in which the coroutine starts counts as 1. Five single frames then follow, which
    // makes 6 when the object is found hidden.
    int frame = 1;
    std::vector<int> framesSeenActive;
    // The bound of 20 turns a set-up that never finishes into a failed check instead of an endless
    // loop.
    while (screen->gameObject()->activeSelf() && frame < 20) {
        framesSeenActive.push_back(frame);
        Frames(1);
        ++frame;
    }
    EXPECT_EQ(frame, 6) << "hidden, and so set up, on the sixth frame";
    EXPECT_EQ(screen->state(), ItemMenuScreen::kIdle);
    EXPECT_FALSE(picker->memberPanels.empty());

    // Through the frame's loader the screen arrives set up: idle and hidden.
    ItemMenuScreen* other = eng::GameObject::CreateUI("Other")->AddComponent<ItemMenuScreen>();
    bool handedIdle = false;
    // The loader's routine runs on the frame, which stays active.
    auto* loader = eng::GameObject::CreateUI("Frame")->AddComponent<RecordingList>();
    // The pointers are passed as parameters, not captured: a coroutine keeps copies of its
    // parameters, while captures would vanish with the temporary lambda at the end of this
    // statement.
    loader->StartCoroutine([](ItemMenuScreen* made, bool* idle) -> eng::Routine {
        // Yielding the inner routine holds this one until the set-up is done, so the next line
        // sees the finished screen.
        co_yield made->SetupRoutine(nullptr);
        *idle = made->state() == ItemMenuScreen::kIdle && !made->gameObject()->activeSelf();
    }(other, &handedIdle));
    Frames(6);
    EXPECT_TRUE(handedIdle);
}

TEST_F(ItemMenuScreenTest, ALearningUsePinsItsMessageRecordsTextAndASecondUseRestartsTheThreeSeconds) {
    using master_test::PutRecord;
    // Registers effect kind 47, which the effect sets below name in their field 1.
    PutRecord<game::EffectKindRecord>({{0, 47}});
    // Items 91 and 92 teach abilities 9 and 8 to every member; their messages are item texts 91 and 92.
    for (const auto& [id, ability] : std::vector<std::pair<int, int>>{{91, 9}, {92, 8}}) {
        // The same id fills field 0 of all four records and the fields that point from one to
        // another, so item 91 leads to effect set 91 and item text 91.
        PutTextRecord<game::ContentRecord>({{0, id}, {2, 1}, {3, id}},
                                           {{0, "item.herb_tonic"}, {2, "item.herb_tonic.detail"}});
        PutRecord<game::ItemRecord>({{0, id}, {1, 1}, {2, 1}, {3, 1}, {21, id}});
        PutRecord<game::EffectSetRecord>({{0, id}, {1, 47}, {2, 0}, {3, ability}, {4, id}});
        PutTextRecord<game::ItemTextRecord>(
            {{0, id}, {1, 1}, {3, id}},
            {{0, "item.herb_tonic"}, {1, "test.learned"}, {2, "item.herb_tonic.detail"}});
        game::PartyRules::AddItemById(id, 1);
    }
    // The leading mark and the placeholder are both there to be processed: the checks below want
    // the mark removed and the placeholder replaced.
    game::MessageTable::Instance()->AddIfAbsent("test.learned", ":tonic:Learned {item}!");
    screen->SetShown(true);
    screen->OnCommandDecided(1, 0);
    Step();
    ASSERT_EQ(screen->state(), ItemMenuScreen::kUseList);
    ASSERT_EQ(Listed(), (Ids{91, 92}));
    // Copied now, because the help window is about to show something else and the cursor will
    // move.
    const std::string rowText = list->rows()[0].description;
    screen->played.clear();
    Tap(KeyCode::Return);
    const std::string first = help->text();
    EXPECT_EQ(screen->played, Ids{2}) << "the decide sound outside variant 5";
    EXPECT_EQ(screen->state(), ItemMenuScreen::kUseList);
    EXPECT_EQ(first.find(":tonic:"), std::string::npos) << first;
    // A search from the back limited to position 0 can match only at the start, so this is a
    // prefix test.
    EXPECT_EQ(first.rfind("Learned ", 0), 0u) << first;
    EXPECT_NE(first, "Learned {item}!") << "the variable is filled in";
    EXPECT_NE(first, rowText);

    // Frames of 1/60 s: two seconds, then the second use.
    Steps(118);
    Tap(KeyCode::RightArrow);  // an unforced write: the message stands
    EXPECT_EQ(help->text(), first);
    Tap(KeyCode::Return);
    const std::string second = help->text();
    ASSERT_NE(second, first) << "the second ability's name";
    // The second use comes about 122 frames after the first, so these 90 reach frame 212. A first
    // wait still running would have ended at 180 and put the row's text back by now.
    Steps(90);
    EXPECT_EQ(help->text(), second) << "the first wait was stopped";
    // 90 and 95 make 185 frames since the second use, just past the 180 of a full wait.
    Steps(95);
    EXPECT_FALSE(rowText.empty());
    // Looked up through the cursor and not compared with the text saved earlier, since the cursor
    // has moved since then.
    EXPECT_EQ(help->text(), list->rows()[static_cast<std::size_t>(list->cursorIndex())].description)
        << "three seconds after the second use the row's text is back";
}

}  // namespace

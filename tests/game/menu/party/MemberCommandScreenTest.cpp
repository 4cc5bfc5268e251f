/*
 * Runs the whole member command screen, with its menu, entry lists, picker, sort popup and option
 * pages built by hand, from key presses to stored character data. The constructor rewrites master
 * tables; SetUp gives Ada and Dorn the same commands, builds the panels and initialises the screen
 * with a recording frame. A test then prepares the stored data it needs, opens the screen at a
 * party position, 0 for Ada or 1 for Dorn, activates it and sends keys through Update. Results are
 * read from the screen's state, its recordings or the stored characters. A second fixture adds an
 * option item.
 */
#include "game/menu/party/MemberCommandScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "engine/assets/PrefabCatalog.h"
#include "game/battle/apply/SavedCharacterEffect.h"
#include "game/core/MessageKeys.h"
#include "game/data/hooks/CharacterListProvider.h"
#include "game/data/hooks/MemberFilterProvider.h"
#include "game/data/master/CommandRecord.h"
#include "game/menu/lists/SortKindPopup.h"
#include "game/menu/owned/MemberPanel.h"
#include "game/menu/owned/MenuGuideHost.h"
#include "game/menu/party/CommandEntryList.h"
#include "game/menu/party/CommandRowView.h"
#include "game/menu/party/CommandWindowView.h"
#include "game/menu/party/CompactEntryListPanel.h"
#include "game/menu/party/EntryListView.h"
#include "game/menu/party/KindAssignScreen.h"
#include "game/menu/party/KindListScreen.h"
#include "game/menu/party/MemberCommandMenu.h"
#include "game/menu/party/MemberMenuFixture.h"
#include "game/menu/party/MemberStatusPanel.h"
#include "game/menu/party/MemberStatusView.h"
#include "game/menu/party/PartyMemberRow.h"
#include "game/menu/party/PartyTargetPicker.h"
#include "game/menu/party/SlotEntryListView.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterJobs.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/PopupFixture.h"

namespace {

using eng::KeyCode;
using game::MemberCommandScreen;
using member_menu_test::Label;
using testing_support::Child;
using Screen = member_menu_test::Recording<MemberCommandScreen>;

// A member rule that refuses the listed characters.
class Refusing final : public game::MemberFilterProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    // The first argument is ignored and the id is compared as given, so refused must hold instance
    // ids, as InstanceId returns them, and not the short ids such as kDorn.
    bool AllowsAction(std::int32_t, std::int32_t characterId) const override {
        return std::find(refused.begin(), refused.end(), characterId) == refused.end();
    }
    std::vector<std::int32_t> refused;
};

// Rules listing the option items.
class OptionItems final : public game::CharacterListProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    std::vector<std::int32_t> GetList() const override { return ids; }
    std::vector<std::int32_t> ids;
};

// The fixture's data with command kinds 1 and 2 known to the command kind table, a hidden command 18 of kind
// 7 and command 31 shown as 7; Ada holds Arts, Magic, 18, 31 and 7 in that order.
// The menu frame as the screen's guide host: the guides it was given and its parts' visibility.
class FrameRecorder final : public game::MenuGuideHost {
public:
    // A new guide is added for each call and none is dropped, so back() is the guide set most
    // recently, and the last request in it is the one the guide test reads.
    std::vector<std::vector<game::MessageRequest>> guides;
    bool partsVisible = true;
    void SetKeyGuide(std::vector<game::MessageRequest> requests) override { guides.push_back(requests); }
    eng::GameObject* GetKeyGuideObject() const override { return nullptr; }
    void AttachGuide() override {}
    void SetFlag(bool) override {}
    void SetPartsVisible(bool visible) override { partsVisible = visible; }
};

class MemberCommandScreenTest : public MemberMenuFixture {
protected:
    // GoogleTest runs the constructor before SetUp, so these tables are already written when the
    // base fixture's SetUp runs.
    MemberCommandScreenTest() {
        // Rows 1 and 2 also give the category of abilities of kinds 1 and 2, row 4 of kind 4.
        WriteTable("table87",
                   "header\n"
                   "1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
                   "2,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
                   "4,4,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n");
        // Slash costs 4 and names effect set 1; Guard names effect set 99, which does not exist.
        std::string abilities = master_test::ReadFile(copy.root() / "master" / "ability.csv");
        SetColumns(abilities, "1,0,0,1,4,", {{8, "4"}, {28, "1"}});
        SetColumns(abilities, "2,0,0,1,2,", {{28, "99"}});
        WriteTable("ability", abilities);
        std::string commands = master_test::ReadFile(copy.root() / "master" / "command.csv");
        // Column 7 is the command's kind: 18 gets kind 7 and so stays hidden, 31 gets kind 2, and
        // 19 gets kind 4, which sends its entries to the compact list.
        commands += party_test::Line<game::CommandRecord>({{0, 18}, {7, 7}}, {{0, "command.magic"}}) + "\n";
        commands += party_test::Line<game::CommandRecord>({{0, 31}, {7, 2}}, {{0, "command.magic"}}) + "\n";
        commands += party_test::Line<game::CommandRecord>({{0, 19}, {7, 4}}, {{0, "command.arts"}}) + "\n";
        WriteTable("command", commands);
    }
    void SetUp() override {
        MemberMenuFixture::SetUp();
        // Both members get the same six commands, so a step from Ada to Dorn leaves the shown
        // commands alone unless something else has changed. 31 and 7 stand late in the list, which
        // makes their move to the front visible.
        for (int id : {panel_test::kAda, panel_test::kDorn}) {
            game::OwnedCharacter* stored = game::CharacterLookup::Find(InstanceId(id));
            stored->LinkedRecords() = {Category(12), Category(13), Category(18),
                                       Category(31), Category(7),  Category(19)};
        }
        eng::GameObject* root = eng::GameObject::CreateUI("Screen");
        screen = root->AddComponent<Screen>();
        auto* menu = Child(root, "Menu")->AddComponent<game::MemberCommandMenu>();
        auto* window = Child(menu->gameObject(), "Window")->AddComponent<game::CommandWindowView>();
        window->cursorParent = Child(window->gameObject(), "Cursor");
        menu->window = window;
        for (int i = 0; i < 6; ++i) {
            eng::GameObject* rowObject = Child(menu->gameObject(), "Row");
            auto* row = rowObject->AddComponent<game::CommandRowView>();
            row->label = Label(rowObject, "Label");
            row->anchor = Child(rowObject, "Anchor");
            menu->rows.emplace_back(row);
        }
        screen->commandMenu = menu;
        auto* status = Child(root, "Status")->AddComponent<game::MemberStatusPanel>();
        status->view = status->gameObject()->AddComponent<game::MemberStatusView>();
        screen->statusPanel = status;
        auto* list = Child(root, "Entries")->AddComponent<game::CommandEntryList>();
        list->view = MakeView<game::SlotEntryListView>();
        screen->entryList = list;
        auto* compact = Child(root, "Compact")->AddComponent<game::CompactEntryListPanel>();
        compact->view = MakeView<game::EntryListView>();
        screen->compactList = compact;
        auto* picker = Child(root, "Picker")->AddComponent<game::PartyTargetPicker>();
        for (int i = 0; i < 4; ++i) {
            eng::GameObject* rowObject = Child(picker->gameObject(), "Row");
            auto* row = rowObject->AddComponent<game::PartyMemberRow>();
            row->panel = rowObject->AddComponent<game::owned::MemberPanel>();
            row->anchor = Child(rowObject, "Anchor");
            picker->rows.emplace_back(row);
        }
        screen->targetPicker = picker;
        auto* popup = Child(root, "Sort")->AddComponent<game::SortKindPopup>();
        // The rows take kinds 1 to 5 from top to bottom, so the popup opens with the cursor on
        // kind 1 and one press of S reaches kind 2.
        for (int kind = 1; kind <= 5; ++kind) {
            eng::GameObject* rowObject = Child(popup->gameObject(), "Row");
            auto* row = rowObject->AddComponent<game::SortKindRow>();
            row->label = Label(rowObject, "Label");
            row->anchor = Child(rowObject, "Anchor");
            row->kind = kind;
            popup->rows.emplace_back(row);
        }
        screen->sortMenu = popup;
        // The list and the page are created as recording types, though the screen's fields give
        // them back as their plain types. A test that needs what the page recorded has to cast it
        // back.
        auto* options =
            Child(root, "Options")->AddComponent<member_menu_test::Recording<game::KindListScreen>>();
        options->description = Label(options->gameObject(), "Description");
        screen->optionList = options;
        auto* page =
            Child(root, "Option")->AddComponent<member_menu_test::Recording<game::KindAssignScreen>>();
        page->header = Label(page->gameObject(), "Header");
        page->holderMark = Child(page->gameObject(), "Held");
        screen->optionPage = page;
        // All the panels are assigned before Initialize. The frame is a member of the fixture, so
        // a test can still read what the screen told it after the screen has been switched off.
        screen->Initialize(&frame);
        screen->AddCloseRequestedHandler([this] { ++closed; });
    }
    // The fields of the line starting with the prefix set by column position.
    static void SetColumns(std::string& table, const std::string& prefix,
                           std::vector<std::pair<std::size_t, std::string>> values) {
        // The prefix is looked for after a newline, so it matches only at the start of a line and
        // never on the header, which comes first. A line with that prefix must exist. The +1 steps
        // over the newline to the line's first character.
        const std::size_t start = table.find("\n" + prefix) + 1;
        const std::size_t end = table.find('\n', start);
        std::vector<std::string> fields;
        std::stringstream line(table.substr(start, end - start));
        for (std::string field; std::getline(line, field, ',');)
            fields.push_back(field);
        // A column is written by index and the list does not grow, so it must already be in the
        // line. Positions count from 0: {28, "99"} turns the 29th field into 99 and leaves the
        // rest.
        for (const auto& [column, value] : values)
            fields[column] = value;
        std::string joined;
        for (std::size_t i = 0; i < fields.size(); ++i)
            joined += (i == 0 ? "" : ",") + fields[i];
        table.replace(start, end - start, joined);
    }
    void Update() { screen->Tick(); }
    // Opens Ada's Arts entries (the third command row) with the cursor on the entry.
    void OpenArts(std::int32_t entryIndex) {
        screen->Open(0);
        screen->SetActive(true);
        Tap([this] { Update(); }, KeyCode::S);
        Tap([this] { Update(); }, KeyCode::S);
        Tap([this] { Update(); }, KeyCode::Return);
        // A failed ASSERT leaves this helper but not the test that called it, so the caller's own
        // checks still run.
        ASSERT_EQ(screen->state(), MemberCommandScreen::kEntries);
        screen->entryList->SetCursorIndex(entryIndex);
    }
    std::int32_t AdaMp() const {
        return game::CharacterLookup::Find(InstanceId(panel_test::kAda))->GetParameters()->GetCurrentMp();
    }
    // An entry without a record, such as the option row, gives 0, so the whole order of the list
    // can be compared as numbers.
    std::vector<std::int32_t> ShownIds() const {
        std::vector<std::int32_t> ids;
        for (const game::CommandEntry& entry : screen->commandEntries())
            ids.push_back(entry.record != nullptr ? entry.record->GetId() : 0);
        return ids;
    }

    FrameRecorder frame;
    Screen* screen = nullptr;
    int closed = 0;
};

TEST_F(MemberCommandScreenTest, CommandsOfKindSevenAreHiddenThirtyOneShowsAsSevenAndSevenComesFirst) {
    screen->Open(0);
    screen->SetActive(true);
    EXPECT_EQ(screen->state(), MemberCommandScreen::kCommands);
    // The stored order is 12, 13, 18, 31, 7, 19. 18 drops out, 31 turns into a second 7, both 7s
    // move to the front, and 12, 13 and 19 keep their order.
    EXPECT_EQ(ShownIds(), (std::vector<std::int32_t>{7, 7, 12, 13, 19}));
    EXPECT_EQ(screen->commandMenu->CountVisibleRows(), 5);
    EXPECT_EQ(screen->guide().size(), 4u) << "the command guide";
    struct Mode {
        game::CommandEntry entry;
        std::int32_t mode;
    };
    // The mode depends on the entry's kind first and its command second: the option row gives 1,
    // command 7 gives 2, another command such as 12 gives 3. An entry whose kind is 5 gives 99,
    // the same as no entry at all.
    for (const Mode& m : {Mode{{game::CommandEntry::kOptionRow, nullptr}, 1},
                          Mode{{game::CommandEntry::kCommand, Category(7)}, 2},
                          Mode{{game::CommandEntry::kCommand, Category(12)}, 3}, Mode{{5, nullptr}, 99}})
        EXPECT_EQ(MemberCommandScreen::GetPanelMode(&m.entry), m.mode);
    EXPECT_EQ(MemberCommandScreen::GetPanelMode(nullptr), 99);
}

TEST_F(MemberCommandScreenTest, TheMemberKeysStepMembersFromTheEntriesBackToTheCommands) {
    screen->Open(0);
    screen->SetActive(true);
    Tap([this] { Update(); }, KeyCode::S);
    Tap([this] { Update(); }, KeyCode::S);
    EXPECT_EQ(screen->currentCommandIndex(), 2);
    Tap([this] { Update(); }, KeyCode::Return);
    ASSERT_EQ(screen->state(), MemberCommandScreen::kEntries);
    EXPECT_TRUE(screen->entryList->gameObject()->activeSelf());
    // The key does two things at once: it leaves the entries for the commands and moves one member
    // back. From position 0 that wraps to the last position, which is 1 here.
    Tap([this] { Update(); }, KeyCode::Alpha2);
    EXPECT_EQ(screen->state(), MemberCommandScreen::kCommands) << "key 9: back to the commands";
    EXPECT_EQ(screen->memberPosition, 1) << "the previous member, wrapping";
    EXPECT_EQ(screen->played.back(), 2);
    Tap([this] { Update(); }, KeyCode::Backspace);
    EXPECT_EQ(closed, 1) << "cancel raises the closed event once";
    EXPECT_EQ(screen->state(), MemberCommandScreen::kCommands) << "and the screen stays";
    EXPECT_TRUE(screen->CanLeave());
}

TEST_F(MemberCommandScreenTest, ACommandOfKindFourShowsItsEntriesInTheCompactList) {
    screen->Open(0);
    screen->SetActive(true);
    EXPECT_TRUE(screen->entryList->gameObject()->activeSelf()) << "command 7's preview";
    EXPECT_FALSE(screen->compactList->gameObject()->activeSelf());
    // W from row 0 wraps to row 4, the last of the five, where command 19 of kind 4 stands. Moving
    // the cursor is enough to swap the previewed list, before any decide.
    Tap([this] { Update(); }, KeyCode::W);
    ASSERT_EQ(screen->currentCommandIndex(), 4);
    EXPECT_TRUE(screen->compactList->gameObject()->activeSelf()) << "the kind-4 command's preview";
    EXPECT_FALSE(screen->entryList->gameObject()->activeSelf());
    Tap([this] { Update(); }, KeyCode::Return);
    ASSERT_EQ(screen->state(), MemberCommandScreen::kEntries);
    EXPECT_TRUE(screen->compactList->gameObject()->activeSelf());
    EXPECT_FALSE(screen->entryList->gameObject()->activeSelf());
    Tap([this] { Update(); }, KeyCode::Backspace);
    EXPECT_EQ(screen->state(), MemberCommandScreen::kCommands) << "the compact list's cancel";
}

TEST_F(MemberCommandScreenTest, WithCursorMemoryOffTheCommandCursorComesBackOnlyAfterAnEntryCancel) {
    game::ConfigManager::Instance().SetSwitch2(false);
    screen->Open(0);
    screen->SetActive(true);
    Tap([this] { Update(); }, KeyCode::S);
    Tap([this] { Update(); }, KeyCode::S);
    Tap([this] { Update(); }, KeyCode::Return);
    ASSERT_EQ(screen->state(), MemberCommandScreen::kEntries);
    Tap([this] { Update(); }, KeyCode::Backspace);
    ASSERT_EQ(screen->state(), MemberCommandScreen::kCommands);
    EXPECT_EQ(screen->commandMenu->CursorIndex(), 2) << "back on the remembered command";
    // Switching off and on again counts as a new entry, so the remembered row 2 is dropped. Coming
    // back from the entries with Backspace did not drop it.
    screen->SetActive(false);
    screen->SetActive(true);
    EXPECT_EQ(screen->commandMenu->CursorIndex(), 0) << "a fresh entry starts at 0";
    EXPECT_EQ(panel_test::Packed(screen->commandMenu->rows[0]->label->color()),
              game::UiColorTable::Get(game::UiColorTable::kHighlight));
}

TEST_F(MemberCommandScreenTest, WithEveryOtherMemberRefusedTheMemberKeysStayPut) {
    auto rule = std::make_shared<Refusing>();
    // Dorn is the only other member, so with him refused neither direction finds anyone to step
    // to. The position stays at 0 and 4 is recorded, in place of the 2 of a step that works.
    rule->refused = {InstanceId(panel_test::kDorn)};
    game::ServiceHub::Instance().InstallProvider(rule);
    screen->Open(0);
    screen->SetActive(true);
    Tap([this] { Update(); }, KeyCode::Alpha3);
    EXPECT_EQ(screen->memberPosition, 0);
    EXPECT_EQ(screen->played.back(), 4);
    Tap([this] { Update(); }, KeyCode::Alpha2);
    EXPECT_EQ(screen->memberPosition, 0);
    EXPECT_EQ(screen->played.back(), 4);
}

TEST_F(MemberCommandScreenTest, ArrangingIsOfferedOnlyWithTheMembersLearnedListOfCommandSeven) {
    screen->Open(0);
    screen->SetActive(true);
    Tap([this] { Update(); }, KeyCode::Return);
    ASSERT_EQ(screen->state(), MemberCommandScreen::kEntries);
    // Makes sure the entries belong to command 7, so that the missing learned list is what keeps Q
    // from opening the sort popup.
    ASSERT_EQ(screen->commandEntries()[0].record->GetId(), 7);
    Tap([this] { Update(); }, KeyCode::Q);
    EXPECT_EQ(screen->state(), MemberCommandScreen::kEntries) << "no learned list: no sort";
}

TEST_F(MemberCommandScreenTest, ThePickerStaysOpenWhileTheMemberCanPayAndCancelReturnsToTheEntry) {
    // Slash heals (effect set 1) here, with the effects start-up installs, so the party is hurt for it to
    // take.
    game::SavedCharacterEffect::Install();
    // At 10 HP a heal of 50 has its full effect, which is why the check further down looks for
    // exactly 60.
    for (const auto& member : game::UserDataManager::Instance().Characters())
        member->GetParameters()->SetCurrentHp(10);
    OpenArts(0);
    ASSERT_NE(screen->entryList->selected, nullptr);
    ASSERT_EQ(screen->entryList->selected->GetFirst()->GetId(), 1) << "Slash";
    Tap([this] { Update(); }, KeyCode::Return);
    ASSERT_EQ(screen->state(), MemberCommandScreen::kPicker);
    EXPECT_FALSE(screen->CanLeave()) << "not while the entry is being used";
    Tap([this] { Update(); }, KeyCode::Backspace);
    EXPECT_EQ(screen->state(), MemberCommandScreen::kEntries) << "cancelling the picker";
    EXPECT_EQ(screen->entryList->cursor->Index(), 0) << "the entry cursor where it was";

    Tap([this] { Update(); }, KeyCode::Return);
    ASSERT_EQ(screen->state(), MemberCommandScreen::kPicker);
    // Each use takes Slash's cost of 4. The first leaves 6, enough for another, so the picker
    // stays. The second leaves 2, less than 4, so the screen goes back to the entries by itself.
    Tap([this] { Update(); }, KeyCode::Return);
    EXPECT_EQ(AdaMp(), 6);
    const auto& members = game::UserDataManager::Instance().Characters();
    // Asks only whether some member now has 60, so the test does not depend on the row the picker
    // starts on.
    EXPECT_TRUE(std::any_of(members.begin(), members.end(), [](const auto& member) {
        return member->GetParameters()->GetCurrentHp() == 60;
    })) << "the target healed by 50";
    EXPECT_EQ(screen->state(), MemberCommandScreen::kPicker) << "she can pay again: the picker stays";
    Tap([this] { Update(); }, KeyCode::Return);
    EXPECT_EQ(AdaMp(), 2);
    EXPECT_EQ(screen->state(), MemberCommandScreen::kEntries) << "the first use she cannot repeat ends it";
}

TEST_F(MemberCommandScreenTest, AnEntryWhoseEffectRecordIsMissingIsRefusedAndLogged) {
    // Entry 1 is Guard, which the constructor pointed at the absent effect set 99. The decide must
    // end without opening the picker or touching the MP, with 4 recorded for the refusal.
    OpenArts(1);
    ASSERT_EQ(screen->entryList->selected->GetFirst()->GetId(), 2) << "Guard";
    const std::int32_t mp = AdaMp();
    Tap([this] { Update(); }, KeyCode::Return);
    EXPECT_EQ(screen->state(), MemberCommandScreen::kEntries);
    EXPECT_EQ(screen->played.back(), 4);
    EXPECT_EQ(AdaMp(), mp) << "nothing of her changes";
}

TEST_F(MemberCommandScreenTest, AnAutomaticArrangementIsStoredAndReturnsToTheEntries) {
    game::OwnedCharacter* dorn = game::CharacterLookup::Find(InstanceId(panel_test::kDorn));
    // The list starts with an empty place before one learned entry. Arranging must turn {empty,
    // entry} into {entry, empty}, which keeps the gap but moves it last.
    dorn->PairGroups()[Category(7)] = {nullptr, dorn->Pairs().front()};
    screen->Open(1);
    screen->SetActive(true);
    Tap([this] { Update(); }, KeyCode::Return);
    Tap([this] { Update(); }, KeyCode::Q);
    ASSERT_EQ(screen->state(), MemberCommandScreen::kSortMenu);
    Tap([this] { Update(); }, KeyCode::Return);
    EXPECT_EQ(screen->state(), MemberCommandScreen::kEntries) << "kind 1 arranges at once";
    const auto& stored =
        game::CharacterLookup::Find(InstanceId(panel_test::kDorn))->PairGroups().at(Category(7));
    // With a single place, front and back would be the same one and the two checks below could not
    // both hold.
    ASSERT_GE(stored.size(), 2u);
    EXPECT_NE(stored.front(), nullptr) << "empty places go last";
    EXPECT_EQ(stored.back(), nullptr);
    Tap([this] { Update(); }, KeyCode::Q);
    Tap([this] { Update(); }, KeyCode::Backspace);
    EXPECT_EQ(screen->state(), MemberCommandScreen::kEntries) << "cancelling the popup";
}

TEST_F(MemberCommandScreenTest, ArrangingByHandPicksTwoEntriesAndCancelStepsBack) {
    // Dorn's learned list of command 7: his learn entries.
    game::OwnedCharacter* dorn = game::CharacterLookup::Find(InstanceId(panel_test::kDorn));
    // Without a learned list under command 7 the Q key would not open the sort popup, so one is
    // stored before the screen opens.
    dorn->PairGroups()[Category(7)] = dorn->Pairs();
    ASSERT_FALSE(dorn->Pairs().empty());
    screen->Open(1);
    screen->SetActive(true);
    Tap([this] { Update(); }, KeyCode::Return);
    ASSERT_EQ(screen->state(), MemberCommandScreen::kEntries);
    EXPECT_EQ(screen->guide().size(), 5u) << "the sort key leads the guide";
    Tap([this] { Update(); }, KeyCode::Q);
    ASSERT_EQ(screen->state(), MemberCommandScreen::kSortMenu);
    EXPECT_EQ(screen->played.back(), 2);
    Tap([this] { Update(); }, KeyCode::S);
    Tap([this] { Update(); }, KeyCode::Return);
    ASSERT_EQ(screen->state(), MemberCommandScreen::kFirstPick) << "kind 2: by hand";
    EXPECT_EQ(screen->entryList->cursor->Index(), 0) << "on the first row";
    Tap([this] { Update(); }, KeyCode::Return);
    ASSERT_EQ(screen->state(), MemberCommandScreen::kSecondPick);
    ASSERT_GE(screen->entryList->entries.size(), 2u);
    // The values are noted before the swap, because the same two places are read again afterwards
    // and must then hold each other's value.
    const std::int32_t first = screen->entryList->entries[0]->GetIntA();
    const std::int32_t second = screen->entryList->entries[1]->GetIntA();
    Tap([this] { Update(); }, KeyCode::D);
    Tap([this] { Update(); }, KeyCode::Return);
    ASSERT_EQ(screen->state(), MemberCommandScreen::kFirstPick) << "the swap made";
    EXPECT_EQ(screen->entryList->entries[0]->GetIntA(), second);
    EXPECT_EQ(screen->entryList->entries[1]->GetIntA(), first);
    // After a swap the screen waits for a new first pick and does not leave, so more swaps can
    // follow. Cancel then goes back one step each time: second pick, first pick, entries.
    Tap([this] { Update(); }, KeyCode::Return);
    ASSERT_EQ(screen->state(), MemberCommandScreen::kSecondPick);
    Tap([this] { Update(); }, KeyCode::Backspace);
    EXPECT_EQ(screen->state(), MemberCommandScreen::kFirstPick) << "cancel in the second pick";
    Tap([this] { Update(); }, KeyCode::Backspace);
    EXPECT_EQ(screen->state(), MemberCommandScreen::kEntries) << "cancel in the first pick";
}

// --- the option list and page ------------------------------------------------------------------------------

// The screen with an option list and page; the party's option items are the sample's Ember Stone (51) and
// Herb Tonic (1, no option item: the stored option stays as it was).
TEST_F(MemberCommandScreenTest, WithAPanelMissingTheCommandsShowNothingAndSayWhy) {
    // Cleared only after Initialize, so it is opening or activating the screen that has to notice
    // the gap.
    screen->optionPage = nullptr;
    screen->Open(0);
    screen->SetActive(true);
    EXPECT_TRUE(screen->commandEntries().empty()) << "the commands were not built";
    const auto& entries = console().entries();
    // Counting to exactly 1 over Open and SetActive together means the error is written once and
    // not by both.
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const eng::LogEntry& entry) {
                                return entry.type == eng::LogType::Error &&
                                       entry.text.find("a panel of the screen is missing") !=
                                           std::string::npos;
                            }),
              1);
}

// The same screen with one option item in the party. The item is set before a test opens the
// screen, because the option row is added when the command list is built.
class MemberOptionTest : public MemberCommandScreenTest {
protected:
    static constexpr std::int32_t kStone = 51;

    void SetUp() override {
        MemberCommandScreenTest::SetUp();
        game::UserDataManager::Instance().OptionSourceIds() = {kStone};
    }
    void OpenOptions() {
        screen->Open(0);
        screen->SetActive(true);
        // The option row is first, so Return without moving opens the option list. The kind is
        // checked beforehand because, with the row missing, the same key would open the entries of
        // command 7.
        ASSERT_EQ(screen->commandEntries().front().kind, game::CommandEntry::kOptionRow);
        Tap([this] { Update(); }, KeyCode::Return);
        ASSERT_EQ(screen->state(), MemberCommandScreen::kOptions);
    }
    // The prefab factory with its choice popup, for the page's question.
    void LoadChoicePopup() {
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
        // The factory and the flag are passed as parameters, since a coroutine keeps its
        // parameters but not the captures of its lambda, which is gone once this statement ends.
        factory->StartCoroutine([](game::PrefabFactory* f, bool* flag) -> eng::Routine {
            co_yield f->Load<game::ChoicePopup>();
            *flag = true;
        }(factory, &loaded));
        // The wait also keeps loaded, a local that the coroutine writes through a pointer, alive
        // until the popup is there.
        ASSERT_TRUE(host.RunUntil([&] { return loaded; }, 30));
    }
    game::KindListScreen* List() const { return screen->optionList.get(); }
    game::KindAssignScreen* Page() const { return screen->optionPage.get(); }
    static std::int32_t StoredOption(int characterId) {
        return game::CharacterLookup::Find(InstanceId(characterId))->GetSavedIntB();
    }
};

TEST_F(MemberOptionTest, TheOptionRowComesFirstOnlyWhileThePartyHasOptionItems) {
    screen->Open(0);
    screen->SetActive(true);
    EXPECT_EQ(ShownIds(), (std::vector<std::int32_t>{0, 7, 7, 12, 13, 19})) << "the option row first";
    // The step to Dorn builds the list anew. He has the same commands as Ada, so the lost option
    // row is the only difference between the two lists.
    game::UserDataManager::Instance().OptionSourceIds().clear();
    Tap([this] { Update(); }, KeyCode::Alpha3);
    EXPECT_EQ(ShownIds(), (std::vector<std::int32_t>{7, 7, 12, 13, 19})) << "no option items, no row";
}

TEST_F(MemberOptionTest, AnOptionNobodyHoldsIsGivenAtOnceAndTheMembersOwnIsTakenBack) {
    OpenOptions();
    ASSERT_EQ(List()->entries.size(), 1u);
    EXPECT_EQ(List()->description->text(), game::FixedText::OfKey("item.ember_stone.detail"));
    Tap([this] { Update(); }, KeyCode::Return);
    ASSERT_EQ(screen->state(), MemberCommandScreen::kOptionDetail);
    EXPECT_EQ(Page()->header->text(), game::FixedText::OfKey("item.ember_stone"));
    EXPECT_FALSE(Page()->holderMark->activeSelf());

    Tap([this] { Update(); }, KeyCode::Return);
    Step([this] { Update(); }, 2);
    EXPECT_EQ(StoredOption(panel_test::kAda), kStone) << "given at once";
    EXPECT_EQ(screen->state(), MemberCommandScreen::kOptions) << "a change returns to the list";

    // The same keys as before now do the opposite, because the page goes by who holds the stone:
    // nobody means give, the member shown means take back, and another member means ask first.
    Tap([this] { Update(); }, KeyCode::Return);
    ASSERT_EQ(screen->state(), MemberCommandScreen::kOptionDetail);
    EXPECT_TRUE(Page()->holderMark->activeSelf()) << "Ada holds it";
    Tap([this] { Update(); }, KeyCode::Return);
    Step([this] { Update(); }, 2);
    EXPECT_EQ(StoredOption(panel_test::kAda), 0) << "the member's own option is taken back";

    Tap([this] { Update(); }, KeyCode::Return);
    Tap([this] { Update(); }, KeyCode::Backspace);
    EXPECT_EQ(screen->state(), MemberCommandScreen::kOptions) << "cancel on the page";
    // This cancel is recorded by the page itself. Page() gives the plain type, so the cast goes
    // back to the recording type that SetUp created.
    EXPECT_EQ(static_cast<member_menu_test::Recording<game::KindAssignScreen>*>(Page())->played.back(), 902);
    Tap([this] { Update(); }, KeyCode::Backspace);
    EXPECT_EQ(screen->state(), MemberCommandScreen::kCommands) << "cancel on the list";
}

TEST_F(MemberOptionTest, AnOptionAnotherMemberHoldsIsHandedOverOnlyAfterYes) {
    LoadChoicePopup();
    game::CharacterJobs::SetSpecialItem(InstanceId(panel_test::kDorn), kStone);
    OpenOptions();
    Tap([this] { Update(); }, KeyCode::Return);
    ASSERT_EQ(screen->state(), MemberCommandScreen::kOptionDetail);
    EXPECT_TRUE(Page()->holderMark->activeSelf());
    Tap([this] { Update(); }, KeyCode::Return);
    Step([this] { Update(); });
    ASSERT_NE(Page()->popup(), nullptr) << "asked first";
    // Here character() is the member the page was opened for, Ada, and holder() the one the stone
    // would be taken from, Dorn. The question has to name both.
    EXPECT_EQ(Page()->popup()->caption->text(), Page()->holder()->GetName());
    const std::string question = Page()->popup()->message->label->text();
    EXPECT_NE(question.find(Page()->holder()->GetName()), std::string::npos) << question;
    EXPECT_NE(question.find(Page()->character()->GetName()), std::string::npos) << question;
    EXPECT_EQ(StoredOption(panel_test::kDorn), kStone) << "nothing changes while asking";

    // Backspace answers no to the popup and goes no further: the page stays open, in its state 1,
    // and both characters keep what they had.
    Tap([this] { Update(); }, KeyCode::Backspace);
    Step([this] { Update(); });
    EXPECT_EQ(Page()->popup(), nullptr);
    EXPECT_EQ(Page()->state(), 1) << "no: back to browsing";
    EXPECT_EQ(StoredOption(panel_test::kDorn), kStone);
    EXPECT_EQ(StoredOption(panel_test::kAda), 0);

    // After a no, the same press asks again. Return then takes the choice the popup opens on, yes,
    // and both sides change: 51 goes to Ada and Dorn is left with 0.
    Tap([this] { Update(); }, KeyCode::Return);
    Step([this] { Update(); });
    ASSERT_NE(Page()->popup(), nullptr);
    Tap([this] { Update(); }, KeyCode::Return);
    Step([this] { Update(); }, 2);
    EXPECT_EQ(StoredOption(panel_test::kDorn), 0) << "yes: taken from Dorn";
    EXPECT_EQ(StoredOption(panel_test::kAda), kStone) << "and given to Ada";
    EXPECT_EQ(screen->state(), MemberCommandScreen::kOptions);
}

TEST_F(MemberOptionTest, TheHandOverQuestionIsShownAsAMessageTextIsShown) {
    // A name carrying message markup reaches the question through its variable: the question is formatted
    // for display, so the tag does not show.
    LoadChoicePopup();
    game::CharacterJobs::SetSpecialItem(InstanceId(panel_test::kDorn), kStone);
    // With the tag cut out, the name joins straight on to the next word: "Dorn[wait] holds" has to
    // read "Dorn holds", which the first check below looks for, while the second rules out a tag
    // left anywhere.
    game::CharacterLookup::Find(InstanceId(panel_test::kDorn))->SetName("Dorn[wait]");
    OpenOptions();
    Tap([this] { Update(); }, KeyCode::Return);
    Tap([this] { Update(); }, KeyCode::Return);
    Step([this] { Update(); });
    ASSERT_NE(Page()->popup(), nullptr);
    const std::string question = Page()->popup()->message->label->text();
    EXPECT_NE(question.find("Dorn holds"), std::string::npos) << question;
    EXPECT_EQ(question.find("[wait]"), std::string::npos) << question;
}

TEST_F(MemberOptionTest, AnOptionThePartyLacksIsRefusedAndTheMemberKeysLeaveTheList) {
    // The rules list a second option the party does not have.
    game::UserDataManager::Instance().OptionSourceIds() = {kStone};
    auto rules = std::make_shared<OptionItems>();
    // 51 is in the party and 17 is not, so the list gets two entries and the second is marked as
    // not present. It can still be reached with the cursor, but a decide on it opens no page.
    rules->ids = {kStone, 17};
    game::ServiceHub::Instance().SetProvider(game::HubSlot::MenuHookH, rules);
    OpenOptions();
    ASSERT_EQ(List()->entries.size(), 2u);
    EXPECT_FALSE(List()->entries[1].present);
    Tap([this] { Update(); }, KeyCode::D);
    EXPECT_EQ(List()->index(), 1);
    Tap([this] { Update(); }, KeyCode::Return);
    EXPECT_EQ(screen->played.back(), 4);
    EXPECT_EQ(screen->state(), MemberCommandScreen::kOptions);
    EXPECT_EQ(StoredOption(panel_test::kAda), 0);
    Tap([this] { Update(); }, KeyCode::Alpha3);
    EXPECT_EQ(screen->state(), MemberCommandScreen::kCommands);
    EXPECT_EQ(screen->played.back(), 2);
}

TEST_F(MemberOptionTest, TheOptionRowPreviewsTheListAndThePageGuideTellsWhetherTheMemberHoldsIt) {
    screen->Open(0);
    screen->SetActive(true);
    EXPECT_FALSE(frame.partsVisible) << "the screen covers the frame's parts";
    EXPECT_TRUE(List()->gameObject()->activeSelf()) << "the option row previews its list";
    ASSERT_EQ(List()->entries.size(), 1u);
    // The preview goes with the row under the cursor, so it hides when S reaches command 7. W then
    // brings the cursor back to the option row for the decide that follows.
    Tap([this] { Update(); }, KeyCode::S);
    EXPECT_FALSE(List()->gameObject()->activeSelf()) << "a command row previews its entries instead";
    Tap([this] { Update(); }, KeyCode::W);

    // Reads the newest guide at the time of the call, so the same lambda serves before and after
    // the stone is given. At least one guide must have been set by then.
    const auto lastDecideText = [this] { return frame.guides.back().back().text; };
    Tap([this] { Update(); }, KeyCode::Return);
    ASSERT_EQ(screen->state(), MemberCommandScreen::kOptions);
    Tap([this] { Update(); }, KeyCode::Return);
    ASSERT_EQ(screen->state(), MemberCommandScreen::kOptionDetail);
    // Nobody holds the stone yet, so the guide offers a plain confirm. The next keys give it to
    // Ada and open the page again, and the same place in the guide then has the text for a held
    // option.
    EXPECT_EQ(lastDecideText(), game::MessageKeys::At(game::MessageKeys::GuideConfirm));
    Tap([this] { Update(); }, KeyCode::Return);
    Step([this] { Update(); }, 2);
    Tap([this] { Update(); }, KeyCode::Return);
    ASSERT_EQ(screen->state(), MemberCommandScreen::kOptionDetail);
    EXPECT_EQ(lastDecideText(), game::MessageKeys::At(MemberCommandScreen::kHeldOptionGuidePlace))
        << "Ada holds it";

    screen->SetActive(false);
    EXPECT_TRUE(frame.partsVisible);
}

TEST_F(MemberOptionTest, AGivenOptionsCommandShowsBesideTheListAtOnce) {
    // Ada's commands are cut to 12 and 19, so command 7 cannot come from her own list. If it shows
    // up later, the stone brought it.
    game::CharacterLookup::Find(InstanceId(panel_test::kAda))->LinkedRecords() = {Category(12), Category(19)};
    OpenOptions();
    const auto shownRows = [this] { return screen->commandMenu->CountVisibleRows(); };
    EXPECT_EQ(shownRows(), 3) << "the option row and two commands";
    Tap([this] { Update(); }, KeyCode::Return);
    Tap([this] { Update(); }, KeyCode::Return);
    Step([this] { Update(); }, 2);
    ASSERT_EQ(StoredOption(panel_test::kAda), kStone);
    ASSERT_EQ(screen->state(), MemberCommandScreen::kOptions);
    // The menu's rows and the screen's entries are checked apart: 3 rows become 4, and the new 7
    // takes its usual place after the option row, ahead of 12 and 19.
    EXPECT_EQ(shownRows(), 4) << "the option brought command 7";
    EXPECT_EQ(ShownIds(), (std::vector<std::int32_t>{0, 7, 12, 19}));
}

}  // namespace

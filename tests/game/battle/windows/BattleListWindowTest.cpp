/*
 * Drives the battle item list through opening, clicking, deciding and closing, and checks its
 * rows, cursor, description, sounds and chosen entries. The fixture assembles the window from
 * plain parts and waits until it is set up. Tests hand their entries over before opening, and the
 * window reports each decision through a callback that collects it in `decided`. Rules, notes and
 * settings that a test needs are installed before it opens the window.
 */
#include "game/battle/windows/BattleListWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/battle/windows/ListRows.h"
#include "game/battle/windows/WindowTestSupport.h"
#include "game/core/UiColorTable.h"
#include "game/data/hooks/ItemNoteProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/data/master/CharacterCursorMemory.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/sound/ISoundPlayback.h"
#include "game/system/sound/SoundEntry.h"
#include "game/system/sound/SoundKind.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using game::BattleListWindow;
using Entry = BattleListWindow::Entry;

// Every item gets a note of two more lines.
class TwoLineNotes final : public game::ItemNoteProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    bool HasNote(std::int32_t, std::int32_t) const override { return true; }
    std::optional<std::string> GetNote(std::int32_t, std::int32_t) const override { return "second\nthird"; }
};

// The window built from its plain parts with the sample's cursors, set up, for Ada (party unit 0).
// A variant whose list window has a slot pane of the given slot ids.
class SlotPaneRules final : public game::VariantRules {
public:
    explicit SlotPaneRules(std::vector<std::int32_t> ids) : ids_(std::move(ids)) {}
    std::int32_t VariantId() const override { return 0; }
    std::vector<std::int32_t> GetSlotPaneIds() const override { return ids_; }

private:
    std::vector<std::int32_t> ids_;
};

class BattleListWindowTest : public window_test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Loaded before the window is built, since the window already owns a cursor once its setup
        // has finished.
        cursor_test::LoadCursors(host, loader);
        sound = eng::GameObject::Create("Sound")->AddComponent<game::SoundManager>();
        eng::GameObject* root = eng::GameObject::CreateUI("ListWindow");
        // Kept inactive until the view and both row factories are assigned, so the window is not
        // activated half assembled.
        root->SetActive(false);
        game::BattleListWindowView::Build(root);
        window = root->AddComponent<BattleListWindow>();
        window->view = root->GetComponent<game::BattleListWindowView>();
        // One factory serves both kinds of row because a ListRowSlot carries an itemRow for the
        // main list and a slotRow for the slot pane. It captures nothing, so the window can keep
        // it after SetUp returns.
        const auto factory = [](eng::GameObject* parent) {
            eng::GameObject* row = eng::GameObject::CreateUI("Row");
            row->transform()->SetParent(parent->transform(), false);
            game::ListRowSlot::Build(row);
            return row->GetComponent<game::ListRowSlot>();
        };
        window->mainRowFactory = factory;
        window->slotRowFactory = factory;
        root->SetActive(true);
        // The limit of 40 keeps a setup that never finishes from hanging the run. A fatal failure
        // here also makes GoogleTest skip the test body, so no test works on a half-built window.
        ASSERT_TRUE(host.RunUntil([&] { return window->IsSetUp(); }, 40));
        window->decideCallback = nullptr;
    }

    // An owned item of the sample (items 1-4) with its count.
    Entry Item(int id, int count) const {
        return std::make_shared<game::OwnedItem>(data->Get<game::ContentRecord>(id),
                                                 data->Get<game::ItemRecord>(id), count);
    }
    const game::MasterRecord* Command(int id) const { return data->Get<game::CommandRecord>(id); }
    // The entries go in first because Open works on the list already set. The command matters
    // beyond the call: the cursor memory is kept under its id, which is 10 unless a test passes
    // another.
    void Open(game::BattleListWindow::EntryList list, int command = 10) {
        window->SetEntries(std::move(list), false);
        window->Open(
            party[0].get(), Command(command), [this](const Entry& entry) { decided.push_back(entry); },
            [this] { ++closed; });
        Frames(2);  // the restore finishes at the end of the frame
    }
    // Counts the matching entries in the manager's playback table at the moment of the call.
    // Playbacks without an entry are skipped, and the kind is compared as well as the id, so a
    // sound of another kind with the same id does not count.
    std::size_t Sounds(int id) const {
        std::size_t count = 0;
        for (const auto& [handle, playback] : sound->playbacks.entries)
            if (playback->Entry() != nullptr && playback->Entry()->Kind() == game::SoundKind::Effect &&
                playback->Entry()->Id() == id)
                ++count;
        return count;
    }
    // This is a reference to the label's text, so a test that compares texts across frames has to
    // copy them, as the paging test does with its vector.
    const std::string& Description() const { return window->view->descriptionLabel->text(); }
    game::ListRowSlot& Row(int index) { return *window->rows[static_cast<std::size_t>(index)]; }

    BattleListWindow* window = nullptr;
    game::SoundManager* sound = nullptr;
    std::vector<Entry> decided;
    int closed = 0;
};

TEST_F(BattleListWindowTest, SetUpMakesTheRowsAndHidesTheWindowOffScreen) {
    EXPECT_EQ(window->rows.size(), 50u);
    EXPECT_EQ(window->slotRows.size(), 6u);
    EXPECT_EQ(window->CurrentState(), 0);
    // Hidden here means moved far to the side, so the position is tested and not the active flag.
    EXPECT_EQ(window->view->root->transform()->localPosition().x, 10000.0f);
    ASSERT_NE(window->cursor, nullptr);
}

TEST_F(BattleListWindowTest, AnEmptyListShowsNoCursorTheEmptyObjectAndNoDescription) {
    Open({});
    EXPECT_EQ(window->CurrentState(), 1);
    EXPECT_FALSE(window->cursor->gameObject()->activeSelf());
    EXPECT_TRUE(window->view->emptyListObject->activeSelf());
    EXPECT_EQ(Description(), "");
    // With no entry under the cursor, Decide must return without calling the callback.
    window->Decide();
    EXPECT_TRUE(decided.empty());
}

TEST_F(BattleListWindowTest, MoreThanFiftyEntriesAddRowsThatStay) {
    BattleListWindow::EntryList list;
    // The ids cycle through 1 to 4. Fifty rows exist after setup, so 53 entries need three more,
    // and the last of them has index 52.
    for (int i = 0; i < 53; ++i)
        list.push_back(Item(1 + i % 4, 1));
    Open(list);
    EXPECT_EQ(window->rows.size(), 53u);
    EXPECT_TRUE(Row(52).gameObject()->activeSelf());
    window->Close();
    Open({Item(1, 1)});
    // The added rows are kept for reuse: a list of one entry leaves all 53 in place and only
    // deactivates those it does not need.
    EXPECT_EQ(window->rows.size(), 53u);
    EXPECT_FALSE(Row(52).gameObject()->activeSelf());
}

TEST_F(BattleListWindowTest, AFirstClickMovesTheCursorAndASecondClickDecides) {
    Open({Item(1, 3), Item(2, 3)});
    EXPECT_EQ(Description(), Text("item.herb_tonic.detail"));
    // The cursor starts on row 0, so this click only moves it to row 1, with effect 2 and the new
    // description. The same click repeated finds the cursor already there and decides.
    Row(1).itemRow->OnClicked();
    EXPECT_EQ(window->cursor->Index(), 1);
    EXPECT_TRUE(decided.empty());
    EXPECT_EQ(Sounds(2), 1u);
    EXPECT_EQ(Description(), Text("item.mana_draught.detail"));
    Row(1).itemRow->OnClicked();
    ASSERT_EQ(decided.size(), 1u);
    EXPECT_EQ(decided[0]->GetId(), 2);
    // The entry records where it was taken from: 0 for the main list, 1 for the slot pane.
    EXPECT_EQ(decided[0]->GetFromSlotPane(), 0);
    EXPECT_EQ(window->selection, decided);
}

TEST_F(BattleListWindowTest, AGreyedMainEntryIsRefusedButTakenThroughTheSlotPane) {
    game::ServiceHub::Instance().SetVariantRules(
        std::make_shared<SlotPaneRules>(std::vector<std::int32_t>{1}));
    const Entry tonic = Item(1, 2);
    // Two owned less two pending leaves none free, which dims the main row and makes Decide refuse
    // it with effect 4.
    tonic->SetPendingCount(2);  // all promised: nothing free
    tonic->SetSlottedFlag(1);
    // Equipment index 1 matches the slot id in the rules above, so the same entry object stands
    // both in the main list and in the slot pane.
    party[0]->GetCharacter()->Equipment()[1] = tonic;
    Open({tonic});
    EXPECT_EQ(Row(0).itemRow->view->countLabel->color(),
              game::UiColorTable::GetColor(game::UiColorTable::kDimmed));
    window->Decide();
    EXPECT_TRUE(decided.empty());
    EXPECT_EQ(Sounds(4), 1u);

    window->slotRows[0]->slotRow->OnClicked();
    EXPECT_TRUE(decided.empty()) << "the first click in the slot pane only moves there";
    window->slotRows[0]->slotRow->OnClicked();
    ASSERT_EQ(decided.size(), 1u);
    EXPECT_EQ(decided[0], tonic);
    EXPECT_EQ(tonic->GetFromSlotPane(), 1);
}

TEST_F(BattleListWindowTest, ASlotRowPastTheEntriesShowsNothingAndIsRefused) {
    game::ServiceHub::Instance().SetVariantRules(
        std::make_shared<SlotPaneRules>(std::vector<std::int32_t>{1, 2, 3, 4}));
    const Entry tonic = Item(1, 2);
    tonic->SetSlottedFlag(1);
    party[0]->GetCharacter()->Equipment()[1] = tonic;
    Open({Item(2, 1)});
    window->ShowSlotRows(true);
    // All six slot rows are shown although the rules name only four slots, so rows without an
    // entry can be reached.
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(window->slotRows[static_cast<std::size_t>(i)]->gameObject()->activeSelf()) << i;
    // Four slot ids give the indices 0 to 3, so 4 is the first one past the entries. The row's
    // index is set by hand to match the click that follows.
    window->slotRows[4]->slotRow->index = 4;
    window->OnSlotClicked(4);
    EXPECT_EQ(Description(), "");
    window->Decide();
    EXPECT_TRUE(decided.empty());
    EXPECT_EQ(Sounds(4), 1u);
}

TEST_F(BattleListWindowTest, TheListOnlyOpenDecidesWithoutTestsAndWithoutEntriesDoesNothing) {
    const Entry spent = Item(1, 1);
    // One owned less one pending leaves none free. An ordinary Open would refuse this entry, but
    // the list-only open takes it.
    spent->SetPendingCount(1);
    window->SetEntries({spent}, false);
    window->OpenListOnly(
        party[0].get(), Command(1), [this](const Entry& entry) { decided.push_back(entry); }, nullptr);
    EXPECT_EQ(window->CurrentState(), 2);
    EXPECT_FALSE(window->view->listOnlyPart->activeSelf());
    window->Decide();
    ASSERT_EQ(decided.size(), 1u);
    EXPECT_EQ(decided[0], spent);

    window->Close();
    window->SetEntries({}, false);
    window->OpenListOnly(
        party[0].get(), Command(1), [this](const Entry& entry) { decided.push_back(entry); }, nullptr);
    // The count stays at 1 from the first half, which shows that the second open, without entries,
    // added no decision.
    window->Decide();
    EXPECT_EQ(decided.size(), 1u);
}

TEST_F(BattleListWindowTest, WithCursorMemoryTheWindowReopensOnTheRememberedEntry) {
    game::ConfigManager::Instance().SetCursorMemoryOn(true);
    Open({Item(1, 1), Item(2, 1), Item(3, 1)});
    // Moves the cursor without deciding, so closing the window is enough for the position to be
    // remembered.
    window->SelectMainRow(window->cursor.get(), 2, 0);
    window->Close();
    // Item makes new objects on every call, so finding the position again cannot depend on the old
    // entry pointers.
    Open({Item(1, 1), Item(2, 1), Item(3, 1)});
    EXPECT_EQ(window->cursor->Index(), 2);
    window->Close();
    // Item 3 is missing from this list, so the cursor falls back to row 0 and the memory stored
    // for command 10 becomes 0 too.
    Open({Item(4, 1), Item(1, 1)});
    EXPECT_EQ(window->cursor->Index(), 0) << "the remembered entry is gone";
    EXPECT_EQ(party[0]->GetCharacter()->GetCursorMemory().MemoryH().at(10), 0);
}

TEST_F(BattleListWindowTest, ADescriptionOfThreeLinesCyclesEveryTwoSeconds) {
    auto notes = std::make_shared<TwoLineNotes>();
    game::ServiceHub::Instance().InstallProvider(notes);
    const Entry tonic = Item(1, 1);
    Open({tonic});
    window->ShowEntryDescriptionPaged(tonic.get());
    // The item's own detail text is one page and the note's two lines are one each, which makes
    // three.
    ASSERT_EQ(window->descriptionPages.size(), 3u);
    std::vector<std::string> shown{Description()};
    for (int step = 0; step < 3; ++step) {
        // At 60 frames a second, 121 frames are just over two seconds, so each step passes one
        // page change. Three steps after the first reading also cover the return from the last
        // page to the first.
        Frames(121);
        shown.push_back(Description());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{Text("item.herb_tonic.detail"), "second", "third",
                                               Text("item.herb_tonic.detail")}));
}
}  // namespace

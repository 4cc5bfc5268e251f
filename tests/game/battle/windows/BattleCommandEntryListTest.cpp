/*
 * Checks a battle list of commands whose rows are made over several frames, filled from a provider
 * and decided through a callback, along with the cost row it is built from. The fixture wires the
 * list by hand and installs a provider in the service hub that offers commands 1, 7 and 8. Four
 * tests run the whole opening before they give the list its data; one steps the opening itself,
 * and the last drives a single row without the list. Decisions arrive in `decided`, and the effect
 * sounds tell an accepted click, 2, from a refused one, 4.
 */
#include "game/battle/windows/BattleCommandEntryList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/windows/WindowTestSupport.h"
#include "game/core/UiColorTable.h"
#include "game/data/hooks/CharacterListProvider.h"
#include "game/data/hooks/CommandListProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CharacterCursorMemory.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/system/sound/ISoundPlayback.h"
#include "game/system/sound/SoundEntry.h"
#include "game/system/sound/SoundKind.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/panels/CostEntryRow.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using game::BattleCommandEntryList;
using game::CostEntryRow;

// A member fighting by itself: its list is the given commands, whatever command is asked; the source asked
// for is kept.
class OwnCommands final : public game::CommandListProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    bool TestId(std::int32_t) const override { return true; }
    // Keeps the id that the list asked with, or 0 for a null record, so that a test can see which
    // command the lookup went to. `asked` is mutable because this override is const.
    EntryList GetCommands(const game::MasterRecord* record) const override {
        asked.push_back(record != nullptr ? record->GetId() : 0);
        return AsEntries(commands);
    }
    // Wraps each record as the first half of a pair whose second half is null. Order and
    // duplicates are kept, so entry i of the list stands for records[i].
    static EntryList AsEntries(const std::vector<const game::CommandRecord*>& records) {
        EntryList list;
        for (const game::CommandRecord* record : records)
            list.push_back(std::make_shared<game::IdPairRecord>(record, nullptr, 0));
        return list;
    }
    std::vector<const game::CommandRecord*> commands;
    mutable std::vector<std::int32_t> asked;
};

// The option item 27 links ability 7 (Ember).
class OptionLink final : public game::CharacterListProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    std::int32_t LinkedEntryId(std::int32_t id) const override { return id == 27 ? 7 : 0; }
};

class BattleCommandEntryListTest : public window_test::WindowTest {
protected:
    // The view, content, cursor parent and row factory are all set before a test starts
    // OpenRoutine, which makes the rows. Both Build calls come before the GetComponent that
    // fetches what they built. The provider stays shared with the hub, so a test can still append
    // to its commands after this and the next SetData lists them.
    void SetUp() override {
        WindowTest::SetUp();
        cursor_test::LoadCursors(host, loader);
        sound = eng::GameObject::Create("Sound")->AddComponent<game::SoundManager>();
        eng::GameObject* root = eng::GameObject::CreateUI("Techniques");
        game::SlotAssignView::Build(root);
        list = root->AddComponent<BattleCommandEntryList>();
        list->view = root->GetComponent<game::SlotAssignView>();
        list->content = eng::GameObject::CreateUI("Content");
        list->cursorParent = eng::GameObject::CreateUI("Cursors");
        list->rowFactory = [](eng::GameObject* parent) {
            eng::GameObject* row = eng::GameObject::CreateUI("Row");
            row->transform()->SetParent(parent->transform(), false);
            CostEntryRow::Build(row);
            return row->GetComponent<CostEntryRow>();
        };
        commands = std::make_shared<OwnCommands>();
        for (int id : {1, 7, 8})
            commands->commands.push_back(data->Get<game::CommandRecord>(id));
        game::ServiceHub::Instance().InstallProvider(commands);
    }
    // Starts the opening; answers the frames it took, counting the one it started in.
    int Open() {
        // StartCoroutine already makes the first row, so the count begins at 1; an opening that
        // needs ten more frames answers 11. The bound ends the wait for an opening that does not
        // finish, and the answer is then 30.
        const eng::Coroutine open = list->StartCoroutine(list->OpenRoutine());
        int frames = 1;
        while (!open.IsFinished() && frames < 30) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
    game::BattleUnit* Dorn() { return party[1].get(); }
    // Counts the playbacks that the manager holds. A playback without an entry is skipped before
    // its kind and id are read, and a sound of another kind with the same id does not count.
    std::size_t Sounds(int id) const {
        std::size_t count = 0;
        for (const auto& [handle, playback] : sound->playbacks.entries)
            if (playback->Entry() != nullptr && playback->Entry()->Kind() == game::SoundKind::Effect &&
                playback->Entry()->Id() == id)
                ++count;
        return count;
    }

    BattleCommandEntryList* list = nullptr;
    game::SoundManager* sound = nullptr;
    std::shared_ptr<OwnCommands> commands;
    std::vector<std::vector<const game::MasterRecord*>> decided;
};

TEST_F(BattleCommandEntryListTest, TheFiftyRowsAreMadeOverElevenFrames) {
    const eng::Coroutine open = list->StartCoroutine(list->OpenRoutine());
    // One row exists as soon as the coroutine starts, and nine frames add 45, which is five a
    // frame: 1 + 9 * 5 = 46. The tenth frame adds the 4 that remain. Changing the batch size or
    // the total shifts these counts.
    EXPECT_EQ(list->candidateViews.size(), 1u);
    Frames(9);
    EXPECT_EQ(list->candidateViews.size(), 46u);
    Frames(1);
    EXPECT_EQ(list->candidateViews.size(), 50u);
    EXPECT_TRUE(open.IsFinished());
    EXPECT_EQ(list->CurrentState(), 0);
    EXPECT_EQ(list->spareRows.size(), 2u);
}

TEST_F(BattleCommandEntryListTest, CommandThirtyOneListsCommandSevensEntriesWithTheirCost) {
    Open();
    // Command 31 as the data would hold it: command 7's line under id 31.
    const std::string table =
        master_test::ReadFile(testing_support::SampleDataRoot() / "master" / "command.csv");
    // The text is cut down to the header and one data line. Searching for the newline together
    // with "7," keeps an id such as 17 from matching, and the + 1 then stands on the digit itself.
    // `seven.substr(1)` drops that digit, so "7,..." becomes "31,...".
    const std::size_t header = table.find('\n') + 1;
    const std::size_t line = table.find("\n7,") + 1;
    const std::string seven = table.substr(line, table.find('\n', line) - line);
    const auto parsed = game::MasterRecord::Parse<game::CommandRecord>(table.substr(0, header) + "31" +
                                                                       seven.substr(1) + "\n");
    list->SetData(Dorn(), parsed->Find(31), nullptr);
    // The provider is asked exactly once, with id 7 although the list was given command 31. An
    // opening that already asked for commands would leave more than one id here.
    EXPECT_EQ(commands->asked, std::vector<std::int32_t>{7});
    ASSERT_EQ(list->Entries().size(), 3u);
    EXPECT_TRUE(list->candidateViews[0]->parts->costNumber->gameObject()->activeSelf());
    EXPECT_FALSE(list->linkedMode);
}

TEST_F(BattleCommandEntryListTest, RefreshMakesExactlyAsManyRowsAsTheLargerCount) {
    Open();
    // Three commands from the set-up and these 49 make 52 entries, two more than the fifty rows of
    // the opening, so SetData has to add two rows. The ids run from 1 to 9 again and again, so
    // repeated commands must keep a row each. A further refresh with the same entries adds none.
    for (int i = 0; i < 49; ++i)
        commands->commands.push_back(data->Get<game::CommandRecord>(1 + i % 9));
    list->SetData(Dorn(), data->Get<game::CommandRecord>(7), nullptr);
    EXPECT_EQ(list->Entries().size(), 52u);
    EXPECT_EQ(list->candidateViews.size(), 52u);
    list->RefreshRows();
    EXPECT_EQ(list->candidateViews.size(), 52u);
}

TEST_F(BattleCommandEntryListTest, TheLinkedRowsFirstClickFocusesAndTheSecondDecidesOrIsRefused) {
    game::ServiceHub::Instance().InstallProvider(std::make_shared<OptionLink>());
    // OptionLink turns the saved value 27 into ability 7 and answers 0 for other ids. That is why
    // the second click below hands over an ability record and not one of the provider's commands.
    Dorn()->GetCharacter()->SaveBlock().SavedIntB = 27;
    Open();
    list->SetData(
        Dorn(), data->Get<game::CommandRecord>(7),
        [this](const std::vector<const game::MasterRecord*>& chosen) { decided.push_back(chosen); });
    list->EnterLinkedMode();
    EXPECT_EQ(list->CurrentState(), 4);
    EXPECT_TRUE(list->linkedRow->gameObject()->activeSelf());

    list->OnLinkedRowClicked();
    EXPECT_TRUE(decided.empty());
    EXPECT_TRUE(list->linkedFocus);
    EXPECT_EQ(Sounds(2), 1u);
    list->OnLinkedRowClicked();
    ASSERT_EQ(decided.size(), 1u);
    ASSERT_EQ(decided[0].size(), 1u);
    EXPECT_EQ(decided[0][0], data->Get<game::AbilityRecord>(7));

    // Marking the character makes the linked row unusable: entering the mode again paints its cost
    // in the dimmed colour, and a click plays sound 4 without calling the owner, so `decided`
    // stays at one.
    game::BattleManager::Instance().SetCommandMark(Dorn()->GetCharacter()->GetCharacterId());
    list->EnterLinkedMode();
    EXPECT_EQ(list->linkedRow->parts->costNumber->color(),
              game::UiColorTable::GetColor(game::UiColorTable::kDimmed));
    list->OnLinkedRowClicked();  // still focused: the click decides, and is refused
    EXPECT_EQ(decided.size(), 1u);
    EXPECT_EQ(Sounds(4), 1u);
}

TEST_F(BattleCommandEntryListTest, ARefusedEntryChangesNothingAndTheHeldEntryAgainRebuildsTheChoice) {
    Open();
    list->SetData(
        Dorn(), data->Get<game::CommandRecord>(7),
        [this](const std::vector<const game::MasterRecord*>& chosen) { decided.push_back(chosen); });
    game::MenuCursor* cursor = list->CurrentCursor();
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->Index(), 0);
    const std::int32_t mp = StatusOf(Dorn()).GetCurrentMp();
    StatusOf(Dorn()).SetCurrentMp(0);  // no entry can be paid
    // The refusal has to come before any change. The cursor stays on row 0 although entry 2 was
    // asked for, and the owner's callback is not called.
    list->Decide(list->Entries()[2]);
    EXPECT_EQ(Sounds(4), 1u);
    EXPECT_EQ(cursor->Index(), 0);
    EXPECT_TRUE(decided.empty());

    StatusOf(Dorn()).SetCurrentMp(mp);
    list->Decide(list->Entries()[0]);
    EXPECT_EQ(Sounds(2), 1u);
    ASSERT_EQ(decided.size(), 1u) << "the row's own entry again: the chosen values go to the owner";
    EXPECT_EQ(decided[0], std::vector<const game::MasterRecord*>{data->Get<game::CommandRecord>(1)});
    // The memory is keyed by the command given to SetData, 7, and holds the id of the decided
    // entry, 1.
    EXPECT_EQ(Dorn()->GetCharacter()->GetCursorMemory().MemoryF().at(7), 1);
}

TEST_F(BattleCommandEntryListTest, ARowShowsItsNameAgainAfterAClearAndARebind) {
    eng::GameObject* root = eng::GameObject::CreateUI("Row");
    CostEntryRow::Build(root);
    CostEntryRow* row = root->GetComponent<CostEntryRow>();
    const auto entry = std::make_shared<game::IdPairRecord>(game::IdPairRecord::FindFirstRecord(7),
                                                            game::IdPairRecord::FindSecondRecord(27), 0);
    row->BindEntry(nullptr, 0);
    row->SetEntry(entry, Dorn()->GetCharacter(), true);
    EXPECT_EQ(row->parts->nameLabel->label->text(), Text("ability.ember"));
    // Setting the same entry twice writes the name once, so the row remembers what it wrote.
    // Clearing the row has to forget that as well: otherwise the SetEntry after the clear would
    // take the name as already written and leave the label blank.
    row->SetEntry(entry, Dorn()->GetCharacter(), true);
    EXPECT_EQ(row->parts->nameWrites(), 1) << "the same name is written once";
    row->BindEntry(nullptr, 1);  // clears the parts
    row->SetEntry(entry, Dorn()->GetCharacter(), true);
    EXPECT_EQ(row->parts->nameLabel->label->text(), Text("ability.ember"));
    EXPECT_FALSE(row->parts->costNumber->gameObject()->activeSelf());
    EXPECT_FALSE(row->parts->countNumber->gameObject()->activeSelf()) << "no limit without a provider";
}

}  // namespace

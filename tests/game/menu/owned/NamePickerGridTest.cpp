// The name picker: the names of one owner record, steps by grid row (stopping at the edges) and by cell
// (wrapping, also while held), decide and cancel to the owner, clicks, and the look-up by name.
#include "game/menu/owned/NamePickerGrid.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/owned/NameRow.h"
#include "game/menu/owned/SlotListFixture.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/CommonSe.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/MenuCursor.h"
#include "support/UiObjects.h"

namespace name_picker_grid_test {
namespace {

using eng::KeyCode;
using game::owned::NamePickerGrid;
using game::owned::NameRow;
using Sounds = std::vector<std::int32_t>;

// Records the sound numbers instead of playing them. The tests use the list both to check which
// sound was asked for and to count the steps taken while a key is held.
class RecordingNamePicker : public NamePickerGrid {
public:
    Sounds played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

template <class C>
void PutNameRecord(const std::map<int, std::int32_t>& ints, const std::map<int, std::string>& texts) {
    // The look-up hands out its table as const, and the cast lets a test add records to it. The
    // records join the table the picker itself reads, so they must be put in before Setup is
    // called.
    auto* table = const_cast<game::RecordDictionary<C>*>(game::RecordLookup::All<C>());
    // A failed ASSERT leaves only this helper, not the test that called it, which is also why the
    // helper must return void.
    ASSERT_NE(table, nullptr);
    table->Put(master_test::MakeRecord<C>(ints, texts));
}

// The sample's data with owner 900 (group 77) and owner 901 (group 78); group 77 has seven names, group
// 78 fourteen, and a record of another group sits between them.
class NamePickerGridTest : public slot_list_test::SlotListFixture {
protected:
    void SetUp() override {
        SlotListFixture::SetUp();
        cursor_test::LoadCursors(host, game::AssetLoader::Instance().get());
        // Registered before the root is switched on below, because the picker builds its cells
        // while waking. The button sits on the row's root, so a click on the row reaches it.
        game::items::MenuPartMaker::Instance().Register(NamePickerGrid::kRowKey, [](eng::GameObject* root) {
            auto* row = root->AddComponent<NameRow>();
            row->root = root;
            row->text = testing_support::Child(root, "Text")->AddComponent<eng::Text>();
            row->clickTarget = root->AddComponent<eng::Button>();
        });
        // Value 0 is the owner's id and value 6 its group; the names below carry their group as
        // value 1, which ties them to an owner.
        PutNameRecord<game::CharacterRecord>({{0, 900}, {6, 77}}, {});
        PutNameRecord<game::CharacterRecord>({{0, 901}, {6, 78}}, {});
        for (int i = 0; i < 15; ++i) {
            const std::string key = "test.name." + std::to_string(i);
            game::MessageTable::Instance()->AddIfAbsent(key, "Name" + std::to_string(i));
            // For i from 0 to 6 the group is 77, for 7 it is 5, and for 8 to 14 it is 78. Owner
            // 900 thus gets Name0 to Name6 and owner 901 gets Name8 to Name14, with Name7
            // belonging to neither.
            const std::int32_t group = i < 7 ? 77 : i == 7 ? 5 : 78;
            PutNameRecord<game::ContentRecord>({{0, 9000 + i}, {1, group}}, {{0, key}});
        }
        eng::GameObject* root = eng::GameObject::CreateUI("Picker");
        // Switched off before the component is added, so the picker does not wake until its row
        // parent, title and callbacks are set.
        root->SetActive(false);
        picker = root->AddComponent<RecordingNamePicker>();
        picker->rowParent = testing_support::Child(root, "Rows");
        picker->title = testing_support::Child(root, "Title")->AddComponent<eng::Text>();
        picker->onDecide = [this](const std::string& name) { decided.push_back(name); };
        picker->onCancel = [this] { ++cancelled; };
        root->SetActive(true);  // wakes, builds its cells and hides itself
    }
    // Filled for the owner and shown, the cursor on the cell.
    void Open(std::int32_t owner, std::int32_t cell) {
        EXPECT_FALSE(picker->gameObject()->activeSelf()) << "hidden once awake";
        // Setup and the cursor index come first, while the picker is still hidden, so it appears
        // already filled and with the cursor in place.
        shown = picker->Setup(owner);
        picker->cursor()->SetIndex(cell);
        picker->gameObject()->SetActive(true);
        Frames(1);
    }
    void Press(KeyCode key) {
        // The tap is scripted for the coming frame, so frames must run before anything happens.
        // Two are run: one for the press and one more after it.
        script->Tap(key, Next());
        Frames(2);
    }
    void Hold(KeyCode key, int frames) {
        script->Hold(key, Next(), Next() + frames);
        // Two frames more than the hold, so the key is up again before the caller counts the
        // steps.
        Frames(frames + 2);
    }

    RecordingNamePicker* picker = nullptr;
    std::vector<std::string> decided;
    int cancelled = 0;
    std::int32_t shown = 0;
};

TEST_F(NamePickerGridTest, TheOwnersNamesFillTheCellsInTableOrder) {
    // The twelve cells are made once on waking, whatever the number of names; Setup then shows as
    // many as it needs and hides the rest.
    ASSERT_EQ(picker->rows().size(), 12u);
    Open(900, 0);
    EXPECT_EQ(shown, 7);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(picker->rows()[i]->gameObject()->activeSelf(), i < 7) << i;
        if (i < 7)
            EXPECT_EQ(picker->rows()[i]->GetText(), "Name" + std::to_string(i));
    }
    picker->gameObject()->SetActive(false);
    EXPECT_EQ(picker->Setup(901), 7) << "the record of another group is left out";
    EXPECT_EQ(picker->rows()[0]->GetText(), "Name8");
    // Group 78's names still fill the cells at this point, so an unknown owner must hide them and
    // not just return 0.
    EXPECT_EQ(picker->Setup(12345), 0) << "an unknown owner shows no names";
    EXPECT_FALSE(picker->rows()[0]->gameObject()->activeSelf());
}

// With four cells to a row, down from 3 would need cell 7, which seven names do not have, so the
// cursor stays. Down from 2 reaches 6. Left and right move through the cells in one line: 4 goes
// back to 3, and 0 and 6 meet round the ends.
TEST_F(NamePickerGridTest, RowStepsStopAtTheEdgesAndCellStepsWrap) {
    struct Case {
        std::int32_t from;
        KeyCode key;
        std::int32_t to;
    };
    // Seven names: cells 0-3 on the top row, 4-6 below.
    const std::vector<Case> cases{{3, KeyCode::DownArrow, 3}, {2, KeyCode::DownArrow, 6},
                                  {1, KeyCode::UpArrow, 1},   {5, KeyCode::UpArrow, 1},
                                  {0, KeyCode::LeftArrow, 6}, {6, KeyCode::RightArrow, 0},
                                  {4, KeyCode::LeftArrow, 3}};
    Open(900, 0);
    for (const Case& c : cases) {
        picker->cursor()->SetIndex(c.from);
        picker->played.clear();
        Press(c.key);
        EXPECT_EQ(picker->cursorIndex(), c.to) << c.from;
        // The list must hold exactly one sound, which also proves that a single tap makes a single
        // step and does not repeat.
        EXPECT_EQ(picker->played, Sounds{game::CommonSe::Confirm}) << "a stop still sounds: " << c.from;
    }
    picker->cursor()->SetIndex(5);
    picker->played.clear();
    Hold(KeyCode::RightArrow, 40);
    // Each step plays one sound, so the sounds give the number of steps without tying the test to
    // the repeat timing. Four steps from cell 5, for example, end on (5 + 4) % 7 = 2.
    const auto steps = static_cast<std::int32_t>(picker->played.size());
    EXPECT_GT(steps, 2) << "past the first repeats";
    EXPECT_EQ(picker->cursorIndex(), (5 + steps) % 7) << "every held step wraps round the seven names";
}

TEST_F(NamePickerGridTest, DecideHandsTheNameCancelSoundsAndClicksMoveThenDecide) {
    Open(900, 2);
    EXPECT_EQ(picker->rows()[2]->text->color(), game::UiColorTable::GetColor(game::UiColorTable::kHighlight));
    Press(KeyCode::Return);
    EXPECT_EQ(decided, std::vector<std::string>{"Name2"});
    EXPECT_TRUE(picker->played.empty()) << "decide plays nothing itself";
    Press(KeyCode::Backspace);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(picker->played, Sounds{game::CommonSe::Cancel});

    // Calls the button's action directly, so no pointer position is needed. The first click moves
    // the cursor from 2 to 4 and the highlight with it; only a click on the cell already under the
    // cursor decides.
    picker->rows()[4]->clickTarget->onClick.Invoke();
    EXPECT_EQ(picker->cursorIndex(), 4);
    EXPECT_EQ(decided.size(), 1u) << "the first click selects";
    EXPECT_EQ(picker->rows()[4]->text->color(), game::UiColorTable::GetColor(game::UiColorTable::kHighlight));
    EXPECT_EQ(picker->rows()[2]->text->color(),
              game::UiColorTable::GetColor(game::UiColorTable::kNormalText));
    picker->rows()[4]->clickTarget->onClick.Invoke();
    EXPECT_EQ(decided.back(), "Name4") << "a click on the cell under the cursor decides";
}

TEST_F(NamePickerGridTest, SelectByNameFindsTheCellOrFallsBackToTheFirst) {
    Open(900, 0);
    picker->SelectByName("Name5");
    EXPECT_EQ(picker->cursorIndex(), 5);
    picker->SelectByName("");
    EXPECT_EQ(picker->cursorIndex(), 0);
    // Moves off the first cell again, so the return to 0 for an unknown name is a real move and
    // not a cursor that never left.
    picker->SelectByName("Name5");
    picker->SelectByName("Nobody");
    EXPECT_EQ(picker->cursorIndex(), 0);
    // The cells run from 0 to 11, so 12 is the first index without a cell. PlaceCursor then has no
    // row to put the cursor on.
    picker->cursor()->SetIndex(12);
    picker->PlaceCursor();
    EXPECT_FALSE(picker->cursor()->gameObject()->activeSelf()) << "an index past the cells hides the cursor";
}

}  // namespace
}  // namespace name_picker_grid_test

// The portrait grid: cells for the first records of the entry table, row steps that stop, cell steps that
// wrap, the held key's quickening repeat, decide and cancel to the owner, clicks, and the look-ups by id.
#include "game/menu/owned/PortraitGridScreen.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/owned/PortraitCell.h"
#include "game/menu/owned/SlotListFixture.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/CommonSe.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/MenuCursor.h"
#include "support/UiObjects.h"

namespace portrait_grid_screen_test {
namespace {

using eng::KeyCode;
using game::owned::PortraitCell;
using game::owned::PortraitGridScreen;
using Sounds = std::vector<std::int32_t>;

// Logs each sound with the engine time at which it was asked for. The two lists grow together, so
// playedAt[i] belongs to played[i]; the held-key test uses the times to measure the gaps between
// repeats.
class RecordingPortraitGrid : public PortraitGridScreen {
public:
    Sounds played;
    std::vector<double> playedAt;

protected:
    void PlaySe(std::int32_t id) override {
        played.push_back(id);
        playedAt.push_back(eng::Time::time());
    }
};

// The look-up hands out a const dictionary, but the tests have to Clear and Put. The cast opens
// the shared table itself, not a copy, so later look-ups see the changes.
template <class C>
game::RecordDictionary<C>* PortraitTable() {
    return const_cast<game::RecordDictionary<C>*>(game::RecordLookup::All<C>());
}

// The entry table holds only the test's entries 500, 501, ... (int 6 naming content 9500 + i, whose texts
// are "Face<i>" and "About<i>").
class PortraitGridScreenTest : public slot_list_test::SlotListFixture {
protected:
    void SetUp() override {
        SlotListFixture::SetUp();
        // The cursors and the cell maker must be in place before a grid starts, because the grid
        // builds its cells and its cursor in its first frames.
        cursor_test::LoadCursors(host, game::AssetLoader::Instance().get());
        // Stands in for the cell prefab: whatever asks for kCellKey gets its object fitted with a
        // label, an image and a button. The root doubles as cursor anchor and click target.
        game::items::MenuPartMaker::Instance().Register(
            PortraitGridScreen::kCellKey, [](eng::GameObject* root) {
                auto* cell = root->AddComponent<PortraitCell>();
                cell->anchor = root;
                cell->parts.label = testing_support::Child(root, "Label")->AddComponent<eng::Text>();
                cell->parts.image = testing_support::Child(root, "Image")->AddComponent<eng::RawImage>();
                cell->clickTarget = root->AddComponent<eng::Button>();
            });
    }
    // For i = 2 this makes entry 502, whose int 6 leads to content 9502, whose strings name the
    // messages holding Face2 and About2.
    void PutEntries(int count) {
        // Only the entry table is emptied. Content and messages from an earlier call stay, which
        // does no harm since the same index gives the same texts.
        PortraitTable<game::CharacterRecord>()->Clear();
        for (int i = 0; i < count; ++i) {
            const std::string name = "test.face." + std::to_string(i);
            const std::string about = "test.about." + std::to_string(i);
            game::MessageTable::Instance()->AddIfAbsent(name, "Face" + std::to_string(i));
            game::MessageTable::Instance()->AddIfAbsent(about, "About" + std::to_string(i));
            PortraitTable<game::ContentRecord>()->Put(
                master_test::MakeRecord<game::ContentRecord>({{0, 9500 + i}}, {{0, name}, {1, about}}));
            PortraitTable<game::CharacterRecord>()->Put(
                master_test::MakeRecord<game::CharacterRecord>({{0, 500 + i}, {6, 9500 + i}}, {}));
        }
    }
    // The tables are filled and all fields set before any frame runs, as the grid reads them when
    // it starts. A second call in one test points grid at a new object and leaves the earlier one
    // in the scene.
    void Open(int records = 8) {
        PutEntries(records);
        eng::GameObject* root = eng::GameObject::CreateUI("Portraits");
        grid = root->AddComponent<RecordingPortraitGrid>();
        // Makes the grid take its texts from the content records that the entries point to. The
        // sample test below leaves this at its default and gets job names.
        grid->linkedTable = game::TableId::Content;
        grid->gridParent = testing_support::Child(root, "Cells");
        grid->descriptionLabel = testing_support::Child(root, "Description")->AddComponent<eng::Text>();
        grid->onDecide = [this](std::int32_t id) { decided.push_back(id); };
        grid->onCancel = [this] { ++cancelled; };
        Frames(2);  // starts: builds the cells and the cursor
        ASSERT_NE(grid->cursor(), nullptr);
    }
    // The tap lands on the next frame and a second frame follows it, so the key is up again before
    // the next press. The grid is updated by these frames and needs no manual tick.
    void Press(KeyCode key) {
        script->Tap(key, Next());
        Frames(2);
    }

    RecordingPortraitGrid* grid = nullptr;
    std::vector<std::int32_t> decided;
    int cancelled = 0;
};

TEST_F(PortraitGridScreenTest, TheFirstSixRecordsMakeTheCellsAndAShortTableMakesFewer) {
    Open(8);
    ASSERT_EQ(grid->cells().size(), 6u) << "records past the sixth are left out";
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(grid->cells()[i]->recordId(), 500 + static_cast<int>(i));
        EXPECT_EQ(grid->cells()[i]->position, static_cast<int>(i));
        EXPECT_EQ(grid->cells()[i]->parts.label->text(), "Face" + std::to_string(i));
    }
    EXPECT_EQ(grid->descriptionLabel->text(), "About0");

    // The first grid is switched off so that it does not run beside the second one while the
    // frames pass.
    grid->gameObject()->SetActive(false);
    Open(4);
    EXPECT_EQ(grid->cells().size(), 4u) << "a table of four records makes four cells, and nothing fails";
}

TEST_F(PortraitGridScreenTest, TheSamplesFirstSixCharactersShowUnderTheirJobsNames) {
    eng::GameObject* root = eng::GameObject::CreateUI("SamplePortraits");
    auto* sample = root->AddComponent<RecordingPortraitGrid>();
    // PutEntries is not called here, so the grid starts on the entries the fixture loaded, with
    // ids counting from 1 instead of 500.
    Frames(2);
    ASSERT_EQ(sample->cells().size(), 6u)
        << "the four heroes and two people of Emberford; the seventh is left out";
    const std::vector<std::string> jobs{"Warden", "Rogue", "Healer", "Arcanist", "Warden", "Warden"};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(sample->cells()[i]->recordId(), static_cast<int>(i) + 1);
        EXPECT_EQ(sample->cells()[i]->parts.label->text(), jobs[i]) << i;
    }
}

TEST_F(PortraitGridScreenTest, RowStepsStopAtTheEdgesAndCellStepsWrap) {
    struct Case {
        std::int32_t from;
        KeyCode key;
        std::int32_t to;
    };
    // Six cells form two rows of three, so up and down move by 3 and left and right by 1. From 4,
    // up gives 1; from 1 it would give -2, so the cursor stays. From 2, down gives 5; from 5 it
    // would give 8 and stays. Right from 5 wraps to 0, and left from 0 wraps to 5.
    const std::vector<Case> cases{{4, KeyCode::UpArrow, 1},    {1, KeyCode::UpArrow, 1},
                                  {2, KeyCode::DownArrow, 5},  {5, KeyCode::DownArrow, 5},
                                  {5, KeyCode::RightArrow, 0}, {0, KeyCode::LeftArrow, 5}};
    Open();
    for (const Case& c : cases) {
        grid->cursor()->SetIndex(c.from);
        // Cleared after the cursor is placed, so the single expected sound can come only from the
        // key press.
        grid->played.clear();
        Press(c.key);
        EXPECT_EQ(grid->cursorIndex(), c.to) << c.from;
        EXPECT_EQ(grid->played, Sounds{game::CommonSe::Confirm}) << "a stop still sounds: " << c.from;
    }
    // The last case ended on cell 5: its name is highlighted and its description shows.
    EXPECT_EQ(grid->cells()[5]->parts.label->color(),
              game::UiColorTable::GetColor(game::UiColorTable::kHighlight));
    EXPECT_EQ(grid->cells()[0]->parts.label->color(),
              game::UiColorTable::GetColor(game::UiColorTable::kNormalText));
    EXPECT_EQ(grid->descriptionLabel->text(), "About5");
}

TEST_F(PortraitGridScreenTest, AHeldKeyRepeatsEverFasterFrameByFrame) {
    Open();
    grid->played.clear();
    grid->playedAt.clear();
    const int start = Next();
    // The key is held for 60 frames, and 62 are run so that the release is covered too.
    script->Hold(KeyCode::RightArrow, start, start + 60);
    Frames(62);
    // Stops the test here if there are too few repeats, since the loop below indexes playedAt up
    // to 9.
    ASSERT_GE(grid->playedAt.size(), 10u);
    // Times since the first step. In sixtieths of a second they are 0, 12, 22, 30, 37, 42, 47, 51,
    // 54 and 57, so the gaps shrink from 12 to 3 and the last one still falls within the hold. The
    // tolerance of 0.009 is a little over half of one sixtieth, so a repeat that comes a whole
    // sixtieth early or late fails.
    const std::vector<double> expected{0, 0.200, 0.367, 0.500, 0.617, 0.700, 0.783, 0.850, 0.900, 0.950};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(grid->playedAt[i] - grid->playedAt[0], expected[i], 0.009) << i;
}

TEST_F(PortraitGridScreenTest, DecideAndCancelReachTheOwnerAndClicksSelectThenDecide) {
    Open();
    // Cell 3 shows entry 503, the id that decide must hand over. Placing the cursor by SetIndex
    // makes no sound, as the single Confirm below shows.
    grid->cursor()->SetIndex(3);
    Press(KeyCode::Return);
    EXPECT_EQ(decided, std::vector<std::int32_t>{503});
    EXPECT_EQ(grid->played, Sounds{game::CommonSe::Confirm});
    grid->played.clear();
    Press(KeyCode::Backspace);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(grid->played, Sounds{game::CommonSe::Cancel});

    grid->played.clear();
    // The cursor is still on cell 3, so the first click on cell 1 only moves it there. The second
    // finds the cursor already on the clicked cell and decides. Both play Confirm.
    grid->cells()[1]->clickTarget->onClick.Invoke();
    EXPECT_EQ(grid->cursorIndex(), 1);
    EXPECT_EQ(decided.size(), 1u) << "the first click selects";
    grid->cells()[1]->clickTarget->onClick.Invoke();
    EXPECT_EQ(decided.back(), 501) << "a click on the selected cell decides";
    EXPECT_EQ(grid->played, (Sounds{game::CommonSe::Confirm, game::CommonSe::Confirm}));
}

TEST_F(PortraitGridScreenTest, LookUpsByIdFallBackToTheFirstCellAndAnEmptyDescription) {
    Open();
    grid->SelectById(504);
    EXPECT_EQ(grid->cursorIndex(), 4);
    grid->SelectById(12345);
    EXPECT_EQ(grid->cursorIndex(), 0) << "an id no cell shows selects the first cell";
    // SetDescription takes an entry id and follows it to the content text: 502 gives About2. It
    // does not need the cursor to be on that cell.
    grid->SetDescription(502);
    EXPECT_EQ(grid->descriptionLabel->text(), "About2");
    grid->SetDescription(12345);
    EXPECT_EQ(grid->descriptionLabel->text(), "") << "an id the tables lack";

    // With cell 5 hidden, five cells remain and the valid indexes are 0 to 4. Index 5 then has no
    // shown cell to sit on, so PlaceCursor hides the cursor.
    grid->cells()[5]->gameObject()->SetActive(false);
    grid->cursor()->SetIndex(5);
    grid->PlaceCursor();
    EXPECT_FALSE(grid->cursor()->gameObject()->activeSelf()) << "fewer shown cells than the index hide it";
}

}  // namespace
}  // namespace portrait_grid_screen_test

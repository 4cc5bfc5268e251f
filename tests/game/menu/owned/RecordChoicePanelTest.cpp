// The record choice panel: the cursor over the shown rows by keys, decide and a click on the cursor row hand
// the record id to the owner, a click elsewhere only moves the cursor, and select-by-id falls back to the
// first row.
#include "game/menu/owned/RecordChoicePanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/menu/owned/RecordChoiceRow.h"
#include "game/system/input/InputFixture.h"
#include "game/system/sound/CommonSe.h"
#include "game/ui/widgets/CursorFixture.h"
#include "support/UiObjects.h"

namespace record_choice_panel_test {
namespace {

using eng::KeyCode;
using game::owned::RecordChoicePanel;
using game::owned::RecordChoiceRow;

// Logs the sounds. The length of the log also serves as a clock: the fixture reads it inside
// onDecide to learn whether a sound came before or after the callback.
class RecordChoiceRecordingPanel : public RecordChoicePanel {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// Builds a panel with its full set of rows but only four records, so that hidden rows and the
// lower stop of the cursor can both be tested.
class RecordChoicePanelTest : public InputFixture {
protected:
    RecordChoicePanelTest() {
        cursor_test::LoadCursors(host);
        eng::GameObject* root = eng::GameObject::CreateUI("Records");
        panel = root->AddComponent<RecordChoiceRecordingPanel>();
        panel->description = testing_support::Child(root, "Description")->AddComponent<eng::Text>();
        for (std::size_t i = 0; i < RecordChoicePanel::kRowCount; ++i) {
            eng::GameObject* object = testing_support::Child(root, "Row");
            auto* row = object->AddComponent<RecordChoiceRow>();
            row->label = testing_support::Child(object, "Label")->AddComponent<eng::Text>();
            row->cursorAnchor = testing_support::Child(object, "Anchor");
            row->clickTarget = object->AddComponent<eng::Button>();
            panel->rows.emplace_back(row);
        }
        // Four records, the third and fourth with the same id.
        for (const std::int32_t id : {11, 12, 13, 13})
            records.push_back(master_test::MakeRecord<game::ContentRecord>({{0, id}}));
        // The panel is given plain pointers, so the records themselves stay in a fixture member
        // that lives as long as the test.
        std::vector<const game::MasterRecord*> shown;
        for (const auto& record : records)
            shown.push_back(record.get());
        panel->SetRecords(shown);
        panel->onDecide = [this](std::int32_t id) {
            decided.push_back(id);
            // Keeps the number of sounds logged at the moment of the call; a sound played after
            // the callback is not in it.
            playedAtDecide = panel->played.size();
        };
        panel->onCancel = [this] { ++cancelled; };
    }
    // The panel is ticked by hand: once on a frame without the new key, then once right after the
    // frame on which the tap lands.
    void Press(KeyCode key) {
        Frames(1);
        panel->Tick();
        script->Tap(key, Next());
        Frames(1);
        panel->Tick();
    }
    void Click(std::size_t row) { panel->rows[row]->clickTarget->onClick.Invoke(); }

    RecordChoiceRecordingPanel* panel = nullptr;
    std::vector<std::unique_ptr<game::ContentRecord>> records;
    std::vector<std::int32_t> decided;
    std::size_t playedAtDecide = 0;
    int cancelled = 0;
};

TEST_F(RecordChoicePanelTest, KeysMoveOverTheShownRowsAndDecideHandsTheRecordIdToTheOwner) {
    // Four records fill rows 0 to 3, so row 4 is the first one left over.
    EXPECT_FALSE(panel->rows[4]->gameObject()->activeSelf()) << "a row past the records is hidden";
    Press(KeyCode::UpArrow);
    EXPECT_EQ(panel->cursorIndex(), 0) << "up on the first row stays";
    Press(KeyCode::DownArrow);
    Press(KeyCode::DownArrow);
    Press(KeyCode::DownArrow);
    // The cursor has gone 0, 1, 2, 3, and this fourth press finds no shown row below. It makes no
    // sound, and neither did the up press on row 0, so three Confirm sounds remain for five
    // presses.
    Press(KeyCode::DownArrow);
    EXPECT_EQ(panel->cursorIndex(), 3) << "down stops on the last shown row";
    EXPECT_EQ(panel->played, (std::vector<std::int32_t>(3, game::CommonSe::Confirm)));
    EXPECT_EQ(panel->rows[3]->label->color(), game::UiColorTable::GetColor(game::UiColorTable::kHighlight));
    EXPECT_EQ(panel->rows[0]->label->color(), game::UiColorTable::GetColor(game::UiColorTable::kNormalText));
    Press(KeyCode::Return);
    Press(KeyCode::Backspace);
    EXPECT_EQ(decided, std::vector<std::int32_t>{13});
    EXPECT_EQ(cancelled, 1);
}

TEST_F(RecordChoicePanelTest, AClickOnTheCursorRowDecidesThenSoundsAndOnAnotherRowOnlyMoves) {
    // The cursor starts on row 0, so this click only moves it; the next one hits the cursor row
    // and decides.
    Click(2);
    EXPECT_EQ(panel->cursorIndex(), 2);
    EXPECT_TRUE(decided.empty());
    EXPECT_EQ(panel->played, std::vector<std::int32_t>{game::CommonSe::Confirm});
    Click(2);
    EXPECT_EQ(decided, std::vector<std::int32_t>{13});
    // The count is 1, from the first click alone. Had the panel played its sound before calling
    // the owner, it would be 2.
    EXPECT_EQ(playedAtDecide, 1u) << "the sound comes after the owner's call";
    EXPECT_EQ(panel->played.size(), 2u);

    // An unset callback must be skipped, because calling an empty std::function throws.
    panel->onDecide = nullptr;
    Click(2);
    EXPECT_EQ(panel->played.size(), 3u) << "without a decide callback only the sound plays";
}

TEST_F(RecordChoicePanelTest, SelectByIdTakesTheFirstRowWithTheIdElseTheFirstRow) {
    // Rows 2 and 3 both carry id 13, and the search stops at the upper one.
    panel->SelectById(13);
    EXPECT_EQ(panel->cursorIndex(), 2);
    // The cursor is on row 2 by now, so reaching 0 shows that an unknown id really moves it back
    // and does not leave it in place.
    panel->SelectById(99);
    EXPECT_EQ(panel->cursorIndex(), 0);
    EXPECT_TRUE(decided.empty()) << "selecting runs no callback";
    EXPECT_TRUE(panel->played.empty());
}

}  // namespace
}  // namespace record_choice_panel_test

// The slot list page over its record browse grid: activation takes the frame's focus and opens the list on
// the next update, back raises closed once per press and the page stays open, cursor memory; the grid's
// steps and wraps; the label slot and the guide strip.
#include "game/menu/owned/SlotListPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/owned/GuideStripPanel.h"
#include "game/menu/owned/LabelSlot.h"
#include "game/menu/owned/MenuGuideHost.h"
#include "game/menu/owned/RecordBrowseGrid.h"
#include "game/menu/owned/RecordChoiceRow.h"
#include "game/menu/owned/RecordingGuideFrame.h"
#include "game/menu/owned/SlotListFixture.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/sound/CommonSe.h"
#include "game/ui/widgets/CursorFixture.h"
#include "support/UiObjects.h"

namespace slot_list_page_test {
namespace {

using eng::KeyCode;
using game::owned::RecordBrowseGrid;
using game::owned::SlotListPage;

class RecordingBrowseGrid : public RecordBrowseGrid {
public:
    std::vector<std::int32_t> played;

protected:
    // Takes the place of playing sounds, so that tests can compare the exact ids and their order.
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

using SlotPageFrame = owned_test::RecordingGuideFrame;

// The sample's data with the content records 1 to 4 (the four items) offered by the user data.
class SlotListPageTest : public slot_list_test::SlotListFixture {
protected:
    void SetUp() override {
        SlotListFixture::SetUp();
        cursor_test::LoadCursors(host, game::AssetLoader::Instance().get());
        // The grid's rows are made by this builder, found under the grid's row key, so it is
        // registered before Setup. The button sits on the row object itself, and tests click it
        // through clickTarget.
        game::items::MenuPartMaker::Instance().Register(RecordBrowseGrid::kRowKey, [](eng::GameObject* root) {
            auto* row = root->AddComponent<game::owned::RecordChoiceRow>();
            row->label = testing_support::Child(root, "Label")->AddComponent<eng::Text>();
            row->cursorAnchor = testing_support::Child(root, "Anchor");
            row->clickTarget = root->AddComponent<eng::Button>();
        });
        eng::GameObject* root = eng::GameObject::CreateUI("SlotPage");
        page = root->AddComponent<SlotListPage>();
        eng::GameObject* gridObject = testing_support::Child(root, "Grid");
        grid = gridObject->AddComponent<RecordingBrowseGrid>();
        eng::GameObject* frameObject = testing_support::Child(gridObject, "Frame");
        auto* slot = frameObject->AddComponent<game::owned::LabelSlot>();
        // The rows object and the description are two separate children of the frame, so hiding
        // one does not hide the other.
        slot->object = testing_support::Child(frameObject, "Rows");
        slot->label = testing_support::Child(frameObject, "Description")->AddComponent<eng::Text>();
        grid->frame = slot;
        page->slotList = grid;
        page->AddClosedHandler([this] { ++closed; });
        // The 0 leaves a gap in the fifth place, and the id 3 comes twice, once on each side of
        // it.
        game::UserDataManager::Instance().SetActiveIdList({1, 2, 3, 4, 0, 3});
        page->Setup(&frame);
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The frame runs first, so the page reads the input of that frame.
            Frames(1);
            page->Tick();
        }
    }
    // The first Tick is a frame without the key, so two presses in a row are read as two presses
    // and not as one held key.
    void Press(KeyCode key) {
        Tick();
        script->Tap(key, Next());
        Tick();
    }
    void Hold(KeyCode key) {
        Tick();
        // The hold spans 60 frames and 62 are run, so the key is up again when this returns. From
        // frame 11 it is held from 12 to 72, and the ticks end at 73.
        script->Hold(key, Next(), Next() + 60);
        Tick(62);
    }
    std::string Description() const { return grid->frame->label->text(); }

    SlotListPage* page = nullptr;
    RecordingBrowseGrid* grid = nullptr;
    SlotPageFrame frame;
    int closed = 0;
};

TEST_F(SlotListPageTest, ActivationTakesTheFocusAndOpensTheListOnTheNextUpdate) {
    // Setup makes all 15 rows whatever the number of ids, and rows without a record are switched
    // off later.
    ASSERT_EQ(grid->rows().size(), 15u);
    EXPECT_FALSE(grid->cursor()->gameObject()->activeSelf()) << "hidden until the list opens";
    page->SetActive(true);
    // The whole list is compared, so this also shows that activation made one call and no more.
    EXPECT_EQ(frame.parts, std::vector<bool>{false});
    EXPECT_EQ(frame.flags, std::vector<bool>{false});
    Tick();
    EXPECT_EQ(page->state(), SlotListPage::kOpen);
    EXPECT_TRUE(grid->cursor()->gameObject()->activeSelf());
    EXPECT_TRUE(grid->rows()[3]->gameObject()->activeSelf());
    EXPECT_FALSE(grid->rows()[4]->gameObject()->activeSelf()) << "an id 0 is an empty place";
    EXPECT_TRUE(grid->rows()[5]->gameObject()->activeSelf());
    EXPECT_FALSE(grid->rows()[6]->gameObject()->activeSelf()) << "past the ids";
    EXPECT_EQ(grid->rows()[0]->label->text(), "Herb Tonic");
    EXPECT_FALSE(Description().empty()) << "the first record's description";

    page->ShowKeyGuide();
    using game::MessageKeys;
    EXPECT_EQ(frame.guide, (std::vector<std::string>{MessageKeys::At(MessageKeys::GuideClose),
                                                     MessageKeys::At(MessageKeys::GuideSelect),
                                                     MessageKeys::At(MessageKeys::Back)}));

    // Going back to idle happens at once, while opening needed an update.
    page->SetActive(false);
    EXPECT_EQ(page->state(), SlotListPage::kIdle);
    Tick(3);
    EXPECT_EQ(page->state(), SlotListPage::kIdle) << "idle's own request is overwritten";
    // Only the last recorded call is looked at: leaving the page must end with the focus given
    // back to the frame.
    EXPECT_EQ(frame.parts.back(), true);
    EXPECT_EQ(frame.flags.back(), true);
}

TEST_F(SlotListPageTest, BackRaisesClosedOncePerPressAndThePageStaysOpen) {
    page->SetActive(true);
    Tick();
    Press(KeyCode::Backspace);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(page->state(), SlotListPage::kOpen);
    // Five updates without the key would show a close that repeats while the page stays open.
    Tick(5);
    EXPECT_EQ(closed, 1) << "once per press";
    Press(KeyCode::Backspace);
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(grid->played, (std::vector<std::int32_t>{game::CommonSe::Cancel, game::CommonSe::Cancel}));
}

TEST_F(SlotListPageTest, TheCursorComesBackToTheFirstSlotUnlessCursorMemoryIsOn) {
    page->SetActive(true);
    Tick();
    Press(KeyCode::RightArrow);
    ASSERT_EQ(grid->cursorIndex(), 1);
    // The page is switched off and on with no update between, so the cursor's place is settled by
    // the activation and the one Tick that follows.
    page->SetActive(false);
    page->SetActive(true);
    Tick();
    EXPECT_EQ(grid->cursorIndex(), 0);

    game::ConfigManager::Instance().SetCursorMemoryOn(true);
    Press(KeyCode::RightArrow);
    page->SetActive(false);
    page->SetActive(true);
    Tick();
    EXPECT_EQ(grid->cursorIndex(), 1) << "kept";
    // The setting lives in a singleton, so it is switched off again for the tests that follow. The
    // checks made while it is on are EXPECTs, which do not leave the test early.
    game::ConfigManager::Instance().SetCursorMemoryOn(false);
}

TEST_F(SlotListPageTest, TheGridWrapsBetweenItsTopAndBottomRowsOnlyOnAPressesFirstStep) {
    game::UserDataManager::Instance().SetActiveIdList({1, 2, 3, 4, 1});  // five names, indices 0 to 4
    page->SetActive(true);
    Tick();
    // Five names lie in two columns: 0 1, then 2 3, then 4 alone. Up from 1 therefore wraps to 3,
    // the lowest filled place in the right column, and up from 0 wraps to 4.
    Press(KeyCode::RightArrow);
    Press(KeyCode::UpArrow);
    EXPECT_EQ(grid->cursorIndex(), 3) << "from 1 to the bottom row's place in its column";
    Press(KeyCode::DownArrow);
    EXPECT_EQ(grid->cursorIndex(), 1);
    Press(KeyCode::LeftArrow);
    Press(KeyCode::UpArrow);
    EXPECT_EQ(grid->cursorIndex(), 4);
    Press(KeyCode::DownArrow);
    EXPECT_EQ(grid->cursorIndex(), 0);
    // Drops the sounds of the moves so far, so that the list below holds only the step that goes
    // nowhere.
    grid->played.clear();
    Press(KeyCode::LeftArrow);
    EXPECT_EQ(grid->cursorIndex(), 0);
    EXPECT_EQ(grid->played, std::vector<std::int32_t>{game::CommonSe::Confirm}) << "a stop still sounds";
    // The held key goes from 0 to 2 to 4 and then stays. Later repeats are not the first step of a
    // press, so they do not wrap to 0.
    Hold(KeyCode::DownArrow);
    EXPECT_EQ(grid->cursorIndex(), 4) << "down the column and no wrap while held";

    // A click moves the cursor at once, with no update needed, and the row takes the highlight
    // colour.
    grid->rows()[2]->clickTarget->onClick.Invoke();
    EXPECT_EQ(grid->cursorIndex(), 2);
    EXPECT_EQ(grid->rows()[2]->label->color(), game::UiColorTable::GetColor(game::UiColorTable::kHighlight));
}

TEST_F(SlotListPageTest, AHeldUpWrapsOnceThenClimbsAndOneRecordNeverMoves) {
    game::UserDataManager::Instance().SetActiveIdList({1, 2, 3, 4, 1});
    page->SetActive(true);
    Tick();
    // The first step wraps from 0 to 4, the repeats climb to 2 and 0, and there they stop. A
    // second wrap would leave the cursor further down.
    Hold(KeyCode::UpArrow);
    EXPECT_EQ(grid->cursorIndex(), 0) << "from 0 to 4 on the first step, then up to the top row, and no wrap";
    // Left at 0 changes nothing, and the four presses to the right then lead through 1, 2 and 3 to
    // 4.
    Press(KeyCode::LeftArrow);
    Press(KeyCode::RightArrow);
    Press(KeyCode::RightArrow);
    Press(KeyCode::RightArrow);
    Press(KeyCode::RightArrow);
    grid->played.clear();
    Press(KeyCode::RightArrow);
    EXPECT_EQ(grid->cursorIndex(), 4) << "the final name stays";
    EXPECT_EQ(grid->played, std::vector<std::int32_t>{game::CommonSe::Confirm});

    page->SetActive(false);
    // The ids are changed while the page is off, and opening it again takes up the new list.
    game::UserDataManager::Instance().SetActiveIdList({2, 987654});
    page->SetActive(true);
    Tick();
    grid->played.clear();
    for (KeyCode key : {KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::RightArrow})
        Press(key);
    EXPECT_EQ(grid->cursorIndex(), 0) << "a record id the tables lack shows no row, so one row never moves";
    // With a single row the arrows are silent too, unlike a stop at the edge of a longer list,
    // which still sounds.
    EXPECT_TRUE(grid->played.empty());
    // Row 1 has no record but its button can still be invoked. The grid must take this without
    // failing and show an empty text.
    grid->rows()[1]->clickTarget->onClick.Invoke();
    EXPECT_EQ(Description(), "") << "no record for the row: an empty description";
    Press(KeyCode::Backspace);
    EXPECT_EQ(closed, 1) << "cancel still works";
}

TEST_F(SlotListPageTest, TheLabelSlotAndTheGuideStrip) {
    game::owned::LabelSlot* slot = grid->frame.get();
    // Gives the label a text, so that the check after Hide can tell whether it was emptied.
    slot->label->set_text("old");
    slot->Hide();
    EXPECT_FALSE(slot->object->activeSelf());
    EXPECT_FALSE(slot->label->gameObject()->activeSelf());
    EXPECT_EQ(slot->label->text(), "");
    // Called on a hidden slot, Clear switches both parts back on, so no separate call to show them
    // is needed.
    slot->Clear();
    EXPECT_TRUE(slot->object->activeSelf());
    EXPECT_TRUE(slot->label->gameObject()->activeSelf());

    auto* strip = eng::GameObject::CreateUI("Strip")->AddComponent<game::owned::GuideStripPanel>();
    // The strip has no guide bar yet. The call is expected to throw and not to pass over the
    // missing bar quietly.
    EXPECT_THROW(strip->ShowPageGuide(), eng::NullReferenceException);
    strip->guideBar = testing_support::Child(strip->gameObject(), "Bar")->AddComponent<game::KeyGuideBar>();
    // Two entries are put in first, so the single one found afterwards shows that the page guide
    // replaces the bar's entries and does not add to them.
    strip->guideBar->SetEntries({game::MessageRequest("x", 0, {}), game::MessageRequest("y", 0, {})});
    strip->ShowPageGuide();
    ASSERT_EQ(strip->guideBar->requests().size(), 1u);
    EXPECT_EQ(strip->guideBar->requests()[0].text, game::MessageKeys::At(238));
}

}  // namespace
}  // namespace slot_list_page_test

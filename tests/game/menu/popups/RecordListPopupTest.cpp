/*
 * Opens and closes a list of play records and checks its row text, state, sound and close action.
 * The fixture attaches one row and a close button before it calls Initialize. The shown number
 * comes from the UserDataManager singleton, which a test changes between openings.
 */
#include "game/menu/popups/RecordListPopup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/managers/PlayRecordLabels.h"
#include "game/ui/managers/PlayRecordRow.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/PopupFixture.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using game::RecordListPopup;
using testing_support::Child;

// Keeps the sound ids in order, so a listener added twice would show up as a second id.
class RecordingRecordList : public RecordListPopup {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// The panel with the battles-won row and its close button.
class RecordListPopupTest : public EngineTest {
protected:
    RecordListPopupTest() {
        eng::GameObject* root = eng::GameObject::CreateUI("Records");
        popup = root->AddComponent<RecordingRecordList>();
        popup->closeButton = popup_test::MakeButton(root, "Close");
        eng::GameObject* rowObject = Child(root, "Row");
        auto* labels = rowObject->AddComponent<game::PlayRecordLabels>();
        labels->titleText = Child(rowObject, "Title")->AddComponent<eng::Text>();
        labels->valueText = Child(rowObject, "Value")->AddComponent<eng::Text>();
        auto* row = rowObject->AddComponent<game::PlayRecordRow>();
        // Type 1 ties the row to the battle win count, the value that the first test sets.
        row->type = 1;
        row->labels = labels;
        popup->rows.emplace_back(row);
        value = labels->valueText.get();
        popup->Initialize();
    }
    void ClickClose() const { popup->closeButton->button->Click(); }

    RecordingRecordList* popup = nullptr;
    eng::Text* value = nullptr;
};

TEST_F(RecordListPopupTest, OpeningRefreshesTheRowsAndTheCloseButtonClosesOnceWithItsSound) {
    game::UserDataManager::Instance().SetBattleWinCount(3);
    popup->Open();
    // The count changes while the panel is already open, so the new number can only come from the
    // second Open.
    game::UserDataManager::Instance().SetBattleWinCount(5);
    popup->Open();
    EXPECT_EQ(value->text(), "5") << "each opening reads the record again";
    EXPECT_EQ(popup->CurrentState(), RecordListPopup::kOpen);
    ClickClose();
    EXPECT_EQ(popup->played, std::vector<std::int32_t>{902}) << "one listener however often it opened";
    EXPECT_FALSE(popup->isOpen());
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->CurrentState(), RecordListPopup::kClosed);
    // Closing also drops the close action, so it cannot run a second time.
    EXPECT_FALSE(popup->closeAction());
}

TEST_F(RecordListPopupTest, WithoutACloseActionTheButtonOnlySoundsAndReturnsToTheClosedState) {
    popup->Open();
    // This has to follow Open, which supplies the action: the fixture sets none, yet the other
    // test's click closes the panel.
    popup->set_closeAction(nullptr);
    ClickClose();
    EXPECT_EQ(popup->played, std::vector<std::int32_t>{902});
    EXPECT_EQ(popup->CurrentState(), RecordListPopup::kClosed);
    // Hiding the panel is the action's work, while the state returns to closed without it.
    EXPECT_TRUE(popup->gameObject()->activeSelf()) << "nothing closed the panel";
}

}  // namespace

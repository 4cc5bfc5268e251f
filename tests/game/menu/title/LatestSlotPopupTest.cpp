/*
 * Drives a popup with two options and a save slot summary through scripted keys and direct button
 * clicks. The script ties a key to a frame number, then Step runs that frame and calls UpdateInput
 * so the popup can react. Tests read the outcome from the cursor index, the list filled by the
 * option callbacks and the recorded sound ids. The caption and record tests send no input and read
 * the row's labels instead.
 */
#include "game/menu/title/LatestSlotPopup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/menu/owned/SaveSlotRowFixture.h"
#include "game/menu/owned/SaveSlotRowView.h"
#include "game/system/input/InputFixture.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/PopupFixture.h"

namespace {

using eng::KeyCode;

class RecordingSlotPopup : public game::LatestSlotPopup {
public:
    std::vector<std::int32_t> played;

protected:
    // Records the id in place of the base behaviour, so tests can compare which sounds were
    // requested and in what order.
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

class LatestSlotPopupTest : public InputFixture {
protected:
    LatestSlotPopupTest() {
        cursor_test::LoadCursors(host);
        auto* messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        // The caption test compares the row's text with these strings, which shows that captions
        // are looked up in the message table.
        messages->AddIfAbsent(game::MessageKeys::At(game::MessageKeys::SlotSpecialA), "Quick Save");
        messages->AddIfAbsent(game::MessageKeys::At(game::MessageKeys::SlotSpecialB), "Auto Save");
        messages->AddIfAbsent(game::MessageKeys::At(game::MessageKeys::SlotCaption), "Slot");
        eng::GameObject* root = eng::GameObject::CreateUI("Popup");
        popup = root->AddComponent<RecordingSlotPopup>();
        popup_test::AddOptions(root, popup->options, true);
        popup->summaryRow = slot_row_test::BuildRow(testing_support::Child(root, "Row"));
        popup->CreateCursor();
        popup->Prepare();
        // The callbacks only append to chosen, so a test can tell which option was decided and how
        // many times.
        popup->SetFirstOption("Yes", [this] { chosen.push_back("first"); });
        popup->SetSecondOption("No", [this] { chosen.push_back("second"); });
    }
    // The leading Step puts a frame without a new tap between two presses. Next() then names the
    // frame that the second Step runs, so the tap is due exactly when UpdateInput looks for it.
    void Press(KeyCode key) {
        Step();
        script->Tap(key, Next());
        Step();
    }
    void Step() {
        Frames(1);
        popup->UpdateInput();
    }
    std::string Caption() const { return popup->summaryRow->view->captionLabel->text(); }
    std::string Number() const { return popup->summaryRow->view->numberLabel->text(); }

    RecordingSlotPopup* popup = nullptr;
    std::vector<std::string> chosen;
};

TEST_F(LatestSlotPopupTest, WithOptionZeroHiddenTheCursorStaysOnOptionOneAndSidewaysKeysDoNothing) {
    popup->ResetCursor();
    // Option 0 is hidden only after the reset, so the index of 1 checked below can't come from the
    // reset having found it hidden.
    popup->options[0]->gameObject()->SetActive(false);
    Press(KeyCode::LeftArrow);
    Press(KeyCode::RightArrow);
    EXPECT_EQ(popup->CursorIndex(), 1);
    EXPECT_TRUE(popup->played.empty()) << "no move, no sound";
    Press(KeyCode::Return);
    EXPECT_EQ(chosen, (std::vector<std::string>{"second"}));
    // The mark is parented to the selected option's anchor, so what the player sees agrees with
    // the index.
    EXPECT_EQ(popup->cursorMark()->transform()->parent(), popup->options[1]->cursorAnchor->transform());
}

TEST_F(LatestSlotPopupTest, AHeldKeyMovesAtOnceThenEveryFourteenFramesWrappingEachTime) {
    popup->ResetCursor();
    Frames(30);
    const std::int64_t from = Next();
    script->Hold(KeyCode::RightArrow, from, from + 60);
    std::vector<std::int64_t> moves;
    std::vector<std::int32_t> indices;
    std::int32_t last = popup->CursorIndex();
    for (int i = 0; i < 60; ++i) {
        Step();
        if (popup->CursorIndex() != last) {
            last = popup->CursorIndex();
            // Counted from the first held frame, so 0 means the cursor moved on the very frame the
            // key went down.
            moves.push_back(eng::Time::frameCount() - from);
            indices.push_back(last);
        }
    }
    // 0, 0.233, 0.467, 0.700 and 0.933 s at 60 frames a second.
    EXPECT_EQ(moves, (std::vector<std::int64_t>{0, 14, 28, 42, 56}));
    // With two options, a step right from 1 wraps to 0, so the index alternates. Each of the five
    // moves plays sound 2 once; the next repeat would fall on frame 70, after the 60 frames of the
    // loop.
    EXPECT_EQ(indices, (std::vector<std::int32_t>{1, 0, 1, 0, 1}));
    EXPECT_EQ(popup->played, (std::vector<std::int32_t>(5, 2)));
}

TEST_F(LatestSlotPopupTest, ADisabledOptionBuzzesOnDecideAndOnAClickWhileSelected) {
    popup->ResetCursor();
    popup->SetFirstOptionEnabled(false);
    Press(KeyCode::Return);
    // Option 0 is already selected, so a click on it counts as a decision and is refused just like
    // Return. The key and the two clicks give the three 4s.
    popup->options[0]->clickTarget->onClick.Invoke();
    popup->options[0]->clickTarget->onClick.Invoke();
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(popup->played, (std::vector<std::int32_t>{4, 4, 4}));

    // A click on the other option selects it; a second click decides it.
    popup->options[1]->clickTarget->onClick.Invoke();
    EXPECT_EQ(popup->CursorIndex(), 1);
    EXPECT_TRUE(chosen.empty());
    popup->options[1]->clickTarget->onClick.Invoke();
    EXPECT_EQ(chosen, (std::vector<std::string>{"second"}));
}

TEST_F(LatestSlotPopupTest, TheSlotCaptionNamesTheSpecialSlotsWithoutANumberAndOthersWithTheirNumber) {
    // Slots 21 and 22 have captions of their own and an empty number; 3 and 7 share the general
    // caption and show the slot number itself.
    const struct {
        std::int32_t slot;
        const char* caption;
        const char* number;
    } cases[] = {{21, "Quick Save", ""}, {22, "Auto Save", ""}, {3, "Slot", "3"}, {7, "Slot", "7"}};
    for (const auto& c : cases) {
        popup->SetSlotCaption(4);  // a number from before must not stay
        popup->SetSlotCaption(c.slot);
        EXPECT_EQ(Caption(), c.caption) << c.slot;
        EXPECT_EQ(Number(), c.number) << c.slot;
    }
}

TEST_F(LatestSlotPopupTest, WithoutARecordTheRowIsEmptyAndTheCursorStartsOnOptionOne) {
    // The caption and number are filled first, so finding them empty proves that a null record
    // clears them.
    popup->SetSlotCaption(5);
    popup->SetSlotRecord(nullptr);
    EXPECT_EQ(popup->CursorIndex(), 1);
    EXPECT_EQ(Caption(), "");
    EXPECT_EQ(Number(), "");
    EXPECT_EQ(popup->cursorMark()->transform()->parent(), popup->options[1]->cursorAnchor->transform());

    // The record is marked valid by hand. Passing it moves the cursor from option 1 back to option
    // 0, so the starting option depends on whether there is a record.
    game::SaveSlotRecord record = game::SaveSlotRecord::Empty(2);
    record.isValid = true;
    popup->SetSlotRecord(&record);
    EXPECT_EQ(popup->CursorIndex(), 0);
}

}  // namespace

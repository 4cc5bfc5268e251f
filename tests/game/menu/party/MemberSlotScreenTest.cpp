/*
 * Drives a MemberSlotScreen through scripted key taps and direct cursor moves, then checks its
 * state number, the sound ids it asks for, its two cursors, its scroll markers and the look of one
 * row. The fixture wires the screen by hand, and the tests write slot and candidate entries
 * straight into it. Time moves only through Step, which advances a frame and then updates the
 * screen, so a key press takes effect inside Tap. State 1 is the slot list and state 2 the entry
 * list opened from it.
 */
#include "game/menu/party/MemberSlotScreen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/menu/party/SlotRowView.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputFixture.h"
#include "game/system/input/KeyBindingSetup.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/ListFixture.h"
#include "game/ui/widgets/MenuCursor.h"
#include "support/UiObjects.h"

namespace {

using eng::KeyCode;
using game::MemberSlotScreen;
using game::SlotRowView;
using testing_support::Child;

// Overrides PlaySe to log each sound id in call order. The log is not cleared during a test, so a
// check compares either the whole history or just the last id.
class RecordingSlotScreen : public MemberSlotScreen {
public:
    std::vector<std::int32_t> played;

protected:
    void PlaySe(std::int32_t id) override { played.push_back(id); }
};

// Gives label, second text and marker a child object each, so the marker can be switched off
// through its own object while the label stays visible.
SlotRowView* MakeSlotRow(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* object = Child(parent, name);
    auto* row = object->AddComponent<SlotRowView>();
    row->label = Child(object, "Label")->AddComponent<eng::Text>();
    row->secondText = Child(object, "Second")->AddComponent<eng::Text>();
    row->marker = Child(object, "Marker")->AddComponent<eng::Image>();
    return row;
}

// The sample's tables, cursors and input; an editor with three left rows and a right list of five rows.
class MemberSlotScreenTest : public MasterDataTestBase {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadAll());
        cursor_test::LoadCursors(host, loader);
        messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        // This is the text behind the key that the row test puts in nameKey, which is why that
        // test expects "Fire".
        messages->AddIfAbsent("slot.name", "Fire");
        input_test::CreateInputObjects();
        Frames(1);
        game::KeyBindingSetup::ResetToDefaults();
        script = &eng::InputScript::Current();

        eng::GameObject* root = eng::GameObject::CreateUI("Editor");
        screen = root->AddComponent<RecordingSlotScreen>();
        // The component is disabled and Step calls Update by hand, which ties each update to a
        // frame the test has advanced.
        screen->set_enabled(false);
        screen->leftContainer = Child(root, "Left");
        for (int i = 0; i < 3; ++i)
            screen->leftRows.emplace_back(
                MakeSlotRow(screen->leftContainer.get(), "Row" + std::to_string(i)));
        list = list_test::MakeList(5, 5, 1);
        list->transform()->SetParent(root->transform(), false);
        screen->rightList = list;
        screen->upMarker = Child(root, "Up");
        screen->downMarker = Child(root, "Down");
        screen->closeCallback = [this] { ++closed; };
        // Opened without a member, so the tests that need slot or candidate entries assign them on
        // the screen themselves.
        screen->Open(nullptr);
    }
    // Cursor memory lives in a singleton that outlasts the fixture, and one test ends with it
    // switched on. Without this reset that setting would carry over into the next test.
    void TearDown() override { game::ConfigManager::Instance().SetCursorMemoryOn(false); }

    // The frame advances before Update, so the screen reads the input of the frame just begun.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            screen->Update();
        }
    }
    // Lets one frame pass first, then schedules the key for the following frame and steps into it.
    // If the count is 10 on entry, the first Step reaches 11, the key is set for 12, and the
    // second Step updates the screen in frame 12.
    void Tap(KeyCode key) {
        Step();
        script->Tap(key, eng::Time::frameCount() + 1);
        Step();
    }
    // A null object counts as hidden.
    static bool Shown(const eng::GameObject* object) { return object != nullptr && object->activeSelf(); }

    game::MessageTable* messages = nullptr;
    eng::InputScript* script = nullptr;
    RecordingSlotScreen* screen = nullptr;
    game::RecyclingListView* list = nullptr;
    int closed = 0;
};

// Walks one full round: refused slot, accepted slot, refused entry, accepted entry, then cancel
// out of each list. Sound 4 goes with a refusal, 2 with an accepted choice and 902 with the cancel
// that closes the screen.
TEST_F(MemberSlotScreenTest, LockedSlotsAndUnusableEntriesAreRefusedAndAChoiceAppliesBackToTheSlotList) {
    screen->Show(0);
    ASSERT_EQ(screen->CurrentState(), 1);
    // Assigned after Show, so the screen works on these two entries while it is already in state
    // 1.
    screen->slotEntries = {game::EquipEntry(5), game::EquipEntry(6)};
    screen->slotEntries[0].notSlot = true;
    Tap(KeyCode::Return);
    EXPECT_EQ(screen->played, (std::vector<std::int32_t>{4}));
    EXPECT_EQ(screen->CurrentState(), 1);

    screen->slotEntries[0].notSlot = false;
    Tap(KeyCode::Return);
    EXPECT_EQ(screen->played, (std::vector<std::int32_t>{4, 2}));
    EXPECT_EQ(screen->CurrentState(), 2);
    EXPECT_TRUE(screen->leftCursor()->IsDimmed()) << "the slot list's cursor waits on its row";

    // An entry without its record is one the member may not use; the empty choice applies and goes back.
    screen->candidateEntries = {game::EquipEntry(0), game::EquipEntry(12)};
    screen->candidateEntries[1].position = 1;
    // Puts the cursor on the second candidate, the one with id 12 and no record.
    screen->rightCursor()->SetIndex(1);
    Tap(KeyCode::Return);
    EXPECT_EQ(screen->played.back(), 4);
    EXPECT_EQ(screen->CurrentState(), 2);
    screen->rightCursor()->SetIndex(0);
    Tap(KeyCode::Return);
    EXPECT_EQ(screen->played.back(), 2);
    // Accepting leaves the screen in its apply state, and one more update is needed before it is
    // back in state 1.
    Step();
    EXPECT_EQ(screen->CurrentState(), 1) << "the apply state hands back to the slot list";

    Tap(KeyCode::Return);
    ASSERT_EQ(screen->CurrentState(), 2);
    Tap(KeyCode::Backspace);
    EXPECT_EQ(screen->CurrentState(), 1) << "cancel in the entry list goes back to the slots";
    Tap(KeyCode::Backspace);
    EXPECT_EQ(closed, 1) << "cancel in the slot list hands control back";
    EXPECT_EQ(screen->played.back(), 902);
}

TEST_F(MemberSlotScreenTest, WithoutCursorMemoryBothListsRestartOnTheirFirstRow) {
    for (const bool memory : {false, true}) {
        game::ConfigManager::Instance().SetCursorMemoryOn(memory);
        // Both cursors are moved off row 0 before each Show, so a restart can be told apart from a
        // cursor that stayed put. With memory on, 2 and 3 must survive.
        screen->leftCursor()->SetIndex(2);
        screen->rightCursor()->SetIndex(3);
        screen->Show(0);
        EXPECT_EQ(screen->leftCursor()->Index(), memory ? 2 : 0) << "memory " << memory;
        EXPECT_EQ(screen->rightCursor()->Index(), memory ? 3 : 0) << "memory " << memory;
    }
}

TEST_F(MemberSlotScreenTest, TheScrollMarkersHideAtTheirEndsAndBothWhenNothingScrolls) {
    struct Case {
        float position;
        bool up;
        bool down;
    };
    list->scrollRect->content->set_sizeDelta({1.0f, 1000.0f});
    // Position 1 is the top and 0 the bottom. The near values 0.999 and 0.0001 must count as the
    // ends, so a list that stops just short of an edge shows no marker towards it.
    for (const Case& c : {Case{1.0f, false, true}, Case{0.999f, false, true}, Case{0.5f, true, true},
                          Case{0.0001f, true, false}, Case{0.0f, true, false}}) {
        list->scrollRect->set_verticalNormalizedPosition(c.position);
        screen->UpdateScrollMarkers();
        EXPECT_EQ(Shown(screen->upMarker.get()), c.up) << c.position;
        EXPECT_EQ(Shown(screen->downMarker.get()), c.down) << c.position;
    }
    // The content is now too short to scroll. The position is set to 0.5, which showed both
    // markers above, so it is the size that hides them.
    list->scrollRect->content->set_sizeDelta({1.0f, 10.0f});
    list->scrollRect->set_verticalNormalizedPosition(0.5f);
    screen->UpdateScrollMarkers();
    EXPECT_FALSE(Shown(screen->upMarker.get()));
    EXPECT_FALSE(Shown(screen->downMarker.get()));
}

TEST_F(MemberSlotScreenTest, ARowShowsItsNameAndMarksACommandOnlyAndAnEntryWithoutANameShowsNothing) {
    SlotRowView* row = screen->leftRows[0].get();
    game::EquipEntry command(7);
    command.nameKey = "slot.name";
    // The marker depends on this record being set, not on the name: the next entry has the same
    // name key and no record, and its marker is off.
    command.kind7Detail = data->Get<game::CommandRecord>(1);
    row->SetEntry(command);
    EXPECT_EQ(row->label->text(), "Fire");
    EXPECT_TRUE(row->marker->gameObject()->activeSelf());

    game::EquipEntry plain(8);
    plain.nameKey = "slot.name";
    row->SetEntry(plain);
    EXPECT_FALSE(row->marker->gameObject()->activeSelf()) << "no command record, no marker";

    // The row still shows "Fire" from the previous entry, so the empty text proves that SetEntry
    // overwrites the old name.
    row->SetEntry(game::EquipEntry(9));
    EXPECT_EQ(row->label->text(), "");
    EXPECT_FALSE(row->marker->gameObject()->activeSelf());

    row->SetSelected(true);
    EXPECT_EQ(row->label->color(), game::UiColorTable::GetColor(game::UiColorTable::kHighlight));
    // Clear must also undo the selection colour, or a reused row would stay highlighted.
    row->Clear();
    EXPECT_EQ(row->label->color(), game::UiColorTable::GetColor(game::UiColorTable::kNormalText));
}

}  // namespace

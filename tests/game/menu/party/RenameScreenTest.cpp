// The pointer family's rename screen over the sample's party and name table: selecting and opening rows, the
// name panel's suggestions and decide, the free text input's cut and confirmation, the reset button and
// the back button's refusals.

#include "game/menu/party/RenameScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MainThreadContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/FormationEntry.h"
#include "game/menu/party/RenameRow.h"
#include "game/menu/party/RenameRowView.h"
#include "game/menu/party/RenameScreenView.h"
#include "game/menu/popups/NameEntryPopup.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/SamplePartyTestSupport.h"
#include "game/state/save/SaveManager.h"
#include "game/state/save/UserDataRestore.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/message/MessageWindow.h"
#include "game/ui/widgets/ButtonPopup.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/PopupFixture.h"
#include "support/UiObjects.h"

namespace {

using game::RenameScreen;
using testing_support::Child;

// The screen with the test's name panel and popup, recording its sounds.
class TestRenameScreen : public RenameScreen {
public:
    // Sound ids in the order played. Tests compare the whole list or its last entry, and clear it
    // when only later sounds matter.
    std::vector<std::int32_t> sounds;

protected:
    void PlaySe(std::int32_t id) override { sounds.push_back(id); }
    // Stands in for the screen's own way of making the panel and builds just the parts these tests
    // use. Each call makes a new root, and the tests reach the result through namePanel().
    game::NameEntryPopup* MakeNamePanel() override {
        eng::GameObject* root = eng::GameObject::CreateUI("NamePanel");
        auto* panel = root->AddComponent<game::NameEntryPopup>();
        panel->input = Child(root, "Field")->AddComponent<eng::InputField>();
        panel->input->set_characterLimit(game::NameEntryPopup::kCharacterLimit);
        panel->confirmButton = popup_test::MakeButton(root, "Decide");
        panel->cancelButton = popup_test::MakeButton(root, "Cancel");
        panel->suggestButton = Child(root, "Suggest")->AddComponent<eng::Button>();
        panel->textInputButton = Child(root, "Type")->AddComponent<eng::Button>();
        panel->emptyIndicator = Child(root, "Empty")->AddComponent<eng::Image>();
        panel->caption = Child(root, "Caption")->AddComponent<eng::Text>();
        return panel;
    }
    game::ButtonPopup* MakePopup() override {
        eng::GameObject* root = eng::GameObject::CreateUI("Confirm");
        // BuildButtonPopup puts the component on the root, so it is looked up here instead of
        // being added a second time.
        popup_test::BuildButtonPopup(root);
        return root->GetComponent<game::ButtonPopup>();
    }
};

// The sample's characters and name table; the formation Ada, an entry naming no owned character, Dorn;
// three rows.
class RenameScreenTest : public party_test::SamplePartyTest {
protected:
    // The order matters: party, cursors, texts and formation have to exist before the screen
    // opens, because opening builds the rows from them. Every test therefore starts with the
    // member list up and Ada selected.
    void SetUp() override {
        SamplePartyTest::SetUp();
        CreateSampleParty();
        cursor_test::LoadCursors(host, loader);
        messages = eng::GameObject::CreateUI("Messages")->AddComponent<game::MessageTable>();
        for (const auto& [key, text] : {std::pair<std::string, std::string>{"chara.ada", "Ada"},
                                        {"chara.dorn", "Dorn"},
                                        {"name.suggest.ada1", "Adela"},
                                        {"name.suggest.dorn1", "Doran"},
                                        {"name.suggest.dorn2", "Dorian"}})
            messages->AddIfAbsent(key, text);
        // The names match the texts under "chara.ada" and "chara.dorn", so both characters start
        // with their usual name and the reset button starts disabled.
        Instance(1).SetName("Ada");
        Instance(4).SetName("Dorn");
        auto& formation = game::UserDataManager::Instance().Formation();
        formation.clear();
        // The formation holds the ids of owned characters, not record numbers. 999 stands between
        // the two real ones, so skipping it shows up as Dorn in row 1 instead of row 2.
        for (std::int32_t id : {Instance(1).GetId(), 999, Instance(4).GetId()})
            formation.push_back(std::make_shared<game::FormationEntry>(
                std::make_shared<game::FormationEntryData>(game::FormationEntryData{1, id})));
        eng::GameObject* root = eng::GameObject::CreateUI("Rename");
        screen = root->AddComponent<TestRenameScreen>();
        view = Child(root, "View")->AddComponent<game::RenameScreenView>();
        view->nameText = Child(root, "Name")->AddComponent<eng::Text>();
        view->resetButton = popup_test::MakeButton(root, "Reset");
        view->renameButton = popup_test::MakeButton(root, "Rename");
        view->backButton = popup_test::MakeButton(root, "Back");
        view->blocker = Child(root, "Blocker")->AddComponent<eng::Button>();
        screen->view = view;
        // One row more than there are members to show, so a test can check that the spare row is
        // switched off.
        for (int i = 0; i < 3; ++i) {
            eng::GameObject* object = Child(root, "Row");
            auto* row = object->AddComponent<game::RenameRow>();
            row->view = object->AddComponent<game::RenameRowView>();
            row->view->anchor = Child(object, "Anchor");
            row->view->nameText = Child(object, "Name")->AddComponent<eng::Text>();
            // The button sits on the row object itself, while the name text and the anchor are
            // children of it.
            row->view->button = object->AddComponent<eng::Button>();
            screen->rows.emplace_back(row);
        }
        screen->onClosed = [this] { ++closed; };
        // One frame lets the new components start before Open, and the frame after Open lets the
        // screen reach its member list.
        Frames(1);
        screen->Open();
        Frames(1);
    }
    // Finds the owned character by record number and returns the live object, so SetName on it
    // changes the user data directly. Throws when there is none, which ends the test at once.
    // Fetch it again after a load instead of keeping the reference.
    static game::OwnedCharacter& Instance(std::int32_t record) {
        for (const auto& character : game::UserDataManager::Instance().Characters())
            if (character->GetCharacterId() == record)
                return *character;
        throw std::runtime_error("no character of record " + std::to_string(record));
    }
    // The stored name, read back as the game reads it.
    static std::string StoredName(std::int32_t record) {
        for (const auto& character : game::UserDataManager::Instance().GetCharacters(false))
            if (character->GetCharacterId() == record)
                return character->GetName();
        return "<none>";
    }
    std::string RowName(std::size_t row) const { return screen->rows[row]->view->nameText->text(); }
    void ClickRow(std::size_t row) {
        screen->rows[row]->view->button->Click();
        // The screen takes up a row click during its next frame, so the state may be read only
        // after this.
        Frames(1);
    }
    // The selected row clicked a second time: the name panel.
    game::NameEntryPopup* OpenPanel(std::size_t row) {
        ClickRow(row);
        // State 1 is the member list, 2 the name panel and 3 the free text input. Checking for 2
        // avoids a second click on the row once the panel is up.
        if (screen->CurrentState() != 2)
            ClickRow(row);
        return screen->namePanel();
    }

    // From the name panel of the row to the free text input, whose text the test hands in.
    void TypeFreely(std::size_t row, const std::string& text) {
        game::NameEntryPopup* panel = OpenPanel(row);
        ASSERT_NE(panel, nullptr);
        panel->textInputButton->Click();
        Frames(1);
        ASSERT_EQ(screen->CurrentState(), 3);
        // Called directly in place of text arriving from the input itself.
        screen->ConfirmName(text);
        ASSERT_NE(screen->popup(), nullptr);
    }

    // Kept so that a test can add texts for further characters.
    game::MessageTable* messages = nullptr;
    TestRenameScreen* screen = nullptr;
    game::RenameScreenView* view = nullptr;
    int closed = 0;
};

TEST_F(RenameScreenTest, OneRowPerOwnedMemberAndTheFirstRowSelected) {
    ASSERT_EQ(screen->CurrentState(), 1);
    EXPECT_EQ(RowName(0), "Ada");
    EXPECT_EQ(RowName(1), "Dorn") << "the entry naming no owned character is skipped";
    EXPECT_FALSE(screen->rows[2]->gameObject()->activeSelf());
    // Compared by the owned character's id, which is separate from the record number passed to
    // Instance.
    EXPECT_EQ(screen->selected()->GetId(), Instance(1).GetId());
    EXPECT_EQ(view->nameText->text(), "Ada");
    EXPECT_EQ(screen->rows[0]->selectedFlag, 1);
    EXPECT_EQ(screen->rows[1]->selectedFlag, 0);
}

TEST_F(RenameScreenTest, AClickOnAnotherRowOnlySelectsItAndASecondClickOpensThePanelAtItsNameGroup) {
    ClickRow(1);
    EXPECT_EQ(screen->CurrentState(), 1);
    EXPECT_EQ(screen->cursor()->Index(), 1);
    EXPECT_EQ(view->nameText->text(), "Dorn");
    EXPECT_EQ(screen->rows[1]->selectedFlag, 1);
    // The first click on another row moves the cursor, the name text and the flag, but must not
    // open anything.
    EXPECT_EQ(screen->namePanel(), nullptr);
    ClickRow(1);
    ASSERT_EQ(screen->CurrentState(), 2);
    ASSERT_NE(screen->namePanel(), nullptr);
    EXPECT_EQ(screen->namePanel()->GetInputText(), "Dorn") << "the panel starts at the current name";
    EXPECT_TRUE(view->blocker->gameObject()->activeSelf());
    // The index counts from zero, so the seventh row is 6.
    EXPECT_EQ(screen->nameIndex(), 6) << "Dorn's name group begins at the table's seventh row";
    // One sound for selecting and one for opening, both with id 2.
    EXPECT_EQ(screen->sounds, (std::vector<std::int32_t>{2, 2}));
}

TEST_F(RenameScreenTest, TheRenameButtonOpensThePanelAtTheSelectedMembersNameGroup) {
    // Selects Dorn first, so that a button always opening at the first member's group would be
    // caught.
    ClickRow(1);
    ASSERT_EQ(screen->CurrentState(), 1);
    view->renameButton->button->Click();
    Frames(1);
    ASSERT_EQ(screen->CurrentState(), 2);
    ASSERT_NE(screen->namePanel(), nullptr);
    EXPECT_EQ(screen->nameIndex(), 6) << "Dorn's name group, not the first member's";
    screen->namePanel()->suggestButton->Click();
    EXPECT_EQ(screen->namePanel()->GetInputText(), "Doran");
}

TEST_F(RenameScreenTest, SuggestionsStepThroughTheTableAndWrapFromItsFinalRow) {
    game::NameEntryPopup* panel = OpenPanel(1);
    ASSERT_NE(panel, nullptr);
    std::vector<std::string> shown;
    // The panel opens at row 6, so the first click shows that row itself ("Doran"), the second
    // shows row 7 ("Dorian") and the third wraps to row 0 ("Adela").
    for (int i = 0; i < 3; ++i) {
        panel->suggestButton->Click();
        shown.push_back(panel->GetInputText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Doran", "Dorian", "Adela"}));
    // Row 7 is the final one of eight, so its successor is 0; any earlier row just moves on by
    // one, as 3 does to 4.
    EXPECT_EQ(RenameScreen::NextNameIndex(7), 0);
    EXPECT_EQ(RenameScreen::NextNameIndex(3), 4);
}

TEST_F(RenameScreenTest, ANameDecidedInThePanelIsStoredInTheUserData) {
    game::NameEntryPopup* panel = OpenPanel(1);
    ASSERT_NE(panel, nullptr);
    // 18 narrow characters. "Dorran" takes 6 units, " the" brings it to 10, and the space and "Y"
    // fill the 12.
    panel->SetInputText("Dorran the Younger");
    panel->confirmButton->button->Click();
    Frames(1);
    EXPECT_EQ(StoredName(4), "Dorran the Y") << "cut to 12 width units and kept past the screen's copy";
    EXPECT_EQ(screen->CurrentState(), 1);
    EXPECT_EQ(screen->namePanel(), nullptr);
    EXPECT_EQ(RowName(1), "Dorran the Y") << "the rows are built again";
}

TEST_F(RenameScreenTest, TheCancelledPanelKeepsTheName) {
    game::NameEntryPopup* panel = OpenPanel(0);
    ASSERT_NE(panel, nullptr);
    // Puts another text into the field first, so the test shows that cancelling drops it.
    panel->SetInputText("Mara");
    panel->cancelButton->button->Click();
    Frames(1);
    EXPECT_EQ(StoredName(1), "Ada");
    EXPECT_EQ(screen->CurrentState(), 1);
    EXPECT_EQ(screen->sounds.back(), 902);
}

// The free text's width: a narrow character counts one, a wide one two.
TEST_F(RenameScreenTest, TypedTextIsCutToTheNameWidthAndConfirmedBeforeItIsStored) {
    // Three bytes in UTF-8 but two width units. Six of them are 18 bytes and exactly 12 units, so
    // a cut counted in bytes would fail the second case.
    const std::string wide = "\xE3\x81\x82";  // one wide character
    struct Case {
        std::string typed;
        std::string confirmed;
    };
    std::string six;
    for (int i = 0; i < 6; ++i)
        six += wide;
    // Thirteen narrow letters lose one. Six wide characters fill the 12 units and stay whole, and
    // a seventh would make 14, so it is dropped.
    for (const Case& c : {Case{"ABCDEFGHIJKLM", "ABCDEFGHIJKL"}, Case{six, six}, Case{six + wide, six}}) {
        // Called here from the member list, without the name panel or the text input: the
        // confirmation comes up all the same.
        screen->ConfirmName(c.typed);
        ASSERT_NE(screen->popup(), nullptr);
        EXPECT_EQ(screen->popup()->message->label->text(), c.confirmed) << c.typed;
        screen->popup()->GetFirstButton()->button->Click();  // no
        // The popup has to be gone before the next case, because ConfirmName shows nothing new
        // while one is up.
        Frames(1);
        EXPECT_EQ(StoredName(1), "Ada") << "no keeps the name";
    }
    TypeFreely(0, "Adelheid");
    screen->ConfirmName("Other");  // a second confirmation while one is up shows nothing new
    EXPECT_EQ(screen->popup()->message->label->text(), "Adelheid");
    screen->popup()->GetSecondButton()->button->Click();  // yes
    Frames(1);
    // The name stored is the one the popup showed, so the ignored "Other" left no trace.
    EXPECT_EQ(StoredName(1), "Adelheid");
    EXPECT_EQ(screen->popup(), nullptr);
    EXPECT_EQ(screen->CurrentState(), 1);
}

TEST_F(RenameScreenTest, TheUsualNameButtonWorksOnlyWhileTheNameDiffersAndRestoresItAtOnce) {
    EXPECT_FALSE(view->resetButton->button->interactable()) << "Ada has her usual name";
    // Gives Ada another name by the normal route, since the button can be clicked to effect only
    // once the name differs from the usual one.
    TypeFreely(0, "Mara");
    screen->popup()->GetSecondButton()->button->Click();
    Frames(1);
    ASSERT_EQ(StoredName(1), "Mara");
    EXPECT_TRUE(view->resetButton->button->interactable());
    view->resetButton->button->Click();
    // No frame runs between the click and these checks, and no popup is answered: the reset must
    // store the name and rebuild the rows within the click itself. A Frames call here would hide a
    // delay.
    EXPECT_EQ(StoredName(1), "Ada");
    EXPECT_EQ(RowName(0), "Ada") << "the member list is entered again at once";
    EXPECT_FALSE(view->resetButton->button->interactable());
}

TEST_F(RenameScreenTest, BackIsIgnoredWhileThePanelOrThePopupIsUpAndClosesOtherwise) {
    ASSERT_NE(OpenPanel(0), nullptr);
    // IsOpen is read straight after each click, as closing also takes effect within the click at
    // the end of this test.
    view->backButton->button->Click();
    EXPECT_TRUE(screen->IsOpen()) << "the panel is up";
    screen->namePanel()->cancelButton->button->Click();
    Frames(1);
    TypeFreely(0, "Mara");
    view->backButton->button->Click();
    EXPECT_TRUE(screen->IsOpen()) << "the popup is up";
    // Answers no, after which neither panel nor popup holds the screen and the back button works
    // again.
    screen->popup()->GetFirstButton()->button->Click();
    Frames(1);
    // Drops the sounds of the steps above, so the list below holds exactly what the closing click
    // played.
    screen->sounds.clear();
    view->backButton->button->Click();
    EXPECT_FALSE(screen->IsOpen());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(screen->sounds, (std::vector<std::int32_t>{902}));
    // Closing also lets go of the selected character.
    EXPECT_EQ(screen->selected(), nullptr);
}

TEST_F(RenameScreenTest, AMasterIdWithoutARecordHasNoDefaultNameAndSuggestsFromTheTop) {
    EXPECT_EQ(RenameScreen::DefaultName(9999), "");
    // An unknown character falls back to row 0, while record 4 is found at row 6. Index 99 below
    // lies past the eight rows, and asking for it must not read outside the table.
    EXPECT_EQ(RenameScreen::IndexOfCharacter(9999), 0);
    EXPECT_EQ(RenameScreen::IndexOfCharacter(4), 6);
    EXPECT_EQ(RenameScreen::SuggestedName(99), "");
}

// The whole way: Brann renamed to his first suggestion through the name panel, saved, another game in
// between, loaded back.
TEST_F(RenameScreenTest, ANameTakenFromTheSuggestionsSurvivesASaveAndALoad) {
    // Steps a routine to its end and drains the main thread's queue each time, so that work posted
    // there can finish while the routine waits for it. The limit of 10000 steps turns a hang into
    // a failure.
    const auto run = [](eng::Routine routine) {
        for (int steps = 0; routine.MoveNext(); ++steps) {
            eng::MainThreadContext::Current().Drain();
            ASSERT_LT(steps, 10000) << "the routine does not end";
        }
    };
    game::UserDataRestore::Install();
    run(game::SaveManager::Instance().LoadAll());
    // SetUp adds texts for Ada and Dorn only, so Brann's usual name and first suggestion are added
    // before the screen shows him.
    messages->AddIfAbsent("chara.brann", "Brann");
    messages->AddIfAbsent("name.suggest.brann1", "Bram");
    Instance(2).SetName("Brann");
    auto& formation = game::UserDataManager::Instance().Formation();
    formation.clear();
    formation.push_back(std::make_shared<game::FormationEntry>(
        std::make_shared<game::FormationEntryData>(game::FormationEntryData{1, Instance(2).GetId()})));
    // The open screen still has rows built from the old formation; closing and opening it again
    // makes it read the new one.
    screen->Close();
    Frames(1);
    screen->Open();
    Frames(1);
    ASSERT_EQ(RowName(0), "Brann") << "a new opening builds the rows afresh";
    game::NameEntryPopup* panel = OpenPanel(0);
    ASSERT_NE(panel, nullptr);
    // The panel starts at Brann's own name group, so a single click gives his first suggestion.
    panel->suggestButton->Click();
    ASSERT_EQ(panel->GetInputText(), "Bram");
    panel->confirmButton->button->Click();
    Frames(1);
    ASSERT_EQ(StoredName(2), "Bram");
    // Saves to slot 4, the same slot that is loaded below. The result must be 1 for the test to go
    // on.
    ASSERT_EQ(game::SaveManager::Instance().SaveToSlot(4, nullptr, false), 1);

    // Overwrites the name in memory, so that "Bram" at the end can only have come from the saved
    // slot.
    Instance(2).SetName("Other");
    run(game::SaveManager::Instance().LoadAll());
    bool loaded = false;
    // The callback writes to a local variable by reference, which works because run returns only
    // after the routine has been stepped through.
    run(game::SaveManager::Instance().LoadGame(4, [&](bool ok) { loaded = ok; }));
    ASSERT_TRUE(loaded);
    // Looks the character up again, so the check holds even if loading put new objects in place of
    // the old ones.
    EXPECT_EQ(StoredName(2), "Bram");
}

TEST_F(RenameScreenTest, TheBlockerIsLaidOverTheScreenAtTheMessageWindowsRootSize) {
    // The window exists before the second screen runs its first frame, since the blocker is laid
    // out in that frame. The fixture's own screen ran its first frame without a window, so a fresh
    // one is needed.
    eng::GameObject* windowRoot = eng::GameObject::CreateUI("MessageWindow");
    windowRoot->AddComponent<game::MessageWindow>();
    auto* windowRect = dynamic_cast<eng::RectTransform*>(windowRoot->transform());
    ASSERT_NE(windowRect, nullptr);
    windowRect->set_sizeDelta({1280.0f, 720.0f});
    eng::GameObject* root = eng::GameObject::CreateUI("SecondRename");
    auto* second = root->AddComponent<TestRenameScreen>();
    // Only the view and its blocker are set. This screen is never opened, so it needs no rows,
    // buttons or name text.
    second->view = Child(root, "View")->AddComponent<game::RenameScreenView>();
    eng::Button* blocker = Child(root, "Blocker")->AddComponent<eng::Button>();
    second->view->blocker = blocker;
    // Starts away from the origin on all three axes, so the checks can tell the reset x and y from
    // the untouched z.
    blocker->transform()->set_position({30.0f, 40.0f, 5.0f});
    Frames(1);
    const eng::Vector3 at = blocker->transform()->position();
    EXPECT_FLOAT_EQ(at.x, 0.0f);
    EXPECT_FLOAT_EQ(at.y, 0.0f);
    EXPECT_FLOAT_EQ(at.z, 5.0f) << "the blocker keeps its own depth";
    // The size belongs to RectTransform, so the plain transform is cast, and a failed cast stops
    // the test before the pointer is used.
    auto* cover = dynamic_cast<eng::RectTransform*>(blocker->transform());
    ASSERT_NE(cover, nullptr);
    EXPECT_FLOAT_EQ(cover->sizeDelta().x, 1280.0f);
    EXPECT_FLOAT_EQ(cover->sizeDelta().y, 720.0f);
}

}  // namespace

/*
 * Drives the member rename screen through key taps, clicks and simulated text entry, and checks
 * the rows, the stored names, the sounds and the cursor. In state 1 the player picks a row; in
 * state 2 the name entry is open, and submitting it brings up a popup whose first option stores
 * the cleaned name. TestScreen replaces the text entry and the popup, so a test calls the stored
 * callbacks itself. State changes take effect as frames are stepped, which is why helpers advance
 * frames after each action.
 */
#include "game/menu/lists/MemberRenameScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/FormationEntry.h"
#include "game/menu/lists/MemberNameRow.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/SamplePartyTestSupport.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/input/InputFixture.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/PopupFixture.h"

namespace {

using eng::KeyCode;
using game::MemberRenameScreen;

// Silences the popup, so the only sounds a test sees are those the screen records in its own list.
class QuietPopup : public game::ChoicePopup {
protected:
    void PlaySe(std::int32_t) override {}
};

// The screen stepped once a frame as the overlay host steps it, with the test's popup and text entry: the
// entry keeps what it was opened with and its two callbacks, and opens only while `entryOpens` holds.
class TestScreen : public MemberRenameScreen {
public:
    void Update() override { Tick(); }

    std::vector<std::int32_t> sounds;
    std::vector<std::string> entryTexts;
    std::function<void(const std::string&)> submit;
    std::function<void()> cancel;
    bool entryOpens = true;

protected:
    void PlaySe(std::int32_t id) override { sounds.push_back(id); }
    game::ChoicePopup* MakePopup() override {
        auto* made = eng::GameObject::CreateUI("Popup")->AddComponent<QuietPopup>();
        popup_test::FillChoicePopup(made, false);
        return made;
    }
    bool OpenTextEntry(const std::string& current, std::function<void(const std::string&)> onSubmit,
                       std::function<void()> onCancel) override {
        // The text and callbacks are kept even when the entry is set not to open. A test can thus
        // count attempts that failed, while the return value tells the screen whether the entry
        // opened.
        entryTexts.push_back(current);
        submit = std::move(onSubmit);
        cancel = std::move(onCancel);
        return entryOpens;
    }
};

// The sample's four characters; the formation Ada, a slot naming no character, Dorn; three rows.
class MemberRenameScreenTest : public party_test::SamplePartyTest {
protected:
    void SetUp() override {
        SamplePartyTest::SetUp();
        CreateSampleParty();
        cursor_test::LoadCursors(host, loader);
        auto* messages = eng::GameObject::CreateUI("Messages")->AddComponent<game::MessageTable>();
        // This text is what the default name of record 1 resolves to, so it must be in the table
        // before the tests ask for that name.
        messages->AddIfAbsent(Record(1)->GetNameKey(), "Ada");
        input_test::CreateInputObjects();
        Frames(1);
        game::KeyBindingSetup::ResetToDefaults();
        auto& formation = game::UserDataManager::Instance().Formation();
        formation.clear();
        // The formation refers to owned characters by GetId, not by record number. With 999 in the
        // middle, the second visible row is the third formation slot, so mixing up the two indices
        // would fail.
        for (std::int32_t id : {Instance(1).GetId(), 999, Instance(4).GetId()})
            formation.push_back(std::make_shared<game::FormationEntry>(
                std::make_shared<game::FormationEntryData>(game::FormationEntryData{1, id})));
        eng::GameObject* root = eng::GameObject::CreateUI("Rename");
        screen = root->AddComponent<TestScreen>();
        for (int i = 0; i < 3; ++i) {
            eng::GameObject* object = testing_support::Child(root, "Row");
            auto* row = object->AddComponent<game::MemberNameRow>();
            row->cursorAnchor = testing_support::Child(object, "Anchor");
            row->nameLabel = testing_support::Child(object, "Name")->AddComponent<eng::Text>();
            row->clickTarget = object->AddComponent<eng::Button>();
            // Three rows for two members leave one row over, which must stay hidden and out of the
            // cursor's reach.
            screen->rows.emplace_back(row);
        }
        // Initialize comes before the first Close and Open, and the frame after them brings the
        // screen into state 1.
        screen->Initialize();
        screen->Close();
        screen->Open();
        Frames(1);
    }
    // Looks a character up by record number, so tests don't depend on the order of the owned list.
    // It throws when there is none, since a reference cannot stand for a missing character.
    static game::OwnedCharacter& Instance(std::int32_t record) {
        for (const auto& character : game::UserDataManager::Instance().Characters())
            if (character->GetCharacterId() == record)
                return *character;
        throw std::runtime_error("no character of record " + std::to_string(record));
    }
    std::string RowName(std::size_t row) const { return screen->rows[row]->nameLabel->text(); }
    bool RowShown(std::size_t row) const { return screen->rows[row]->gameObject()->activeSelf(); }
    void Tap(KeyCode key) {
        // The key is scheduled for the next frame and that frame is then run, so the screen has
        // handled the tap when this returns.
        eng::InputScript::Current().Tap(key, static_cast<std::int64_t>(eng::Time::frameCount()) + 1);
        Frames(1);
    }
    // Decide on the current row, then the name typed and the popup's option decided (0 the first).
    void Rename(const std::string& typed, std::int32_t option) {
        Tap(KeyCode::Return);
        // The tap only requests the name entry; one more frame is needed before the screen is in
        // state 2 and the callbacks are set.
        Frames(1);
        ASSERT_EQ(screen->CurrentState(), 2);
        ASSERT_TRUE(screen->submit);
        // Submitting creates the popup at once, without a frame between. The name is not stored
        // until the popup's option is decided, and the last frame takes the screen back to the
        // list.
        screen->submit(typed);
        ASSERT_NE(screen->popup(), nullptr);
        screen->popup()->SelectOption(option);
        screen->popup()->Decide();
        Frames(1);
    }

    TestScreen* screen = nullptr;
};

TEST_F(MemberRenameScreenTest, OneRowPerMemberWithACharacterInFormationOrderTheFirstSelected) {
    EXPECT_EQ(screen->CurrentState(), 1);
    EXPECT_EQ(RowName(0), Instance(1).GetName());
    EXPECT_EQ(RowName(1), Instance(4).GetName()) << "the slot naming no character is skipped";
    EXPECT_FALSE(RowShown(2));
    EXPECT_EQ(screen->selected()->GetId(), Instance(1).GetId());
    EXPECT_EQ(screen->rows[0]->nameLabel->color(),
              game::UiColorTable::GetColor(game::UiColorTable::kHighlight));
}

TEST_F(MemberRenameScreenTest, AConfirmedNameGoesIntoTheRowTheMemberAndTheStore) {
    const std::string before = Instance(1).GetName();
    Rename("Wilhelmina the Bold", 0);
    EXPECT_EQ(screen->entryTexts, (std::vector<std::string>{before}))
        << "the entry opens on the current name";
    // "Wilhelmina" takes 10 units, the space is the 11th and "t" the 12th, so the rest is dropped.
    EXPECT_EQ(Instance(1).GetName(), "Wilhelmina t") << "cut to 12 width units";
    EXPECT_EQ(screen->selected()->GetName(), "Wilhelmina t");
    EXPECT_EQ(RowName(0), "Wilhelmina t");
    EXPECT_EQ(screen->CurrentState(), 1);
    EXPECT_EQ(screen->popup(), nullptr);
}

TEST_F(MemberRenameScreenTest, TheSecondOptionOrACancelledEntryKeepsTheOldName) {
    const std::string before = Instance(1).GetName();
    Rename("Mara", 1);
    EXPECT_EQ(Instance(1).GetName(), before);
    EXPECT_EQ(screen->CurrentState(), 1);

    // The second half leaves through the entry's cancel callback, so no popup is involved and the
    // screen still has to return to state 1.
    Tap(KeyCode::Return);
    Frames(1);
    ASSERT_TRUE(screen->cancel);
    screen->cancel();
    Frames(1);
    EXPECT_EQ(screen->CurrentState(), 1);
    EXPECT_EQ(Instance(1).GetName(), before);
    EXPECT_FALSE(screen->cursor()->IsDimmed()) << "the list takes the cursor back";
}

// A name is cut by width (ASCII 1, any other character 2); the text entry's marks never reach it, however
// they are nested; a name of marks only is the record's default name.
TEST_F(MemberRenameScreenTest, TypedNamesAreCleanedAndCutAndAnEmptyOneIsTheDefaultName) {
    const std::string dagger = "\xE2\x80\xA0";
    const std::string doubleDagger = "\xE2\x80\xA1";
    const std::string fallback = MemberRenameScreen::GetDefaultName(1);
    struct Case {
        std::string typed;
        std::string name;
    };
    // Two characters of width 2 and the eight letters b to i make 12 units. That literal is split
    // because a "b" directly after \x84 would be read as part of the hex escape. In the nested
    // case, removing the inner dagger joins the bytes around it into a double dagger, so one pass
    // over the text is not enough.
    const Case cases[] = {
        {"Wilhelmina the Bold", "Wilhelmina t"},
        {"Ä\xC3\x84"
         "bcdefghijkl",
         "ÄÄbcdefghi"},
        {"A" + dagger + "d" + doubleDagger + "a", "Ada"},
        {"A" + doubleDagger.substr(0, 1) + dagger + doubleDagger.substr(1) + "b", "Ab"},
        {dagger + doubleDagger + dagger, fallback},
        {"", fallback},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MemberRenameScreen::CleanName(c.typed, 1), c.name) << c.typed;
    EXPECT_EQ(fallback, "Ada");
}

TEST_F(MemberRenameScreenTest, ActionThreeRestoresTheDefaultNameAtOnce) {
    Rename("Mara", 0);
    ASSERT_EQ(Instance(1).GetName(), "Mara");
    // Clearing the list drops the sounds of the rename, so the single 2 checked below belongs to
    // the Q key.
    screen->sounds.clear();
    Tap(KeyCode::Q);
    // No text entry or popup takes part: one tapped frame changes both the stored name and the
    // row.
    EXPECT_EQ(Instance(1).GetName(), "Ada");
    EXPECT_EQ(RowName(0), "Ada") << "the rows are built again in that frame";
    EXPECT_EQ(screen->sounds, (std::vector<std::int32_t>{2}));
}

TEST_F(MemberRenameScreenTest, LeftAtTheFirstRowAndRightAtTheLastSoundButStay) {
    // The cursor doesn't wrap: left at index 0 stays at 0, and the second right stays at 1. Each
    // of the three presses still adds a sound, including the two that move nothing.
    Tap(KeyCode::LeftArrow);
    EXPECT_EQ(screen->cursor()->Index(), 0);
    Frames(20);
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(screen->cursor()->Index(), 1);
    EXPECT_EQ(screen->selected()->GetId(), Instance(4).GetId());
    Frames(20);
    Tap(KeyCode::RightArrow);
    EXPECT_EQ(screen->cursor()->Index(), 1) << "two rows show; the third stays hidden";
    EXPECT_EQ(screen->sounds, (std::vector<std::int32_t>{2, 2, 2}));
}

TEST_F(MemberRenameScreenTest, AnEntryThatCannotOpenReturnsToTheList) {
    // The failed opening must send the screen back to state 1 and undim the cursor. One recorded
    // text means that the screen does not keep trying on later frames.
    screen->entryOpens = false;
    Tap(KeyCode::Return);
    Frames(2);
    EXPECT_EQ(screen->CurrentState(), 1);
    EXPECT_EQ(screen->entryTexts.size(), 1u);
    EXPECT_FALSE(screen->cursor()->IsDimmed());
}

// A click on another row moves the cursor there; a second click on the cursor's row parks the cursor and asks
// for the name entry without moving it.
TEST_F(MemberRenameScreenTest, AClickMovesTheCursorAndASecondClickOnItsRowOpensTheEntry) {
    // The clicks are checked without stepping a frame, so this tests what the click handler does
    // itself. The requested state is read here because the current state would change only with a
    // later frame.
    screen->rows[1]->clickTarget->Click();
    EXPECT_EQ(screen->cursor()->Index(), 1);
    EXPECT_EQ(screen->requestedState(), 1);
    screen->rows[1]->clickTarget->Click();
    EXPECT_EQ(screen->cursor()->Index(), 1);
    EXPECT_TRUE(screen->cursor()->IsDimmed());
    EXPECT_EQ(screen->requestedState(), 2);
    EXPECT_EQ(screen->sounds, (std::vector<std::int32_t>{2, 2}));
}

}  // namespace

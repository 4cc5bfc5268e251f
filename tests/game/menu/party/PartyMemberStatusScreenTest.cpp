/*
 * Runs the member status page over a formation with a gap in it and checks the member shown, the
 * state, the sounds and the key guide. The fixture puts the page together from hand-made parts,
 * and tests steer it by scripted keys, button clicks or direct calls. What the page allows depends
 * on two things: the display rule, which marks one character, and a fixed character, which turns
 * off stepping and the detail window. Tests set these before the step or the showing that should
 * reflect them.
 */
#include "game/menu/party/PartyMemberStatusScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/data/hooks/MemberDisplayRule.h"
#include "game/data/hooks/MemberDisplayRuleProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/menu/controllers/ScreenArgs.h"
#include "game/menu/grids/GuideHost.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/owned/MenuGuideHost.h"
#include "game/menu/party/CharacterListScreen.h"
#include "game/menu/party/MemberMenuFixture.h"
#include "game/menu/party/MemberScreenBase.h"
#include "game/menu/party/RecordTextParts.h"
#include "game/menu/party/StatusHeaderPanel.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/input/MessageRequest.h"
#include "support/UiObjects.h"

namespace {

using eng::KeyCode;
using member_menu_test::Label;
using testing_support::Child;
using StatusPage = member_menu_test::Recording<game::PartyMemberStatusScreen>;

// Marks the detail of one character only.
class MarksOne final : public game::MemberDisplayRuleProvider {
public:
    explicit MarksOne(int characterId) : characterId_(characterId) {}
    std::int32_t VariantId() const override { return 0; }
    // A null member counts as unmarked. The match is on the character number and not on the owned
    // instance's id, so it fits the numbers given to Mark().
    bool IsMarkShown(const game::OwnedCharacter* character) const override {
        return character != nullptr && character->GetCharacterId() == characterId_;
    }

private:
    int characterId_;
};

// A guide host of its own (the pointer menu's member page is one): what it was handed last.
class RecordingGuide final : public game::MenuGuideHost {
public:
    void SetKeyGuide(std::vector<game::MessageRequest> requests) override { last = std::move(requests); }
    eng::GameObject* GetKeyGuideObject() const override { return nullptr; }
    void AttachGuide() override {}
    void SetFlag(bool) override {}
    void SetPartsVisible(bool) override {}

    std::vector<game::MessageRequest> last;
};

// The status page over the fixture's formation (Ada, then Dorn) with an empty slot put between them.
class PartyMemberStatusScreenTest : public MemberMenuFixture {
protected:
    void SetUp() override {
        MemberMenuFixture::SetUp();
        // Gives Ada slot 0, the empty entry slot 1 and Dorn slot 2, which is why Dorn has member
        // value 2 in the tests. The base fixture must have filled the formation first, since
        // inserting at begin() + 1 needs an entry to be there.
        auto& formation = game::UserDataManager::Instance().Formation();
        formation.insert(formation.begin() + 1,
                         std::make_shared<game::FormationEntry>(
                             std::make_shared<game::FormationEntryData>(game::FormationEntryData{1, 0})));
        screen = eng::GameObject::CreateUI("Status")->AddComponent<StatusPage>();
        header = Child(screen->gameObject(), "Header")->AddComponent<game::StatusHeaderPanel>();
        eng::GameObject* parts = header->gameObject();
        header->caption1 = Label(parts, "Caption1");
        header->value1 = Label(parts, "Capped");
        header->value3 = Label(parts, "Job");
        for (int i = 0; i < 6; ++i)
            header->nameLabels.emplace_back(Label(parts, "Record"));
        header->steppingPart = Child(parts, "Stepping");
        header->previousButton = Child(header->steppingPart.get(), "Previous")->AddComponent<eng::Button>();
        header->nextButton = Child(header->steppingPart.get(), "Next")->AddComponent<eng::Button>();
        header->optionalPartA = Child(parts, "RuleA");
        header->optionalPartB = Child(parts, "RuleB");
        header->root = Child(parts, "Root");
        screen->statusHeader = header;
        window = Child(screen->gameObject(), "Window")->AddComponent<game::CharacterListScreen>();
        screen->detailWindow = window;
        guideHost = Child(screen->gameObject(), "Host")->AddComponent<game::GuideHost>();
        guideHost->keyGuide = Child(guideHost->gameObject(), "Guide")->AddComponent<game::KeyGuideBar>();
        // Comes last, once the header, the window and the guide bar are in place for the page to
        // use.
        screen->Initialize(guideHost);
    }
    // Goes back to the first member before stepping and showing, so a second Open() does not start
    // where an earlier one ended.
    void Open(std::int32_t slot) {
        screen->ResetMember();
        for (std::int32_t i = 0; i < slot; ++i)
            screen->NextMember();
        screen->SetShown(true);
    }
    // The engine runs the page's update each frame.
    void Press(KeyCode key) {
        Tap([] {}, key);
    }
    std::string Job(int characterId) const {
        return game::RecordTextParts::JobName(Character(characterId)->GetKindId());
    }

    // The new provider takes the place of the earlier one, so one character at most is marked:
    // Mark(2) followed by Mark(kAda) leaves character 2 unmarked.
    static void Mark(int characterId) {
        game::ServiceHub::Instance().GetSideHook<game::MemberDisplayRule>().SetProvider(
            std::make_shared<MarksOne>(characterId));
    }

    // The message keys of the guide the page handed to its host, sorted.
    std::vector<std::string> GuideKeys() const {
        std::vector<std::string> keys;
        for (const game::MessageRequest& request : guideHost->keyGuide->requests())
            keys.push_back(request.text);
        std::sort(keys.begin(), keys.end());
        return keys;
    }
    // Turns places in the message key table into keys. Sorting here and in GuideKeys() makes the
    // comparison about which keys are offered and not about their order.
    static std::vector<std::string> Keys(std::initializer_list<std::int32_t> places) {
        std::vector<std::string> keys;
        for (std::int32_t place : places)
            keys.push_back(game::MessageKeys::At(place));
        std::sort(keys.begin(), keys.end());
        return keys;
    }

    StatusPage* screen = nullptr;
    game::GuideHost* guideHost = nullptr;
    game::StatusHeaderPanel* header = nullptr;
    game::CharacterListScreen* window = nullptr;
};

// Alpha3 steps forward and Alpha2 back. From slot 0 the forward step passes the empty slot 1 and
// lands on 2, the next wraps to 0, and the back step wraps to 2 again, with sound 2 for each of
// the three.
TEST_F(PartyMemberStatusScreenTest, StepsBothWaysOverTheEmptySlotAndClosesWithItsSound) {
    Open(0);
    ASSERT_EQ(screen->CurrentState(), 1);
    EXPECT_EQ(header->value3->text(), Job(panel_test::kAda));
    EXPECT_EQ(header->value1->text(), std::to_string(Character(panel_test::kAda)->GetCappedValue()));
    EXPECT_TRUE(header->steppingPart->activeSelf());
    Press(KeyCode::Alpha3);
    EXPECT_EQ(screen->memberValue(), 2);
    EXPECT_EQ(header->value3->text(), Job(panel_test::kDorn));
    Press(KeyCode::Alpha3);
    EXPECT_EQ(screen->memberValue(), 0) << "wraps to the first member";
    Press(KeyCode::Alpha2);
    EXPECT_EQ(screen->memberValue(), 2) << "wraps back to the final member";
    EXPECT_EQ(screen->played, (std::vector<std::int32_t>{2, 2, 2}));
    Press(KeyCode::Backspace);
    EXPECT_EQ(screen->played.back(), 902);
    EXPECT_EQ(screen->CurrentState(), 0);
}

TEST_F(PartyMemberStatusScreenTest, OpeningOnTheEmptySlotShowsTheNextOccupiedOne) {
    Open(0);
    screen->SetShown(false);
    Frames(1);
    // Slot 1 is the empty one.
    game::ScreenArgs args;
    // The wanted slot is handed over while the page is hidden. Showing the page then finds slot 1
    // empty and moves on to Dorn in slot 2.
    args.value = 1;
    screen->ApplyArgs(args);
    screen->SetShown(true);
    EXPECT_EQ(screen->memberValue(), 2);
    EXPECT_EQ(header->value3->text(), Job(panel_test::kDorn));
}

TEST_F(PartyMemberStatusScreenTest, AGivenCharacterIsShownWithoutSteppingButStillCloses) {
    // Dorn is marked on purpose: the rule would allow the detail window, so what holds Q back is
    // the fixed character alone. The step keys are silent too, which makes 902 the first sound
    // heard.
    Mark(panel_test::kDorn);
    screen->SetFixedCharacter(Character(panel_test::kDorn));
    Open(0);
    EXPECT_EQ(header->value3->text(), Job(panel_test::kDorn));
    EXPECT_FALSE(header->steppingPart->activeSelf());
    Press(KeyCode::Alpha3);
    Press(KeyCode::Alpha2);
    Press(KeyCode::Q);
    EXPECT_EQ(screen->memberValue(), 0);
    EXPECT_EQ(screen->CurrentState(), 1) << "no detail window for a given character";
    EXPECT_TRUE(screen->played.empty());
    Press(KeyCode::Backspace);
    EXPECT_EQ(screen->played, (std::vector<std::int32_t>{902}));
}

TEST_F(PartyMemberStatusScreenTest, AnEmptyFormationClosesThePage) {
    game::UserDataManager::Instance().Formation().clear();
    Open(0);
    // The request for state 0 is there as soon as the page is shown; the state itself follows with
    // the next frame.
    EXPECT_EQ(screen->requestedState, 0);
    Frames(1);
    EXPECT_EQ(screen->CurrentState(), 0);
}

TEST_F(PartyMemberStatusScreenTest, OnlyRecordsMarkedForListingAreNamedAndTheRestEmptied) {
    // Old text is put in so that a label the page merely skips is caught. Linked records with 1 in
    // field 3 count as listed and null ones do not; with two listed, labels 2 to 5 must come out
    // empty.
    for (const eng::Ref<eng::Text>& label : header->nameLabels)
        label->set_text("stale");
    Open(0);
    std::size_t listed = 0;
    const std::shared_ptr<game::OwnedCharacter> ada = Character(panel_test::kAda);
    for (const game::MasterRecord* record : ada->LinkedRecords())
        listed += record != nullptr && record->GetInt(3) == 1 ? 1 : 0;
    for (std::size_t i = listed; i < header->nameLabels.size(); ++i)
        EXPECT_EQ(header->nameLabels[i]->text(), "") << i;
}

// Q does nothing on the unmarked Ada, not even a sound. After the step to Dorn it leads to state
// 2, hides the header's root and opens the window with key 2, Dorn's slot. The two sounds are the
// step and the opening.
TEST_F(PartyMemberStatusScreenTest, TheDetailKeyOpensTheWindowOnlyForAMarkedMemberAndItsCancelComesBack) {
    Mark(panel_test::kDorn);
    Open(0);
    EXPECT_TRUE(header->optionalPartA->activeSelf()) << "no provider hides the rule parts";
    EXPECT_TRUE(header->optionalPartB->activeSelf());
    Press(KeyCode::Q);
    EXPECT_EQ(screen->CurrentState(), 1) << "the rule does not mark Ada";
    EXPECT_TRUE(screen->played.empty());
    Press(KeyCode::Alpha3);
    ASSERT_EQ(screen->memberValue(), 2);
    Press(KeyCode::Q);
    ASSERT_EQ(screen->CurrentState(), 2);
    EXPECT_EQ(screen->played, (std::vector<std::int32_t>{2, 2}));
    EXPECT_FALSE(header->root->activeSelf());
    EXPECT_EQ(window->CurrentState(), 1) << "the window opened at the member";
    EXPECT_EQ(window->key(), 2);
    EXPECT_FALSE(screen->onMemberChanged);
    Press(KeyCode::Alpha2);
    EXPECT_EQ(screen->memberValue(), 2) << "the page does not step under the window";
    // The window is cancelled directly and the page follows on the next frame, back in state 1
    // with its root shown. The member is still Dorn, because Alpha2 was ignored in between.
    window->Cancel();
    Frames(1);
    EXPECT_EQ(screen->CurrentState(), 1);
    EXPECT_TRUE(header->root->activeSelf());
    EXPECT_EQ(window->CurrentState(), 0) << "the page hides the window again";
    EXPECT_EQ(header->value3->text(), Job(panel_test::kDorn));
}

// The mark and a place in the formation have to come together. Character 2 has the mark without
// the place, Dorn the place without the mark, and Ada has both until the provider is taken away.
TEST_F(PartyMemberStatusScreenTest, OnlyAMarkedMemberInTheFormationOpensTheSlotLists) {
    Mark(2);
    EXPECT_FALSE(game::MemberScreenBase::OpensSlotLists(*Character(2))) << "marked, outside the formation";
    Mark(panel_test::kAda);
    EXPECT_TRUE(game::MemberScreenBase::OpensSlotLists(*Character(panel_test::kAda)));
    EXPECT_FALSE(game::MemberScreenBase::OpensSlotLists(*Character(panel_test::kDorn)));
    game::ServiceHub::Instance().GetSideHook<game::MemberDisplayRule>().SetProvider(nullptr);
    EXPECT_FALSE(game::MemberScreenBase::OpensSlotLists(*Character(panel_test::kAda))) << "no provider";
}

// Place 593 is the offer of the detail window and comes with a marked member. A fixed character
// leaves just 9, the way back, even though Dorn is marked.
TEST_F(PartyMemberStatusScreenTest, TheKeyGuideOffersTheDetailWindowOnlyWhereTheDetailKeyOpensIt) {
    Open(0);
    EXPECT_EQ(GuideKeys(), Keys({214, 9})) << "no provider marks Ada";
    Mark(panel_test::kDorn);
    Press(KeyCode::Alpha3);
    EXPECT_EQ(GuideKeys(), Keys({593, 214, 9})) << "stepping onto Dorn refreshes the guide";
    screen->SetShown(false);
    Frames(1);
    screen->SetFixedCharacter(Character(panel_test::kDorn));
    screen->SetShown(true);
    EXPECT_EQ(GuideKeys(), Keys({9})) << "a given character only goes back";
    screen->ClearFixedCharacter();
    // Once the fixed character is dropped, OnResume() leaves the guide of the member stepped to
    // earlier, Dorn, so 593 is offered again.
    screen->OnResume();
    EXPECT_EQ(GuideKeys(), Keys({593, 214, 9}));
}

TEST_F(PartyMemberStatusScreenTest, TheStepButtonsStepLikeTheKeysOnlyOnThePageAndNotForAGivenCharacter) {
    Mark(panel_test::kDorn);
    Open(0);
    header->nextButton->onClick.Invoke();
    EXPECT_EQ(screen->memberValue(), 2) << "over the empty slot";
    EXPECT_EQ(header->value3->text(), Job(panel_test::kDorn));
    header->previousButton->onClick.Invoke();
    EXPECT_EQ(screen->memberValue(), 0);
    header->previousButton->onClick.Invoke();
    EXPECT_EQ(screen->memberValue(), 2) << "wraps back to the final member";
    EXPECT_EQ(screen->played, (std::vector<std::int32_t>{2, 2, 2}));

    Press(KeyCode::Q);
    ASSERT_EQ(screen->CurrentState(), 2);
    // Cleared after the window has opened, so the checks for an empty list cover both the click
    // under the window and the later clicks with a fixed character.
    screen->played.clear();
    header->nextButton->onClick.Invoke();
    EXPECT_EQ(screen->memberValue(), 2) << "the page does not step under the window";
    EXPECT_TRUE(screen->played.empty());

    window->Cancel();
    Frames(1);
    screen->SetShown(false);
    Frames(1);
    screen->SetFixedCharacter(Character(panel_test::kDorn));
    Open(0);
    header->nextButton->onClick.Invoke();
    header->previousButton->onClick.Invoke();
    EXPECT_EQ(screen->memberValue(), 0);
    EXPECT_TRUE(screen->played.empty()) << "a given character does not step";
}

TEST_F(PartyMemberStatusScreenTest, APageGivenAGuideHostWritesItsGuideThereAndNotToTheFrame) {
    RecordingGuide guide;
    auto* page = eng::GameObject::CreateUI("Own")->AddComponent<StatusPage>();
    // This page gets no frame host and has no header or window, yet it must still write its guide.
    // The fixture's own page is not shown in this test, so a request in its bar could come just
    // from this one.
    page->Initialize(nullptr, &guide);
    EXPECT_EQ(page->guide(), &guide);
    page->SetShown(true);
    std::vector<std::string> keys;
    for (const game::MessageRequest& request : guide.last)
        keys.push_back(request.text);
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, Keys({214, 9}));
    EXPECT_TRUE(guideHost->keyGuide->requests().empty()) << "the frame's guide host is not written";
}

}  // namespace

#include "game/menu/party/PartyMemberStatusScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/menu/controllers/ScreenArgs.h"
#include "game/menu/party/MemberMenuFixture.h"
#include "game/menu/party/RecordTextParts.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

using eng::KeyCode;
using member_menu_test::Label;
using StatusPage = member_menu_test::Recording<game::PartyMemberStatusScreen>;

// The status page over the fixture's formation (Ada, then Dorn) with an empty slot put between them.
class PartyMemberStatusScreenTest : public MemberMenuFixture {
protected:
    void SetUp() override {
        MemberMenuFixture::SetUp();
        auto& formation = game::UserDataManager::Instance().Formation();
        formation.insert(formation.begin() + 1,
                         std::make_shared<game::FormationEntry>(
                             std::make_shared<game::FormationEntryData>(game::FormationEntryData{1, 0})));
        screen = eng::GameObject::CreateUI("Status")->AddComponent<StatusPage>();
        screen->cappedText = Label(screen->gameObject(), "Capped");
        screen->jobText = Label(screen->gameObject(), "Job");
        for (int i = 0; i < 6; ++i)
            screen->recordNames.emplace_back(Label(screen->gameObject(), "Record"));
        screen->steppingPart = eng::GameObject::CreateUI("Stepping");
        screen->Initialize(nullptr);
    }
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

    StatusPage* screen = nullptr;
};

TEST_F(PartyMemberStatusScreenTest, StepsBothWaysOverTheEmptySlotAndClosesWithItsSound) {
    Open(0);
    ASSERT_EQ(screen->CurrentState(), 1);
    EXPECT_EQ(screen->jobText->text(), Job(panel_test::kAda));
    EXPECT_EQ(screen->cappedText->text(), std::to_string(Character(panel_test::kAda)->GetCappedValue()));
    EXPECT_TRUE(screen->steppingPart->activeSelf());
    Press(KeyCode::Alpha3);
    EXPECT_EQ(screen->memberValue(), 2);
    EXPECT_EQ(screen->jobText->text(), Job(panel_test::kDorn));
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
    args.value = 1;
    screen->ApplyArgs(args);
    screen->SetShown(true);
    EXPECT_EQ(screen->memberValue(), 2);
    EXPECT_EQ(screen->jobText->text(), Job(panel_test::kDorn));
}

TEST_F(PartyMemberStatusScreenTest, AGivenCharacterIsShownWithoutSteppingButStillCloses) {
    screen->SetFixedCharacter(Character(panel_test::kDorn));
    Open(0);
    EXPECT_EQ(screen->jobText->text(), Job(panel_test::kDorn));
    EXPECT_FALSE(screen->steppingPart->activeSelf());
    Press(KeyCode::Alpha3);
    Press(KeyCode::Alpha2);
    EXPECT_EQ(screen->memberValue(), 0);
    EXPECT_TRUE(screen->played.empty());
    Press(KeyCode::Backspace);
    EXPECT_EQ(screen->played, (std::vector<std::int32_t>{902}));
}

TEST_F(PartyMemberStatusScreenTest, AnEmptyFormationClosesThePage) {
    game::UserDataManager::Instance().Formation().clear();
    Open(0);
    EXPECT_EQ(screen->requestedState, 0);
    Frames(1);
    EXPECT_EQ(screen->CurrentState(), 0);
}

TEST_F(PartyMemberStatusScreenTest, OnlyRecordsMarkedForListingAreNamedAndTheRestEmptied) {
    for (const eng::Ref<eng::Text>& label : screen->recordNames)
        label->set_text("stale");
    Open(0);
    std::size_t listed = 0;
    const std::shared_ptr<game::OwnedCharacter> ada = Character(panel_test::kAda);
    for (const game::MasterRecord* record : ada->LinkedRecords())
        listed += record != nullptr && record->GetInt(3) == 1 ? 1 : 0;
    for (std::size_t i = listed; i < screen->recordNames.size(); ++i)
        EXPECT_EQ(screen->recordNames[i]->text(), "") << i;
}

}  // namespace

/*
 * Feeds characters, a null member and item ids to a MemberStatusPanel and reads the result from
 * the labels of the MemberStatusView it writes to. The fixture builds the view's labels by hand
 * and attaches the view to the panel. Most tests fill a label before the call that should empty
 * it, so an empty text shows that the old value was removed and not merely never written.
 */
#include "game/menu/party/MemberStatusPanel.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/menu/party/EntryPanelFixture.h"
#include "game/menu/party/MemberStatusView.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/widgets/PopupFixture.h"

namespace {

using testing_support::Child;

class MemberStatusPanelTest : public EntryPanelFixture {
protected:
    // The base set-up runs first, because the tests take their characters and the message table
    // from it.
    void SetUp() override {
        EntryPanelFixture::SetUp();
        eng::GameObject* root = eng::GameObject::CreateUI("Status");
        panel = root->AddComponent<game::MemberStatusPanel>();
        view = root->AddComponent<game::MemberStatusView>();
        // Goes through the addresses of the view's label references so that one loop can assign
        // them all. Each label gets its own child object, which lets a caption be shown or hidden
        // without its neighbours.
        for (auto* text : {&view->recordNameLabel, &view->nameLabel, &view->hpCaption, &view->hpSeparator,
                           &view->currentHp, &view->maxHp, &view->mpCaption, &view->mpSeparator,
                           &view->currentMp, &view->maxMp, &view->firstValueCaption, &view->firstValue,
                           &view->cappedValueCaption, &view->cappedValue, &view->linkedItemLabel})
            *text = Child(root, "Text")->AddComponent<eng::Text>();
        // One label per list is enough here; the Clear test reads labelList2[0], so that list must
        // not be empty.
        for (auto* list : {&view->labelList1, &view->labelList2})
            list->emplace_back(Child(root, "Label")->AddComponent<eng::Text>());
        view->recordNameExtra = Child(root, "Extra");
        view->switchPart = Child(root, "Switch");
        panel->view = view;
    }
    // Packs the label's colour into the integer form that UiColorTable::Get returns, so the two
    // can be compared exactly.
    std::uint32_t Colour(const eng::Ref<eng::Text>& label) const {
        return panel_test::Packed(label->color());
    }

    game::MemberStatusPanel* panel = nullptr;
    game::MemberStatusView* view = nullptr;
};

TEST_F(MemberStatusPanelTest, AMemberOutsideTheFormationIsNamedInItsOwnColour) {
    struct Case {
        int character;
        std::int32_t colour;
    };
    // Ada is in the formation and character 2 is not. Both the name and the record name must take
    // the same colour.
    for (const Case& c : {Case{panel_test::kAda, game::UiColorTable::kNormalText},
                          Case{2, game::UiColorTable::kOutsideFormation}}) {
        panel->SetCharacter(Character(c.character));
        EXPECT_EQ(view->nameLabel->text(), Character(c.character)->GetName());
        EXPECT_EQ(Colour(view->nameLabel), game::UiColorTable::Get(c.colour)) << c.character;
        EXPECT_EQ(Colour(view->recordNameLabel), game::UiColorTable::Get(c.colour)) << c.character;
        EXPECT_TRUE(view->mpCaption->isActiveAndEnabled()) << "without a member rule the MP group shows";
    }
    // Pins the table entry to its components. The loop above compares against the table itself and
    // would still pass if the entry changed.
    EXPECT_EQ(game::UiColorTable::Get(game::UiColorTable::kOutsideFormation),
              game::UiColorTable::Pack(114, 144, 255, 255));
}

TEST_F(MemberStatusPanelTest, TheRecordNameLineNamesTheMembersJob) {
    const auto ada = Character(panel_test::kAda);
    // The job is found through the member's progress id, and its first string is the message key
    // that the label's text comes from.
    const auto* job = game::MasterData::Instance()->Get<game::Table23Record>(ada->GetProgressId());
    ASSERT_NE(job, nullptr) << "the sample's Ada has a job";
    messages->AddIfAbsent(job->GetString0(), "Warden");
    panel->SetCharacter(ada);
    EXPECT_EQ(view->recordNameLabel->text(), "Warden");

    ada->SaveBlock().ProgressId = 999;  // no such job
    // The same character is shown again with its id changed, so "Warden" from the first call must
    // be replaced by an empty text.
    panel->SetCharacter(ada);
    EXPECT_EQ(view->recordNameLabel->text(), "");
}

TEST_F(MemberStatusPanelTest, TheLinkedItemLabelIsEmptyForAnIdWithoutARecord) {
    // Item 1 fills the label first, so the empty text after id 999 can only come from the second
    // call.
    panel->SetLinkedItemName(1);
    EXPECT_FALSE(view->linkedItemLabel->text().empty());
    panel->SetLinkedItemName(999);
    EXPECT_EQ(view->linkedItemLabel->text(), "");
}

TEST_F(MemberStatusPanelTest, ShowingTheSwitchHintFiresBothAnimatorsOpenTriggers) {
    panel->animatorA = eng::GameObject::CreateUI("A")->AddComponent<eng::Animator>();
    panel->animatorB = eng::GameObject::CreateUI("B")->AddComponent<eng::Animator>();
    // Hiding must not fire a trigger: the count is still 0 after this call.
    panel->SetSwitchHintVisible(false);
    EXPECT_FALSE(view->switchPart->activeSelf());
    EXPECT_EQ(panel->animatorA->triggerCount(), 0);
    panel->SetSwitchHintVisible(true);
    EXPECT_TRUE(view->switchPart->activeSelf());
    EXPECT_TRUE(
        panel->animatorA->IsTriggerSet(eng::Animator::StringToHash(game::MemberStatusPanel::kOpenTriggerA)));
    EXPECT_TRUE(
        panel->animatorB->IsTriggerSet(eng::Animator::StringToHash(game::MemberStatusPanel::kOpenTriggerB)));
    // Animator A's count reaches 2, one for each of the two calls with true, so a missing B does
    // not stop A from being triggered.
    panel->animatorB = nullptr;
    panel->SetSwitchHintVisible(true);  // a missing animator is skipped
    EXPECT_EQ(panel->animatorA->triggerCount(), 2);
}

TEST_F(MemberStatusPanelTest, ClearShowsEveryCaptionWithItsTextAndEveryValueEmpty) {
    // Filling the panel with Ada first gives Clear real values to wipe.
    panel->SetCharacter(Character(panel_test::kAda));
    panel->Clear();
    struct Caption {
        // Points at the view's own reference, so the label is read at check time, after Clear has
        // run.
        const eng::Ref<eng::Text>* label;
        std::int32_t place;
    };
    // The place is the FixedText index of the caption's text. Both separators and the label in
    // labelList2 share place 14.
    for (const Caption& c :
         {Caption{&view->hpCaption, 20}, Caption{&view->mpCaption, 21}, Caption{&view->firstValueCaption, 15},
          Caption{&view->cappedValueCaption, 22}, Caption{&view->hpSeparator, 14},
          Caption{&view->mpSeparator, 14}, Caption{&view->labelList2[0], 14}}) {
        EXPECT_TRUE((*c.label)->isActiveAndEnabled()) << c.place;
        EXPECT_EQ((*c.label)->text(), game::FixedText::Get(c.place)) << c.place;
    }
    EXPECT_EQ(Colour(view->hpCaption), game::UiColorTable::Get(game::UiColorTable::kCaption));
    // Value labels stay enabled and only lose their text, so emptiness is checked separately from
    // visibility.
    for (const auto* value : {&view->nameLabel, &view->currentHp, &view->maxHp, &view->currentMp,
                              &view->maxMp, &view->firstValue, &view->cappedValue, &view->recordNameLabel}) {
        EXPECT_TRUE((*value)->isActiveAndEnabled());
        EXPECT_EQ((*value)->text(), "");
    }
    // Clear treats the two optional parts differently: the switch part is left showing and the
    // extra part beside the record name is hidden.
    EXPECT_TRUE(view->switchPart->activeSelf());
    EXPECT_FALSE(view->recordNameExtra->activeSelf());
}

TEST_F(MemberStatusPanelTest, NoMemberEmptiesTheBlockInsteadOfFailing) {
    panel->SetCharacter(Character(panel_test::kAda));
    // Stops the test if Ada's HP was never written, since the empty check below would then prove
    // nothing.
    ASSERT_FALSE(view->currentHp->text().empty());
    EXPECT_NO_THROW(panel->SetCharacter(nullptr));
    EXPECT_EQ(view->nameLabel->text(), "");
    EXPECT_EQ(view->currentHp->text(), "");
    EXPECT_EQ(view->maxMp->text(), "");
}

}  // namespace

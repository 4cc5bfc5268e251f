/*
 * Checks the status header of a party member against a hand-built view and the sample's party.
 * Init writes the captions and the default look, Show then fills in one member's values and
 * colours, and a filter installed in the service hub can take the MP gauge away again. The view
 * has to be complete before Init, because both calls write straight into its labels. The job name
 * takes the longest path: the member's progress id finds a master record, the record holds a
 * message key, and the message table turns that key into the text.
 */
#include "game/menu/party/CharacterStatusPanel.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/data/hooks/MemberFilterProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/menu/party/CharacterStatusView.h"
#include "game/menu/party/EntryPanelFixture.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/widgets/PopupFixture.h"

namespace {

using testing_support::Child;

// A member filter that shows no member's MP.
class NoMpGauge final : public game::MemberFilterProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    // Refuses any member without looking at the argument, so whatever disappears after Show is due
    // to the rule and not to the member.
    bool ShowsMember(const game::OwnedCharacter*) const override { return false; }
};

// The header with every part of its view, over the sample's party (Ada in the formation, 2 outside it).
class CharacterStatusPanelTest : public EntryPanelFixture {
protected:
    void SetUp() override {
        // The base fixture goes first because the tests take the sample characters and the message
        // table from it.
        EntryPanelFixture::SetUp();
        eng::GameObject* root = eng::GameObject::CreateUI("Header");
        panel = root->AddComponent<game::CharacterStatusPanel>();
        view = Child(root, "View")->AddComponent<game::CharacterStatusView>();
        // The list holds the addresses of the view's references, so assigning through the pointer
        // fills the view itself.
        for (auto* text :
             {&view->subText, &view->nameText, &view->levelCaption, &view->levelValue, &view->hpCaption,
              &view->hpSeparator, &view->hpCurrent, &view->hpMax, &view->mpCaption, &view->mpSeparator,
              &view->mpCurrent, &view->mpMax, &view->classText, &view->kindText})
            *text = Child(root, "Text")->AddComponent<eng::Text>();
        for (auto* list : {&view->valueLabels, &view->separatorLabels})
            list->emplace_back(Child(root, "Label")->AddComponent<eng::Text>());
        // The view is assigned before Init, which already writes the captions that the first test
        // reads.
        panel->view = view;
        panel->Init();
    }
    // Packs the label's colour into one number, so it can be compared directly with the packed
    // values of UiColorTable.
    std::uint32_t Colour(const eng::Ref<eng::Text>& label) const {
        return panel_test::Packed(label->color());
    }
    // Stricter than activeSelf: a label counts as shown only if its component is enabled and its
    // object is active, so it notices either way of hiding.
    static bool Shown(const eng::Ref<eng::Text>& label) { return label->isActiveAndEnabled(); }

    game::CharacterStatusPanel* panel = nullptr;
    game::CharacterStatusView* view = nullptr;
};

TEST_F(CharacterStatusPanelTest, InitShowsTheCaptionsAndShowFillsTheMembersValues) {
    struct Caption {
        const eng::Ref<eng::Text>* label;
        std::int32_t place;
    };
    // Three separators share text 14, so a failure message with that number can mean any of them.
    for (const Caption& c : {Caption{&view->hpCaption, 20}, Caption{&view->mpCaption, 21},
                             Caption{&view->levelCaption, 15}, Caption{&view->hpSeparator, 14},
                             Caption{&view->mpSeparator, 14}, Caption{&view->separatorLabels[0], 14}}) {
        EXPECT_TRUE(Shown(*c.label)) << c.place;
        EXPECT_EQ((*c.label)->text(), game::FixedText::Get(c.place)) << c.place;
    }
    EXPECT_EQ(Colour(view->hpCaption), game::UiColorTable::Get(game::UiColorTable::kCaption));
    EXPECT_TRUE(view->kindText->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(view->classText)) << "the class text shows only when asked";

    const auto ada = Character(panel_test::kAda);
    panel->Show(ada, false);
    EXPECT_EQ(panel->character(), ada);
    EXPECT_EQ(view->nameText->text(), ada->GetName());
    // The expected values are read from the same character instead of being written out, so the
    // test holds even if the sample's numbers change.
    EXPECT_EQ(view->hpCurrent->text(), std::to_string(ada->GetParameters()->GetCurrentHp()));
    EXPECT_EQ(view->mpMax->text(), std::to_string(ada->GetParameters()->GetMaxMp()));
    EXPECT_EQ(view->levelValue->text(), std::to_string(ada->GetParameters()->GetLevel()));

    // No character: the values are emptied and nothing else changes.
    panel->Show(nullptr, false);
    // The labels still held Ada's values, so the empty texts prove that Show(nullptr) clears them
    // and does not return early.
    EXPECT_EQ(view->nameText->text(), "");
    EXPECT_EQ(view->hpCurrent->text(), "");
    EXPECT_EQ(panel->character(), nullptr);
}

TEST_F(CharacterStatusPanelTest, AMemberOutsideTheFormationIsNamedInItsOwnColour) {
    struct Case {
        int character;
        std::uint32_t colour;
    };
    // Ada is in the formation and gets the near-white 240, 240, 240, while character 2 is outside
    // it and gets the blue 114, 144, 255. The name and the sub text must agree in both cases.
    for (const Case& c : {Case{panel_test::kAda, game::UiColorTable::Pack(240, 240, 240, 255)},
                          Case{2, game::UiColorTable::Pack(114, 144, 255, 255)}}) {
        panel->Show(Character(c.character), false);
        EXPECT_EQ(Colour(view->nameText), c.colour) << c.character;
        EXPECT_EQ(Colour(view->subText), c.colour) << c.character;
        EXPECT_TRUE(Shown(view->mpCaption)) << "without a member rule the MP gauge shows";
    }
}

TEST_F(CharacterStatusPanelTest, TheMemberRuleHidesTheMpGaugeAfterEveryShow) {
    game::ServiceHub::Instance().InstallProvider(std::make_shared<NoMpGauge>());
    // The two passes cover both values of Show's second argument, false and then true. Init brings
    // the gauge back each time, so Show has to apply the rule again and cannot rely on what an
    // earlier call hid.
    for (int pass = 0; pass < 2; ++pass) {
        panel->Init();  // the default look shows the MP gauge again
        ASSERT_TRUE(Shown(view->mpCaption));
        panel->Show(Character(panel_test::kAda), pass == 1);
        for (const auto* part : {&view->mpCaption, &view->mpSeparator, &view->mpCurrent, &view->mpMax})
            EXPECT_FALSE(Shown(*part)) << pass;
        // The rule must reach the MP parts only, so the HP caption stays visible.
        EXPECT_TRUE(Shown(view->hpCaption)) << pass;
    }
}

TEST_F(CharacterStatusPanelTest, TheKindNameIsTheJobsNameAndEmptyForAnIdWithoutARecord) {
    const auto ada = Character(panel_test::kAda);
    const auto* job = game::MasterData::Instance()->Get<game::Table23Record>(ada->GetProgressId());
    ASSERT_NE(job, nullptr) << "the sample's Ada has a job";
    // The record stores a message key and not the name itself, so the test supplies the text that
    // the key leads to.
    messages->AddIfAbsent(job->GetString0(), "Warden");
    panel->Show(ada, false);
    EXPECT_EQ(view->kindText->text(), "Warden");
    EXPECT_EQ(view->subText->text(), "Warden");

    // The label reads "Warden" at this point, so an id without a record must empty it and not keep
    // the old name.
    panel->ShowKindName(999);
    EXPECT_EQ(view->kindText->text(), "");
}

}  // namespace

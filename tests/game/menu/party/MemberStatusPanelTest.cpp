#include "game/menu/party/MemberStatusPanel.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "game/menu/owned/MemberPanel.h"
#include "game/menu/owned/MemberStatusBlock.h"
#include "game/menu/party/EntryPanelFixture.h"

namespace {

class MemberStatusPanelTest : public EntryPanelFixture {
protected:
    void SetUp() override {
        EntryPanelFixture::SetUp();
        eng::GameObject* root = eng::GameObject::CreateUI("Status");
        panel = root->AddComponent<game::MemberStatusPanel>();
        auto* block = root->AddComponent<game::owned::MemberStatusBlock>();
        block->nameLabel = eng::GameObject::CreateUI("Name")->AddComponent<eng::Text>();
        panel->panel = root->AddComponent<game::owned::MemberPanel>();
        panel->panel->statusBlock = block;
        panel->linkedItemLabel = eng::GameObject::CreateUI("Linked")->AddComponent<eng::Text>();
    }
    std::uint32_t NameColour() const {
        return panel_test::Packed(panel->panel->statusBlock->nameLabel->color());
    }

    game::MemberStatusPanel* panel = nullptr;
};

TEST_F(MemberStatusPanelTest, AMemberOutsideTheFormationIsNamedInItsOwnColour) {
    struct Case {
        int character;
        std::int32_t colour;
    };
    for (const Case& c : {Case{panel_test::kAda, game::UiColorTable::kNormalText},
                          Case{2, game::UiColorTable::kOutsideFormation}}) {
        panel->SetCharacter(Character(c.character));
        EXPECT_EQ(panel->panel->statusBlock->nameLabel->text(), Character(c.character)->GetName());
        EXPECT_EQ(NameColour(), game::UiColorTable::Get(c.colour)) << c.character;
    }
    EXPECT_EQ(game::UiColorTable::Get(game::UiColorTable::kOutsideFormation),
              game::UiColorTable::Pack(114, 144, 255, 255));
}

TEST_F(MemberStatusPanelTest, TheLinkedItemLabelIsEmptyForAnIdWithoutARecord) {
    panel->SetLinkedItemName(1);
    EXPECT_FALSE(panel->linkedItemLabel->text().empty());
    panel->SetLinkedItemName(999);
    EXPECT_EQ(panel->linkedItemLabel->text(), "");
}

TEST_F(MemberStatusPanelTest, ShowingTheSwitchHintFiresBothAnimatorsOpenTriggers) {
    panel->switchPart = eng::GameObject::CreateUI("Switch");
    panel->animatorA = eng::GameObject::CreateUI("A")->AddComponent<eng::Animator>();
    panel->animatorB = eng::GameObject::CreateUI("B")->AddComponent<eng::Animator>();
    panel->SetSwitchHintVisible(false);
    EXPECT_FALSE(panel->switchPart->activeSelf());
    EXPECT_EQ(panel->animatorA->triggerCount(), 0);
    panel->SetSwitchHintVisible(true);
    EXPECT_TRUE(panel->switchPart->activeSelf());
    EXPECT_TRUE(
        panel->animatorA->IsTriggerSet(eng::Animator::StringToHash(game::MemberStatusPanel::kOpenTriggerA)));
    EXPECT_TRUE(
        panel->animatorB->IsTriggerSet(eng::Animator::StringToHash(game::MemberStatusPanel::kOpenTriggerB)));
    panel->animatorB = nullptr;
    panel->SetSwitchHintVisible(true);  // a missing animator is skipped
    EXPECT_EQ(panel->animatorA->triggerCount(), 2);
}

}  // namespace

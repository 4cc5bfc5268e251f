// The formation screen's member card standing alone, with that screen's calls: the group and its area, the
// group and selection marks, the title of the member's kind, and the home position.

#include "game/menu/party/FormationMemberCard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/party/FormationMemberCardView.h"
#include "game/menu/party/PartyStatusViewPlain.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/widgets/ConditionDisplay.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using game::FormationMemberCard;
using game::FormationMemberCardView;
using testing_support::Child;

// The view and the card are two components on one root object, and each test gets a newly wired
// pair. The member is not put on the card here, so a test must call SetCharacter itself.
class FormationMemberCardTest : public EngineTest {
protected:
    void SetUp() override {
        eng::GameObject* root = Child(nullptr, "Card");
        view = root->AddComponent<FormationMemberCardView>();
        // Eleven view fields are filled through their addresses with eleven separate objects. They
        // share the name Piece, so the name does not tell them apart; the view's fields do.
        for (auto* part : {&view->extraPart, &view->movingObject, &view->pairPartA, &view->pairPartB,
                           &view->group1Area, &view->group2Area, &view->group1Mark, &view->group2Mark,
                           &view->group1SelectionMark, &view->group2SelectionMark, &view->titlePart})
            *part = Child(root, "Piece");
        view->titleText = Child(view->titlePart.get(), "Title")->AddComponent<eng::Text>();
        view->recordTexts.nameText = Child(root, "Name")->AddComponent<eng::Text>();
        card = root->AddComponent<FormationMemberCard>();
        card->view = view;
        auto* display = Child(root, "Conditions")->AddComponent<game::ConditionDisplay>();
        display->portrait = Child(display->gameObject(), "Element")->AddComponent<eng::Image>();
        card->conditionDisplay = display;
        member = std::make_shared<game::OwnedCharacter>();
        member->SetName("Brann");
    }
    std::vector<eng::GameObject*> Marks() const {
        return {view->group1Mark.get(), view->group2Mark.get(), view->group1SelectionMark.get(),
                view->group2SelectionMark.get()};
    }

    FormationMemberCardView* view = nullptr;
    FormationMemberCard* card = nullptr;
    std::shared_ptr<game::OwnedCharacter> member;
};

// Walks the groups 2, 3 and 1. Groups 2 and 1 have an area to move into; 3 has none, so the
// element stays in the area of 2 while group() still answers 3.
TEST_F(FormationMemberCardTest, GroupsMoveTheElementIntoTheirAreaAndTheMarksFollowTheGroup) {
    card->SetCharacter(member);
    card->SetGroup(2);
    EXPECT_EQ(card->Element()->transform()->parent(), view->group2Area->transform());
    card->ShowGroupMark();
    card->ShowSelectionMark(true);
    EXPECT_FALSE(view->group1Mark->activeSelf());
    EXPECT_TRUE(view->group2Mark->activeSelf());
    EXPECT_TRUE(view->group2SelectionMark->activeSelf());
    EXPECT_FALSE(view->group1SelectionMark->activeSelf());

    // An offset that a move would wipe: it must survive SetGroup(3), and the later move to group 1
    // must bring it to zero.
    card->Element()->transform()->set_localPosition({5.0f, 5.0f, 0.0f});
    card->SetGroup(3);
    EXPECT_EQ(card->group(), 3);
    EXPECT_EQ(card->Element()->transform()->parent(), view->group2Area->transform()) << "stored, not moved";
    EXPECT_EQ(card->Element()->transform()->localPosition(), eng::Vector3(5.0f, 5.0f, 0.0f));
    // Group 2's marks are still on from above, so for group 3 these calls have to switch them off
    // and not merely skip showing.
    card->ShowGroupMark();
    card->ShowSelectionMark(true);
    for (eng::GameObject* mark : Marks())
        EXPECT_FALSE(mark->activeSelf());

    card->SetGroup(1);
    EXPECT_EQ(card->Element()->transform()->parent(), view->group1Area->transform());
    EXPECT_EQ(card->Element()->transform()->localPosition(), eng::Vector3(0.0f, 0.0f, 0.0f));
}

TEST_F(FormationMemberCardTest, AnEmptyCardHidesEveryMarkWhateverItsGroup) {
    card->SetCharacter(member);
    card->SetGroup(1);
    card->ShowGroupMark();
    card->ShowSelectionMark(true);
    // Without a mark seen on first, the later checks for hidden marks would pass on a card that
    // never shows one.
    ASSERT_TRUE(view->group1Mark->activeSelf());
    card->SetCharacter(nullptr);
    for (const std::int32_t group : {1, 2}) {
        // The group is set again after the member is gone, so neither a fresh group nor the
        // argument true may bring a mark up.
        card->SetGroup(group);
        card->ShowGroupMark();
        card->ShowSelectionMark(true);
        for (eng::GameObject* mark : Marks())
            EXPECT_FALSE(mark->activeSelf()) << "group " << group;
    }
    EXPECT_FALSE(view->titlePart->activeSelf());
}

TEST_F(FormationMemberCardTest, AMemberWithoutAKindShowsNoTitleAndTheCardComesBackHome) {
    // Switched on by hand so that the hidden title below must come from SetCharacter.
    view->titlePart->SetActive(true);
    member->SetSavedIntB(0);
    card->SetCharacter(member);
    EXPECT_FALSE(view->titlePart->activeSelf());
    EXPECT_EQ(view->recordTexts.nameText->text(), "Brann");

    // Home is wherever the object stands at the call, not the origin: 3, 4 is remembered, the
    // object goes to x 90, and RestoreHome brings back x 3.
    view->movingObject->transform()->set_localPosition({3.0f, 4.0f, 0.0f});
    card->ResetAndRememberHome();
    view->movingObject->transform()->set_localPosition({90.0f, 4.0f, 0.0f});
    card->RestoreHome();
    EXPECT_EQ(view->movingObject->transform()->localPosition(), eng::Vector3(3.0f, 4.0f, 0.0f));

    // The two parts take opposite states: false hides A and shows B.
    card->SetPairState(false);
    EXPECT_FALSE(view->pairPartA->activeSelf());
    EXPECT_TRUE(view->pairPartB->activeSelf());
}

TEST_F(FormationMemberCardTest, ShowingTheViewBringsUpItsHeaderAndTheBlocksFourCaptionGroups) {
    eng::GameObject* blockRoot = Child(view->gameObject(), "Block");
    auto* block = blockRoot->AddComponent<game::PartyStatusViewPlain>();
    for (eng::Ref<eng::Text>* label :
         {&block->hpCaption, &block->hpSeparator, &block->mpCaption, &block->mpSeparator,
          &block->firstValueCaption, &block->cappedValueCaption, &block->extraCaption})
        *label = Child(blockRoot, "Caption")->AddComponent<eng::Text>();
    // Cleared before the view knows the block, so Show is the last call to touch the captions
    // before they are read.
    block->Clear();
    view->captionGroups = block;
    view->headerPart = Child(view->gameObject(), "Header");
    view->headerPart->SetActive(false);
    view->Show();
    EXPECT_TRUE(view->headerPart->activeSelf());
    // Pairs one label with the place of its text in FixedText; the place also names the failing
    // pair in the message.
    for (const auto& [label, place] :
         {std::pair{&block->hpCaption, 20}, std::pair{&block->mpSeparator, 14},
          std::pair{&block->firstValueCaption, 15}, std::pair{&block->cappedValueCaption, 22}}) {
        EXPECT_TRUE((*label)->gameObject()->activeSelf()) << place;
        EXPECT_EQ((*label)->text(), game::FixedText::Get(place)) << place;
    }
    EXPECT_FALSE(block->extraCaption->gameObject()->activeSelf());
    // No check follows the second Show: the step passes when it gets by with captionGroups null.
    view->captionGroups = nullptr;
    view->Show();  // without its block only the header shows
}

}  // namespace

/*
 * Builds a member panel from loose parts, gives it a party member or none, and reads back the
 * texts, colours and visibility of those parts. The fixture wires the parts before the first
 * SetCharacter call, and the tests then drive the panel through SetCharacter, SetHighlight and the
 * effect routine. The routine advances with the frames the fixture runs, while its animators stand
 * still until a test sets their state. A list frame and the animated condition image are checked
 * on their own; the image's steps are given as tick counts, so no frames need to run.
 */
#include "game/menu/owned/MemberPanel.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/data/hooks/MemberPanelProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/menu/lists/MemberPanelParts.h"
#include "game/menu/owned/ListFramePanel.h"
#include "game/menu/owned/MemberStatusBlock.h"
#include "game/menu/owned/SlotListFixture.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/ui/widgets/CharacterIconList.h"
#include "game/ui/widgets/IconSlotGroup.h"

namespace {

using eng::GameObject;

using game::owned::AnimatedEffect;
using game::owned::MemberPanel;
using game::owned::MemberStatusBlock;
using testing_support::Child;

// Asks for visibility through the whole parent chain, so a label counts as hidden when its block
// root is off even if its own flag is still on.
bool Shown(const eng::Component* part) {
    return part->gameObject()->activeInHierarchy();
}

// A provider whose false answer makes the panel leave out the second pair of values; the test
// below installs it before SetCharacter.
class NoSecondPair : public game::MemberPanelProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    bool TestB(std::int32_t) const override { return false; }
};

// A member panel with every label, a marker row of conditions, three icon slots and two effects of one
// animator each, over the sample data's party of one (Ada).
class MemberPanelTest : public slot_list_test::SlotListFixture {
protected:
    void SetUp() override {
        SlotListFixture::SetUp();
        game::MessageTable& messages = *game::MessageTable::Instance();
        // Captions and the separator come from the message table, so they are put there before a
        // member is shown. AddIfAbsent keeps a text the table already has.
        messages.AddIfAbsent(game::MessageKeys::At(game::MessageKeys::HpCaption), "HP");
        messages.AddIfAbsent(game::MessageKeys::At(game::MessageKeys::CostCaption), "MP");
        messages.AddIfAbsent(game::MessageKeys::At(game::MessageKeys::ValueSeparator), "/");
        GameObject* root = GameObject::CreateUI("Member");
        block = root->AddComponent<MemberStatusBlock>();
        GameObject* blockRoot = Child(root, "Block");
        block->root = blockRoot;
        // The loop runs over the addresses of the block's label fields, so every assignment writes
        // into the block itself and not into a copy.
        for (auto* label :
             {&block->nameLabel, &block->firstCaption, &block->firstA, &block->firstB, &block->firstC,
              &block->secondCaption, &block->secondA, &block->secondB, &block->secondC})
            *label = Child(blockRoot, "Label")->AddComponent<eng::Text>();
        // One extra label goes into the second pair's value list; the tests expect it to carry the
        // separator "/" and to be cleared along with the others.
        block->secondValueList.emplace_back(Child(blockRoot, "Extra")->AddComponent<eng::Text>());
        panel = root->AddComponent<MemberPanel>();
        panel->statusBlock = block;
        auto* display = Child(root, "Conditions")->AddComponent<game::owned::ConditionDisplay>();
        display->markerRow = Child(display->gameObject(), "Markers");
        // One marker label under the row is enough here, because the test only looks at whether
        // the row as a whole is shown.
        display->markers.emplace_back(Child(display->markerRow.get(), "Marker")->AddComponent<eng::Text>());
        panel->conditionDisplay = display;
        auto* icons = Child(root, "Icons")->AddComponent<game::CharacterIconList>();
        icons->slots = icons->gameObject()->AddComponent<game::IconSlotGroup>();
        for (int i = 0; i < 3; ++i)
            icons->slots->images.emplace_back(Child(icons->gameObject(), "Icon")->AddComponent<eng::Image>());
        panel->conditionIcons = icons;
        // Both effects get the same build: two child objects with one animator each. The loop
        // works on pointers to the panel's fields, so the finished effect can be stored back into
        // the field.
        for (auto* effect : {&panel->firstEffect, &panel->secondEffect}) {
            auto* made = Child(root, "Effect")->AddComponent<AnimatedEffect>();
            for (auto* slot : {&made->first, &made->second}) {
                auto* animator = Child(made->gameObject(), "Animator")->AddComponent<eng::Animator>();
                animator->set_layerCount(1);
                // The third value is the one the tests change: 0 here means the animation is still
                // at its start, and 1 later means it has reached its end. Without a state set on
                // layer 0 the routine would have no known progress to read.
                animator->SetCurrentStateInfo(0, {1, 1, 0.0f, 1.0f, 1.0f, false});
                *slot = animator;
            }
            *effect = made;
        }
    }
    // Takes the first character of the user data, so the sample party must not be empty. The
    // pointer is shared, so a change made through it is seen by the panel as well.
    std::shared_ptr<game::OwnedCharacter> Ada() {
        return game::UserDataManager::Instance().Characters().front();
    }
    // Looks at the first animator's object only and takes it to stand for the whole effect.
    static bool EffectShown(AnimatedEffect* effect) { return Shown(effect->first.get()); }

    MemberStatusBlock* block = nullptr;
    MemberPanel* panel = nullptr;
};

TEST_F(MemberPanelTest, AMemberShowsNameAndBothPairsAndNoMemberShowsNothing) {
    game::PartyMemberStatus& status = *Ada()->GetParameters();
    // Seven below the maximum makes the current and the maximum value differ, so a panel that
    // mixed up firstA and firstB would be caught.
    status.SetCurrentHp(status.GetMaxHp() - 7);
    panel->SetCharacter(Ada());
    EXPECT_TRUE(block->root->activeSelf());
    EXPECT_EQ(block->nameLabel->text(), "Ada");
    EXPECT_EQ(block->firstA->text(), std::to_string(status.GetMaxHp() - 7));
    EXPECT_EQ(block->firstB->text(), std::to_string(status.GetMaxHp()));
    EXPECT_EQ(block->secondB->text(), std::to_string(status.GetMaxMp()));
    EXPECT_EQ(block->firstCaption->text(), "HP");
    EXPECT_EQ(block->secondCaption->text(), "MP");
    EXPECT_EQ(block->firstC->text(), "/");
    EXPECT_EQ(block->secondValueList[0]->text(), "/");
    EXPECT_EQ(block->firstCaption->color(), game::UiColorTable::GetColor(game::UiColorTable::kCaption));
    EXPECT_TRUE(Shown(block->secondA.get()));

    // The number picks the pair: 2 leaves the first pair in the normal colour, and 1 turns it to
    // the increase colour. The highlight is still on when the member is taken away below, so the
    // reset has something to undo.
    panel->SetHighlight(2);
    EXPECT_EQ(block->firstA->color(), game::UiColorTable::GetColor(game::UiColorTable::kNormalText));
    panel->SetHighlight(1);
    EXPECT_EQ(block->firstA->color(), game::UiColorTable::GetColor(game::UiColorTable::kIncrease));

    panel->SetCharacter(nullptr);
    EXPECT_FALSE(block->root->activeSelf());
    for (eng::Text* label : {block->nameLabel.get(), block->firstA.get(), block->firstCaption.get(),
                             block->secondValueList[0].get()}) {
        // Hiding the root would be enough for the eye, but each of these labels must also be
        // switched off itself and emptied, so no old text comes back when the block is shown
        // again.
        EXPECT_FALSE(label->gameObject()->activeSelf());
        EXPECT_EQ(label->text(), "");
    }
    EXPECT_EQ(block->firstA->color(), game::UiColorTable::GetColor(game::UiColorTable::kNormalText))
        << "a reset takes the highlight back";
    EXPECT_FALSE(panel->conditionDisplay->markerRow->activeSelf());
    for (const auto& icon : panel->conditionIcons->slots->images)
        EXPECT_FALSE(icon->gameObject()->activeSelf()) << "no member: no icon";
    EXPECT_FALSE(EffectShown(panel->firstEffect.get()));
}

TEST_F(MemberPanelTest, AMemberWithoutTheSecondPairShowsOnlyTheNameAndTheFirst) {
    // The provider has to be in place before SetCharacter, as the panel settles which labels to
    // show during that call.
    game::ServiceHub::Instance().SetProvider(game::HubSlot::MenuHookN, std::make_shared<NoSecondPair>());
    panel->SetCharacter(Ada());
    EXPECT_TRUE(Shown(block->nameLabel.get()));
    EXPECT_TRUE(Shown(block->firstA.get()));
    for (eng::Text* label :
         {block->secondCaption.get(), block->secondA.get(), block->secondB.get(), block->secondC.get()})
        EXPECT_FALSE(Shown(label));
}

TEST_F(MemberPanelTest, TheEffectRoutinePlaysTheChosenEffectUntilItEndsAndReshowingHidesIt) {
    panel->SetCharacter(Ada());
    int ended = 0;
    // The lambda captures nothing and takes its pointers as parameters. Parameters are copied into
    // the coroutine's own frame, whereas captures would live in the temporary lambda object, which
    // is gone once this statement ends.
    panel->StartCoroutine([](MemberPanel* owner, int* done) -> eng::Routine {
        // Waits for the inner routine to finish, so the count goes up only when the effect has
        // ended.
        co_yield owner->PlayEffectRoutine(true);
        ++*done;
    }(panel, &ended));
    AnimatedEffect* second = panel->secondEffect.get();
    // No frame has run yet, so the effect must already be shown in the routine's first step,
    // inside StartCoroutine.
    EXPECT_TRUE(EffectShown(second)) << "a lifted condition plays the second effect";
    EXPECT_FALSE(EffectShown(panel->firstEffect.get()));
    Frames(2);
    EXPECT_EQ(ended, 0) << "still playing";
    // Only the second animator is moved to its end; the first stays at 0. The routine must
    // therefore stop at the first animator that finishes and not wait for both.
    second->second->SetCurrentStateInfo(0, {1, 1, 1.0f, 1.0f, 1.0f, false});
    Frames(2);
    EXPECT_EQ(ended, 1) << "one animator at its end ends the routine";
    EXPECT_TRUE(EffectShown(second)) << "the effect stays until the panel is shown again";
    // Showing the same member again is enough to hide the effect; no change of member is needed.
    panel->SetCharacter(Ada());
    EXPECT_FALSE(EffectShown(second));

    // An effect already at its end ends the routine on its first step.
    panel->firstEffect->first->SetCurrentStateInfo(0, {1, 1, 1.0f, 1.0f, 1.0f, false});
    int quick = 0;
    panel->StartCoroutine([](MemberPanel* owner, int* done) -> eng::Routine {
        co_yield owner->PlayEffectRoutine(false);
        ++*done;
    }(panel, &quick));
    // Read without running a frame: when the animator is already at its end, the routine must
    // finish within StartCoroutine and not wait for a frame.
    EXPECT_EQ(quick, 1);
    EXPECT_TRUE(EffectShown(panel->firstEffect.get()));
}

TEST_F(MemberPanelTest, AListFrameShowsAndHidesItsPartsTogetherAndFades) {
    GameObject* root = GameObject::CreateUI("Frame");
    auto* frame = root->AddComponent<game::owned::ListFramePanel>();
    frame->firstPart = Child(root, "First")->AddComponent<eng::Text>();
    frame->object = Child(root, "Object");
    frame->thirdPart = Child(root, "Third")->AddComponent<eng::Text>();
    frame->label = Child(root, "Label")->AddComponent<eng::Text>();
    frame->marker = Child(root, "Marker");
    frame->canvasGroup = root->AddComponent<eng::CanvasGroup>();
    frame->Show();
    // The text is set after Show so that Hide has something to clear; on a label that was empty
    // from the start the later check for "" would prove nothing.
    frame->label->set_text("Ten");
    for (GameObject* part : {frame->firstPart->gameObject(), frame->object.get(),
                             frame->thirdPart->gameObject(), frame->label->gameObject(), frame->marker.get()})
        EXPECT_TRUE(part->activeSelf());
    frame->Hide();
    for (GameObject* part : {frame->firstPart->gameObject(), frame->object.get(),
                             frame->thirdPart->gameObject(), frame->label->gameObject(), frame->marker.get()})
        EXPECT_FALSE(part->activeSelf());
    EXPECT_EQ(frame->label->text(), "");
    // SetVisible is checked on the canvas group's alpha, 0 or 1, apart from the active flags that
    // Show and Hide switch.
    frame->SetVisible(false);
    EXPECT_EQ(frame->canvasGroup->alpha(), 0.0f);
    frame->SetVisible(true);
    EXPECT_EQ(frame->canvasGroup->alpha(), 1.0f);
}

}  // namespace

namespace {

// Needs the bare engine only, with no sample data, because the display is stepped by hand.
class ConditionAnimationTest : public EngineTest {};

TEST_F(ConditionAnimationTest, TheAnimatedPartShowsItsSpritesInTurnWrapsAndRestartsOnTheFirst) {
    eng::GameObject* root = eng::GameObject::CreateUI("Conditions");
    auto* display = root->AddComponent<game::owned::ConditionDisplay>();
    display->animatedImage = root->AddComponent<eng::Image>();
    for (const char* name : {"a", "b", "c"})
        display->animationFrames.emplace_back(eng::Sprite::Create(name));
    // Four ticks per sprite and three sprites make a round of 12 ticks. The steps below run 3,
    // then 4, which is sprite 1, then 12, which wraps to sprite 0.
    display->ticksPerFrame = 4;
    display->RestartAnimation();
    EXPECT_EQ(display->animatedImage->sprite(), display->animationFrames[0].get());
    display->StepAnimation(3);
    EXPECT_EQ(display->spriteIndex(), 0);
    display->StepAnimation(1);
    EXPECT_EQ(display->spriteIndex(), 1);
    display->StepAnimation(8);
    EXPECT_EQ(display->spriteIndex(), 0) << "after the last sprite the first again";
    EXPECT_EQ(display->animatedImage->sprite(), display->animationFrames[0].get());
    // Five ticks into the new round is sprite 1, as 5 / 4 gives 1. The counts 0 and -4 must leave
    // it there; stepping back by 4 would show sprite 0.
    display->StepAnimation(5);
    display->StepAnimation(0);
    display->StepAnimation(-4);
    EXPECT_EQ(display->spriteIndex(), 1) << "no step for a count of 0 or below";
    // This is the largest signed 32-bit number. Added plainly to the 5 ticks already counted it
    // would overflow, so the count has to be kept within the round of 12.
    display->StepAnimation(2147483647);
    EXPECT_GE(display->frame(), 0) << "a long run stays within one round";
    display->ResetAnimation();
    EXPECT_EQ(display->spriteIndex(), 0);
    EXPECT_EQ(display->frame(), 0);
}

}  // namespace

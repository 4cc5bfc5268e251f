/*
 * Checks the marker drawn above a field object: its kind selects an animator controller, and its
 * state is dimmed, highlighted or none. Setup links the marker to an owner and fixes its base
 * position, SetKind swaps the controller while keeping the state where it can, and Hide and Pause
 * affect what may play afterwards. UpdateEmphasis asks the owner on each call whether a highlight
 * is wanted. The animator's play count shows whether a call really started something or was
 * skipped as a repeat.
 */
#include "game/field/actors/FieldActorMarker.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Sprite.h"
#include "game/field/actors/IFieldObject.h"
#include "support/EngineTest.h"

namespace {

using game::FieldActorMarker;

// Stands in for the marked object. It has no actor or marker to offer; the tests steer it through
// the highlight flag alone.
class Owner final : public game::IFieldObject {
public:
    game::FieldActor* GetActor() override { return nullptr; }
    game::FieldActorMarker* GetMarker() override { return nullptr; }
    bool IsMarkerHighlightRequested() const override { return highlight; }
    bool highlight = false;
};

class FieldActorMarkerTest : public EngineTest {
protected:
    // The components and the controllers for kinds 0 to 3 must be in place before Setup, which
    // picks one of the controllers and moves the marker up from the height set here.
    void SetUp() override {
        eng::GameObject* object = eng::GameObject::Create("Marker");
        object->transform()->set_localPosition({0.0f, 20.0f, 0.0f});
        marker = object->AddComponent<FieldActorMarker>();
        marker->renderer = object->AddComponent<eng::SpriteRenderer>();
        marker->renderer->set_sprite(eng::Sprite::Create("mark"));
        marker->animator = object->AddComponent<eng::Animator>();
        eng::GameObject* emphasis = eng::GameObject::Create("Emphasis");
        emphasis->transform()->SetParent(object->transform(), false);
        marker->emphasisAnimator = emphasis->AddComponent<eng::Animator>();
        for (int kind = 0; kind < 4; ++kind)
            marker->controllers.emplace_back(eng::AnimatorController::Create("kind" + std::to_string(kind)));
        marker->Setup(&owner, 2, 0, 12);
    }
    // Reads the state the animator is really in, as a check on the name the marker reports.
    int StateHash() const { return marker->animator->GetCurrentAnimatorStateInfo(0).shortNameHash; }
    static int Hash(const char* name) { return eng::Animator::StringToHash(name); }

    // A member of the fixture because the marker is given its address, so it has to live through
    // the whole test.
    Owner owner;
    FieldActorMarker* marker = nullptr;
};

TEST_F(FieldActorMarkerTest, SetupRaisesTheMarkerByItsOffsets) {
    // The starting height of 20 plus the offset of 12 passed to Setup.
    EXPECT_EQ(marker->transform()->localPosition(), eng::Vector3(0.0f, 32.0f, 0.0f));
    EXPECT_EQ(marker->GetBasePosition(), eng::Vector2(0.0f, 32.0f));
    EXPECT_EQ(marker->animator->runtimeAnimatorController(), marker->controllers[2].get());
    EXPECT_TRUE(marker->animator->keepAnimatorStateOnDisable);
    EXPECT_EQ(marker->renderer->material()->renderQueue, FieldActorMarker::kRenderQueue);
    EXPECT_EQ(marker->GetSortValue(), 64);
    // Four controllers allow kinds 0 to 3. Setup throws on kind 4, whereas SetKind logs a kind
    // that has no controller and goes on.
    EXPECT_THROW(marker->Setup(&owner, 4, 0, 0), eng::IndexOutOfRangeException);
}

TEST_F(FieldActorMarkerTest, KindZeroClearsTheSpriteAndLeavesTheMarkerActive) {
    // Gives the marker a state first, so that the empty name below shows SetKind(0) dropping it.
    marker->PlayHighlighted();
    marker->SetKind(0);
    EXPECT_EQ(marker->renderer->sprite(), nullptr);
    EXPECT_TRUE(marker->IsActive());
    EXPECT_FALSE(marker->animator->enabled());
    EXPECT_EQ(marker->GetStateName(), "");
    marker->PlayHighlighted();
    EXPECT_EQ(marker->GetStateName(), "") << "no marker, no state";
}

TEST_F(FieldActorMarkerTest, ANewKindKeepsADimmedMarkerDimmedAndStartsAnyOtherHighlighted) {
    marker->PlayDimmed();
    marker->SetKind(3);
    EXPECT_EQ(marker->GetStateName(), FieldActorMarker::kDimmedState);
    EXPECT_EQ(StateHash(), Hash(FieldActorMarker::kDimmedState));
    EXPECT_EQ(marker->animator->runtimeAnimatorController(), marker->controllers[3].get());

    marker->PlayHighlighted();
    // The marker is hidden when its kind changes. The new kind is prepared in the highlighted
    // state, but the change must not make the marker visible.
    marker->Hide();
    marker->SetKind(1);
    EXPECT_EQ(marker->GetStateName(), FieldActorMarker::kHighlightedState);
    EXPECT_FALSE(marker->IsActive()) << "the active state before the call is kept";

    // Emptied so that an entry found below can only come from the call that follows.
    console().Clear();
    marker->SetKind(9);
    EXPECT_EQ(marker->GetKind(), 9) << "a kind without a controller is logged and kept";
    EXPECT_FALSE(console().entries().empty());
}

TEST_F(FieldActorMarkerTest, PlayingTheCurrentStateAgainRestartsNothing) {
    marker->PlayHighlighted();
    // Counts are compared with this value, because Setup may already have played something.
    const int plays = marker->animator->playCount();
    marker->PlayHighlighted();
    EXPECT_EQ(marker->animator->playCount(), plays);
    marker->PlayDimmed();
    EXPECT_EQ(marker->animator->playCount(), plays + 1);

    marker->Hide();
    marker->PlayHighlighted();
    EXPECT_EQ(marker->animator->playCount(), plays + 1) << "an inactive marker plays nothing";
    EXPECT_FALSE(marker->Show());
    // Dimmed was also the last state before Hide. Had the marker remembered it, this call would be
    // skipped as a repeat; instead the count goes up.
    marker->PlayDimmed();
    EXPECT_EQ(marker->animator->playCount(), plays + 2) << "a hidden marker forgot its state";
}

TEST_F(FieldActorMarkerTest, PauseHidesAVisibleMarkerAndResumeDoesNotShowItAgain) {
    marker->SetKind(3);
    int paused = 0;
    marker->onPaused = [&] { ++paused; };
    marker->Pause();
    EXPECT_FALSE(marker->IsActive());
    EXPECT_EQ(marker->animator->speed, 0.0f);
    EXPECT_EQ(paused, 1);
    // Resume restores the animation speed only; a marker hidden by the pause needs an explicit
    // Show.
    marker->Resume();
    EXPECT_FALSE(marker->IsActive());
    EXPECT_EQ(marker->animator->speed, 1.0f);
    marker->Show();

    // With its renderer off the marker is not visible, so this Pause leaves it active.
    marker->SetRendererEnabled(false);
    marker->Pause();
    EXPECT_TRUE(marker->IsActive());
    // The object is switched off directly, after a pause that had left it active. Resume then
    // makes it active again, unlike after a pause that hid it.
    marker->gameObject()->SetActive(false);
    marker->Resume();
    EXPECT_TRUE(marker->IsActive());
}

TEST_F(FieldActorMarkerTest, EmphasisAnimatesKindOneAndAlwaysRestoresThePlace) {
    owner.highlight = true;
    // The flag follows the owner's request for any kind, but a play is expected only for kind 1.
    marker->UpdateEmphasis();
    EXPECT_TRUE(marker->IsEmphasized());
    EXPECT_EQ(marker->emphasisAnimator->playCount(), 0) << "kind 2 has no emphasis animation";
    marker->transform()->set_localPosition({4.0f, 40.0f, 3.0f});
    owner.highlight = false;
    marker->UpdateEmphasis();
    EXPECT_FALSE(marker->IsEmphasized());
    // The base position holds only x and y, so those return to (0, 32) while z keeps the 3 set in
    // between.
    EXPECT_EQ(marker->transform()->localPosition(), eng::Vector3(0.0f, 32.0f, 3.0f));

    marker->SetKind(1);
    owner.highlight = true;
    marker->UpdateEmphasis();
    // A second update under the same request must not restart the animation, so the count stays at
    // 1.
    marker->UpdateEmphasis();
    EXPECT_EQ(marker->emphasisAnimator->playCount(), 1);
    EXPECT_TRUE(marker->emphasisAnimator->enabled());
    owner.highlight = false;
    marker->UpdateEmphasis();
    EXPECT_FALSE(marker->emphasisAnimator->enabled());
}

}  // namespace

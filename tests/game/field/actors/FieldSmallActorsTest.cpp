// The small map actors: the fading sprite, the anchored actor, the parts actor and the one-way box.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/mapfile/TileAnimation.h"
#include "game/field/actors/FieldFadeSprite.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/actors/FieldPartsActor.h"
#include "support/EngineTest.h"

namespace {

using game::FieldAnchoredActor;
using game::FieldCollisionBox;
using game::FieldFadeSprite;
using game::FieldPartsActor;
using game::TileAnimation;

class FieldSmallActorsTest : public EngineTest {
protected:
    FieldFadeSprite* MakeFadeSprite(float alpha) {
        eng::GameObject* object = eng::GameObject::Create("Mist");
        auto* sprite = object->AddComponent<FieldFadeSprite>();
        sprite->renderer = object->AddComponent<eng::SpriteRenderer>();
        sprite->renderer->set_color(eng::Color{0.2f, 0.4f, 0.6f, alpha});
        sprite->Place({0.0f, 0.0f, 0.0f}, 10, 4);
        return sprite;
    }

    // A part of two frames of 100 ms and 150 ms, configured the way the builder does (paused until played).
    static std::shared_ptr<TileAnimation> MakePart(bool loop) {
        auto frames =
            std::make_shared<std::vector<game::TileFrame>>(std::vector<game::TileFrame>{{100, 1}, {150, 2}});
        auto part = std::make_shared<TileAnimation>(1, frames);
        part->Configure(loop, false);
        return part;
    }
};

TEST_F(FieldSmallActorsTest, AFadeSpriteFadesByFrameTimeOverItsRateAndEndsClampedAndIdle) {
    FieldFadeSprite* sprite = MakeFadeSprite(0.0f);
    sprite->StartFadeIn(0.5f);
    EXPECT_TRUE(sprite->IsFading());
    EXPECT_EQ(sprite->GetFadeMachineState(), FieldFadeSprite::kFadingIn);
    Frames(1);
    const float afterOne = sprite->renderer->color().a;
    EXPECT_GT(afterOne, 0.0f);
    EXPECT_LT(afterOne, 1.0f);
    Frames(40);
    EXPECT_FALSE(sprite->IsFading());
    EXPECT_EQ(sprite->renderer->color(), (eng::Color{0.2f, 0.4f, 0.6f, 1.0f}))
        << "colour kept, alpha clamped";

    sprite->StartFadeByName(FieldFadeSprite::kFadeOutCommand, 0.5f);
    EXPECT_EQ(sprite->GetFadeMachineState(), FieldFadeSprite::kFadingOut);
    EXPECT_FLOAT_EQ(sprite->GetFadeRate(), -0.5f);
    Frames(40);
    EXPECT_FALSE(sprite->IsFading());
    EXPECT_EQ(sprite->renderer->color().a, 0.0f);

    // Other names and the empty one start nothing.
    for (const char* name : {"", "fade", "FADEIN"}) {
        sprite->StartFadeByName(name, 1.0f);
        EXPECT_FALSE(sprite->IsFading()) << "'" << name << "'";
    }
}

// A fade without duration ends on the next update whatever the frame time: 0 / 0 would never end it.
TEST_F(FieldSmallActorsTest, AFadeWithoutDurationEndsOnTheNextUpdateEvenWithAFrameTimeOfZero) {
    for (const float timeScale : {1.0f, 0.0f}) {
        FieldFadeSprite* sprite = MakeFadeSprite(0.3f);
        eng::Time::set_timeScale(timeScale);
        sprite->StartFadeIn(0.0f);
        EXPECT_EQ(sprite->renderer->color().a, 0.3f) << "nothing before the update";
        Frames(1);
        EXPECT_EQ(sprite->renderer->color().a, 1.0f) << "time scale " << timeScale;
        EXPECT_FALSE(sprite->IsFading()) << "time scale " << timeScale;

        sprite->StartFadeByName(FieldFadeSprite::kFadeOutCommand, std::nullopt);
        Frames(1);
        EXPECT_EQ(sprite->renderer->color().a, 0.0f) << "time scale " << timeScale;
        EXPECT_FALSE(sprite->IsFading()) << "time scale " << timeScale;

        sprite->StartFadeOut(-2.0f);
        Frames(1);
        EXPECT_FALSE(sprite->IsFading()) << "a negative duration ends at once too";
    }
}

TEST_F(FieldSmallActorsTest, AFadeSpriteRefusesFadesBeforeItIsPlacedAndSkipsAMissingRenderer) {
    auto* unplaced = eng::GameObject::Create("Unplaced")->AddComponent<FieldFadeSprite>();
    EXPECT_THROW(unplaced->StartFadeIn(1.0f), eng::InvalidOperationException);
    EXPECT_THROW(static_cast<void>(unplaced->IsFading()), eng::InvalidOperationException);

    FieldFadeSprite* sprite = MakeFadeSprite(1.0f);
    sprite->Release();
    EXPECT_FALSE(sprite->renderer);
    EXPECT_EQ(sprite->GetSpriteTexture(), nullptr);
    sprite->MakeOpaque();
    sprite->SetSprite(nullptr);
    sprite->SetShader("Field/Sprite");
    sprite->StartFadeOut(0.2f);
    EXPECT_NO_THROW(Frames(2));
}

TEST_F(FieldSmallActorsTest, AnAnchoredActorAddsItsAnchorsReferenceOffset) {
    class OffsetActor : public game::FieldActor {
    public:
        eng::Vector2 GetReferencePosition() const override {
            const eng::Vector2 at = FieldActor::GetReferencePosition();
            return {at.x + 4.0f, at.y - 12.0f};
        }
    };
    auto* anchored = eng::GameObject::Create("Anchored")->AddComponent<FieldAnchoredActor>();
    anchored->Place({32.0f, 16.0f, 0.0f}, 10, 4);
    EXPECT_EQ(anchored->GetReferencePosition(), (eng::Vector2{32.0f, 16.0f})) << "no anchor: its own";
    auto* anchor = eng::GameObject::Create("Anchor")->AddComponent<OffsetActor>();
    anchor->Place({100.0f, 100.0f, 0.0f}, 10, 4);
    anchored->SetAnchor(anchor);
    EXPECT_EQ(anchored->GetReferencePosition(), (eng::Vector2{36.0f, 4.0f}));
    anchored->SetAnchor(nullptr);
    EXPECT_EQ(anchored->GetReferencePosition(), (eng::Vector2{32.0f, 16.0f}));
    EXPECT_EQ(anchored->GetSortValue(), 10);
}

// A fade-out, at once or over time, never runs the completion action of the fade-in pending when it began.
TEST_F(FieldSmallActorsTest, AnAnchoredFadeOutDropsThePendingFadeInAction) {
    for (const float duration : {0.0f, 0.5f}) {
        auto* anchored = eng::GameObject::Create("Anchored")->AddComponent<FieldAnchoredActor>();
        anchored->Place({0.0f, 0.0f, 0.0f}, 10, 4);
        int fadeInEnded = 0;
        anchored->SetFadeActions([&fadeInEnded] { ++fadeInEnded; }, nullptr);
        anchored->FadeIn(0.2f);
        anchored->FadeOut(duration);
        EXPECT_EQ(anchored->HasFadeInAction(), duration > 0.0f) << duration;
        // A fade-in started now ends with the replacement, which clears itself.
        anchored->FadeIn(0.1f);
        for (int i = 0; i < 30; ++i) {
            Frames(1);
            anchored->UpdateFade();
        }
        EXPECT_EQ(fadeInEnded, 0) << duration;
        EXPECT_FALSE(anchored->HasFadeInAction()) << duration;
    }
}

TEST_F(FieldSmallActorsTest, PartsPlayedOnceByModeZeroIdleAfterOneCycleAndALoopKeepsTheActorBusy) {
    auto* actor = eng::GameObject::Create("Brazier")->AddComponent<FieldPartsActor>();
    actor->SetParts(
        std::make_shared<FieldPartsActor::Parts>(FieldPartsActor::Parts{MakePart(true), MakePart(true)}));
    actor->PlayAllByMode(0);
    EXPECT_TRUE(actor->IsBusy());
    Frames(10);
    EXPECT_TRUE(actor->IsBusy()) << "about 167 ms of 250";
    Frames(8);
    EXPECT_FALSE(actor->IsBusy()) << "one cycle";
    EXPECT_EQ(actor->GetFirstPartFrame(), 2) << "a part that does not loop stays at its end";
    EXPECT_EQ(actor->GetMinPartValue(), 1);

    // A speed divisor of 2 takes twice as long; a looping mode never idles on its own.
    auto* slow = eng::GameObject::Create("Slow")->AddComponent<FieldPartsActor>();
    slow->SetParts(std::make_shared<FieldPartsActor::Parts>(FieldPartsActor::Parts{MakePart(false)}));
    slow->PlayAllByMode(1, 2.0f);
    Frames(60);
    EXPECT_TRUE(slow->IsBusy());
    slow->ClearBusy();
    EXPECT_FALSE(slow->IsBusy());
    slow->PlayAllByMode(std::nullopt);
    EXPECT_FALSE(slow->GetParts()->front()->loop) << "no mode keeps the part's default";
}

TEST_F(FieldSmallActorsTest, SetPhaseAndTheResetsPutThePartsInPlaceAndLeaveTheActorIdle) {
    auto* actor = eng::GameObject::Create("Brazier")->AddComponent<FieldPartsActor>();
    actor->SetParts(
        std::make_shared<FieldPartsActor::Parts>(FieldPartsActor::Parts{MakePart(false), MakePart(true)}));
    actor->PlayAll();
    actor->SetPhase(0.5f);
    EXPECT_FALSE(actor->IsBusy());
    for (const auto& part : *actor->GetParts())
        EXPECT_FLOAT_EQ(part->elapsed, 125.0f);
    actor->SetPhase(7.0f);
    EXPECT_FLOAT_EQ(actor->GetParts()->front()->elapsed, 250.0f) << "clamped to 1: the end";
    actor->SetPhase(-1.0f);
    EXPECT_FLOAT_EQ(actor->GetParts()->front()->elapsed, 0.0f) << "clamped to 0: reset";
    EXPECT_FALSE(actor->GetParts()->front()->playing) << "reset to paused, as configured";

    actor->PlayAll(true);
    actor->ResetParts();
    EXPECT_FALSE(actor->IsBusy());
    EXPECT_FALSE(actor->GetParts()->front()->loop) << "the defaults back";
    EXPECT_EQ(actor->GetFirstPartFrame(), 2);
    EXPECT_EQ(actor->GetSortValue(), 42);
}

TEST_F(FieldSmallActorsTest, PartOperationsWithoutPartsAreErrorsExceptTheFirstFrame) {
    auto* actor = eng::GameObject::Create("Empty")->AddComponent<FieldPartsActor>();
    EXPECT_EQ(actor->GetFirstPartFrame(), 0);
    EXPECT_THROW(actor->PlayAll(), eng::NullReferenceException);
    EXPECT_THROW(actor->SetPhase(0.5f), eng::NullReferenceException);
    actor->SetParts(std::make_shared<FieldPartsActor::Parts>());
    EXPECT_EQ(actor->GetFirstPartFrame(), 0);
    EXPECT_THROW(static_cast<void>(actor->GetMinPartValue()), eng::InvalidOperationException);
    actor->Release();
    EXPECT_EQ(actor->GetParts(), nullptr);
}

TEST_F(FieldSmallActorsTest, ACollisionBoxIsOpenTowardsItsMasksDirectionsOnlyWhileActive) {
    eng::GameObject* object = eng::GameObject::Create("GateBox");
    auto* box = object->AddComponent<FieldCollisionBox>();
    box->box = object->AddComponent<eng::BoxCollider2D>();
    box->box->size = {16.0f, 32.0f};
    auto record = std::make_shared<game::FieldObjectData>();
    record->direction = 1 | 8;
    box->SetEntityData(record);
    const struct {
        eng::Vector2 direction;
        bool open;
    } cases[] = {
        {{0.0f, 1.0f}, true},  {{1.0f, 0.0f}, false},  {{0.0f, -1.0f}, false},
        {{-1.0f, 0.0f}, true}, {{-1.0f, 1.0f}, false}, {{0.0f, 0.0f}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(box->IsOpenTowards(c.direction), c.open) << c.direction.x << "," << c.direction.y;
    EXPECT_EQ(box->GetBoxSize(), (eng::Vector2{16.0f, 32.0f}));
    // A step of 16 units up is the up direction for a mover.
    EXPECT_TRUE(box->LetsPass(*box, {0.0f, 16.0f}));
    EXPECT_FALSE(box->LetsPass(*box, {0.0f, -16.0f}));

    box->Hide();
    EXPECT_TRUE(box->IsHidden());
    EXPECT_FALSE(object->activeSelf());
    EXPECT_FALSE(box->IsOpenTowards({0.0f, 1.0f})) << "shut while inactive";
    box->Show();
    EXPECT_FALSE(box->IsHidden());
    EXPECT_TRUE(object->activeSelf());
    box->MarkHidden();
    EXPECT_TRUE(box->IsHidden());
    EXPECT_TRUE(object->activeSelf()) << "marked only";
}

}  // namespace

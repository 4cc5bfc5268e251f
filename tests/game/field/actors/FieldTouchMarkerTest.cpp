/*
 * Builds a pointer and a touch marker from bare engine objects, then calls them directly or runs
 * frames and checks what shows, which state plays and how far a fade has come. The pointer's
 * renderer and animator sit on a child body, so turning, mirroring and alpha are read there, while
 * its position and active flag belong to its root. In the marker fixture that root hangs under the
 * marker, which starts inactive and needs ShowAt to wake it. Time moves only through RunFrame, so
 * values read straight after a call are still at their starting point.
 */
#include "game/field/actors/FieldTouchMarker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/field/actors/AnimatedFieldObject.h"
#include "support/EngineTest.h"

namespace {

using game::AnimatedFieldObject;
using game::FieldTouchMarker;

// These lengths are the base of the timings below: 0.25 s of frames is half of the show state only
// while it lasts 0.5 s.
constexpr float kShowSeconds = 0.5f;
constexpr float kDismissSeconds = 0.5f;
constexpr float kPointerSeconds = 1.0f;

// A null parent leaves the pointer at the top level; the marker fixture passes its own transform
// instead.
AnimatedFieldObject* MakePointer(eng::Transform* parent) {
    eng::GameObject* object = eng::GameObject::Create("Pointer");
    if (parent != nullptr)
        object->transform()->SetParent(parent, false);
    auto* pointer = object->AddComponent<AnimatedFieldObject>();
    eng::GameObject* body = eng::GameObject::Create("Body");
    body->transform()->SetParent(object->transform(), false);
    // Three different values let the direction test tell the axes apart: only y may change sign,
    // while x stays 2 and z stays 4.
    body->transform()->set_localScale({2.0f, 3.0f, 4.0f});
    pointer->bodyRenderer = body->AddComponent<eng::SpriteRenderer>();
    pointer->animator = body->AddComponent<eng::Animator>();
    pointer->animator->DefineState(AnimatedFieldObject::kDirectionalState, true, kPointerSeconds);
    pointer->animator->DefineState(AnimatedFieldObject::kNeutralState, true, kPointerSeconds);
    return pointer;
}

// Reads the body's rotation, not the root's. The quarter turn comes back as 270 and not as -90,
// and callers compare with a tolerance because the angle is converted from a rotation.
float RotationZ(const AnimatedFieldObject& pointer) {
    return pointer.animator->transform()->localRotation().eulerAngles().z;
}

class AnimatedFieldObjectTest : public EngineTest {};

TEST_F(AnimatedFieldObjectTest, EachDirectionTurnsOrMirrorsTheOneAnimation) {
    AnimatedFieldObject* pointer = MakePointer(nullptr);
    struct Case {
        eng::Vector2 direction;
        float rotationZ;
        float scaleY;
    };
    // Applied in order on one object: each row starts from the transform the row before left.
    const std::vector<Case> cases{
        {{-3.0f, 0.0f}, 270.0f, -3.0f},  // left: turned and mirrored
        {{0.0f, 2.0f}, 0.0f, 3.0f},      // up: as drawn
        {{0.5f, 0.0f}, 270.0f, 3.0f},    // right: turned
        {{0.0f, -9.0f}, 0.0f, -3.0f},    // down: mirrored
    };
    // Only the sign and axis of the direction count, not its length: (0, -9) gives a y scale of
    // -3, not -27. Since the rows share one object, the mirroring has to be set afresh each time;
    // the up row must bring the -3 left by the first row back to 3.
    for (const Case& c : cases) {
        pointer->SetFacing(c.direction);
        const eng::Vector3 scale = pointer->animator->transform()->localScale();
        EXPECT_NEAR(RotationZ(*pointer), c.rotationZ, 1e-3f) << c.direction.x << "," << c.direction.y;
        EXPECT_EQ(scale, eng::Vector3(2.0f, c.scaleY, 4.0f)) << "x and z of the scale never change";
        EXPECT_EQ(pointer->GetStateName(), AnimatedFieldObject::kDirectionalState);
    }

    // A diagonal or zero direction plays the neutral state and leaves the transform as the down row left it.
    for (const eng::Vector2 neutral : {eng::Vector2{1.0f, 1.0f}, eng::Vector2{0.0f, 0.0f}}) {
        // The last row faced down, so 0 degrees and a y scale of -3 must survive; a reset to the
        // drawn pose would give 3 and fail.
        pointer->SetFacing(neutral);
        EXPECT_EQ(pointer->GetStateName(), AnimatedFieldObject::kNeutralState);
        EXPECT_NEAR(RotationZ(*pointer), 0.0f, 1e-3f);
        EXPECT_EQ(pointer->animator->transform()->localScale().y, -3.0f);
    }
}

TEST_F(AnimatedFieldObjectTest, TheNormalisedTimeIsZeroWhileTheAnimatorIsOffAndTheFadeReachesTheBody) {
    AnimatedFieldObject* pointer = MakePointer(nullptr);
    pointer->SetFacing({0.0f, 1.0f});
    pointer->PlayState(0.25f);
    // No frame runs after PlayState, so its start time reads back unchanged.
    EXPECT_FLOAT_EQ(pointer->GetNormalizedTime(), 0.25f);
    pointer->animator->set_enabled(false);
    EXPECT_EQ(pointer->GetNormalizedTime(), 0.0f);

    pointer->InitRenderState();
    // The material is fetched once and read again after each stretch of the fade, so the fade has
    // to write into this same instance.
    eng::Material* material = pointer->bodyRenderer->material();
    EXPECT_EQ(material->renderQueue, 2451);
    EXPECT_EQ(material->GetFloat(AnimatedFieldObject::kLayerProperty), 2.0f);

    // Its own update runs the fade and writes the alpha into the body.
    pointer->FadeOut(0.2f);
    // One 0.1 s frame is about half of the 0.2 s fade. The checks ask only for a value strictly
    // between 0 and 1, so they do not depend on the fade's exact curve.
    engine().RunFrame(0.1);
    const float halfway = material->GetColor(game::FieldActor::MainColorId()).a;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    // Four more frames bring the total to 0.5 s, well past the fade's end, where the pointer also
    // switches its own object off.
    for (int frame = 0; frame < 4; ++frame)
        engine().RunFrame(0.1);
    EXPECT_EQ(material->GetColor(game::FieldActor::MainColorId()).a, 0.0f);
    EXPECT_FALSE(pointer->gameObject()->activeSelf());
}

// Wires a complete marker: the marker and its animator share one object, and the sprite and the
// pointer are children of it. Switching the marker's object off therefore takes both out of the
// scene.
class FieldTouchMarkerTest : public EngineTest {
protected:
    FieldTouchMarkerTest() {
        eng::GameObject* object = eng::GameObject::Create("TouchMarker");
        marker = object->AddComponent<FieldTouchMarker>();
        eng::GameObject* sprite = eng::GameObject::Create("MarkerSprite");
        sprite->transform()->SetParent(object->transform(), false);
        marker->markerRenderer = sprite->AddComponent<eng::SpriteRenderer>();
        marker->animator = object->AddComponent<eng::Animator>();
        marker->animator->DefineState(FieldTouchMarker::kShowState, false, kShowSeconds);
        marker->animator->DefineState(FieldTouchMarker::kDismissState, false, kDismissSeconds);
        // This transition is what lets the dismiss flag move the animator from the show state to
        // the dismiss state. Without it the marker would stay in its show state and IsShowing
        // would remain true.
        marker->animator->AddBoolTransition(FieldTouchMarker::kDismissFlag, true,
                                            FieldTouchMarker::kShowState, FieldTouchMarker::kDismissState);
        marker->pointer = MakePointer(object->transform());
        object->SetActive(false);
    }
    float PointerAlpha() const {
        return marker->pointer->bodyRenderer->material()->GetColor(game::FieldActor::MainColorId()).a;
    }
    // Runs whole steps until the time is reached, so 0.25 s takes five frames of 0.05 s. The small
    // slack stops a sum that lands just under the target through rounding from adding another
    // frame.
    void Seconds(double seconds, double step = 0.05) {
        for (double t = 0.0; t < seconds - 1e-9; t += step)
            engine().RunFrame(step);
    }

    FieldTouchMarker* marker = nullptr;
};

TEST_F(FieldTouchMarkerTest, ShowAtPlacesTheMarkerAtDepthMinus20AndThePointerAtTheDestinationsDepth) {
    // Not const, because ShowAt takes the position by reference and writes the marker's depth into
    // its z.
    eng::Vector3 destination{40.0f, 24.0f, 5.0f};
    marker->ShowAt(destination, {-1.0f, 0.0f}, true);

    EXPECT_EQ(destination.z, -20.0f) << "the caller's position takes the marker's depth";
    EXPECT_EQ(marker->transform()->position(), eng::Vector3(40.0f, 24.0f, -20.0f));
    // The pointer's depth is relative to its parent: 5 - (-20) = 25 puts it back at the
    // destination's depth of 5.
    EXPECT_EQ(marker->pointer->transform()->localPosition(), eng::Vector3(0.0f, 0.0f, 25.0f));
    EXPECT_TRUE(marker->gameObject()->activeSelf());
    EXPECT_TRUE(marker->IsSpriteShown());
    EXPECT_TRUE(marker->IsShowing());
    EXPECT_FLOAT_EQ(marker->GetShowProgress(), 0.0f);
    EXPECT_NEAR(RotationZ(*marker->pointer), 270.0f, 1e-3f) << "the pointer faces left";
    EXPECT_FLOAT_EQ(marker->pointer->GetNormalizedTime(), FieldTouchMarker::kPointerStartTime);
    EXPECT_EQ(PointerAlpha(), 1.0f);

    eng::Vector3 again{0.0f, 0.0f, 0.0f};
    // The marker is already showing with its sprite on, so this call has to switch the sprite off
    // and not merely leave it alone.
    marker->ShowAt(again, {0.0f, 1.0f}, false);
    EXPECT_FALSE(marker->IsSpriteShown()) << "the marker sprite only with the flag";
}

TEST_F(FieldTouchMarkerTest, DismissPlaysTheMarkerOutWhileThePointerFadesOverAFifthOfASecond) {
    eng::Vector3 destination{8.0f, 8.0f, 0.0f};
    marker->ShowAt(destination, {0.0f, 1.0f}, true);
    Seconds(0.25);
    EXPECT_NEAR(marker->GetShowProgress(), 0.5f, 1e-4f) << "half of the 0.5 s show";
    // Kept from before Dismiss, to prove that the change to the neutral state does not restart the
    // animation.
    const float pointerTime = marker->pointer->GetNormalizedTime();
    EXPECT_GT(pointerTime, FieldTouchMarker::kPointerStartTime);

    marker->Dismiss();
    EXPECT_EQ(marker->pointer->GetStateName(), AnimatedFieldObject::kNeutralState);
    EXPECT_FLOAT_EQ(marker->pointer->GetNormalizedTime(), pointerTime)
        << "its animation goes on where it was";

    // Two frames: enough for the animator to act on the flag, yet only half of the pointer's 0.2 s
    // fade, so its alpha is still between the ends.
    Seconds(0.1);
    EXPECT_FALSE(marker->IsShowing()) << "the dismiss flag took the marker into its dismiss state";
    const float early = marker->GetShowProgress();
    EXPECT_GT(PointerAlpha(), 0.0f);
    EXPECT_LT(PointerAlpha(), 1.0f);
    // Now 0.35 s after Dismiss: past the pointer's 0.2 s fade but short of the marker's 0.5 s
    // dismiss state, so one is off and the other still active.
    Seconds(0.25);
    EXPECT_LT(marker->GetShowProgress(), early) << "the progress counts down after the show state";
    EXPECT_FALSE(marker->pointer->gameObject()->activeSelf()) << "faded out after 0.2 s";
    EXPECT_TRUE(marker->gameObject()->activeSelf()) << "the marker itself plays out";
}

TEST_F(FieldTouchMarkerTest, HideAllHidesEverythingAtOnceAndTheMaterialsIncludeTheMarkerSprite) {
    eng::Vector3 destination{8.0f, 8.0f, 0.0f};
    marker->ShowAt(destination, {1.0f, 0.0f}, true);
    // No frame runs before the checks, so hiding has to take effect within the call, without a
    // fade.
    marker->HideAll();
    EXPECT_FALSE(marker->gameObject()->activeSelf());
    EXPECT_FALSE(marker->IsSpriteShown());
    EXPECT_FALSE(marker->pointer->gameObject()->activeSelf());

    // Collected while everything is hidden. The single entry is the marker sprite's material; the
    // pointer's is not passed on, although InitRenderState below does reach the pointer.
    std::vector<std::pair<eng::Material*, int>> seen;
    marker->ForEachMaterial(
        [&](eng::Material* material, std::int32_t layer) { seen.emplace_back(material, layer); });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, marker->markerRenderer->material());
    EXPECT_EQ(seen[0].second, 0);

    marker->InitRenderState();
    EXPECT_EQ(marker->pointer->bodyRenderer->material()->renderQueue, 2451);
}

TEST_F(FieldTouchMarkerTest, AMissingPartIsANullReference) {
    marker->pointer = nullptr;
    eng::Vector3 destination{0.0f, 0.0f, 0.0f};
    EXPECT_THROW(marker->ShowAt(destination, {0.0f, 1.0f}, true), eng::NullReferenceException);
    // The animator is taken away as well, and Show reports that with the same exception.
    marker->ClearAnimator();
    EXPECT_THROW(marker->Show(true), eng::NullReferenceException);
}

}  // namespace

/*
 * Drives a unit view through fades, stacked markers, offsets, depth, shadow visibility, the status
 * marker, shaking and destruction. The fixture gives the view a body and a shadow renderer as
 * children, and the tests read the results from their material properties, transforms and active
 * flags. What happens over time is observed by running Frames(), while marker refreshes and depth
 * updates are called directly.
 */
#include "game/battle/units/BattleUnitView.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/core/HorizontalShaker.h"
#include "support/EngineTest.h"

namespace {

using game::BattleSpriteRenderer;
using game::BattleUnitView;

// A view with its body and shadow sprites as children.
class BattleUnitViewTest : public EngineTest {
protected:
    BattleUnitViewTest() {
        eng::GameObject* object = eng::GameObject::Create("unit");
        view = object->AddComponent<BattleUnitView>();
        view->body = Child("body");
        view->shadow = Child("shadow");
    }
    BattleSpriteRenderer* Child(const char* name) {
        eng::GameObject* child = eng::GameObject::Create(name);
        child->transform()->SetParent(view->transform());
        return child->AddComponent<BattleSpriteRenderer>();
    }
    float BodyAlpha() { return view->body->GetColor(BattleSpriteRenderer::kTintColorProperty).a; }
    BattleUnitView* view = nullptr;
};

TEST_F(BattleUnitViewTest, FadeOutOfZeroHidesTheUnitAtOnce) {
    view->FadeOut(0.0f);
    EXPECT_EQ(view->alpha, 0.0f);
    EXPECT_FALSE(view->IsFading());
    EXPECT_EQ(BodyAlpha(), 0.0f);
    EXPECT_EQ(view->shadow->GetColor(BattleSpriteRenderer::kTintColorProperty).a, 0.0f);
    // The fade switch stays at 1 after a finished fade-out even though the shader keyword is off,
    // so the two must not be taken as one state.
    EXPECT_EQ(view->body->GetFloat(BattleSpriteRenderer::kFadeSwitchProperty), 1.0f);
    EXPECT_FALSE(view->body->GetMaterial()->IsKeywordEnabled(BattleSpriteRenderer::kFadeKeyword));
}

TEST_F(BattleUnitViewTest, AFadeReachesItsEndOnTheFirstFrameAfterItAndStopsOnTheNext) {
    // The fade-in comes first and ends at alpha 1, which gives the fade-out a fully visible unit
    // to start from.
    for (const bool fadeIn : {true, false}) {
        const float start = eng::Time::time();
        if (fadeIn)
            view->FadeIn(0.5f);
        else
            view->FadeOut(0.5f);
        const float end = fadeIn ? 1.0f : 0.0f;
        int frames = 0;
        // The loop leaves on the first frame more than 0.5 seconds after the start. The check
        // inside uses a strict comparison, so a frame landing exactly on 0.5 may show either an
        // unfinished or a finished alpha.
        while (eng::Time::time() - start <= 0.5f) {
            Frames(1);
            ++frames;
            if (eng::Time::time() - start < 0.5f) {
                EXPECT_NE(view->alpha, end) << "frame " << frames;
            }
        }
        EXPECT_EQ(view->alpha, end) << (fadeIn ? "in" : "out");
        EXPECT_EQ(BodyAlpha(), end);
        EXPECT_TRUE(view->IsFading()) << "the fade ends one frame later";
        Frames(1);
        EXPECT_EQ(view->fadeMode, BattleUnitView::kNoFade);
        EXPECT_EQ(view->body->GetFloat(BattleSpriteRenderer::kFadeSwitchProperty), fadeIn ? 0.0f : 1.0f)
            << "only the end of a fade-in puts the fade switch back";
    }
}

TEST_F(BattleUnitViewTest, DestroyedMarkersAtTheHeadGoOnePerRefreshAndOnlyTheFirstShows) {
    std::vector<eng::GameObject*> objects;
    for (const char* name : {"a", "b", "c"}) {
        objects.push_back(eng::GameObject::Create(name));
        view->AddMarker(objects.back()->AddComponent<game::HorizontalShaker>());
    }
    EXPECT_TRUE(objects[0]->activeSelf());
    EXPECT_FALSE(objects[1]->activeSelf());
    eng::Object::DestroyImmediate(objects[0]);
    eng::Object::DestroyImmediate(objects[1]);
    // One call drops only the destroyed marker at the head: the first removes a and leaves 2
    // entries, the second removes b and leaves c, which is then shown.
    view->RefreshMarkers();
    EXPECT_EQ(view->markers.size(), 2u);
    view->RefreshMarkers();
    EXPECT_EQ(view->markers.size(), 1u);
    EXPECT_TRUE(objects[2]->activeSelf());
}

TEST_F(BattleUnitViewTest, OffsetsSumOntoTheOffsetRootAndDepthFollowsHeight) {
    eng::GameObject* root = eng::GameObject::Create("offsets");
    view->offsetRoot = root;
    view->alwaysAnimate = true;
    EXPECT_EQ(view->GetOffset(4), eng::Vector3::zero());
    view->SetOffset(1, {1.0f, 2.0f, 0.0f});
    view->SetOffset(2, {0.5f, 0.0f, 1.0f});
    // Setting a slot again replaces its value instead of adding to it, so the sum is 3.0 + 0.5 =
    // 3.5 in x, 2.0 in y and 1.0 in z.
    view->SetOffset(1, {3.0f, 2.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(root->transform()->localPosition(), eng::Vector3(3.5f, 2.0f, 1.0f));

    view->depthRangeY = 2.0f;
    view->depthRangeZ = 1.0f;
    // With depthFromHeight on, the z of 9 is overwritten: a height of 1 in a range of 2 is half
    // way, and half of the z range of 1 gives 0.5. Until then z is left alone.
    view->transform()->set_localPosition({4.0f, 1.0f, 9.0f});
    view->UpdateDepth();
    EXPECT_EQ(view->transform()->localPosition(), eng::Vector3(4.0f, 1.0f, 9.0f)) << "the rule is off";
    view->depthFromHeight = true;
    view->UpdateDepth();
    EXPECT_EQ(view->transform()->localPosition(), eng::Vector3(4.0f, 1.0f, 0.5f));
}

TEST_F(BattleUnitViewTest, TheShadowHidesWhenTheBodyIsTransparentOrLiftedOff) {
    view->alwaysAnimate = true;
    view->body->SetFloat(BattleSpriteRenderer::kBlendSwitchProperty, 1.0f);
    view->body->SetFloat(BattleSpriteRenderer::kFadeLevelProperty, 1.0f);
    Frames(1);
    EXPECT_TRUE(view->shadow->gameObject()->activeSelf());
    view->body->transform()->set_localPosition({0.0f, 3.0f, 0.0f});
    Frames(1);
    EXPECT_FALSE(view->shadow->gameObject()->activeSelf()) << "a lifted body casts no shadow";
    // The body goes back down so that its height is no longer a reason to hide the shadow and only
    // its alpha is left.
    view->body->transform()->set_localPosition({0.0f, 0.0f, 0.0f});
    view->ApplyAlpha(1.0f);
    view->body->SetFloat(BattleSpriteRenderer::kBlendSwitchProperty, 0.0f);
    view->ApplyAlpha(0.0f);
    Frames(1);
    EXPECT_FALSE(view->shadow->gameObject()->activeSelf()) << "a fully transparent body casts none";
}

TEST_F(BattleUnitViewTest, TheStatusMarkerClearsItsTextAndIdWhenShownOrHidden) {
    view->statusMarkerText = "poison";
    view->statusMarkerId = 3;
    view->SetStatusMarkerShown(true);
    EXPECT_TRUE(view->statusMarkerShown);
    EXPECT_EQ(view->statusMarkerText, "");
    EXPECT_EQ(view->statusMarkerId, -1);
    view->statusMarkerText = "sleep";
    // Only a real change between hidden and shown clears the text and id, so text set on a marker
    // already showing survives this call.
    view->SetStatusMarkerShown(true);
    EXPECT_EQ(view->statusMarkerText, "sleep") << "showing a shown marker changes nothing";
    view->HideStatusMarker();
    EXPECT_FALSE(view->statusMarkerShown);
    EXPECT_EQ(view->statusMarkerText, "");
    view->CreateStatusMarkerAnimator();
    EXPECT_EQ(view->GetStatusMarkerAnimator(), nullptr) << "no marker object, no animator";
}

TEST_F(BattleUnitViewTest, AShakeSwingsAboutTheKeptPositionAndPausesAfterItsCycles) {
    auto* shaker = view->gameObject()->AddComponent<game::HorizontalShaker>();
    view->transform()->set_localPosition({10.0f, 0.0f, 0.0f});
    // A period of 4 frames, 2 cycles, then a pause of 4 frames.
    const float frame = 1.0f / 60.0f;
    // One frame is a quarter of the period, so the first sample is the peak, 10 + 2 = 12, and the
    // third the trough, 10 - 2 = 8. Two cycles fill samples 0 to 7, and the pause covers 8 to 11.
    shaker->Start(4.0f * frame, 2.0f, 4.0f * frame, 2);
    std::vector<float> xs;
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        xs.push_back(view->transform()->localPosition().x);
    }
    EXPECT_EQ(xs[0], 12.0f);
    EXPECT_EQ(xs[2], 8.0f);
    EXPECT_EQ(xs[8], 10.0f) << "the pause holds the kept x";
    // Stopping must leave the unit at the x it had before the shake, here 10.
    shaker->Stop();
    EXPECT_EQ(view->transform()->localPosition().x, 10.0f);
    EXPECT_FALSE(shaker->IsActive());
}

TEST_F(BattleUnitViewTest, TheBodysStripGoesWithTheView) {
    view->body->overlayTextures[0] = {eng::Ref<eng::Texture2D>(eng::Texture2D::Create(64, 64))};
    view->Setup(16, 8, {0.0f, 0.0f}, {0.0f, 0.0f});
    // This Ref does not keep the mesh alive; it compares equal to null once the mesh is destroyed,
    // which is how the last line sees the clean-up.
    eng::Ref<eng::Mesh> strip(view->body->GetQuadMesh());
    // Without this check the final comparison would also pass if no mesh had ever been built.
    ASSERT_NE(strip, nullptr);
    eng::Object::DestroyImmediate(view->gameObject());
    EXPECT_EQ(strip, nullptr);
}

}  // namespace

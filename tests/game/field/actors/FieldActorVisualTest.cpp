/*
 * Drives field characters through play, step, stop and overlay calls and checks what ends up on
 * their motion players, renderers and materials. Motions start either directly or as a side effect
 * of MoveTo, and time moves on only through Frames, so a check placed before that call sees the
 * state the request itself left behind. The overlay cases translate a body motion through a
 * mapping, and the map layer case follows one shared texture into body, twin and overlay
 * materials. The last case moves a picture between transforms and needs the attach to come before
 * the restore.
 */
#include "game/field/actors/FieldActorVisual.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/field/actors/FieldCharacterTestSupport.h"
#include "game/field/actors/SharedLayerTextures.h"
#include "game/field/render/MapLayerMaterials.h"
#include "support/EngineTest.h"

namespace {

using field_test::MakeAppearance;
using field_test::MakeCharacter;
using field_test::Tile;
using game::FieldActor;
using game::FieldActorVisual;
using game::FieldCharacter;

class FieldActorVisualTest : public EngineTest {};

// The scale multiplies a motion's duration, so a larger value means a slower walk: kind 5
// stretches the 0.48 s cycle to 1.92 s. Asking for the same motion again at kind 1 brings it back
// to 0.48 s without starting it over, which is why the play hook is heard once and the rescale
// hook once.
TEST_F(FieldActorVisualTest, WalksPlayAtTheStepSpeedAndARunningWalkIsOnlyRescaled) {
    EXPECT_FLOAT_EQ(FieldActorVisual::GetSpeedScale(5), 4.0f * FieldActorVisual::GetSpeedScale(1));
    for (int kind : {0, 2, 4, 6, 7, 8})
        EXPECT_FLOAT_EQ(FieldActorVisual::GetSpeedScale(kind), 1.0f) << "kind " << kind;
    EXPECT_FLOAT_EQ(FieldActorVisual::GetSpeedScale(3), 2.0f);

    FieldCharacter* walker = MakeCharacter("Walker", 0, 0);
    std::vector<std::string> played;
    std::vector<float> rescaled;
    walker->onMotionPlayed = [&](const std::string& name, float) { played.push_back(name); };
    walker->onMotionRescaled = [&](float scale) { rescaled.push_back(scale); };
    walker->PlayMotionForSpeed("right", 5);
    EXPECT_FLOAT_EQ(walker->GetMotionPlayer()->duration, 0.48f * 4.0f);
    walker->PlayMotionForSpeed("right", 1);
    EXPECT_FLOAT_EQ(walker->GetMotionPlayer()->duration, 0.48f);
    EXPECT_EQ(played, std::vector<std::string>{"right"});
    EXPECT_EQ(rescaled, std::vector<float>{1.0f});
    // On a diagonal the horizontal part wins, and a zero vector falls back to "down", so a caller
    // always gets a playable name for these facings.
    EXPECT_EQ(walker->GetMotionNameForFacing({1.0f, 1.0f}), "right");
    EXPECT_EQ(walker->GetMotionNameForFacing({0.0f, 0.0f}), "down");
    EXPECT_EQ(walker->GetMotionNameForFacing({0.0f, 1.0f}), "up");
}

TEST_F(FieldActorVisualTest, AStepPlaysTheWalkOfItsDirectionAndAStopEndsItOnTheLastFrame) {
    FieldCharacter* walker = MakeCharacter("Walker", 0, 0);
    eng::Vector3 target = Tile(0, 1);
    walker->MoveTo(target, 0, "", false, std::nullopt, 0.0f);
    EXPECT_EQ(walker->GetCurrentMotionName(), "up");
    EXPECT_TRUE(walker->IsMotionPlaying());
    Frames(20);
    EXPECT_FALSE(walker->IsStepping());
    EXPECT_FALSE(walker->IsMotionPlaying()) << "the walk stops when the actor does";
    // rfind with position 0 is a starts-with test: it returns 0 only if the name begins with
    // "up1", whatever follows in the sprite's name.
    EXPECT_EQ(walker->renderer->sprite()->name().rfind("up1", 0), 0u);

    // A refused step with the loop flag clear turns the actor and changes no motion.
    walker->stepPermission = [](game::FieldActor&, const eng::Vector3&) { return false; };
    // The walker now stands on (0, 1), so this target is one tile to its right. The request names
    // "wave", yet the refusal leaves the pose "right", taken from the direction of the step.
    eng::Vector3 blocked = Tile(1, 1);
    walker->MoveTo(blocked, 0, "wave", false, std::nullopt, 0.0f);
    EXPECT_EQ(walker->GetCurrentMotionName(), "right") << "the refused step shows the new facing's pose";
    EXPECT_FALSE(walker->IsMotionPlaying());
}

TEST_F(FieldActorVisualTest, ANewAppearanceKeepsTheRunningMotionAndMotionsEndOnRequest) {
    FieldCharacter* walker = MakeCharacter("Walker", 0, 0);
    walker->PlayMotion("wave", 1, std::nullopt, 2, nullptr);
    Frames(10);
    // Read before the frames are dropped, because the swap below must resume at this very time; a
    // restart from zero would show as a jump in the animation.
    const float time = walker->GetMotionPlayer()->time;
    walker->ClearMotionFrames();
    walker->ReplaceAppearance(MakeAppearance(2));
    EXPECT_EQ(walker->GetCurrentMotionName(), "wave");
    EXPECT_FLOAT_EQ(walker->GetMotionPlayer()->time, time);
    EXPECT_TRUE(walker->IsMotionPlaying());

    // The fourth argument is the number of passes, here 2 x 0.48 s = 0.96 s. The end callback must
    // stay silent after 45 frames and have run exactly once after 60, which rules out a call per
    // pass.
    int ended = 0;
    walker->PlayMotion("wave", 1, std::nullopt, 2, [&] { ++ended; });
    Frames(45);
    EXPECT_EQ(ended, 0) << "two passes of 0.48 s are not over";
    Frames(15);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(walker->IsMotionPlaying());
    EXPECT_THROW(walker->PlayMotion("missing", 0, std::nullopt, std::nullopt, nullptr),
                 eng::KeyNotFoundException);

    // Added straight to an object without MakeCharacter, so the set-up that supplies motions has
    // not run; even a plain query throws then instead of answering false.
    auto* bare = eng::GameObject::Create("Bare")->AddComponent<FieldCharacter>();
    EXPECT_THROW(bare->HasMotion("down"), eng::NullReferenceException) << "no motions before the set-up";
}

TEST_F(FieldActorVisualTest, TheOverlayFollowsTheBodyAndItsPlacementComesFromTheMapping) {
    FieldCharacter* walker = MakeCharacter("Walker", 0, 0, true);
    game::FieldActorOverlay& overlay = *walker->overlay;
    game::OverlayMapping mapping;
    // A scaleValue of 32 comes out as a shader scale of 1.0, while offsetY is passed on unscaled
    // as the local height of the main renderer's parent.
    mapping.scaleValue = 32;
    mapping.offsetY = 4;
    // The key is the body's motion; the value holds the overlay's own motion name and whether
    // layer 0 is visible during it. So "right" on the body plays "side" on the overlay, and "up"
    // keeps the layer hidden.
    mapping.motionMap["right"] = {"side", true};
    mapping.motionMap["up"] = {"up", false};
    walker->ShowOverlay(mapping, nullptr);
    ASSERT_TRUE(walker->IsOverlayShown());
    EXPECT_FLOAT_EQ(overlay.mainRendererA->material()->GetFloat("_OverlayScale"), 1.0f);
    EXPECT_FLOAT_EQ(overlay.mainRendererA->transform()->parent()->localPosition().y, 4.0f);
    EXPECT_FALSE(overlay.GetLayers()[1].enabled) << "no extra motions: layer 1 stays out";
    EXPECT_FALSE(overlay.mainRendererB->transform()->parent()->gameObject()->activeSelf());

    walker->PlayMotion("right", 1, std::nullopt, std::nullopt, nullptr);
    EXPECT_EQ(overlay.GetLayers()[0].player->currentName, "side");
    EXPECT_TRUE(overlay.mainRendererA->gameObject()->activeSelf());
    walker->ShowMotionPose("up", -2.0f);
    EXPECT_FALSE(overlay.mainRendererA->gameObject()->activeSelf())
        << "the mapping hides layer 0 for this motion";
    // The negative pose time puts the player at its full duration, the end of the motion. It is
    // set although the layer is hidden, so the player keeps following the body.
    EXPECT_FLOAT_EQ(overlay.GetLayers()[0].player->time, overlay.GetLayers()[0].player->duration);

    walker->HideOverlay();
    EXPECT_FALSE(walker->IsOverlayShown());
    // Hiding twice must be harmless: the second call finds the overlay already inactive and leaves
    // it so.
    walker->HideOverlay();
    EXPECT_FALSE(overlay.gameObject()->activeSelf());
}

TEST_F(FieldActorVisualTest, MapLayerSlotsAndTheSharedTexturesReachEveryMaterial) {
    game::MapLayerMaterials layers;
    layers.Setup("Field", 40, 30);
    EXPECT_FALSE(layers.HasLayerTarget(8));
    EXPECT_FALSE(layers.HasLayerTarget(13));
    EXPECT_FALSE(layers.HasLayerTarget(10));
    // Entry indices and layer numbers differ by 8: giving entry 2 a target makes layer 10 report
    // one. The list checks below use the same shift, so entry 2 is found in {10} but not in {9,
    // 11}, and having no list at all counts as listed.
    layers.SetEntryTarget(2, eng::RenderTexture::Create(4, 4));
    EXPECT_TRUE(layers.HasLayerTarget(10));
    EXPECT_TRUE(game::MapLayerMaterials::IsLayerListed(2, std::nullopt));
    EXPECT_FALSE(game::MapLayerMaterials::IsLayerListed(2, std::vector<std::int32_t>{9, 11}));
    EXPECT_TRUE(game::MapLayerMaterials::IsLayerListed(2, std::vector<std::int32_t>{10}));
    // Index 8 is already past the end and is rejected with an exception, even when the settings
    // are null.
    EXPECT_THROW(layers.SetEntrySettings(8, nullptr), eng::IndexOutOfRangeException);

    eng::RenderTexture* lookup = eng::RenderTexture::Create(4, 4);
    // Set on the class and not on the layers object above; the character picks it up only when
    // ApplyMapTextures is called, so the order of these steps matters.
    game::MapLayerMaterials::SetDefaultTexture("_LookupA", lookup);
    FieldCharacter* walker = MakeCharacter("Walker", 0, 0, true);
    walker->ApplyMapTextures();
    EXPECT_EQ(walker->renderer->material()->GetTexture("_LookupA"), lookup);
    EXPECT_EQ(walker->twinRenderer->material()->GetTexture("_LookupA"), lookup);
    EXPECT_EQ(walker->overlay->twinRendererA->material()->GetTexture("_LookupA"), lookup);
}

TEST_F(FieldActorVisualTest, ACarriedVisualRidesWithItsCarrierAndGoesBackWhereItHung) {
    // Field actors have no view root: the carried picture goes under the carrier itself, not onto the
    // scene's root, and back under the holder it hung from, not under its actor's own transform.
    FieldCharacter* carrier = MakeCharacter("Carrier", 0, 0);
    FieldCharacter* lantern = MakeCharacter("Lantern", 3, 0);
    eng::Transform* picture = lantern->renderer->transform();
    eng::Transform* hook = picture->parent();
    // The case proves something only if the picture hangs from a holder other than the actor
    // itself; otherwise a restore to the wrong parent would pass unnoticed.
    ASSERT_NE(hook, nullptr);
    ASSERT_NE(hook, lantern->transform());
    const eng::Vector3 offset = picture->localPosition();

    FieldActor::AttachVisualTo(*carrier, *lantern);
    EXPECT_EQ(picture->parent(), carrier->transform());
    // Taken again while carried, it keeps where it hung first.
    FieldActor::AttachVisualTo(*carrier, *lantern);
    // Moving the carrier after the attach shows that the picture follows it by parenting, with its
    // old local offset kept, and was not merely placed there once.
    carrier->transform()->set_localPosition(Tile(1, 2));
    EXPECT_EQ(picture->position(), carrier->transform()->position() + offset);

    FieldActor::RestoreVisualParent(*lantern);
    EXPECT_EQ(picture->parent(), hook);
    EXPECT_EQ(picture->localPosition(), offset);
    // The remembered home is emptied by the restore, so the next attach can record the holder
    // anew.
    EXPECT_FALSE(lantern->visualHome);

    // An actor with a view root keeps its visuals there.
    eng::GameObject* root = eng::GameObject::Create("CarrierView");
    root->transform()->SetParent(carrier->transform(), false);
    carrier->viewRoot = root->transform();
    FieldActor::AttachVisualTo(*carrier, *lantern);
    EXPECT_EQ(picture->parent(), root->transform());
    FieldActor::RestoreVisualParent(*lantern);
    EXPECT_EQ(picture->parent(), hook);
}

}  // namespace

/*
 * Enters an encounter preview as set state 5 and follows its two ways out. Starting an encounter
 * plays a battle transition, and the set moves to state 6 when that reaches its switch point;
 * going back fades first and then moves to state 4. Both ways leave parameters in the host for the
 * next state, which is where the tests read the result. The transition manager, the run context
 * and the sound channels are shared objects, so tests that loop have to put them in order between
 * rounds.
 */
#include "game/field/chartset/EncounterPreviewModeController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/native/webcam/WebCamTexture.h"
#include "game/field/chartset/BattleTransitionManager.h"
#include "game/field/chartset/ChartSetTestSupport.h"
#include "game/field/chartset/PreviewScreen.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/platform/CameraCapture.h"
#include "game/system/scenes/BattleParameters.h"
#include "game/system/scenes/ChartSetKeys.h"
#include "game/system/scenes/ParameterSet.h"

namespace {

using game::EncounterPreviewModeController;
using Setting = game::SoundManager::ChannelSetting;

class EncounterPreviewModeControllerTest : public chart_test::ChartSetFixture {
protected:
    // The preview bound to set B's preview scene, ready, and entered as state 5 with the entry and mode.
    EncounterPreviewModeController* MakePreview(std::int32_t entry, std::int32_t mode) {
        // The set is brought up once per test. Further calls add a new preview to the same set,
        // which the looping tests rely on.
        if (root == nullptr)
            root = BringUpSetB();
        if (root == nullptr)
            return nullptr;
        eng::GameObject* object = eng::GameObject::Create("Preview");
        auto* preview = object->AddComponent<EncounterPreviewModeController>();
        // The screen is given before Initialize, since readiness is waited for right after it.
        preview->screen = eng::GameObject::Create("PreviewScreen")->AddComponent<game::PreviewScreen>();
        preview->Bind(game::SceneSetControllerB::Data().sceneNames[5], root);
        preview->Initialize();
        EXPECT_TRUE(host.RunUntil([&] { return preview->IsScreenReady(); }, 5));
        // The entry and the mode reach the preview through the host, so they must be in place
        // before the entry call reads them.
        root->ChangeSetState(EncounterPreviewModeController::kOwnState,
                             game::BattleParameters::CreatePreview(entry, mode));
        preview->OnStateEnter(EncounterPreviewModeController::kOwnState);
        return preview;
    }

    game::SceneSetHostB* root = nullptr;
};

TEST_F(EncounterPreviewModeControllerTest, BackFromABattleRestoresTheMusicAndAnEncounterLowersIt) {
    // Music has to be playing first, so that there is a channel 0 whose settings the preview can
    // change.
    sound->PlayMusic(69, 0);
    EncounterPreviewModeController* preview = MakePreview(2, game::BattleParameters::kBackFromBattle);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->SelectedId(), 2);
    EXPECT_EQ(preview->screen->selectedId, 2);
    // The settings are read two frames after the request, here and after the encounter starts.
    // Restoring shows in one setting and lowering in another, so the two checks don't overlap.
    Frames(2);
    EXPECT_FLOAT_EQ(sound->GetChannelSetting(Setting::MusicUpdate, 0), 0.5f);

    preview->StartEncounter();
    Frames(2);
    EXPECT_FLOAT_EQ(sound->GetChannelSetting(Setting::MusicAdjust, 0), 0.2f);
}

// The kind and the picture are in place as soon as StartEncounter returns, while the set stays in
// state 5 for the frames after it. With entry 3 the battle gets 3 both as its formation and as its
// entry.
TEST_F(EncounterPreviewModeControllerTest, TheBattleStateComesOnlyAtTheTransitionsSwitchPoint) {
    EncounterPreviewModeController* preview = MakePreview(3, 0);
    ASSERT_NE(preview, nullptr);
    const game::BattleTransitionManager& transition = game::BattleTransitionManager::Instance();
    preview->StartEncounter();
    EXPECT_TRUE(transition.IsPlaying());
    EXPECT_EQ(transition.Kind(), EncounterPreviewModeController::kTransitionKind);
    EXPECT_NE(transition.Picture(), nullptr) << "what camera 21 saw";
    Frames(5);
    EXPECT_EQ(set->CurrentState(), EncounterPreviewModeController::kOwnState) << "the transition has started";
    ASSERT_TRUE(host.RunUntil([&] { return set->CurrentState() == 6; }, 120));
    EXPECT_TRUE(transition.IsAtSwitchPoint());
    const auto& battle = root->GetParameters();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->GetInt(game::BattleParameters::kFormationId, 0), 3);
    EXPECT_EQ(battle->GetInt(game::BattleParameters::kStartKind, 0), 1);
    EXPECT_EQ(battle->GetInt(game::BattleParameters::kEntryId, 0), 3);
}

// A formation the run's catalogue list names fights on its own stage (int 1: formation 3's is 1); any other
// on the screen's default.
TEST_F(EncounterPreviewModeControllerTest, TheStageIsTheEntrysOwnWhenTheRunsCatalogueListNamesIt) {
    // The context is shared with the singleton, so changing its list in the loop below is seen
    // without setting it again.
    auto context = std::make_shared<game::RunContext>();
    game::SharedContext::Instance().SetCurrent(context);
    // The empty list and {4} don't name entry 3, so the stage is the default 7. The list {2, 3}
    // names it, so the stage is 1.
    for (const std::vector<std::int32_t>& listed : {std::vector<std::int32_t>{}, {2, 3}, {4}}) {
        context->catalogueEntryIds = listed;
        EncounterPreviewModeController* preview = MakePreview(3, 0);
        ASSERT_NE(preview, nullptr);
        // Set before the encounter starts, and different from the entry's own stage 1, so the two
        // sources can be told apart.
        preview->screen->defaultStage = 7;
        preview->StartEncounter();
        ASSERT_TRUE(host.RunUntil([&] { return set->CurrentState() == 6; }, 120));
        const auto& battle = root->GetParameters();
        ASSERT_NE(battle, nullptr);
        const bool named = std::find(listed.begin(), listed.end(), 3) != listed.end();
        EXPECT_EQ(battle->GetInt(game::BattleParameters::kStageId, 0), named ? 1 : 7) << listed.size();
        // The set changes at the switch point, before the transition has ended. It is run to its
        // end here because the next round plays on the same manager.
        ASSERT_TRUE(
            host.RunUntil([] { return game::BattleTransitionManager::Instance().IsFinished(); }, 240));
        // Takes the set out of state 6, so the next round's wait for that state can't end on this
        // round's change.
        root->ChangeSetState(EncounterPreviewModeController::kOwnState, nullptr);
        Frames(2);
    }
    // The singleton outlives the test, so the context is taken out again for the tests that
    // follow.
    game::SharedContext::Instance().SetCurrent(nullptr);
}

TEST_F(EncounterPreviewModeControllerTest, BackGoesToTheViewerAfterTheFadeWithTheMatchingNodeOrNone) {
    game::ChartNode* node = AddNode(4);
    // Entry 4 matches the node added above and hands it to the viewer. Entry 9 matches none, and
    // the viewer is handed null while the change of state goes on as usual.
    for (const std::int32_t entry : {4, 9}) {
        EncounterPreviewModeController* preview = MakePreview(entry, 0);
        ASSERT_NE(preview, nullptr);
        // Gives the fader a new run of its own before going back, so the second round doesn't
        // begin with the fader as the first one left it.
        fader->CrossFade(0.0f);
        Frames(2);
        preview->GoBack();
        Frames(3);
        EXPECT_EQ(set->CurrentState(), EncounterPreviewModeController::kOwnState) << "the fade comes first";
        ASSERT_TRUE(host.RunUntil([&] { return set->CurrentState() == 4; }, 120));
        EXPECT_TRUE(fader->IsAtTarget());
        EXPECT_FALSE(preview->screen->IsOpen());
        const auto& back = root->GetParameters();
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetInt(game::ChartSetKeys::kViewMode, 0), 5) << "the viewer keeps its mode";
        EXPECT_EQ(back->Get<game::ChartNode*>(game::ChartSetKeys::kSelectedRecord),
                  entry == 4 ? node : nullptr);
        // No node list is handed over, only the node and the mode.
        EXPECT_EQ(back->GetObjectAs<std::vector<game::ChartNode*>>(game::ChartSetKeys::kRecordList), nullptr);
    }
}

// The content's x and y are divided by the factor: 2 / 0.5 = 4 and 3 / 0.5 = 6. Multiplied by the
// parent's 0.5 they come out at 2 and 3 again. Depth is left alone on both objects.
TEST_F(EncounterPreviewModeControllerTest, TheTransitionObjectIsScaledAndItsContentKeepsItsSize) {
    eng::GameObject* object = eng::GameObject::Create("Transition");
    // The child is given the name the controller declares for the content that keeps its size.
    eng::GameObject* content = eng::GameObject::Create(EncounterPreviewModeController::kKeptSizeChild);
    content->transform()->SetParent(object->transform(), false);
    content->transform()->set_localScale({2.0f, 3.0f, 5.0f});
    EncounterPreviewModeController::ScaleTransitionObject(object, 0.5f);
    EXPECT_EQ(object->transform()->localScale(), (eng::Vector3{0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(content->transform()->localScale(), (eng::Vector3{4.0f, 6.0f, 5.0f}));
}

// Back lets go of the device camera the preview's camera mode started: stopped, its texture gone, and the
// handler dropped from the set.
TEST_F(EncounterPreviewModeControllerTest, BackStopsTheCameraAndDropsIt) {
    // Declares one device, so that the request below has a camera to start.
    eng::WebCamTexture::SetDevices({eng::WebCamDevice{"Fake camera", false}});
    EncounterPreviewModeController* preview = MakePreview(4, 0);
    ASSERT_NE(preview, nullptr);
    preview->SetCameraCapture(
        std::make_shared<game::CameraCapture>(nullptr, 0, 0, false, nullptr, nullptr, nullptr));
    ASSERT_TRUE(preview->GetCameraCapture()->Request(preview));
    // The reference doesn't keep the texture alive and turns false once it is destroyed, which
    // lets the test watch it go.
    const eng::Ref<eng::WebCamTexture> texture(preview->GetCameraCapture()->texture());
    ASSERT_TRUE(texture && texture->isPlaying());
    preview->GoBack();
    EXPECT_EQ(preview->GetCameraCapture(), nullptr);
    // Stopping takes effect at once, but the texture still exists here. It is gone only after the
    // next frame, so the order of these checks matters.
    ASSERT_TRUE(texture);
    EXPECT_FALSE(texture->isPlaying()) << "the camera is stopped";
    Frames(1);
    EXPECT_FALSE(texture) << "and its texture goes";
}

}  // namespace

// The record viewer's model preview as the running game shows it: the title's Scenes entry to scene set B,
// decide on the record list's first foe opens its record, whose preview is camera 5's picture drawn on the
// viewer's wave strip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/render/Camera.h"
#include "game/app/PlayScriptOptions.h"
#include "game/battle/effects/BattleSpriteActor.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/chartset/RecordViewerController.h"
#include "support/EngineTest.h"

namespace {

class RecordPreviewPlayTest : public EngineTest {};

TEST_F(RecordPreviewPlayTest, TheRecordsPreviewIsCameraFivesPictureOnAFlatWaveStrip) {
    const play_script::PlayScript script =
        play_script::Read(testing_support::SourceRoot() / "apps/kestrel/input/title_scene_b_battle.txt");
    std::vector<std::string> warnings;
    play_script::Start(host, script, warnings);

    game::RecordViewerController* viewer = nullptr;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            viewer = eng::FindObjectOfType<game::RecordViewerController>();
            return viewer != nullptr && viewer->CurrentState() == 3 && viewer->PreviewInstance() != nullptr;
        },
        900))
        << "decide on the record list's first foe never opened its record";
    auto* actor = dynamic_cast<game::BattleSpriteActor*>(viewer->previewRenderer.get());
    ASSERT_NE(actor, nullptr) << "the viewer's preview is a screen picture actor";
    game::WaveStripMesh* strip = actor->GetStripMesh();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->rows, 256);
    EXPECT_EQ(strip->GetMesh()->vertices().size(), 4u * 256u + 4u);
    EXPECT_EQ(strip->GetMesh()->triangles().size(), 6u * 2u * 256u);
    // The viewer's frames update the strip; no wave values are set, so its rows stay flat.
    EXPECT_EQ(strip->GetMesh()->vertices()[0].x, -static_cast<float>(strip->width / 2));
    EXPECT_EQ(strip->GetMesh()->vertices()[4 * 255].x, strip->GetMesh()->vertices()[0].x);
    eng::Camera* camera = game::CameraManager::Instance()->GetCamera05().get();
    ASSERT_NE(camera->targetTexture(), nullptr);
    EXPECT_EQ(camera->targetTexture()->width(), 512);
    EXPECT_EQ(camera->targetTexture()->height(), 256);
    play_script::Clear(script);
}

}  // namespace

// Tap walking chosen in the running game: on a touch device with the key-driven menus the keys of the input
// script start a new game, open the field menu's options page and turn its tap-to-move row on; back on the
// field the script's finger taps the elder, the touch marker and the route show, and the player walks up to
// her.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "game/app/BootTestSupport.h"
#include "game/app/PlayScriptOptions.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldTouchMarker.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "game/field/view/TapMoveHandler.h"
#include "game/ui/message/MessageWindow.h"
#include "support/EngineTest.h"

namespace {

using game::FieldMapController;

class TapMoveOptionPlayTest : public EngineTest {
protected:
    TapMoveOptionPlayTest() { FieldMapController::SetTapToMove(false); }
    ~TapMoveOptionPlayTest() override { FieldMapController::SetTapToMove(false); }
};

TEST_F(TapMoveOptionPlayTest, TheOptionsPagesRowTurnsTapWalkingOnAndATapShowsTheMarkerAndRoute) {
    const std::filesystem::path path =
        testing_support::SourceRoot() / "apps/kestrel/input/options_tap_to_move.txt";
    const play_script::PlayScript script = play_script::Read(path);
    ASSERT_EQ(script.options.platform, eng::RuntimePlatform::Android);
    std::vector<std::string> warnings;
    play_script::Start(host, script, warnings);
    FieldMapController* map = nullptr;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
            map = scene != nullptr ? scene->GetMapController() : nullptr;
            return map != nullptr && map->GetPlayer() != nullptr && eng::Time::frameCount() >= 1650;
        },
        1800))
        << "the new game never came back to the field";
    EXPECT_TRUE(FieldMapController::IsTapToMove()) << "the options page's row turned tap walking on";
    auto* tap = dynamic_cast<game::TapMoveHandler*>(map->GetControlHandler(FieldMapController::kTapMoveSlot));
    ASSERT_NE(tap, nullptr);
    EXPECT_TRUE(tap->IsActive()) << "a touch device set to tap walks by taps";

    // The elder stands on tile (6, 4), where the script's finger comes down for two frames from frame 1660.
    const eng::Vector3 world = map->TileToWorld({6.0f, 4.0f, 0.0f});
    const eng::Vector3 layer = game::CameraManager::Instance()->GetCamera00()->WorldToScreenPoint(world);
    const eng::Vector2 screen = game::ScreenManager::Instance().LayerToScreenPosition({layer.x, layer.y}, 1);
    EXPECT_NEAR(screen.x, 432.0f, 8.0f) << "the script's tap is on the elder's tile";
    EXPECT_NEAR(screen.y, 1104.0f, 8.0f) << "the script's tap is on the elder's tile";
    ASSERT_LT(eng::Time::frameCount(), 1660) << "the field came back after the script's tap";
    bool markerShown = false;
    bool routed = false;
    bool talking = false;
    for (int i = 0; i < 600 && !talking; ++i) {
        host.RunFrame();
        for (const game::FieldTouchMarker* marker : eng::FindObjectsOfType<game::FieldTouchMarker>())
            markerShown = markerShown || marker->IsShowing();
        routed = routed || !tap->GetRoute().empty();
        talking = game::MessageWindow::HasInstance() && game::MessageWindow::Instance() != nullptr &&
                  game::MessageWindow::Instance()->IsOpen();
    }
    EXPECT_TRUE(markerShown) << "the touch marker on the elder's tile";
    EXPECT_TRUE(routed) << "a route planned and shown";
    EXPECT_TRUE(talking) << "the elder's talk";
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

}  // namespace

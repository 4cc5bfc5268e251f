// The field HUD in the running game: a new game enters Emberford, and the HUD is loaded and laid out with it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Find.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/app/BootTestSupport.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/render/MapGraphics.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "support/EngineTest.h"
#include "support/SourceRoot.h"

namespace {

std::string FieldHudPlayReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class FieldHudPlayTest : public EngineTest {};

TEST_F(FieldHudPlayTest, TheFieldComesUpWithItsHudInModeZeroOverItsOwnMapTexture) {
    std::vector<std::string> warnings;
    eng::InputScript::Current().Merge(eng::InputScript::Parse(
        FieldHudPlayReadText(testing_support::SourceRoot() / "apps/kestrel/input/title_new_game.txt"), 1000,
        warnings));
    boot_test::Boot(host);
    const auto fieldUp = [] {
        auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
        const game::FieldMapController* map = scene != nullptr ? scene->GetMapController() : nullptr;
        return map != nullptr && map->GetCurrentMap() != nullptr && game::MapGraphics::HasInstance() &&
               game::MapGraphics::Instance()->IsReady();
    };
    ASSERT_TRUE(host.RunUntil(fieldUp, 1000)) << "the new game never entered the field with its HUD";
    Frames(5);
    const game::MapGraphics& hud = *game::MapGraphics::Instance();
    EXPECT_EQ(hud.GetHudMode(), 0);
    EXPECT_EQ(hud.GetMarkerCount(), 3u) << "Emberford's three points";
    EXPECT_EQ(hud.minimapWindow->targets.size(), 3u);
    ASSERT_TRUE(hud.minimapWindow) << "the minimap prefab made its window";
    ASSERT_TRUE(hud.mapWindow) << "the map window prefab made its window";
    ASSERT_TRUE(hud.areaPanel && hud.thirdWindow && hud.fourthWindow);
    // The minimap sits on its first anchor (the layout option is on once the HUD is built).
    EXPECT_EQ(hud.GetMinimapHolder()->parent(), hud.layoutRoot->anchors[0].first.get());
    EXPECT_EQ(hud.windows[1]->transform()->parent(), hud.layoutRoot->anchors[1].first.get());
    EXPECT_TRUE(hud.windows[1]->IsShown() && hud.windows[3]->IsShown());
    EXPECT_FALSE(hud.windows[9]->IsShown());
    const eng::Camera* mapCamera = game::CameraManager::Instance()->GetCamera(13).get();
    if (hud.GetMapCameraTexture())
        EXPECT_EQ(mapCamera->targetTexture(), hud.GetOwnMapTexture());
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

}  // namespace

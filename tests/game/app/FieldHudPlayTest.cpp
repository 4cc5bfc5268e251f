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
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/app/BootTestSupport.h"
#include "game/app/MainSceneRoot.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/render/MapGraphics.h"
#include "game/field/render/MapGraphicsSceneRoot.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/scenes/MainSceneSetController.h"
#include "game/ui/managers/MapTracker.h"
#include "game/ui/managers/SwitchToggle.h"
#include "game/ui/widgets/NoticePanel.h"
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
    // The markers came from Emberford's map row and range, with its picture requested.
    ASSERT_NE(hud.GetMarkerSet(), nullptr);
    EXPECT_TRUE(hud.GetMarkerSet()->finished);
    ASSERT_TRUE(hud.GetMarkerSet()->pictureRequest);
    EXPECT_EQ(hud.GetMarkerSet()->pictureRequest->name, "emberford");
    EXPECT_EQ(hud.GetMapGroupId(), 1);
    EXPECT_EQ(hud.minimapWindow->backgroundName, "emberford") << "the picture came in";
    EXPECT_NE(hud.minimapWindow->backgroundSprite.get(), nullptr);
    // The minimap's player marker stands on the player's tile of the area drawing once the field runs.
    auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
    ASSERT_TRUE(host.RunUntil([scene] { return scene->IsSceneState(3); }, 600));
    Frames(2);
    const game::FieldMapController* map = scene->GetMapController();
    const game::FieldActor* player = map->GetPlayer();
    ASSERT_NE(player, nullptr);
    const eng::Vector3 tile = map->WorldToTile(player->transform()->position());
    eng::Vector3 drawn;
    game::MapTracker::TileToMapPosition(drawn, tile.x, tile.y, static_cast<float>(map->GetMapWidth()),
                                        static_cast<float>(map->GetMapHeight()));
    ASSERT_TRUE(hud.minimapWindow->playerPoint);
    EXPECT_FLOAT_EQ(hud.minimapWindow->playerPoint->position.x, drawn.x);
    EXPECT_FLOAT_EQ(hud.minimapWindow->playerPoint->position.y, drawn.y);
    // Window 5 mirrors the player's look.
    const auto* window5 = dynamic_cast<const game::ModeWindow*>(hud.windows[5].get());
    ASSERT_NE(window5, nullptr);
    const auto* look = player->GetComponentInChildren<eng::SpriteRenderer>();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(window5->sprite.get(), look->sprite());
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

TEST_F(FieldHudPlayTest, TheHudsSwitchesShowTheirNoticesAndSwitchTheFollowingMapAndTheMarkers) {
    std::vector<std::string> warnings;
    eng::InputScript::Current().Merge(eng::InputScript::Parse(
        FieldHudPlayReadText(testing_support::SourceRoot() / "apps/kestrel/input/title_new_game.txt"), 1000,
        warnings));
    boot_test::Boot(host);
    game::FieldSceneController* scene = nullptr;
    ASSERT_TRUE(host.RunUntil(
        [&scene] {
            scene = eng::FindObjectOfType<game::FieldSceneController>();
            return scene != nullptr && scene->IsSceneState(3);
        },
        1000));
    Frames(2);
    game::MapGraphics& hud = *game::MapGraphics::Instance();
    ASSERT_TRUE(hud.firstSwitch && hud.secondSwitch && hud.noticePanel);
    eng::GameObject* container = hud.layoutRoot->mapWindowContainer.get();
    ASSERT_NE(container, nullptr);
    const game::NoticePanel& notice = *hud.noticePanel;
    const auto noticeShown = [&notice] { return notice.gameObject()->activeSelf(); };
    ASSERT_FALSE(container->activeSelf());
    ASSERT_TRUE(hud.AreMarkersShown());
    ASSERT_FALSE(noticeShown());

    // The player turns the first switch on: its notice, and the map window follows the party's map.
    hud.firstSwitch->Press();
    EXPECT_TRUE(hud.firstSwitch->IsOn());
    EXPECT_TRUE(noticeShown());
    EXPECT_EQ(notice.label->text(), "The map follows the party.");
    EXPECT_TRUE(container->activeSelf());
    ASSERT_TRUE(hud.mapWindow);
    EXPECT_EQ(hud.mapWindow->iconSource, hud.GetFieldMapInfo());
    // And off again: the notice goes, the map window keeps the field map and its container hides.
    hud.firstSwitch->Press();
    EXPECT_FALSE(noticeShown());
    EXPECT_FALSE(container->activeSelf());
    EXPECT_EQ(hud.mapWindow->iconSource, hud.GetFieldMapInfo());

    // Code turns the markers off: no notice, the markers hide all the same.
    hud.secondSwitch->Set(false);
    EXPECT_FALSE(noticeShown());
    EXPECT_FALSE(hud.AreMarkersShown());
    // The player turns them on: the second notice, the markers back.
    hud.secondSwitch->Press();
    EXPECT_TRUE(noticeShown());
    EXPECT_EQ(notice.label->text(), "Markers are shown on the map.");
    EXPECT_TRUE(hud.AreMarkersShown());
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

TEST_F(FieldHudPlayTest, TheHudIsTheMapGraphicsScenesWhoseRootSetsItUpAndStepsItInStates3And11Only) {
    std::vector<std::string> warnings;
    eng::InputScript::Current().Merge(eng::InputScript::Parse(
        FieldHudPlayReadText(testing_support::SourceRoot() / "apps/kestrel/input/title_new_game.txt"), 1000,
        warnings));
    boot_test::Boot(host);
    game::MapGraphicsSceneRoot* root = nullptr;
    ASSERT_TRUE(host.RunUntil(
        [&root] {
            root = eng::FindObjectOfType<game::MapGraphicsSceneRoot>();
            return root != nullptr && root->IsStarted() && game::MapGraphics::Instance()->IsReady();
        },
        1000))
        << "the map graphics scene's start-up ran on the main scene root's runner";
    // The display lives in the main set's third scene, not in the field's: one display, set up by its root.
    EXPECT_EQ(root->GetSceneName(), game::MainSceneSetController::Data().sceneNames[2]);
    const game::MapGraphics& hud = *game::MapGraphics::Instance();
    EXPECT_EQ(hud.transform()->root(), root->transform());
    EXPECT_EQ(eng::FindObjectsOfType<game::MapGraphics>().size(), 1u);
    auto* field = eng::FindObjectOfType<game::FieldSceneController>();
    ASSERT_NE(field, nullptr);
    EXPECT_NE(hud.transform()->root(), field->transform()->root());
    EXPECT_TRUE(hud.IsPresent());
    ASSERT_TRUE(root->canvas);
    EXPECT_EQ(root->canvas->gameObject(), hud.gameObject()) << "the display is on the scene's canvas";
    EXPECT_EQ(root->canvas->worldCamera(), game::CameraManager::Instance()->GetCamera(2).get())
        << "the UI camera";

    // Frame by frame: the display steps once in each frame the main set stays in state 3 (or 11), never in
    // a frame it stays in another state (the opening's message states, the first map's state 1).
    const auto mainState = [] {
        auto* main = eng::FindObjectOfType<game::MainSceneRoot>();
        return main != nullptr && main->ready ? main->GetMainSceneStateTyped() : -1;
    };
    int stepped = 0;
    int held = 0;
    for (int frame = 0; frame < 900 && (stepped < 30 || held < 30); ++frame) {
        const int before = mainState();
        const int count = hud.GetUpdateCount();
        Frames(1);
        if (mainState() != before)
            continue;
        const bool shows = before == 3 || before == 11;
        EXPECT_EQ(hud.GetUpdateCount() - count, shows ? 1 : 0) << "main state " << before;
        (shows ? stepped : held) += 1;
    }
    EXPECT_GE(stepped, 30) << "frames in state 3";
    EXPECT_GE(held, 30) << "frames in other states";
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

}  // namespace

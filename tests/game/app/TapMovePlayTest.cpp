// Walking by tapping in the running game: on a touch device set to walk by taps, the title's keys start a
// new game, then a finger taps the elder in Emberford; the player walks up to her and her talk begins.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "game/app/BootTestSupport.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "game/field/view/TapMoveHandler.h"
#include "game/ui/message/MessageWindow.h"
#include "support/EngineTest.h"

namespace {

using game::FieldMapController;

std::string TapMovePlayReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class TapMovePlayTest : public EngineTest {
protected:
    TapMovePlayTest() {
        eng::Application::set_platform(eng::RuntimePlatform::Android);
        FieldMapController::SetTapToMove(true);
    }
    ~TapMovePlayTest() override { FieldMapController::SetTapToMove(false); }

    // Boots with the title's keys and steps until the field is up on Emberford, plus a little.
    FieldMapController* BootToTown() {
        const std::filesystem::path script =
            testing_support::SourceRoot() / "apps/kestrel/input/title_new_game.txt";
        std::vector<std::string> warnings;
        eng::InputScript::Current().Merge(
            eng::InputScript::Parse(TapMovePlayReadText(script), 1000, warnings));
        boot_test::Boot(host);
        for (int i = 0; i < 1000; ++i) {
            host.RunFrame();
            auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
            FieldMapController* map = scene != nullptr ? scene->GetMapController() : nullptr;
            if (map != nullptr && map->GetPlayer() != nullptr && map->GetCurrentMap() != nullptr &&
                eng::Time::frameCount() >= 950)
                return map;
        }
        return nullptr;
    }
    // The screen point over a world point, through camera 0 and screen layer 1.
    static eng::Vector2 ScreenOf(const eng::Vector3& world) {
        const eng::Vector3 layer = game::CameraManager::Instance()->GetCamera00()->WorldToScreenPoint(world);
        return game::ScreenManager::Instance().LayerToScreenPosition({layer.x, layer.y}, 1);
    }
    // A finger down on the point for two frames from the next frame.
    static void Tap(const eng::Vector2& screen) {
        const std::int64_t now = eng::Time::frameCount();
        eng::InputScript::Current().TouchHold(0, screen, now + 1, now + 3);
    }
};

TEST_F(TapMovePlayTest, TappingTheElderWalksThePlayerUpToHerAndStartsHerTalk) {
    FieldMapController* map = BootToTown();
    ASSERT_NE(map, nullptr) << "the new game never entered the field";
    ASSERT_EQ(map->GetCurrentMap()->GetId(), 1) << "Emberford";
    auto* tap = dynamic_cast<game::TapMoveHandler*>(map->GetControlHandler(FieldMapController::kTapMoveSlot));
    ASSERT_NE(tap, nullptr);
    ASSERT_TRUE(tap->IsActive()) << "a touch device set to tap walks by taps";

    game::FieldActor* player = map->GetPlayer();
    const eng::Vector3 start = map->WorldToTile(player->transform()->position());
    // The elder stands on tile (6, 4).
    const eng::Vector3 elder = map->TileToWorld({6.0f, 4.0f, 0.0f});
    Tap(ScreenOf(elder));
    bool talking = false;
    for (int i = 0; i < 600 && !talking; ++i) {
        host.RunFrame();
        talking = game::MessageWindow::HasInstance() && game::MessageWindow::Instance() != nullptr &&
                  game::MessageWindow::Instance()->IsOpen();
    }
    EXPECT_TRUE(talking) << "the elder's talk";
    const eng::Vector3 end = map->WorldToTile(player->transform()->position());
    EXPECT_NE(end, start) << "the player walked";
    EXPECT_EQ(std::fabs(end.x - 6.0f) + std::fabs(end.y - 4.0f), 1.0f)
        << "beside the elder, at " << end.x << ", " << end.y;
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

TEST_F(TapMovePlayTest, ATappedTileIsWalkedToAndTheOwnTileIsRejected) {
    FieldMapController* map = BootToTown();
    ASSERT_NE(map, nullptr) << "the new game never entered the field";
    game::FieldActor* player = map->GetPlayer();
    const eng::Vector3 start = map->WorldToTile(player->transform()->position());
    const eng::Vector3 goal{start.x - 3.0f, start.y - 2.0f, 0.0f};
    Tap(ScreenOf(map->TileToWorld(goal)));
    for (int i = 0; i < 300; ++i)
        host.RunFrame();
    EXPECT_EQ(map->WorldToTile(player->transform()->position()), goal);

    // The player's own tile has no route: the reject effect, and nothing walks.
    auto* tap = dynamic_cast<game::TapMoveHandler*>(map->GetControlHandler(FieldMapController::kTapMoveSlot));
    ASSERT_NE(tap, nullptr);
    Tap(ScreenOf(map->TileToWorld(goal)));
    host.RunFrame();
    host.RunFrame();
    EXPECT_TRUE(tap->IsEffectPlaying()) << "the reject effect";
    for (int i = 0; i < 60; ++i)
        host.RunFrame();
    EXPECT_EQ(map->WorldToTile(player->transform()->position()), goal);
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

// The Lantern Shrine's two floors: from the lower floor below the inner stairs, a tap on the west gallery
// (the upper floor) walks the player up the stairs, where the stairs' head puts it on the upper floor, and on
// to the tapped tile.
TEST_F(TapMovePlayTest, TappingTheShrinesUpperFloorFromTheLowerClimbsTheInnerStairs) {
    FieldMapController* map = BootToTown();
    ASSERT_NE(map, nullptr) << "the new game never entered the field";
    auto request = std::make_shared<game::MapLoadRequest>();
    request->SetDestination(3, 0, 0);
    ASSERT_NE(map->GetHost(), nullptr);
    map->GetHost()->RequestMapChangeDefault(request);
    ASSERT_TRUE(host.RunUntil(
        [&] {
            auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
            map = scene != nullptr ? scene->GetMapController() : nullptr;
            return map != nullptr && map->GetCurrentMap() != nullptr && map->GetCurrentMap()->GetId() == 3 &&
                   map->GetPlayer() != nullptr;
        },
        1200))
        << "the party never reached the shrine";
    for (int i = 0; i < 60; ++i)
        host.RunFrame();
    // The player on the lower floor, on the tile below the stairs' foot (3, 10).
    game::FieldActor* player = map->GetPlayer();
    ASSERT_EQ(player->gameObject()->layer(), 9) << "on the lower floor";
    const eng::Vector3 below = map->TileToWorld({3.0f, 11.0f, 0.0f});
    player->transform()->set_position({below.x, below.y, player->transform()->position().z});
    host.RunFrame();
    const std::vector<game::RouteGrid> floors = map->GetFloorGrids({2, 4, 0});
    ASSERT_EQ(floors.size(), 3u);
    EXPECT_EQ(floors[0].At(2, 4), 0) << "the gallery is not the lower floor's";
    EXPECT_NE(floors[1].At(2, 4), 0);
    EXPECT_EQ(floors[2].At(2, 4), 0) << "the shrine has no third floor";

    const eng::Vector3 gallery = map->TileToWorld({2.0f, 4.0f, 1.0f});
    Tap(ScreenOf({gallery.x, gallery.y, 0.0f}));
    host.RunFrame();
    host.RunFrame();
    auto* tap = dynamic_cast<game::TapMoveHandler*>(map->GetControlHandler(FieldMapController::kTapMoveSlot));
    ASSERT_NE(tap, nullptr);
    for (int i = 0; i < 600 && (player->IsMoving() || i < 5); ++i)
        host.RunFrame();
    host.RunFrame();
    EXPECT_FALSE(tap->HasArrivalAction()) << "the walk has ended";
    EXPECT_EQ(map->WorldToTile(player->transform()->position()), (eng::Vector3{2, 4, 0}));
    EXPECT_EQ(player->gameObject()->layer(), 10) << "the stairs' head put the player on the upper floor";
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

}  // namespace

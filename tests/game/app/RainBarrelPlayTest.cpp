// Emberford's rain barrel as the running game plays it: acting on it starts its event, whose map object
// actions go through the field's move sequencer: the player's map action squares her on her tile, the
// approach turns her to the tile beside the barrel and walks her there, and the last map action turns her
// to face down. The field is back in its event state while the event goes on and walks again at its end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "game/app/BootTestSupport.h"
#include "game/event/manager/EventManager.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "game/field/view/MapObjectActionRunner.h"
#include "support/EngineTest.h"

namespace {

class RainBarrelPlayTest : public EngineTest {};

bool EventRunning(const std::string& name) {
    return game::EventManager::HasInstance() && game::EventManager::Instance()->IsRunning() &&
           game::EventManager::Instance()->GetCurrentEventName() == name;
}

TEST_F(RainBarrelPlayTest, ItsEventSquaresThePlayerStepsHerBesideTheBarrelAndTurnsHerDown) {
    boot_test::ConsoleLines log;
    log.Attach(console());
    // New Game as the host's input script chooses it.
    std::vector<std::string> warnings;
    eng::InputScript::Current().Merge(eng::InputScript::Parse(
        "tap Return 130\ntap Space 300\nhold UpArrow 330 400\ntap DownArrow 420\ntap Return 440\n", 1100,
        warnings));
    boot_test::Boot(host);
    game::FieldSceneController* scene = nullptr;
    game::FieldMapController* map = nullptr;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            scene = eng::FindObjectOfType<game::FieldSceneController>();
            map = scene != nullptr ? scene->GetMapController() : nullptr;
            return map != nullptr && map->GetCurrentMap() != nullptr && scene->IsWalking() &&
                   !game::EventManager::Instance()->IsRunning();
        },
        1500))
        << "the new game never walked Emberford after its opening";
    game::FieldActor* player = map->GetPlayer();
    ASSERT_NE(player, nullptr);
    auto* runner = dynamic_cast<game::MapObjectActionRunner*>(map->GetHost()->GetMoveSequencer());
    ASSERT_NE(runner, nullptr) << "the field's move sequencer is the action runner";

    // Below the barrel (tile (3, 8)), facing it (up), and decide.
    const eng::Vector3 at = player->transform()->position();
    const eng::Vector3 below = map->TileToWorld({3.0f, 9.0f, 0.0f});
    player->Place({below.x, below.y, at.z}, player->gameObject()->layer(), 1);
    host.RunFrames(2);
    ASSERT_EQ(map->WorldToTile(player->transform()->position()), (eng::Vector3{3, 9, 0}));
    const auto frame = static_cast<int>(eng::Time::frameCount());
    eng::InputScript::Current().Merge(
        eng::InputScript::Parse("tap Return " + std::to_string(frame + 5) + "\n", frame + 100, warnings));
    ASSERT_TRUE(host.RunUntil([] { return EventRunning("rain_barrel"); }, 300))
        << "deciding below the barrel never started its event";

    bool heldWhileMoving = true;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            if (runner->IsBusy() && scene->IsWalking())
                heldWhileMoving = false;
            return !EventRunning("rain_barrel");
        },
        900))
        << "the barrel's event never ended";
    EXPECT_TRUE(heldWhileMoving) << "the field does not walk while an action of the event runs";
    EXPECT_EQ(map->WorldToTile(player->transform()->position()), (eng::Vector3{4, 9, 0}))
        << "the approach walked her to the tile right of where she stood";
    EXPECT_EQ(player->GetFacing(), (eng::Vector3{0.0f, -1.0f, 0.0f})) << "the last map action turns her down";
    EXPECT_EQ(runner->GetLastActionKind(), 2);
    ASSERT_TRUE(host.RunUntil([&] { return scene->IsWalking(); }, 120)) << "the field walks again";
    EXPECT_FALSE(log.Contains("MapObjectActionRunner")) << log.All();
    EXPECT_FALSE(log.Contains("did not start the action")) << log.All();
}

}  // namespace

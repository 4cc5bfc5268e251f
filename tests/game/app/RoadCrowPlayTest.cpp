// The crow of Mistwood Road as the running game plays it: the party stands still on the road, and after
// thirty seconds unseen the crow comes into view 288 pixels to one side of the player, sweeps across past it
// and vanishes once it is 288 pixels away on the other side, to wait unseen again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/app/BootTestSupport.h"
#include "game/app/PlayScriptOptions.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/field/movement/FieldMoveManager.h"
#include "game/field/movement/FlybyBehaviour.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "support/EngineTest.h"

namespace {

using game::FieldMapController;

constexpr std::int32_t kRoadMapId = 2;
constexpr std::int32_t kCrowId = 15;
// Values of the flyby's CurrentState; the test follows it from 1 to 2 and back to 1.
constexpr std::int32_t kWaiting = 1;
constexpr std::int32_t kPassing = 2;
// Distance along x, used for both ends of the pass: the start must lie within 1 of it, the end at
// or beyond it.
constexpr float kReach = 288.0f;

class RoadCrowPlayTest : public EngineTest {};

TEST_F(RoadCrowPlayTest, AfterThirtySecondsTheCrowSweepsPastTheStandingPlayerAndVanishes) {
    const std::filesystem::path path =
        testing_support::SourceRoot() / "apps/kestrel/input/watch_road_crow.txt";
    const play_script::PlayScript script = play_script::Read(path);
    std::vector<std::string> warnings;
    play_script::Start(host, script, warnings);

    FieldMapController* map = nullptr;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
            // Looked up afresh at each check, so `map` belongs to the scene found last and is null
            // while there is none.
            map = scene != nullptr ? scene->GetMapController() : nullptr;
            return map != nullptr && map->GetCurrentMapId() == kRoadMapId && map->GetPlayer() != nullptr &&
                   map->GetMoveManager() != nullptr;
        },
        1400))
        << "the new game never reached Mistwood Road";
    const std::int64_t arrived = eng::Time::frameCount();
    eng::GameObject* object = static_cast<game::IEventObjectProvider*>(map)->GetObject(kCrowId);
    ASSERT_NE(object, nullptr) << "the road's crow is map object 15";
    auto* crow = object->GetComponent<game::FieldActor>();
    ASSERT_NE(crow, nullptr);
    // The cast gives null both when the crow has no behaviour and when it has one of another kind,
    // so one check covers both.
    auto* flyby = dynamic_cast<game::FlybyBehaviour*>(map->GetMoveManager()->FindBehaviour(crow));
    ASSERT_NE(flyby, nullptr) << "movement kind 101 gives the crow its flyby";
    EXPECT_EQ(flyby->CurrentState(), kWaiting) << "the crow waits unseen first";
    game::FieldActor* player = map->GetPlayer();
    // A copy of the starting place; the offsets below count as distances from the player only
    // because the end of the test checks that it has not moved.
    const eng::Vector3 stand = player->transform()->position();

    ASSERT_TRUE(host.RunUntil([&] { return flyby->CurrentState() == kPassing; }, 2100))
        << "the crow never came by";
    // Thirty seconds at 60 frames each are 1800; the bound is ten lower because counting starts
    // when the wait above first sees the map, not when the crow begins to wait.
    EXPECT_GE(eng::Time::frameCount() - arrived, 1790) << "it waits thirty seconds";
    // The sign is kept, since the crow may come from either side and the crossing check needs to
    // know which.
    const float startOffset = crow->transform()->position().x - stand.x;
    EXPECT_NEAR(std::fabs(startOffset), kReach, 1.0f) << "it comes into view 288 pixels to one side";

    float nearest = std::fabs(startOffset);
    bool crossed = false;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            const float offset = crow->transform()->position().x - stand.x;
            nearest = std::min(nearest, std::fabs(offset));
            // The product is negative only on opposite sides: from -288, an offset of 12 gives
            // -3456, while -12 gives 3456. Once true, it stays true.
            crossed = crossed || offset * startOffset < 0.0f;
            // Asked last, so that the frame that ends the pass is measured too.
            return flyby->CurrentState() == kWaiting;
        },
        900))
        << "the pass never ended";
    // Offsets are sampled once per check, so the crow may step over 0 without being seen there;
    // hence a margin of 16.
    EXPECT_LT(nearest, 16.0f) << "the crow passes over the player";
    EXPECT_TRUE(crossed) << "and goes on to the other side";
    // Only a lower bound, as the last move can carry the crow past 288.
    EXPECT_GE(std::fabs(crow->transform()->position().x - stand.x), kReach) << "it vanishes 288 pixels away";
    EXPECT_EQ(player->transform()->position(), stand) << "the party stood still";
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

}  // namespace

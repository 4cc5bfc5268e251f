// The ford of Mistwood Road as the running game plays it: the player walks down into the shallow water, an
// offset zone, and is drawn three pixels lower while standing in it; one step back out it stands level again.
#include <gtest/gtest.h>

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
#include "game/field/actors/FieldCharacter.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "support/EngineTest.h"

namespace {

using game::FieldMapController;

constexpr std::int32_t kFordRoadMapId = 2;

class RoadFordPlayTest : public EngineTest {};

// The play script is the only source of input, so the test just waits for places the walk passes
// and must meet them in the script's order.
TEST_F(RoadFordPlayTest, ThePlayerIsDrawnLowerWhileStandingInTheFordAndLevelAgainOutOfIt) {
    const std::filesystem::path path =
        testing_support::SourceRoot() / "apps/kestrel/input/wade_road_ford.txt";
    const play_script::PlayScript script = play_script::Read(path);
    std::vector<std::string> warnings;
    play_script::Start(host, script, warnings);

    FieldMapController* map = nullptr;
    // The scene is looked up again on each check, as it may not exist yet. The player is part of
    // the condition because the cast below reads it.
    ASSERT_TRUE(host.RunUntil(
        [&] {
            auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
            map = scene != nullptr ? scene->GetMapController() : nullptr;
            return map != nullptr && map->GetCurrentMapId() == kFordRoadMapId && map->GetPlayer() != nullptr;
        },
        1400))
        << "the new game never reached Mistwood Road";
    auto* player = dynamic_cast<game::FieldCharacter*>(map->GetPlayer());
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->visualRoot) << "the player's body is its visual root";
    eng::Transform* body = player->visualRoot->transform();
    // The resting height is read before the player enters the water; taken in the ford, it would
    // already include the drop.
    const float level = body->localPosition().y;
    const auto tile = [&] { return map->WorldToTile(player->transform()->position()); };

    ASSERT_TRUE(host.RunUntil(
        [&] {
            // The position can map to the tile while the step is still under way, so standing
            // still is required too.
            return tile() == eng::Vector3{3, 6, 0} && !player->IsMoving();
        },
        200))
        << "the player never stood in the ford on tile (3, 6)";
    // One more frame runs before the body is read, leaving time for the offset to follow the end
    // of the step.
    host.RunFrame();
    EXPECT_FLOAT_EQ(body->localPosition().y, level - 3.0f) << "drawn three pixels lower in the water";
    EXPECT_FLOAT_EQ(body->localPosition().x, 0.0f);

    ASSERT_TRUE(host.RunUntil(
        [&] {
            // This wait starts only after tile (3, 6) was reached, so crossing (3, 5) on the way
            // down cannot pass for the return.
            return tile() == eng::Vector3{3, 5, 0} && !player->IsMoving();
        },
        200))
        << "the player never stepped back out of the ford";
    host.RunFrame();
    EXPECT_FLOAT_EQ(body->localPosition().y, level) << "level again out of the water";
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

}  // namespace

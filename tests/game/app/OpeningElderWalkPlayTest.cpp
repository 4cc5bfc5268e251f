// Elder Maren's walk in the opening scene, as the running game plays it: the new game's arrival in Emberford
// runs the opening, whose object script walks her two tiles toward Ada, turns her to Ada and walks her back
// to her tile before the scene ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "game/app/BootTestSupport.h"
#include "game/event/manager/EventManager.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "support/EngineTest.h"

namespace {

class OpeningElderWalkPlayTest : public EngineTest {};

TEST_F(OpeningElderWalkPlayTest, TheElderComesTowardAdaFacesHerAndIsBackOnHerTileWhenTheSceneEnds) {
    // The title's New Game, as the host's input script chooses it.
    std::vector<std::string> warnings;
    eng::InputScript::Current().Merge(eng::InputScript::Parse(
        "tap Return 130\ntap Space 300\nhold UpArrow 330 400\ntap DownArrow 420\ntap Return 440\n", 960,
        warnings));
    boot_test::Boot(host);
    game::FieldMapController* map = nullptr;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
            map = scene != nullptr ? scene->GetMapController() : nullptr;
            return map != nullptr && map->GetCurrentMap() != nullptr && game::EventManager::HasInstance() &&
                   game::EventManager::Instance()->IsRunning();
        },
        1200))
        << "the new game never started the opening";
    eng::GameObject* elderObject = static_cast<game::IEventObjectProvider*>(map)->GetObject(4);
    ASSERT_NE(elderObject, nullptr);
    auto* elder = elderObject->GetComponent<game::FieldActor>();
    ASSERT_NE(elder, nullptr);
    const auto tileOf = [&] { return map->WorldToTile(elder->transform()->position()); };
    EXPECT_EQ(tileOf(), (eng::Vector3{6, 4, 0}));

    // Frame by frame while the scene lasts: the farthest row she reaches and her facing there once she stops.
    float lowestRow = 4.0f;
    bool facedAda = false;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            const eng::Vector3 tile = tileOf();
            lowestRow = std::max(lowestRow, tile.y);
            // Ada stands at (12, 14), right of and below her: she turns right.
            if (tile == eng::Vector3{6, 6, 0} && !elder->IsMoving() &&
                elder->GetFacing() == eng::Vector3{1, 0, 0})
                facedAda = true;
            return !game::EventManager::Instance()->IsRunning();
        },
        1200))
        << "the opening never ended";
    EXPECT_EQ(lowestRow, 6.0f) << "two tiles down, toward Ada";
    EXPECT_TRUE(facedAda);
    EXPECT_EQ(tileOf(), (eng::Vector3{6, 4, 0})) << "back on her tile when the scene ends";
    EXPECT_FALSE(elder->IsMoving());
    EXPECT_EQ(elder->GetFacing(), (eng::Vector3{0, 1, 0})) << "facing up as she stood";
    // Her script ran without a warning or an error (the manager names the object context it was in).
    for (const eng::LogType type : {eng::LogType::Warning, eng::LogType::Error})
        EXPECT_EQ(console().Count(type, "object 0 context"), 0u);
}

}  // namespace

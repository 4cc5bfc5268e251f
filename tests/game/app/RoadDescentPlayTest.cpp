// The road's flight post as the running game plays it: decide at the post flies the road's mount down the
// descent route with the map view re-aimed for it; the screen fades to black near the end, the view's own
// values go back once it is black, and the screen clears again.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/app/BootTestSupport.h"
#include "game/app/PlayScriptOptions.h"
#include "game/event/manager/EventManager.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "game/system/input/UiFader.h"
#include "support/EngineTest.h"

namespace {

constexpr std::int32_t kDescentRoadMapId = 2;

class RoadDescentPlayTest : public EngineTest {};

TEST_F(RoadDescentPlayTest, TheFlightPostFliesTheMountDownAndPutsTheViewBackOnceTheScreenIsBlack) {
    const std::filesystem::path path =
        testing_support::SourceRoot() / "apps/kestrel/input/ride_road_descent.txt";
    const play_script::PlayScript script = play_script::Read(path);
    std::vector<std::string> warnings;
    play_script::Start(host, script, warnings);

    game::FieldMapController* map = nullptr;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
            map = scene != nullptr ? scene->GetMapController() : nullptr;
            return map != nullptr && map->GetCurrentMapId() == kDescentRoadMapId &&
                   map->GetPlayer() != nullptr;
        },
        1400))
        << "the new game never reached Mistwood Road";
    const auto& view = map->GetScriptRequests().flightView;
    const float valueA = view.valueA;
    const float valueB = view.valueB;
    const eng::Vector3 position = view.position;
    eng::GameObject* mount = static_cast<game::IEventObjectProvider*>(map)->GetObject(0);
    ASSERT_NE(mount, nullptr) << "the road's mount is map object 0";

    ASSERT_TRUE(host.RunUntil([&] { return view.valueA == 115.0f; }, 300)) << "the descent never started";
    EXPECT_EQ(view.valueB, 60000.0f);
    EXPECT_EQ(view.position, (eng::Vector3{0.0f, 141.0f, -116.0f}));
    EXPECT_EQ(view.state, (std::pair<std::int32_t, std::int32_t>{0, 6}));
    EXPECT_TRUE(game::EventManager::Instance()->IsRunning());

    // The fader finds itself black in the frame after its cover ends: the frame before the view's values go
    // back ends with the screen black.
    bool blackBefore = false;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            if (view.valueA != 115.0f)
                return true;
            blackBefore = game::UiFader::Instance()->IsAtTarget();
            return false;
        },
        400))
        << "the view was never put back";
    EXPECT_TRUE(blackBefore) << "once the screen is black";
    EXPECT_EQ(view.valueA, valueA);
    EXPECT_EQ(view.valueB, valueB);
    EXPECT_EQ(view.position, position);
    EXPECT_GT(view.headingUpdates, 200) << "the mount turned the view every frame of its four seconds";
    EXPECT_NEAR(mount->transform()->position().x, 760.0f, 1.0f) << "at the route's last keys";
    EXPECT_NEAR(mount->transform()->position().y, -152.0f, 8.0f);

    ASSERT_TRUE(host.RunUntil([] { return !game::EventManager::Instance()->IsRunning(); }, 120))
        << "the event never ended";
    ASSERT_TRUE(host.RunUntil([] { return game::UiFader::Instance()->IsTransparent(); }, 60))
        << "the screen never cleared";
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

}  // namespace

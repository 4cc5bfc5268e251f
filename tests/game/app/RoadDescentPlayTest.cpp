// The road's flight post as the running game plays it: decide at the post flies the road's mount down the
// descent route with the map view re-aimed for it; the screen fades to black near the end, the view's own
// values go back once it is black, and the screen clears again. Before the flight the ride's guide shows its
// title and two pages, turned and closed with Return; the flight view's altitude and heading are kept in
// script integers 8:0 and 8:1 and set again once the view's own values are back.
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
#include "game/state/script/ScriptVariables.h"
#include "game/system/input/UiFader.h"
#include "game/ui/managers/GuideWindowManager.h"
#include "support/EngineTest.h"

namespace {

constexpr std::int32_t kDescentRoadMapId = 2;

class RoadDescentPlayTest : public EngineTest {
protected:
    // Plays ride_road_descent.txt until the party stands on Mistwood Road; the road's map controller.
    game::FieldMapController* ReachRoad() {
        const std::filesystem::path path =
            testing_support::SourceRoot() / "apps/kestrel/input/ride_road_descent.txt";
        const play_script::PlayScript script = play_script::Read(path);
        std::vector<std::string> warnings;
        play_script::Start(host, script, warnings);
        game::FieldMapController* map = nullptr;
        const bool reached = host.RunUntil(
            [&] {
                auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
                map = scene != nullptr ? scene->GetMapController() : nullptr;
                return map != nullptr && map->GetCurrentMapId() == kDescentRoadMapId &&
                       map->GetPlayer() != nullptr;
            },
            1400);
        return reached ? map : nullptr;
    }
};

TEST_F(RoadDescentPlayTest, TheFlightPostFliesTheMountDownAndPutsTheViewBackOnceTheScreenIsBlack) {
    game::FieldMapController* map = ReachRoad();
    ASSERT_NE(map, nullptr) << "the new game never reached Mistwood Road";
    const auto& view = map->GetScriptRequests().flightView;
    const float valueA = view.valueA;
    const float valueB = view.valueB;
    const eng::Vector3 position = view.position;
    eng::GameObject* mount = static_cast<game::IEventObjectProvider*>(map)->GetObject(0);
    ASSERT_NE(mount, nullptr) << "the road's mount is map object 0";

    ASSERT_TRUE(host.RunUntil([&] { return view.valueA == 115.0f; }, 400)) << "the descent never started";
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

TEST_F(RoadDescentPlayTest, TheRideGuideShowsItsPagesUntilClosedAndTheFlightViewIsKeptAndSetAgain) {
    game::FieldMapController* map = ReachRoad();
    ASSERT_NE(map, nullptr) << "the new game never reached Mistwood Road";
    const auto& view = map->GetScriptRequests().flightView;
    const float altitude = view.altitude;
    const float heading = view.heading;
    ASSERT_NE(altitude, 1.0f) << "the road's view starts away from the flight's altitude";

    ASSERT_TRUE(host.RunUntil(
        [] {
            // The guide sequence holds the guide (busy) a few updates before it opens it.
            return game::GuideWindowManager::HasInstance() &&
                   game::GuideWindowManager::Instance()->IsBusy() &&
                   game::GuideWindowManager::Instance()->GuideId() == 1;
        },
        300))
        << "the ride's guide never showed";
    const eng::Ref<game::GuideWindowManager>& guide = game::GuideWindowManager::Instance();
    EXPECT_EQ(guide->GuideId(), 1);
    EXPECT_EQ(guide->Title(), "Riding the Mount");
    ASSERT_EQ(guide->Pages().size(), 2u);
    EXPECT_EQ(guide->PageIndex(), 0u);
    EXPECT_NE(guide->Pages()[0].find("descent route"), std::string::npos) << guide->Pages()[0];

    ASSERT_TRUE(host.RunUntil([&] { return guide->PageIndex() == 1u; }, 60)) << "Return turns the page";
    EXPECT_TRUE(guide->IsBusy());
    EXPECT_NE(view.valueA, 115.0f) << "the mount waits while the guide shows";
    ASSERT_TRUE(host.RunUntil([&] { return !guide->IsBusy(); }, 60)) << "Return on the last page closes it";

    const game::ScriptVariables& variables = game::ScriptVariables::Instance();
    const auto saved = [&](std::int32_t index) {
        return variables.Get(game::ScriptVariableKind::VInt, index);
    };
    ASSERT_TRUE(host.RunUntil([&] { return view.valueA == 115.0f; }, 60)) << "the flight follows the guide";
    EXPECT_EQ(saved(0), static_cast<std::int32_t>(altitude * 100.0f));
    EXPECT_EQ(saved(1), static_cast<std::int32_t>(heading * 100.0f));

    // The descent flies at altitude 1 and puts back only the view's own values; the kept altitude comes back
    // with RestoreFlightView.
    EXPECT_EQ(view.altitude, 1.0f);
    ASSERT_TRUE(host.RunUntil([] { return !game::EventManager::Instance()->IsRunning(); }, 500))
        << "the event never ended";
    EXPECT_FLOAT_EQ(view.altitude, static_cast<float>(saved(0)) / 100.0f) << "the kept altitude, set again";
    EXPECT_FLOAT_EQ(view.heading, static_cast<float>(saved(1)) / 100.0f) << "the kept heading, set again";
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

}  // namespace

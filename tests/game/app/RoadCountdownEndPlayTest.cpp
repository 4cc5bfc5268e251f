// road_countdown_end.txt as the running game plays it: the road's rehearsal starts its minute's countdown,
// which the test gives an end event (the sample's countdowns name none); the countdown runs out while the
// player takes a step, and its end event waits for the step's end before it starts.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "game/app/BootTestSupport.h"
#include "game/app/PlayScriptOptions.h"
#include "game/event/manager/EventManager.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "game/system/timers/TimeLimit.h"
#include "game/system/timers/TimedEntry.h"
#include "game/system/timers/TimerManager.h"
#include "support/EngineTest.h"

namespace {

// The road's milestone event: a banner that goes on by itself.
constexpr const char* kEndEvent = "mistwood_milestone";

class RoadCountdownEndPlayTest : public EngineTest {};

TEST_F(RoadCountdownEndPlayTest, TheCountdownsEndEventWaitsForTheStepUnderWayAndThenStarts) {
    const std::filesystem::path path =
        testing_support::SourceRoot() / "apps/kestrel/input/road_countdown_end.txt";
    const play_script::PlayScript script = play_script::Read(path);
    std::vector<std::string> warnings;
    play_script::Start(host, script, warnings);
    game::TimerManager& timers = game::TimerManager::Instance();
    ASSERT_TRUE(host.RunUntil([&] { return timers.GetMainEntry() != nullptr; }, 1400))
        << "the rehearsal never started its countdown";
    const std::shared_ptr<game::TimedEntry> entry = timers.GetMainEntry();
    ASSERT_FALSE(entry->texts.has_value()) << "the rehearsal's countdown names no end event of its own";
    entry->texts = std::vector<std::string>{kEndEvent};

    game::FieldMapController* map = nullptr;
    const auto player = [&map]() -> game::FieldActor* {
        auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
        map = scene != nullptr ? scene->GetMapController() : nullptr;
        return map != nullptr ? map->GetPlayer() : nullptr;
    };
    ASSERT_TRUE(host.RunUntil([&] { return entry->timer->IsExpired(); }, 4400))
        << "the countdown never ran out";
    const std::int64_t expired = eng::Time::frameCount();
    ASSERT_NE(player(), nullptr);
    EXPECT_TRUE(player()->IsStepping()) << "the play's step is under way as the countdown runs out";
    EXPECT_FALSE(game::EventManager::Instance()->IsRunning()) << "the end event does not start mid-step";

    ASSERT_TRUE(host.RunUntil(
        [&] {
            return game::EventManager::Instance()->IsRunning() &&
                   game::EventManager::Instance()->GetCurrentEventName() == kEndEvent;
        },
        60))
        << "the end event never started";
    EXPECT_GT(eng::Time::frameCount(), expired);
    ASSERT_NE(player(), nullptr);
    EXPECT_FALSE(player()->IsStepping()) << "it starts once the step has ended";
    EXPECT_FALSE(map->GetHost()->HasPendingEvent());
    EXPECT_TRUE(host.RunUntil([] { return !game::EventManager::Instance()->IsRunning(); }, 3000))
        << "the milestone's banner goes on by itself";
}

}  // namespace

// The boot-map preload as the running game plays it: the road's tally stone ends by preloading the boot maps
// into the field scene in the background and waiting until every one is built; the map the party stands on
// is not left.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineHost.h"
#include "engine/core/Find.h"
#include "game/app/BootTestSupport.h"
#include "game/app/FieldBootMapPreload.h"
#include "game/app/PlayScriptOptions.h"
#include "game/battle/windows/MapPreloadBuilder.h"
#include "game/event/commands/BootMapPreloadSeams.h"
#include "game/event/manager/EventManager.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "game/state/save/SystemDataStore.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(BootMapPreloadPlayTest, TheTallyStoneBuildsEveryBootMapInTheBackgroundAndTheEventEndsOnceAllAreThere) {
    testing_support::TempFolder folder("kestrel-boot-preload");
    eng::EngineConfig config = testing_support::DefaultTestConfig();
    config.persistentRoot = folder.Path();
    eng::EngineHost host(config);
    const play_script::PlayScript script =
        play_script::Read(testing_support::SourceRoot() / "apps/kestrel/input/tally_system_counter.txt");
    std::vector<std::string> warnings;
    play_script::Start(host, script, warnings);
    ASSERT_TRUE(warnings.empty());
    ASSERT_TRUE(host.RunUntil([] { return boot_test::DataReady(); }, 300));
    auto preload = [] {
        return std::dynamic_pointer_cast<game::FieldBootMapPreload>(
            game::BootMapPreloadSeams::Current().preload);
    };
    ASSERT_TRUE(host.RunUntil([&] { return preload() != nullptr && preload()->IsKept(); }, 1700))
        << "the tally stone never started the preload";
    ASSERT_TRUE(host.RunUntil([] { return !game::EventManager::Instance()->IsRunning(); }, 600))
        << "the wait for the boot maps never ended";
    const std::shared_ptr<game::MapPreloadBuilder>& builder = preload()->GetBuilder();
    ASSERT_NE(builder, nullptr);
    for (const char* name : {"location.emberford", "location.mistwood_road", "location.lantern_shrine_1f"})
        EXPECT_NE(builder->Find(name), nullptr) << name << " is not built";
    // The boot list names each map more than once: the requests for a map already built still run out.
    EXPECT_TRUE(host.RunUntil([&] { return preload()->IsDone(); }, 300));
    EXPECT_EQ(host.engine().console().Count(eng::LogType::Exception), 0u);
    // The category lines of the log come as errors too; an error of its own is one without a category.
    for (const eng::LogEntry& entry : host.engine().console().entries())
        EXPECT_FALSE(entry.type == eng::LogType::Error && entry.text.rfind('[', 0) != 0) << entry.text;
    play_script::Clear(script);
}

// The sample's location 4 (the shrine's upper floor) has no map files: its load ends without a map, and the
// preload counts as done instead of waiting for it.
TEST(BootMapPreloadPlayTest, AMapWhoseFilesAreMissingEndsThePreloadWithoutIt) {
    testing_support::TempFolder folder("kestrel-boot-preload-missing");
    eng::EngineConfig config = testing_support::DefaultTestConfig();
    config.persistentRoot = folder.Path();
    eng::EngineHost host(config);
    // Only the walk onto the road: the party stands still at its entrance.
    play_script::PlayScript script =
        play_script::Read(testing_support::SourceRoot() / "apps/kestrel/input/tally_system_counter.txt");
    script.text = script.text.substr(0, script.text.find("hold UpArrow 1150"));
    std::vector<std::string> warnings;
    play_script::Start(host, script, warnings);
    ASSERT_TRUE(host.RunUntil(
        [] {
            auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
            game::FieldMapController* map = scene != nullptr ? scene->GetMapController() : nullptr;
            return map != nullptr && map->GetCurrentMapId() == 2;
        },
        1200))
        << "the new game never reached Mistwood Road";
    auto preload =
        std::dynamic_pointer_cast<game::FieldBootMapPreload>(game::BootMapPreloadSeams::Current().preload);
    ASSERT_NE(preload, nullptr);
    ASSERT_TRUE(preload->Start({4}));
    EXPECT_TRUE(host.RunUntil([&] { return preload->IsDone(); }, 900)) << "the preload waits for ever";
    EXPECT_FALSE(preload->IsLoaded("location.lantern_shrine_2f"));
    EXPECT_TRUE(host.engine().console().Contains("the preload stops")) << "the failed load is not named";
    play_script::Clear(script);
}

}  // namespace

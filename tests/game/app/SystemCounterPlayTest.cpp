// The road's tally stone as the running game plays it: decide at the stone raises two system counters and
// writes the system-data file at once, apart from the save slots; a second start on the same save folder
// reads them back from the file.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/EngineHost.h"
#include "game/app/BootTestSupport.h"
#include "game/app/PlayScriptOptions.h"
#include "game/event/manager/EventManager.h"
#include "game/state/save/SystemDataStore.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using game::SystemDataStore;

eng::EngineConfig TallyConfigOn(const std::filesystem::path& folder) {
    eng::EngineConfig config = testing_support::DefaultTestConfig();
    config.persistentRoot = folder;
    return config;
}

std::int32_t TallyCounter(std::int32_t key) {
    const auto& counters = SystemDataStore::Instance().GetRecord().counters;
    const auto found = counters.find(key);
    return found != counters.end() ? found->second : -1;
}

TEST(SystemCounterPlayTest, TheTallyStoneRaisesTwoSystemCountersThatAStartOnTheSameFolderReadsBack) {
    testing_support::TempFolder folder("kestrel-system-counter");
    {
        eng::EngineHost host(TallyConfigOn(folder.Path()));
        const play_script::PlayScript script =
            play_script::Read(testing_support::SourceRoot() / "apps/kestrel/input/tally_system_counter.txt");
        std::vector<std::string> warnings;
        play_script::Start(host, script, warnings);
        ASSERT_TRUE(warnings.empty());
        ASSERT_TRUE(host.RunUntil([] { return boot_test::DataReady(); }, 300));
        EXPECT_EQ(TallyCounter(260), -1) << "a fresh save folder holds no counters";
        ASSERT_TRUE(host.RunUntil([] { return TallyCounter(334) != -1; }, 1350))
            << "the tally stone never ran";
        EXPECT_EQ(TallyCounter(260), 1);
        EXPECT_EQ(TallyCounter(334), 2);
        EXPECT_TRUE(std::filesystem::exists(SystemDataStore::FilePath()));
        ASSERT_TRUE(host.RunUntil([] { return !game::EventManager::Instance()->IsRunning(); }, 200))
            << "the event never ended";
        EXPECT_EQ(host.engine().console().Count(eng::LogType::Exception), 0u);
        play_script::Clear(script);
    }
    // A new start on the same folder: the counters come back only from the system-data file.
    eng::EngineHost again(TallyConfigOn(folder.Path()));
    SystemDataStore::Instance().SetFromJson("");
    boot_test::Boot(again);
    ASSERT_TRUE(again.RunUntil([] { return boot_test::DataReady(); }, 300));
    EXPECT_EQ(TallyCounter(260), 1);
    EXPECT_EQ(TallyCounter(334), 2);
}

}  // namespace

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/render/Material.h"
#include "game/core/ScreenEffect.h"
#include "game/data/hooks/ProviderImplB.h"
#include "game/data/hooks/ProviderImplHookB.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/event/commands/CommandProgramSupport.h"
#include "game/system/providers/ProviderHolderB.h"

namespace membership_test {
namespace {

// A performance provider of two channels: a start keeps its channel busy until the test frees it; every call
// is written down.
class TwoChannels : public game::ProviderImplB {
public:
    std::int32_t VariantId() const override { return 1; }
    void Initialise(const std::string&) override {}
    bool IsReady() const override { return true; }
    bool IsSkipped() const override { return false; }
    std::int32_t GetValue() const override { return 0; }
    bool Request(std::int32_t) override { return true; }
    std::int32_t QueryA(std::int32_t channel) const override { return busy.contains(channel) ? 1 : 0; }
    std::int32_t QueryB(std::int32_t) const override { return 0; }
    void Submit(std::int32_t kind, std::int32_t id, std::int32_t channel) override {
        calls.push_back(fmt::format("start {} {} on {}", kind, id, channel));
        busy[channel] = true;
    }
    void CallWithTwo(std::int32_t channel, std::int32_t) override {
        calls.push_back(fmt::format("stop {}", channel));
        busy.erase(channel);
    }
    void CallWithTwoB(std::int32_t, std::int32_t) override {}
    void Tick() override {}
    void End() override {}
    std::map<std::int32_t, bool> busy;
    std::vector<std::string> calls;
};

class PerformanceCommandsTest : public CommandProgramTest {
protected:
    void SetUp() override {
        CommandProgramTest::SetUp();
        game::ScreenEffect::SetMaterial(eng::Material::Create("ScreenImage"));
        eng::GameObject::Create("Providers")->AddComponent<game::ProviderHolderB>();
        for (const std::int32_t number : {2, 5, 6})
            EventCommands::EnsureCharacterOwned(number);
        CharacterScriptHelper::TakeSnapshot();
    }
    void TearDown() override {
        game::ServiceHub::Instance().GetSideHook<game::ProviderImplHookB>().SetProvider(nullptr);
        CommandProgramTest::TearDown();
    }
    std::shared_ptr<TwoChannels> Install() {
        auto provider = std::make_shared<TwoChannels>();
        game::ServiceHub::Instance().GetSideHook<game::ProviderImplHookB>().SetProvider(provider);
        return provider;
    }
    static std::string Id(std::int32_t number) {
        return std::to_string(EventCommands::ResolveIdOrThrow(number));
    }
};

TEST_F(PerformanceCommandsTest, ASecondPerformanceOnABusyChannelWaitsAndCharacterSixUsesTheOther) {
    const auto provider = Install();
    Start({"PrepareCharacterPerformance", "StartPerformance0Character02", "StartPerformance0Character06",
           "StartPerformance2Character05"});
    Frames(1);
    // Brann starts on channel 1, character 6 on channel 2 in the same frame; character 5 waits for channel 1.
    EXPECT_EQ(provider->calls,
              (std::vector<std::string>{"start 0 " + Id(2) + " on 1", "start 0 " + Id(6) + " on 2"}));
    Frames(3);
    EXPECT_TRUE(manager->IsRunning()) << "channel 1 is still busy";
    provider->busy.erase(1);
    Frames(1);
    EXPECT_EQ(provider->calls.back(), "start 2 " + Id(5) + " on 1");

    RunToEnd({"StopCharacterPerformances"});
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(provider->calls.back(), "stop 2");
    EXPECT_EQ(provider->calls[provider->calls.size() - 2], "stop 1");
}

TEST_F(PerformanceCommandsTest, WithoutAProviderOrASnapshotCharacterTheScriptStopsNamingIt) {
    RunToEnd({"PrepareCharacterPerformance"}, 2);
    EXPECT_NE(Error().find("has no provider"), std::string::npos) << Error();

    Install();
    RunToEnd({"StartPerformance3Character09"});
    EXPECT_NE(Error().find(" 9"), std::string::npos) << Error();
}

}  // namespace
}  // namespace membership_test

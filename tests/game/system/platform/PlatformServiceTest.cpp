#include "game/system/platform/PlatformService.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/native/store/FakeStore.h"
#include "engine/native/store/StoreApi.h"
#include "engine/platform/Application.h"
#include "game/system/config/LanguageCodes.h"
#include "game/system/input/InputServiceHooks.h"
#include "game/system/platform/PlatformApiHost.h"
#include "support/EngineTest.h"

namespace {

using eng::FakeStore;
using eng::StoreInputType;
using game::PlatformService;

class PlatformServiceTest : public EngineTest {
protected:
    PlatformService& Boot(bool available) {
        FakeStore::Current().SetAvailable(available);
        auto* service = eng::GameObject::Create("Platform")->AddComponent<PlatformService>();
        service->Boot();
        return *service;
    }
    static std::size_t PlatformLines(eng::Console& console) {
        return console.Count(eng::LogType::Log, "PlatformService");
    }
};

TEST_F(PlatformServiceTest, WithoutThePlatformEveryQueryFallsBack) {
    eng::Application::set_systemLanguage(eng::SystemLanguage::German);
    PlatformService& service = Boot(false);
    EXPECT_FALSE(service.IsInitialized());
    EXPECT_FALSE(game::PlatformApiHost::IsInitialized());
    EXPECT_EQ(service.GetGameLanguage(), game::LanguageCodes::FromSystemLanguage());
    EXPECT_EQ(service.GetGameLanguage(), 5);
    EXPECT_EQ(service.GetControllerType(), PlatformService::kDefaultController);
    EXPECT_EQ(game::InputServiceHooks::Current().controllerFamily(), 1);
    EXPECT_EQ(service.GetUserId(), 0u);
    bool called = false;
    EXPECT_FALSE(service.ShowTextInput(
        "Name", "", 8, [&](const std::string&) { called = true; }, [&] { called = true; }));
    EXPECT_FALSE(service.IsCloudEnabled());
    EXPECT_EQ(service.GetCloudFileCount(), 0);
    EXPECT_EQ(service.WriteCloudFileAsync("a", "x", 1), 0u);
    EXPECT_EQ(service.GetCloudCallStatus(0), 3);
    EXPECT_EQ(service.GetStat("wins"), 0);
    EXPECT_TRUE(service.GetStats({"wins"}).empty());
    EXPECT_FALSE(service.ResetAllStats());
    Frames(2);
    EXPECT_FALSE(called);
    EXPECT_EQ(FakeStore::Current().RegisteredCallbackCount(), 0u);
}

TEST_F(PlatformServiceTest, PlatformLanguageNamesMapToGameLanguages) {
    const std::map<std::string, int> cases{
        {"japanese", 1}, {"english", 2}, {"french", 3},     {"italian", 4},     {"german", 5},
        {"spanish", 6},  {"latam", 6},   {"koreana", 7},    {"tchinese", 8},    {"schinese", 9},
        {"russian", 10}, {"thai", 11},   {"brazilian", 12}, {"portuguese", 12}, {"polish", 2},
        {"", 2},         {"German", 2},
    };
    for (const auto& [name, id] : cases)
        EXPECT_EQ(PlatformService::LanguageFromPlatformName(name), id) << "'" << name << "'";

    FakeStore::Current().SetLanguage("koreana");
    EXPECT_EQ(Boot(true).GetGameLanguage(), 7);
}

TEST_F(PlatformServiceTest, TheControllerTypeChoosesTheButtonGlyphs) {
    PlatformService& service = Boot(true);
    ASSERT_TRUE(service.IsInitialized());
    EXPECT_EQ(service.GetGameId(), 1000u);
    const std::vector<std::pair<std::optional<StoreInputType>, int>> cases{
        {std::nullopt, 1},
        {StoreInputType::XBoxOneController, 1},
        {StoreInputType::SteamController, 3},
        {StoreInputType::PS4Controller, 2},
        {StoreInputType::PS3Controller, 2},
    };
    for (const auto& [type, expected] : cases) {
        FakeStore::Current().SetController(type);
        EXPECT_EQ(service.GetControllerType(), expected);
        EXPECT_EQ(game::InputServiceHooks::Current().controllerFamily(), expected);
    }
}

TEST_F(PlatformServiceTest, TheKeyboardCallsBackOnSubmitOrCancelOnly) {
    PlatformService& service = Boot(true);
    std::vector<std::string> calls;
    auto open = [&] {
        return service.ShowTextInput(
            "Name", "Ada", 8, [&](const std::string& text) { calls.push_back("submit " + text); },
            [&] { calls.push_back("cancel"); });
    };

    FakeStore::Current().SetKeyboardAnswer(false, "");
    ASSERT_TRUE(open());
    Frames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"cancel"});

    FakeStore::Current().SetKeyboardAnswer(true, "Brann");
    ASSERT_TRUE(open());
    Frames(1);
    EXPECT_EQ(calls.back(), "submit Brann");

    FakeStore::Current().SetKeyboardTextUnreadable(true);
    ASSERT_TRUE(open());
    Frames(1);
    EXPECT_EQ(calls.back(), "cancel") << "a submitted text that cannot be read cancels";
    EXPECT_EQ(calls.size(), 3u);

    FakeStore::Current().SetKeyboardOpens(false);
    console().Clear();
    EXPECT_FALSE(open());
    EXPECT_EQ(console().Count(eng::LogType::Warning, "keyboard"), 1u);
}

TEST_F(PlatformServiceTest, StatisticsCallbacksOfAnotherGameAreIgnored) {
    FakeStore::Current().DefineStat(PlatformService::kProbeStatName, 12);
    PlatformService& service = Boot(true);
    console().Clear();
    Frames(1);
    EXPECT_EQ(console().Count(eng::LogType::Log, "statistics received"), 1u);
    EXPECT_EQ(console().Count(eng::LogType::Log, "= 12"), 1u);

    console().Clear();
    FakeStore::Current().QueueCallback(
        eng::StoreUserStatsReceived{service.GetGameId() + 1, eng::StoreResult::OK});
    FakeStore::Current().QueueCallback(
        eng::StoreUserStatsStored{service.GetGameId() + 1, eng::StoreResult::OK});
    FakeStore::Current().QueueCallback(
        eng::StoreUserAchievementStored{service.GetGameId() + 1, "first", 0, 0});
    Frames(1);
    EXPECT_EQ(PlatformLines(console()), 0u);

    FakeStore::Current().QueueCallback(
        eng::StoreUserStatsStored{service.GetGameId(), eng::StoreResult::InvalidParam});
    Frames(1);
    EXPECT_EQ(console().Count(eng::LogType::Log, "reverted"), 1u);
}

TEST_F(PlatformServiceTest, GetStatsAnswersStatisticsThenAchievementsOncePerName) {
    FakeStore::Current().DefineStat("wins", 4);
    FakeStore::Current().DefineAchievement("first", true);
    FakeStore::Current().DefineAchievement("boss", false);
    PlatformService& service = Boot(true);
    const std::map<std::string, std::int32_t> expected{{"wins", 4}, {"first", 1}, {"boss", 0}};
    EXPECT_EQ(service.GetStats({"wins", "first", "nothing", "boss", "wins"}), expected);
    service.SetAchievement("boss");
    EXPECT_EQ(FakeStore::Current().AchievementValue("boss"), true);
    EXPECT_TRUE(service.ResetAllStats());
    EXPECT_EQ(FakeStore::Current().StatValue("wins"), 0);
}

TEST_F(PlatformServiceTest, DestroyingTheServiceShutsThePlatformDown) {
    PlatformService& service = Boot(true);
    EXPECT_EQ(FakeStore::Current().RegisteredCallbackCount(), 4u);
    eng::Object::DestroyImmediate(service.gameObject());
    EXPECT_FALSE(eng::StoreApi::IsRunning());
    EXPECT_EQ(FakeStore::Current().RegisteredCallbackCount(), 0u);
    EXPECT_FALSE(PlatformService::HasInstance());
}

}  // namespace

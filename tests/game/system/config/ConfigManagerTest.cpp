/*
 * Covers the settings store: its starting values, how it checks language ids, and the static
 * getters that pass on variant rules, the variant id and master constants. The store and the rule
 * services are shared instances, so a value set in a test holds for the calls after it. The
 * getters are read both before and after their source is installed or loaded, since they must
 * answer in either state.
 */
#include "game/system/config/ConfigManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "game/core/log/Log.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantTypes.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/system/config/GameLanguage.h"
#include "support/EngineTest.h"

namespace {

using game::ConfigManager;

using ConfigManagerTest = EngineTest;

TEST_F(ConfigManagerTest, AFreshStoreSpeaksTheSystemLanguage) {
    const std::vector<std::pair<eng::SystemLanguage, std::int32_t>> cases{
        {eng::SystemLanguage::English, 2},
        {eng::SystemLanguage::German, 5},
        {eng::SystemLanguage::Japanese, 1},
        {eng::SystemLanguage::French, 3},
        {eng::SystemLanguage::ChineseSimplified, 9},
        {eng::SystemLanguage::ChineseTraditional, 8},
        {eng::SystemLanguage::Portuguese, 12},
        {eng::SystemLanguage::Chinese, 2},
        {eng::SystemLanguage::Dutch, 2},
        {eng::SystemLanguage::Unknown, 2},
    };
    // Each case builds a new ConfigManager instead of using Instance, because the system language
    // is taken up only by a fresh store. Languages the game does not have, such as Dutch, get 2,
    // the same id as English; so does Chinese when neither simplified nor traditional is given.
    for (const auto& [system, expected] : cases) {
        eng::Application::set_systemLanguage(system);
        EXPECT_EQ(ConfigManager().GetLanguageId(), expected) << static_cast<int>(system);
    }
}

TEST_F(ConfigManagerTest, AFreshStoreHasSwitchesOneAndFiveOnAndEverythingElseAtZero) {
    eng::Screen::SetDisplay(2560, 1440, {{2560, 1440, 144}});
    eng::Screen::SetResolution(1600, 900, eng::FullScreenMode::Windowed, 75);
    Frames(1);
    ConfigManager& config = ConfigManager::Instance();
    EXPECT_EQ(&config, &ConfigManager::Instance());
    const std::vector<bool> switches{config.GetSwitch1(), config.GetSwitch2(), config.GetSwitch3(),
                                     config.GetSwitch4(), config.GetSwitch5(), config.GetSwitch6(),
                                     config.GetSwitch7(), config.GetSwitch8()};
    // Positions count from 0 here, so the true values at 0 and 4 are switches 1 and 5.
    EXPECT_EQ(switches, (std::vector<bool>{true, false, false, false, true, false, false, false}));
    EXPECT_EQ(config.GetDisplayMode(), ConfigManager::kWindowed);
    EXPECT_EQ(config.GetSavedSettingValue(), 0);
    EXPECT_EQ(config.GetCurrentResolution(), eng::Screen::currentResolution());
    EXPECT_TRUE(config.DeviceKeyCodes().empty());
    EXPECT_TRUE(config.KeyBindings().empty());
    EXPECT_TRUE(config.ExtraBindings().empty());
    EXPECT_EQ(config.GetFixedValue(), 0);
    EXPECT_FALSE(config.GetFixedFlag());
}

TEST_F(ConfigManagerTest, TheCursorMemoryOptionIsTheSwitchTheSavedSettingsRestore) {
    ConfigManager& config = ConfigManager::Instance();
    EXPECT_FALSE(config.IsCursorMemoryOn());
    // The saved settings restore switch 2 only: the menus must see it as the option.
    config.SetSwitch2(true);
    EXPECT_TRUE(config.IsCursorMemoryOn());
    // The link works both ways: setting the option writes switch 2, just as setting the switch
    // above turned the option on.
    config.SetCursorMemoryOn(false);
    EXPECT_FALSE(config.GetSwitch2());
}

TEST_F(ConfigManagerTest, ALanguageIdFromOutsideIsTakenOnlyInItsRange) {
    // General logging is turned on first so that the warnings counted below can reach the console.
    game::Log::Instance().SetEnabled(game::LogLevel::General, true);
    ConfigManager& config = ConfigManager::Instance();
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases{
        {1, 1}, {5, 5}, {12, 12}, {0, 2}, {13, 2}, {-3, 2}, {99, 2},
    };
    for (const auto& [given, taken] : cases) {
        // Starting from 5 shows that an id out of range really moves the language to 2 instead of
        // leaving it as it was. The console is cleared after this call, so only the call under
        // test is counted. The valid ids run from 1 to 12: 12 is taken, while 0 and 13 both become
        // 2 with one warning.
        config.SetLanguageId(5);
        console().Clear();
        config.SetLanguageId(given);
        EXPECT_EQ(config.GetLanguageId(), taken) << given;
        EXPECT_EQ(console().Count(eng::LogType::Warning, "is not a game language"), given == taken ? 0u : 1u)
            << given;
    }
    console().Clear();
    // The platform's id goes through the same range check, but the warning names its source.
    config.SetLanguageFromPlatform(42);
    EXPECT_EQ(config.GetLanguageId(), 2);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "The language id 42 from the platform"), 1u);
}

TEST_F(ConfigManagerTest, DisplayModesMapToTheEngineScreenModes) {
    EXPECT_EQ(ConfigManager::ToFullScreenMode(ConfigManager::kWindowed), eng::FullScreenMode::Windowed);
    EXPECT_EQ(ConfigManager::ToFullScreenMode(ConfigManager::kExclusiveFullScreen),
              eng::FullScreenMode::ExclusiveFullScreen);
    EXPECT_EQ(ConfigManager::ToFullScreenMode(ConfigManager::kFullScreenWindow),
              eng::FullScreenMode::FullScreenWindow);
    // A number that is none of the modes above falls back to Windowed.
    EXPECT_EQ(ConfigManager::ToFullScreenMode(7), eng::FullScreenMode::Windowed);
}

// Variant rules whose only difference is the battle time mode they start with.
class TimedRules final : public game::VariantRules {
public:
    explicit TimedRules(std::int32_t mode) : mode_(mode) {}
    std::int32_t VariantId() const override { return 3; }
    std::int32_t GetInitialBattleTimeMode() const override { return mode_; }
    // The default rules answer false here, so a true answer proves that the getter reached the
    // installed rules.
    bool GetRuleFlag36() const override { return true; }

private:
    std::int32_t mode_;
};

TEST_F(ConfigManagerTest, EveryRuleGetterAnswersBeforeAnyVariantInstallsItsRules) {
    // No rules have been installed yet, so these answers come from defaults. The party limit is
    // the one number among them that is not 0.
    EXPECT_EQ(ConfigManager::GetVariantId(), 0);
    EXPECT_EQ(ConfigManager::GetPartyLimit(), 4);
    EXPECT_EQ(ConfigManager::GetAbilityCostMode(), 0);
    EXPECT_EQ(ConfigManager::GetRuleMode3(), 0);
    EXPECT_EQ(ConfigManager::GetRuleValue12(), 0);
    EXPECT_FALSE(ConfigManager::UsesInitialLearnValue());
    EXPECT_FALSE(ConfigManager::SyncsHeldAbilityItems());
    EXPECT_FALSE(ConfigManager::GetRuleFlag36());
    EXPECT_FALSE(ConfigManager::GetRuleFlag43());
    EXPECT_EQ(ConfigManager::GetRuleObject5(), nullptr);
    EXPECT_EQ(ConfigManager::GetRuleObject16(3), nullptr);
    EXPECT_EQ(ConfigManager::Instance().GetBattleTimeMode(), 0) << "the default rules start in wait mode";

    game::ServiceHub::Instance().SetVariantRules(std::make_shared<TimedRules>(1));
    // The store already existed when these rules were installed, so the mode must follow the new
    // rules, not stay at what it was on first use. Going back to 0 below shows that this works for
    // every installation, not only the first.
    EXPECT_EQ(ConfigManager::Instance().GetBattleTimeMode(), 1);
    EXPECT_TRUE(ConfigManager::GetRuleFlag36());
    game::ServiceHub::Instance().SetVariantRules(std::make_shared<TimedRules>(0));
    EXPECT_EQ(ConfigManager::Instance().GetBattleTimeMode(), 0)
        << "0 puts the battle time system in wait mode";
}

class FirstVariant final : public game::BuildVariantSource {
public:
    std::int32_t VariantId() const override { return 2; }
};
class SecondVariant final : public game::BuildVariantSource {
public:
    std::int32_t VariantId() const override { return 4; }
};

TEST_F(ConfigManagerTest, TheVariantIdIsThatOfTheLatestRegisteredSourceAndZeroWithoutOne) {
    // With no source registered, Init leaves the holder empty and the id falls back to 0.
    game::BuildVariantHolder::Instance().Init();
    EXPECT_FALSE(game::BuildVariantHolder::Instance().HasSource());
    EXPECT_EQ(ConfigManager::GetVariantId(), 0);

    game::VariantTypes<game::BuildVariantSource>::Register<FirstVariant>();
    // The order of registration decides the result: SecondVariant comes last, so its 4 wins over
    // the 2 of FirstVariant.
    game::VariantTypes<game::BuildVariantSource>::Register<SecondVariant>();
    // Init is run again after the registrations so that the holder picks up the new source.
    game::BuildVariantHolder::Instance().Init();
    EXPECT_EQ(ConfigManager::GetVariantId(), 4);
}

using ConfigManagerMasterTest = MasterDataTestBase;

TEST_F(ConfigManagerMasterTest, TheMasterConstantsComeFromTheConstantTableAndAreZeroBeforeItLoads) {
    // The fixture does not load the tables by itself, so these two calls run without any constant
    // table and must give 0 instead of failing.
    EXPECT_EQ(ConfigManager::GetMasterConstantA(), 0);
    EXPECT_EQ(ConfigManager::GetMasterConstantB(), 0);
    ASSERT_TRUE(LoadAll());
    EXPECT_EQ(ConfigManager::GetMasterConstantA(), 9'999'999) << "the money cap";
    EXPECT_EQ(ConfigManager::GetMasterConstantB(), 99) << "the item stack cap";
}

}  // namespace

#include <gtest/gtest.h>

#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"

namespace {

using game::HostRun;

// developer_effect_preview.txt: the effect preview's scene in place of the game. Its boot brings up the
// stage (formation 1's Mire Rats, monster 1, and the sample's party of four), the list holds the sample's one
// battle effect, and the host's choice of it plays the physical hit on both rats, shows one number over each
// and returns the preview to waiting.
class EffectPreviewPlayTest : public play_script::PlayFixture {};

TEST_F(EffectPreviewPlayTest, ThePhysicalHitPlaysOnBothRatsShowsTheirNumbersAndThePreviewWaitsAgain) {
    ASSERT_EQ(PlayScript("developer_effect_preview.txt"), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    EXPECT_NE(printed.find("kestrel: effect preview: 4 party and 2 foes on the stage, 8 effect(s) listed; "
                           "effect 1 played on 2 target(s)"),
              std::string::npos)
        << printed;
    // One value for every target, over each rat.
    const std::size_t numbers = printed.find("numbers ");
    ASSERT_NE(numbers, std::string::npos) << printed;
    const std::size_t over = printed.find(" over foe ", numbers);
    ASSERT_NE(over, std::string::npos) << printed;
    const std::string value = printed.substr(numbers + 8, over - numbers - 8);
    EXPECT_NE(printed.find(value + " over foe 1 (monster 1) and " + value + " over foe 2 (monster 1)"),
              std::string::npos)
        << printed;
    const int shown = std::stoi(value);
    EXPECT_GE(shown, 1);
    EXPECT_LE(shown, 9999);
    EXPECT_NE(printed.find("; waiting for the next effect"), std::string::npos) << printed;
    EXPECT_NE(printed.find(" 0 errors), 0 exceptions; effect preview played"), std::string::npos) << printed;
}

TEST_F(EffectPreviewPlayTest, WithoutTheDeveloperSwitchThePreviewIsRefused) {
    EXPECT_EQ(PlayScript("developer_effect_preview.txt", false), HostRun::kBadInput);
    EXPECT_EQ(out.str().find("effect preview: 4 party"), std::string::npos) << out.str();
}

}  // namespace

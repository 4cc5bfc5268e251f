// The road's battle on a touch device with Dorn's Ember cast through the technique window
// (`touch_battle_technique.txt`, played by the host with its play-with options): Brann and Cela attack on
// the confirm button, Dorn's Magic opens the technique window over his entries, a tap on Ember's row decides
// it, the target window takes the foe, and the fingers then win the battle on the confirm button.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(TouchBattleTechniquePlayTest, MagicOpensTheTechniqueWindowWhereATapOnEmberOrdersItAndTheBattleIsWon) {
    const play_script::PlayScript script =
        play_script::Read(testing_support::SourceRoot() / "apps/kestrel/input/touch_battle_technique.txt");
    ASSERT_EQ(script.options.platform, eng::RuntimePlatform::Android);
    testing_support::TempFolder temp{"kestrel-touch-battle-technique"};
    std::ostringstream out;
    std::ostringstream err;
    const int status =
        play_script::Play("touch_battle_technique.txt", temp.Path(), out, err, {"--log-level", "info"});
    const std::string printed = out.str() + err.str();
    EXPECT_EQ(status, game::HostRun::kSucceeded) << printed;

    // In this order: Dorn's command list, the technique window over his three entries of Magic (command 13),
    // Ember decided by its row, the target window's buttons over the three members and the three foes, the
    // order of Magic on the one foe the target window took, and the battle won.
    std::size_t at = 0;
    for (const char* line :
         {"Record list: Dorn on page 1 at 0: Attack, Magic, Item, Flee, Ember, Frost, Spark",
          "Technique list: Dorn's command 13 opens on 3 entries: Ember, Frost, Spark",
          "Technique list: Dorn decides Ember",
          "Target window: 6 unit buttons shown, 6 placed over the units",
          "Battle: Dorn orders command 13 on 1 target", "kestrel: stage 7 of 12, battle: ",
          "a battle won (battles won: 1", "7 of 12 stages reached", " 0 exceptions"}) {
        const std::size_t found = printed.find(line, at);
        EXPECT_NE(found, std::string::npos) << line << "\n" << printed;
        if (found != std::string::npos)
            at = found;
    }
    EXPECT_EQ(printed.find("Technique list:", printed.find("Battle: Dorn orders command 13")),
              std::string::npos)
        << "the window opens once, for Dorn's Magic";
    // Every time the target window shows its unit buttons, each stands over its unit.
    const std::regex placing{R"(Target window: (\d+) unit buttons shown, (\d+) placed over the units)"};
    for (auto it = std::sregex_iterator(printed.begin(), printed.end(), placing);
         it != std::sregex_iterator(); ++it)
        EXPECT_EQ((*it)[1].str(), (*it)[2].str()) << it->str();
}

}  // namespace

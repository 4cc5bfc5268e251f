// The playthrough on a touch device (`touch_playthrough.txt`, played by the host with its play-with options):
// a finger opens the chest and talks to the elder, the battle on Mistwood Road is fought by fingers on the
// button-driven battle windows (each member's record list opens on page 1 with its commands, the fingers
// deciding the first; in build variant 6 Dorn's Frost, command 8, waits for his save value 156 to reach 8
// and is shown but not usable), and the Herb Tonic is used through the pointer-driven field menu; each
// stage's line is checked as the playthrough's are.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(TouchPlaythroughTest, FingersWinTheRoadsBattleOnTheButtonWindowsAndUseTheTonicFromThePointerMenu) {
    const std::filesystem::path file =
        testing_support::SourceRoot() / "apps/kestrel/input/touch_playthrough.txt";
    const play_script::PlayScript script = play_script::Read(file);
    ASSERT_EQ(script.options.platform, eng::RuntimePlatform::Android);
    testing_support::TempFolder temp{"kestrel-touch-playthrough"};
    std::vector<std::string> args = play_script::HostArguments(file);
    for (const std::string& word : {std::string("--data"), testing_support::SampleDataRoot().string(),
                                    std::string("--saves"), temp.Path().string(), std::string("--input"),
                                    file.string(), std::string("--log-level"), std::string("info")})
        args.push_back(word);
    std::ostringstream out;
    std::ostringstream err;
    const int status = game::HostRun::Main(args, out, err, testing_support::SourceRoot());
    const std::string printed = out.str() + err.str();
    EXPECT_EQ(status, game::HostRun::kSucceeded) << printed;
    for (const char* line :
         {"MenuWindowHost: set up with the window controller BattleHudController",
          "Herb Tonic 5 -> 6 through the chest's pickup",
          "kestrel: stage 5 of 12, the elder: ", "Battle menu: the command menu opens for Ada",
          "Record list: Ada on page 1 at 0: Attack, Arts, Item, Flee, Slash, Guard (6 of 6 usable)",
          "Record list: Dorn on page 1 at 0: Attack, Magic, Item, Flee, Ember, Frost, Spark (6 of 7 usable)",
          // A marker over each of the four members, placed over their battle views' body sprites.
          "Record list: 4 unit markers shown, 4 placed over sprites",
          // The labels over the units while a member gives its order.
          "Unit labels: 4 over the party, ",
          "kestrel: stage 7 of 12, battle: ", "a battle won (battles won: 1", "Menu: opened (1)",
          "kestrel: stage 8 of 12, Herb Tonic: ", "items changed: Herb Tonic 8 -> 7; HP raised: Ada ",
          "8 of 12 stages reached", "played as far as the input script goes (stage 8, tonic)",
          " 0 exceptions"})
        EXPECT_NE(printed.find(line), std::string::npos) << line << "\n" << printed;
}

}  // namespace

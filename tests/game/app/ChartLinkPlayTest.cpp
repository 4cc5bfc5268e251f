#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"

namespace {

using game::HostRun;

// title_scene_b_chart_link.txt after playthrough.txt on one save folder: the playthrough's won road battle
// counts the Mire Rats it defeated, so set B's chart opens on the rat's own destination, Mistwood Road,
// whose markers the pointer can reach. Deciding on the rat's marker is the only way the keys reach the rat's
// record and through it its encounter preview and battle: on the chart's Emberford (a foe not obtained)
// there is no marker and decide does nothing.
class ChartLinkPlayTest : public play_script::PlayFixture {};

TEST_F(ChartLinkPlayTest, ABeatenFoesChartMarkerOpensItsRecordWhosePreviewFightsItsBattle) {
    ASSERT_EQ(PlayScript("playthrough.txt"), HostRun::kSucceeded) << out.str() << err.str();
    ASSERT_NE(out.str().find("BattleModeAdapter: spawner for formation 1, stage 0"), std::string::npos)
        << "the playthrough's road battle, two Mire Rats\n"
        << out.str();

    ASSERT_EQ(PlayScript("title_scene_b_chart_link.txt"), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    std::size_t at = 0;
    for (const char* line :
         {"[General] Record list: shown, 6 entries",
          "[General] BattleModeAdapter: spawner for formation 1, stage 1",
          "[General] BackdropBattleModeController: the battle of entry 1 ended with outcome 3",
          "[General] Record list: shown, 6 entries", "Title: the loading set is told 'Title' is up"}) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found + 1;
    }
    EXPECT_EQ(printed.find("[Error]"), std::string::npos) << printed;
    EXPECT_NE(printed.find(" 0 exceptions"), std::string::npos) << printed;
}

}  // namespace

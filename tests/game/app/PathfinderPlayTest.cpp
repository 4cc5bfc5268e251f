// Tap walking through Emberford (`pathfinder.txt`, `stages pathfinder`): on a touch device the options page's
// tap-to-move row is turned on, and fingers alone then walk the town: a tap on a free tile walks the planned
// route there, a tap on the notice board walks up beside it and reads it, and a tap while a tapped route is
// walked ends the walk where the player stands; a key held while a tapped route east is walked drops the
// route and walks the player west.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "game/field/view/FieldMapController.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(PathfinderPlayTest, TapsWalkToATileReadTheNoticeBoardASecondTapStopsTheWalkAndAKeyTakesOver) {
    testing_support::TempFolder temp{"kestrel-pathfinder"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("pathfinder.txt", temp.Path() / "saves", out, err);
    game::FieldMapController::SetTapToMove(false);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    for (const char* line : {
             "[General] Options: row 29 set to value 1",
             "kestrel: stage 5 of 9, tap walking: ",
             "kestrel: stage 6 of 9, a tile tapped: ",
             "walked by a tap without a key: map 1 (emberford) at tile (10, 11)",
             "[General] Event 'emberford_notice' started",
             "kestrel: stage 7 of 9, the notice board tapped: ",
             "[General] Event 'emberford_notice' ended",
             "kestrel: stage 8 of 9, a walk stopped: ",
             "kestrel: stage 9 of 9, a key over a tapped walk: ",
             "kestrel: playthrough: 9 of 9 stages reached",
         }) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    // The stopped walk left the reader's tile and ended on row 11 short of the far tile (20, 10).
    std::smatch match;
    ASSERT_TRUE(std::regex_search(
        printed, match,
        std::regex(
            R"(the walk from \((\d+), 11\) to \(20, 10\) ended by the second tap at map 1 \(emberford\) at tile \((\d+), (\d+)\))")))
        << printed;
    EXPECT_LT(std::stoi(match[1].str()), std::stoi(match[2].str()))
        << "the player walked east before the stop";
    EXPECT_LT(std::stoi(match[2].str()), 19) << "the second tap ended the walk well short of the far tile";
    // The key's walk ends west of where the stopped walk left the player, on the same row.
    ASSERT_TRUE(std::regex_search(
        printed, match,
        std::regex(
            R"(the tapped route east from \((\d+), 11\) dropped by the key, which walked the player west to map 1 \(emberford\) at tile \((\d+), 11\))")))
        << printed;
    EXPECT_LT(std::stoi(match[2].str()), std::stoi(match[1].str()));
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace

// The gauntlet bell on the Lantern Shrine's first floor (`bwin2_gauntlet_keys.txt`, `stages gauntlet-keys`,
// and `bwin2_gauntlet_pointer.txt`, `stages gauntlet-pointer`): the bell's event starts formation 1930, whose
// battle event tolls every six seconds and hushes the whole party (condition 1932) for two. The hush seals
// Item, Attack, Arts and Magic, so an ability's and an Attack's targets being picked as it tolls are given up
// (and, on the windows, the item list being read): the key-driven menu and the button-driven windows go back
// to the member's command list, no order is given, and between the tolls the party wins the bout, which
// leaves nobody hushed on the field.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <utility>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

std::string PlayGauntlet(const char* script, const char* folder, int& status) {
    testing_support::TempFolder temp{folder};
    std::ostringstream out;
    std::ostringstream err;
    status = play_script::Play(script, temp.Path() / "saves", out, err);
    return out.str() + err.str();
}

// The text between the first `from` and the first `to` after it ("" when either is missing).
std::string Between(const std::string& printed, const std::string& from, const std::string& to) {
    const std::size_t start = printed.find(from);
    const std::size_t end = start == std::string::npos ? std::string::npos : printed.find(to, start);
    return end == std::string::npos ? std::string() : printed.substr(start, end - start);
}

// What both plays show of the bout: it starts once, its tolls and lifts come, an order the hush overtook is
// refused, nothing threw, and no member ordered anything while an aimed ability or Attack waited for its
// seal.
void ExpectTheBout(const std::string& printed, const char* abilityAimed, const char* abilitySealed) {
    EXPECT_EQ(play_script::CountOf(printed, "Event 'shrine_gauntlet' started"), 1u);
    EXPECT_EQ(
        play_script::CountOf(printed, "Event: a fixed battle with formation 1930 starts at tile (6, 9)"), 1u);
    EXPECT_GE(play_script::CountOf(printed, "Message battle.gauntlet.toll"), 3u);
    EXPECT_GE(play_script::CountOf(printed, "Message battle.gauntlet.lift"), 3u);
    // An Attack ordered before a toll and played after it is refused: the hushed member only shows a notice.
    EXPECT_GE(play_script::CountOf(printed, " plays command 14 through NoticeTask"), 1u);
    for (const auto& [from, to] :
         {std::pair{abilityAimed, abilitySealed}, std::pair{"Attack aimed: ", "Attack sealed: "}}) {
        const std::string waited = Between(printed, from, to);
        ASSERT_FALSE(waited.empty()) << from << " ... " << to << "\n" << printed;
        EXPECT_EQ(waited.find(" orders command"), std::string::npos) << waited;
    }
    EXPECT_EQ(printed.find("has no handler for the command"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

TEST(BattleWindows2PlayTest, TheTollTakesTheKeyMenuBackFromAnAbilitysAndAnAttacksTargets) {
    int status = 0;
    const std::string printed = PlayGauntlet("bwin2_gauntlet_keys.txt", "kestrel-gauntlet-keys", status);
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 8 of 16, the shrine: ",
        "[General] Event 'shrine_gauntlet' started",
        "[General] Message field.gauntlet.wakes: A bronze bell hangs",
        "kestrel: stage 9 of 16, the Gauntlet Bell: ",
        "[General] Message battle.gauntlet.swing: The gauntlet bell swings",
        "[General] Message battle.gauntlet.toll: The bell tolls!",
        "[General] Message battle.gauntlet.lift: The toll fades",
        "kestrel: stage 10 of 16, the first lull: ",
        "'s command list on the key-driven battle menu, its cursor on row 0",
        "kestrel: stage 11 of 16, an ability aimed: ",
        "(menu state 5, its target selector in state 4)",
        "[General] Message battle.gauntlet.toll: The bell tolls!",
        "kestrel: stage 12 of 16, the ability sealed: ",
        "(condition 1932) while ability 3 was aimed: ",
        " is back on the command list",
        "kestrel: stage 13 of 16, the next lull: ",
        "its cursor on row 1",
        "kestrel: stage 14 of 16, Attack aimed: ",
        "(menu state 6, its target selector in state 4)",
        "kestrel: stage 15 of 16, Attack sealed: ",
        "(condition 1932) while Attack was aimed: ",
        "[General] Event 'shrine_gauntlet_won' started",
        "[General] Event: the fixed battle was won",
        "[General] Message field.gauntlet.won: The gauntlet bell hangs still.",
        "kestrel: stage 16 of 16, the bell still: ",
        "no member keeps the bell's hush (condition 1932)",
        "kestrel: playthrough: 16 of 16 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    ExpectTheBout(printed, "an ability aimed: ", "the ability sealed: ");
}

TEST(BattleWindows2PlayTest, TheTollTakesTheButtonWindowsBackFromATechniquesAndAnAttacksTargetWindow) {
    int status = 0;
    const std::string printed =
        PlayGauntlet("bwin2_gauntlet_pointer.txt", "kestrel-gauntlet-pointer", status);
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 9 of 19, the Gauntlet Bell: ",
        "[General] Message battle.gauntlet.lift: The toll fades",
        "kestrel: stage 10 of 19, the first lull: ",
        "'s command list on the button-driven battle windows",
        "kestrel: stage 11 of 19, a technique aimed: ",
        "'s target window open for technique 3 (window state 5, target window mode 4)",
        "[General] Message battle.gauntlet.toll: The bell tolls!",
        "kestrel: stage 12 of 19, the technique sealed: ",
        "(condition 1932) while technique 3 was aimed: ",
        "kestrel: stage 13 of 19, the next lull: ",
        "kestrel: stage 14 of 19, Attack aimed: ",
        "'s target window open for Attack (window state 6, target window mode 4)",
        "kestrel: stage 15 of 19, Attack sealed: ",
        "(condition 1932) while Attack was aimed: ",
        "kestrel: stage 16 of 19, the third lull: ",
        "kestrel: stage 17 of 19, the item list open: ",
        "'s item list open (window state 2, ",
        "[General] Message battle.gauntlet.toll: The bell tolls!",
        "kestrel: stage 18 of 19, the item list sealed: ",
        "(condition 1932) while the item list was open: ",
        "[General] Message field.gauntlet.won: The gauntlet bell hangs still.",
        "kestrel: stage 19 of 19, the bell still: ",
        "no member keeps the bell's hush (condition 1932)",
        "kestrel: playthrough: 19 of 19 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    ExpectTheBout(printed, "a technique aimed: ", "the technique sealed: ");
}

}  // namespace

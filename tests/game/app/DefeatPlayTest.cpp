// A battle lost on Mistwood Road after the playthrough's save in slot 1. lose_road_battle.txt: the party is
// defeated from the developer menu's Battle page; the field does not walk the fallen party on but opens the
// continue screen on the newest save, and its first option restores slot 1: the road again where the game
// saved, the party standing. lose_road_battle_give_up.txt: the same game over answered by giving up: the
// title, then the playthrough's continue and its arrival where the game saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"

namespace {

// Where each line is found, each after the one before it in the printed run; npos once one is missing.
std::vector<std::size_t> FindInOrder(const std::string& printed, const std::vector<std::string>& lines) {
    std::vector<std::size_t> found;
    std::size_t at = 0;
    for (const std::string& line : lines) {
        at = printed.find(line, at);
        found.push_back(at);
        if (at == std::string::npos)
            break;
    }
    return found;
}

void ExpectDefeatLinesInOrder(const std::string& printed, const std::vector<std::string>& lines) {
    const std::vector<std::size_t> found = FindInOrder(printed, lines);
    for (std::size_t i = 0; i < found.size(); ++i)
        ASSERT_NE(found[i], std::string::npos) << lines[i] << " after the line before it\n" << printed;
}

// The place the save stage names ("map 2 (mistwood_road) at tile (37, 4) facing 4").
std::string SavedPlace(const std::string& printed) {
    static const std::regex save(
        R"(kestrel: stage 9 of 12, save: [^\n]*?(map \d+ \(\w+\) at tile \(\d+, \d+\) facing \d))");
    std::smatch match;
    return std::regex_search(printed, match, save) ? match[1].str() : std::string();
}

class DefeatPlayTest : public play_script::PlayFixture {
protected:
    int PlayFresh(const std::string& name) {
        std::filesystem::remove_all(temp.Path() / "saves");
        return PlayScript(name);
    }
};

TEST_F(DefeatPlayTest, ALostBattleEndsTheGameAndContinuingRestoresTheSaveWhereItWasMadeTwiceAlike) {
    ASSERT_EQ(PlayFresh("lose_road_battle.txt"), game::HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str() + err.str();
    const std::string place = SavedPlace(printed);
    ASSERT_FALSE(place.empty()) << printed;
    ExpectDefeatLinesInOrder(
        printed, {
                     "kestrel: stage 9 of 12, save: ",
                     "kestrel: playthrough: after its last stage the run goes on to frame 7500",
                     "[General] BattleModeController: main state 13 entered; the battle starts",
                     "[General] Battle page: 4 party members set to 0 HP; the menu's pages hide",
                     "[General] Battle: the message line shows \"The party has fallen...\"",
                     "[General] Field: the battle was lost (0 of 4 party members standing) and the "
                     "game is over: the continue screen opens",
                     "[General] Continue prompt: opens on the newest save, slot 1",
                     "[General] Continue prompt: continue from slot 1",
                     "[General] Continue: slot 1 restored; the field loads its saved place",
                     "[General] Field: entered " + place + ", ",
                     "kestrel: developer menu: status: party: ",
                 });
    // Between the defeat and the continue the fallen party neither walks nor meets another battle.
    const std::size_t fallen = printed.find("The party has fallen...");
    const std::size_t continued = printed.find("Continue prompt: continue from slot 1");
    const std::string between = printed.substr(fallen, continued - fallen);
    EXPECT_EQ(between.find("main state 13 entered"), std::string::npos) << between;
    EXPECT_EQ(between.find("Field: entered map"), std::string::npos) << between;
    EXPECT_EQ(printed.find("Continue prompt: asks whether to give up"), std::string::npos) << printed;
    // The restored party stands: no member at 0 HP in the run's closing status.
    static const std::regex status(R"(developer menu: status: party: ([^;\n]*);)");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(printed, match, status)) << printed;
    EXPECT_EQ((" " + match[1].str()).find(" 0/"), std::string::npos) << match[1].str();
    EXPECT_NE(printed.find(", 0 errors), 0 exceptions"), std::string::npos) << printed;

    // A second play on a fresh save folder prints the same run.
    const std::string first = out.str();
    ASSERT_EQ(PlayFresh("lose_road_battle.txt"), game::HostRun::kSucceeded) << out.str() << err.str();
    EXPECT_EQ(out.str(), first);
}

TEST_F(DefeatPlayTest, GivingUpAtTheGameOverLeadsToTheTitleAndItsContinueArrivesWhereTheGameSaved) {
    ASSERT_EQ(PlayFresh("lose_road_battle_give_up.txt"), game::HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str() + err.str();
    const std::string place = SavedPlace(printed);
    ASSERT_FALSE(place.empty()) << printed;
    ExpectDefeatLinesInOrder(
        printed, {
                     "kestrel: stage 9 of 12, save: ",
                     "[General] Battle: the message line shows \"The party has fallen...\"",
                     "[General] Field: the battle was lost (0 of 4 party members standing) and the "
                     "game is over: the continue screen opens",
                     "[General] Continue prompt: opens on the newest save, slot 1",
                     "[General] Continue prompt: asks whether to give up",
                     "[General] Continue prompt: gives up",
                     "[General] Main scene: returning to the title",
                     "kestrel: stage 10 of 12, title again: ",
                     "kestrel: stage 11 of 12, continue: ",
                     "kestrel: stage 12 of 12, arrival: frame ",
                     place + ", as saved; ",
                     "kestrel: playthrough: 12 of 12 stages reached",
                 });
    EXPECT_EQ(printed.find("Continue prompt: continue from"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 errors), 0 exceptions"), std::string::npos) << printed;
}

}  // namespace

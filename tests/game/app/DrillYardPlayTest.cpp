// The drill master's practice bout in Emberford's drill yard (`drill_yard.txt`, `stages drill-yard`): his
// event starts formation 380; Drill Call puts the forced attacks (622) on a member, who then orders strikes
// on its own; Stand Fast holds a member still (603), who orders nothing while held; Spellward (617) shows
// its warning and fells the warded member at its next action, and leaves; Bind Drill (605) seals one of a
// member's eight slots with its notice; Call Time on himself (614) ends the
// bout with outcome 6, which lifts the drill's conditions; the return event's line shows on the field.
#include <gtest/gtest.h>

#include <cstddef>
#include <regex>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/TempFolder.h"

namespace {

TEST(DrillYardPlayTest, TheDrillMastersLessonsLandTakeHoldFellAndEndTheBout) {
    testing_support::TempFolder temp{"kestrel-drill-yard"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("drill_yard.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    for (const char* line : {
             "kestrel: stage 5 of 12, the drill yard: ",
             "map 1 (emberford) at tile (20, 12) facing 2",
             "[General] Event 'emberford_drill' started",
             "[General] Message field.drill.offer: The watch's drill master plants his staff",
             "[General] Event: a fixed battle with formation 380 starts at tile (21, 12)",
             "kestrel: stage 6 of 12, the practice bout: ",
             "Drill Master at 900/900 HP",
             "[General] Battle: a foe plays command 380 through AttackTask",
             " does nothing but forced attacks",
             "kestrel: stage 7 of 12, drilled: ",
             "[General] Battle: a foe plays command 381 through AttackTask",
             " is held still, tinted blue",
             "kestrel: stage 8 of 12, the stance: ",
             "[General] Battle: a foe plays command 382 through AttackTask",
             "[General] Battle: the message line shows \"Whoever acts with the magic to pay for it will "
             "fall.\"",
             " falls at its next action if it has the MP for it",
             " acts with the MP its action costs (0) and falls",
             "kestrel: stage 9 of 12, the spellward: ",
             "[General] Battle: a foe plays command 384 through AttackTask",
             " sealed (the notice battle.seal.slot",
             "kestrel: stage 10 of 12, the bound slot: ",
             "[General] Battle: a foe plays command 383 through AttackTask",
             "[General] Battle: a foe calls for the battle's end (outcome 6)",
             " is held no longer",
             " chooses its own actions again",
             "kestrel: stage 11 of 12, time called: ",
             "[General] Event 'emberford_drill_done' started",
             "[General] Message field.drill.done: \"Time! That will do for today.\"",
             "kestrel: stage 12 of 12, the drill over: ",
             "kestrel: playthrough: 12 of 12 stages reached",
         }) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    std::smatch match;
    // The drilled member orders its strikes itself (command 1, the basic attack) after the take-over.
    ASSERT_TRUE(std::regex_search(
        printed, match, std::regex(R"(Drill Call put condition 622 on (Ada|Brann|Cela|Dorn) at \d+/\d+ HP)")))
        << printed;
    const std::string drilled = match[1].str();
    const std::size_t takeOver = printed.find("Battle: " + drilled + " does nothing but forced attacks");
    ASSERT_NE(takeOver, std::string::npos);
    EXPECT_NE(printed.find("Battle: " + drilled + " orders command 1 on 1 target", takeOver),
              std::string::npos);
    EXPECT_NE(printed.find(drilled + " chooses again"), std::string::npos);
    // The held member orders nothing between the hold and its end.
    ASSERT_TRUE(std::regex_search(printed, match,
                                  std::regex(R"(Stand Fast put condition 603 on (Ada|Brann|Cela|Dorn) )")))
        << printed;
    const std::string held = match[1].str();
    EXPECT_NE(held, drilled);
    const std::size_t holdStart = printed.find("Battle: " + held + " is held still");
    const std::size_t holdEnd = printed.find("Battle: " + held + " is held no longer");
    ASSERT_NE(holdStart, std::string::npos);
    ASSERT_NE(holdEnd, std::string::npos);
    EXPECT_EQ(printed.substr(holdStart, holdEnd - holdStart).find("Battle: " + held + " orders"),
              std::string::npos);
    // The warded member falls to 0 HP at its own action, and the bout ends by its call, not by a fall.
    ASSERT_TRUE(std::regex_search(
        printed, match,
        std::regex(
            R"(and felled (Ada|Brann|Cela|Dorn) at its next action: \1 at 0/\d+ HP, the condition gone)")))
        << printed;
    EXPECT_TRUE(std::regex_search(printed, std::regex(R"(the bout ended \(outcome 6\))"))) << printed;
    // The bound slot is one of the eight, its notice that slot's.
    ASSERT_TRUE(std::regex_search(
        printed, match,
        std::regex(
            R"(Bind Drill put condition 605 on (Ada|Brann|Cela|Dorn) at \d+/\d+ HP: its slot ([1-8]) sealed, the notice battle\.seal\.slot(\d) shown)")))
        << printed;
    EXPECT_EQ(match[2].str(), match[3].str());
    // Each lesson once, the bout once.
    for (const char* line : {"a foe plays command 380 ", "a foe plays command 381 ",
                             "a foe plays command 382 ", "Event 'emberford_drill' started"})
        EXPECT_EQ(play_script::CountOf(printed, line), 1u) << line;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace

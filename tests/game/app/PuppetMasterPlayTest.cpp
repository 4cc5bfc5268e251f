// The Puppet Master on Mistwood Road (`puppet_master.txt`, `stages puppet-master`): the puppet stage's event
// starts formation 960, whose master counts its acts in its script value and plays one a turn after its
// tests: the bow to a member of class 0 (with its greeting), the tangle on party slot 1, the string tied to
// that member and pulled, the strings cut on the strung member, the curtain call, the jig once its bows count
// five, the riposte after a plain Attack, the doll queued for the turn, the midnight strings on the show's
// clock, the farewell bow, the bravo shown after its String Lash, the frame wound tight (its defence raised,
// the host signalled) with its bow, then the encore; the show won brings the return event's line.
#include <gtest/gtest.h>

#include <cstddef>
#include <regex>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(PuppetMasterPlayTest, EachActIsTheMoveItsTestsLeadToOnTheMemberTheyName) {
    testing_support::TempFolder temp{"kestrel-puppet-master"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("puppet_master.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 5 of 20, Mistwood Road: ",
        "[General] Event 'mistwood_puppet' started",
        "[General] Message field.puppet.wakes: A painted stage stands by the road.",
        "[General] Event: a fixed battle with formation 960 starts at tile (18, 2)",
        "kestrel: stage 6 of 20, the Puppet Master: ",
        "[General] Battle: a foe plays command 970 through AttackTask",
        "kestrel: stage 7 of 20, the bow: ",
        "[General] Message battle.puppet.bow: Ladies and gentlemen, the show begins!",
        "[General] Battle: the foe in slot 1's script enters phase 1",
        "[General] Battle: a foe plays command 971 through AttackTask",
        "kestrel: stage 8 of 20, the tangle: ",
        "[General] Battle: a foe plays command 972 through AttackTask",
        "kestrel: stage 9 of 20, the strings tied: ",
        "[General] Battle: a foe plays command 973 through AttackTask",
        "kestrel: stage 10 of 20, the strings cut: ",
        "[General] Battle: a foe plays command 974 through AttackTask",
        "kestrel: stage 11 of 20, the curtain call: ",
        "[General] Battle: a foe plays command 976 through AttackTask",
        "kestrel: stage 12 of 20, the jig: ",
        "[General] Battle: a foe plays command 977 through AttackTask",
        "kestrel: stage 13 of 20, the riposte: ",
        "[General] Battle: a foe plays command 979 through AttackTask",
        "kestrel: stage 14 of 20, the dancing doll: ",
        "[General] Battle: a foe plays command 978 through AttackTask",
        "kestrel: stage 15 of 20, the midnight strings: ",
        "[General] Battle: a foe plays command 970 through AttackTask",
        "[General] Message battle.puppet.farewell: Thank you, thank you! That was our last act!",
        "kestrel: stage 16 of 20, the farewell: ",
        "[General] Battle: a foe plays command 975 through AttackTask",
        "[General] Message battle.puppet.bravo: Bravo! Bravo! The puppets bow to their own applause!",
        "kestrel: stage 17 of 20, the bravo: ",
        "its bravo \"Bravo! Bravo! The puppets bow to their own applause!\" after the move: String Lash "
        "(command 975) struck ",
        "[General] Message battle.puppet.wound: The Puppet Master winds its wooden frame tight",
        "kestrel: stage 18 of 20, the frame wound tight: ",
        "\"The Puppet Master winds its wooden frame tight for one more act!\"; its defence bonus 20, "
        "the "
        "host signalled 1 and 1 times; Puppet Bow, wound tight (command 970) struck ",
        "[General] Battle: a foe plays command 975 through AttackTask",
        "kestrel: stage 19 of 20, the encore: ",
        "[General] Event 'mistwood_puppet_won' started",
        "[General] Event: the fixed battle was won",
        "[General] Message field.puppet.bows: The curtain falls.",
        "kestrel: stage 20 of 20, the curtain fallen: ",
        "kestrel: playthrough: 20 of 20 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The aimed acts struck the members their tests named: the tangle the member on party slot 1, the
    // string tied to that member, and the pull and the cut the strung member.
    std::smatch match;
    ASSERT_TRUE(std::regex_search(printed, match,
                                  std::regex(R"(Tangle Line on party slot 1 \(command 971\) struck (\w+) )")))
        << printed;
    const std::string slotOne = match[1].str();
    EXPECT_NE(printed.find("the string (condition 960) on " + slotOne + " (party slot 1: " + slotOne +
                           "); Pull the Strings on the strung member (command 972) struck " + slotOne + " ("),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("Cut the Strings on the strung member (command 973) struck " + slotOne + " ("),
              std::string::npos)
        << printed;
    EXPECT_EQ(printed.find(", not " + slotOne), std::string::npos) << printed;
    // The master's counts: one act a turn in its script value, the clock counted once.
    EXPECT_TRUE(std::regex_search(printed, std::regex(R"(the encore: .+ act 13)"))) << printed;
    EXPECT_NE(
        printed.find("act 6 with 5 bows counted (script value 1) and no string on the master: Marionette "
                     "Jig (command 976)"),
        std::string::npos)
        << printed;
    EXPECT_NE(printed.find("the show's clock counted 1 (script value 2)"), std::string::npos) << printed;
    // Each act's move comes once (the encore's String Lash only after the midnight strings), its greeting
    // shows once, and nothing threw.
    for (const char* once :
         {"plays command 971 ", "plays command 972 ", "plays command 973 ", "plays command 974 ",
          "plays command 976 ", "plays command 977 ", "plays command 978 ", "plays command 979 ",
          "Message battle.puppet.bow", "Message battle.puppet.farewell", "Message battle.puppet.bravo",
          "Message battle.puppet.wound"})
        EXPECT_EQ(play_script::CountOf(printed, once), 1u) << once;
    EXPECT_LT(printed.find("plays command 978 "), printed.find("plays command 975 "));
    EXPECT_EQ(printed.find("has no handler for the command"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace

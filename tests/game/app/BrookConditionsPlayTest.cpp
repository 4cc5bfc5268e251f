// The brook spring on the Lantern Shrine's first floor (`brook_conditions.txt`, `stages brook-conditions`):
// the spring's event starts formation 1873 (the Brook Spirit), whose battle event keeps the member on party
// slot 1 by the brook (condition 602) and knocks that member out: the keeping collapses the member while
// battle time stands still, its follow-up (Brook's Return, ability 290) raises the member and the keeping
// ends. Then the current (condition 424) and the ebb (condition 4) hand the member on party slot 2 to the
// steady behaviour, which has it drink from the brook (Brook Sip, ability 1874) on its own until the ebb
// passes and the member chooses again. Last the spray (condition 630) has the member on party slot 3 draw its
// commands at random while the spirit's splash strikes it, until the daze wears off; the brook's chill
// (condition 16) lasting over two seconds has the spirit grip that member (command 337), and the spirit lets
// go (command 356) as it falls; the battle won brings the return event's line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(
    BrookConditionsPlayTest,
    TheKeepingCarriesAMemberThroughAKnockOutTheEbbHandsAnotherToASteadySipTheSprayDazesAThirdAndTheChillHandsItToTheSpiritsGrip) {
    testing_support::TempFolder temp{"kestrel-brook-conditions"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("brook_conditions.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 8 of 20, the shrine: ",
        "[General] Event 'shrine_brook' started",
        "[General] Message field.brook.wakes: A spring runs out of the shrine's wall.",
        "[General] Event: a fixed battle with formation 1873 starts at tile (5, 3)",
        "kestrel: stage 9 of 20, the Brook Spirit: ",
        "[General] Message battle.brook.keep: ",
        "kestrel: stage 10 of 20, the brook's keeping: ",
        "Brann kept by the brook (record 1874, condition 602) at 93/95 HP",
        "[General] Message battle.brook.undertow: The undertow drags Brann under!",
        "kestrel: stage 11 of 20, the collapse: ",
        "Brann knocked out (condition 5) at 0/95 HP and collapsing under the keeping, battle time held",
        // The follow-up has no actor: the queue plays the ability record of its id on the collapsed member.
        "[General] Battle: a foe plays command 290 through EffectSequenceTask",
        "[General] Battle: the number popup shows 23 (healing) over Brann",
        "kestrel: stage 12 of 20, the brook's return: ",
        "Brann raised again at 23/95 HP, the keeping gone and battle time running",
        "[General] Message battle.brook.current: The current catches Cela",
        "kestrel: stage 13 of 20, the current: ",
        "the steady behaviour chooses ability 1874 on Cela",
        "[General] Battle: Cela orders command 1874 on 1 target",
        "[General] Battle: Cela plays command 1874 through EffectSequenceTask",
        "kestrel: stage 14 of 20, the sip: ",
        "[General] Battle: the number popup shows 50 (healing) over Cela",
        "kestrel: stage 15 of 20, the ebb passed: ",
        "the ebb passed from Cela (record 1876 gone), the current (record 1875) still held, and Cela chooses "
        "again",
        "[General] Message battle.brook.spray: The brook spirit shakes spray into Dorn's eyes",
        "[General] Battle: the waiting action of Dorn (command 11) is cancelled",
        "[General] Battle: a foe plays command 1875 through AttackTask",
        "[General] Battle: the number popup shows 10 over Dorn",
        "kestrel: stage 16 of 20, the spray: ",
        "Dorn dazed by the spray (record 1877), the random-command behaviour choosing for Dorn, and the "
        "splash "
        "struck Dorn (10)",
        "[General] Message battle.brook.chill: The brook's cold creeps into Dorn's limbs",
        "[General] Battle: a foe plays command 337 through AttackTask",
        "[General] Battle: the number popup shows 10 over Dorn",
        "kestrel: stage 17 of 20, the spirit's grip: ",
        "Dorn chilled (record 1878, condition 16) and gripped by the spirit: Dorn (10)",
        "kestrel: stage 18 of 20, the spray cleared: ",
        "[General] Battle: a foe plays command 356 through AttackTask",
        "kestrel: stage 19 of 20, the grip let go: ",
        "Brook Spirit down at 0/130 HP and letting go (command 356), its script value 2 set to 1",
        "[General] Event 'shrine_brook_won' started",
        "[General] Event: the fixed battle was won",
        "[General] Message field.brook.calm: The brook spirit sinks back into its spring",
        "kestrel: stage 20 of 20, the spring calm: ",
        "kestrel: playthrough: 20 of 20 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // Before the current Cela's turns are her own; the keeping's follow-up runs once, and the battle event's
    // tricks once each; nothing threw.
    const std::string beforeCurrent = printed.substr(0, printed.find("Message battle.brook.current"));
    EXPECT_EQ(beforeCurrent.find("Cela orders command 1874"), std::string::npos) << printed;
    EXPECT_EQ(play_script::CountOf(printed, "plays command 290"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "Message battle.brook.undertow"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "plays command 1875"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "plays command 337"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "plays command 356"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "Event 'shrine_brook' started"), 1u);
    EXPECT_EQ(printed.find("has no handler for the command"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace

// The apiary in Emberford (`apiary_effects.txt`, `stages apiary-effects`): Hedda's event gives the two honey
// pots and starts formation 1560, the Hive Queen; her Swarm Call (effect kind 6) and Waggle Dance (kind 7)
// are followed at once by the strikes their parameters name, her Wild Buzz (kind 19) and Hive Hum (kind 38)
// each perform a command drawn from their follow-up group, and the Echo Honey (kind 21) and the Royal Jelly
// (kind 22) each have their taster perform again the newest action a friend finished; the battle won brings
// the return event's line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(ApiaryEffectsPlayTest, TheQueensWorkingsFollowUpAndDrawTheirStrikesAndTheHoneyReplaysAFriendsAction) {
    testing_support::TempFolder temp{"kestrel-apiary-effects"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("apiary_effects.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    ASSERT_TRUE(play_script::InOrder(
        printed,
        {
            "kestrel: stage 5 of 18, the apiary: ",
            "[General] Event 'emberford_apiary' started",
            "[General] Event: a fixed battle with formation 1560 starts at tile (14, 9)",
            "kestrel: stage 6 of 18, the swarm: ",
            "Echo Honey x1, Royal Jelly x1",
            // The swarm call's three follow-ups come before anything else plays.
            "[General] Battle: a foe plays command 1560 through AttackTask",
            "[General] Battle: a foe plays command 1562 through AttackTask",
            "[General] Battle: a foe plays command 1561 through AttackTask",
            "[General] Battle: a foe plays command 1561 through AttackTask",
            "kestrel: stage 7 of 18, the swarm call: ",
            "Swarm Call (command 1560) followed up by command 1562 on Ada (",
            "kestrel: stage 13 of 18, the waggle dance: ",
            "the Waggle Dance (command 1563) followed up by command 1562 on Ada (",
            // Dorn's Ember, then Ada's honey: she casts it as he did, though Ember is none of hers.
            "[General] Battle: Dorn plays command 7 through EffectSequenceTask",
            "[General] Battle: Ada plays command 0 through ItemCommandTask",
            "[General] Battle: the caption \"Echo Honey\" shows",
            "[General] Battle: Ada plays command 7 through EffectSequenceTask",
            "kestrel: stage 14 of 18, the echo honey: ",
            "Ada tasted item 1560 and played Dorn's command 7 again through EffectSequenceTask: Hive Queen (",
            // Brann's jelly does again what Ada did last.
            "[General] Battle: Brann plays command 0 through ItemCommandTask",
            "[General] Battle: the caption \"Royal Jelly\" shows",
            "[General] Battle: Brann plays command 7 through EffectSequenceTask",
            "kestrel: stage 15 of 18, the royal jelly: ",
            "Brann tasted item 1561 and played Ada's command 7 again through EffectSequenceTask: Hive Queen "
            "(",
            "[General] Battle: a foe plays command 1564 through AttackTask",
            "kestrel: stage 16 of 18, the wild buzz: ",
            "command 1564 drew command 156",
            " from follow-up group 1560 (commands 1561, 1562), which struck ",
            "[General] Battle: a foe plays command 1565 through AttackTask",
            "[General] Battle: a foe plays command 1562 through AttackTask",
            "kestrel: stage 17 of 18, the hive hum: ",
            "command 1565 drew command 1562 from follow-up group 1561 (commands 1562), which struck Ada (",
            "[General] Event 'emberford_apiary_won' started",
            "[General] Event: the fixed battle was won",
            "[General] Message field.apiary.calm: The swarm drifts back into its hives",
            "kestrel: stage 18 of 18, the hives settled: ",
            "kestrel: playthrough: 18 of 18 stages reached",
        }));
    // Each pot replays once, and the queen's workings each play once.
    EXPECT_EQ(play_script::CountOf(printed, "plays command 0 through ItemCommandTask"), 2u);
    for (const char* working : {"a foe plays command 1560 ", "a foe plays command 1563 ",
                                "a foe plays command 1564 ", "a foe plays command 1565 "})
        EXPECT_EQ(play_script::CountOf(printed, working), 1u) << working;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace

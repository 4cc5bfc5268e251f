// Smelling Salts from the field menu on a member a won battle felled (`salts_after_warden.txt`): the Hollow
// Warden's battle, fought with slow orders, fells Ada and is won by the other three; the sample's knocked-out
// condition stays after the battle, so she is still fallen on the field, where the field menu's item page
// refuses the salts on the standing members and uses them on her: she rises with a quarter of her HP, the
// condition lifted and the only copy gone.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

// Each line of `lines` in `printed`, each after the one before it.
void FallenMemberLinesInOrder(const std::string& printed, std::initializer_list<const char*> lines) {
    std::size_t at = 0;
    for (const char* line : lines) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
}

constexpr const char* kPlay = "salts_after_warden.txt";

TEST(FallenMemberItemPlayTest, TheWardensWinLeavesAdaFallenOnTheFieldWithTheSaltsHeDropped) {
    testing_support::TempFolder temp{"kestrel-fallen-member"};
    std::ostringstream out;
    std::ostringstream err;
    // The run stops before the menu key: the field as the battle left it.
    const int status = play_script::Play(kPlay, temp.Path() / "saves", out, err, {"--frames", "11400"});
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    FallenMemberLinesInOrder(
        printed, {
                     "kestrel: stage 7 of 12, battle: ",
                     "[General] Event: a fixed battle with formation 6 starts at tile (11, 8)",
                     "[General] Battle: the foe in slot 1's script enters phase 2",
                     // The fallen share no experience: Ada has none.
                     "[General] Rewards: Brann gains 13 experience",
                     "[General] Rewards: Cela gains 13 experience",
                     "[General] Rewards: Dorn gains 13 experience",
                     "[General] Event: the fixed battle was won",
                     "[General] Event 'shrine_guardian_won' ended",
                     "kestrel: playthrough: the run's frames end at frame 11400: map 3 "
                     "(lantern_shrine_1f) at tile (11, 8) facing 1; party: Ada 0/120 HP, Brann "
                     "4/102 HP, Cela 16/97 HP, Dorn 15/90 HP; items: Herb Tonic x8, Smelling Salts "
                     "x1, ",
                 });
    EXPECT_EQ(play_script::CountOf(printed, "[General] Rewards: Ada gains"), 1u) << "the road's battle only";
    EXPECT_EQ(play_script::CountOf(printed, "[General] Menu: opened"), 0u);
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

TEST(FallenMemberItemPlayTest, TheItemPageRefusesTheSaltsOnTheStandingAndRaisesTheFallenMember) {
    testing_support::TempFolder temp{"kestrel-fallen-member-salts"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play(kPlay, temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    FallenMemberLinesInOrder(printed,
                             {
                                 "[General] Event 'shrine_guardian_won' ended",
                                 "[General] Menu: opened",
                                 "[General] Item: Smelling Salts would change nothing on Brann; refused",
                                 "[General] Item: Smelling Salts would change nothing on Cela; refused",
                                 "[General] Item: Smelling Salts used on Ada (HP 0 -> 30, Knocked out "
                                 "lifted); 0 left",
                                 "[General] Menu: closed",
                                 // Ada stands again; the salts are gone and nothing else was used.
                                 "kestrel: playthrough: the run's frames end at frame 12400: map 3 "
                                 "(lantern_shrine_1f) at tile (11, 8) facing 1; party: Ada 30/120 HP, Brann "
                                 "4/102 HP, Cela 16/97 HP, Dorn 15/90 HP; items: Herb Tonic x8, Bronze Sword "
                                 "x1, ",
                             });
    EXPECT_EQ(play_script::CountOf(printed, "[General] Item: "), 3u) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace

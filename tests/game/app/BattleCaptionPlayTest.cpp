// The action captions in the running game: the road battle of `battle_arts_magic.txt`, whose members attack
// on every turn but two. Each party attack shows Attack's caption on the battle menu's caption line (one log
// line each) and Brann's art its name; the foes' Bite has no caption text, so it shows none.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(BattleCaptionPlayTest, EveryPartyAttackShowsTheAttackCaptionAndTheFoesBiteShowsNone) {
    testing_support::TempFolder temp{"kestrel-battle-caption"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("battle_arts_magic.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const std::size_t battle = printed.find("kestrel: stage 7 of 12, battle: ");
    ASSERT_NE(battle, std::string::npos) << printed;
    const std::size_t firstAttack = printed.find(" orders command 11 ");
    ASSERT_NE(firstAttack, std::string::npos) << printed;
    EXPECT_NE(printed.find("[General] Battle: the caption \"Attack\" shows", firstAttack), std::string::npos)
        << printed;
    // A caption for each attack the battle carries out (the orders still queued when the battle is won are
    // not), Brann's art shows its own name, and Dorn's Ember (a spell, whose kind is not captioned) and the
    // foes' Bites show none.
    const std::size_t attacks = play_script::CountOf(printed, "Battle: the caption \"Attack\" shows");
    EXPECT_GT(attacks, 3u) << printed;
    EXPECT_LE(attacks, play_script::CountOf(printed, " orders command 11 ")) << printed;
    EXPECT_EQ(play_script::CountOf(printed, "Battle: the caption \"Pilfer\" shows"), 1u) << printed;
    EXPECT_EQ(play_script::CountOf(printed, "Battle: the caption \""), attacks + 1) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace

// The equipment by slot kinds (`rules.txt`, `stages rules`): Ada puts the spare Copper Ring on by hand in her
// first accessory slot, then the key-driven equipment page's third choice re-equips the member shown from
// what the party carries, the accessory slots walked first. Ada keeps the ring and takes the Bronze Sword
// from the bag in place of her Hunting Knife (attack 9 to 12); Brann, who holds nothing, is left with
// nothing; each re-equipping logs what the stored member then holds, and the bag keeps its copies.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(RulesPlayTest, TheThirdChoiceReEquipsEachMemberBySlotKinds) {
    testing_support::TempFolder temp{"kestrel-rules"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("rules.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "items: Herb Tonic x5, Bronze Sword x1, Hunting Knife x1, Copper Ring x1",
        "[General] Menu: opened",
        "kestrel: stage 5 of 10, the equipment page: ",
        "the page and its slots on member 0 (Ada)",
        "[General] Equip: Ada puts on Copper Ring in slot 5; attack 9 -> 9",
        "kestrel: stage 6 of 10, the ring put on: ",
        "Ada wears the ring: Ada's slots: 1 Hunting Knife, 5 Copper Ring; attack 9",
        "[General] Equip: Ada equipped automatically: 1 Bronze Sword, 5 Copper Ring",
        "kestrel: stage 7 of 10, the first member by slot kinds: ",
        "Ada re-equipped by slot kinds: Ada's slots: 1 Bronze Sword, 5 Copper Ring; attack 12",
        "kestrel: stage 8 of 10, the next member: ",
        "the page and its slots on member 1 (Brann)",
        "[General] Equip: Brann equipped automatically: nothing",
        "kestrel: stage 9 of 10, the second member by slot kinds: ",
        "Brann re-equipped by slot kinds: Brann's slots: none; attack 0",
        "[General] Menu: closed",
        "kestrel: stage 10 of 10, the menu closed: ",
        "items: Herb Tonic x5, Bronze Sword x1, Hunting Knife x1, Copper Ring x1",
        "kestrel: playthrough: 10 of 10 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The ring put on by hand, then one re-equipping for each member.
    std::size_t equips = 0;
    for (std::size_t next = printed.find("[General] Equip: "); next != std::string::npos;
         next = printed.find("[General] Equip: ", next + 1))
        ++equips;
    EXPECT_EQ(equips, 3u) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace

// The equipment by slot kinds (`rules.txt`, `stages rules`): the key-driven equipment page's third choice
// re-equips the member shown from what the party carries. Ada takes the Bronze Sword from the bag in place of
// her Hunting Knife (attack 12); Brann, who holds nothing, is left with nothing; each re-equipping logs
// what the stored member then holds, and the bag keeps its copies.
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
    std::size_t at = 0;
    for (const char* line : {
             "items: Herb Tonic x5, Bronze Sword x1, Hunting Knife x1, Copper Ring x1",
             "[General] Menu: opened",
             "kestrel: stage 5 of 9, the equipment page: ",
             "the page and its slots on member 0 (Ada)",
             "[General] Equip: Ada equipped automatically: 1 Bronze Sword",
             "kestrel: stage 6 of 9, the first member by slot kinds: ",
             "Ada re-equipped by slot kinds: Ada's slots: 1 Bronze Sword; attack 12",
             "kestrel: stage 7 of 9, the next member: ",
             "the page and its slots on member 1 (Brann)",
             "[General] Equip: Brann equipped automatically: nothing",
             "kestrel: stage 8 of 9, the second member by slot kinds: ",
             "Brann re-equipped by slot kinds: Brann's slots: none; attack 0",
             "[General] Menu: closed",
             "kestrel: stage 9 of 9, the menu closed: ",
             "items: Herb Tonic x5, Bronze Sword x1, Hunting Knife x1, Copper Ring x1",
             "kestrel: playthrough: 9 of 9 stages reached",
         }) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    // One re-equipping for each member: the choice ran twice, the page's hand-picked equipping never.
    std::size_t equips = 0;
    for (std::size_t next = printed.find("[General] Equip: "); next != std::string::npos;
         next = printed.find("[General] Equip: ", next + 1))
        ++equips;
    EXPECT_EQ(equips, 2u) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace

// The Lantern Shades in the shrine (`shrine_lantern_shades.txt`): a new game walks into the Lantern Shrine
// and down into the hall east of its entrance, whose encounters are the shrine's group; the Shades of
// formation 5 come, their glare blinds members, and each blindness wears off when the won battle ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(ShrineLanternShadesPlayTest, TheShadesInTheShrineBlindMembersWhoseBlindnessEndsWithTheBattle) {
    testing_support::TempFolder temp{"kestrel-shrine-shades"};
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(play_script::Play("shrine_lantern_shades.txt", temp.Path() / "saves", out, err),
              game::HostRun::kSucceeded)
        << out.str() << err.str();
    const std::string printed = out.str() + err.str();
    const std::size_t shrine = printed.find("[General] Field: entered map 3 (lantern_shrine_1f)");
    ASSERT_NE(shrine, std::string::npos) << printed;
    const std::size_t battle = printed.find("[General] Field: battle mode with formation 5", shrine);
    ASSERT_NE(battle, std::string::npos) << "the Shades come in the shrine\n" << printed;
    const std::size_t rewards = printed.find("[General] Rewards: ", battle);
    ASSERT_NE(rewards, std::string::npos) << "the Shade battle is won\n" << printed;

    // Who is blinded during the battle, and whose blindness ends after its rewards.
    std::set<std::string> blinded;
    std::set<std::string> cleared;
    const std::regex blind(R"(\[General\] Battle: (\w+) is blinded)");
    const std::regex ends(R"(\[General\] Battle: (\w+)'s blindness ends)");
    const std::string during = printed.substr(battle, rewards - battle);
    for (std::sregex_iterator it(during.begin(), during.end(), blind), end; it != end; ++it)
        blinded.insert((*it)[1].str());
    const std::string after = printed.substr(rewards);
    for (std::sregex_iterator it(after.begin(), after.end(), ends), end; it != end; ++it)
        cleared.insert((*it)[1].str());
    EXPECT_FALSE(blinded.empty()) << "a Shade's glare blinds a member\n" << printed;
    EXPECT_EQ(cleared, blinded) << "every blindness wears off with the battle, and only those\n" << printed;
    EXPECT_EQ(printed.substr(battle, rewards - battle).find("blindness ends"), std::string::npos)
        << "no blindness ends while the battle runs";
    EXPECT_NE(printed.find(", 0 errors), 0 exceptions"), std::string::npos) << printed;
}

}  // namespace

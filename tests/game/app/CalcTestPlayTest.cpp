#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"

namespace {

using game::HostRun;

// developer_calc_test.txt: the battle calculation test's scene in place of the game. The host builds party
// member 1 (Ada) at level 5 in the first weapon, picks the first monster (the Mire Rat), the Attack command
// and a count of 20, runs it and copies the report.
class CalcTestPlayTest : public play_script::PlayFixture {};

TEST_F(CalcTestPlayTest, AdaAttacksTheMireRatTwentyTimesAndTheReportIsCopied) {
    ASSERT_EQ(PlayScript("developer_calc_test.txt"), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    EXPECT_NE(
        printed.find("kestrel: calculation test: Ada (level 5) on Mire Rat with Attack: 20 repetition(s); "
                     "values "),
        std::string::npos)
        << printed;
    // Every repetition is a plain hit here (a level-5 member's blow on the rat); the report copied has its
    // three headers, the six statuses and the values (three header lines, three blank ones, six statuses).
    EXPECT_NE(printed.find("; statuses Plain 20; report of "), std::string::npos) << printed;
    const std::size_t values = printed.find("values ");
    const std::size_t statuses = printed.find("; statuses ", values);
    ASSERT_NE(statuses, std::string::npos) << printed;
    const std::string valueList = printed.substr(values + 7, statuses - values - 7);
    const std::size_t valueLines = std::count(valueList.begin(), valueList.end(), 'x');
    EXPECT_NE(printed.find("report of " + std::to_string(12 + valueLines) + " lines copied"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find(" 0 errors), 0 exceptions; calculation test reported"), std::string::npos)
        << printed;
}

TEST_F(CalcTestPlayTest, WithoutTheDeveloperSwitchTheTestIsRefused) {
    EXPECT_EQ(PlayScript("developer_calc_test.txt", false), HostRun::kBadInput);
    EXPECT_EQ(out.str().find("calculation test: Ada"), std::string::npos) << out.str();
}

}  // namespace

#include <gtest/gtest.h>

#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"

namespace {

using game::HostRun;

// developer_field_messages.txt: the title's New Game, then the developer menu's Field view page, whose last
// two rows send field messages with the empty number entry's 0: one to the walking field, which holds the
// overlay's field-view slot but has no message receivers of its own, and one to every registered member,
// none of which in the town takes messages; four rows on, its first debug switch is turned on.
class FieldMessagePlayTest : public play_script::PlayFixture {};

TEST_F(FieldMessagePlayTest, TheFieldViewPagesMessagesGoToTheWalkingFieldAndToEveryMember) {
    ASSERT_EQ(PlayScript("developer_field_messages.txt"), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    EXPECT_NE(printed.find("Field message \"DebugNumber\" with 0 to the field: 0 receivers reached"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("Field message \"DebugBroadcast\" with 0 to every member: 0 receivers reached"),
              std::string::npos)
        << printed;
    // Four rows on, the page's first debug switch is turned on: the developer value store holds it.
    EXPECT_NE(printed.find(", debug switch 1 on\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find(" 0 errors), 0 exceptions"), std::string::npos) << printed;
}

TEST_F(FieldMessagePlayTest, WithTheDeveloperSwitchOffNoMessageIsSent) {
    PlayScript("developer_field_messages.txt", false);
    EXPECT_EQ(out.str().find("Field message"), std::string::npos) << out.str();
}

}  // namespace

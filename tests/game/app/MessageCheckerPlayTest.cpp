#include <gtest/gtest.h>

#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"

namespace {

using game::HostRun;

// developer_message_checker.txt: the message key checker's scene, a click on its second row, the arrow keys
// and the close chord.
class MessageCheckerPlayTest : public play_script::PlayFixture {};

TEST_F(MessageCheckerPlayTest, TheClickAndTheArrowsStepThroughTheKeysAndTheChordEndsTheRun) {
    ASSERT_EQ(PlayScript("developer_message_checker.txt"), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    // The sample's message tables in their order: the click showed the second key, the arrows went on to the
    // fourth and back to the third.
    EXPECT_NE(printed.find("kestrel: message checker: 2041 keys, filter \"\", last shown \"title.continue\" "
                           "(index 2), window open; closed by its chord"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("kestrel: 602 frames, 0 log entries (0 warnings, 0 errors), 0 exceptions; message "
                           "checker started"),
              std::string::npos)
        << printed;
}

TEST_F(MessageCheckerPlayTest, WithoutTheDeveloperToolsTheHostRefusesTheChecker) {
    EXPECT_EQ(PlayScript("developer_message_checker.txt", false), HostRun::kBadInput);
    EXPECT_NE(err.str().find("--message-checker needs the developer tools"), std::string::npos) << err.str();
}

}  // namespace

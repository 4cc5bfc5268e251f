// The pilgrims' register (`pilgrims_register.txt`, `stages pilgrims-register`): the scribe on the Lantern
// Shrine's first floor greets the party and her event's location command sends the visit on through the
// location service, which is handed the places the field keeps (none) and the entry's four numbers.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/TempFolder.h"

namespace {

TEST(PilgrimsRegisterPlayTest, TheScribesEntryIsSentOnThroughTheLocationService) {
    testing_support::TempFolder temp{"kestrel-pilgrims-register"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("pilgrims_register.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    for (const char* line : {
             "kestrel: stage 8 of 10, the shrine: ",
             "[General] Event 'shrine_register' started",
             "[General] Message field.register.greet: A scribe sits at the pilgrims' register",
             "kestrel: stage 9 of 10, the pilgrims' register: ",
             // The command's third and fourth numbers come first, then its first and second.
             "[General] Location service: 0 stored locations with (3, 1, 3, 11)",
             "[General] Message field.register.sent: She blots the page",
             "kestrel: stage 10 of 10, the entry sent on: ",
             "kestrel: playthrough: 10 of 10 stages reached",
         }) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    EXPECT_EQ(printed.find("ScriptException"), std::string::npos) << printed;
}

}  // namespace

// The rename screen's typed name by the mouse and the keys (`partyscr_rename.txt`, `stages partyscr-rename`):
// the name panel's text input opened on Brann, a typed name asked about and declined (the name kept), then
// typed again and stored.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(PartyScreensRenamePlayTest, ATypedNameIsAskedAboutDeclinedAndThenStored) {
    testing_support::TempFolder temp{"kestrel-partyscr-rename"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("partyscr_rename.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 7 of 14, the name panel: ",
        "kestrel: stage 8 of 14, the text input: ",
        "the text input waits for Brann's new name",
        "kestrel: stage 9 of 14, the name asked: ",
        "the question asks about Brannor for Brann",
        "kestrel: stage 10 of 14, the name declined: ",
        "the name still Brann",
        "kestrel: stage 11 of 14, the text input again: ",
        "kestrel: stage 12 of 14, the name asked again: ",
        "kestrel: stage 13 of 14, the typed name: ",
        "the second member is Brannor",
        "[General] Menu: closed",
        "kestrel: stage 14 of 14, the menu closed: ",
        "kestrel: playthrough: 14 of 14 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace

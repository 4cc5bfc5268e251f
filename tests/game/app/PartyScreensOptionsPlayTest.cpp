// The member page's option stones by the mouse (`partyscr_options.txt`, `stages partyscr-options`): the
// picker's stone opened on its detail page, its entry row and title shown, the stone given to Ada; then asked
// for on Brann, the swap question declined and answered yes, and the stone moved from Ada to Brann.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(PartyScreensOptionsPlayTest, AStoneGivenToAdaMovesToBrannOnceTheSwapIsAnsweredYes) {
    testing_support::TempFolder temp{"kestrel-partyscr-options"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("partyscr_options.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "[General] Menu: opened",
        "kestrel: stage 5 of 17, the option tab: ",
        "Ada's option tab lists Ember Stone, Frost Stone, Spark Stone, Thunder Stone",
        "kestrel: stage 6 of 17, the stone's detail: ",
        "Ada's detail of the Frost Stone: held by nobody, its entries Frost",
        "kestrel: stage 7 of 17, an entry row: ",
        "the first entry row lit, its description 'Chills one foe with ice.' and its cost 4",
        "kestrel: stage 8 of 17, the title again: ",
        "the stone's description 'A cold stone. The member who holds it learns Frost.'",
        "kestrel: stage 9 of 17, the stone given: ",
        "the members' stones Ada 52, Brann 0, Cela 0, Dorn 0",
        "kestrel: stage 10 of 17, Brann's detail: ",
        "Brann's detail of the Frost Stone: held by Ada",
        "kestrel: stage 11 of 17, the swap asked: ",
        "the stone is Ada's",
        "kestrel: stage 12 of 17, the swap declined: ",
        "the Frost Stone still Ada's",
        "kestrel: stage 13 of 17, the swap asked again: ",
        "kestrel: stage 14 of 17, the stone moved: ",
        "the members' stones Ada 0, Brann 52, Cela 0, Dorn 0",
        "kestrel: stage 15 of 17, the detail again: ",
        "Brann's detail of the Frost Stone: held by Brann",
        "kestrel: stage 16 of 17, the detail left: ",
        "[General] Menu: closed",
        "kestrel: stage 17 of 17, the menu closed: ",
        "kestrel: playthrough: 17 of 17 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace

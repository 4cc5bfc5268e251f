// The shrine's save dialog left by its back button on the pointer interface (`results_save_leave.txt`,
// `stages results-save-leave`), on the save folder `shrine_door_give_up.txt` leaves: the title's Load brings
// back the shrine's entrance, the save point's dialog saves into the free slot 2 and its back button asks
// whether to leave; No keeps the dialog on its slot list with the event running, and Yes, asked again, ends
// the event on the field.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(ResultSaveLeavePlayTest, TheLeaveQuestionsNoKeepsTheSlotListAndItsYesEndsTheSavePointsEvent) {
    testing_support::TempFolder temp{"kestrel-results-save-leave"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::PlayAfter("shrine_door_give_up.txt", "results_save_leave.txt",
                                              temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "[General] Load: slot 1 loaded",
        "kestrel: stage 3 of 10, the shrine loaded: ",
        "map 3 (lantern_shrine_1f) at tile (8, 4) facing 4",
        "[General] Event 'shrine_save_point' started",
        "kestrel: stage 4 of 10, the save dialog: ",
        "the save dialog's slot list: 20 rows, 1 holding a save; saved in it yet: no",
        "[General] Save: slot 2 saved (result 1)",
        "kestrel: stage 5 of 10, slot 2 saved: ",
        "slot 2 saved at once (it was free), the result shown; 2 rows hold a save",
        "kestrel: stage 6 of 10, the slot list again: ",
        "kestrel: stage 7 of 10, the leave question: ",
        "the popup asks \"Stop saving?\" over the slot list",
        "kestrel: stage 8 of 10, the dialog kept: ",
        "No: the popup closed, the slot list kept (2 rows holding a save), the event running",
        "kestrel: stage 9 of 10, the leave question again: ",
        "the popup asks \"Stop saving?\" over the slot list",
        "[General] Event 'shrine_save_point' ended",
        "kestrel: stage 10 of 10, the dialog left: ",
        "map 3 (lantern_shrine_1f) at tile (10, 4) facing 2",
        "kestrel: playthrough: 10 of 10 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // One save, no question about writing over it, and the event ended once (by the Yes, not the No).
    EXPECT_EQ(play_script::CountOf(printed, "Save: slot 2 saved"), 1u) << printed;
    EXPECT_EQ(play_script::CountOf(printed, "Save dialog: slot 2 is used"), 0u) << printed;
    EXPECT_EQ(play_script::CountOf(printed, "Event 'shrine_save_point' ended"), 1u) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace

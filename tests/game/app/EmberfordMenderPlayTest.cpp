// Old Hesk the mender in Emberford (`emberford_mender.txt`, `stages emberford-mender`): her event hands over
// her kit and starts formation 540, the Patchwork Doll's bout. The doll fells a member, takes a new look,
// whistles in four strays and stitches them all into a new formation; the party's kit is used from the
// battle's item menu on a fallen member, on every member, on every unit and on all the foes; the bout won
// brings the return event's line.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(EmberfordMenderPlayTest, TheDollsTricksAndTheMendersKitEachDoTheirWork) {
    testing_support::TempFolder temp{"kestrel-emberford-mender"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("emberford_mender.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    for (const char* line : {
             "kestrel: stage 5 of 15, the mender: ",
             "[General] Event 'emberford_mender' started",
             "[General] Event: a fixed battle with formation 540 starts at tile (18, 12)",
             "kestrel: stage 6 of 15, the Patchwork Doll: ",
             "Smelling Salts x1, ",
             "Mender's Balm x1, Tinker's Flash x1, Mending Chime x1",
             "[General] Battle: a foe plays command 540 through AttackTask",
             "[General] Battle: the number popup shows 95 over Brann at",
             "kestrel: stage 7 of 15, a member felled: ",
             "felled Brann at 0/95 HP",
             "[General] Battle: a foe plays command 541 through AttackTask",
             "kestrel: stage 8 of 15, the doll patched: ",
             "its body shows the sprite stone_beetle_body",
             "[General] Battle: the number popup shows 23 (healing) over Brann at",
             "[General] Battle: the caption \"Smelling Salts\" shows",
             "kestrel: stage 9 of 15, the member revived: ",
             "Brann at 23/95 HP",
             "[General] Battle: a foe plays command 542 through AttackTask",
             "kestrel: stage 10 of 15, the strays: ",
             "5 foes: Patchwork Doll at ",
             "[General] Battle: Dorn orders command 10 on 9 targets",
             "[General] Battle: the caption \"Mender's Balm\" shows",
             "kestrel: stage 11 of 15, the balm: ",
             "[General] Battle: the caption \"Mending Chime\" shows",
             "kestrel: stage 12 of 15, the chime: ",
             "healed all 9 units",
             "[General] Battle: Ada orders command 10 on 5 targets",
             "[General] Battle: a foe plays command 543 through AttackTask",
             "kestrel: stage 13 of 15, the doll reworked: ",
             "into formation 541: 1 foe: Mended Doll at 30/30 HP",
             "[General] Battle: the caption \"Tinker's Flash\" shows",
             "kestrel: stage 14 of 15, the flash: ",
             "[General] Event 'emberford_mender_won' started",
             "[General] Message field.mender.done: ",
             "kestrel: stage 15 of 15, the doll in pieces: ",
             "kestrel: playthrough: 15 of 15 stages reached",
         }) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    // After the Rework no blow of the party lands on a member: every popup over a member after it heals.
    const std::size_t reworked = printed.find("a foe plays command 543");
    const std::string after = printed.substr(reworked);
    for (const char* member : {"Ada", "Brann", "Cela", "Dorn"}) {
        const std::string hit = std::string("[General] Battle: the number popup shows ");
        for (std::size_t pos = after.find(hit); pos != std::string::npos; pos = after.find(hit, pos + 1)) {
            const std::string line = after.substr(pos, after.find('\n', pos) - pos);
            EXPECT_EQ(line.find(std::string(" over ") + member + " at"), std::string::npos) << line;
        }
    }
    EXPECT_EQ(play_script::CountOf(printed, "Event 'emberford_mender' started"), 1u);
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace

// Emberford's sundial (`sundial_field.txt`, `stages sundial-field`): the town's map builds the sundial's
// bronze gnomon, a type-5 object that names its own character group, with the plain character the map builder
// makes for the group (its sprite set the group's sheet, its sprite setting switched to the default sprite).
// Talked to from (18, 13), the dial tells the hour and the noon shade's battle starts; its preparation runs
// the field's preload set, which keeps the gnomon's object asset group record as a loaded map-object
// prototype, one and only one, and the fight won the return event's line shows on the field.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(SundialPlayTest, TheGnomonShowsItsPlainCharacterAndTheShadesBattlePreloadsItsPrototype) {
    testing_support::TempFolder temp{"kestrel-sundial"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("sundial_field.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    ASSERT_TRUE(play_script::InOrder(
        printed,
        {
            "kestrel: stage 4 of 8, opening scene: ",
            "kestrel: stage 5 of 8, the sundial in the square: ",
            "the party faces the sundial (object 176) from map 1 (emberford) at tile (18, 13) facing 8: the "
            "gnomon (object 1933, type 5) of the plain character group 'sundial_gnomon' with character 1933, "
            "its sprite set 'sundial_gnomon' and its sprite setting on mode 1 (the default sprite); no "
            "prototype preloaded yet",
            "[General] Event 'emberford_sundial' started",
            "[General] Message field.sundial.hour: The square's old sundial.",
            "kestrel: stage 6 of 8, the hour by the gnomon's shadow: ",
            "[General] Message field.sundial.shade: At the stroke of noon",
            "kestrel: stage 7 of 8, the noon shade: ",
            "in the battle with formation 1933 from the dial's event: the Noon Shade (slot 1); the battle's "
            "preparation preloaded the prototype 1933 (group 'sundial_gnomon', loaded)",
            "[General] Battle: the number popup shows ",
            "[General] Event 'emberford_sundial_won' started",
            "[General] Message field.sundial.town: The shade slips back under the gnomon.",
            "kestrel: stage 8 of 8, the shadow back under the gnomon: ",
            "battles won: 1; the return event's line field.sundial.town",
            "the gnomon keeps its default sprite and the preload its one prototype 1933",
            "kestrel: playthrough: 8 of 8 stages reached",
        }));
    // The dial's talk runs once, the party never steps onto the dial's or the gnomon's tile, no group of the
    // gnomon is missing from the registry, and nothing threw.
    EXPECT_EQ(play_script::CountOf(printed, "Event 'emberford_sundial' started"), 1u);
    EXPECT_EQ(printed.find("(emberford) at tile (17, 13)"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("(emberford) at tile (16, 13)"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("no group 'sundial_gnomon'"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 errors), 0 exceptions"), std::string::npos) << printed;
}

}  // namespace

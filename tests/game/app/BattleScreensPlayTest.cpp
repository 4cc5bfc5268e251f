// The mender's practice bout on the button-driven battle windows with the target window driven by clicks
// (`screens_targets.txt`, `stages screens-targets`): the Tinker's Flash's window crossed between the sides by
// the buttons over the units and the side switch, turned between one member and every member by the group
// entry and the second scope button, and left by Back; then the Mender's Balm ordered on every member and the
// Mending Chime on every unit by the group entry, the flash ordered on all the foes by the group entry, a
// spell ordered on its foe by the foe's name slot, and the bout won. And the Gale Drummer's battle on the
// same windows (`screens_gale_hud.txt`, `stages screens-gale-hud`): the Hourglass Beat's time limit in the
// HUD party panel's second gauge; and as far as a beat's condition on a member (`screens_gale_names.txt`,
// `stages screens-gale-names`): the holder's name slot in an item's target window shows the condition.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/platform/Application.h"
#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(BattleScreensPlayTest, ClicksOnTheUnitsNamesAndGroupEntryTurnEachScopeAndOrderOnEveryScope) {
    const play_script::PlayScript script =
        play_script::Read(testing_support::SourceRoot() / "apps/kestrel/input/screens_targets.txt");
    ASSERT_EQ(script.options.platform, eng::RuntimePlatform::WindowsPlayer);
    testing_support::TempFolder temp{"kestrel-screens-targets"};
    std::ostringstream out;
    std::ostringstream err;
    const int status =
        play_script::Play("screens_targets.txt", temp.Path(), out, err, {"--log-level", "info"});
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;

    // In this order: each stage with the window's state and targets its detector read, and the orders the
    // clicks gave between them.
    const auto printedInOrder = {
        "stage 7 of 39, a member felled: ",
        "felled Brann at 0/95 HP",
        "stage 8 of 39, the first commands: ",
        "Cela's command window in state 1",
        "stage 9 of 39, the flash on one foe: ",
        "in state 3, its target window on one foe: members none; foes Patchwork Doll",
        "stage 10 of 39, across to one member: ",
        "its target window on one member: members Ada; foes none",
        "stage 11 of 39, back to the foe: ",
        "its target window on one foe: members none; foes Patchwork Doll",
        "stage 12 of 39, all the foes: ",
        "its target window on all foes: members none; foes Patchwork Doll",
        "stage 13 of 39, from all the foes to one member: ",
        "its target window on one member: members Ada; foes none",
        "stage 14 of 39, every member by the group entry: ",
        "its target window on every member: members Ada, Brann, Cela, Dorn; foes none",
        "stage 15 of 39, one member by the scope button: ",
        "its target window on one member: members Ada; foes none",
        "stage 16 of 39, every member again: ",
        "its target window on every member: members Ada, Brann, Cela, Dorn; foes none",
        "stage 17 of 39, the member picked from every member: ",
        "its target window on one member: members Ada; foes none",
        "stage 18 of 39, the item list again: ",
        "Cela's command window in state 2",
        "stage 19 of 39, the commands again: ",
        "Cela's command window in state 1",
        "stage 21 of 39, the fallen member: ",
        "its target window on one member: members Brann; foes none",
        "Battle: Cela orders command 10 on 1 target",
        "stage 23 of 39, the member revived: ",
        "stood Brann up again",
        "stage 24 of 39, the balm on every member: ",
        "its target window on every member: members Ada, Brann, Cela, Dorn; foes none",
        "stage 25 of 39, the balm ordered by the group entry: ",
        "orders command 10 on 4 targets",
        "stage 27 of 39, the balm: ",
        "stage 28 of 39, the chime on every unit: ",
        "its target window on every unit: members Ada, Brann, Cela, Dorn; foes Mended Doll",
        "stage 29 of 39, the chime ordered by the group entry: ",
        "orders command 10 on 5 targets",
        "stage 30 of 39, the chime: ",
        "stage 32 of 39, the flash on one foe: ",
        "its target window on one foe: members none; foes Mended Doll",
        "stage 33 of 39, the flash on all the foes: ",
        "its target window on all foes: members none; foes Mended Doll",
        "stage 34 of 39, the flash ordered by the group entry: ",
        "orders command 10 on 1 target",
        "stage 35 of 39, the spell's commands: ",
        "Dorn's command window in state 1",
        "stage 36 of 39, the spells: ",
        "Dorn's command window in state 4",
        "stage 37 of 39, the spell on one foe: ",
        "Dorn's command window in state 5, its target window on one foe: members none; foes Mended Doll",
        "stage 38 of 39, the spell ordered by name: ",
        "the log: \"Battle: Dorn orders command 13 on 1 target\"",
        "stage 39 of 39, the doll in pieces: ",
        "battles won: 1",
        "39 of 39 stages reached",
        " 0 exceptions",
    };
    EXPECT_TRUE(play_script::InOrder(printed, printedInOrder));
    // Each order the clicks gave was given once: the salts and the flash on one target each, the balm on the
    // four members, the chime on them and the foe.
    EXPECT_EQ(play_script::CountOf(printed, "[General] Battle: Cela orders command 10 on 1 target"), 2u);
    EXPECT_EQ(play_script::CountOf(printed, "[General] Battle: Dorn orders command 10 on 4 targets"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "[General] Battle: Ada orders command 10 on 5 targets"), 1u);
}

TEST(BattleScreensPlayTest, TheHudShowsTheHourglassTimeLimitInTheMembersSecondGaugeUntilItRunsOut) {
    const play_script::PlayScript script =
        play_script::Read(testing_support::SourceRoot() / "apps/kestrel/input/screens_gale_hud.txt");
    ASSERT_EQ(script.options.platform, eng::RuntimePlatform::WindowsPlayer);
    testing_support::TempFolder temp{"kestrel-screens-gale-hud"};
    std::ostringstream out;
    std::ostringstream err;
    const int status =
        play_script::Play("screens_gale_hud.txt", temp.Path(), out, err, {"--log-level", "info"});
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    // The gauge turned on with the limit's start and back when it ran out, before the drummer's own stages
    // for the thunder and the hourglass; every beat still played on the button-driven windows.
    const auto printedInOrder = {
        "stage 6 of 23, the Gale Drummer: ",
        "stage 14 of 23, the whirlwind roll: ",
        "[General] Battle: Ada has a time limit of 0.0 s",
        "[General] Battle: Ada's time limit has run out",
        "stage 15 of 23, the time gauge: ",
        "the HUD's party panel showed Ada's time limit in the row's second gauge, and took it away once the "
        "limit had run out",
        "stage 16 of 23, the thunder beat: ",
        "stage 17 of 23, the hourglass beat: ",
        "condition 621 on Ada at 120/120 HP: its time limit counted down and ran out",
        "stage 22 of 23, the vanishing roll: ",
        "stage 23 of 23, the drumming faded: ",
        "battles won: 1",
        "23 of 23 stages reached",
        " 0 exceptions",
    };
    EXPECT_TRUE(play_script::InOrder(printed, printedInOrder));
    EXPECT_EQ(play_script::CountOf(printed, "[General] Battle: Ada has a time limit of "), 1u);
}

TEST(BattleScreensPlayTest, ThePageKeysAndThePointerMoveThroughTheKeyMenusSpellList) {
    testing_support::TempFolder temp{"kestrel-screens-key-pages"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("screens_key_pages.txt", temp.Path(), out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    // Cela's two spells fit on one page: the key to the right moves to the second, and either page key
    // brings the cursor back to the page's first row; a click on a row moves the cursor there, a click on
    // the row under the cursor decides its spell.
    const auto printedInOrder = {
        "stage 7 of 18, the first commands: ",
        "Cela's command list on the key-driven battle menu",
        "stage 8 of 18, the spell list: ",
        "Cela's spell list on the key-driven menu (abilities 5, 6), its cursor on row 1 of 2",
        "stage 9 of 18, the second spell: ",
        "its cursor on row 2 of 2",
        "stage 10 of 18, a page down: ",
        "its cursor on row 1 of 2",
        "stage 11 of 18, the second spell again: ",
        "its cursor on row 2 of 2",
        "stage 12 of 18, a page up: ",
        "its cursor on row 1 of 2",
        "stage 13 of 18, the second spell by the pointer: ",
        "its cursor on row 2 of 2",
        "stage 14 of 18, the first spell by the pointer: ",
        "its cursor on row 1 of 2",
        "stage 15 of 18, the spell decided by the pointer: ",
        "Cela's menu in state 5: the list decided ability 5, its first row",
        "stage 16 of 18, the spell list again: ",
        "stage 17 of 18, the commands again: ",
        "stage 18 of 18, the doll in pieces: ",
        "battles won: 1",
        "18 of 18 stages reached",
        " 0 exceptions",
    };
    EXPECT_TRUE(play_script::InOrder(printed, printedInOrder));
}

TEST(BattleScreensPlayTest, AMembersNameSlotShowsTheBeatsConditionItHoldsInAnItemsTargetWindow) {
    testing_support::TempFolder temp{"kestrel-screens-gale-names"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("screens_gale_names.txt", temp.Path(), out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    // The mark held on Brann's turn; his Item and the tonic's target window on one member, where his own
    // name slot carries the mark (the window's cursor on Ada); Back twice leaves nothing ordered.
    const auto printedInOrder = {
        "stage 6 of 10, the Gale Drummer: ",
        "stage 7 of 10, a beat's condition held: ",
        "Brann's command window in state 1; Brann holds condition record 740",
        "stage 8 of 10, the entry list: ",
        "Brann's command window in state 2",
        "stage 9 of 10, the condition beside a name: ",
        "Brann's command window in state 3, its target window on one member: members Ada; foes none; Brann's "
        "name slot in the condition layout, showing condition record 740",
        "stage 10 of 10, the command list again: ",
        "Brann's command window in state 1",
        "playthrough: 10 of 10 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder)) << printed;
    const std::string afterHeld = printed.substr(printed.find("a beat's condition held: "));
    EXPECT_EQ(play_script::CountOf(afterHeld, "Battle: Brann orders"), 0u) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace

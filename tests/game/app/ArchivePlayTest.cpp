// Emberford's archive (`archive.txt`, `stages archive`): talked to from (14, 3), the archivist lends the
// party the scrolls of her three shelves, each a guide of its own paged and closed by keys in the shelf's
// order (guides 11, 12, 13, 22, 23; 64 to 69; 83 to 92); she shows the ledger of remedies on the record panel
// (record text 277 with its four remedies) and puts it away; the choice list takes four scrolls back from
// the pile in three scored rounds after the first, and the shelf's order brings her special verdict (shared
// integer 2 at 1, cleared before her goodbye). Between them a blank page stays for the three seconds of her
// sandglass (its reading in map integer 0) and her notice shows with the message group's preset. The party
// ends as it was.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(ArchivePlayTest, TheShelvesGuidesTheLedgerPanelAndTheSortedScrollsComeInOrder) {
    testing_support::TempFolder temp{"kestrel-archive"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("archive.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 4 of 16, opening scene: ",
        "[General] Event 'emberford_archive' started",
        "kestrel: stage 5 of 16, the archivist: ",
        "map 1 (emberford) at tile (14, 3) facing 1",
        "[General] Guide window: \"The Time Gauge\", page 1 of 2: ",
        "[General] Guide window: \"The Time Gauge\", page 2 of 2: ",
        "[General] Guide window: guide 11 closed",
        "[General] Guide window: guide 23 closed",
        "kestrel: stage 6 of 16, the battle shelf: ",
        "11 \"The Time Gauge\" (2 of 2 pages), 12 \"Commands\" (1 of 1 page), 13 \"Rows\" (2 of 2 "
        "pages), "
        "22 \"Conditions\" (2 of 2 pages), 23 \"Knocked Out\" (1 of 1 page)",
        "[General] Guide window: \"Saving\", page 1 of 1: ",
        "kestrel: stage 7 of 16, the party's shelf: ",
        "64 \"Saving\" (1 of 1 page), 65 \"The Reserve\" (1 of 1 page), 66 \"Formations\" (1 of 1 "
        "page), "
        "67 \"Equipment\" (1 of 1 page), 68 \"Items\" (1 of 1 page), 69 \"Abilities\" (1 of 1 page)",
        "[General] Guide window: guide 92 closed",
        "kestrel: stage 8 of 16, the road's shelf: ",
        "83 \"Foes\" (1 of 1 page), 84 \"Fleeing\" (1 of 1 page), 85 \"Experience\" (1 of 1 page), 86 "
        "\"Money and Shops\" (1 of 1 page), 87 \"The Inn\" (1 of 1 page), 88 \"Walking the Map\" (1 of "
        "1 page), 89 \"Encounters\" (1 of 1 page), 90 \"Scenes\" (1 of 1 page), 91 \"Guides\" (1 of 1 "
        "page), 92 \"The Archive's Rule\" (1 of 1 page)",
        "kestrel: stage 9 of 16, the ledger of remedies: ",
        "the record panel shows \"The ledger of remedies: ",
        "listing Herb Tonic, Mana Draught, Clearwater, Smelling Salts",
        "kestrel: stage 10 of 16, the ledger put away: ",
        "the record panel is emptied and hidden",
        "kestrel: stage 11 of 16, the blank page: ",
        "the message window is open on an empty page",
        "kestrel: stage 12 of 16, the notice on the shelf: ",
        "its reading 0 in map integer 0; the notice \"A notice on the shelf: 'Scrolls are lent for "
        "reading "
        "only.",
        "with the group mask 1 of preset 8",
        "kestrel: stage 13 of 16, the scrolls to sort: ",
        "the notice closed; \"Now help me put four scrolls back.",
        "kestrel: stage 14 of 16, the scrolls to put back: ",
        "the choice list is open on the pile of scrolls, entry 0 selected",
        "kestrel: stage 15 of 16, the archivist's verdict: ",
        "\"Every scroll in its place! You have the makings of an archivist.\"; shared integer 2 at 1",
        "[General] Message field.archive.thanks: ",
        "kestrel: stage 16 of 16, the archivist's goodbye: ",
        "shared integer 2 back at 0; the party as it was: party: Ada 120/120 HP, Brann 95/95 HP, Cela "
        "85/85 HP, Dorn 80/80 HP",
        "kestrel: playthrough: 16 of 16 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // Each of the 21 guides opens once and is closed once, and every page is shown once; the ledger's record
    // and its remedies are all found.
    EXPECT_EQ(play_script::CountOf(printed, "[General] Guide window: \""), 24u) << printed;
    EXPECT_EQ(play_script::CountOf(printed, "[General] Guide window: guide "), 21u) << printed;
    EXPECT_EQ(play_script::CountOf(printed, "Event 'emberford_archive' started"), 1u);
    EXPECT_NE(printed.find(", 0 errors), 0 exceptions"), std::string::npos) << printed;
}

}  // namespace

// The ring walk beside the Lantern Shrine's lower hall (`shrine_ring_walk.txt`, `stages ring-walk`): a map
// whose location's wrap mode makes it loop from east to west. The player walks over its west edge and back,
// once round it over its east edge, and out through its door; the flat map view's layer renderer counts each
// seam crossed, so its window offset goes on across the seam instead of jumping back by the map's width.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/TempFolder.h"

namespace {

TEST(RingWalkPlayTest, TheLayerRendererFollowsThePlayerOverTheRingsEdgesAndBack) {
    testing_support::TempFolder temp{"kestrel-ring-walk"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("shrine_ring_walk.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 8 of 13, the shrine: ",
        "[General] MapLinkAction: the door opens onto map 5",
        "[General] Field: entered map 5 (shrine_ring_walk) at tile (3, 5) facing 1",
        "kestrel: stage 9 of 13, the ring walk: ",
        "the layer renderer loops x (20 x 7 tiles, seams every 320 px): window centre column 3, seams "
        "crossed 0 "
        "across x and 0 across y, window offset x -104",
        // Four tiles west: the window's centre column wraps from 0 to 19, and the offset goes on by a tile.
        "kestrel: stage 10 of 13, over the west edge: ",
        "map 5 (shrine_ring_walk) at tile (19, 5) facing 8",
        "window centre column 19, seams crossed -1 across x and 0 across y, window offset x -168",
        "kestrel: stage 11 of 13, back over the west edge: ",
        "window centre column 2, seams crossed 0 across x and 0 across y, window offset x -120",
        // Once round eastwards: the same column as before, one seam on, the offset a map's width (320)
        // further.
        "kestrel: stage 12 of 13, once round the ring: ",
        "window centre column 2, seams crossed 1 across x and 0 across y, window offset x 200",
        "[General] Field: entered map 3 (lantern_shrine_1f) at tile (1, 11) facing 2",
        "kestrel: stage 13 of 13, back in the lower hall: ",
        "the layer renderer does not loop (12 x 12 tiles)",
        "kestrel: playthrough: 13 of 13 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"

namespace {

using game::HostRun;

// title_gallery.txt after playthrough.txt on one save folder: with a save and the won battle counted, the
// Scenes group's first entry is open and its cursor starts there; deciding on it opens the gallery, not the
// field (which, with no game loaded, had no place to enter and stopped the host on a map load without a
// request).
class TitleGalleryPlayTest : public play_script::PlayFixture {};

TEST_F(TitleGalleryPlayTest, TheScenesGroupsFirstEntryOpensTheGalleryAndItsPictureAndLeavesForTheTitle) {
    ASSERT_EQ(PlayScript("playthrough.txt"), HostRun::kSucceeded) << out.str() << err.str();

    ASSERT_EQ(PlayScript("title_gallery.txt"), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    std::size_t at = 0;
    for (const char* line :
         {"Title: the loading set is told 'Title' is up", "[General] Gallery: grid shown, 3 pictures",
          "[General] Gallery: page 2 of 3 shown", "[General] Gallery: picture 2 shown full size",
          "[General] Gallery: page 3 of 3 shown", "[General] Gallery: grid shown, 3 pictures",
          "Title: the loading set is told 'Title' is up"}) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found + 1;
    }
    EXPECT_EQ(printed.find("saved field location"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("[Error]"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("[Exception]"), std::string::npos) << printed;
    EXPECT_NE(printed.find(" 0 exceptions"), std::string::npos) << printed;
}

// title_gallery_click.txt: the grid's cells take clicks in the running game. The first click on the second
// cell only selects it (the viewer waits), the second opens its picture: page 2, the road's.
TEST_F(TitleGalleryPlayTest, AClickOnAGridCellSelectsItAndASecondClickOpensItsPicture) {
    ASSERT_EQ(PlayScript("playthrough.txt"), HostRun::kSucceeded) << out.str() << err.str();

    ASSERT_EQ(PlayScript("title_gallery_click.txt"), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    std::size_t at = 0;
    for (const char* line :
         {"[General] Gallery: grid shown, 3 pictures", "[General] Gallery: page 2 of 3 shown",
          "[General] Gallery: picture 2 shown full size", "[General] Gallery: page 3 of 3 shown",
          "[General] Gallery: grid shown, 3 pictures", "Title: the loading set is told 'Title' is up"}) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found + 1;
    }
    EXPECT_EQ(printed.find("[Error]"), std::string::npos) << printed;
    EXPECT_NE(printed.find(" 0 exceptions"), std::string::npos) << printed;
}

}  // namespace

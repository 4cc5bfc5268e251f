#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"

namespace {

using game::HostRun;

// pointer_gallery.txt after playthrough.txt on one save folder: the gallery set with the pointer-driven
// screens over the sample's three pictures. The list opens on the first; a click on the second row selects
// it and a second one opens the viewer on it; next shows the third and a click where the arrow was does
// nothing more; back returns to the list with its cursor on the third row, and back again leaves for the
// title.
class PointerGalleryPlayTest : public play_script::PlayFixture {};

TEST_F(PointerGalleryPlayTest, TheListOpensTheViewerOnTheSecondPicturePagesToTheThirdAndComesBackOnIt) {
    ASSERT_EQ(PlayScript("playthrough.txt"), HostRun::kSucceeded) << out.str() << err.str();

    ASSERT_EQ(PlayScript("pointer_gallery.txt"), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    std::size_t at = 0;
    for (const char* line :
         {"Title: the loading set is told 'Title' is up",
          "[General] Gallery: the list's cursor is on picture 1",
          "[General] Gallery: the viewer shows picture 2", "[General] Gallery: the viewer shows picture 3",
          "[General] Gallery: the list's cursor is on picture 3",
          "Title: the loading set is told 'Title' is up"}) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found + 1;
    }
    // Picture 3 is shown once: the click where the next arrow was at the last picture pages nowhere.
    const std::size_t third = printed.find("Gallery: the viewer shows picture 3");
    EXPECT_EQ(printed.find("Gallery: the viewer shows picture 3", third + 1), std::string::npos) << printed;
    EXPECT_EQ(printed.find("Gallery: the viewer shows picture 1"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("[Error]"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("[Exception]"), std::string::npos) << printed;
    EXPECT_NE(printed.find(" 0 exceptions"), std::string::npos) << printed;
}

}  // namespace

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"

namespace {

using game::HostRun;

// viewer_gallery.txt after playthrough.txt on one save folder: the host's --viewer opens the gallery of the
// sample's foes over the title, the road battle's foe obtained; the mouse browses it, a foe not obtained is
// refused, the obtained one is decided, and back is taken.
class ViewerPlayTest : public play_script::PlayFixture {
protected:
    // Each line in turn, each found after the one before it.
    static void ExpectInOrder(const std::string& printed, std::initializer_list<const char*> lines) {
        std::size_t at = 0;
        for (const char* line : lines) {
            const std::size_t found = printed.find(line, at);
            ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
            at = found + 1;
        }
    }
};

TEST_F(ViewerPlayTest, TheGalleryOverTheTitleRefusesAFoeNotObtainedAndDecidesTheObtainedOne) {
    ASSERT_EQ(PlayScript("playthrough.txt"), HostRun::kSucceeded) << out.str() << err.str();

    ASSERT_EQ(PlayScript("viewer_gallery.txt"), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    ExpectInOrder(
        printed,
        {"kestrel: viewer gallery: opened over the title after 302 frames",
         "Viewer gallery: 6 entries (1 obtained), list cursor 1 on \"Thornling\", grid cursor 1, counts "
         "\"1\" "
         "of \"6\", decided none, back 0 time(s); sounds 4",
         "Viewer gallery: 6 entries (1 obtained), list cursor 3 on \"Stone Beetle\", grid cursor 3, counts "
         "\"1\" of \"6\", decided none, back 0 time(s); sounds 4",
         "Viewer gallery: 6 entries (1 obtained), list cursor 0 on \"Mire Rat\", grid cursor 0, counts \"1\" "
         "of \"6\", decided Mire Rat, back 0 time(s); sounds 2",
         "decided Mire Rat, back 1 time(s); sounds 902",
         "kestrel: viewer gallery: 6 entries (1 obtained), list cursor 0 on \"Mire Rat\""});
    EXPECT_EQ(printed.find("[Error]"), std::string::npos) << printed;
    EXPECT_NE(printed.find(" 0 exceptions"), std::string::npos) << printed;
}

// viewer_catalogue.txt after playthrough.txt: the pointer catalogue over the title refuses a foe not
// obtained, decides the obtained one from its list and from its decide button (with its page), and goes back.
TEST_F(ViewerPlayTest, TheCatalogueOverTheTitleDecidesTheObtainedFoeFromItsListAndItsDecideButton) {
    ASSERT_EQ(PlayScript("playthrough.txt"), HostRun::kSucceeded) << out.str() << err.str();

    ASSERT_EQ(PlayScript("viewer_catalogue.txt"), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    ExpectInOrder(
        printed,
        {"kestrel: viewer catalogue: opened over the title after 302 frames",
         "Viewer catalogue: 6 entries (1 obtained), list cursor 2 on \"Ash Wisp\", page 1, counts \"1\" of "
         "\"6\", decided none, back 0 time(s); sounds 4",
         "list cursor 0 on \"Mire Rat\", page 1, counts \"1\" of \"6\", decided Mire Rat, back 0 time(s); "
         "sounds 2",
         "decided Mire Rat, Mire Rat page 1, back 0 time(s); sounds 2",
         "decided Mire Rat, Mire Rat page 1, back 1 time(s); sounds 902",
         "kestrel: viewer catalogue: 6 entries (1 obtained)"});
    EXPECT_EQ(printed.find("[Error]"), std::string::npos) << printed;
    EXPECT_NE(printed.find(" 0 exceptions"), std::string::npos) << printed;
}

// On a fresh save folder nothing is obtained: the counts read "0" of "6" and the first row's click is
// refused like any other.
TEST_F(ViewerPlayTest, OnAFreshSaveFolderNoFoeIsObtainedAndEveryDecideIsRefused) {
    ASSERT_EQ(PlayScript("viewer_gallery.txt"), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    EXPECT_NE(
        printed.find("list cursor 0 on \"Mire Rat\", grid cursor 0, counts \"0\" of \"6\", decided none, "
                     "back 0 time(s); sounds 4"),
        std::string::npos)
        << printed;
    EXPECT_NE(printed.find("decided none, back 1 time(s); sounds 902"), std::string::npos) << printed;
}

// viewer_map.txt on a fresh save folder: the map viewer over the title on the sample's Emberford opens on the
// inn (the place it preselects); clicks move through the list (the party's place, the way out, the shop), the
// markers follow (the party's marker lit with its arrow at 270 degrees, the selected one lit beside it, the
// unvisited elder's house marked with its other icon and listed nowhere), the detail pane shows a place's
// numbers and attribute icons and hides for a point, and back closes it.
TEST_F(ViewerPlayTest, TheMapViewerMovesThroughItsEntriesWithTheMarkersAndTheDetailFollowing) {
    ASSERT_EQ(PlayScript("viewer_map.txt"), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    ExpectInOrder(
        printed,
        {"Viewer map emberford: captions \"Places\" \"Road map\", 4 rows, cursor 2 on \"The Ember Inn\", "
         "marker cursor on place 1, markers [place 1 icon 10 lit, place 2 icon 11, place 3 icon 3, point 1 "
         "icon 1 arrow 0, point 0 icon 0 arrow 270 lit], detail \"The Ember Inn\" 10 2 1 0, icons 10, back 0 "
         "time(s); opened",
         "kestrel: viewer map: opened over the title after 302 frames",
         "cursor 0 on \"Emberford\", marker cursor on point 0, markers [place 1 icon 10, place 2 icon 11, "
         "place 3 icon 3, point 1 icon 1 arrow 0, point 0 icon 0 arrow 270 lit], detail hidden, back 0 "
         "time(s); sounds 2",
         "cursor 1 on \"To Mistwood Road\", marker cursor on point 1, markers [place 1 icon 10, place 2 icon "
         "11, place 3 icon 3, point 1 icon 1 arrow 0 lit, point 0 icon 0 arrow 270 lit], detail hidden, back "
         "0 time(s); sounds 2",
         "cursor 3 on \"General store\", marker cursor on place 2, markers [place 1 icon 10, place 2 icon 11 "
         "lit, place 3 icon 3, point 1 icon 1 arrow 0, point 0 icon 0 arrow 270 lit], detail \"General "
         "store\" 6 3 0 1, icons 10 11, back 0 time(s); sounds 2",
         "back 1 time(s); sounds 902", "kestrel: viewer map emberford: captions"});
    EXPECT_EQ(printed.find("[Error]"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("[Warning]"), std::string::npos) << printed;
    EXPECT_NE(printed.find(" 0 exceptions"), std::string::npos) << printed;
}

// The viewer is a developer tool, and only the gallery, the catalogue and the map open yet: the other names
// are refused before the engine starts.
TEST_F(ViewerPlayTest, TheHostRefusesTheViewerWithoutTheDeveloperToolsAndViewersItCannotOpen) {
    EXPECT_EQ(PlayScript("viewer_gallery.txt", false), HostRun::kBadInput);
    EXPECT_NE(err.str().find("--viewer needs the developer tools"), std::string::npos) << err.str();

    const std::filesystem::path saves = temp.Path() / "saves";
    for (const char* name : {"records", "items", "zoom"}) {
        std::ostringstream runOut;
        std::ostringstream runErr;
        EXPECT_EQ(play_script::Play("viewer_gallery.txt", saves, runOut, runErr, {"--viewer", name}),
                  HostRun::kBadInput)
            << name;
        EXPECT_NE(
            runErr.str().find(std::string("the ") + name + " viewer cannot be opened from the host yet"),
            std::string::npos)
            << runErr.str();
    }
}

}  // namespace

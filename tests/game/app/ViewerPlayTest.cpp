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
// sample's foes and places over the title, the road battle's foe and the two places the saved flags
// register obtained; the mouse browses it, a foe not obtained is refused, the obtained one is decided, a
// registered place's tile shows its picture and the place is decided, one not registered is refused, and
// back is taken.
class ViewerPlayTest : public play_script::PlayFixture {
protected:
    // Each line in turn, each found after the one before it.
    static void ExpectInOrder(const std::string& printed, std::initializer_list<std::string> lines) {
        std::size_t at = 0;
        for (const std::string& line : lines) {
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
    const std::string counts = "counts \"3\" of \"9\", ";
    ExpectInOrder(
        printed,
        {"kestrel: viewer gallery: opened over the title after 302 frames",
         "Viewer gallery: 9 entries (3 obtained), list cursor 1 on \"Thornling\", grid cursor 1 showing "
         "placeholder, " +
             counts + "decided none, back 0 time(s); sounds 4",
         "list cursor 3 on \"Stone Beetle\", grid cursor 3 showing placeholder, " + counts +
             "decided none, back 0 time(s); sounds 4",
         "list cursor 0 on \"Mire Rat\", grid cursor 0 showing mire_rat, " + counts +
             "decided Mire Rat, back 0 time(s); sounds 2",
         "list cursor 7 on \"Mistwood Road\", grid cursor 7 showing mistwood_road, " + counts +
             "decided Mire Rat, back 0 time(s); sounds 2",
         "list cursor 8 on \"Lantern Shrine\", grid cursor 8 showing placeholder, " + counts +
             "decided Mire Rat, back 0 time(s); sounds 4",
         "list cursor 7 on \"Mistwood Road\", grid cursor 7 showing mistwood_road, " + counts +
             "decided Mire Rat, Mistwood Road, back 0 time(s); sounds 2",
         "decided Mire Rat, Mistwood Road, back 1 time(s); sounds 902",
         "kestrel: viewer gallery: 9 entries (3 obtained), list cursor 7 on \"Mistwood Road\""});
    EXPECT_EQ(printed.find("[Error]"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("[Warning] The gallery"), std::string::npos) << printed;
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

// On a fresh save folder nothing is obtained and no place registered: the counts read "0" of "9" and the
// first row's click is refused like any other.
TEST_F(ViewerPlayTest, OnAFreshSaveFolderNoFoeIsObtainedAndEveryDecideIsRefused) {
    ASSERT_EQ(PlayScript("viewer_gallery.txt"), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    EXPECT_NE(printed.find(
                  "list cursor 0 on \"Mire Rat\", grid cursor 0 showing placeholder, counts \"0\" of \"9\", "
                  "decided none, back 0 time(s); sounds 4"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("decided none, back 1 time(s); sounds 902"), std::string::npos) << printed;
}

// The viewer is a developer tool, and the viewers not opened yet are refused before the engine starts.
TEST_F(ViewerPlayTest, TheHostRefusesTheViewerWithoutTheDeveloperToolsAndViewersItCannotOpen) {
    EXPECT_EQ(PlayScript("viewer_gallery.txt", false), HostRun::kBadInput);
    EXPECT_NE(err.str().find("--viewer needs the developer tools"), std::string::npos) << err.str();

    const std::filesystem::path saves = temp.Path() / "saves";
    for (const char* name : {"records", "items"}) {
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

// viewer_zoom.txt: the picture zoom popup over a gallery picture opens zoomed out; the greyed zoom button
// does nothing, zoom in and out swap the greyed one, a drag moves the picture until its edge stops it, a
// second drag moves it back, and close plays 902 and closes it.
TEST_F(ViewerPlayTest, TheZoomPopupZoomsDragsToItsLimitAndCloses) {
    ASSERT_EQ(PlayScript("viewer_zoom.txt"), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    const std::string in = "open, zoomed in, zoom in off, zoom out on, ";
    const std::string outward = "open, zoomed out, zoom in on, zoom out off, ";
    ExpectInOrder(printed,
                  {"kestrel: viewer zoom: opened over the title after 302 frames",
                   "Viewer zoom: \"emberford\" " + outward + "scroll (0.00, 0.00) moving by (0.00, 0.00)",
                   "Viewer zoom: \"emberford\" " + in + "scroll (0.00, 0.00) moving by (0.00, 0.00)",
                   "Viewer zoom: \"emberford\" " + in + "scroll (2.00, 0.00) moving by (0.00, 0.00)",
                   "Viewer zoom: \"emberford\" " + in + "scroll (2.00, 0.00) moving by (-0.93, 0.00)",
                   "Viewer zoom: \"emberford\" " + in + "scroll (1.07, 0.00) moving by (0.00, 0.00)",
                   "Viewer zoom: \"emberford\" " + outward + "scroll (0.00, 0.00)",
                   "Viewer zoom: \"emberford\" closed, zoomed out, zoom in on, zoom out off, scroll "
                   "(0.00, 0.00) moving by (0.00, 0.00), decided none; sounds 902",
                   "kestrel: viewer zoom: \"emberford\" closed"});
    // The greyed buttons' clicks change nothing: seven state lines, none for either click.
    std::size_t lines = 0;
    for (std::size_t at = printed.find("] Viewer zoom:"); at != std::string::npos;
         at = printed.find("] Viewer zoom:", at + 1))
        ++lines;
    EXPECT_EQ(lines, 7u) << printed;
    EXPECT_EQ(printed.find("[Error]"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("[Warning]"), std::string::npos) << printed;
    EXPECT_NE(printed.find(" 0 exceptions"), std::string::npos) << printed;
}

}  // namespace

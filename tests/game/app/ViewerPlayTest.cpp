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
// obtained and decides the obtained one from its list, which opens its detail panel in place of the list:
// number, name, the information block (met twice on the road), the body sprite five times its 32 x 24 pixels
// (100 a unit) and the icon, decide offered (the road's formations meet it), no form and no arrows (one foe
// obtained), the prompt without its first button (no forms). The prompt's view switch hides the information,
// the panel's decide passes the foe, the prompt's back closes the panel back to the list; then the screen's
// decide button passes the foe with its page, and back is taken.
TEST_F(ViewerPlayTest, TheCatalogueOverTheTitleOpensTheObtainedFoesDetailFromItsListAndClosesBackToIt) {
    ASSERT_EQ(PlayScript("playthrough.txt"), HostRun::kSucceeded) << out.str() << err.str();

    ASSERT_EQ(PlayScript("viewer_catalogue.txt"), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    ExpectInOrder(
        printed,
        {"kestrel: viewer catalogue: opened over the title after 302 frames",
         "Viewer catalogue: 6 entries (1 obtained), list cursor 2 on \"Ash Wisp\", page 1, counts \"1\" of "
         "\"6\", decided none, back 0 time(s), detail closed 0 time(s); sounds 4",
         "list cursor 0 on \"Mire Rat\", page 1, counts \"1\" of \"6\", decided Mire Rat, back 0 time(s), "
         "detail No. \"001\" \"Mire Rat\", met \"2\", information shown, sprite \"mire_rat_body\" 1.6 x 1.2, "
         "shadow hidden, icon \"mire_rat_icon\" 0.16 x 0.16, decide shown, form hidden, arrows hidden, "
         "prompt's first button hidden, second shown, back shown; sounds 2",
         "decided Mire Rat, Mire Rat from its detail, back 0 time(s), detail No. \"001\" \"Mire Rat\", met "
         "\"2\", information hidden, sprite \"mire_rat_body\" 1.6 x 1.2",
         "decided Mire Rat, Mire Rat from its detail, back 0 time(s), detail closed 1 time(s); sounds 902",
         "decided Mire Rat, Mire Rat from its detail, Mire Rat page 1, back 0 time(s), detail closed 1 "
         "time(s); "
         "sounds 2",
         "Mire Rat page 1, back 1 time(s), detail closed 1 time(s); sounds 902",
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

// The viewer is a developer tool, and only the gallery and the catalogue open yet: the other names are
// refused before the engine starts.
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

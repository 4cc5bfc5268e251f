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
         "Viewer catalogue: captions \"Foe Catalogue\" \"Back\" \"Registered\", 6 entries (1 obtained), "
         "list cursor 2 on \"Ash Wisp\", page 1, counts \"1\" of "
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
         "kestrel: viewer catalogue: captions \"Foe Catalogue\" \"Back\" \"Registered\", 6 entries (1 "
         "obtained)"});
    EXPECT_EQ(printed.find("[Error]"), std::string::npos) << printed;
    EXPECT_NE(printed.find(" 0 exceptions"), std::string::npos) << printed;
}

// viewer_music.txt: the pointer music player over the title plays the first track, pauses it by a click on
// its row and resumes it, steps next and previous with the wrap to the last track, turns continuous play on,
// lets the last track fade out and end, follows with the first, stops it and closes with the music level
// back at the options' volume.
TEST_F(ViewerPlayTest, TheMusicPlayerOverTheTitlePlaysPausesStepsFadesFollowsOnAndCloses) {
    ASSERT_EQ(PlayScript("viewer_music.txt"), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    ExpectInOrder(
        printed,
        {"kestrel: viewer music: opened over the title after 302 frames",
         "Viewer music: the parade's assets ready after 2 frame(s), 26 of 26 loaded",
         "Viewer music: 4 tracks, cursor 0, playing track 1 \"Title Theme\", at 0.0 s, continuous off, music "
         "69, level 0.50 (stored volume 5), closed 0 time(s); parade: leader walking, scenery at x 0 moving, "
         "0 "
         "visitor(s) spawned (0 on stage), 0 note(s) risen (0 shown); sounds 2",
         "paused track 1 \"Title Theme\", at 1.0 s, continuous off, music 69",
         "parade: leader standing, scenery at x 120 held",
         "playing track 1 \"Title Theme\", at 1.0 s, continuous off, music 69",
         "cursor 1, playing track 2 \"Emberford\", at 0.0 s, continuous off, music 70",
         "parade: leader walking, scenery at x 240 moving, 1 visitor(s) spawned (1 on stage), 1 note(s) "
         "risen",
         "cursor 0, playing track 1 \"Title Theme\", at 0.0 s",
         "cursor 3, playing track 4 \"Battle\", at 0.0 s, continuous off, music 72",
         "cursor 3, playing track 4 \"Battle\", at 1.0 s, continuous on, music 72",
         "cursor 3, ended track 4 \"Battle\", at 0.0 s, continuous on, music 0, level 0.00 (stored volume "
         "5), closed 0 time(s); parade: leader standing, scenery at x -7662 held, 6 visitor(s) spawned (1 on "
         "stage)",
         "the track ended, the play face shown",
         "cursor 0, playing track 1 \"Title Theme\", at 0.0 s, continuous on, music 69, level 0.50 (stored "
         "volume 5), closed 0 time(s); parade: leader standing, scenery at x -7662 held",
         "the next track follows, the stop face shown",
         "paused track 1 \"Title Theme\", at 1.0 s, continuous on, music 69",
         "parade: leader standing, scenery at x -7578 held",
         "music 0, level 0.50 (stored volume 5), closed 1 time(s); parade: leader standing, scenery at x "
         "-7578 held",
         "sounds 902",
         "kestrel: viewer music: 4 tracks"});
    EXPECT_EQ(printed.find("[Error]"), std::string::npos) << printed;
    EXPECT_NE(printed.find(" 0 exceptions"), std::string::npos) << printed;
}

// title_music_player_pointer.txt on a fresh save folder: on the pointer interface the title's Scenes group's
// viewer entry, clicked, opens the viewer set, whose content is the pointer player (not the key-driven one):
// it plays the first track at the stored music volume, steps to the second, and its close stops the music
// with 902 once, keeps the music level at the stored volume and leaves for the title, which comes back.
TEST_F(ViewerPlayTest, OnThePointerInterfaceTheTitlesViewerEntryPlaysStepsAndClosesThePointerPlayer) {
    ASSERT_EQ(PlayScript("title_music_player_pointer.txt"), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    const std::string player = "Music player: 4 tracks, ";
    const std::string level = ", continuous off, music ";
    ExpectInOrder(printed, {"Title: title reached", "Title menu: main menu",
                            "Music player: the parade's assets ready after 1 frame(s), 26 of 26 loaded",
                            player + "cursor 0, idle no track, at 0.0 s" + level +
                                "0, level 0.50 (stored volume 5); no button sound",
                            player + "cursor 0, playing track 1 \"Title Theme\", at 0.0 s" + level +
                                "69, level 0.50 (stored volume 5); button sounds 2",
                            player + "cursor 1, playing track 2 \"Emberford\", at 0.0 s" + level +
                                "70, level 0.50 (stored volume 5); button sounds 2",
                            player + "cursor 1, playing track 2 \"Emberford\", at 1.7 s" + level +
                                "0, level 0.50 (stored volume 5); button sounds 902",
                            "Title: music 69 playing", "Title: title reached", "Title menu: press any key"});
    EXPECT_EQ(printed.find("button sounds 902"), printed.rfind("button sounds 902"))
        << "the close sound plays once";
    EXPECT_EQ(printed.find("Music player: the track row prefab"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("[Error]"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("[Warning]"), std::string::npos) << printed;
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

// viewer_items.txt: the item list popup over the title on the sample's items; a click on another row moves
// the cursor there with its description, a click on the cursor's row decides it, and back is taken.
TEST_F(ViewerPlayTest, TheItemListOverTheTitleMovesToARowDecidesItAndGoesBack) {
    ASSERT_EQ(PlayScript("viewer_items.txt"), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    ExpectInOrder(printed,
                  {"kestrel: viewer items: opened over the title after 302 frames",
                   "Viewer items: 18 rows, cursor 1 on \"Mana Draught\", description \"Restores 30 MP to one "
                   "ally.\", state 2, decided none, back 0 time(s); sounds 2",
                   "cursor 1 on \"Mana Draught\", description \"Restores 30 MP to one ally.\", state 2, "
                   "decided Mana Draught, back 0 time(s); sounds 2",
                   "state 3, decided Mana Draught, back 1 time(s); sounds 902",
                   "kestrel: viewer items: 18 rows, cursor 1 on \"Mana Draught\""});
    EXPECT_EQ(printed.find("[Error]"), std::string::npos) << printed;
    EXPECT_NE(printed.find(" 0 exceptions"), std::string::npos) << printed;
}

// viewer_records.txt: the record browser over the title on the sample's member records, code 300 set and 301
// clear; the row gated on 301 is refused, the one gated on 300 opens with the sub-items its gates let
// through, and back closes the browser.
TEST_F(ViewerPlayTest, TheRecordBrowserRefusesALockedRecordAndShowsOneItsVariableUnlocks) {
    ASSERT_EQ(PlayScript("viewer_records.txt"), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    ExpectInOrder(
        printed,
        {"Viewer records: script variable code 300 set to 1 for the sample's gates (no script runs over the "
         "title), code 301 left clear",
         "kestrel: viewer records: opened over the title after 302 frames",
         "Viewer records: 4 rows, selected \"Ada\" (values 6 5 6 9, 2 of 3 sub-items shown), forwarded (0, "
         "0), refused 1, open, state 1, icons 3 of 3 drawn, back 0 time(s); code 300 set, 301 clear; sounds "
         "4",
         "selected \"Cela\" (values 15 11 10 6, 1 of 2 sub-items shown), forwarded (3, 2), refused 1, open, "
         "state 1, icons 3 of 3 drawn, back 0 time(s); code 300 set, 301 clear; sounds 2",
         "refused 1, closed, state 1, icons 3 of 3 drawn, back 1 time(s); code 300 set, 301 clear; sounds "
         "902",
         "kestrel: viewer records: 4 rows, selected \"Cela\""});
    EXPECT_EQ(printed.find("[Error]"), std::string::npos) << printed;
    EXPECT_NE(printed.find("(0 warnings, 0 errors)"), std::string::npos) << printed;
    EXPECT_NE(printed.find(" 0 exceptions"), std::string::npos) << printed;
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

// The viewer is a developer tool, and a name that is not one of its screens is refused before the engine
// starts.
TEST_F(ViewerPlayTest, TheHostRefusesTheViewerWithoutTheDeveloperToolsAndANameThatIsNoViewer) {
    EXPECT_EQ(PlayScript("viewer_gallery.txt", false), HostRun::kBadInput);
    EXPECT_NE(err.str().find("--viewer needs the developer tools"), std::string::npos) << err.str();

    std::ostringstream runOut;
    std::ostringstream runErr;
    EXPECT_EQ(
        play_script::Play("viewer_gallery.txt", temp.Path() / "saves", runOut, runErr, {"--viewer", "atlas"}),
        HostRun::kBadInput);
    EXPECT_NE(runErr.str().find("'atlas' is not a viewer screen"), std::string::npos) << runErr.str();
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

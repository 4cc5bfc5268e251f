// cloud_sync.txt: the cloud-save screens over the title on the store platform's stand-in.
// cloud_save_slot3.txt saves a game to slot 3; the play uploads it and lists it again through the download
// compare screen; with the local slot 3 emptied, the same play brings it back from the remote copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"

namespace {

using game::HostRun;

class CloudSyncPlayTest : public play_script::PlayFixture {
protected:
    // What follows the text on the output line that starts with it; empty without one.
    static std::string After(const std::string& printed, const std::string& start) {
        const std::size_t at = printed.find(start);
        if (at == std::string::npos)
            return "";
        const std::size_t from = at + start.size();
        return printed.substr(from, printed.find('\n', from) - from);
    }
    int PlayCloud() {
        out.str("");
        err.str("");
        return play_script::Play("cloud_sync.txt", saves, out, err);
    }

    std::filesystem::path saves = temp.Path() / "saves";
    // The storage the plays name, in the save folder.
    std::filesystem::path cloud = saves / "cloud";
};

TEST_F(CloudSyncPlayTest, SlotThreeGoesUpComesBackInTheDownloadListAndReturnsOverAnEmptiedSlot) {
    // A save in slot 3, made with the store running (its user names the save files).
    std::ostringstream madeOut;
    std::ostringstream madeErr;
    std::filesystem::create_directories(saves);
    ASSERT_EQ(play_script::Play("cloud_save_slot3.txt", saves, madeOut, madeErr), HostRun::kSucceeded)
        << madeOut.str() << madeErr.str();
    const std::string folder = After(madeOut.str(), "kestrel: save demo: saving a party of 4 to slot 3 in ");
    const std::string file = After(madeOut.str(), "kestrel: save demo: wrote slot 3: ");
    ASSERT_FALSE(folder.empty() || file.empty()) << madeOut.str();

    ASSERT_EQ(PlayCloud(), HostRun::kSucceeded) << out.str() << err.str();
    std::string printed = out.str();
    const std::vector<std::string> shown = {
        "popup \"Connecting to cloud storage...\"",
        "popup \"Upload the save files to cloud storage?/Make sure you have saved first.\"",
        "popup \"The upload is complete./Return to the title screen?\"",
        "popup \"Download the save files from cloud storage?/Make sure you have saved first.\"",
        "popup \"The download is complete./Return to the title screen?\"",
    };
    std::size_t at = 0;
    for (const std::string& caption : shown) {
        at = printed.find("kestrel: cloud sync: " + caption, at);
        ASSERT_NE(at, std::string::npos) << caption << "\n" << printed;
    }
    EXPECT_NE(printed.find("kestrel: cloud sync: entered 3 time(s); local saves slot 3; the download screen "
                           "listed \"File 3\""),
              std::string::npos)
        << printed;
    EXPECT_EQ(printed.find("could not be read"), std::string::npos) << "an empty storage is no failure";
    EXPECT_FALSE(std::filesystem::is_empty(cloud));

    // Slot 3 emptied on this machine: the upload is refused, the download brings the save back.
    ASSERT_TRUE(std::filesystem::remove(std::filesystem::path(folder) / file));
    ASSERT_EQ(PlayCloud(), HostRun::kSucceeded) << out.str() << err.str();
    printed = out.str();
    EXPECT_EQ(printed.find("The upload is complete."), std::string::npos) << printed;
    EXPECT_NE(printed.find("kestrel: cloud sync: popup \"The download is complete./Return to the title "
                           "screen?\""),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("local saves slot 3; the download screen listed \"File 3\""), std::string::npos)
        << printed;
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / file)) << "the save is back";
}

TEST_F(CloudSyncPlayTest, TheViewerNeedsTheDeveloperToolsAndOpensNoPlaythrough) {
    std::ostringstream refusedOut;
    std::ostringstream refusedErr;
    EXPECT_EQ(HostRun::Main({"--data", testing_support::SampleDataRoot().string(), "--saves", saves.string(),
                             "--cloud-sync"},
                            refusedOut, refusedErr, testing_support::SourceRoot()),
              HostRun::kBadInput);
    EXPECT_NE(refusedErr.str().find("--cloud-sync needs the developer tools"), std::string::npos)
        << refusedErr.str();
}

}  // namespace

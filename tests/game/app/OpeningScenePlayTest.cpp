// The opening scene as the running game plays it: the host chooses New Game at the title by its input script,
// the field enters Emberford, and the new game's arrival plays the opening through the field's event host.
// Continuing the save it made enters Emberford again on the same start, and the opening ends at once.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "game/app/HostRun.h"
#include "support/EngineTest.h"
#include "support/SourceRoot.h"
#include "support/TempFolder.h"

namespace {

using game::HostRun;

class OpeningScenePlayTest : public ::testing::Test {
protected:
    int Run(const std::string& inputFile, int frames) {
        out.str("");
        err.str("");
        const std::filesystem::path input = testing_support::SourceRoot() / "apps/kestrel/input" / inputFile;
        std::vector<std::string> args{"--data",   testing_support::SampleDataRoot().string(),
                                      "--saves",  (root / "saves").string(),
                                      "--frames", std::to_string(frames),
                                      "--input",  input.string()};
        return HostRun::Main(args, out, err, testing_support::SourceRoot());
    }
    std::size_t Lines(const std::string& text) const {
        std::istringstream lines(out.str());
        std::size_t count = 0;
        for (std::string line; std::getline(lines, line);)
            count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
    // Where the line first shows in what the run printed (npos when it does not).
    std::size_t At(const std::string& text) const { return out.str().find(text); }
    std::string Printed() const { return out.str() + err.str(); }

    testing_support::TempFolder temp{"kestrel-opening"};
    std::filesystem::path root = temp.Path();
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(OpeningScenePlayTest, ANewGamePlaysTheOpeningOnArrivalAndAContinuedGameDoesNotPlayItAgain) {
    ASSERT_EQ(Run("opening_scene.txt", 1200), HostRun::kSucceeded) << Printed();
    const std::vector<std::string> inOrder{
        "[General] New game: set up (1 characters, money 200); start map 1 requested",
        "[General] Event 'opening' started",
        "[General] Event music: music 70 on channel 0",
        "[General] Screen fade: FadeToClear over 1 s",
        "[General] Message story.opening: The lantern of Emberford has gone dark.",
        "[General] Party: Brann (character 2) joins at place 1, row 1, level 1",
        "[General] Party: Cela (character 3) joins at place 2, row 2, level 1",
        "[General] Party: Dorn (character 4) joins at place 3, row 1, level 1",
        "[General] Message story.ada.answer: We leave at first light.",
        "[General] Event 'opening' ended: end kind 0",
        "[General] Field: entered map 1 (emberford) at tile (12, 14) facing 4",
        "kestrel: save demo: loaded slot 1 back: 4 characters"};
    std::size_t previous = 0;
    for (const std::string& line : inOrder) {
        SCOPED_TRACE(line);
        EXPECT_EQ(Lines(line), 1u) << out.str();
        EXPECT_GE(At(line), previous) << "out of order\n" << out.str();
        previous = At(line) == std::string::npos ? previous : At(line);
    }
    EXPECT_EQ(Printed().find("[Error]"), std::string::npos) << Printed();

    // The save holds the same start: the arrival sets the opening pending again, and it ends at once.
    ASSERT_EQ(Run("title_load.txt", 1500), HostRun::kSucceeded) << Printed();
    EXPECT_EQ(Lines("[General] Load: slot 1 loaded; map 1 requested"), 1u) << out.str();
    EXPECT_EQ(Lines("[General] Event 'opening' ended: end kind 0"), 1u) << out.str();
    EXPECT_EQ(Lines("[General] Message story."), 0u) << out.str();
    EXPECT_EQ(Lines("[General] Screen fade: "), 0u) << out.str();
    EXPECT_EQ(Lines("[General] Event music: "), 0u) << out.str();
    EXPECT_EQ(Lines("[General] Party: "), 0u) << out.str();
    EXPECT_EQ(Lines("kestrel: save demo: loaded slot 1 back: 4 characters"), 1u) << out.str();
    EXPECT_EQ(Printed().find("[Error]"), std::string::npos) << Printed();
}

}  // namespace

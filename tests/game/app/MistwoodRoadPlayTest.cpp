// Mistwood Road's objects beside the party's arrival, played through the host: the title's New Game by the
// input script, out of Emberford by its south exit, then acting on what stands right of the road's entrance.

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

class MistwoodRoadPlayTest : public ::testing::Test {
protected:
    int Run(const std::string& inputFile, int frames) {
        const std::filesystem::path input = testing_support::SourceRoot() / "apps/kestrel/input" / inputFile;
        std::vector<std::string> args{"--data",   testing_support::SampleDataRoot().string(),
                                      "--saves",  (temp.Path() / "saves").string(),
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
    std::string Printed() const { return out.str() + err.str(); }
    // Each line once, in this order.
    void ExpectInOrder(const std::vector<std::string>& inOrder) const {
        std::size_t previous = 0;
        for (const std::string& line : inOrder) {
            SCOPED_TRACE(line);
            EXPECT_EQ(Lines(line), 1u) << out.str();
            const std::size_t at = out.str().find(line);
            EXPECT_GE(at, previous) << "out of order\n" << out.str();
            previous = at == std::string::npos ? previous : at;
        }
        EXPECT_EQ(Printed().find("[Error]"), std::string::npos) << Printed();
    }

    testing_support::TempFolder temp{"kestrel-road"};
    std::ostringstream out;
    std::ostringstream err;
};

// The hourglass stone's event puts a minute on the clock; the field's on-screen display (the map graphics
// scene's countdown read-out) shows it from the next frame, once.
TEST_F(MistwoodRoadPlayTest, TurningTheHourglassStartsACountdownThatTheFieldDisplayShows) {
    ASSERT_EQ(Run("turn_hourglass.txt", 1500), HostRun::kSucceeded) << Printed();
    ExpectInOrder(
        {"[General] Field: entered map 2 (mistwood_road)", "[General] Event 'mistwood_hourglass' started",
         "[General] Message field.hourglass.road: An hourglass stone: the sand runs, and a minute is "
         "left before the road grows dark.",
         "[General] Event 'mistwood_hourglass' ended", "[General] Time limit shown: 00:59"});
}

}  // namespace

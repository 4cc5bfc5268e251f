// The sample game over the real loop with its worker threads: the title reads the save folder, a save is
// continued, the field loads and builds its maps (map parts parsed, cell tables and encounter grids made on
// the workers) and the road is entered. However a worker ends its jobs (as it gets to them, before Run
// returns, or only once the main thread waits for them), the game writes the same lines on the same frames
// as when every job runs inline.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/platform/SystemClock.h"
#include "game/app/BootScenes.h"
#include "game/app/HostRun.h"
#include "game/app/MainSceneRoot.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/view/FieldEventHost.h"
#include "support/EngineTest.h"
#include "support/JobTimings.h"
#include "support/TempFolder.h"

namespace {

using Lines = std::vector<std::string>;
using testing_support::JobTiming;

std::string WorkerTimingPlayReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class WorkerTimingPlayTest : public ::testing::Test {
protected:
    // A save folder holding a new game saved in slot 1, as the host's save demo leaves it.
    void SetUp() override {
        std::ostringstream out;
        std::ostringstream err;
        const std::filesystem::path input = testing_support::SourceRoot() / "apps/kestrel/input";
        ASSERT_EQ(game::HostRun::Main({"--data", testing_support::SampleDataRoot().string(), "--saves",
                                       saves.Path().string(), "--frames", "1200", "--input",
                                       (input / "title_new_game.txt").string(), "--save-slot", "1"},
                                      out, err, testing_support::SourceRoot()),
                  game::HostRun::kSucceeded)
            << out.str() << err.str();
    }

    // Every console line, with the frame it was written on, from the boot to 30 frames on the road.
    Lines Play(const JobTiming& timing) {
        const testing_support::TempFolder copy("kestrel-timing");
        std::filesystem::copy(saves.Path(), copy.Path(), std::filesystem::copy_options::recursive);
        eng::EngineConfig config = timing.Apply(testing_support::DefaultTestConfig());
        config.persistentRoot = copy.Path();
        eng::EngineHost host(config);
        eng::SystemClock::SetFixedNow(eng::SystemClock::Ticks(2026, 1, 1, 9, 0, 0));
        Lines lines;
        host.engine().console().set_listener([&lines](const eng::LogEntry& entry) {
            lines.push_back(std::to_string(eng::Time::frameCount()) + ": " + entry.text);
        });
        const std::filesystem::path input = testing_support::SourceRoot() / "apps/kestrel/input";
        eng::InputScript::Current().Merge(
            eng::InputScript::Parse(WorkerTimingPlayReadText(input / "title_load.txt")));
        game::BootScenes::RegisterAll();
        host.Boot(game::BootScenes::kFirstScene);

        const auto entered = [&lines](int map) {
            return std::any_of(lines.begin(), lines.end(), [map](const std::string& line) {
                return line.find("Field: entered map " + std::to_string(map) + " ") != std::string::npos;
            });
        };
        const auto onField = [] {
            const auto* root = eng::FindObjectOfType<game::MainSceneRoot>();
            return root != nullptr && root->ready && root->GetMainSceneStateTyped() == 3;
        };
        EXPECT_TRUE(host.RunUntil([&] { return entered(1) && onField(); }, 1500)) << timing.name;
        auto request = std::make_shared<game::MapLoadRequest>();
        request->SetDestination(2, 0, 0);
        eng::FindObjectOfType<game::MainSceneRoot>()->GetFieldHost()->RequestMapChange(std::move(request),
                                                                                       false, 0);
        EXPECT_TRUE(host.RunUntil([&] { return entered(2) && onField(); }, 900)) << timing.name;
        host.RunFrames(30);
        return lines;
    }

    // The first line where the two differ, or "" when they are alike.
    static std::string FirstDifference(const Lines& seen, const Lines& expected) {
        const auto [at, in] = std::mismatch(seen.begin(), seen.end(), expected.begin(), expected.end());
        if (at == seen.end() && in == expected.end())
            return "";
        return "line " + std::to_string(at - seen.begin() + 1) + ": '" + (at == seen.end() ? "(none)" : *at) +
               "' where inline jobs give '" + (in == expected.end() ? "(none)" : *in) + "'";
    }

    testing_support::TempFolder saves{"kestrel-timing-saves"};
};

TEST_F(WorkerTimingPlayTest, TheGameWritesTheSameLinesOnTheSameFramesHoweverItsWorkersEndTheirJobs) {
    const Lines inlineLines = Play(testing_support::kJobsInline);
    const auto has = [&inlineLines](const std::string& text) {
        return std::any_of(inlineLines.begin(), inlineLines.end(),
                           [&text](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    ASSERT_TRUE(has("Load: slot 1 loaded; map 1 requested"));
    ASSERT_TRUE(has("Field: entered map 2 (mistwood_road)"));
    for (const JobTiming& timing : testing_support::WorkerJobTimings())
        EXPECT_EQ(FirstDifference(Play(timing), inlineLines), "") << timing.name;
}

}  // namespace

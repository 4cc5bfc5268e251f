// The headless stage's presentation services: the spotlight features one character at a time and the
// performances keep a performer per channel; each start and each end of something running is one log line,
// and an end with nothing running says nothing.
#include <gtest/gtest.h>

#include <cstddef>

#include "game/core/log/Log.h"
#include "game/system/providers/StagePerformanceProvider.h"
#include "game/system/providers/StageSpotlightProvider.h"
#include "support/EngineTest.h"

namespace {

// The fixture turns the general log on before each test, because the counts below read that log's
// lines back from the console.
class StagePresentationProvidersTest : public EngineTest {
protected:
    StagePresentationProvidersTest() { game::Log::Instance().SetEnabled(game::LogLevel::General, true); }
    // The general log's lines (console entries of the error type) holding the fragment.
    std::size_t Lines(const char* fragment) { return console().Count(eng::LogType::Error, fragment); }
};

TEST_F(StagePresentationProvidersTest, TheSpotlightFeaturesOneCharacterAtATimeOnceItIsSetUp) {
    game::StageSpotlightProvider spotlight;
    EXPECT_FALSE(spotlight.IsReady()) << "not set up yet";
    // Counted before the set-up, so entries already in the console don't matter to the comparison
    // below.
    const std::size_t before = console().entries().size();
    spotlight.Initialise("");
    EXPECT_TRUE(spotlight.IsReady());
    EXPECT_FALSE(spotlight.IsSkipped()) << "never busy";
    EXPECT_EQ(spotlight.GetValue(), 0);
    EXPECT_EQ(console().entries().size(), before) << "setting it up says nothing";

    EXPECT_TRUE(spotlight.Request(17));
    EXPECT_EQ(spotlight.GetValue(), 17);
    EXPECT_TRUE(spotlight.Request(16)) << "the next start features the next character at once";
    EXPECT_EQ(spotlight.GetValue(), 16);
    // The first call ends the spotlight on 16 and the second finds nothing featured. The single
    // "no longer featured" line expected below also shows that replacing 17 with 16 wrote no end
    // line.
    spotlight.CallWithTwo(0, 0);
    EXPECT_EQ(spotlight.GetValue(), 0);
    spotlight.CallWithTwo(0, 0);
    EXPECT_EQ(Lines("Spotlight: character instance 17 featured"), 1u);
    EXPECT_EQ(Lines("Spotlight: character instance 16 featured"), 1u);
    EXPECT_EQ(Lines("no longer featured"), 1u) << "only the end of a spotlight that was on is told";

    // Ending while 5 is still featured shows that End clears the value as well as the readiness.
    spotlight.Request(5);
    spotlight.End();
    EXPECT_FALSE(spotlight.IsReady());
    EXPECT_EQ(spotlight.GetValue(), 0);
}

TEST_F(StagePresentationProvidersTest, EachChannelKeepsItsPerformerUntilItIsStopped) {
    game::StagePerformanceProvider performances;
    EXPECT_FALSE(performances.IsReady());
    performances.Initialise("");
    EXPECT_TRUE(performances.IsReady());

    // The arguments are kind, character instance and channel, in the order the log line tells
    // them. Channel 1 is started twice, so the 17 read below must have replaced the 0.
    performances.Submit(4, 0, 1);
    performances.Submit(0, 17, 1);
    performances.Submit(3, 6, 2);
    EXPECT_EQ(performances.QueryB(1), 17) << "the newest start on a channel is its performer";
    EXPECT_EQ(performances.QueryB(2), 6);
    EXPECT_EQ(performances.QueryA(1), 0) << "a channel is never busy: the next start plays at once";
    EXPECT_EQ(Lines("Performance: kind 0 by character instance 17 on channel 1"), 1u);
    EXPECT_EQ(Lines("Performance: kind 3 by character instance 6 on channel 2"), 1u);

    // Here the channel comes first, unlike in Submit. The second call finds channel 1 already
    // empty and must add no second "stopped" line.
    performances.CallWithTwo(1, 0);
    performances.CallWithTwo(1, 0);
    EXPECT_EQ(performances.QueryB(1), 0);
    EXPECT_EQ(performances.QueryB(2), 6) << "the other channel plays on";
    EXPECT_EQ(Lines("Performance: channel 1 stopped"), 1u) << "a channel with nothing on it stops silently";

    performances.End();
    EXPECT_FALSE(performances.IsReady());
    // Channel 2 still had performer 6 when End ran, so the 0 shows that End drops running
    // performances too.
    EXPECT_EQ(performances.QueryB(2), 0);
}

}  // namespace

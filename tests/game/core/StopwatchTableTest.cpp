/*
 * Tests a table of stopwatches found by string key, with time advanced by running frames. A key
 * gets its stopwatch on first use, and starting or stopping it twice changes nothing. A table
 * built without its map accepts the same calls and answers with null, -1 or zero.
 */
#include "game/core/StopwatchTable.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace {

using StopwatchTableTest = EngineTest;

TEST_F(StopwatchTableTest, KeysKeepTheirOwnTimeAndAnUnusedKeyReadsZero) {
    game::StopwatchTable table = game::StopwatchTable::Create();
    EXPECT_EQ(table.ElapsedMilliseconds("never"), 0);
    EXPECT_EQ(table.Count(), 1u) << "asking leaves a stopped stopwatch";
    EXPECT_FALSE(table.Get("never")->IsRunning());

    table.Start("load");
    Frames(30);           // half a second at 60 frames per second
    table.Start("load");  // running: no restart
    table.Stop("load");
    table.Stop("load");  // stopped: nothing more
    const std::int64_t first = table.ElapsedMilliseconds("load");
    EXPECT_NEAR(static_cast<double>(first), 500.0, 1.0);
    Frames(10);
    EXPECT_EQ(table.ElapsedMilliseconds("load"), first) << "a stopped stopwatch keeps its time";
    table.Start("load");
    Frames(6);
    // Half a second from the first run plus 6 / 60 = 0.1 s from this one. The 10 frames in between
    // passed while it was stopped and add nothing.
    EXPECT_NEAR(table.Elapsed("load"), 0.6, 1e-3) << "running time counts while it runs";

    EXPECT_EQ(table.Reset("load")->GetElapsedMilliseconds(), 0);
    EXPECT_FALSE(table.Get("load")->IsRunning());
}

TEST_F(StopwatchTableTest, ATableWithoutAMapIsHarmless) {
    game::StopwatchTable none;
    none.Start("x");
    none.Stop("x");
    EXPECT_EQ(none.Get("x"), nullptr);
    EXPECT_EQ(none.Reset("x"), nullptr);
    EXPECT_EQ(none.ElapsedMilliseconds("x"), -1);
    EXPECT_EQ(none.Elapsed("x"), 0.0);
    none.StopAll();

    game::StopwatchTable table = game::StopwatchTable::Create();
    table.Start("a");
    table.StopAll();
    // StopAll also drops the stopwatches but keeps the map, so the table stays usable. Only
    // Dispose removes the map.
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_TRUE(table.HasMap());
    table.Dispose();
    EXPECT_FALSE(table.HasMap());
    EXPECT_EQ(table.ElapsedMilliseconds("a"), -1);
}

}  // namespace

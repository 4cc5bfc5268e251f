/*
 * Checks a countdown limit, the entries that carry one together with tags and data, and an asset
 * that finds entries by key. Advance adds time to a limit and reports the moment it runs out,
 * while Pause, Resume and Reset change its state between calls. Clearing an entry drops what it
 * shares with others, and the tests tell a list that is absent from one that is empty.
 */
#include "game/system/timers/TimeLimit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/core/KeyedEntryAsset.h"
#include "game/system/timers/TimedEntry.h"
#include "game/system/timers/TimerEntry.h"
#include "support/EngineTest.h"

namespace {

using game::TimeLimit;

TEST(TimeLimitTest, RunsOutOnlyPastTheLimitAndAnswersTrueOnce) {
    TimeLimit limit(5.0f);
    // Elapsed equal to the limit is not yet expired: 5.0 is not past 5.0. The next step would
    // reach 5.01, so it answers true and elapsed is held at 5.0.
    EXPECT_FALSE(limit.Advance(5.0f));
    EXPECT_FALSE(limit.IsExpired());
    EXPECT_TRUE(limit.Advance(0.01f));
    EXPECT_EQ(limit.GetElapsed(), 5.0f);
    EXPECT_EQ(limit.GetRemainingSeconds(), 0.0f);
    // Once expired, further steps answer false, negative ones too, so a caller can act on the
    // single true.
    EXPECT_FALSE(limit.Advance(1.0f));
    EXPECT_FALSE(limit.Advance(-3.0f));

    limit.Reset();
    EXPECT_FALSE(limit.IsExpired());
    EXPECT_EQ(limit.GetElapsed(), 0.0f);
}

TEST(TimeLimitTest, RemainingSplitsIntoMinutesAndSecondsAndNeverGoesBelowZero) {
    struct Case {
        float limit;
        float elapsed;
        int minutes;
        int seconds;
        float remaining;
    };
    // 125 splits into 2 minutes and 5 seconds; 125 - 65.5 = 59.5 gives 59 whole seconds with the
    // fraction cut; 10 - 12 = -2 shows as 0 and 0.
    for (const Case& c : {Case{125.0f, 0.0f, 2, 5, 125.0f}, Case{125.0f, 65.5f, 0, 59, 59.5f},
                          Case{10.0f, 12.0f, 0, 0, -2.0f}}) {
        TimeLimit limit(c.limit);
        // Sets the time directly, without the cap that Advance applies, which is how elapsed can
        // pass the limit.
        limit.SetElapsed(c.elapsed);
        const TimeLimit::Remaining remaining = limit.GetRemaining();
        EXPECT_EQ(remaining.minutes, c.minutes) << c.limit << " " << c.elapsed;
        EXPECT_EQ(remaining.seconds, c.seconds) << c.limit << " " << c.elapsed;
        // Not clamped: past the limit set by hand it reads below 0.
        EXPECT_EQ(limit.GetRemainingSeconds(), c.remaining);
    }
}

TEST(TimeLimitTest, APausedLimitKeepsItsTimeAndResetLeavesThePauseAlone) {
    TimeLimit limit(3.0f);
    limit.Advance(1.0f);
    limit.Pause();
    // A step of 10 would pass the limit of 3, but a paused limit adds nothing.
    EXPECT_FALSE(limit.Advance(10.0f));
    EXPECT_EQ(limit.GetElapsed(), 1.0f);
    limit.Reset();
    EXPECT_TRUE(limit.IsPaused());
    limit.Resume();
    // Reset put elapsed back to 0, so 4 is past the limit of 3 after resuming.
    EXPECT_TRUE(limit.Advance(4.0f));
}

TEST(TimerEntryTest, ClearDropsTagsTimerAndObjectAndLaterTagQueriesThrow) {
    auto object = std::make_shared<int>(7);
    // The repeated tag is deliberate input: duplicates and their order are kept.
    game::TimerEntry entry(std::make_shared<TimeLimit>(2.0f), {3, 11, 3}, 42, object);
    EXPECT_EQ(entry.text, "");
    EXPECT_EQ(entry.number, 42);
    EXPECT_TRUE(entry.HasTag(11));
    EXPECT_FALSE(entry.HasTag(4));
    EXPECT_EQ(entry.GetTags(), (std::vector<std::int32_t>{3, 11, 3}));

    entry.Clear();
    EXPECT_EQ(entry.timer, nullptr);
    EXPECT_EQ(entry.object, nullptr);
    // Only the local pointer is left, so the entry has let go of its share.
    EXPECT_EQ(object.use_count(), 1);
    // After Clear the tag list is absent rather than empty, so tag queries throw, and so does a
    // second Clear.
    EXPECT_THROW(entry.HasTag(3), eng::NullReferenceException);
    EXPECT_THROW(entry.GetTags(), eng::NullReferenceException);
    EXPECT_THROW(entry.Clear(), eng::NullReferenceException);
}

class TimedEntryTest : public EngineTest {};

TEST_F(TimedEntryTest, PickRandomAnswersOneOfTheTextsOrTheEmptyText) {
    const std::vector<std::string> texts{"a", "b", "c"};
    game::TimedEntry entry(std::make_shared<TimeLimit>(1.0f), {1}, texts, 5);
    // The pick is random, so the draws check only that each result is one of the texts, not how
    // often it comes up.
    for (int i = 0; i < 20; ++i) {
        const std::string picked = entry.PickRandom();
        EXPECT_NE(std::find(texts.begin(), texts.end(), picked), texts.end()) << picked;
    }
    // An empty list and, after Clear, an absent one both give the empty text.
    entry.texts = std::vector<std::string>{};
    EXPECT_EQ(entry.PickRandom(), "");
    entry.Clear();
    EXPECT_FALSE(entry.texts.has_value());
    EXPECT_EQ(entry.PickRandom(), "");
}

TEST(KeyedEntryAssetTest, LooksUpTheFirstEntryOfAKeyAndAnswersNothingWithoutAList) {
    game::KeyedEntryAsset asset;
    // No list has been set yet, and the lookups must cope with that instead of throwing.
    EXPECT_FALSE(asset.Contains("a"));
    EXPECT_EQ(asset.Find("a"), nullptr);
    EXPECT_EQ(asset.GetByte("a"), 0);

    auto first = std::make_shared<int>(1);
    auto second = std::make_shared<int>(2);
    // The key "a" appears twice, and the first entry wins for both the object and the byte: 9, not
    // 4.
    asset.entries =
        std::vector<game::KeyedEntryAsset::Entry>{{"a", first, 9}, {"a", second, 4}, {"b", nullptr, 3}};
    EXPECT_TRUE(asset.Contains("a"));
    EXPECT_FALSE(asset.Contains("c"));
    EXPECT_EQ(asset.Find("a"), first);
    EXPECT_EQ(asset.Find("c"), nullptr);
    EXPECT_EQ(asset.GetByte("a"), 9);
    // The entry for "b" has no object but still has its byte, so a null object alone does not mean
    // the key is missing.
    EXPECT_EQ(asset.GetByte("b"), 3);
    EXPECT_EQ(asset.GetByte("c"), 0);
}

}  // namespace

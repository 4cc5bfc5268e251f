/*
 * Checks small flag and text records: reading by position, their text forms and the lines they
 * log. Log lines pass through the main-thread queue, so the dispatcher must exist and a frame must
 * run before the console shows them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "game/system/common/FlagEnumRecord.h"
#include "game/system/common/FlagListRecord.h"
#include "game/system/common/LoggedTripleRecord.h"
#include "game/system/threading/MainThreadDispatcher.h"
#include "game/system/threading/ThreadSafeLog.h"
#include "support/EngineTest.h"

namespace {

class FlagRecordsTest : public EngineTest {
protected:
    FlagRecordsTest() { game::MainThreadDispatcher::EnsureInstance(); }

    // The thread-safe log reaches the console through the main-thread queue.
    std::size_t ErrorLines() {
        // Running a frame moves the queued lines to the console. The count covers the whole test
        // and is not reset, so a second logged call makes it 2, not 1.
        Frames(1);
        std::size_t n = 0;
        for (const auto& entry : console().entries())
            n += entry.text.find("FlagListRecord") != std::string::npos ? 1 : 0;
        return n;
    }
};

TEST_F(FlagRecordsTest, PositionMinusOneLogsOnceAndAnswersFalseAnyOtherOutsideIsAnIndexError) {
    const game::FlagListRecord record(true, false, true, {true, false}, {});
    EXPECT_TRUE(record.GetFirst(0));
    EXPECT_FALSE(record.GetFirst(1));
    EXPECT_FALSE(record.GetFirst(-1));
    EXPECT_EQ(ErrorLines(), 1u);
    EXPECT_FALSE(record.GetSecond(-1));
    EXPECT_EQ(ErrorLines(), 2u);
    // The first list has two entries, so 2 is the first position past its end. Only -1 is let off
    // with a log line; -2 throws like any other.
    EXPECT_THROW(record.GetFirst(2), eng::IndexOutOfRangeException);
    EXPECT_THROW(record.GetFirst(-2), eng::IndexOutOfRangeException);
    EXPECT_THROW(record.GetSecond(0), eng::IndexOutOfRangeException) << "an empty list has no position";
}

TEST_F(FlagRecordsTest, TheTextFormsNameFlagsAndKinds) {
    const game::FlagListRecord list(true, false, true, {true, false, true}, {});
    const std::string text = list.ToString();
    EXPECT_NE(text.find("a: True, b: False, c: True"), std::string::npos) << text;
    EXPECT_NE(text.find("[True,False,True]"), std::string::npos) << text;
    EXPECT_NE(text.find("second: []"), std::string::npos) << "an empty list is the empty text: " << text;

    // KindA prints its name, while the KindB value 9 prints as a number.
    const game::FlagEnumRecord kinds(false, game::FlagEnumRecord::KindA::Second,
                                     game::FlagEnumRecord::KindB{9}, true, true);
    EXPECT_TRUE(kinds.GetFlagC());
    EXPECT_EQ(kinds.ToString(), "FlagEnumRecord(a: False, kind a: Second, kind b: 9, b: True, c: True)");
}

TEST_F(FlagRecordsTest, ALoggedTripleWritesItsInformationLine) {
    // Information lines must be on before the record is built, because building it is what writes
    // the line.
    game::ThreadSafeLog::SetInfoEnabled(true);
    const game::LoggedTripleRecord record(game::TextTriple("one", "two", "three"), 5);
    Frames(1);
    bool found = false;
    for (const auto& entry : console().entries())
        found = found || entry.text.find("one / two / three") != std::string::npos;
    EXPECT_TRUE(found);
}

}  // namespace

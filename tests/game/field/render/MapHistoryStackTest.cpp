/*
 * Checks a stack of map id and entity id pairs and its text form, where a pair is written as
 * "12-3" and pairs are joined by slashes from bottom to top. Text written by one stack is read
 * into another, and damaged text, empty stacks and disposed stacks are tried as well.
 */
#include "game/field/render/MapHistoryStack.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using game::MapHistoryStack;

TEST(MapHistoryStackTest, TheTextFormKeepsTheEntriesBottomToTopAndStopsQuietlyAtABadPart) {
    MapHistoryStack stack;
    EXPECT_EQ(stack.ToText(), "");
    stack.Push(12, 3);
    stack.Push(40, 1);
    EXPECT_EQ(stack.ToText(), "12-3/40-1");

    MapHistoryStack read;
    read.FromText(stack.ToText());
    ASSERT_EQ(read.GetCount(), 2);
    EXPECT_EQ(read.GetAt(0)->entryKey, "12-3");
    EXPECT_EQ(read.Peek()->historyMapId, 40);
    EXPECT_EQ(read.Peek()->historyEntityId, 1);

    struct Case {
        std::string text;
        std::string kept;
    };
    // The same stack reads the cases in turn, so a read must first drop what the last one left. In
    // "12-3/x-1/40-1" the bad middle part also loses the good 40-1 after it.
    for (const Case& c : {Case{"12-3/x-1/40-1", "12-3"}, Case{"12-3/40", "12-3"}, Case{"", ""},
                          Case{"7-8-9", "7-8"}, Case{"1-2/", "1-2"}}) {
        SCOPED_TRACE(c.text);
        read.FromText(c.text);
        EXPECT_EQ(read.ToText(), c.kept);
    }
    EXPECT_THROW(read.FromText("99999999999-1"), std::out_of_range) << "a number outside the int range";
    EXPECT_THROW(MapHistoryStack::ParseEntry("12"), std::out_of_range);
    EXPECT_THROW(MapHistoryStack::ParseEntry("12-a"), std::invalid_argument);
    EXPECT_EQ(MapHistoryStack::ParseEntry("5-6").entryKey, "5-6");
}

TEST(MapHistoryStackTest, AnEmptyOrDisposedStackAnswersNullAndChangesNothing) {
    MapHistoryStack stack;
    EXPECT_EQ(stack.Pop(), nullptr);
    EXPECT_EQ(stack.Peek(), nullptr);
    stack.Push(1, 2);
    EXPECT_EQ(stack.GetAt(-1), nullptr);
    EXPECT_EQ(stack.GetAt(1), nullptr);
    EXPECT_EQ(stack.Pop()->entryKey, "1-2");
    EXPECT_EQ(stack.GetCount(), 0);

    stack.Push(3, 4);
    stack.Dispose();
    EXPECT_EQ(stack.GetCount(), 0);
    // Disposal is final: a later push or read is ignored instead of refilling the stack.
    stack.Push(5, 6);
    stack.FromText("7-8");
    EXPECT_EQ(stack.Peek(), nullptr);
    EXPECT_EQ(stack.ToText(), "");
}

}  // namespace

/*
 * Checks which two actions BuildRecordActions offers for a row, by kind, by its two values and by
 * the side the fallback takes. Offer builds the row, runs both actions and turns each result into
 * text, which a table of cases then compares.
 */
#include "game/field/util/FieldEventUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"

namespace {

using game::FieldEventUtil;

// What each action of a row does when run: "f" the fallback, a number the callback with it, "-" no action.
std::pair<std::string, std::string> Offer(std::int32_t kind, std::int32_t first, std::int32_t second,
                                          bool fallbackFirst) {
    auto row = master_test::MakeRecord<game::Table50Record>({{0, 1}, {7, kind}, {13, first}, {14, second}});
    std::string called;
    auto [a, b] = FieldEventUtil::BuildRecordActions(
        *row, [&called] { called = "f"; }, [&called](std::int32_t v) { called = std::to_string(v); },
        fallbackFirst);
    const auto describe = [&called](const FieldEventUtil::Action& action) {
        if (action == nullptr)
            return std::string("-");
        // Cleared first, so an action that calls nothing gives an empty text and not the result of
        // the one before.
        called.clear();
        action();
        return called;
    };
    return {describe(a), describe(b)};
}

TEST(FieldEventUtilTest, AnAreaRowOffersItsValuesAndTheFallbackByKind) {
    struct Case {
        std::int32_t kind, first, second;
        bool fallbackFirst;
        std::string a, b;
    };
    // Kind 6 with values 0 and 9 gives "f" and "9": the fallback fills the empty first place. Kind
    // 3 keeps the fallback second even when it is asked for first, and -2 counts as no value.
    const Case cases[] = {
        {2, 5, 6, false, "5", "6"},  {2, 0, 0, false, "-", "-"}, {5, 5, 6, false, "-", "-"},
        {6, 0, 0, true, "f", "-"},   {6, 0, 0, false, "-", "f"}, {6, 4, 0, true, "4", "-"},
        {6, 0, 9, true, "f", "9"},   {7, 3, 0, false, "3", "f"}, {3, 0, 0, true, "-", "f"},
        {10, 1, 2, false, "1", "2"}, {1, 5, 6, false, "-", "-"}, {11, 5, 6, false, "-", "-"},
        {8, -2, 0, false, "-", "f"},
    };
    for (const Case& c : cases) {
        const auto [a, b] = Offer(c.kind, c.first, c.second, c.fallbackFirst);
        EXPECT_EQ(a, c.a) << "kind " << c.kind << " values " << c.first << ", " << c.second;
        EXPECT_EQ(b, c.b) << "kind " << c.kind << " values " << c.first << ", " << c.second;
    }
}

}  // namespace

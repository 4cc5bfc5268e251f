/*
 * Checks that JsonList writes a vector as an object with one items list and reads the same
 * elements back in order, with empty text standing for an empty list.
 */
#include "game/core/JsonList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"

namespace {

struct Entry {
    int id = 0;
    std::string name;
    // Compares every field, so EXPECT_EQ can check whole lists.
    friend bool operator==(const Entry&, const Entry&) = default;
};
FIELDS(Entry, id, name);

TEST(JsonListTest, AListIsItsOwnJsonTextAndComesBackUnchanged) {
    const std::vector<Entry> list{{1, "Ada"}, {2, "Brann"}};
    const std::string text = game::JsonList<Entry>::ToText(list);
    EXPECT_EQ(text, R"({"items":[{"id":1,"name":"Ada"},{"id":2,"name":"Brann"}]})");
    EXPECT_EQ(game::JsonList<Entry>::FromText(text), list);
    EXPECT_EQ(game::JsonList<int>::ToText({}), R"({"items":[]})");
}

TEST(JsonListTest, AnEmptyTextIsAnEmptyListAndOtherTextIsAnError) {
    EXPECT_TRUE(game::JsonList<int>::FromText("").empty());
    EXPECT_EQ(game::JsonList<int>::FromText(R"({"items":[3,4]})"), (std::vector<int>{3, 4}));
    // A bare array is refused although its numbers would fit: the enclosing object is required.
    EXPECT_THROW(game::JsonList<int>::FromText("[3,4]"), eng::ArgumentException);
}

}  // namespace

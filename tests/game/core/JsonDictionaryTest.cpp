/*
 * Checks the text form of JsonDictionary, which stores a map as two parallel lists named keys and
 * values. It is tested through its own static calls and as a field of a record that eng::Json
 * handles. Reading pairs the lists by position, so uneven lists lose their unmatched tail, while
 * text of another shape is an error.
 */
#include "game/core/JsonDictionary.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Errors.h"

namespace {

using IntTexts = game::JsonDictionary<int, std::string>;

struct Holder {
    int id = 0;
    game::JsonDictionary<int, bool> flags;
};
// These are the fields eng::Json writes and reads for the record, under these names.
FIELDS(Holder, id, flags);

TEST(JsonDictionaryTest, ADictionaryIsWrittenAsKeysAndValuesAndReadBackUnchanged) {
    const std::map<int, std::string> map{{3, "c"}, {1, "a"}, {2, ""}};
    const std::string text = IntTexts::ToText(map);
    // Keys come out ascending because std::map iterates that way. The empty text for key 2 keeps
    // its slot, or "c" would move to the wrong key.
    EXPECT_EQ(text, R"({"keys":[1,2,3],"values":["a","","c"]})");
    EXPECT_EQ(IntTexts::FromText(text), map);

    EXPECT_EQ(IntTexts::ToText({}), R"({"keys":[],"values":[]})");
    EXPECT_TRUE(IntTexts::FromText(R"({"keys":[],"values":[]})").empty());
    EXPECT_FALSE(IntTexts::TryFromText("").has_value());
}

TEST(JsonDictionaryTest, UnevenListsKeepTheFirstPairsAndARepeatedKeyKeepsItsLaterValue) {
    EXPECT_EQ(IntTexts::FromText(R"({"keys":[1,2,3],"values":["a","b"]})"),
              (std::map<int, std::string>{{1, "a"}, {2, "b"}}));
    EXPECT_EQ(IntTexts::FromText(R"({"keys":[1],"values":["a","b"]})"),
              (std::map<int, std::string>{{1, "a"}}));
    // Pairs are applied in list order, so "new" replaces "old".
    EXPECT_EQ(IntTexts::FromText(R"({"keys":[5,5],"values":["old","new"]})"),
              (std::map<int, std::string>{{5, "new"}}));
    // Without keys no pair can be formed, and the values alone are ignored.
    EXPECT_TRUE(IntTexts::FromText(R"({"values":["a"]})").empty());
    EXPECT_THROW(IntTexts::FromText(R"([1,2])"), eng::ArgumentException);
}

TEST(JsonDictionaryTest, ARecordHoldingADictionaryRoundTripsWithoutPackingByHand) {
    Holder holder;
    holder.id = 7;
    holder.flags.dictionary = {{4, true}, {9, false}};
    const std::string text = eng::Json::ToJson(holder);
    EXPECT_EQ(text, R"({"id":7,"flags":{"keys":[4,9],"values":[true,false]}})");

    const auto read = eng::Json::FromJson<Holder>(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->flags.dictionary, holder.flags.dictionary);

    // A text without the dictionary leaves the one the record holds.
    ASSERT_TRUE(eng::Json::FromJsonInto(R"({"id":8})", holder));
    EXPECT_EQ(holder.id, 8);
    EXPECT_EQ(holder.flags.dictionary, (std::map<int, bool>{{4, true}, {9, false}}));
}

}  // namespace

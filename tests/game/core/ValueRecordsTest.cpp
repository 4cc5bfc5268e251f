#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/core/FieldEntryHolder.h"
#include "game/core/IdTextRecord.h"
#include "game/core/JsonBackedEntry.h"
#include "game/core/KeyedObjectLists.h"
#include "game/core/KeyedTextList.h"
#include "game/core/KindedListRecord.h"
#include "game/core/KindedValue.h"
#include "game/core/ListWithValue.h"
#include "game/core/ObjectListHolder.h"
#include "game/core/RequiredTriple.h"
#include "game/core/TextTriple.h"
#include "game/core/mapfile/MapEventSet.h"

namespace {

TEST(ValueRecordsTest, EveryRequiredArgumentThatIsNoneIsRefusedByName) {
    const std::any object = 1;
    const auto list = std::make_shared<const game::KindedListRecord::List>();
    const struct {
        const char* argument;
        std::function<void()> make;
    } cases[] = {
        {"second", [] { game::TextTriple("a", std::nullopt, "c"); }},
        {"text", [&] { game::KindedListRecord(object, std::nullopt, 2, list); }},
        {"list", [] { game::KindedListRecord(std::any(), "t", 2, nullptr); }},
        {"target", [] { game::KindedValue(std::any(), std::any(), 0, game::KindedValue::EmptyArguments()); }},
        {"arguments", [&] { game::KindedValue(std::any(), object, 0, nullptr); }},
        {"third", [&] { game::RequiredTriple(object, object, std::any()); }},
        {"list", [] { game::ListWithValue(nullptr, 8); }},
        {"text", [] { game::IdTextRecord(4, std::nullopt); }},
    };
    for (const auto& c : cases) {
        try {
            c.make();
            ADD_FAILURE() << "no check of " << c.argument;
        } catch (const eng::ArgumentNullException& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("'") + c.argument + "'"), std::string::npos)
                << e.what();
        }
    }
}

TEST(ValueRecordsTest, TheKindedFactoriesShareOneEmptyList) {
    const game::KindedValue fifth = game::KindedValue::OfKind<5>(std::any(), 3);
    EXPECT_EQ(fifth.kind, 5);
    EXPECT_FALSE(fifth.value.has_value()) << "the value may be none";
    EXPECT_EQ(fifth.arguments, game::KindedValue::OfKind<1>(2, 3).arguments);
    EXPECT_TRUE(fifth.arguments->empty());
    const game::KindedListRecord three = game::KindedListRecord::KindThree(std::any(), "t");
    EXPECT_EQ(three.kind, 3);
    EXPECT_EQ(three.list, game::KindedListRecord::KindOne(std::any(), "u").list);
}

TEST(KeyedTextListTest, FindAnswersTheFirstMatchAndTheEmptyTextOtherwise) {
    game::KeyedTextList list;
    EXPECT_EQ(list.Find("a"), "") << "no list";
    list.pairs = std::make_shared<std::vector<game::KeyedText>>(
        std::vector<game::KeyedText>{{"a", "first"}, {"", "unnamed"}, {"a", "later"}, {"B", "upper"}});
    EXPECT_EQ(list.Find("a"), "first");
    EXPECT_EQ(list.Find(""), "") << "the empty key is never looked up";
    EXPECT_EQ(list.Find("b"), "") << "exact comparison";
    EXPECT_EQ(list.Find("missing"), "");

    list.text = "pre-";
    EXPECT_EQ(game::KeyedTextList::Prefix(&list, "fix"), "pre-fix");
    EXPECT_EQ(game::KeyedTextList::Prefix(&list, std::nullopt), "pre-");
    EXPECT_FALSE(game::KeyedTextList::Prefix(nullptr, "fix").has_value());
}

TEST(MapEventSetTest, TheEmptyNameFindsNothingEvenWhenAnEntryHasIt) {
    game::MapEventSet set;
    EXPECT_EQ(set.FindEntry("door"), nullptr) << "no list";
    set.entries = std::make_shared<std::vector<game::MapEventEntry>>(2);
    (*set.entries)[1].name = "door";
    EXPECT_EQ(set.FindEntry(""), nullptr);
    EXPECT_EQ(set.FindEntry(std::nullopt), nullptr);
    EXPECT_EQ(set.FindEntry("door"), &(*set.entries)[1]);
    EXPECT_EQ(set.FindEntry("Door"), nullptr);

    game::MapEventEntry& entry = (*set.entries)[1];
    entry.texts[8] = "ninth";
    entry.texts[0] = "";
    EXPECT_EQ(entry.GetText(9), "ninth");
    EXPECT_EQ(entry.GetText(1), "");
    EXPECT_EQ(entry.GetText(2), "") << "a text that is none reads as empty";
    EXPECT_THROW(entry.GetText(10), eng::ArgumentOutOfRangeException);
    EXPECT_FALSE(game::MapEventItem::GetValue(nullptr).has_value());
}

TEST(FieldEntryHolderTest, ClearEmptiesTheSecondArrayForItsOtherHoldersAndIsHarmlessTwice) {
    auto first = std::make_shared<game::FieldEntryHolder::Objects>(1, std::any(1));
    auto second = std::make_shared<game::FieldEntryHolder::Objects>(2, std::any(2));
    game::FieldEntryHolder holder(first, second, 10, 3);
    holder.Clear();
    EXPECT_EQ(holder.first, nullptr);
    EXPECT_EQ(holder.second, nullptr);
    EXPECT_FALSE((*second)[0].has_value());
    EXPECT_FALSE((*second)[1].has_value());
    EXPECT_TRUE((*first)[0].has_value()) << "the first array is only forgotten";
    EXPECT_NO_THROW(holder.Clear());
    EXPECT_EQ(holder.firstNumber, 10);
}

TEST(KeyedObjectListsTest, AnEmptySequenceStoresAnEmptyListAndNoneStoresNothing) {
    game::KeyedObjectLists lists;
    const std::vector<int> numbers{4, 5};
    lists.SetList("k", &numbers);
    ASSERT_NE(lists.GetList("k"), nullptr);
    EXPECT_EQ(std::any_cast<int>(lists.GetList("k")->at(1)), 5);
    const std::vector<std::string> none;
    lists.SetList("k", &none);
    ASSERT_NE(lists.GetList("k"), nullptr);
    EXPECT_TRUE(lists.GetList("k")->empty()) << "the empty list replaces the one before";
    EXPECT_THROW(lists.SetList<int>("j", nullptr), eng::NullReferenceException);
    EXPECT_EQ(lists.GetList("j"), nullptr);
}

TEST(ObjectListHolderTest, EmptyReferencesAreLeftOut) {
    game::ObjectListHolder holder;
    holder.Add(std::any());
    holder.Add(1);
    const std::vector<std::any> more{std::any(), 2, 3};
    holder.AddAll(more);
    ASSERT_EQ(holder.items.size(), 3u);
    EXPECT_EQ(std::any_cast<int>(holder.items[2]), 3);
}

struct EntryValue {
    int level = 0;
};
FIELDS(EntryValue, level);

TEST(JsonBackedEntryTest, TheValueIsReadFromTheTextAndABadTextRaisesTheMappingsError) {
    const game::JsonBackedEntry<EntryValue> entry(1, 2, R"({"level":7})");
    EXPECT_EQ(entry.c, -1);
    ASSERT_TRUE(entry.value.has_value());
    EXPECT_EQ(entry.value->level, 7);
    EXPECT_THROW(game::JsonBackedEntry<EntryValue>(1, 2, R"({"level":"high"})"), eng::ArgumentException);
}

}  // namespace

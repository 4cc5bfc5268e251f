/*
 * Reads named id lists from JSON text and looks them up by name. Read keeps what it can: a bad
 * entry or value is reported on the console under the given source name and left out, while its
 * neighbours stay. Find returns a pointer to the values of the first matching entry, or null when
 * no name matches, so an empty list and a missing one can be told apart.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "game/battle/core/MonsterBattleData.h"
#include "support/EngineTest.h"

namespace {

using game::MonsterBattleData;
using Ids = std::vector<std::int32_t>;

class MonsterBattleDataTest : public EngineTest {};

TEST_F(MonsterBattleDataTest, EntriesKeepTheirOrderAndTheFirstOfANameIsFound) {
    const MonsterBattleData data = MonsterBattleData::Read(
        R"({"entries": [{"name": "abilities", "values": [17, 11]}, {"name": "other", "values": []},
                        {"name": "abilities", "values": [3]}]})",
        "monster_2");
    ASSERT_EQ(data.entries.size(), 3u);
    ASSERT_NE(data.Find("abilities"), nullptr);
    EXPECT_EQ(*data.Find("abilities"), (Ids{17, 11}));
    ASSERT_NE(data.Find("other"), nullptr);
    EXPECT_TRUE(data.Find("other")->empty());
    EXPECT_EQ(data.Find("Abilities"), nullptr) << "names compare exactly";
    EXPECT_EQ(console().Count(eng::LogType::Error), 0u);
}

TEST_F(MonsterBattleDataTest, WhatCannotBeReadIsNamedAndTheRestStays) {
    struct Case {
        const char* text;
        std::size_t entries;
        Ids abilities;
        const char* named;
    };
    // Positions in the messages count from 1. An entry that is no object, a name that is no string
    // or values that are no list drops the whole entry; a bad value drops just itself, as with 2.5
    // or 2147483648, one past the 32-bit maximum.
    const Case cases[] = {
        {"{\"entries\": [", 0, {}, "no JSON text"},
        {"[1, 2]", 0, {}, "no \"entries\" list"},
        {R"({"entries": {"name": "abilities"}})", 0, {}, "no \"entries\" list"},
        {R"({"entries": [7, {"name": "abilities", "values": [1]}]})", 1, {1}, "entry 1 "},
        {R"({"entries": [{"name": 4, "values": [1]}, {"name": "abilities", "values": [2]}]})",
         1,
         {2},
         "entry 1 "},
        {R"({"entries": [{"name": "abilities", "values": "1"}]})", 0, {}, "entry 1 "},
        {R"({"entries": [{"name": "abilities", "values": [1, 2.5, "3", 4]}]})", 1, {1, 4}, "value 2 "},
        {R"({"entries": [{"name": "abilities", "values": [2147483647, 2147483648, -2147483648, -2147483649]}]})",
         1,
         {2147483647, -2147483647 - 1},
         "value 2 "},
    };
    for (const Case& c : cases) {
        // Cleared for each case, or the exact count of 1 below would also take in errors of
        // earlier cases.
        console().Clear();
        const MonsterBattleData data = MonsterBattleData::Read(c.text, "monster_9");
        EXPECT_EQ(data.entries.size(), c.entries) << c.text;
        const Ids* abilities = data.Find("abilities");
        EXPECT_EQ(abilities != nullptr ? *abilities : Ids{}, c.abilities) << c.text;
        EXPECT_GE(console().Count(eng::LogType::Error, "monster_9"), 1u) << c.text;
        EXPECT_EQ(console().Count(eng::LogType::Error, c.named), 1u) << c.text;
    }
}

}  // namespace

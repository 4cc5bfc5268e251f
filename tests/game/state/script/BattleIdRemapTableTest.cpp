/*
 * Checks a fixed table of 256 keys that answers a record id and an entry value for each key, along
 * with the hook that forwards to it. The table is tried on its own, then with a fallback provider
 * for the keys it lacks, then behind the hook. Key 135 answers by two script flags held in the
 * shared variable store, so the tests that read its value set both flags first.
 */
#include "game/state/script/BattleIdRemapTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "game/data/hooks/MenuEntryHook.h"
#include "game/state/script/ScriptVariables.h"
#include "support/EngineTest.h"

namespace {

using game::BattleIdRemapTable;
using game::ScriptVariableKind;
using game::ScriptVariables;

// A game's own entries: keys 1 and 400 (outside the variant's keys) and 2 (inside them).
class OwnEntries final : public game::MenuEntryProvider {
public:
    std::int32_t VariantId() const override { return 6; }
    std::optional<std::map<std::int32_t, std::int32_t>> GetEntryList() const override {
        return std::map<std::int32_t, std::int32_t>{{1, 201}, {2, 202}, {400, 600}};
    }
    // The offsets differ, 100 here and 200 for the value, so swapped calls would show: key 1 gives
    // 101 and 201.
    std::int32_t RecordIdFor(std::int32_t entry) const override { return entry + 100; }
    std::int32_t ValueFor(std::int32_t entry) const override { return entry + 200; }
    bool UsesFixedText(std::int32_t entry) const override { return entry == 400; }
};

class BattleIdRemapTableTest : public EngineTest {
protected:
    // Both flags live in the singleton store, so each case states the two of them and does not
    // rely on what the case before left there.
    static void SetFlags(std::int32_t set, std::int32_t clear) {
        ScriptVariables::Instance().Set(ScriptVariableKind::VFlagA0, BattleIdRemapTable::kSetFlag, set);
        ScriptVariables::Instance().Set(ScriptVariableKind::VFlagA0, BattleIdRemapTable::kClearFlag, clear);
    }
};

TEST_F(BattleIdRemapTableTest, KeysAnswerTheirRecordsAndAbsentKeysZero) {
    const BattleIdRemapTable table;
    struct Case {
        std::int32_t key, caption, entry;
    };
    // The keys sit on both sides of the gaps: 38 and 94 are present while 39 and 93 are not. An
    // absent key, even -1, gives 0 from both queries and does not throw.
    for (const Case c :
         {Case{0, 8, 1000}, Case{2, 8, 1000}, Case{8, 25, 1047}, Case{38, 8, 1000}, Case{94, 8, 1000},
          Case{183, 181, 1028}, Case{242, 239, 1037}, Case{244, 8, 1000}, Case{328, 327, 1096},
          Case{329, 8, 1000}, Case{1, 0, 0}, Case{39, 0, 0}, Case{93, 0, 0}, Case{184, 0, 0}, Case{200, 0, 0},
          Case{243, 0, 0}, Case{330, 0, 0}, Case{-1, 0, 0}}) {
        EXPECT_EQ(table.RecordIdFor(c.key), c.caption) << c.key;
        EXPECT_EQ(table.ValueFor(c.key), c.entry) << c.key;
    }
}

TEST_F(BattleIdRemapTableTest, TheTablesKeepTheirInvariants) {
    const BattleIdRemapTable table;
    const auto list = table.GetEntryList();
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->size(), 256u);
    std::set<std::int32_t> specific;
    for (const auto& [key, entry] : *list) {
        // The caption id is looked up in the same list: key 183 answers 181, so 181 has to be a
        // key as well.
        EXPECT_TRUE(list->contains(table.RecordIdFor(key))) << "the caption of " << key << " is itself a key";
        // Entry 1000 is shared by many keys, such as 0, 2 and 38. Another entry may occur once,
        // and insert reports false on a repeat.
        if (entry != 1000)
            EXPECT_TRUE(specific.insert(entry).second) << "entry " << entry << " twice";
    }
    // The unshared entries have to fill 1001 to 1106 without a gap, except kFlaggedEntry, which
    // the stored list must not hold.
    std::set<std::int32_t> expected;
    for (std::int32_t id = 1001; id <= 1106; ++id)
        if (id != BattleIdRemapTable::kFlaggedEntry)
            expected.insert(id);
    EXPECT_EQ(specific, expected);
}

TEST_F(BattleIdRemapTableTest, TheSpecialKeyFollowsBothFlagsAtEveryCall) {
    const BattleIdRemapTable table;
    struct Case {
        std::int32_t set, clear, entry;
    };
    // Only set 1 with clear 0 picks 1021. One table object serves all four cases, so an answer
    // remembered from an earlier call would fail.
    for (const Case c : {Case{1, 0, 1021}, Case{0, 0, 1086}, Case{1, 1, 1086}, Case{0, 1, 1086}}) {
        SetFlags(c.set, c.clear);
        EXPECT_EQ(table.ValueFor(135), c.entry) << c.set << "/" << c.clear;
        EXPECT_EQ(table.RecordIdFor(135), 135);
        EXPECT_EQ(table.GetEntryList()->at(135), 1086) << "the list is the table itself";
    }
    // The flags return to the pair that switches key 135; with another pair, 136 keeping 1088
    // would show nothing.
    SetFlags(1, 0);
    EXPECT_EQ(table.ValueFor(136), 1088) << "only the special key reads the flags";
    EXPECT_TRUE(table.UsesFixedText(135));
    for (const std::int32_t key : {0, 134, 136, 1, 330})
        EXPECT_FALSE(table.UsesFixedText(key)) << key;
}

TEST_F(BattleIdRemapTableTest, AFallbackAnswersOnlyTheKeysTheTablesLack) {
    const BattleIdRemapTable table(std::make_shared<OwnEntries>());
    EXPECT_EQ(table.RecordIdFor(1), 101);
    EXPECT_EQ(table.ValueFor(1), 201);
    EXPECT_EQ(table.RecordIdFor(2), 8) << "the variant's own key keeps the variant's record";
    EXPECT_EQ(table.ValueFor(2), 1000);
    EXPECT_TRUE(table.UsesFixedText(400));
    EXPECT_FALSE(table.UsesFixedText(2));
    const auto list = table.GetEntryList();
    ASSERT_TRUE(list.has_value());
    // The table's 256 keys plus 1 and 400 make 258. Key 2 is in both and counts once, with the
    // table's 1000 and not the fallback's 202.
    EXPECT_EQ(list->size(), 258u);
    EXPECT_EQ(list->at(1), 201);
    EXPECT_EQ(list->at(2), 1000);
    EXPECT_EQ(list->at(400), 600);
}

TEST_F(BattleIdRemapTableTest, TheHookForwardsToTheTableAndAnswersNothingWithout) {
    game::MenuEntryHook hook;
    // With no provider the list is nullopt, which a caller can tell from an empty map.
    EXPECT_EQ(hook.GetEntryList(), std::nullopt);
    EXPECT_EQ(hook.RecordIdFor(0), 0);
    EXPECT_EQ(hook.ValueFor(135), 0);
    EXPECT_FALSE(hook.UsesFixedText(135));
    hook.SetProvider(std::make_shared<BattleIdRemapTable>());
    SetFlags(1, 0);
    EXPECT_EQ(hook.GetEntryList()->size(), 256u);
    EXPECT_EQ(hook.RecordIdFor(0), 8);
    EXPECT_EQ(hook.ValueFor(135), 1021);
    EXPECT_TRUE(hook.UsesFixedText(135));
}

}  // namespace

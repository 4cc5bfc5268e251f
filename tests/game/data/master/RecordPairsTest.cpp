/*
 * Exercises small state objects that refer to master records by id: pairs, a table of pair slots,
 * cursor memory and remembered actions. The pairs look up their records in the loaded sample data,
 * so loading comes first. Much of the checking is about copies: a copied pair or slot table has
 * data of its own, while cursor memory clones and sharing copies of the actions go on using the
 * same containers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/JsonDictionary.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CharacterCursorMemory.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/PairSlotTable.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/RememberedActions.h"

namespace {

using game::IdPairRecord;
using game::PairSlotTable;

// Pairs over the sample data: ability records first, their catalogue (content) records second.
class RecordPairsTest : public MasterDataTestBase {
protected:
    // ASSERT macros return from the function and cannot be used in a constructor, so a failed load
    // is only recorded here and the test body still runs.
    RecordPairsTest() { EXPECT_TRUE(LoadAll()); }
    static std::shared_ptr<IdPairRecord> Pair(std::int32_t abilityId, std::int32_t contentId,
                                              std::int32_t value) {
        return std::make_shared<IdPairRecord>(IdPairRecord::FindFirstRecord(abilityId),
                                              IdPairRecord::FindSecondRecord(contentId), value);
    }
};

TEST_F(RecordPairsTest, APairSavesItsIdsAndValueAndACopyHasItsOwnData) {
    const auto pair = Pair(1, 21, 7);
    EXPECT_EQ(pair->ToJson(), R"({"FirstId":1,"SecondId":21,"Value":7})");
    EXPECT_EQ(pair->GetSecondNameKey(), "ability.slash");
    EXPECT_EQ(pair->GetSecondDescriptionKey(), "ability.slash.detail");

    IdPairRecord copied(*pair);
    copied.SetValue(9);
    EXPECT_EQ(pair->GetValue(), 7);
    // The copy points to the same master record; only the saved ids and value are its own.
    EXPECT_EQ(copied.GetFirst(), pair->GetFirst());
    // An empty record keeps the id the pair had.
    copied.SetSecond(nullptr);
    EXPECT_EQ(copied.GetData().SecondId, 21);
    EXPECT_EQ(copied.GetSecondNameKey(), "");
}

TEST_F(RecordPairsTest, ASlotTableSavesItsSlotsAsAJsonTextAndLoadsThemBackWithValueZero) {
    PairSlotTable table;
    EXPECT_TRUE(table.IsEmpty());
    EXPECT_EQ(table.GetSlots().size(), PairSlotTable::kSlotKeys.size());
    table.SetKey(3);
    table.Set(2, Pair(1, 21, 7));
    // Slot 99 is not among the table's keys, so this pair is dropped and the Get below answers
    // null.
    table.Set(99, Pair(2, 22, 1));
    EXPECT_FALSE(table.IsEmpty());
    EXPECT_EQ(table.Get(99), nullptr);

    const std::string text = table.ToJson();
    const auto saved = eng::Json::FromJson<game::PairSlotTableData>(text);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->Key, 3);
    // Each slot's value is itself a JSON text inside the JSON dictionary, and a slot without a
    // pair is saved as an empty text.
    const std::map<std::int32_t, std::string> slots{
        {1, ""}, {2, R"({"FirstId":1,"SecondId":21,"Value":7})"}, {3, ""}};
    using SlotTexts = game::JsonDictionary<std::int32_t, std::string>;
    EXPECT_EQ(SlotTexts::FromText(saved->SlotsJson), slots);

    PairSlotTable loaded;
    loaded.Load(*saved);
    EXPECT_EQ(loaded.GetKey(), 3);
    ASSERT_NE(loaded.Get(2), nullptr);
    // The saved text holds only ids, so loading must look the records up again; equal pointers
    // show that it found the same ones.
    EXPECT_EQ(loaded.Get(2)->GetFirst(), table.Get(2)->GetFirst());
    EXPECT_EQ(loaded.Get(2)->GetSecond(), table.Get(2)->GetSecond());
    // The value 7 is in the saved text, yet a loaded pair starts at 0.
    EXPECT_EQ(loaded.Get(2)->GetValue(), 0);
    EXPECT_EQ(loaded.Get(1), nullptr);

    // A saved key the table does not have is added; a text that is no dictionary fails.
    PairSlotTable extended;
    extended.Load({0, R"({"keys":[9],"values":[""]})"});
    EXPECT_EQ(extended.GetSlots().size(), PairSlotTable::kSlotKeys.size() + 1);
    EXPECT_THROW(extended.Load({0, "[1]"}), eng::ArgumentException);

    // A copy has copies of the pairs and the kind, not the saved text.
    PairSlotTable copied(table);
    EXPECT_EQ(copied.GetKey(), 3);
    EXPECT_NE(copied.Get(2), table.Get(2));
    EXPECT_EQ(copied.Get(2)->GetValue(), 7);
    EXPECT_EQ(copied.GetData().SlotsJson, "");
}

TEST_F(RecordPairsTest, CursorMemoryClonesShareTheirDictionaries) {
    game::CharacterCursorMemory memory;
    memory.RememberA(5, 1);
    // Remembering again under key 5 replaces the 1 with 2.
    memory.RememberA(5, 2);
    EXPECT_EQ(memory.MemoryA().at(5), 2);
    memory.SetValue(4);
    const auto clone = memory.Clone();
    // The clone writes into the dictionary the original also reads, while the plain value set next
    // stays separate: 9 in the clone, 4 in the original.
    clone->RememberG(8, 2);
    clone->SetValue(9);
    EXPECT_EQ(memory.MemoryG().at(8), 2);
    EXPECT_EQ(memory.GetValue(), 4);
}

TEST_F(RecordPairsTest, RememberedActionsAreSharedByACopyAndNamedOnlyWhenThereAreAny) {
    game::RememberedActions actions;
    EXPECT_EQ(actions.GetFirstActionName(), "");
    game::RememberedActions shared = actions.SharingCopy();
    shared.AddActions({std::make_shared<game::BattleAction>()});
    EXPECT_EQ(actions.GetActions().size(), 1u);
    // Sharing works in both directions: clearing through the original empties the list the copy
    // sees.
    actions.Clear();
    EXPECT_TRUE(shared.GetActions().empty());
}

}  // namespace

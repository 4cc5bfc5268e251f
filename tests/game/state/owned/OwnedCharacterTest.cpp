/*
 * Checks OwnedCharacter from construction to saving and restoring. Filled builds a character with
 * known values in its saved fields and collections, and the copy, clone, save and restore tests
 * start from it. The fixture writes its growth table and loads the data in its constructor,
 * because characters, items and pairs resolve their ids in the loaded tables. Data runs from
 * master records into the status, from the character into a save block of nested JSON texts, and
 * back through FromJson.
 */
#include "game/state/owned/OwnedCharacter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "game/core/JsonDictionary.h"
#include "game/core/JsonList.h"
#include "game/data/hooks/VariantRules.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CharacterCursorMemory.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/PairSlotTable.h"
#include "game/data/master/ProgressEntry.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/data/rules/RecordGroups.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/ParamRules.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/owned/StatusBonusSet.h"
#include "game/state/party/PartyTestSupport.h"

namespace {

using game::OwnedCharacter;
using game::ParameterKind;
using party_test::Line;

// Passed to FromJson as the function that turns saved ids back into records, and used in the
// checks to name the record expected.
const game::MasterRecord* FindContent(std::int32_t id) {
    return game::RecordLookup::Find<game::ContentRecord>(id);
}

// Variant rules that define per-character flags.
class FlagRules final : public game::VariantRules {
public:
    explicit FlagRules(std::vector<std::int32_t> ids) : ids_(std::move(ids)) {}
    std::int32_t VariantId() const override { return 0; }
    // Gives one definition per id, in the given order and with repeats kept, so a test can offer
    // the same flag twice.
    std::vector<game::FlagDefinition> GetFlagDefinitions() const override {
        std::vector<game::FlagDefinition> definitions;
        for (std::int32_t id : ids_)
            definitions.push_back({id});
        return definitions;
    }

private:
    std::vector<std::int32_t> ids_;
};

// Character 1 of the sample data (Ada: maximum HP 120, MP 10), with growth rows in table 21 and a few
// conditions of the sample.
class OwnedCharacterTest : public PartyDataTest {
protected:
    OwnedCharacterTest() {
        // Column 2 is the progress id, column 3 growth value B and column 4 growth value A: 5 and
        // 50 for progress 1, 6 and 60 for progress 2. Progress 3 has no row, which the growth test
        // uses.
        WriteTable("table21",
                   "header\n" + Line<game::Table21Record>({{0, 1}, {1, 1}, {2, 1}, {3, 5}, {4, 50}}) + "\n" +
                       Line<game::Table21Record>({{0, 2}, {1, 1}, {2, 2}, {3, 6}, {4, 60}}) + "\n");
        Load();
    }

    static const game::CharacterRecord* Ada() { return game::RecordLookup::Find<game::CharacterRecord>(1); }
    static std::shared_ptr<game::OwnedItem> Stored(std::int32_t contentId) {
        return game::OwnedItem::FromStored({contentId, 1});
    }
    static std::shared_ptr<game::IdPairRecord> Pair(std::int32_t ability, std::int32_t content,
                                                    std::int32_t value) {
        return std::make_shared<game::IdPairRecord>(game::IdPairRecord::FindFirstRecord(ability),
                                                    game::IdPairRecord::FindSecondRecord(content), value);
    }

    // A character with something in every saved field and collection.
    static std::unique_ptr<OwnedCharacter> Filled() {
        auto character = std::make_unique<OwnedCharacter>();
        character->SetId(2);
        character->SetActive(true);
        character->SetName("Ada");
        character->SetProgressId(1);
        // Creates the status, which a new character does not have, so it has to come before the
        // lines that use GetParameters. The true fills HP to Ada's 120; setting HP to 77 therefore
        // comes later, or it would be overwritten.
        character->SetCharacterRecord(Ada(), true);
        character->SetBonus(4);
        character->SetSavedIntA(7);
        character->SetSavedIntB(8);
        character->SetSavedIntC(9);
        character->SetSavedIntD(10);
        character->SetExtraValue(11);
        character->LinkedRecords() = {FindContent(2), FindContent(1)};
        character->Pairs() = {Pair(1, 21, 3), Pair(2, 22, 0)};
        character->SlotTables().front()->Set(2, Pair(5, 25, 0));
        // The first number is the progress id, matching SetProgressId(1) above so that the entry
        // is the active one; 40 is counter B.
        character->ProgressEntries().push_back(std::make_shared<game::ProgressEntry>(
            std::make_shared<game::ProgressEntryData>(game::ProgressEntryData{1, 1, 40})));
        character->SetEquipment(1, Stored(11));
        character->SetEquipment(3, Stored(14));
        character->IdListA() = {3, 1};
        character->IdListB() = {5};
        character->IdListC() = {};
        character->IdListD() = {-2, 0};
        // The null place counts: it has to survive copying, saving and restoring as a place of its
        // own.
        character->PairGroups()[FindContent(4)] = {Pair(3, 23, 1), nullptr};
        character->Flags() = {{1, true}, {6, false}};
        game::PartyMemberStatus& status = *character->GetParameters();
        status.Conditions() = {game::RecordLookup::Find<game::ConditionRecord>(2)};
        status.SetPermanentBonus(ParameterKind::Kind7, 5);
        // Below the maximum of 120, so a restore that merely refilled HP would be noticed.
        status.SetCurrentHp(77);
        return character;
    }
};

TEST_F(OwnedCharacterTest, ANewCharacterHasAnEmptySlotTablePerKindAndTheVariantsFlags) {
    // Set before the character is made, because the constructor takes its flags from these rules.
    // The ids come as 3, 1 and the table compares as 1, 3, with each flag off.
    game::ServiceHub::Instance().SetVariantRules(
        std::make_shared<FlagRules>(std::vector<std::int32_t>{3, 1}));
    const OwnedCharacter character;
    ASSERT_EQ(character.SlotTables().size(), game::PairSlotTable::kSlotTableKinds.size());
    for (std::size_t i = 0; i < character.SlotTables().size(); ++i) {
        EXPECT_EQ(character.SlotTables()[i]->GetKey(), game::PairSlotTable::kSlotTableKinds[i]);
        EXPECT_TRUE(character.SlotTables()[i]->IsEmpty());
    }
    EXPECT_EQ(character.Flags(), (OwnedCharacter::FlagTable{{1, false}, {3, false}}));
    EXPECT_EQ(character.GetParameters(), nullptr);
    // Without a character record the plain query falls back to 1, while the strict one throws.
    EXPECT_EQ(character.GetClassKind(), 1);
    EXPECT_THROW(character.GetClassKindStrict(), eng::InvalidOperationException);

    // Flag id 3 is now defined twice, and the constructor rejects that rather than keeping one of
    // them.
    game::ServiceHub::Instance().SetVariantRules(
        std::make_shared<FlagRules>(std::vector<std::int32_t>{3, 3}));
    EXPECT_THROW(OwnedCharacter{}, eng::ArgumentException);

    // A restored character starts without slot tables until they are loaded.
    EXPECT_TRUE(OwnedCharacter(game::CharacterSaveBlock{}).SlotTables().empty());
}

TEST_F(OwnedCharacterTest, TheStatusIsBuiltFromTheCharacterRecordsColumns) {
    OwnedCharacter character;
    // The values differ from each other, so a column read into the wrong parameter shows up. Two
    // columns feed two places: column 2 gives the class kind and Kind22 (3), column 9 gives MaxMp
    // and the value after it (30).
    const auto record = master_test::MakeRecord<game::CharacterRecord>({{0, 5},
                                                                        {2, 3},
                                                                        {3, 2},
                                                                        {8, 200},
                                                                        {9, 30},
                                                                        {10, 4},
                                                                        {12, 9},
                                                                        {18, 11},
                                                                        {21, 12},
                                                                        {24, 15},
                                                                        {25, 13},
                                                                        {28, 16}});
    character.SetCharacterRecord(record.get(), false);
    const game::PartyMemberStatus& status = *character.GetParameters();
    EXPECT_EQ(character.GetCharacterId(), 5);
    EXPECT_EQ(character.GetClassKindStrict(), 3);
    EXPECT_EQ(status.GetOwner(), &character);
    EXPECT_EQ(status.GetBaseValue(ParameterKind::Level), 2);
    EXPECT_EQ(status.GetBaseValue(ParameterKind::MaxHp), 200);
    EXPECT_EQ(status.GetBaseValue(ParameterKind::MaxMp), 30);
    EXPECT_EQ(status.GetBaseAfterMaxMp(), 30);
    EXPECT_EQ(status.GetBaseValue(ParameterKind::Strength), 11);
    EXPECT_EQ(status.GetBaseValue(ParameterKind::Kind8), 12);
    EXPECT_EQ(status.GetBaseValue(ParameterKind::Attack), 13);
    EXPECT_EQ(status.GetBaseValue(ParameterKind::Kind15), 15);
    EXPECT_EQ(status.GetBaseFinal(), 16);
    EXPECT_EQ(status.GetBaseValue(ParameterKind::Kind22), 3);
    EXPECT_EQ(status.BaseChargeMaximum().at(game::ChargeKind::Charge1), 4);
    EXPECT_EQ(status.BaseChargeMaximum().at(game::ChargeKind::Charge3), 9);
    // Without the reset, HP, MP and charges stay as the new status made them.
    EXPECT_EQ(status.GetCurrentHp(), 0);
    EXPECT_EQ(status.GetCurrentCharges(game::ChargeKind::Charge1), 0);

    // With true the current values are filled from the maximums of the record: HP 200, MP 30,
    // Charge3 9.
    character.SetCharacterRecord(record.get(), true);
    EXPECT_EQ(character.GetParameters()->GetCurrentHp(), 200);
    EXPECT_EQ(character.GetParameters()->GetCurrentMp(), 30);
    EXPECT_EQ(character.GetParameters()->GetCurrentCharges(game::ChargeKind::Charge3), 9);

    EXPECT_THROW(character.SetCharacterRecord(nullptr, true), eng::ArgumentNullException);
    // The failed call does not keep the old record: the id has gone from 5 to 0.
    EXPECT_EQ(character.GetCharacterId(), 0);
}

TEST_F(OwnedCharacterTest, TheBonusAndTheCappedValueStayWithinTheCapConstant) {
    OwnedCharacter character;
    // There is no record yet, so the capped value is the bonus alone; the record's column 4 then
    // adds 10 and makes it 15.
    character.SetBonus(5);
    EXPECT_EQ(character.GetCappedValue(), 5);
    const auto record = master_test::MakeRecord<game::CharacterRecord>({{0, 1}, {4, 10}});
    character.SetCharacterRecord(record.get(), false);
    EXPECT_EQ(character.GetCappedValue(), 15);
    // Only the upper end is limited: 150 becomes 99, but -3 stays -3.
    character.SetBonus(150);
    EXPECT_EQ(character.GetBonus(), 99);
    character.SetBonus(-3);
    EXPECT_EQ(character.GetBonus(), -3);

    // Loads the data again with the cap constant at 12, so 10 + 5 is cut from 15 to 12. The test
    // holds record itself, so the character's pointer to it outlasts the reload.
    Load({{"MaxLevel", 12}});
    character.SetBonus(5);
    EXPECT_EQ(character.GetCappedValue(), 12);
    // The derived value is computed when the capped value changes.
    EXPECT_EQ(character.RefreshCappedValue(), 0);
}

TEST_F(OwnedCharacterTest, TheGrowthRowIsCachedAndOnlyValueBNoticesANewProgressId) {
    OwnedCharacter character;
    character.SetCharacterRecord(Ada(), false);
    character.SetProgressId(1);
    EXPECT_EQ(character.GetGrowthValueA(), 50);
    EXPECT_EQ(character.GetGrowthValueB(), 5);
    // A change of progress id does not drop the cached row: value A still answers 50.
    // GetGrowthValueB fetches the row for id 2 and returns 6, and from then on value A reads the
    // new row too, so the order of these calls is part of the test.
    character.SetProgressId(2);
    EXPECT_EQ(character.GetGrowthValueA(), 50);
    EXPECT_EQ(character.GetGrowthValueB(), 6);
    EXPECT_EQ(character.GetGrowthValueA(), 60);
    // No growth row exists for 3. Value B is asked first again, as it is the call that notices the
    // new id; both then read 0.
    character.SetProgressId(3);
    EXPECT_EQ(character.GetGrowthValueB(), 0);
    EXPECT_EQ(character.GetGrowthValueA(), 0);
}

TEST_F(OwnedCharacterTest, ACopyIsIndependentExceptForRememberedActionsAndCursorMemory) {
    const auto source = Filled();
    OwnedCharacter copied(*source);
    EXPECT_EQ(copied.GetSaveBlock(), source->GetSaveBlock());
    // The copied status has to belong to the copy; with the old owner it would go on referring to
    // the source character.
    EXPECT_EQ(copied.GetParameters()->GetOwner(), &copied);
    EXPECT_EQ(copied.GetParameters()->GetCurrentHp(), 77);
    EXPECT_EQ(copied.GetParameters()->GetPermanentBonus(ParameterKind::Kind7), 5);
    EXPECT_EQ(copied.LinkedRecords(), source->LinkedRecords());

    copied.IdListA().push_back(9);
    // Changes the pair object itself and not the list, so the check below proves that the pairs
    // were copied and not only their pointers; the item count in the next line does the same for
    // equipment.
    copied.Pairs().front()->SetValue(30);
    copied.Equipment().at(1)->SetCount(5);
    copied.SlotTables().front()->Set(1, nullptr);
    copied.PairGroups().begin()->second.clear();
    copied.Flags()[1] = false;
    copied.SetName("Other");
    EXPECT_EQ(source->IdListA(), (OwnedCharacter::IdList{3, 1}));
    EXPECT_EQ(source->Pairs().front()->GetValue(), 3);
    EXPECT_EQ(source->Equipment().at(1)->GetCount(), 1);
    EXPECT_EQ(source->PairGroups().begin()->second.size(), 2u);
    EXPECT_TRUE(source->Flags().at(1));
    EXPECT_EQ(source->GetName(), "Ada");

    // What the copy adds here turns up in the source, because both hold the same object; copying a
    // character does not give it a separate memory.
    copied.GetRememberedActions().AddActions({std::make_shared<game::BattleAction>()});
    EXPECT_EQ(source->GetRememberedActions().GetActions().size(), 1u);
    copied.GetCursorMemory().RememberB(4, 2);
    EXPECT_EQ(source->GetCursorMemory().MemoryB().at(4), 2);
}

TEST_F(OwnedCharacterTest, ACloneSharesEveryCollectionTheStatusAndTheSaveBlockButCopiesPlainValues) {
    const auto source = Filled();
    source->SetAuxValue(6);
    const auto clone = source->Clone();

    // Addresses are compared, not contents: equal contents would also hold for a copy.
    EXPECT_EQ(&clone->LinkedRecords(), &source->LinkedRecords());
    EXPECT_EQ(&clone->Pairs(), &source->Pairs());
    EXPECT_EQ(&clone->SlotTables(), &source->SlotTables());
    EXPECT_EQ(&clone->ProgressEntries(), &source->ProgressEntries());
    EXPECT_EQ(&clone->Equipment(), &source->Equipment());
    EXPECT_EQ(&clone->IdListA(), &source->IdListA());
    EXPECT_EQ(&clone->IdListB(), &source->IdListB());
    EXPECT_EQ(&clone->PairGroups(), &source->PairGroups());
    EXPECT_EQ(&clone->Flags(), &source->Flags());
    EXPECT_EQ(&clone->IdListC(), &source->IdListC());
    EXPECT_EQ(&clone->IdListD(), &source->IdListD());
    EXPECT_EQ(&clone->GetSaveBlock(), &source->GetSaveBlock());
    EXPECT_EQ(&clone->GetCursorMemory(), &source->GetCursorMemory());
    EXPECT_EQ(clone->GetCharacterRecord(), source->GetCharacterRecord());
    ASSERT_EQ(clone->GetParameters(), source->GetParameters());
    // Unlike after copying, the owner is still the source, since there is one status for both
    // characters.
    EXPECT_EQ(clone->GetParameters()->GetOwner(), source.get());

    clone->IdListA().push_back(9);
    clone->IdListD().clear();
    clone->LinkedRecords().pop_back();
    clone->Pairs().push_back(Pair(3, 23, 2));
    clone->ProgressEntries().clear();
    clone->Equipment().erase(3);
    clone->SlotTables().front()->Set(2, nullptr);
    clone->PairGroups().begin()->second.clear();
    clone->Flags()[6] = true;
    // The name and saved int B sit in the shared save block, so setting them on the clone changes
    // the source too.
    clone->SetName("Other");
    clone->SetSavedIntB(0);
    clone->GetParameters()->SetCurrentHp(10);
    clone->GetRememberedActions().AddActions({std::make_shared<game::BattleAction>()});
    EXPECT_EQ(source->IdListA(), (OwnedCharacter::IdList{3, 1, 9}));
    EXPECT_TRUE(source->IdListD().empty());
    EXPECT_EQ(source->LinkedRecords().size(), 1u);
    EXPECT_EQ(source->Pairs().size(), 3u);
    EXPECT_TRUE(source->ProgressEntries().empty());
    EXPECT_FALSE(source->Equipment().contains(3));
    EXPECT_EQ(source->SlotTables().front()->Get(2), nullptr);
    EXPECT_TRUE(source->PairGroups().begin()->second.empty());
    EXPECT_TRUE(source->Flags().at(6));
    EXPECT_EQ(source->GetName(), "Other");
    EXPECT_EQ(source->GetSavedIntB(), 0);
    EXPECT_EQ(source->GetParameters()->GetCurrentHp(), 10);
    EXPECT_EQ(source->GetRememberedActions().GetActions().size(), 1u);

    // AuxValue and ExtraValue belong to each character: the clone starts with the source's 6 and
    // 11, and later changes to it do not travel back.
    EXPECT_EQ(clone->GetAuxValue(), 6);
    EXPECT_EQ(clone->GetExtraValue(), 11);
    clone->SetAuxValue(1);
    clone->SetExtraValue(2);
    EXPECT_EQ(source->GetAuxValue(), 6);
    EXPECT_EQ(source->GetExtraValue(), 11);
}

TEST_F(OwnedCharacterTest, ACharacterRoundTripsThroughItsSaveBlockEqualInEveryField) {
    const auto source = Filled();
    const std::string text = source->ToJson();

    const auto restored = OwnedCharacter::FromJson(text, FindContent);
    ASSERT_NE(restored, nullptr);
    // Comparing the text again covers every field that is saved, including those without a check
    // of their own below.
    EXPECT_EQ(restored->ToJson(), text);
    EXPECT_EQ(restored->GetSaveBlock(), source->GetSaveBlock());
    EXPECT_EQ(restored->LinkedRecords(), source->LinkedRecords());
    EXPECT_EQ(restored->GetCharacterRecord(), Ada());
    EXPECT_EQ(restored->GetExtraValue(), 11);
    EXPECT_EQ(restored->Pairs().front()->GetFirst(), source->Pairs().front()->GetFirst());
    EXPECT_EQ(restored->Pairs().front()->GetValue(), 3);
    EXPECT_EQ(restored->SlotTables().front()->Get(2)->GetSecond(), FindContent(25));
    EXPECT_EQ(restored->Equipment().at(3)->GetKindTwoDetail()->GetId(), 4);
    EXPECT_EQ(restored->PairGroups().at(FindContent(4)).back(), nullptr);
    EXPECT_EQ(restored->GetActiveProgressEntry()->GetCounterB(), 40);
    const game::PartyMemberStatus& status = *restored->GetParameters();
    EXPECT_EQ(status.GetOwner(), restored.get());
    EXPECT_EQ(status.GetCurrentHp(), 77);
    EXPECT_EQ(status.Conditions(), source->GetParameters()->Conditions());
    EXPECT_EQ(status.GetRefreshBonus(ParameterKind::Attack),
              source->GetParameters()->GetRefreshBonus(ParameterKind::Attack));
}

TEST_F(OwnedCharacterTest, TheSaveBlockHoldsEachCollectionAsAJsonTextOfItsOwn) {
    auto character = Filled();
    const auto block = eng::Json::FromJson<game::CharacterSaveBlock>(character->ToJson());
    ASSERT_TRUE(block.has_value());
    EXPECT_EQ(block->LinkedRecordsJson, R"({"items":[2,1]})");
    // Each pair is a JSON text inside a JSON string, hence the escaped quotes: a reader has to
    // parse twice, first the list and then each element.
    EXPECT_EQ(
        block->PairListJson,
        R"({"items":["{\"FirstId\":1,\"SecondId\":21,\"Value\":3}","{\"FirstId\":2,\"SecondId\":22,\"Value\":0}"]})");
    // Dictionaries are saved as two parallel lists, so slot 1 belongs to item 11 and slot 3 to
    // item 14 by position.
    EXPECT_EQ(block->EquipmentJson,
              R"({"keys":[1,3],"values":["{\"ItemId\":11,\"Count\":1}","{\"ItemId\":14,\"Count\":1}"]})");
    EXPECT_EQ(block->IdListDJson, R"({"items":[-2,0]})");
    EXPECT_EQ(block->IdListCJson, R"({"items":[]})");
    EXPECT_EQ(block->FlagsJson, R"({"keys":[1,6],"values":[true,false]})");
    EXPECT_EQ(block->ExtraValue, 11);
    // A pair group is a list of pair texts under its record's id; an empty place is the empty text.
    const auto groups = game::JsonDictionary<std::int32_t, std::string>::FromText(block->PairGroupsJson);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(game::JsonList<std::string>::FromText(groups.at(4)),
              (std::vector<std::string>{R"({"FirstId":3,"SecondId":23,"Value":1})", ""}));
    // One text per slot table kind, empty tables included; the first has key 1.
    const auto slotTables = game::JsonList<std::string>::FromText(block->SlotTablesJson);
    ASSERT_EQ(slotTables.size(), game::PairSlotTable::kSlotTableKinds.size());
    EXPECT_EQ(eng::Json::FromJson<game::PairSlotTableData>(slotTables.front())->Key, 1);
    EXPECT_EQ(eng::Json::FromJson<game::StatusSaveBlock>(block->ParametersJson)->CurrentHp, 77);

    OwnedCharacter bare;
    EXPECT_EQ(eng::Json::FromJson<game::CharacterSaveBlock>(bare.ToJson())->ParametersJson, "");
}

TEST_F(OwnedCharacterTest, AWornItemIsSavedAsOneCopyWhateverThePartysCountWasWhenItWasPutOn) {
    // The worn item is a snapshot of the party's entry; the party's count at that time is not the slot's.
    auto character = Filled();
    // Raises the worn item's count to 5, yet the text below still has Count 1 for item 11.
    character->Equipment().at(1)->SetCount(5);
    const auto block = eng::Json::FromJson<game::CharacterSaveBlock>(character->ToJson());
    ASSERT_TRUE(block.has_value());
    EXPECT_EQ(block->EquipmentJson,
              R"({"keys":[1,3],"values":["{\"ItemId\":11,\"Count\":1}","{\"ItemId\":14,\"Count\":1}"]})");
}

TEST_F(OwnedCharacterTest, WhatNoLongerResolvesOnRestoreIsLeftOutWithAWarning) {
    auto character = Filled();
    // Called for its side effect: it brings the save block up to date, and the next line copies
    // that block. Without the call the texts of the collections could be stale.
    character->ToJson();
    game::CharacterSaveBlock block = character->GetSaveBlock();
    // Id 555 has no content record and item 999 below resolves to none either, so one entry of
    // each collection is dropped and the other kept.
    block.LinkedRecordsJson = R"({"items":[1,555]})";
    block.EquipmentJson =
        R"({"keys":[1,2],"values":["{\"ItemId\":11,\"Count\":1}","{\"ItemId\":999,\"Count\":1}"]})";
    // This text does not parse at all, so the whole pair list is lost and comes back empty, with
    // one warning.
    block.PairListJson = "{broken";
    block.ParametersJson = "";
    console().Clear();
    const auto restored = OwnedCharacter::FromJson(eng::Json::ToJson(block), FindContent);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->LinkedRecords(), (OwnedCharacter::RecordList{FindContent(1)}));
    EXPECT_EQ(restored->Equipment().size(), 1u);
    EXPECT_TRUE(restored->Pairs().empty());
    EXPECT_EQ(console().Count(eng::LogType::Warning, "linked record id 555"), 1u);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "the pairs do not read"), 1u);
    // The empty status text gives a member at full HP.
    EXPECT_EQ(restored->GetParameters()->GetCurrentHp(), 120);

    EXPECT_EQ(OwnedCharacter::FromJson("", FindContent), nullptr);
    // A text that breaks off gives a null character and no exception, so the caller has to test
    // the result.
    EXPECT_EQ(OwnedCharacter::FromJson("{\"Id\":", FindContent), nullptr);
}

TEST_F(OwnedCharacterTest, EquippingRefreshesTheItemTermsOfTheStatus) {
    OwnedCharacter character;
    character.SetCharacterRecord(Ada(), true);
    const auto content = master_test::MakeRecord<game::ContentRecord>({{0, 50}, {2, 2}});
    // Column 8 is the attack term, 25 strength and 32 maximum HP. The same piece goes into two
    // slots and counts twice: 12 becomes 24, 3 becomes 6 and 40 becomes 80, which lifts maximum HP
    // from 120 to 200.
    const auto gear = master_test::MakeRecord<game::EquipmentRecord>({{0, 50}, {8, 12}, {25, 3}, {32, 40}});
    character.SetEquipment(1, std::make_shared<game::OwnedItem>(content.get(), gear.get(), 1, nullptr));
    character.SetEquipment(2, std::make_shared<game::OwnedItem>(content.get(), gear.get(), 1, nullptr));
    game::PartyMemberStatus& status = *character.GetParameters();
    EXPECT_EQ(status.GetRefreshBonus(ParameterKind::MaxHp), 80);
    EXPECT_EQ(status.GetRefreshBonus(ParameterKind::Strength), 6);
    EXPECT_EQ(status.GetRefreshBonus(ParameterKind::Attack), 24);
    EXPECT_EQ(status.GetEffectiveValue(ParameterKind::MaxHp), 200);

    // SetEquipment refreshes the status by itself; a change made straight to the collection needs
    // the call to Refresh before the item terms follow.
    character.Equipment().clear();
    character.Refresh();
    EXPECT_EQ(status.GetRefreshBonus(ParameterKind::MaxHp), 0);
    EXPECT_THROW(character.SetEquipment(1, nullptr), eng::ArgumentNullException);
}

// The record groups equipped items name, filled as start-up fills them: owner 5 links conditions 2 and 1,
// owner 6 condition 3; set 2 lists members 20 and 21; key 3 pairs with 7 and 8.
class OwnedCharacterRecordGroupsTest : public PartyDataTest {
protected:
    // The groups are filled from the loaded tables, so Load comes first. They are kept outside the
    // fixture, so ResetGroups clears them before the three fills.
    OwnedCharacterRecordGroupsTest() {
        WriteTable("table39", "id,int01,int02,int03\n1,2,20,0\n2,2,21,5\n");
        // Owner 5 has condition 2 with value 4 ahead of condition 1 with value 1; the granted list
        // below has them as 1, 2, so the order is not that of these rows.
        WriteTable("table46", "id,int01,int02,int03\n1,5,2,4\n2,5,1,1\n3,6,3,2\n");
        WriteTable("table19", "id,int01,int02\n1,3,7\n2,3,8\n");
        Load();
        game::RecordGroups::ResetGroups();
        game::RecordGroups::FillMemberIds();
        game::RecordGroups::FillMemberKinds();
        game::RecordGroups::FillConditionValues();
    }
};

TEST_F(OwnedCharacterRecordGroupsTest, EquippedItemsBringTheLinkedConditionsIdListsAndTablesTheyName) {
    OwnedCharacter character;
    character.SetCharacterRecord(game::RecordLookup::Find<game::CharacterRecord>(1), true);
    // A weapon naming owner 5, set 2 and key 3; an armour naming owner 6, set 2, owner 5 and key 3.
    const auto weaponContent = master_test::MakeRecord<game::ContentRecord>({{0, 50}, {2, 2}});
    const auto weapon = master_test::MakeRecord<game::EquipmentRecord>({{0, 50}, {21, 5}, {22, 2}, {23, 3}});
    const auto armourContent = master_test::MakeRecord<game::ContentRecord>({{0, 51}, {2, 3}});
    const auto armour =
        master_test::MakeRecord<game::Table11Record>({{0, 51}, {16, 6}, {17, 2}, {18, 5}, {19, 3}});
    character.SetEquipment(1,
                           std::make_shared<game::OwnedItem>(weaponContent.get(), weapon.get(), 1, nullptr));
    character.SetEquipment(3,
                           std::make_shared<game::OwnedItem>(armourContent.get(), armour.get(), 1, nullptr));

    game::PartyMemberStatus& status = *character.GetParameters();
    const game::StatusBonusSet& refresh = status.GetRefreshBonusSet();
    std::vector<std::int32_t> granted;
    for (const game::ConditionRecord* record : refresh.GrantedRecords())
        granted.push_back(record->GetId());
    EXPECT_EQ(granted, (std::vector<std::int32_t>{1, 2, 3}))
        << "the weapon's owner first, each in table order";
    EXPECT_EQ(refresh.ListBPart(), (std::vector<std::int32_t>{20, 21})) << "the weapon's list 0: set 2";
    EXPECT_EQ(refresh.ListCPart(), (std::vector<std::int32_t>{7, 8})) << "the weapon's list 1: key 3";
    EXPECT_EQ(refresh.ListAPart(), (std::vector<std::int32_t>{7, 8})) << "the armour's linked ids: key 3";
    // Set 2 gives its members with the last column of table39 (20 with 0, 21 with 5); owner 5
    // gives its conditions with that of table46 (1 with 1, 2 with 4).
    EXPECT_EQ(refresh.TableAPart(), (game::ParamRules::IdTable{{20, 0}, {21, 5}}));
    EXPECT_EQ(refresh.TableBPart(), (game::ParamRules::IdTable{{1, 1}, {2, 4}}));
    std::vector<std::int32_t> acting;
    for (const game::ConditionRecord* record : status.GetEffectList())
        acting.push_back(record->GetId());
    EXPECT_EQ(acting, granted) << "what the equipment grants acts on the member";

    // A condition whose int 15 names owner 5 brings that owner's condition values into the group table.
    const auto guarded = master_test::MakeRecord<game::ConditionRecord>({{0, 9}, {1, 9}, {15, 5}});
    status.Conditions() = {guarded.get()};
    EXPECT_EQ(status.GetGroupTable(), (game::PartyMemberStatus::IdTable{{1, 1}, {2, 4}}));
}

TEST_F(OwnedCharacterTest, SavingANullRecordIsAnErrorNamingTheCharacter) {
    const std::vector<std::pair<const char*, void (*)(OwnedCharacter&)>> breaks{
        {"a null linked record", [](OwnedCharacter& c) { c.LinkedRecords().push_back(nullptr); }},
        {"a pair group without a record", [](OwnedCharacter& c) { c.PairGroups()[nullptr] = {}; }},
    };
    for (const auto& [name, breakIt] : breaks) {
        // A fresh character for each case, since the first break would make the second fail as
        // well.
        auto character = Filled();
        breakIt(*character);
        try {
            // Null places inside a pair group can be saved, as Filled has one; a null record used
            // as a link or as a group's key is what fails.
            character->ToJson();
            // Reached only if ToJson did not throw. The catch is written out because the message
            // has to be checked too: it must name the id 2 that Filled sets.
            ADD_FAILURE() << name << ": saved";
        } catch (const eng::NullReferenceException& error) {
            EXPECT_NE(std::string(error.what()).find("OwnedCharacter 2"), std::string::npos)
                << name << ": " << error.what();
        }
    }
}

TEST_F(OwnedCharacterTest, ProgressEntriesAndPairsAnswerTheirQueries) {
    OwnedCharacter character;
    character.SetProgressId(2);
    EXPECT_EQ(character.GetActiveProgressEntry(), nullptr);
    auto entry = std::make_shared<game::ProgressEntry>(
        std::make_shared<game::ProgressEntryData>(game::ProgressEntryData{2, 1, 0}));
    // The default entry stands first, so taking the first entry would be wrong: the active one is
    // found by its progress id 2.
    character.ProgressEntries() = {std::make_shared<game::ProgressEntry>(), entry};
    EXPECT_EQ(character.GetActiveProgressEntry(), entry);

    const auto counted = master_test::MakeRecord<game::AbilityRecord>({{0, 1}, {4, 12}});
    const auto other = master_test::MakeRecord<game::AbilityRecord>({{0, 2}, {4, 3}});
    // Column 4 is the kind counted: two of the four pairs have 12, one has 3, and one has no first
    // record and must be passed over.
    character.Pairs() = {std::make_shared<game::IdPairRecord>(counted.get(), nullptr, 0),
                         std::make_shared<game::IdPairRecord>(nullptr, nullptr, 0),
                         std::make_shared<game::IdPairRecord>(other.get(), nullptr, 0),
                         std::make_shared<game::IdPairRecord>(counted.get(), nullptr, 0)};
    EXPECT_EQ(character.CountKind12Pairs(), 2);
}

}  // namespace

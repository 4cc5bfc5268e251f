/*
 * Checks how master records and owned state turn into battle data: default actions, effect tables,
 * weapon and reaction marks of worn items, and the filtering of conditions. Most cases build small
 * records from column and value pairs, hand them to the static helpers together with the fixture's
 * units, and compare the result by id or by pointer. Condition filtering also reads shared state,
 * so its case fills the record groups, the current party condition tables and the selected variant
 * before the call. The last case feeds JSON text to the reader of those tables and checks what its
 * errors name.
 */
#include "game/battle/time/CommandRecordUtil.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Errors.h"
#include "game/battle/time/PartyConditionTables.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/RecordDictionary.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/data/rules/RecordGroups.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/script/ScriptException.h"
#include "game/system/config/VariantImplSelector.h"

namespace {

using CommandRecordUtilTest = time_test::TimeSystemTest;
using game::CommandRecordUtil;

using master_test::PutRecord;

// A build variant's selector C that guards every character against one more condition.
class GuardingVariantC final : public game::VariantImplC {
public:
    std::int32_t VariantId() const override { return 0; }
    std::int32_t AdjustAbilityCost(const game::OwnedCharacter*, std::int32_t cost) const override {
        return cost;
    }
    std::int32_t GetDisplayValue(const game::OwnedCharacter*, std::int32_t value) const override {
        return value;
    }
    // Id 74 belongs to none of the sets that the filtering case builds, so when it turns up among
    // the guarded conditions it can have come from the variant alone.
    std::vector<std::int32_t> GetGuardedConditionIds(const game::OwnedCharacter&) const override {
        return {74};
    }
};

TEST_F(CommandRecordUtilTest, TheDefaultActionTargetsOneFoeForAMemberAndOneMemberForAFoe) {
    const auto byMember = CommandRecordUtil::CreateDefaultAction(party[0].get(), foes[0].get(), 0);
    EXPECT_EQ(byMember->targetType, 3);
    EXPECT_EQ(byMember->targets, (game::BattleAction::UnitList{foes[0].get()}));
    EXPECT_EQ(byMember->actor, party[0].get());
    // The actor's side picks the target type: 3 for a member's action, 1 for a foe's. The last
    // argument comes back as the action's kind, so the 2 passed here is read again below.
    const auto byFoe = CommandRecordUtil::CreateDefaultAction(foes[0].get(), party[1].get(), 2);
    EXPECT_EQ(byFoe->targetType, 1);
    EXPECT_EQ(byFoe->kind, 2);
}

TEST_F(CommandRecordUtilTest, TheEffectTableIsTwoTriplesOfTheEffectSetOrANamedScriptError) {
    // Column 29 names the effect set. Set 1 fills the first triple with 1, 50, 0, and the second
    // triple comes out as zeros.
    const auto command = master_test::MakeRecord<game::AbilityRecord>({{0, 900}, {29, 1}});
    const auto table = CommandRecordUtil::GetEffectTable(*command);
    EXPECT_EQ(table[0], (CommandRecordUtil::Triple{1, 50, 0})) << "Herb Tonic's effect set";
    EXPECT_EQ(table[1], (CommandRecordUtil::Triple{0, 0, 0}));

    // Set 77 does not exist, so the lookup has to throw. The message must hold both the command's
    // id, 901, and the set's id, 77, which together lead to the faulty row.
    const auto broken = master_test::MakeRecord<game::AbilityRecord>({{0, 901}, {29, 77}});
    try {
        CommandRecordUtil::GetEffectTable(*broken);
        // FAIL records the failure and returns from the test body without throwing a
        // ScriptException, so the handler below does not hide a missing error.
        FAIL() << "an effect set that does not exist";
    } catch (const game::ScriptException& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("901"), std::string::npos) << message;
        EXPECT_NE(message.find("77"), std::string::npos) << message;
    }
    // Compared by pointer: the helper must hand out the table's own record, not an equal one.
    EXPECT_EQ(CommandRecordUtil::GetHeldCommandEffect(), data->Get<game::EffectSetRecord>(8))
        << "the sample's first command of the held-input kind is Mend, with effect set 8";
}

TEST_F(CommandRecordUtilTest, EmptyHandsHoldNoTwoWeaponsAndGrantNoReactions) {
    game::OwnedCharacter& ada = *party[0]->GetCharacter();
    // The sample's Ada starts with the Hunting Knife; these cases want her hands empty.
    ada.Equipment().clear();
    // An empty slot gives a null record, and the check for two weapon classes has to accept null
    // for both hands.
    EXPECT_EQ(CommandRecordUtil::GetSlotRecord1(ada), nullptr);
    EXPECT_EQ(CommandRecordUtil::GetSlotRecord2(ada), nullptr);
    EXPECT_FALSE(CommandRecordUtil::HasTwoWeaponClasses(ada));
    EXPECT_TRUE(CommandRecordUtil::GetEquipmentReactionIds(*party[0]).empty());
    EXPECT_TRUE(CommandRecordUtil::GetEquipmentReactionIds(*foes[0]).empty()) << "a foe has no equipment";
}

TEST_F(CommandRecordUtilTest, TwoHandsOfClass12Or13AndTheEquipmentsReactionMarksInSlotOrder) {
    using master_test::MakeRecord;
    const auto content = MakeRecord<game::ContentRecord>({{0, 11}, {2, 2}, {3, 1}}, {{0, "a"}, {2, "b"}});
    // Column 3 is the class and column 36 the reaction mark. The sword has class 12 and no mark,
    // the axe class 13 and mark 33, the vest class 4 and mark 55.
    const auto sword = MakeRecord<game::EquipmentRecord>({{0, 1}, {3, 12}, {36, 0}});
    const auto axe = MakeRecord<game::EquipmentRecord>({{0, 2}, {3, 13}, {36, 33}});
    const auto vest = MakeRecord<game::EquipmentRecord>({{0, 3}, {3, 4}, {36, 55}});
    // An extra record carries a reaction mark of its own in column 29, here 44.
    const auto extra = MakeRecord<game::Table44Record>({{0, 9}, {29, 44}});
    game::OwnedCharacter& ada = *party[0]->GetCharacter();
    // Keys 1 and 2 are the two hands. The sword's class alone is not enough: both hands must hold
    // class 12 or 13 before the check turns true.
    ada.Equipment()[1] = std::make_shared<game::OwnedItem>(content.get(), sword.get(), 1, extra.get());
    EXPECT_FALSE(CommandRecordUtil::HasTwoWeaponClasses(ada)) << "the second hand is empty";
    ada.Equipment()[2] = std::make_shared<game::OwnedItem>(content.get(), vest.get(), 1, nullptr);
    EXPECT_FALSE(CommandRecordUtil::HasTwoWeaponClasses(ada)) << "a vest is not of a weapon class";
    ada.Equipment()[2] = std::make_shared<game::OwnedItem>(content.get(), axe.get(), 1, nullptr);
    EXPECT_TRUE(CommandRecordUtil::HasTwoWeaponClasses(ada));
    EXPECT_EQ(CommandRecordUtil::GetSlotRecord2(ada), axe.get());
    ada.Equipment()[3] = std::make_shared<game::OwnedItem>(content.get(), vest.get(), 1, nullptr);
    // Slots 1 to 3 yield 0, 33 and 55, and the 0 is dropped. The sword's extra mark 44 comes last
    // although the sword sits in slot 1, because the extra records are gathered after the
    // equipment records.
    EXPECT_EQ(CommandRecordUtil::GetEquipmentReactionIds(*party[0]), (std::vector<std::int32_t>{33, 55, 44}))
        << "the equipment records' marks, then the extra records', without 0";
}

// A party member sheds the conditions of the cleared sets from its own list and is guarded against those of
// its character record's set, of its progress value's set and of the variant, in candidate order.
TEST_F(CommandRecordUtilTest, APartyMemberShedsTheClearedSetsAndIsGuardedByItsRecordProgressAndVariant) {
    // Member sets: 950 {61, 62} cleared; 951 {71} Ada's character set; 952 {72, 73} her progress set.
    for (const auto& [row, set, member] : std::vector<std::array<int, 3>>{
             {9501, 950, 61}, {9502, 950, 62}, {9511, 951, 71}, {9521, 952, 72}, {9522, 952, 73}})
        PutRecord<game::Table39Record>({{0, row}, {1, set}, {2, member}});
    // Has to run after the rows above are in place, since the sets' member ids come from them.
    game::RecordGroups::FillMemberIds();
    game::OwnedCharacter& ada = *party[0]->GetCharacter();
    auto* record = const_cast<game::CharacterRecord*>(data->Get<game::CharacterRecord>(ada.GetCharacterId()));
    ASSERT_NE(record, nullptr);
    // Column 46 names the set that guards this character: 951, whose one member is 71.
    PutRecord<game::CharacterRecord>({{0, record->GetId()}, {46, 951}});
    game::PartyConditionTables tables;
    tables.clearedSets = {950};
    // The progress value is mapped to a set id, so Ada's leads to 952 and its members 72 and 73.
    tables.progressSets = {{ada.GetProgressId(), 952}};
    game::PartyConditionTables::SetCurrent(tables);
    game::VariantImplSelector::InstanceC().SetSelected(std::make_unique<GuardingVariantC>());

    std::vector<std::unique_ptr<game::ConditionRecord>> owned;
    std::vector<const game::MasterRecord*> candidates;
    // The order is mixed on purpose: ids of one set are not neighbours and are not sorted, so a
    // result grouped by source or sorted by id would fail the comparison below.
    for (const int id : {74, 73, 61, 71, 99, 72}) {
        owned.push_back(master_test::MakeRecord<game::ConditionRecord>({{0, id}, {1, id}}));
        candidates.push_back(owned.back().get());
    }
    auto& list = party[0]->GetParameters()->Conditions();
    // The list holds 61, 99, 61. The repeated entry shows that shedding removes each match and
    // does not stop at the first.
    list = {owned[2].get(), owned[4].get(), owned[2].get()};
    // One call does two jobs: it returns the candidates the unit is guarded against and edits the
    // unit's own condition list in place, which the reference taken above then shows.
    const auto guarded = CommandRecordUtil::FilterUnitConditions(*party[0], candidates);
    EXPECT_EQ(guarded, (std::vector<const game::MasterRecord*>{candidates[0], candidates[1], candidates[3],
                                                               candidates[5]}))
        << "the variant's 74, the progress set's 73 and 72 and the record's 71; 61 and 99 guard nothing";
    EXPECT_EQ(list, (game::CharacterParameter::ConditionList{owned[4].get()}))
        << "both entries of 61, of cleared set 950, are shed; 99 stays";

    // With the map empty, Ada's progress value has no entry. That is an error which names the
    // value, not the same as an entry whose set is 0.
    tables.progressSets.clear();
    game::PartyConditionTables::SetCurrent(tables);
    try {
        CommandRecordUtil::FilterUnitConditions(*party[0], candidates);
        FAIL() << "a progress value the tables lack";
    } catch (const eng::NullReferenceException& error) {
        EXPECT_NE(std::string(error.what()).find(std::to_string(ada.GetProgressId())), std::string::npos)
            << error.what();
    }
}

// The tables' file: the sample's reads with the four jobs in neutral sets; a bad entry is an error naming it,
// and a file that does not read leaves empty tables.
TEST_F(CommandRecordUtilTest, ThePartyConditionFileReadsAndRefusesABadEntryByName) {
    const game::PartyConditionTables& sample = game::PartyConditionTables::Current();
    EXPECT_TRUE(sample.loaded);
    EXPECT_TRUE(sample.clearedSets.empty());
    // A set id of 0 is the neutral answer for these jobs, so they guard against nothing through
    // their progress.
    for (const int job : {1, 2, 3, 4})
        EXPECT_EQ(sample.GetProgressSet(job), 0) << job;

    const auto read = game::PartyConditionTables::Read(
        R"({"ClearedSets": [3, 5], "ProgressSets": [{"Progress": 2, "Set": 7}]})");
    EXPECT_EQ(read.clearedSets, (std::vector<std::int32_t>{3, 5}));
    EXPECT_EQ(read.GetProgressSet(2), 7);
    // Each pair is a text and the words its error must contain. Entries are counted from 1: the
    // second Progress 2 is a duplicate and the -1 is the second cleared set, so both errors say
    // entry 2. A top-level array has no ClearedSets to read.
    const std::vector<std::pair<const char*, const char*>> bad{
        {R"({"ProgressSets": [{"Progress": 2, "Set": 7}, {"Progress": 2, "Set": 8}]})", "entry 2"},
        {R"({"ClearedSets": [4, -1]})", "entry 2"},
        {R"([1, 2])", "ClearedSets"},
    };
    for (const auto& [text, named] : bad) {
        try {
            game::PartyConditionTables::Read(text);
            // Unlike FAIL, ADD_FAILURE does not leave the test, so the remaining texts are still
            // tried.
            ADD_FAILURE() << text;
        } catch (const eng::FormatException& error) {
            EXPECT_NE(std::string(error.what()).find(named), std::string::npos) << error.what();
        }
    }
}

}  // namespace

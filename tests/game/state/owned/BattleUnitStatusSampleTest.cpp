/*
 * Runs a battle status against the loaded sample data. Monster records go in through
 * InitFromMaster, and the tests read back base values, effective values, conditions and traits.
 * Bonuses take a second path: they are gathered in a UnitModifierTables, directly or from sample
 * groups, and reach the status only when ApplyToParameters is called. The groups of set members
 * must be filled before a set can be applied.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/hooks/BuildVariantSource.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/rules/RecordGroups.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/ParamRules.h"
#include "game/state/owned/UnitModifierTables.h"

namespace {

using game::ParameterKind;

// Answers with one fixed variant id. Installed in the shared BuildVariantHolder, it decides which
// monster column the magic value is read from.
class Variant final : public game::BuildVariantSource {
public:
    explicit Variant(std::int32_t id) : id_(id) {}
    std::int32_t VariantId() const override { return id_; }

private:
    std::int32_t id_;
};

// The sample's constants (the caps, P20's starting value) loaded.
class BattleUnitStatusSampleTest : public MasterDataTestBase {
protected:
    // A fatal failure here keeps the test body from running, so no test works on data that did not
    // load.
    void SetUp() override { ASSERT_TRUE(LoadAll()); }
    // A monster record whose int column c holds 100 + c (column 8 names no condition).
    static std::unique_ptr<game::EnemyRecord> Numbered() {
        // A value names the column it came from: 124 can only be column 24. A parameter wired to a
        // neighbouring column therefore fails with a number that shows which one was read.
        std::map<int, std::int32_t> ints;
        for (int column = 0; column <= 37; ++column)
            ints[column] = 100 + column;
        return master_test::MakeRecord<game::EnemyRecord>(ints);
    }
};

TEST_F(BattleUnitStatusSampleTest, MonsterColumnsLandInTheirParameters) {
    struct Case {
        const char* parameter;
        ParameterKind kind;
        int column;
    };
    // P11 and P22 both read column 27. P13 and P20 are left out because they do not follow the
    // rule of one fixed column: P13 depends on the build variant and P20 does not come from the
    // record.
    const std::vector<Case> cases{
        {"P0", ParameterKind::Level, 9},          {"P1", ParameterKind::MaxHp, 10},
        {"P2", ParameterKind::MaxMp, 11},         {"P3", ParameterKind::Strength, 18},
        {"P4", ParameterKind::Kind5, 19},         {"P5", ParameterKind::Kind6, 20},
        {"P6", ParameterKind::Kind7, 36},         {"P7", ParameterKind::Kind8, 21},
        {"P8", ParameterKind::Kind9, 22},         {"P9", ParameterKind::Attack, 24},
        {"P10", ParameterKind::Defense, 26},      {"P11", ParameterKind::MagicDefense, 27},
        {"P12", ParameterKind::MagicEvasion, 32}, {"P14", ParameterKind::Kind15, 35},
        {"P15", ParameterKind::HitRate, 29},      {"P16", ParameterKind::Evasion, 31},
        {"P17", ParameterKind::Kind18, 33},       {"P18", ParameterKind::CriticalRate, 34},
        {"P19", ParameterKind::StrikePower, 14},  {"P22", ParameterKind::Kind24, 27},
        {"P25", ParameterKind::Kind203, 28},      {"P26", ParameterKind::Kind204, 30}};
    // Variant 6 takes the magic value from column 25 (125), variant 1 from column 23 (123). The
    // variant is installed before InitFromMaster, which is where the column is chosen.
    for (std::int32_t variant : {1, 6}) {
        game::BuildVariantHolder::Instance().Install(std::make_unique<Variant>(variant));
        game::BattleUnitStatus status;
        status.InitFromMaster(*Numbered());
        for (const Case& c : cases)
            EXPECT_EQ(status.GetBaseValue(c.kind), 100 + c.column) << c.parameter;
        EXPECT_EQ(status.GetBaseValue(ParameterKind::Magic), variant == 6 ? 125 : 123)
            << "P13, variant " << variant;
        EXPECT_EQ(status.GetBaseValue(ParameterKind::Kind22), 3) << "P20: its starting constant";
        // Current HP has no column of its own here: it starts full, at the maximum from column 10.
        EXPECT_EQ(status.GetCurrentHp(), 110);
        EXPECT_EQ(status.GetRecordId(), 100);
        EXPECT_TRUE(status.Conditions().empty()) << "no condition record has id 108";
    }
}

TEST_F(BattleUnitStatusSampleTest, CappedParametersStayBetween0AndTheirCapWhileHpAndMpHaveNone) {
    game::BattleUnitStatus status;
    status.InitFromMaster(*Numbered());
    struct Case {
        ParameterKind kind;
        std::int32_t base, bonus, reads;
    };
    // The sum of base and bonus is what gets limited. Defense 10 - 30 = -20 reads 0 and 200 + 100
    // = 300 reads 255; Kind22 3 + 20 = 23 reads 10. Maximum HP passes 9999 unhindered at 14000,
    // and Kind18 may even go below zero, to -20.
    const std::vector<Case> cases{
        {ParameterKind::Defense, 10, -30, 0},      {ParameterKind::Defense, 200, 100, 255},
        {ParameterKind::Kind22, 3, 20, 10},        {ParameterKind::Kind22, 3, -9, 0},
        {ParameterKind::MaxHp, 9000, 5000, 14000}, {ParameterKind::MaxMp, 900, 500, 1400},
        {ParameterKind::Kind18, 10, -30, -20}};
    for (const Case& c : cases) {
        // One status serves all the cases, so both the base and the modifier are set each time and
        // nothing is left over from the case before.
        status.SetBaseValue(c.kind, c.base);
        status.SetBattleModifier(c.kind, c.bonus);
        EXPECT_EQ(status.GetEffectiveValue(c.kind), c.reads)
            << game::ToInt(c.kind) << ": " << c.base << " + " << c.bonus;
    }
}

TEST_F(BattleUnitStatusSampleTest, AShortRecordIsANamedErrorAndChangesNothing) {
    game::BattleUnitStatus status;
    status.InitFromMaster(*Numbered());
    // A condition record has fewer int columns than InitFromMaster reads from a monster, so the
    // second initialisation fails part way through its reading. Only id 77 is given, for the error
    // text to name.
    const auto shortRecord = master_test::MakeRecord<game::ConditionRecord>({{0, 77}});
    try {
        status.InitFromMaster(*shortRecord);
        FAIL() << "no error";
    } catch (const eng::IndexOutOfRangeException& error) {
        EXPECT_NE(std::string(error.what()).find("monster record 77"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("int column"), std::string::npos) << error.what();
    }
    // The id is still that of the first record, so the failed call must not have stored the new id
    // before it found the missing column.
    EXPECT_EQ(status.GetRecordId(), 100) << "the status is as it was";
}

TEST_F(BattleUnitStatusSampleTest, ConditionsJoinOnceUnlessTheyStack) {
    game::BattleUnitStatus status;
    // Int 0 is the record's own id, int 1 the condition id and int 4 the stacking mark, which is
    // the difference that matters below.
    const auto single = master_test::MakeRecord<game::ConditionRecord>({{0, 1}, {1, 51}, {4, 0}});
    const auto stacking = master_test::MakeRecord<game::ConditionRecord>({{0, 2}, {1, 52}, {4, 1}});
    EXPECT_TRUE(status.CanReceiveCondition(*single));
    // The status holds plain pointers. The two unique_ptrs above own the records and must outlive
    // their use in the list.
    status.Conditions() = {single.get(), stacking.get()};
    EXPECT_FALSE(status.CanReceiveCondition(*single));
    EXPECT_TRUE(status.CanReceiveCondition(*stacking));
}

TEST_F(BattleUnitStatusSampleTest, AFoesTraitsComeFromItsCommandGroupsTraitRecords) {
    struct Case {
        int enemyId;
        bool traitA;
        bool traitB;
        bool traitC;
    };
    // The sample gives the Hollow Warden's group (6) traits 4 and 5; the Mire Rat's group has none.
    for (const Case& c : {Case{1, false, false, false}, Case{6, false, true, true}}) {
        const auto* record = data->Get<game::EnemyRecord>(c.enemyId);
        ASSERT_NE(record, nullptr) << c.enemyId;
        game::BattleUnitStatus status;
        // Trait A is switched on first, so the false expected for both foes shows that
        // InitFromMaster clears old traits as well as setting new ones.
        status.SetTraitA(true);
        status.InitFromMaster(*record);
        EXPECT_EQ(status.GetTraitA(), c.traitA) << c.enemyId;
        EXPECT_EQ(status.GetTraitB(), c.traitB) << c.enemyId;
        EXPECT_EQ(status.GetTraitC(), c.traitC) << c.enemyId;
    }
}

// The sample's parameter records: 1 attack, 2 defence, 30 maximum HP (the table's int 1 names the kind).
constexpr int kAttackRecord = 1;
constexpr int kMaxHpRecord = 30;

TEST_F(BattleUnitStatusSampleTest, ApplyingTheModifierTablesTwiceGivesTheSameBonuses) {
    game::BattleUnitStatus status;
    status.InitFromMaster(*Numbered());
    game::UnitModifierTables tables;
    tables.AddToTableA(kAttackRecord, 5);
    tables.AddToTableA(kMaxHpRecord, 7);
    tables.SetTableBValue(3, 1);
    // The first braces are bonuses by parameter record, the second are entries that compete with
    // table B, and the last is a list. Attack comes to 5 + 2 + 3 = 10. Key 3 goes from 1 to 2 to
    // 4, since entries replace each other in the order the behaviours are passed.
    game::UnitModifierTables::BehaviourModifiers first{{{kAttackRecord, 2}}, {{3, 2}}, {}, {7}};
    game::UnitModifierTables::BehaviourModifiers second{{{kAttackRecord, 3}}, {{3, 4}}, {}, {8}};
    // No table or behaviour names Defense, so this 40 has to disappear: applying rebuilds the
    // modifiers and does not add to what was there.
    status.SetBattleModifier(ParameterKind::Defense, 40);
    // The second round catches anything that accumulates: attack would read 20 and the list would
    // hold 7, 8, 7, 8.
    for (int round = 0; round < 2; ++round) {
        tables.ApplyToParameters(status, {&first, &second});
        EXPECT_EQ(status.GetBattleModifier(ParameterKind::Attack), 10) << "round " << round;
        EXPECT_EQ(status.GetBattleModifier(ParameterKind::MaxHp), 7) << "round " << round;
        EXPECT_EQ(status.GetBattleModifier(ParameterKind::Defense), 0)
            << "a kind no bonus names goes back to 0";
        EXPECT_EQ(status.ModifierTableA().at(3), 4) << "the later behaviour wins";
        EXPECT_EQ(status.ModifierListC(), (std::vector<std::int32_t>{7, 8}));
    }
    // The typed variable makes the list below hold one null behaviour, which is an error, unlike
    // an empty list.
    game::UnitModifierTables::BehaviourModifiers* none = nullptr;
    EXPECT_THROW(tables.ApplyToParameters(status, {none}), eng::NullReferenceException);
}

TEST_F(BattleUnitStatusSampleTest, GroupBonusesAddIntoTableAAndReplaceInTablesBAndC) {
    game::BattleUnitStatus status;
    status.InitFromMaster(*Numbered());
    game::UnitModifierTables tables;
    tables.AddToTableA(kAttackRecord, 8);
    tables.SetTableBValue(1, 9);
    // Modifier group 1 of the sample: maximum HP +20, attack -5.
    tables.ApplyGroupA(1);
    // The repeat shows that group A sums: maximum HP 20 + 20 = 40, and attack 8 - 5 - 5 = -2.
    tables.ApplyGroupA(1);
    EXPECT_EQ(tables.GetTableAValue(kMaxHpRecord), 40) << "group A adds up";
    EXPECT_EQ(tables.GetTableAValue(kAttackRecord), -2);
    // Set 201 of the sample's set members (as start-up groups them): member 2 of kind 1, member 1 of kind 4.
    game::RecordGroups::FillMemberKinds();
    // The member is the key and the kind is the value. The 9 stored under key 1 gives way to 4,
    // and key 2 is added with 1.
    tables.ApplyGroupB(201);
    EXPECT_EQ(tables.CopyTableB(), (game::UnitModifierTables::Table{{1, 4}, {2, 1}})) << "group B replaces";
    tables.ApplyGroupC(5);
    EXPECT_TRUE(tables.CopyTableC().empty()) << "an owner the data does not list adds nothing";
    // With no behaviours the status receives the sums of table A alone.
    tables.ApplyToParameters(status, {});
    EXPECT_EQ(status.GetBattleModifier(ParameterKind::MaxHp), 40);
    EXPECT_EQ(status.GetBattleModifier(ParameterKind::Attack), -2);
}

TEST_F(BattleUnitStatusSampleTest, ABattleAffinityReplacesABaseOneOnlyWhenItComesLaterInThePriority) {
    // A later place in this list wins. Key 1 goes from 2 to 4 because 4 comes later; key 2 keeps 4
    // against the battle value 2. Keys held by one side only are taken as they are, even key 5,
    // whose 9 is not in the list.
    game::ParamRules::SetValuePriority({1, 2, 3, 4});
    game::BattleUnitStatus status;
    status.BaseTableA() = {{1, 2}, {2, 4}, {3, 1}};
    status.ModifierTableA() = {{1, 4}, {2, 2}, {5, 9}};
    EXPECT_EQ(status.GetEffectiveTableB(),
              (game::CharacterParameter::IdTable{{1, 4}, {2, 4}, {3, 1}, {5, 9}}));
}

}  // namespace

/*
 * Checks how ids are gathered under group keys, how the display rule uses those keys once the
 * groups are installed as a provider, and which units count as marked. The display tests run the
 * same rule before and after the installation. The marked tests build foes from small tables
 * written for them.
 */
#include "game/state/owned/Variant6IdGroups.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "game/data/hooks/EnemyDisplayRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/party/PartyTestSupport.h"
#include "support/EngineTest.h"

namespace {

using game::Variant6IdGroups;

class Variant6IdGroupsTest : public EngineTest {};

TEST_F(Variant6IdGroupsTest, AnIdTakesTheKeyOfTheFirstGroupListingItOrStaysItself) {
    const Variant6IdGroups groups;
    struct Case {
        std::int32_t id, key;
        bool ungrouped;
    };
    // Being ungrouped is not the same as keeping one's own id: 257 is its own key yet grouped,
    // while 353 moves to key 295 and still counts as ungrouped.
    for (const Case c : {Case{353, 295, true}, Case{355, 295, true}, Case{309, 257, false},
                         Case{257, 257, false}, Case{310, 258, false}, Case{329, 287, false},
                         Case{1, 1, true}, Case{315, 315, true}, Case{-257, -257, true}}) {
        EXPECT_EQ(groups.ToGroupKey(c.id), c.key) << c.id;
        EXPECT_EQ(groups.IsUngrouped(c.id), c.ungrouped) << c.id;
    }
    EXPECT_FALSE(Variant6IdGroups::HasMarkedCondition(nullptr));
}

// IsUngrouped asks the provider's own group keys.
class RenamedGroups final : public Variant6IdGroups {
public:
    // Sends 5 to 287, a key that counts as grouped, so IsUngrouped(5) is false only if it calls
    // this override.
    std::int32_t ToGroupKey(std::int32_t id) const override { return id == 5 ? 287 : id; }
};

TEST_F(Variant6IdGroupsTest, TheDisplayRuleAnswersThroughTheGroupsAndTheBaseGamesWithout) {
    // The reference is taken before the provider is installed and used again afterwards, so the
    // rule has to look the provider up on each call.
    const game::EnemyDisplayRule& rule = game::ServiceHub::Instance().GetSideHook<game::EnemyDisplayRule>();
    EXPECT_EQ(rule.GetGroupId(310), 310);
    EXPECT_TRUE(rule.ShowsGroupCount(258));
    EXPECT_FALSE(rule.UsesFixedName(nullptr));
    game::ServiceHub::Instance().InstallProvider(std::make_shared<Variant6IdGroups>());
    EXPECT_EQ(rule.GetGroupId(310), 258);
    EXPECT_FALSE(rule.ShowsGroupCount(258));
    EXPECT_TRUE(rule.ShowsGroupCount(295));
    EXPECT_FALSE(rule.UsesFixedName(nullptr));
    EXPECT_FALSE(RenamedGroups().IsUngrouped(5));
}

// A foe of a given record with its own status.
class RecordFoe final : public game::BattleUnit {
public:
    // Both pointers are borrowed, so the record and the status must outlive the foe.
    RecordFoe(const game::MasterRecord* record, game::BattleUnitStatus* status)
        : BattleUnit(kEnemySide, status), record_(record) {}
    const game::MasterRecord* GetUnitRecord() const override { return record_; }

private:
    const game::MasterRecord* record_;
};

// Foe records 315 and 374 (the guardians) and 258, and conditions 90 (kind 668) and 91 (kind 15).
class Variant6MarkedConditionTest : public PartyDataTest {
protected:
    void SetUp() override {
        using party_test::Line;
        std::string foes = "header\n";
        for (const int id : {258, 315, 374})
            foes += Line<game::EnemyRecord>({{0, id}}) + "\n";
        // Both tables must be written before Load, which makes their records available through
        // data.
        WriteTable("enemy", foes);
        WriteTable("condition", "header\n" + Line<game::ConditionRecord>({{0, 90}, {1, 668}}) + "\n" +
                                    Line<game::ConditionRecord>({{0, 91}, {1, 15}}) + "\n");
        Load();
    }
};

TEST_F(Variant6MarkedConditionTest, OnlyAGuardianHoldingAConditionOfKind668IsMarked) {
    struct Case {
        std::int32_t record;
        std::vector<std::int32_t> conditions;
        bool marked;
    };
    // A mark needs both the right record and the right condition. Record 315 with {91, 90} shows
    // that a condition of another kind in front does not hide the match, and 258 with {90} that
    // the condition alone is not enough.
    for (const Case& c : {Case{374, {90}, true}, Case{315, {91, 90}, true}, Case{315, {91}, false},
                          Case{374, {}, false}, Case{258, {90}, false}}) {
        // A fresh status for each case keeps conditions from carrying over to the next.
        game::BattleUnitStatus status;
        for (const std::int32_t id : c.conditions)
            status.Conditions().push_back(data->Get<game::ConditionRecord>(id));
        const RecordFoe foe(data->Get<game::EnemyRecord>(c.record), &status);
        EXPECT_EQ(Variant6IdGroups::HasMarkedCondition(&foe), c.marked) << "record " << c.record;
    }
    game::BattleUnitStatus marked;
    marked.Conditions().push_back(data->Get<game::ConditionRecord>(90));
    // The status holds a condition of kind 668, so only the absent record can make the answer
    // false.
    const RecordFoe unrecorded(nullptr, &marked);
    EXPECT_FALSE(Variant6IdGroups::HasMarkedCondition(&unrecorded)) << "a unit without a record";
}

}  // namespace

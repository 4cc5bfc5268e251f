// The transformation (616) on formation 1's Mire Rat, with a form record made to measure (monster 9: kinds of
// set 203, element affinities of set 201, status affinities of owner 206, the conditions of owner 206 and
// trait group 77, which holds traits 2 and 4) and a recording installer in place of battle/ai's.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/battle/core/BattleManager.h"
#include "game/battle/units/ConditionBehaviour616.h"
#include "game/battle/units/ConditionControlTakeOver.h"
#include "game/battle/units/ConditionTestSupport.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/TableRecords.h"
#include "game/data/rules/RecordGroups.h"
#include "game/state/owned/ActionHistory.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/GameRules.h"

namespace {

constexpr int kTransformRecord = 971;
constexpr int kControlRecord = 972;
constexpr int kFormId = 9;

class TransformationConditionBehaviourTest : public condition_test::ConditionBehaviourTest {
protected:
    void SetUp() override {
        SetUpWith({{kTransformRecord, 616}, {kControlRecord, 12}});
        game::RecordGroups::FillMemberIds();
        game::RecordGroups::FillMemberKinds();
        game::RecordGroups::FillConditionValues();
        master_test::PutRecord<game::EnemyRecord>(
            {{0, kFormId}, {5, 203}, {6, 201}, {7, 206}, {8, 206}, {38, 77}});
        master_test::PutRecord<game::GameRules::TraitRecord>({{0, 9001}, {1, 77}, {2, 2}});
        master_test::PutRecord<game::GameRules::TraitRecord>({{0, 9002}, {1, 77}, {2, 4}});
        game::ConditionControlTakeOver::SetInstaller(
            [this](game::BattleUnit&, const game::TakeOverRequest& request) { installs.push_back(request); });
        Battle().SetLogView([this](std::string_view line) { log.emplace_back(line); });
    }
    // A finished action whose first command transforms into the form.
    void TransformedEarlierInto(std::int32_t form) {
        commands.push_back(master_test::MakeRecord<game::AbilityRecord>(
            {{0, 9100 + static_cast<int>(commands.size())}, {4, 625}, {34, form}}));
        const game::BattleAction::CommandList list{commands.back().get()};
        game::ActionHistory::Add(std::make_shared<game::BattleAction>(nullptr, game::BattleAction::UnitList{},
                                                                      nullptr, &list, 0, 0, 0, 0, 1, false));
    }
    static bool Holds(const game::BattleUnit& unit, int record) {
        const auto& conditions = unit.GetParameters()->Conditions();
        return std::find(conditions.begin(), conditions.end(), Record(record)) != conditions.end();
    }

    std::vector<game::TakeOverRequest> installs;
    std::vector<std::string> log;
    std::vector<std::unique_ptr<game::AbilityRecord>> commands;
};

// Without a transforming action the unit becomes form 1, the Mire Rat's own record, and the form's behaviour
// is installed; the newest transforming action of the history names the form otherwise.
TEST_F(TransformationConditionBehaviourTest, TheFormIsTheNewestTransformingActionsElseOne) {
    Put(Rat(), kTransformRecord);
    auto* plain = Newest<game::ConditionBehaviour616>(Rat());
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetTransformId(), 1);
    ASSERT_EQ(installs.size(), 1u);
    EXPECT_EQ(installs[0].kind, game::TakeOverKind::kTransform);
    EXPECT_EQ(installs[0].value, 1);
    EXPECT_FALSE(installs[0].flag);
    Take(Rat(), kTransformRecord);

    TransformedEarlierInto(3);
    TransformedEarlierInto(kFormId);
    LogMotion(Ada());
    Put(Ada(), kControlRecord);
    installs.clear();
    Put(Ada(), kTransformRecord);
    EXPECT_EQ(Newest<game::ConditionBehaviour616>(Ada())->GetTransformId(), kFormId);
    ASSERT_EQ(installs.size(), 1u);
    EXPECT_EQ(installs[0].value, kFormId);
    EXPECT_TRUE(installs[0].flag) << "the member holds automatic control (12)";
}

// The form's conditions, kinds, affinities and traits while it holds, and what its end puts back: a
// condition the unit is immune to is never added, an affinity changed meanwhile keeps its value, the second
// trait stays and the first is off.
TEST_F(TransformationConditionBehaviourTest, TheFormsChangesAreUndoneAtItsEnd) {
    TransformedEarlierInto(kFormId);
    game::BattleUnitStatus& status = *Rat().GetParameters();
    status.BaseTableB()[3] = 1;  // immune to condition record 3
    const auto kindsBefore = status.BaseListB();
    const auto elementsBefore = status.BaseTableA();
    const auto grants = game::GameRules::BuildLookup(206);
    ASSERT_EQ(grants.size(), 3u) << "records 2, 3 and 4";
    const auto affinities = game::GameRules::GetGroupListB(201);
    ASSERT_FALSE(affinities.empty());

    Put(Rat(), kTransformRecord);
    const auto* form = Newest<game::ConditionBehaviour616>(Rat());
    EXPECT_EQ(form->GetGrantedConditionIds(), (std::vector<std::int32_t>{2, 3, 4}));
    EXPECT_TRUE(Holds(Rat(), 2));
    EXPECT_FALSE(Holds(Rat(), 3)) << "immune";
    EXPECT_TRUE(Holds(Rat(), 4));
    EXPECT_EQ(status.BaseListB(), game::GameRules::GetIdList(203));
    for (const auto& [key, value] : affinities) {
        EXPECT_EQ(status.BaseTableA().at(key), value);
        EXPECT_EQ(Rat().GetModifierTables().CopyTableB().at(key), value);
    }
    for (const auto& [key, value] : game::GameRules::GetGroupListC(206))
        EXPECT_EQ(status.BaseTableB().at(key), value);
    EXPECT_TRUE(status.GetTraitA());
    EXPECT_TRUE(status.GetTraitB());
    EXPECT_TRUE(form->HasTraitTwo() && form->HasTraitFour());

    const std::int32_t changedKey = affinities.begin()->first;
    status.BaseTableA()[changedKey] = affinities.begin()->second + 7;  // another effect meanwhile
    Take(Rat(), kTransformRecord);
    EXPECT_FALSE(Holds(Rat(), 2));
    EXPECT_FALSE(Holds(Rat(), 4));
    EXPECT_EQ(status.BaseListB(), kindsBefore);
    for (const auto& [key, value] : affinities) {
        const std::int32_t expected = key == changedKey              ? value + 7
                                      : elementsBefore.contains(key) ? elementsBefore.at(key)
                                                                     : 0;
        EXPECT_EQ(status.BaseTableA().at(key), expected) << "key " << key;
    }
    EXPECT_EQ(status.BaseTableB().at(3), 1) << "its value before the form";
    EXPECT_FALSE(status.GetTraitA());
    EXPECT_TRUE(status.GetTraitB()) << "the second trait stays as the form set it";
}

// A form id without a monster record: one log line, nothing changed at the start or the end, nothing
// installed.
TEST_F(TransformationConditionBehaviourTest, AMissingFormRecordIsLoggedAndChangesNothing) {
    TransformedEarlierInto(77);
    game::BattleUnitStatus& status = *Rat().GetParameters();
    const auto conditions = status.Conditions().size();
    const auto kinds = status.BaseListB();
    Put(Rat(), kTransformRecord);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("77"), std::string::npos) << log[0];
    EXPECT_EQ(Newest<game::ConditionBehaviour616>(Rat())->GetTransformRecord(), nullptr);
    EXPECT_TRUE(installs.empty());
    EXPECT_EQ(status.Conditions().size(), conditions + 1) << "only the transformation's own record";
    LogController(Rat());
    Take(Rat(), kTransformRecord);
    EXPECT_EQ(status.Conditions().size(), conditions);
    EXPECT_EQ(status.BaseListB(), kinds);
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace

// The behaviours a condition installs that act the same way at every turn: a pattern row's ability on the
// unit (416 and 424 through the take-over installer) and command 685 on the unit (the automatic-command
// condition); and condition 308's redirect of an action onto its unit's linked unit.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "game/battle/ai/AiTestSupport.h"
#include "game/battle/ai/ConditionAiSelector.h"
#include "game/battle/ai/ConditionTakeOverInstaller.h"
#include "game/battle/ai/EnemyAiController.h"
#include "game/battle/ai/EnemyBehaviour.h"
#include "game/battle/ai/SteadyActionBehaviour.h"
#include "game/battle/units/AutoCommandConditionBehaviour.h"
#include "game/battle/units/ConditionBehaviour308.h"
#include "game/battle/units/ConditionControlTakeOver.h"
#include "game/data/hooks/ServiceHub.h"

namespace {

class SteadyActionBehaviourTest : public AiTest {
protected:
    void WriteTables() override {
        // Rows 2 and 4 are keyed 26 (the first one counts), row 3 is keyed 38; row 1 is a plain pattern row.
        tables["table60"] = "header\n1,1,1,1,0,0\n2,0,2,1,26,0\n3,0,17,1,38,0\n4,0,72,1,26,0\n";
        tables["condition"] += party_test::Line<ConditionRecord>({{0, 308}, {1, 308}}) + "\n";
    }
    std::map<int, std::map<int, std::int32_t>> Abilities() override {
        auto abilities = AiTest::Abilities();
        abilities[685] = {{0, 685}, {4, 2}, {18, 5}};
        return abilities;
    }
    // A foe under its own controller, the take-over installer and the condition selector registered.
    game::EnemyAiController& ControlledFoe(game::EnemyBattleUnit& foe) {
        game::ServiceHub::Instance().InstallProvider(std::make_shared<game::ConditionAiSelector>());
        game::ConditionTakeOverInstaller::Register();
        auto owned = std::make_unique<game::EnemyAiController>();
        game::EnemyAiController& controller = *owned;
        foe.SetController(std::move(owned));
        controller.Init(&foe, Roster());
        return controller;
    }
    static game::TakeOverRequest Pattern(std::int32_t key, bool unlessHeld = false) {
        game::TakeOverRequest request{game::TakeOverKind::kPattern, key};
        request.unlessHeld = unlessHeld;
        return request;
    }
};

// The pattern take-over acts from the first row of its key, at each turn, on the unit itself; a held
// pattern stays when the request says so; a key without a row leaves the unit with nothing to do.
TEST_F(SteadyActionBehaviourTest, APatternTakeOverUsesItsRowsAbilityOnTheUnitAtEveryTurn) {
    Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1);
    game::EnemyAiController& controller = ControlledFoe(rat);

    game::ConditionControlTakeOver::Install(rat, Pattern(26));
    auto* pattern = dynamic_cast<game::PatternAiBehaviour*>(controller.GetBehaviour());
    ASSERT_NE(pattern, nullptr);
    ASSERT_NE(pattern->GetEntry(), nullptr);
    EXPECT_EQ(pattern->GetEntry()->GetId(), 2) << "the first row of the key";
    EXPECT_EQ(pattern->GetOwner(), &rat);
    pattern->Act();
    pattern->Act();
    ASSERT_EQ(posted.size(), 2u) << "one action at each turn";
    for (const ActionPtr& action : posted) {
        EXPECT_EQ(FirstAbilityId(action), 2);
        EXPECT_EQ(action->targets, Units{&rat});
    }

    game::ConditionControlTakeOver::Install(rat, Pattern(38, true));
    EXPECT_EQ(controller.GetBehaviour(), pattern) << "a held pattern stays";
    game::ConditionControlTakeOver::Install(rat, Pattern(38));
    pattern = dynamic_cast<game::PatternAiBehaviour*>(controller.GetBehaviour());
    ASSERT_NE(pattern, nullptr);
    EXPECT_EQ(pattern->GetEntry()->GetId(), 3);

    game::ConditionControlTakeOver::Install(rat, Pattern(99));
    pattern = dynamic_cast<game::PatternAiBehaviour*>(controller.GetBehaviour());
    ASSERT_NE(pattern, nullptr);
    EXPECT_EQ(pattern->GetEntry(), nullptr);
    posted.clear();
    pattern->Act();
    EXPECT_TRUE(posted.empty()) << "no row: nothing to do";

    game::ConditionControlTakeOver::RestoreNormal(rat);
    EXPECT_EQ(controller.GetBehaviourType(), std::type_index(typeid(game::EnemyBehaviour)));
}

// The automatic-command condition makes its unit use command 685 on itself at each turn while it holds,
// under its record's own condition id, and gives the unit its own choosing back at its end.
TEST_F(SteadyActionBehaviourTest, TheAutomaticCommandUsesCommand685OnItsUnitUntilItEnds) {
    Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1);
    game::EnemyAiController& controller = ControlledFoe(rat);
    game::AutoCommandConditionBehaviour condition;
    condition.Init(&rat, data->Get<ConditionRecord>(40));
    EXPECT_EQ(condition.GetConditionId(), 40);
    auto* command = dynamic_cast<game::Condition685AiBehaviour*>(controller.GetBehaviour());
    ASSERT_NE(command, nullptr);
    command->Act();
    command->Act();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(FirstAbilityId(posted.back()), 685);
    EXPECT_EQ(posted.back()->targets, Units{&rat});
    condition.OnEnd();
    EXPECT_EQ(controller.GetBehaviourType(), std::type_index(typeid(game::EnemyBehaviour)));
}

// 308 moves an action of a category-1 command aimed at target type 1 or 3 onto its unit's linked unit
// (taken at its start), and no other action; without a linked unit it moves none.
TEST_F(SteadyActionBehaviourTest, Condition308RedirectsOnlyCategoryOneActionsOfTargetTypeOneOrThree) {
    game::PartyBattleUnit& ada = Member(1, 1);
    game::EnemyBattleUnit& rat = Foe(1);
    game::EnemyBattleUnit& other = Foe(2);
    rat.SetLinkedUnit(&ada);
    game::ConditionBehaviour308 redirect;
    redirect.Init(&rat, data->Get<ConditionRecord>(308));
    EXPECT_EQ(redirect.GetConditionId(), 308);
    ASSERT_EQ(redirect.GetRedirectTarget(), &ada);
    struct Case {
        int ability;  // 1 is of kind 4 (category 1), 2 of kind 2 (no category)
        std::int32_t targetType;
        bool redirected;
    };
    for (const Case& c : std::vector<Case>{
             {1, 1, true}, {1, 3, true}, {1, 2, false}, {1, 0, false}, {2, 1, false}, {2, 3, false}}) {
        ActionPtr action = ActionOf(&other, c.ability, {&rat});
        action->targetType = c.targetType;
        EXPECT_EQ(redirect.GetInterceptingUnits(*action), c.redirected ? Units{&ada} : Units{})
            << "ability " << c.ability << ", target type " << c.targetType;
    }

    game::ConditionBehaviour308 unlinked;
    unlinked.Init(&other, data->Get<ConditionRecord>(308));
    ActionPtr action = ActionOf(&rat, 1, {&other});
    action->targetType = 1;
    EXPECT_TRUE(unlinked.GetInterceptingUnits(*action).empty());
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "game/battle/SampleBattleTestSupport.h"
#include "game/battle/core/ActionEffectPlayer.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleLogRecorder.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleOutcomeJudge.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/time/TurnOrderSystem.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/battle/windows/GameBattleRuleSet.h"
#include "game/core/RandomUtil.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/party/PartyTestSupport.h"

namespace {

using TurnActionPtr = time_test::ActionPtr;

// The variant's rules with the rule variant flag that picks the turn-order battle system.
class TurnOrderRules final : public game::VariantRules {
public:
    std::int32_t VariantId() const override { return 6; }
    std::int32_t GetRuleVariantFlag() const override { return 1; }
};

// "The Lantern Road" as it ships, fought in turns: build variant 6 with its formula rules, task factory and
// condition behaviours, the rule variant flag at 1, the party against formation 1's two Mire Rats. The test
// stands in for the units' controllers: each unit the system admits attacks (ability 14) the first foe or
// member still standing; a fallen unit chooses nothing. The collected actions are played on their targets
// in the order the system hands them over, as the queue would play them, each actor back in its plain
// motion afterwards as the action's task leaves it.
class SampleTurnOrderBattleTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        provider = std::make_shared<party_test::TestRules>();
        provider->base16 = 100;
        game::ServiceHub::Instance().SetProvider(game::HubSlot::RulesProviderA, provider);
        TimeSystemTest::SetUp();
        RunAsVariant6WithItsTasks();
        battle_test::FillSampleRecordGroups();
        game::BattleLoopSeams::Current().mainContextRunnable = [this] {
            for (game::BattleUnit* foe : Battle().GetEnemyUnits())
                if (!game::BattleUtility::IsUnitUnableToAct(foe))
                    return true;
            return false;
        };
        for (auto& member : party)
            GiveMotion(*member, true);
        for (auto& foe : foes)
            GiveMotion(*foe, false);
        Battle().SetActive(true);
        Battle().SetFormationKind(0);
        eng::Random::InitState(17);
    }
    void TearDown() override { Battle().GetRoster().Clear(); }

    void GiveMotion(game::BattleUnit& unit, bool isParty) {
        auto motion = std::make_unique<game::UnitMotionController>(isParty);
        actorStates.push_back(std::make_shared<game::ActorStateMachineBase>());
        motion->SetActorStateMachine(actorStates.back());
        unit.SetMotionControl(std::move(motion));
    }
    static game::BattleUnit* FirstStanding(const std::vector<game::BattleUnit*>& units) {
        for (game::BattleUnit* unit : units)
            if (!game::BattleUtility::IsUnitUnableToAct(unit))
                return unit;
        return nullptr;
    }
    // The order the system must hand the actions over in: the chosen list sorted by order value (speed plus
    // the draws the collection takes, in list order), highest first and stable. The generator is put back
    // where the collection left it.
    static std::vector<TurnActionPtr> ExpectedOrder(const std::vector<TurnActionPtr>& chosen,
                                                    const eng::Random::State& before) {
        const eng::Random::State after = eng::Random::state();
        eng::Random::set_state(before);
        std::vector<std::pair<int, TurnActionPtr>> ordered;
        for (const TurnActionPtr& action : chosen) {
            const int speed = game::BattleUtility::GetParameter(action->GetActorParameter(), 5);
            ordered.emplace_back(std::min(255, speed + game::RandomUtil::RangeInclusive(40)), action);
        }
        eng::Random::set_state(after);
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<TurnActionPtr> actions;
        for (auto& [order, action] : ordered)
            actions.push_back(action);
        return actions;
    }

    std::shared_ptr<party_test::TestRules> provider;
    std::vector<std::shared_ptr<game::ActorStateMachineBase>> actorStates;
};

TEST_F(SampleTurnOrderBattleTest, TheRatsAreFoughtInTurnsEachTurnPlayedInOrderValueOrderUntilTheVictory) {
    ASSERT_EQ(party.size(), 4u);
    ASSERT_EQ(foes.size(), 2u);
    game::ServiceHub::Instance().SetVariantRules(std::make_shared<TurnOrderRules>());
    auto system =
        std::dynamic_pointer_cast<game::TurnOrderSystem>(game::GameBattleRuleSet().CreateTimeSystem());
    ASSERT_NE(system, nullptr) << "rule variant flag 1 runs the battle in turns";
    Battle().SetBattleSystem(system);
    system->SetInitialGauges();
    battle_test::BattleLogRecorder log;
    game::BattleConditionManager& conditions = Battle().GetConditionManager();
    conditions.StartBattleAsync();
    while (!conditions.StepBattleStart()) {
    }

    const auto* attack = data->Get<game::AbilityRecord>(14);
    ASSERT_NE(attack, nullptr);
    int turns = 0;
    while (Battle().GetOutcomeJudge().GetOutcome() == 0 && turns < 40) {
        // Choosing: the units the system admits, in the order the battle's turn step asks them, until every
        // unit that has to choose has.
        std::vector<game::BattleUnit*> choosers;
        for (int pass = 0; pass < 12 && !system->IsCollecting(); ++pass)
            for (game::BattleUnit* unit : Battle().GetAllUnits()) {
                if (!system->CanStartAction(*unit) || game::BattleUtility::IsUnitUnableToAct(unit))
                    continue;
                game::BattleUnit* target =
                    FirstStanding(unit->IsPartyUnit() ? Battle().GetEnemyUnits() : Battle().GetPartyUnits());
                ASSERT_NE(target, nullptr);
                auto action = Action(unit, attack);
                action->targets = {target};
                action->targetType = unit->IsPartyUnit() ? game::BattleAction::kOneEnemyUnit
                                                         : game::BattleAction::kOnePartyUnit;
                system->SubmitAction(action);
                choosers.push_back(unit);
            }
        ASSERT_TRUE(system->IsCollecting())
            << "turn " << turns + 1 << ": the units that have to choose chose";
        for (std::size_t i = 0; i < choosers.size(); ++i)
            for (std::size_t j = i + 1; j < choosers.size(); ++j)
                EXPECT_NE(choosers[i], choosers[j]) << "turn " << turns + 1 << ": one choice a unit";
        EXPECT_TRUE(std::is_partitioned(choosers.begin(), choosers.end(), [](const game::BattleUnit* unit) {
            return unit->IsPartyUnit();
        })) << "the party chooses before the foes";

        // Collection: every chosen action once, in order-value order (the foes' limit may leave some out).
        const std::vector<TurnActionPtr> chosen = system->GetActionList();
        const eng::Random::State before = eng::Random::state();
        const std::vector<TurnActionPtr> collected = system->CollectReadyActions();
        std::vector<TurnActionPtr> expected = ExpectedOrder(chosen, before);
        std::erase_if(expected, [&collected](const TurnActionPtr& action) {
            return std::find(collected.begin(), collected.end(), action) == collected.end();
        });
        EXPECT_EQ(collected, expected) << "turn " << turns + 1;
        for (const TurnActionPtr& action : chosen)
            if (action->actor->IsPartyUnit())
                EXPECT_NE(std::find(collected.begin(), collected.end(), action), collected.end())
                    << "a member's action is never left out";
        EXPECT_TRUE(system->GetActionList().empty());
        EXPECT_FALSE(system->CanStartAction(*party[0])) << "no one chooses while the turn plays";

        // Playing: each collected action once, on a target still standing, then the turn's end.
        for (const TurnActionPtr& action : collected) {
            if (!game::BattleUtility::IsUnitUnableToAct(action->actor) &&
                !game::BattleUtility::IsUnitUnableToAct(action->targets.front())) {
                game::ActionEffectPlayer player(*action);
                player.Start();
                conditions.UpdateUnit(action->targets.front());
            }
            // The action's task ends with its actor back in its plain motion.
            action->actor->SetMotion(0);
        }
        const int ended = system->GetTurnsEnded();
        system->OnTurnStep();
        EXPECT_EQ(system->GetTurnsEnded(), ended + 1) << "the turn ends once its actions have played";
        system->OnTurnStep();
        EXPECT_EQ(system->GetTurnsEnded(), ended + 1) << "and only once";
        EXPECT_EQ(system->GetPhase(), 0);
        ++turns;
        Battle().GetOutcomeJudge().Judge();
    }

    EXPECT_EQ(Battle().GetOutcomeJudge().GetOutcome(), 1) << "both rats have fallen";
    EXPECT_GT(turns, 1) << "the rats stand more than one turn";
    EXPECT_TRUE(std::none_of(foes.begin(), foes.end(), [](const auto& rat) { return rat->IsIdle(); }))
        << "a fallen rat is held busy by its knock-out, so the turns after its fall need no choice of it";
    for (auto& rat : foes)
        EXPECT_TRUE(game::BattleUtility::IsUnitUnableToAct(rat.get()));
    std::vector<std::string> turnEnds;
    for (const std::string& line : log.Lines())
        if (line.find("turn order: turn ") != std::string::npos)
            turnEnds.push_back(line);
    ASSERT_EQ(static_cast<int>(turnEnds.size()), turns) << "one turn end a turn in the battle log";
    EXPECT_EQ(turnEnds.front(), "turn order: turn 1 ends");
    EXPECT_EQ(turnEnds.back(), "turn order: turn " + std::to_string(turns) + " ends");
}

}  // namespace

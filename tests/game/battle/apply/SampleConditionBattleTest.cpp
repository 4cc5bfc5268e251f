#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/math/Random.h"
#include "game/battle/core/ActionEffectPlayer.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleOutcomeJudge.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/effects/BattleActionFactory.h"
#include "game/battle/tasks/BattleActionTaskFactory.h"
#include "game/battle/time/BattleImplementations.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/rules/RecordGroups.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/party/PartyTestSupport.h"

namespace {

// The sample battle in build variant 6 with its formula rules, task factory and condition behaviours: the
// party against formation 1's two Mire Rats.
class SampleConditionBattleTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        provider = std::make_shared<party_test::TestRules>();
        provider->base16 = 100;
        game::ServiceHub::Instance().SetProvider(game::HubSlot::RulesProviderA, provider);
        TimeSystemTest::SetUp();
        RunAsVariant(6);
        game::BattleImplementations::Register();
        game::BattleImplementations::InitAtBattleStart();
        game::BattleActionTaskFactory::Register();
        game::ActionTaskFactoryRegistry::Instance().Init();
        game::RecordGroups::ResetGroups();
        game::RecordGroups::FillMemberIds();
        game::RecordGroups::FillPairIdsB();
        game::RecordGroups::FillMemberKinds();
        game::RecordGroups::FillConditionValues();
        game::RecordGroups::FillPairIdsA();
        // The sample's battle script ends once every foe has fallen: its main context runs while one stands.
        game::BattleLoopSeams::Current().mainContextRunnable = [this] {
            for (game::BattleUnit* foe : Battle().GetEnemyUnits())
                if (!game::BattleUtility::IsUnitUnableToAct(foe))
                    return true;
            return false;
        };
        Battle().SetActive(true);
        eng::Random::InitState(11);
    }

    // Plays the ability's effects of the actor on the target and brings the target's conditions in line.
    void Use(game::BattleUnit* actor, int abilityId, game::BattleUnit* target) {
        auto action = Action(actor, data->Get<game::AbilityRecord>(abilityId));
        action->targets = {target};
        action->targetType = game::BattleAction::kOneEnemyUnit;
        game::ActionEffectPlayer player(*action);
        player.Start();
        Battle().GetConditionManager().UpdateUnit(target);
    }
    game::BattleConditionManager& Conditions() { return Battle().GetConditionManager(); }
    static bool Holds(game::BattleUnit& unit, int conditionId) {
        return game::BattleUtility::HasCondition(unit.GetParameters()->Conditions(), conditionId);
    }

    static constexpr int kAttack = 14;
    static constexpr int kMend = 5;
    std::shared_ptr<party_test::TestRules> provider;
};

TEST_F(SampleConditionBattleTest, AdasAttacksFellBothRatsCelaMendsAndTheJudgeCallsTheVictory) {
    game::BattleUnit* ada = party[0].get();
    game::BattleUnit* cela = party[2].get();
    ASSERT_EQ(foes.size(), 2u);
    Conditions().StartBattleAsync();
    while (!Conditions().StepBattleStart()) {
    }

    game::BattleUnit& first = *foes[0];
    const int full = first.GetParameters()->GetCurrentHp();
    Use(ada, kAttack, &first);
    EXPECT_LT(first.GetParameters()->GetCurrentHp(), full) << "the boosted-hit handler took HP off";

    for (game::BattleUnit* rat : {foes[0].get(), foes[1].get()}) {
        for (int blow = 0; blow < 50 && rat->GetParameters()->GetCurrentHp() > 0; ++blow)
            Use(ada, kAttack, rat);
        ASSERT_EQ(rat->GetParameters()->GetCurrentHp(), 0);
        EXPECT_TRUE(Holds(*rat, 5)) << "knocked out by the condition manager";
        EXPECT_EQ(rat->GetConditionBehaviours().front()->GetConditionId(), 5) << "with its behaviour";
        EXPECT_TRUE(game::BattleUtility::IsUnitUnableToAct(rat)) << "no longer among the able foes";
        Battle().GetOutcomeJudge().Judge();
        if (rat == foes[0].get()) {
            EXPECT_EQ(Battle().GetOutcomeJudge().GetOutcome(), 0) << "one rat still stands";
        }
    }
    EXPECT_EQ(Battle().GetOutcomeJudge().GetOutcome(), 1) << "both rats have fallen";

    // Brann, hurt, is mended by a quarter of his maximum. (The sample sets no low-HP divisor, so its members
    // never show the low-HP condition.)
    game::BattleUnit& brann = *party[1];
    const int max = brann.GetParameters()->GetMaxHp();
    brann.GetParameters()->SetCurrentHp(1);
    Use(cela, kMend, &brann);
    EXPECT_EQ(brann.GetParameters()->GetCurrentHp(), 1 + max / 4);
}

}  // namespace

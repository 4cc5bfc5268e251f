#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/battle/ai/AutoBattleBehaviour.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/data/hooks/HubSlot.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/PartyTestSupport.h"

namespace {

using SampleUnits = std::vector<game::BattleUnit*>;

// The sample battle in build variant 6 with its battle implementations and its task factory, so that an
// action's effect handlers are the ones the battle plays: Cela's Mend (ability 5, the HP change of effect
// set 8) and Ada's Attack (ability 14, a physical hit); the members' party parameters from a test provider.
class AutoBattleSampleTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        // The members' party parameters (an attack reads them) come from a rules provider.
        game::ServiceHub::Instance().SetProvider(game::HubSlot::RulesProviderA,
                                                 std::make_shared<party_test::TestRules>());
        TimeSystemTest::SetUp();
        RunAsVariant6WithItsTasks();
        Battle().SetActive(true);
        Battle().GetRoster().SetActionHandler(
            [this](std::shared_ptr<game::BattleAction> action) { posted.push_back(std::move(action)); });
    }

    std::shared_ptr<game::BattleAction> Order(game::BattleUnit* actor, int abilityId, int menuCommandId,
                                              const SampleUnits& targets) {
        const game::BattleAction::CommandList chosen{data->Get<game::AbilityRecord>(abilityId)};
        auto action = std::make_shared<game::BattleAction>(
            actor, targets, data->Get<game::CommandRecord>(menuCommandId), &chosen, 12, 0, 0, 0, 1, false);
        return action;
    }

    std::vector<std::shared_ptr<game::BattleAction>> posted;
};

TEST_F(AutoBattleSampleTest, TheProbeReadsTheKindOfResultTheFirstEffectHandlerGives) {
    game::BattleUnit* ada = party[0].get();
    game::BattleUnit* cela = party[2].get();
    EXPECT_EQ(game::AutoBattleBehaviour::ProbeEffectKind(*Order(cela, 5, 13, {ada})), 4)
        << "Mend restores HP";
    EXPECT_NE(game::AutoBattleBehaviour::ProbeEffectKind(*Order(ada, 14, 11, {foes[0].get()})), 4)
        << "an attack restores nothing";
    EXPECT_EQ(game::AutoBattleBehaviour::ProbeEffectKind(*Order(cela, 5, 13, {})), 0)
        << "without a target there is nobody to measure on";
}

TEST_F(AutoBattleSampleTest, ARememberedMendIsAimedAtTheMostWoundedMember) {
    game::BattleUnit* brann = party[1].get();
    game::BattleUnit* cela = party[2].get();
    brann->GetParameters()->SetCurrentHp(brann->GetParameters()->GetMaxHp() / 2);
    cela->GetCharacter()->GetRememberedActions().AddActions({Order(cela, 5, 13, {cela})});
    auto behaviour = std::make_shared<game::AutoBattleBehaviour>();
    behaviour->Init(cela, &Battle().GetRoster());
    behaviour->PlanAndSubmit();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0]->GetFirstCommand(), data->Get<game::AbilityRecord>(5));
    EXPECT_EQ(posted[0]->targets, SampleUnits{brann})
        << "Mend goes where the HP is lowest, not where it went";
}

}  // namespace

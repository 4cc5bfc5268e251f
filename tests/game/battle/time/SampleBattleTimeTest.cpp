/*
 * Plays the opening of the sample battle on the gauge time system, one frame at a time, until the
 * fastest member is ready, attacks and has waited out the delay. The fixture stands in for the
 * command menu by moving units that may start into the ready queue. A submitted action takes its
 * unit out of that queue and into the waiting actions, from which it is collected once ripe.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/battle/time/BattleTimeSystemA.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/system/config/ConfigManager.h"

namespace {

// The sample party against formation 1's two Mire Rats, the gauge time system running frame by frame in the
// active mode, the command menu played by the test (it takes each party unit whose gauge is full).
class SampleBattleTimeTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        TimeSystemTest::SetUp();
        // Time mode, formation and the battle's system are in place before Init, after which the
        // starting gauges can be read without a single frame having run.
        game::ConfigManager::Instance().SetBattleTimeMode(1);
        Battle().SetFormationKind(0);
        system = std::make_shared<game::BattleTimeSystemA>();
        Battle().SetBattleSystem(system);
        system->Init();
    }
    // One frame: the tick, then every party unit that may start joins the ready units.
    void Step() {
        // Time moves on before the system ticks, and the units are asked after the tick, so a
        // gauge that fills in this frame counts in the same frame.
        Frames(1);
        system->TickIdle();
        for (auto& unit : party)
            if (system->CanStartAction(*unit))
                system->AddReadyUnit(*unit);
    }
    std::shared_ptr<game::BattleTimeSystemA> system;
};

TEST_F(SampleBattleTimeTest, BrannIsReadyFirstAndHisAttackWaitsOutItsDelay) {
    ASSERT_EQ(party.size(), 4u);
    ASSERT_EQ(foes.size(), 2u);
    const std::string partyKey = game::BattleTimeSystem::kInitialGaugeKeys[0];
    for (auto& unit : party) {
        // One constant holds both ends of the starting range: the first integer is the lowest
        // gauge, the second the highest.
        EXPECT_GE(system->GetGauge(*unit), game::GameConstants::GetInt(partyKey));
        EXPECT_LE(system->GetGauge(*unit), game::GameConstants::GetInt2(partyKey));
    }
    // The foes' range has its own constant, whose key is the party's key with a prefix.
    const std::string enemyKey = std::string(game::BattleTimeSystem::kEnemyInitialGaugePrefix) + partyKey;
    for (auto& unit : foes) {
        EXPECT_GE(system->GetGauge(*unit), game::GameConstants::GetInt(enemyKey));
        EXPECT_LE(system->GetGauge(*unit), game::GameConstants::GetInt2(enemyKey));
    }

    game::BattleUnit* brann = party[1].get();
    for (auto& unit : party) {
        if (unit.get() == brann)
            continue;
        EXPECT_GT(brann->GetParameters()->GetEffectiveValue(game::ParameterKind::Kind6),
                  unit->GetParameters()->GetEffectiveValue(game::ParameterKind::Kind6))
            << "Brann is the fastest";
    }

    int frames = 0;
    // The limit of 600 frames turns a gauge that does not fill into a failed assertion instead of
    // an endless loop.
    while (system->GetReadyQueue().Units().empty() && frames < 600) {
        Step();
        ++frames;
    }
    ASSERT_FALSE(system->GetReadyQueue().Units().empty()) << "no one was ready after " << frames << " frames";
    EXPECT_EQ(system->GetReadyQueue().Units().front(), brann) << "Brann, the fastest, is first";
    EXPECT_TRUE(system->CanUnitAct(*brann));

    const auto* attack = data->Get<game::AbilityRecord>(14);
    ASSERT_NE(attack, nullptr);
    auto action = Action(brann, attack);
    action->targets = {foes[0].get()};
    system->SubmitAction(action);
    EXPECT_TRUE(system->IsUnitWaiting(*brann));
    EXPECT_FALSE(system->GetReadyQueue().IsFirst(brann)) << "a scheduled unit leaves the ready units";
    EXPECT_TRUE(system->CollectReadyActions().empty()) << "the attack waits its delay";

    std::vector<time_test::ActionPtr> ripe;
    int waited = 0;
    while (ripe.empty() && waited < 600) {
        Step();
        ++waited;
        ripe = system->CollectReadyActions();
    }
    ASSERT_EQ(ripe.size(), 1u);
    // The same object that was submitted comes back, since an ordinary command is not replaced by
    // a copy.
    EXPECT_EQ(ripe[0], action);
    // More than one frame must have passed, so an attack that ripens on the very next tick would
    // fail.
    EXPECT_GT(waited, 1);
    EXPECT_FALSE(system->IsUnitWaiting(*brann));
}

}  // namespace

#include "game/battle/core/BattleManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "game/battle/core/BattleEffectRegistry.h"
#include "game/battle/core/BattleOutcomeJudge.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/battle/core/LoopTestSupport.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/state/party/PartyTestSupport.h"

namespace {

using Units = std::vector<game::BattleUnit*>;

class BattleManagerTest : public loop_test::LoopTest {
protected:
    void TearDown() override { Battle().GetRoster().Clear(); }
};

TEST_F(BattleManagerTest, SetupMakesANewSetOfSubManagersAndResetEmptiesThem) {
    game::BattleActionQueue* oldQueue = &Queue();
    game::BattleOutcomeJudge* oldJudge = &Battle().GetOutcomeJudge();
    Battle().SetFormationKind(3);
    Battle().SetCostRecordId(5);
    Battle().Setup(eng::Ref<eng::Object>(scene), nullptr);
    EXPECT_NE(&Queue(), oldQueue);
    EXPECT_NE(&Battle().GetOutcomeJudge(), oldJudge);
    EXPECT_EQ(Battle().GetFormationKind(), -1);
    EXPECT_EQ(Battle().GetCostRecordId(), 0);
    EXPECT_EQ(Battle().GetStageInfo().timeScale, 1.0f);
    ASSERT_NE(Battle().GetBattleSystem(), nullptr) << "made by the battle rules object";
    EXPECT_THROW(Battle().Setup(nullptr, nullptr), eng::NullReferenceException);

    game::EnemyBattleUnit& foe = Enemy(1);
    Battle().GetRoster().AddEnemyUnit(&foe);
    Battle().StartEncounter(nullptr, true);
    EXPECT_TRUE(Battle().IsActive());
    EXPECT_TRUE(Battle().IsSpecialBattle());
    Queue().Enqueue(Action(&foe, 0, Command(1, 1)));
    Battle().GetOutcomeJudge().SetOutcome5();
    Battle().GetScriptBridge().SetRecordedOutcome(5);
    Battle().BattleFlags() = {7};
    Battle().Reset();
    EXPECT_FALSE(Battle().IsActive());
    EXPECT_TRUE(Battle().GetEnemyUnits().empty());
    EXPECT_TRUE(Queue().IsEmpty());
    EXPECT_EQ(Battle().GetOutcomeJudge().GetOutcome(), 0);
    EXPECT_EQ(Battle().GetScriptBridge().GetRecordedOutcome(), 0);
    EXPECT_TRUE(Battle().HasBattleFlag(7)) << "flags stay until the next encounter";
    EXPECT_TRUE(Battle().GetBattleSystem()->IsRunning());
}

TEST_F(BattleManagerTest, TheClockMarksAndVariantFlag) {
    Battle().AddBattleTime(1.5f, true);
    Battle().SetClockFrozen(true);
    Battle().AddBattleTime(2.0f, true);
    EXPECT_EQ(Battle().GetBattleClock(), 1.5f) << "frozen";
    Battle().ResetBattleTime();
    EXPECT_EQ(Battle().GetBattleClock(), 0.0f) << "zeroed while frozen too";
    Battle().SetClockFrozen(false);
    Battle().AddBattleTime(2.0f, false);
    EXPECT_EQ(Battle().GetBattleClock(), 2.0f);

    Battle().SetCommandMark(4);
    Battle().SetCommandMark(4);
    EXPECT_TRUE(Battle().GetCommandMark(4));
    EXPECT_FALSE(Battle().GetCommandMark(5));

    game::BuildVariantHolder::Instance().Install(std::make_unique<party_test::FixedVariant>(6));
    EXPECT_FALSE(Battle().IsVariant6Flagged()) << "no cost record";
    Battle().SetCostRecordId(3);
    EXPECT_TRUE(Battle().IsVariant6Flagged());
}

TEST_F(BattleManagerTest, TheRosterOrdersThePartyAndTakesFoesOffTheField) {
    game::PartyBattleUnit a(nullptr);
    game::PartyBattleUnit b(nullptr);
    game::PartyBattleUnit c(nullptr);
    a.SetSlotIndex(2);
    b.SetSlotIndex(0);
    c.SetSlotIndex(1);
    game::BattleUnitRoster& roster = Battle().GetRoster();
    roster.AddPartyUnit(&a);
    roster.AddPartyUnit(&b);
    roster.AddPartyUnit(&c);
    EXPECT_EQ(Battle().GetPartyUnits(), (Units{&b, &c, &a}));

    EXPECT_FALSE(Battle().AllPartyUnitsMatch()) << "without the behaviours no unit's behaviour matches";
    std::vector<game::BattleUnit*> matched{&a, &b, &c};
    game::BattleLoopSeams::Current().hasMatchedBehaviour = [&matched](game::BattleUnit& unit) {
        return std::find(matched.begin(), matched.end(), &unit) != matched.end();
    };
    EXPECT_TRUE(Battle().AllPartyUnitsMatch());
    matched.pop_back();
    EXPECT_FALSE(Battle().AllPartyUnitsMatch()) << "one unit that does not match";

    game::EnemyBattleUnit& one = Enemy(1);
    game::EnemyBattleUnit& two = Enemy(2);
    game::EnemyBattleUnit& three = Enemy(3);
    for (game::BattleUnit* foe : Units{&one, &two, &three})
        roster.AddEnemyUnit(foe);
    EXPECT_EQ(Battle().GetAllUnits(), (Units{&b, &c, &a, &one, &two, &three}));
    Queue().Enqueue(Action(&two, 0, Command(1, 1)));
    roster.RemoveAllEnemies();
    EXPECT_TRUE(Battle().GetEnemyUnits().empty());
    EXPECT_EQ(Battle().GetRemovedEnemies(), (Units{&one, &two, &three}));
    EXPECT_TRUE(one.IsRemoved() && two.IsRemoved() && three.IsRemoved());
    EXPECT_TRUE(Queue().IsEmpty()) << "their actions cancelled";

    roster.Clear();
    EXPECT_TRUE(Battle().AllPartyUnitsMatch()) << "an empty party";
    game::EnemyBattleUnit& viewed = Enemy(4);
    auto* view = eng::GameObject::Create("foe view");
    viewed.SetView(eng::Ref<eng::Object>(view));
    roster.AddEnemyUnit(&viewed);
    roster.RemoveEnemyBySlot(9);
    EXPECT_EQ(Battle().GetEnemyUnits().size(), 1u) << "no foe in slot 9";
    roster.RemoveEnemyBySlot(4);
    EXPECT_EQ(Battle().GetRemovedEnemies(), Units{&viewed});
    Frames(1);
    EXPECT_TRUE(viewed.HasLostView());
}

}  // namespace

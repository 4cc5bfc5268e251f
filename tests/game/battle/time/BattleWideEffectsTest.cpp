/*
 * Covers the effects that act on a whole battle: a barrier that absorbs damage up to a capacity,
 * and a time stop that freezes the gauges. Most tests go through the battle's effect registry,
 * which creates effects by id with the variant's factory, passes damage on and ends them, while
 * some drive a bare barrier for its own arithmetic. The fixture therefore selects the variant's
 * factory first and then installs a gauge system, which the time stop needs in order to freeze
 * units.
 */
#include "game/battle/time/BattleWideEffects.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/core/BattleEffectRegistry.h"
#include "game/battle/core/BattleLogRecorder.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/time/BattleImplementations.h"
#include "game/battle/time/BattleTimeSystemA.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/time/UnitReactionPlayer.h"
#include "game/data/master/GameConstants.h"

namespace {

// The sample battle under variant 6 with its effect factory selected and the gauge time system running.
class BattleWideEffectsTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        TimeSystemTest::SetUp();
        RunAsVariant(6);
        // Needs the variant set above, because the selection made by the next call goes by it.
        // Without a factory every Add in these tests would throw.
        game::BattleImplementations::Register();
        game::BattleImplementations::InitAtBattleStart();
        system = std::make_shared<game::BattleTimeSystemA>();
        Battle().SetBattleSystem(system);
        system->Init();
    }
    game::BattleEffectRegistry& Effects() { return Battle().GetEffectRegistry(); }
    // Looks the barrier up anew at each call, since the registry drops it when it breaks. Call it
    // only while the barrier is registered.
    game::BarrierEffect& Barrier() {
        auto* barrier = dynamic_cast<game::BarrierEffect*>(Effects().Find(game::BarrierEffect::kId));
        EXPECT_NE(barrier, nullptr);
        return *barrier;
    }
    // Gives the party unit a view with a reaction player.
    game::UnitReactionPlayer& GiveReactionPlayer(game::BattleUnit& unit) {
        eng::GameObject* view = eng::GameObject::Create("unit view");
        // The player is a component of the unit's view, so the view has to be attached before an
        // effect can reach it.
        unit.SetView(eng::Ref<eng::Object>(view));
        return *view->AddComponent<game::UnitReactionPlayer>();
    }
    std::shared_ptr<game::BattleTimeSystemA> system;
};

TEST_F(BattleWideEffectsTest, TheFactoryMakesTheBarrierAndTheTimeStopOnly) {
    const game::BattleEffectFactory factory;
    EXPECT_EQ(factory.GetVariantId(), 6);
    EXPECT_NE(dynamic_cast<game::BarrierEffect*>(factory.Create(1).get()), nullptr);
    EXPECT_EQ(factory.Create(2), nullptr) << "the inert effect is made elsewhere";
    EXPECT_NE(dynamic_cast<game::TimeStopEffect*>(factory.Create(3).get()), nullptr);
    // Ids just outside the known range give null, not an exception.
    EXPECT_EQ(factory.Create(0), nullptr);
    EXPECT_EQ(factory.Create(4), nullptr);
}

TEST_F(BattleWideEffectsTest, ABarrierOf100KeepsSeventyAfterThirtyAndBreaksOnTheRest) {
    // Set up before the effect so that it catches the lines the barrier writes.
    battle_test::BattleLogRecorder log;
    ASSERT_TRUE(Effects().Add(game::BarrierEffect::kId, std::make_shared<std::int32_t>(100)));
    EXPECT_EQ(Barrier().capacity, 100);
    Effects().NotifyDamage(30);
    // 100 - 30 = 70. The amount absorbed is kept apart from the capacity, so resetting it for the
    // next action does not restore the barrier.
    EXPECT_EQ(Barrier().capacity, 70);
    EXPECT_EQ(Barrier().absorbedAmount, 30);
    EXPECT_TRUE(Barrier().IsAbsorbedThisAction());
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back(), "Barrier: 70 left");
    Barrier().ResetAbsorbed();
    EXPECT_FALSE(Barrier().IsAbsorbedThisAction());
    EXPECT_EQ(Barrier().absorbedAmount, 0);

    Effects().NotifyDamage(70);
    EXPECT_FALSE(Effects().HasId(game::BarrierEffect::kId)) << "a hit equal to what is left breaks it";
    EXPECT_EQ(log.Lines().back(), "Barrier: broken");

    game::BarrierEffect barrier;
    // A hit larger than the rest: 25 against 10 leaves 0 and not -15, and the effect marks itself
    // finished.
    barrier.capacity = 10;
    barrier.Absorb(25);
    EXPECT_EQ(barrier.capacity, 0);
    EXPECT_TRUE(barrier.finished);
}

TEST_F(BattleWideEffectsTest, TheBarrierGivesThePartyItsMarkAndTakesItBack) {
    game::UnitReactionPlayer& player = GiveReactionPlayer(*party[0]);
    Effects().Add(game::BarrierEffect::kId, std::make_shared<std::int32_t>(50));
    EXPECT_EQ(
        player.firstMarks,
        (std::vector<std::int32_t>{game::GameConstants::GetInt(game::BarrierEffect::kReactionMarkKey)}));
    // Ending the effect has to undo what its start did, and the mark was the only one in the list.
    Effects().Remove(game::BarrierEffect::kId);
    EXPECT_TRUE(player.firstMarks.empty());
}

TEST_F(BattleWideEffectsTest, TheAbsorbedAmountShowsAsAnHpPopupOnlyAfterAnAbsorption) {
    game::BarrierEffect barrier;
    barrier.capacity = 100;
    // Capacity alone shows nothing: an amount must have been absorbed since the last reset, and
    // there must be a unit to show it on.
    EXPECT_EQ(barrier.ShowAbsorbed(party[0].get()), std::nullopt);
    barrier.Absorb(12);
    EXPECT_EQ(barrier.ShowAbsorbed(party[0].get()), std::optional<std::int32_t>(12));
    EXPECT_EQ(barrier.ShowAbsorbed(nullptr), std::nullopt);
    barrier.ResetAbsorbed();
    EXPECT_EQ(barrier.ShowAbsorbed(party[0].get()), std::nullopt);
}

TEST_F(BattleWideEffectsTest, TheBarrierCollectsThePendingTargetsOfAUnit) {
    auto pending = Action(party[0].get(), Command(900, 1));
    pending->targets = {foes[0].get(), foes[1].get()};
    // Still listed among the action's targets, so the barrier itself has to filter it out.
    foes[1]->SetRemoved(true);
    Battle().GetActionQueue().RecordPendingAction(pending);
    game::BarrierEffect barrier;
    // The pending action is found by the parameters of its actor, so another member's parameters
    // must find nothing.
    barrier.CollectPendingTargets(party[1]->GetParameters());
    EXPECT_TRUE(barrier.collectedTargets.empty()) << "the other member has no pending action";
    barrier.CollectPendingTargets(party[0]->GetParameters());
    EXPECT_EQ(barrier.collectedTargets, (std::vector<game::BattleUnit*>{foes[0].get()}))
        << "a unit taken out of the battle is left out";
}

TEST_F(BattleWideEffectsTest, TheTimeStopLiftsOnlyItsOwnFreezesAlsoOnAFreshObject) {
    int otherOwner = 0;
    // Frozen before the time stop, so this unit ends up with freezes from two owners, keyed by
    // address.
    system->FreezeGauge(*party[0], &otherOwner);
    ASSERT_TRUE(Effects().Add(game::TimeStopEffect::kId, nullptr));
    for (auto& unit : party)
        EXPECT_TRUE(system->IsFrozen(*unit));
    for (auto& unit : foes)
        EXPECT_TRUE(system->IsFrozen(*unit));
    const float before = system->GetGauge(*party[1]);
    // The attempt to add 10 has to be ignored, not stored until the freeze ends.
    system->SetGauge(*party[1], before + 10.0f);
    EXPECT_EQ(system->GetGauge(*party[1]), before) << "a frozen gauge keeps its value";

    // The object that lifts the freezes is not the one that set them, so both must use the same
    // owner key. A key tied to one object would leave the units frozen.
    Effects().Remove(game::TimeStopEffect::kId);  // ends a fresh object of the effect
    EXPECT_TRUE(system->IsFrozen(*party[0])) << "another owner's freeze stays";
    // Starts at 1 because the first member is still held by the other owner.
    for (std::size_t i = 1; i < party.size(); ++i)
        EXPECT_FALSE(system->IsFrozen(*party[i]));
    for (auto& unit : foes)
        EXPECT_FALSE(system->IsFrozen(*unit));
}

}  // namespace

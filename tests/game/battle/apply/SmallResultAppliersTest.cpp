/*
 * Exercises four small result appliers on the sample battle: one that shows numbers as recoveries,
 * two that miss only a foe that is immune, and one that appends a fixed condition. Make binds an
 * applier to an action with result maps of its own; a test then puts a result in by hand and calls
 * ShowFirst, asks IsEvaded, or runs Prepare followed by Start and counts the target's conditions.
 * The fixture's actions list keeps the bound actions alive for the whole test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "game/battle/apply/ConditionGuardResultApplier.h"
#include "game/battle/apply/ConditionQueryGuardResultApplier.h"
#include "game/battle/apply/FixedConditionResultApplier.h"
#include "game/battle/apply/HealDisplayResultApplier.h"
#include "game/battle/apply/ResultTableTestSupport.h"
#include "game/battle/tasks/BattleActionTaskFactory.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace {

using game::BasicActionResult;
using game::ConditionGuardResultApplier;
using game::ConditionQueryGuardResultApplier;
using game::FixedConditionResultApplier;
using game::HealDisplayResultApplier;

// The sample battle with an applier of one of the small kinds bound to a party member's action.
class SmallResultAppliersTest : public time_test::TimeSystemTest {
protected:
    // Only parameter A can be chosen; B and C are 0 and the kind is the applier's own. Each call
    // hands over two new result maps, so appliers made in one test do not see each other's
    // results.
    template <class Applier>
    std::unique_ptr<Applier> Make(game::BattleUnit* actor, const game::MasterRecord* command,
                                  std::vector<game::BattleUnit*> targets, int a = 0) {
        // The action is stored first, since Setup gets a reference to it and the applier is used
        // after Make has returned.
        actions.push_back(Action(actor, command));
        actions.back()->targets = std::move(targets);
        auto applier = std::make_unique<Applier>();
        applier->Setup(*actions.back(), std::make_shared<game::ActionResultHandler::ResultMap>(),
                       std::make_shared<game::ActionResultHandler::ResultMap>());
        applier->SetValues(a, 0, 0, Applier::kKind);
        return applier;
    }

    std::vector<std::shared_ptr<game::BattleAction>> actions;
};

TEST_F(SmallResultAppliersTest, TheFactoryGivesEachKindItsApplier) {
    game::BattleActionTaskFactory factory;
    // The null pointer is never followed; its type alone tells the lambda which class and kind to
    // test.
    const auto is = [&factory]<class T>(T*) {
        return dynamic_cast<T*>(factory.CreateEffectEntry(T::kKind).get()) != nullptr;
    };
    EXPECT_TRUE(is(static_cast<HealDisplayResultApplier*>(nullptr)));
    EXPECT_TRUE(is(static_cast<ConditionGuardResultApplier*>(nullptr)));
    EXPECT_TRUE(is(static_cast<ConditionQueryGuardResultApplier*>(nullptr)));
    EXPECT_TRUE(is(static_cast<FixedConditionResultApplier*>(nullptr)));
    // dynamic_cast also accepts a derived class, so the checks above alone would not show that the
    // plain guard's kind gives something other than the query guard.
    EXPECT_EQ(dynamic_cast<ConditionQueryGuardResultApplier*>(
                  factory.CreateEffectEntry(ConditionGuardResultApplier::kKind).get()),
              nullptr);
}

TEST_F(SmallResultAppliersTest, HealDisplayShowsEveryMainNumberAsARecoveryAndStaysSilentAtZero) {
    struct Case {
        int value;
        int status;
        bool shown;
        bool heal;
    };
    // The heal flag follows the sign of the value and not the status: 30 under Hit and 25 under
    // Recovery are both recoveries, -12 keeps its sign but is not marked as one, and 0 gives no
    // popup.
    for (const Case& c :
         {Case{30, BasicActionResult::Hit, true, true}, Case{0, BasicActionResult::Hit, false, false},
          Case{-12, BasicActionResult::Hit, true, false},
          Case{25, BasicActionResult::Recovery, true, true}}) {
        auto applier = Make<HealDisplayResultApplier>(party[0].get(), nullptr, {foes[0].get()});
        // With the result put in by hand no handler or formula has to run, which is why a null
        // command is enough.
        apply_test::PutResult(*applier, foes[0].get(), c.value, c.status);
        applier->ShowFirst();
        ASSERT_EQ(applier->GetPopups().size(), c.shown ? 1u : 0u) << "value " << c.value;
        if (!c.shown)
            continue;
        EXPECT_EQ(applier->GetPopups()[0]->value, c.value);
        EXPECT_EQ(applier->GetPopups()[0]->heal, c.heal) << "value " << c.value;
    }
}

TEST_F(SmallResultAppliersTest, TheConditionGuardMissesOnlyAnImmuneFoe) {
    // An evasion state (int 18 = 2) makes the standard applier miss; the guard ignores it.
    auto evading = master_test::MakeRecord<game::ConditionRecord>({{0, 900}, {1, 900}, {18, 2}});
    game::BattleUnit* rat = foes[0].get();
    rat->GetParameters()->Conditions().push_back(evading.get());
    auto command = master_test::MakeRecord<game::AbilityRecord>({{0, 700}, {23, 1}});
    // Besides its id this record sets only column 37, and that is what both guards take as
    // immunity.
    auto immuneRecord = master_test::MakeRecord<game::EnemyRecord>({{0, 901}, {37, 1}});
    game::EnemyBattleUnit immune(immuneRecord.get(), std::make_unique<game::BattleUnitStatus>());

    game::EffectHandler handler;
    game::StandardResultApplier standard;
    auto guard = Make<ConditionGuardResultApplier>(party[0].get(), command.get(), {rat, &immune});
    auto query = Make<ConditionQueryGuardResultApplier>(party[0].get(), command.get(), {rat, &immune});
    for (game::StandardResultApplier* applier :
         std::vector<game::StandardResultApplier*>{guard.get(), query.get()}) {
        EXPECT_FALSE(applier->IsEvaded(handler, rat)) << "an evading foe that is not immune is hit";
        EXPECT_FALSE(applier->IsEvaded(handler, party[1].get()));
        EXPECT_TRUE(applier->IsEvaded(handler, &immune));
    }
    actions.push_back(Action(party[0].get(), command.get()));
    // Null maps do here, as IsEvaded is the only question asked and no result is stored.
    standard.Setup(*actions.back(), nullptr, nullptr);
    EXPECT_TRUE(standard.IsEvaded(handler, rat)) << "the standard applier would have missed it";
}

TEST_F(SmallResultAppliersTest, TheFixedConditionIsAppendedToEveryTargetEvenWhenHeld) {
    RunAsVariant6WithItsTasks();
    // The sample's first record of the key is the Kiln Sprite's warmth (620); a record of the key put
    // after it is not the one found.
    master_test::PutRecord<game::ConditionRecord>(
        {{0, 950}, {1, FixedConditionResultApplier::kConditionKey}});
    const game::ConditionRecord* fixed = FixedConditionResultApplier::FindFixedCondition();
    ASSERT_NE(fixed, nullptr);
    // Record 950 has the same key, so finding 620 shows that the search stops at the first match.
    ASSERT_EQ(fixed->GetId(), 620);
    game::BattleUnit* holder = foes[0].get();
    game::BattleUnit* other = party[1].get();
    holder->GetParameters()->Conditions().push_back(fixed);
    const std::size_t before = other->GetParameters()->Conditions().size();

    auto applier = Make<FixedConditionResultApplier>(party[0].get(), nullptr, {holder, other});
    // Prepare makes the results and Start appends the condition. The holder goes from one copy to
    // two, the other target from before to before + 1.
    applier->Prepare();
    EXPECT_EQ(applier->GetResults()->size(), 2u) << "one result per target";
    applier->Start();
    const auto& held = holder->GetParameters()->Conditions();
    EXPECT_EQ(std::count(held.begin(), held.end(), fixed), 2) << "a holder gets a second copy";
    EXPECT_EQ(other->GetParameters()->Conditions().size(), before + 1);
}

TEST_F(SmallResultAppliersTest, WithoutAConditionOfTheKeyNothingIsAppended) {
    RunAsVariant6WithItsTasks();
    // The sample's one record of the key, the Kiln Sprite's warmth (620), given another condition id.
    master_test::PutRecord<game::ConditionRecord>({{0, 620}, {1, 0}});
    // Putting a record with id 620 replaces the sample's own, so no record has the key any more
    // and the lookup gives null.
    ASSERT_EQ(FixedConditionResultApplier::FindFixedCondition(), nullptr);
    game::BattleUnit* target = foes[0].get();
    const std::size_t before = target->GetParameters()->Conditions().size();
    auto applier = Make<FixedConditionResultApplier>(party[0].get(), nullptr, {target});
    applier->Prepare();
    applier->Start();
    EXPECT_EQ(target->GetParameters()->Conditions().size(), before);
}

}  // namespace

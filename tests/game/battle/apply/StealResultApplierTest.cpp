/*
 * Checks thefts in both directions: a party member takes an item from a foe, a foe takes money
 * from the party. TrySteal decides the attempt and returns an outcome with a code, an item and a
 * sum; CollectSpoils then hands the spoils over, and GetOutcomeText names the message that
 * MessageTable turns into words. The outcome also depends on state outside the applier: the
 * battle's counters of robbed foes, the random generator and the party's money. The tests
 * therefore clear, seed or set these before the attempts that need it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/math/Random.h"
#include "game/battle/apply/StealOutcome.h"
#include "game/battle/apply/StealResultApplier.h"
#include "game/battle/core/BattleCounterTable.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/EnemyItemCounters.h"
#include "game/battle/tasks/BattleActionTaskFactory.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/MessageTable.h"

namespace {

using game::StealOutcome;
using game::StealResultApplier;

// The sample battle with its message tables and foes of the test's own monster records: 77 carries the
// clearwater (catalogue 3) as its rare item and the mana draught (2) as its common one, 78 carries nothing,
// 79 an item id no catalogue record has.
class StealResultApplierTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        TimeSystemTest::SetUp();
        messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        messages->Reset();
        const eng::Coroutine load = messages->StartCoroutine(messages->LoadRoutine());
        // The tables load in a coroutine, so the host has to run until it finishes; the 30 bounds
        // the wait.
        ASSERT_TRUE(host.RunUntil([&] { return load.IsFinished(); }, 30));
        // Column 56 is the common item and column 57 the rare one; 78 leaves both unset and 79
        // sets only the common.
        master_test::PutRecord<game::EnemyRecord>({{0, 77}, {56, 2}, {57, 3}});
        master_test::PutRecord<game::EnemyRecord>({{0, 78}});
        master_test::PutRecord<game::EnemyRecord>({{0, 79}, {56, 9999}});
    }

    // Makes a new unit on each call, even for a monster and slot used before, and does not add it
    // to the roster. The reference stays good when made grows, as the units live on the heap.
    game::EnemyBattleUnit& Foe(int monsterId, int slot = 0) {
        made.push_back(std::make_unique<game::EnemyBattleUnit>(data->Get<game::EnemyRecord>(monsterId),
                                                               std::make_unique<game::BattleUnitStatus>()));
        made.back()->SetSlotIndex(slot);
        return *made.back();
    }

    // The first seed whose 256-draw is below (or, for rare false, at or above) the rare chance.
    static unsigned SeedFor(bool rare) {
        // The search itself draws once after each seeding, so the generator is left one draw on; a
        // caller must seed again with the returned value to get that draw.
        for (unsigned seed = 1;; ++seed) {
            eng::Random::InitState(seed);
            if ((game::RandomUtil::Range(StealResultApplier::kRareRange) < StealResultApplier::kRareChance) ==
                rare)
                return seed;
        }
    }

    game::MessageTable* messages = nullptr;
    std::vector<std::unique_ptr<game::EnemyBattleUnit>> made;
};

TEST_F(StealResultApplierTest, AFoeGivesItsRareItemBelowThirtyTwoItsCommonOneElseAndOnlyOncePerBattle) {
    for (const auto& [rare, itemId] : {std::pair{true, 3}, std::pair{false, 2}}) {
        // Both passes use monster 77 on slot 2, so without the clearing the second would find the
        // foe robbed by the first.
        Battle().GetEnemyItemCounters().Clear();
        game::EnemyBattleUnit& foe = Foe(77, 2);
        eng::Random::InitState(SeedFor(rare));
        const auto outcome = StealResultApplier::TrySteal(true, party[0].get(), &foe);
        ASSERT_EQ(outcome->code, StealOutcome::kStolen) << "rare " << rare;
        ASSERT_NE(outcome->item, nullptr);
        EXPECT_EQ(outcome->item->GetId(), itemId) << "rare " << rare;
        EXPECT_EQ(outcome->money, 0);
        // 77 x 100 + 2 gives 7702; the call answers true for a key already counted up to 1.
        EXPECT_TRUE(Battle().GetEnemyItemCounters().TryCountUpTo(7702, 1)) << "keyed by monster x 100 + slot";

        // A robbed foe is told as such whether canSteal is true or false, so being robbed outranks
        // a miss.
        EXPECT_EQ(StealResultApplier::TrySteal(true, party[0].get(), &foe)->code,
                  StealOutcome::kAlreadyRobbed);
        EXPECT_EQ(StealResultApplier::TrySteal(false, party[0].get(), &foe)->code,
                  StealOutcome::kAlreadyRobbed);
    }

    // What the take is handed: the battle's stock and the items the party gets at the end.
    Battle().GetEnemyItemCounters().Clear();
    eng::Random::InitState(SeedFor(false));
    const auto outcome = StealResultApplier::TrySteal(true, party[0].get(), &Foe(77));
    // One call fills both places, and the grant is a pair of item id and number: item 2, one of
    // it.
    StealResultApplier::CollectSpoils(outcome.get(), party[0].get());
    EXPECT_NE(Battle().GetCounterTable().FindStockItem(2), nullptr);
    const auto& granted = Battle().GetCounterTable().GetGrantedItems();
    ASSERT_FALSE(granted.empty());
    EXPECT_EQ(granted.back(), std::make_pair(2, 1));
    EXPECT_EQ(messages->Get(StealResultApplier::GetOutcomeText(outcome.get())), "Taken: Mana Draught!");
}

TEST_F(StealResultApplierTest, AnAttemptThatTakesNothingSaysWhy) {
    struct Case {
        const char* what;
        bool canSteal;
        int monsterId;
        int code;
        bool robbed;
    };
    // The second case shows that having nothing to take outranks a miss. The last shows that a
    // failed attempt can still use the foe up: its item 9999 is not in the catalogue, the code is
    // kFailed, and the counter stands at 1 anyway.
    for (const Case& c : {
             Case{"a foe that carries nothing", true, 78, StealOutcome::kNothingToSteal, false},
             Case{"a missed foe that carries nothing", false, 78, StealOutcome::kNothingToSteal, false},
             Case{"a missed foe with an item", false, 77, StealOutcome::kFailed, false},
             Case{"an item without a catalogue record, the foe robbed all the same", true, 79,
                  StealOutcome::kFailed, true},
         }) {
        Battle().GetEnemyItemCounters().Clear();
        eng::Random::InitState(SeedFor(false));
        const auto outcome = StealResultApplier::TrySteal(c.canSteal, party[0].get(), &Foe(c.monsterId));
        EXPECT_EQ(outcome->code, c.code) << c.what;
        EXPECT_EQ(Battle().GetEnemyItemCounters().TryCountUpTo(c.monsterId * 100, 1), c.robbed) << c.what;
        StealResultApplier::CollectSpoils(outcome.get(), party[0].get());
        EXPECT_TRUE(Battle().GetCounterTable().GetGrantedItems().empty()) << c.what;
    }
    EXPECT_EQ(StealResultApplier::TrySteal(true, party[0].get(), party[1].get())->code, StealOutcome::kFailed)
        << "a party member takes nothing from another";
    EXPECT_EQ(messages->Get(StealResultApplier::GetOutcomeText(
                  StealResultApplier::TrySteal(true, party[0].get(), &Foe(78)).get())),
              "There is nothing left to take.");
    EXPECT_TRUE(StealResultApplier::GetOutcomeText(nullptr).empty());
}

TEST_F(StealResultApplierTest, AFoeTakesThePartysMoneyUpToTheCapAndKeepsCountOfIt) {
    struct Case {
        int money;
        int taken;
        int code;
    };
    // The cap is 8724: of 10000 the party keeps 1276, of 500 nothing, and with 0 there is nothing
    // to take.
    for (const Case& c : {Case{10000, 8724, StealOutcome::kStolen}, Case{500, 500, StealOutcome::kStolen},
                          Case{0, 0, StealOutcome::kNothingToSteal}}) {
        game::UserDataManager::Instance().SetMoney(c.money);
        game::EnemyBattleUnit& thief = Foe(78);
        const auto outcome = StealResultApplier::TrySteal(true, &thief, party[0].get());
        EXPECT_EQ(outcome->code, c.code) << c.money;
        EXPECT_EQ(outcome->money, c.taken) << c.money;
        // TrySteal has already lowered the party's money at this point; CollectSpoils below puts
        // the sum on the thief.
        EXPECT_EQ(game::UserDataManager::Instance().GetMoney(), c.money - c.taken) << "spent at once";
        StealResultApplier::CollectSpoils(outcome.get(), &thief);
        EXPECT_EQ(thief.stolenMoney, c.taken) << c.money;
    }
    game::UserDataManager::Instance().SetMoney(10000);
    const auto outcome = StealResultApplier::TrySteal(true, &Foe(78), party[0].get());
    EXPECT_EQ(messages->Get(StealResultApplier::GetOutcomeText(outcome.get())), "8724 gold was taken!");
    EXPECT_TRUE(Battle().GetCounterTable().GetGrantedItems().empty()) << "money is no item";
}

TEST_F(StealResultApplierTest, ASecondTryOnTheSameFoeAndSlotFindsItRobbedUnderItsKey) {
    master_test::PutRecord<game::EnemyRecord>({{0, 12}, {56, 2}});
    eng::Random::InitState(SeedFor(false));
    // Each Foe call makes a separate unit, so the second attempt can know of the first only
    // through the battle's counter: 12 x 100 + 3 is 1203 for both, while slot 4 gives 1204.
    EXPECT_EQ(StealResultApplier::TrySteal(true, party[0].get(), &Foe(12, 3))->code, StealOutcome::kStolen);
    EXPECT_TRUE(Battle().GetEnemyItemCounters().TryCountUpTo(1203, 1));
    EXPECT_EQ(StealResultApplier::TrySteal(true, party[0].get(), &Foe(12, 3))->code,
              StealOutcome::kAlreadyRobbed);
    EXPECT_EQ(StealResultApplier::TrySteal(true, party[0].get(), &Foe(12, 4))->code, StealOutcome::kStolen)
        << "another slot is another foe";
}

TEST_F(StealResultApplierTest, ATakeAtTheStocksLimitTellsAFailureAndTheApplierWaitsOnlyForAMessage) {
    EXPECT_NE(dynamic_cast<StealResultApplier*>(game::BattleActionTaskFactory().CreateEffectEntry(52).get()),
              nullptr);
    // The outcome is filled by hand with a real item, so the failure text and the empty grant list
    // follow from the code alone.
    StealOutcome atLimit;
    atLimit.code = StealOutcome::kStolenAtLimit;
    atLimit.item = data->Get<game::ContentRecord>(2);
    EXPECT_EQ(messages->Get(StealResultApplier::GetOutcomeText(&atLimit)), "Nothing could be taken.")
        << "nothing was handed over";
    StealResultApplier::CollectSpoils(&atLimit, party[0].get());
    EXPECT_TRUE(Battle().GetCounterTable().GetGrantedItems().empty());

    StealResultApplier silent;
    silent.ShowAllResults();
    EXPECT_TRUE(silent.IsDone()) << "no outcome, no message: done on the first wait";
}

}  // namespace

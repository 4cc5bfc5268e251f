/*
 * Exercises how a battle action's results are worked out, stored and applied, from effect-set rows
 * through handlers and appliers to hit points, popups and reacting behaviours. Tests put small
 * master records into shared tables, build an action on fixture units and bind it with a result
 * table through Setup. Scripted subclasses feed queued results into the real appliers, so expected
 * numbers follow from the test rather than from the game's formulas. The compute step has to run
 * before the apply and show steps, which work from what it left behind. Other tests cover target
 * resolution, the damage tracker and the calculation records.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/math/Random.h"
#include "game/battle/apply/EffectHandlers.h"
#include "game/battle/apply/StandardResultApplier.h"
#include "game/battle/apply/ValuePopupResultHandler.h"
#include "game/battle/core/ActionTaskProvider.h"
#include "game/battle/core/BattleController.h"
#include "game/battle/core/BattleDamageTracker.h"
#include "game/battle/core/BattleEffectRegistry.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleModeAdapter.h"
#include "game/battle/core/BattleUnitManager.h"
#include "game/battle/core/BattleVariantRegistries.h"
#include "game/battle/core/BattleWideEffect.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/effects/BattleActionFactory.h"
#include "game/battle/formulas/BattleFormulaRules.h"
#include "game/battle/formulas/BattleRulesRegistry.h"
#include "game/battle/tasks/BattleActionTaskFactory.h"
#include "game/battle/time/BattleImplementations.h"
#include "game/battle/time/DefaultBattleRules.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/ConditionBehaviour612.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/core/RandomUtil.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/data/hooks/VariantTypes.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/DataNotFoundException.h"
#include "game/data/master/EffectKindRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/ProgressEntry.h"
#include "game/data/master/RecordDictionary.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/CalcInfo.h"
#include "game/state/owned/CharacterParameter.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/debug/SharedContext.h"

namespace {

using game::BasicActionResult;

using master_test::PutRecord;

// The sample battle in build variant 6 with the variant's task factory, and effect tables made to measure:
// effect kind records 901 (kind 1), 902 (kind 60, which has no applier) and 903 (kind 5).
class ResultApplicationTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        TimeSystemTest::SetUp();
        RunAsVariant6WithItsTasks();
        // Effect sets refer to these rows by id, while handlers and appliers report the kind from
        // column 1. A set entry naming 903 therefore gives a handler whose GetKind() is 5.
        PutRecord<game::EffectKindRecord>({{0, 901}, {1, 1}});
        PutRecord<game::EffectKindRecord>({{0, 902}, {1, 60}});
        PutRecord<game::EffectKindRecord>({{0, 903}, {1, 5}});
    }

    // Builds a result with sub value 0 that carries no records. The third argument of Set is that
    // sub value; the hit-effect test needs another value there and so fills its result by hand
    // instead of calling this helper.
    static BasicActionResult Result(int value, int kind) {
        BasicActionResult result;
        // The null pointer is given a type through this variable, so the call to Set passes a
        // records pointer and not a bare null or zero.
        const game::ActionResult::Records* none = nullptr;
        result.Set(value, kind, 0, none, false);
        return result;
    }
};

// The entries of an effect set sit four columns apart: the effect ids are in columns 1, 5 and 9,
// with parameter A in the column after each id. Set 801 thus holds effect 901 with A 7 in entry 1,
// nothing in entry 2, and effect 903 with A 4 in entry 3.
TEST_F(ResultApplicationTest, EffectSetsGiveHandlersAndAppliersEntryByEntry) {
    // Set 801: entry 2 has effect id 0, entry 3 a positive id.
    PutRecord<game::EffectSetRecord>({{0, 801}, {1, 901}, {2, 7}, {5, 0}, {9, 903}, {10, 4}});
    // The empty second entry leaves no gap in the returned list: entry 3 comes back at index 1, so
    // an index in the list is not the entry number of the set.
    auto handlers = game::ActionTaskProvider::CreateEffectHandlers(801, 4);
    ASSERT_EQ(handlers.size(), 2u);
    EXPECT_EQ(handlers[0]->GetKind(), 1);
    EXPECT_EQ(handlers[0]->GetParameterA(), 7);
    EXPECT_EQ(handlers[1]->GetKind(), 5);
    EXPECT_EQ(handlers[1]->GetParameterA(), 4);
    for (const auto& handler : handlers)
        EXPECT_EQ(handler->GetTargetType(), 4) << "the target type reaches every handler";

    // A kind without an applier leaves its entry out.
    PutRecord<game::EffectSetRecord>({{0, 802}, {1, 902}, {5, 901}});
    // Effect 902 is a valid record of kind 60, so the lookup succeeds, and it is the applier
    // creation that yields nothing. The list holds one applier, that of entry 2, and no null
    // placeholder for entry 1.
    auto appliers = game::ActionTaskProvider::GetResultAppliers(802);
    ASSERT_EQ(appliers.size(), 1u);
    EXPECT_EQ(appliers[0]->GetKind(), 1);

    // Entry 2 with id -1 is read by the applier lookup, so its record must exist; entry 3 with id 0 is not.
    PutRecord<game::EffectSetRecord>({{0, 803}, {1, 901}, {5, -1}, {9, 0}});
    // The two lookups treat a negative id differently. The applier lookup passes over 0 but looks
    // up -1 and fails, while handler creation takes up positive ids and so returns one handler for
    // the same set.
    EXPECT_THROW(game::ActionTaskProvider::GetResultAppliers(803), game::DataNotFoundException);
    EXPECT_EQ(game::ActionTaskProvider::CreateEffectHandlers(803, 3).size(), 1u) << "handlers skip it";

    // A set or an effect the tables lack is a data error naming the id; set id 0 names no set.
    try {
        // The exception is caught by hand because the text of its message is checked too: it has
        // to contain the id 899, so that a data error can be traced to its row.
        game::ActionTaskProvider::CreateEffectHandlers(899, 3);
        FAIL() << "no set 899";
    } catch (const game::DataNotFoundException& error) {
        EXPECT_NE(std::string(error.what()).find("899"), std::string::npos);
    }
    // Set 804 itself exists, so the error here comes from the second lookup, that of effect 777
    // named in its first entry.
    PutRecord<game::EffectSetRecord>({{0, 804}, {1, 777}});
    EXPECT_THROW(game::ActionTaskProvider::CreateEffectHandlers(804, 3), game::DataNotFoundException);
    EXPECT_TRUE(game::ActionTaskProvider::GetResultAppliers(0).empty());

    // The arguments run kind, parameters A, B and C, target type, and last the extra value. The
    // numbers 1 to 4 differ so that a swapped pair would show: C has to be 3 and the target type
    // 4.
    auto extra = game::EffectHandlerFactory::CreateWithExtra(5, 1, 2, 3, 4, 99);
    EXPECT_EQ(extra->GetKind(), 5);
    EXPECT_EQ(extra->GetParameterC(), 3);
    EXPECT_EQ(extra->GetTargetType(), 4);
}

// Walks the whole effect-set table and resolves each set below 800 through both lookups. It
// asserts nothing about the results, just that no set names an effect without a record, since
// either lookup throws on that.
TEST_F(ResultApplicationTest, EveryEffectSetOfTheSampleResolves) {
    for (const game::EffectSetRecord& set : *game::RecordLookup::All<game::EffectSetRecord>()) {
        // Ids from 800 up are those the tests use for their own rows. Some of these, such as 803
        // and 804, name effects without a record on purpose and would fail this sweep.
        if (set.GetId() >= 800)
            continue;
        EXPECT_NO_THROW(game::ActionTaskProvider::GetResultAppliers(set.GetId())) << set.GetId();
        EXPECT_NO_THROW(game::ActionTaskProvider::CreateEffectHandlers(set.GetId(), 3)) << set.GetId();
    }
}

// A handler whose calculation hands back a result the test sets.
struct FixedHandler : game::EffectHandler {
    // What the next calculation hands back. It is read at each Calculate, so a test can change it
    // and call Setup again on the same handler.
    BasicActionResult next;
    // The actor's share, when the handler offers one (a drain).
    int share = 0;
    // Setup reaches this and then adjusts the stored result by the target's state. Result() may
    // therefore differ from what was set here: a recovery of 120 can come out as a miss or as
    // -120.
    void Calculate(game::CharacterParameter*, game::CharacterParameter*, const game::MasterRecord*,
                   const game::OwnedItem*) override {
        SetResult(next);
        // With a share of 0 no secondary result is set at all, so the applier has nothing to enter
        // for the actor. Otherwise a fresh object is made for each calculation, because its
        // ownership passes to the handler.
        if (share != 0) {
            auto secondary = std::make_unique<BasicActionResult>();
            game::ActionResult::Records none;
            secondary->Set(share, BasicActionResult::Recovery, 0, &none, false);
            SetSecondaryResult(std::move(secondary));
        }
    }
};

// A target status that reports reversed healing whatever conditions it holds, so the reversal can
// be tested without setting up the records that would cause it.
struct ReversingStatus : game::BattleUnitStatus {
    bool IsHealingReversed() const override { return true; }
};

// Follows the changes Setup makes to a freshly calculated result: a recovery turned into a miss, a
// recovery reversed, and a condition lifted from the target by a landing command. It ends with the
// rule that GetResult hands out a copy.
TEST_F(ResultApplicationTest, SetupTurnsRecoveriesIntoMissesOrReversesThem) {
    game::CharacterParameter actor;
    game::CharacterParameter target;
    auto holdsCol17 = master_test::MakeRecord<game::ConditionRecord>({{0, 90}, {1, 90}, {17, 1}});
    // Conditions() holds plain pointers and does not own the records. The unique_ptr made above
    // has to stay alive for as long as the list is read.
    target.Conditions().push_back(static_cast<const game::ConditionRecord*>(holdsCol17.get()));
    FixedHandler handler;
    handler.next = Result(120, BasicActionResult::Recovery);
    handler.Setup(&actor, &target, nullptr, nullptr);
    EXPECT_EQ(handler.Result().GetKind(), BasicActionResult::Miss);
    EXPECT_EQ(handler.Result().GetValue(true), 120) << "the value stays";

    // A reversed recovery (the battle runs in variant 6 and the target reverses healing).
    Battle().SetActive(true);
    // The reversal cases run between SetActive(true) and SetActive(false), as the battle has to be
    // active for them. The flag goes back before the shield part, which does not depend on it.
    ReversingStatus reversing;
    struct Case {
        int value;
        int kind;
        int value2;
    };
    // A recovery of 120 keeps its kind and changes its sign to -120. A recovery of 0 has no sign
    // to turn, so its kind becomes Nullified while the value stays 0.
    for (const Case& c :
         {Case{120, BasicActionResult::Recovery, -120}, Case{0, BasicActionResult::Nullified, 0}}) {
        handler.next = Result(c.value, BasicActionResult::Recovery);
        handler.Setup(&actor, &reversing, nullptr, nullptr);
        EXPECT_EQ(handler.Result().GetKind(), c.kind) << c.value;
        EXPECT_EQ(handler.Result().GetValue(true), c.value2) << c.value;
    }
    // The tracker's own form: a kind-4 result of 0 meeting the reversal test becomes kind 3 with 0.
    BasicActionResult zero = Result(0, BasicActionResult::Recovery);
    // Works on the result in place. The last argument tells whether the result is exempt from the
    // reversal.
    game::BattleDamageTracker::AdjustReversedResult(zero, &actor, &reversing, false);
    EXPECT_EQ(zero.GetKind(), BasicActionResult::Nullified);
    // The assignment inside the call yields a reference to the variable itself, so the tracker is
    // handed the new result of 50 with kind 4, which is Recovery. With the exemption set to true
    // it stays 50 and does not become -50.
    game::BattleDamageTracker::AdjustReversedResult(zero = Result(50, 4), &actor, &reversing, true);
    EXPECT_EQ(zero.GetValue(true), 50) << "an exempt result stays";
    Battle().SetActive(false);

    // A landing command whose int 3 is 1 takes condition 604 off the target.
    const game::ConditionRecord* shield = game::BattleUtility::FindConditionByKey(604);
    auto own604 = master_test::MakeRecord<game::ConditionRecord>({{0, 91}, {1, 604}});
    game::CharacterParameter shielded;
    shielded.Conditions().push_back(
        shield != nullptr ? shield : static_cast<const game::ConditionRecord*>(own604.get()));
    auto lifting = master_test::MakeRecord<game::AbilityRecord>({{0, 500}, {3, 1}});
    // The kind matters here: the condition comes off because the result is a hit. The value 10 is
    // used again below to tell the handler's own result from the copy.
    handler.next = Result(10, BasicActionResult::Hit);
    handler.Setup(&actor, &shielded, lifting.get(), nullptr);
    EXPECT_TRUE(shielded.Conditions().empty());

    // GetResult is a copy.
    auto copy = handler.GetResult();
    // Writing 999 into the copy must not reach the handler, which still answers 10. Code that
    // wants to change the handler's result has to go through SetResult.
    copy->SetValue(999);
    EXPECT_EQ(handler.Result().GetValue(true), 10);
}

TEST_F(ResultApplicationTest, CappedParametersAndTheLevelGate) {
    game::BattleUnitStatus actor;
    // The cap is measured on the actor, not on the target: 300 at most less 220 now leaves room
    // for 80, so a recovery of 500 is cut to 80. At 300 of 300 no room is left and the result
    // becomes Nullified with value 0.
    actor.SetBaseValue(game::ParameterKind::MaxHp, 300);
    actor.SetCurrentHp(220);
    game::CharacterParameter target;
    game::CappedParameterHandler capped;
    capped.SetResult(Result(500, BasicActionResult::Recovery));
    capped.ApplyCap(actor, target);
    EXPECT_EQ(capped.Result().GetValue(true), 80) << "the actor misses 80";
    actor.SetCurrentHp(300);
    capped.SetResult(Result(500, BasicActionResult::Recovery));
    capped.ApplyCap(actor, target);
    EXPECT_EQ(capped.Result().GetKind(), BasicActionResult::Nullified);
    EXPECT_EQ(capped.Result().GetValue(true), 0);

    actor.SetBaseValue(game::ParameterKind::MaxMp, 50);
    // Parameter A 2 turns the handler from HP to MP. A hit is then given the MpDamage kind, so
    // that it is not taken for HP damage, while a recovery keeps its kind.
    capped.SetParameters(2, 0, 0);
    capped.SetResult(Result(20, BasicActionResult::Hit));
    capped.ApplyCap(actor, target);
    EXPECT_EQ(capped.Result().GetKind(), BasicActionResult::MpDamage) << "an MP hit becomes kind 5";
    capped.SetResult(Result(20, BasicActionResult::Recovery));
    capped.ApplyCap(actor, target);
    EXPECT_EQ(capped.Result().GetKind(), BasicActionResult::Recovery);

    // Both limits fit two thirds of the argument rounded down: 30 gives 20, and 10 gives 6 rather
    // than 6.67.
    EXPECT_EQ(game::LevelGatedConditionHandler::LimitFor(30), 20);
    EXPECT_EQ(game::LevelGatedConditionHandler::LimitFor(10), 6);
}

TEST_F(ResultApplicationTest, DamageTrackerAddsDropsOnlyForPartyUnits) {
    auto& tracker = game::BattleDamageTracker::Instance();
    game::BattleUnit& ada = *party[0];
    const int id = ada.GetCharacter()->GetCharacterId();
    // The tracker compares each look with the one before and adds up the drops alone. From 100 to
    // 60 adds 40, the rise to 80 adds nothing and takes nothing back, and from 80 to 50 adds 30,
    // which makes the 70 expected below.
    for (int hp : {100, 60, 80, 50}) {
        ada.GetParameters()->SetBaseValue(game::ParameterKind::MaxHp, 200);
        ada.GetParameters()->SetCurrentHp(hp);
        // The first look has no earlier value to compare with, so it serves as the baseline.
        // Without that rule the distance from the maximum of 200 to 100 would count as lost.
        tracker.TrackHp(&ada);
        if (hp == 100) {
            EXPECT_EQ(tracker.GetHpLost(id), 0) << "the first look adds nothing";
        }
    }
    EXPECT_EQ(tracker.GetHpLost(id), 70);
    foes[0]->GetParameters()->SetCurrentHp(1);
    tracker.TrackHp(foes[0].get());
    tracker.TrackHp(nullptr);
    EXPECT_EQ(tracker.GetHpLost(0), 0) << "a foe and no unit change nothing";
}

// Checks the tracker through its callers rather than by direct calls: the party tick feeds it, and
// both the set-up of a battle and the clean-up at its end empty it.
TEST_F(ResultApplicationTest, ThePartyTickFeedsTheDamageTrackerAndANewBattleStartsItEmpty) {
    auto& tracker = game::BattleDamageTracker::Instance();
    game::BattleUnit& ada = *party[0];
    const int id = ada.GetCharacter()->GetCharacterId();
    ada.GetParameters()->SetBaseValue(game::ParameterKind::MaxHp, 200);
    ada.GetParameters()->SetBaseValue(game::ParameterKind::MaxMp, 50);
    ada.GetParameters()->SetCurrentHp(150);
    ada.GetParameters()->SetCurrentMp(40);
    game::BattleUnitManager& units = Battle().GetUnitManager();
    // The first tick notes 150 HP and 40 MP as the baseline. After the second one the losses are
    // 150 - 110 = 40 HP and 40 - 25 = 15 MP, counted separately.
    units.TickParty();
    ada.GetParameters()->SetCurrentHp(110);
    ada.GetParameters()->SetCurrentMp(25);
    foes[0]->GetParameters()->SetCurrentHp(1);
    units.TickParty();
    EXPECT_EQ(tracker.GetHpLost(id), 40);
    EXPECT_EQ(tracker.GetMpLost(id), 15);

    Battle().Setup(eng::Ref<eng::Object>(scene), nullptr);
    EXPECT_EQ(tracker.GetHpLost(id), 0) << "the next battle starts with nothing lost";

    // Emptying the tracker also drops its baseline, so a first look at 110 HP is needed again
    // before a loss can count. The drop to 100 then gives 10, with nothing left of the earlier 40.
    tracker.TrackHp(&ada);
    ada.GetParameters()->SetCurrentHp(100);
    tracker.TrackHp(&ada);
    ASSERT_EQ(tracker.GetHpLost(id), 10);
    game::BattleModeAdapter adapter{
        eng::Ref<game::BattleController>(scene->AddComponent<game::BattleController>())};
    adapter.EndBattle(false);
    EXPECT_EQ(tracker.GetHpLost(id), 0) << "the battle's clean-up empties the tracker";
}

// A factory whose kind-1 handler misses and whose kind-5 handler counts its set-ups.
int g_secondSetups = 0;
// Counts its calculations in a global, since the chain creates and owns the handler and the test
// has no instance to ask. It sets no result, so what the chain reports can't come from here.
struct CountingHandler : game::EffectHandler {
    void Calculate(game::CharacterParameter*, game::CharacterParameter*, const game::MasterRecord*,
                   const game::OwnedItem*) override {
        ++g_secondSetups;
    }
};
struct ChainFactory : game::BattleActionTaskFactory {
    // Static because the factory is registered by type and created out of the test's reach. The
    // test has to set it before the chain's Setup, which is when the handlers are made.
    static inline int firstKind = BasicActionResult::Miss;
    // Kind 5 gives the counting handler; any other kind gives one that answers value 9 with the
    // chosen kind. Effect 901 is of kind 1 and so becomes the first link, and 903 of kind 5 the
    // second.
    std::unique_ptr<game::EffectHandler> CreateResultEntry(std::int32_t kind) override {
        if (kind == 5)
            return std::make_unique<CountingHandler>();
        auto first = std::make_unique<FixedHandler>();
        game::ActionResult::Records none;
        first->next.Set(9, firstKind, 0, &none, false);
        return first;
    }
};

TEST_F(ResultApplicationTest, TheChainedHandlerSkipsItsSecondEntryAfterAMiss) {
    // Init has to follow Register, so that the registry takes up ChainFactory in place of the task
    // factory the fixture installed. The chain would otherwise run with the real handlers.
    game::VariantTypes<game::ActionTaskFactory>::Register<ChainFactory>();
    game::ActionTaskFactoryRegistry::Instance().Init();
    PutRecord<game::EffectSetRecord>({{0, 806}, {1, 901}, {5, 903}});
    game::CharacterParameter actor;
    game::CharacterParameter target;
    for (int firstKind : {BasicActionResult::Miss, BasicActionResult::Hit}) {
        ChainFactory::firstKind = firstKind;
        g_secondSetups = 0;
        game::ChainedEffectHandler chained;
        chained.SetParameters(806, 0, 0);
        chained.SetTargetType(3);
        // Setup works through set 806 link by link. After a miss it stops, leaving one sub handler
        // and a count of 0; after a hit it sets up the second as well, leaving two and a count of
        // 1. The chain reports the first link's kind in both cases.
        chained.Setup(&actor, &target, nullptr, nullptr);
        EXPECT_EQ(chained.Result().GetKind(), firstKind);
        EXPECT_EQ(g_secondSetups, firstKind == BasicActionResult::Miss ? 0 : 1);
        EXPECT_EQ(chained.GetSubHandlers().size(), firstKind == BasicActionResult::Miss ? 1u : 2u);
    }
    // The chain turns an unknown set into a miss, whereas CreateEffectHandlers throws for one. An
    // action with such a parameter thus fails to land and does not stop the battle.
    game::ChainedEffectHandler unknown;
    unknown.SetParameters(898, 0, 0);
    unknown.Setup(&actor, &target, nullptr, nullptr);
    EXPECT_EQ(unknown.Result().GetKind(), BasicActionResult::Miss) << "no effect set: a miss";
}

// The first seed whose first roll of 1 to 9 is the value.
unsigned SeedRolling(int value) {
    // Tries the seeds in order and restarts the generator for each, so the roll examined is the
    // first one after seeding. The search uses up that roll, which is why the caller has to seed
    // again with the number returned.
    for (unsigned seed = 0; seed < 1000; ++seed) {
        eng::Random::InitState(seed);
        if (game::RandomUtil::RangeInclusiveFrom(1, 9) == value)
            return seed;
    }
    return 0;
}

TEST_F(ResultApplicationTest, RandomRemainingHpLeavesTheRollOrMisses) {
    struct Case {
        int hp;
        int roll;
        int kind;
        int value;
        int left;
    };
    // With 5 HP a roll of 7 would leave more than the target has, so the result is a miss and the
    // 5 HP stay. With 100 HP a roll of 3 becomes a hit for 100 - 3 = 97.
    for (const Case& c :
         {Case{5, 7, BasicActionResult::Miss, 0, 5}, Case{100, 3, BasicActionResult::Hit, 97, 3}}) {
        game::BattleUnitStatus actor;
        game::BattleUnitStatus target;
        target.SetBaseValue(game::ParameterKind::MaxHp, 200);
        target.SetCurrentHp(c.hp);
        game::RandomRemainingHpHandler handler;
        // The seed goes in directly before Setup, which draws the roll. A random draw between the
        // two lines would use up the roll that was searched for.
        eng::Random::InitState(SeedRolling(c.roll));
        handler.Setup(&actor, &target, nullptr, nullptr);
        EXPECT_EQ(handler.Result().GetKind(), c.kind) << c.hp;
        EXPECT_EQ(handler.Result().GetValue(true), c.value) << c.hp;
        if (c.kind != BasicActionResult::Miss)
            handler.Apply();
        EXPECT_EQ(target.GetCurrentHp(), c.left) << c.hp;
    }
}

// The root handler fills the gaps in a result table and leaves alone what is there. The
// value-popup applier, tested further down, replaces such results.
TEST_F(ResultApplicationTest, TheRootKeepsResultsItWasGivenAndRecordsOnlyUnits) {
    auto action = Action(party[0].get(), Command(625, 4));
    action->targets = {foes[0].get(), foes[1].get()};
    auto table = std::make_shared<game::ActionResultHandler::ResultMap>();
    auto given = std::make_shared<BasicActionResult>(Result(77, BasicActionResult::Hit));
    (*table)[foes[0].get()] = given;
    game::ActionResultHandler root;
    root.Setup(*action, table, nullptr);
    root.SetValues(0, 0, 0, 1);
    // The count covers both targets, also the one whose result was given beforehand.
    EXPECT_EQ(root.CalculateAll(), 2);
    // Compares the shared pointers and not the values, so the very object put in has to remain:
    // others may hold on to it.
    EXPECT_EQ((*table)[foes[0].get()], given) << "a result set before stays";
    EXPECT_NE((*table)[foes[1].get()], nullptr);
    // A record without a unit is dropped silently. The empty list also shows that CalculateAll
    // itself leaves no records on the root.
    root.AddRecord(nullptr, std::make_shared<FixedHandler>());
    EXPECT_TRUE(root.GetAllRecords().empty());
    EXPECT_TRUE(root.GetRecords(nullptr).empty());
}

// The value-popup applier with a calculator that hands out queued results and counts its applies, a show
// test that leaves one unit out, popups that stay alive, and a record of the targets applied.
struct ApplyCountingHandler : FixedHandler {
    // Points at the applier's counter and does not own it, so the applier has to outlive its
    // handlers. CreateCalculator sets it before an Apply can run.
    int* applied = nullptr;
    void Apply() override { ++*applied; }
};

// Replaces the points at which the applier reaches outside: the calculation, the show test, the
// work on a target and the popup. The order of the steps and the bookkeeping stay those of the
// real class.
struct ScriptedValueApplier : game::ValuePopupResultHandler {
    std::vector<BasicActionResult> queued;
    std::size_t next = 0;
    int applied = 0;
    const game::BattleUnit* hidden = nullptr;
    std::vector<game::BattleUnit*> appliedTargets;
    std::unique_ptr<game::EffectHandler> CreateCalculator() override {
        auto handler = std::make_unique<ApplyCountingHandler>();
        // Results are dealt out in the order in which calculators are asked for, not by target.
        // Asking for more than were queued throws from at(), so an extra calculation can't go
        // unnoticed.
        handler->next = queued.at(next++);
        handler->applied = &applied;
        return handler;
    }
    bool ShowsValueOf(const game::BattleUnit* unit) const override { return unit != hidden; }
    void ApplyTarget(game::BattleUnit* target) override { appliedTargets.push_back(target); }
    // The popup starts alive and nothing here ends it. A test has to clear the flag itself before
    // the applier can see its popups as gone.
    std::shared_ptr<Popup> CreatePopup(const game::BattleUnit* unit, std::int32_t value, bool styleA,
                                       bool styleB) override {
        return std::make_shared<Popup>(Popup{unit, value, styleA, styleB, true});
    }
};

TEST_F(ResultApplicationTest, TheValuePopupApplierWorksEveryResultOutAfreshAndWaitsForItsPopups) {
    auto action = Action(party[0].get(), Command(625, 4));
    action->targets = {foes[0].get(), foes[1].get(), foes[0].get()};
    auto table = std::make_shared<game::ActionResultHandler::ResultMap>();
    (*table)[foes[1].get()] = std::make_shared<BasicActionResult>(Result(77, BasicActionResult::Hit));
    ScriptedValueApplier applier;
    applier.Setup(*action, table, nullptr);
    applier.queued = {Result(10, BasicActionResult::Hit), Result(20, BasicActionResult::Hit),
                      Result(30, BasicActionResult::Hit)};
    // The queue meets the targets in order: 10 for the first foe, 20 for the second, 30 for the
    // first again. The table has one slot per unit, so the first foe ends with 30 and not 40,
    // while its records keep both calculators.
    EXPECT_EQ(applier.CalculateTargetsPlain(), 3);
    EXPECT_EQ((*table)[foes[1].get()]->GetValue(true), 20) << "unlike the root, a result given before goes";
    EXPECT_EQ((*table)[foes[0].get()]->GetValue(true), 30) << "a target listed twice keeps its last result";
    EXPECT_EQ(applier.GetRecords(foes[0].get()).size(), 2u);

    // Two separate steps: RunRecords calls Apply on the stored calculators, while ApplyAll calls
    // ApplyTarget for each entry of the target list. Both come to 3, as the foe listed twice is
    // worked on twice in either.
    applier.RunRecords();
    EXPECT_EQ(applier.applied, 3) << "each calculator runs once, also a twice-listed target's";
    EXPECT_EQ(applier.ApplyAll(), 3);
    EXPECT_EQ(applier.appliedTargets,
              (std::vector<game::BattleUnit*>{foes[0].get(), foes[1].get(), foes[0].get()}));

    EXPECT_TRUE(applier.ArePopupsGone()) << "no popup yet";
    // The show test is asked before a popup is made. The hidden foe has a result of 20 in the
    // table, yet no popup appears for it, and the one popup shown carries the first foe's last
    // value, 30.
    applier.hidden = foes[1].get();
    applier.ShowValue(foes[0].get());
    applier.ShowValue(foes[1].get());
    ASSERT_EQ(applier.GetPopups().size(), 1u) << "the show test leaves the second foe out";
    EXPECT_EQ(applier.GetPopups()[0]->value, 30);
    EXPECT_FALSE(applier.ArePopupsGone());
    applier.GetPopups()[0]->alive = false;
    EXPECT_TRUE(applier.ArePopupsGone());
    // This member passes the show test but was no target of the action, so the table has no entry
    // for it and the lookup throws.
    EXPECT_THROW(applier.ShowValue(party[1].get()), eng::KeyNotFoundException) << "a unit without a result";

    // Without Setup there is no action to take the targets from, so calculating fails at once with
    // a null reference.
    game::ValuePopupResultHandler unbound;
    EXPECT_THROW(unbound.CalculateTargets(), eng::NullReferenceException);
}

// --- target resolution ----------------------------------------------------------------------------------

struct Redirecting : game::ConditionBehaviour612 {
    // The unit offered as interceptor for any action. It is not owned, and it has to be set before
    // the behaviour is asked, as the list would otherwise hold a null.
    game::BattleUnit* to = nullptr;
    UnitList GetInterceptingUnits(const game::BattleAction&) const override { return {to}; }
};

// Goes through the ways an action can end up with a target it can't use: a fallen foe, a command
// that keeps the fallen, a side with nobody on it, and a party in which the actor alone still
// stands.
TEST_F(ResultApplicationTest, DeadTargetsMoveAndEmptySidesAreNeverIndexed) {
    eng::Random::InitState(7);
    const auto* command = Command(600, 4);
    // A dead foe target moves to the able foe with the lowest slot.
    foes[0]->GetParameters()->SetInactive(true);
    auto action = Action(party[0].get(), command);
    action->targets = {foes[0].get()};
    action->targetType = game::BattleAction::kOneEnemyUnit;
    // ResolveTargets rewrites the target list of the action it is given. The first foe is
    // inactive, so the second takes its place.
    game::BattleActionFactory::ResolveTargets(*action);
    EXPECT_EQ(action->targets, (game::BattleAction::UnitList{foes[1].get()}));

    // Variant 6 command 141 keeps its dead targets.
    const auto* kept = Command(141, 4);
    auto keeping = Action(party[0].get(), kept);
    keeping->targets = {foes[0].get()};
    keeping->targetType = game::BattleAction::kOneEnemyUnit;
    game::BattleActionFactory::ResolveTargets(*keeping);
    EXPECT_EQ(keeping->targets, (game::BattleAction::UnitList{foes[0].get()}));

    // A random pick over an empty side leaves the action without a target.
    auto empty = Action(party[0].get(), command);
    empty->targetType = game::BattleAction::kOneEnemyUnit;
    // Both candidate lists are empty, so a random index has nothing to point at. The pick has to
    // stop before drawing and leave the target list as it was.
    game::BattleActionFactory::PickRandomWhenEmpty(*empty, {}, {});
    EXPECT_TRUE(empty->targets.empty());

    // A party target with no able party member: a party actor targets itself.
    auto self = Action(party[1].get(), command);
    for (auto& unit : party)
        unit->GetParameters()->SetInactive(true);
    // The loop has made the whole party inactive and this brings back the actor alone. Replacing
    // party[0] can therefore end at party[1] and nowhere else.
    party[1]->GetParameters()->SetInactive(false);
    self->targets = {party[0].get()};
    self->targetType = game::BattleAction::kOnePartyUnit;
    game::BattleActionFactory::ReplaceUnableTarget(*self);
    EXPECT_EQ(self->targets, (game::BattleAction::UnitList{party[1].get()}));
}

TEST_F(ResultApplicationTest, AFoeTakenOffTheFieldIsMadeUpForOnItsOwnSide) {
    // A command of scope 1 (the party's Attack), whose own rule answers a target on the other side with the
    // actor's first ally: the removed foe is made up for among the foes, never by a member.
    commands.push_back(master_test::MakeRecord<game::AbilityRecord>({{0, 610}, {4, 4}, {18, 1}}));
    // The fixture's list owns the record. The plain pointer stays good when the list grows later,
    // because growing moves the owners and not the records.
    const game::MasterRecord* attack = commands.back().get();
    foes[0]->MarkRemoved();
    for (const std::int32_t type : {game::BattleAction::kWholeEnemySide, game::BattleAction::kOneEnemyUnit}) {
        auto blow = Action(party[0].get(), attack);
        blow->targets = {foes[0].get()};
        blow->targetType = type;
        game::BattleActionFactory::ResolveTargets(*blow);
        EXPECT_EQ(blow->targets, (game::BattleAction::UnitList{foes[1].get()})) << "type " << type;
        // Finding a replacement changes who is hit and not what kind of targeting the action has,
        // so later steps still see the side or the single unit that was chosen.
        EXPECT_EQ(blow->targetType, type) << "the type the player chose stays";
    }
}

// Two commands that differ in their effect set alone aim at the same fallen member. Column 29 of
// the command names the set, and the kind of its first effect decides whether the fallen target
// may stay.
TEST_F(ResultApplicationTest, ARevivalKeepsItsFallenTargetWhereAnyOtherActionMovesOn) {
    eng::Random::InitState(3);
    // Effect set 805 revives (its first effect of kind 4), set 806 heals (kind 1).
    PutRecord<game::EffectKindRecord>({{0, 904}, {1, 4}});
    PutRecord<game::EffectSetRecord>({{0, 805}, {1, 904}, {2, 25}});
    PutRecord<game::EffectSetRecord>({{0, 806}, {1, 901}, {2, 25}});
    commands.push_back(master_test::MakeRecord<game::AbilityRecord>({{0, 612}, {4, 6}, {29, 805}}));
    const game::MasterRecord* salts = commands.back().get();
    commands.push_back(master_test::MakeRecord<game::AbilityRecord>({{0, 613}, {4, 6}, {29, 806}}));
    const game::MasterRecord* tonic = commands.back().get();
    // The fallen member: 0 HP and a condition of the disabling category.
    auto fallen = master_test::MakeRecord<game::ConditionRecord>({{0, 97}, {1, 1}, {18, 1}});
    // The member is made unable in two ways, by 0 HP and by a held condition. Unlike the tests
    // that call SetInactive, this is the state a revival is meant to find.
    party[1]->GetParameters()->SetCurrentHp(0);
    party[1]->GetParameters()->Conditions().push_back(
        static_cast<const game::ConditionRecord*>(fallen.get()));

    auto revival = Action(party[0].get(), salts);
    revival->targets = {party[1].get()};
    revival->targetType = game::BattleAction::kOnePartyUnit;
    game::BattleActionFactory::ResolveTargets(*revival);
    EXPECT_EQ(revival->targets, (game::BattleAction::UnitList{party[1].get()}));

    auto healing = Action(party[0].get(), tonic);
    healing->targets = {party[1].get()};
    healing->targetType = game::BattleAction::kOnePartyUnit;
    game::BattleActionFactory::ResolveTargets(*healing);
    ASSERT_EQ(healing->targets.size(), 1u);
    EXPECT_NE(healing->targets.front(), party[1].get()) << "a healing moves on to a standing member";
    EXPECT_TRUE(healing->targets.front()->IsPartyUnit());
    // The list points at a record owned by this test, while the party belongs to the fixture.
    // Clearing it here keeps dangling pointers out of the fixture's later work.
    party[1]->GetParameters()->Conditions().clear();
}

TEST_F(ResultApplicationTest, RandomTargetsStayShieldsPassTheActionOnAndCoverPicksTheEarlierAlly) {
    const auto* command = Command(630, 4);
    // Type 7 keeps its random pick while it is able.
    auto random = Action(party[0].get(), command);
    random->targetType = game::BattleAction::kSingleScope;
    // The first call starts from an empty target list and draws the unit. The calls in the loop
    // find that unit still able and must not draw again, which five different seeds would bring to
    // light.
    game::BattleActionFactory::ResolveTargets(*random);
    ASSERT_EQ(random->targets.size(), 1u);
    game::BattleUnit* picked = random->targets.front();
    for (unsigned seed = 0; seed < 5; ++seed) {
        eng::Random::InitState(seed);
        game::BattleActionFactory::ResolveTargets(*random);
        EXPECT_EQ(random->targets, (game::BattleAction::UnitList{picked}));
    }

    // A shielded target (413 without 604): an ally's command moves to the other side, an opponent's onto
    // the actor.
    auto shieldRecord = master_test::MakeRecord<game::ConditionRecord>({{0, 93}, {1, 413}});
    party[1]->GetParameters()->Conditions().push_back(
        static_cast<const game::ConditionRecord*>(shieldRecord.get()));
    auto ally = Action(party[0].get(), command);
    ally->targets = {party[1].get()};
    ally->targetType = game::BattleAction::kOnePartyUnit;
    // Condition 413 turns the command away from the chosen ally. The actor is an ally as well, so
    // the command goes over to a foe, and the ally it was turned away from is noted in
    // shieldedTargets.
    game::BattleActionFactory::ResolveTargets(*ally);
    ASSERT_EQ(ally->targets.size(), 1u);
    EXPECT_FALSE(ally->targets.front()->IsPartyUnit());
    EXPECT_EQ(ally->shieldedTargets, (game::BattleAction::UnitList{party[1].get()}));
    auto opponent = Action(foes[0].get(), command);
    opponent->targets = {party[1].get()};
    opponent->targetType = game::BattleAction::kOnePartyUnit;
    // The same shield met by a foe's command sends it back to the one who gave it. The outcome
    // thus depends on which side the actor stands, not on the shield alone.
    game::BattleActionFactory::ResolveTargets(*opponent);
    EXPECT_EQ(opponent->targets, (game::BattleAction::UnitList{foes[0].get()}));
    // The shield has to go before the cover rule is tested, as the same member is about to serve
    // as a coverer.
    party[1]->GetParameters()->Conditions().clear();

    // Cover rule B: of two covering allies with the same HP the earlier one covers; two targets are never
    // covered.
    auto lowHp = master_test::MakeRecord<game::ConditionRecord>({{0, 94}, {1, 4}});
    auto covering = master_test::MakeRecord<game::ConditionRecord>({{0, 95}, {1, 433}});
    party[0]->GetParameters()->Conditions().push_back(static_cast<const game::ConditionRecord*>(lowHp.get()));
    // Both allies hold the covering condition 433 and stand at 10 HP, so HP can't decide between
    // them. The tie goes to the earlier in party order, party[1].
    for (int i : {1, 2}) {
        party[static_cast<std::size_t>(i)]->GetParameters()->Conditions().push_back(
            static_cast<const game::ConditionRecord*>(covering.get()));
        party[static_cast<std::size_t>(i)]->GetParameters()->SetCurrentHp(10);
    }
    auto blow = Action(foes[0].get(), command);
    blow->targets = {party[0].get()};
    game::BattleActionFactory::ApplyCover(*blow);
    EXPECT_EQ(blow->targets, (game::BattleAction::UnitList{party[1].get()}));
    // Cover replaces the target and keeps the covered unit in linkedUnit, so it is still known for
    // whom the blow was meant.
    EXPECT_EQ(blow->linkedUnit, party[0].get());
    auto wide = Action(foes[0].get(), command);
    wide->targets = {party[0].get(), party[3].get()};
    game::BattleActionFactory::ApplyCover(*wide);
    EXPECT_EQ(wide->targets, (game::BattleAction::UnitList{party[0].get(), party[3].get()}));
}

// Here the cover comes from the tables and not from a condition the member holds: 433 is never put
// into the coverer's own list. The three table lookups at the top have to fit together for the
// trait to be found.
TEST_F(ResultApplicationTest, ACharacterWithTheCoverTraitCoversAWeakenedMember) {
    // The cover trait: condition 433 linked to the group that the character record of a member's progress
    // id names in its int 6.
    const game::OwnedCharacter* coverer = party[2]->GetCharacter();
    // The chain runs from the member's progress id to its character record, from int 6 there to a
    // group, from the group to the table46 row naming condition 950, and from that record to key
    // 433.
    const auto* record = game::RecordLookup::Find<game::CharacterRecord>(coverer->GetProgressId());
    ASSERT_NE(record, nullptr);
    const std::int32_t traitGroup = game::MasterRecord::IntOrZero(record, 6);
    PutRecord<game::ConditionRecord>({{0, 950}, {1, 433}});
    PutRecord<game::Table46Record>({{0, 1}, {1, traitGroup}, {2, 950}});
    auto lowHp = master_test::MakeRecord<game::ConditionRecord>({{0, 94}, {1, 4}});
    auto sealed = master_test::MakeRecord<game::ConditionRecord>({{0, 96}, {1, 96}, {20, 1}});
    const auto* command = Command(631, 4);
    // Returns the whole action, so that a test can read both the new target and the linked unit. A
    // fresh action for each call keeps an earlier cover from showing up in a later check.
    const auto blowOn = [&](game::BattleUnit* target) {
        auto blow = Action(foes[0].get(), command);
        blow->targets = {target};
        game::BattleActionFactory::ApplyCover(*blow);
        return blow;
    };

    // One ally with the trait is enough. A member without it, a foe and an empty list all answer
    // false, so the caller need not check for an empty list first.
    EXPECT_TRUE(game::BattleActionFactory::HasCoverTraitAlly({party[2].get()}));
    EXPECT_FALSE(game::BattleActionFactory::HasCoverTraitAlly({party[1].get(), foes[0].get()}));
    EXPECT_FALSE(game::BattleActionFactory::HasCoverTraitAlly({}));
    // A target at full strength is not covered, a weakened one is, by the member with the trait.
    EXPECT_EQ(blowOn(party[0].get())->targets, (game::BattleAction::UnitList{party[0].get()}));
    // This condition is the sole difference between the two blows: the same attacker, target and
    // coverer give no cover before it and cover after it.
    party[0]->GetParameters()->Conditions().push_back(static_cast<const game::ConditionRecord*>(lowHp.get()));
    auto covered = blowOn(party[0].get());
    EXPECT_EQ(covered->targets, (game::BattleAction::UnitList{party[2].get()}));
    EXPECT_EQ(covered->linkedUnit, party[0].get());
    // A coverer held by a column-20 condition has no trait to offer.
    party[2]->GetParameters()->Conditions().push_back(
        static_cast<const game::ConditionRecord*>(sealed.get()));
    // The seal silences the trait in the query and in the cover itself: the weakened member still
    // holds its condition, but the blow now stays on it.
    EXPECT_FALSE(game::BattleActionFactory::HasCoverTraitAlly({party[2].get()}));
    EXPECT_EQ(blowOn(party[0].get())->targets, (game::BattleAction::UnitList{party[0].get()}));
}

// Rules whose adjustment of an action is counted, so that a test sees when the factory hands an action on.
struct CountingRules final : game::DefaultBattleRules {
    // Mutable because the rules interface makes AdjustAction const, while counting has to change
    // the object.
    mutable int adjusted = 0;
    game::BattleAction& AdjustAction(game::BattleAction& action) const override {
        ++adjusted;
        return action;
    }
};

// An action is handed to the variant's rules for adjustment unless its target is an ally holding a
// condition the query lists. A shield on that ally brings the adjustment back, except when the
// command passes shields.
TEST_F(ResultApplicationTest, AHeldConditionOfTheQueryOrTheRecordKeepsTheActionFromTheVariantsAdjustment) {
    CountingRules rules;
    // The seam refers to a local object, so it is good only while this test runs. The local also
    // lets the test read the counter directly.
    game::BattleSeams::Current().battleObject = [&rules]() -> game::BattleRules* { return &rules; };
    // Query 960 lists conditions 961 and 962; 413 is the shield; query 970 names a condition with no record.
    for (int id : {961, 962})
        PutRecord<game::Table45Record>({{0, id}, {1, 960}, {2, id}});
    // Column 1 of these rows is the query and column 2 the condition it lists. Query 970 lists
    // 979, for which no condition record is put in; the last part of the test relies on that.
    PutRecord<game::Table45Record>({{0, 971}, {1, 970}, {2, 979}});
    for (int id : {961, 962, 413})
        PutRecord<game::ConditionRecord>({{0, id}, {1, id}});
    auto condition = [](int id) { return game::RecordLookup::Find<game::ConditionRecord>(id); };
    auto clear = [this] {
        for (auto& unit : party)
            unit->GetParameters()->Conditions().clear();
        for (auto& unit : foes)
            unit->GetParameters()->Conditions().clear();
    };

    struct Case {
        const char* name;
        bool enemyTarget;
        std::vector<int> held;  // on the (first) target
        int shieldColumn;       // the command's int 22
        bool kept;
    };
    // The cases change one circumstance at a time. Condition 962 in the first and 961 in the next
    // show that any one of the query's conditions will do; column 22 set to 1 is what makes the
    // third differ from the second.
    const std::vector<Case> cases = {
        {"an ally holding a queried condition", false, {962}, 0, true},
        {"the ally also shielded", false, {961, 413}, 0, false},
        {"shielded, but the command passes shields", false, {961, 413}, 1, true},
        {"a foe of the party's actor holding it", true, {961}, 0, false},
        {"nothing queried held", false, {}, 0, false},
    };
    for (const Case& c : cases) {
        // Conditions stay on the units from one case to the next, so both sides are emptied first.
        // A leftover 413 would change the outcome of the case after it.
        clear();
        game::BattleUnit* target =
            c.enemyTarget ? static_cast<game::BattleUnit*>(foes[0].get()) : party[1].get();
        for (int id : c.held)
            target->GetParameters()->Conditions().push_back(condition(id));
        commands.push_back(
            master_test::MakeRecord<game::AbilityRecord>({{0, 700}, {4, 4}, {22, c.shieldColumn}}));
        auto action = Action(party[0].get(), commands.back().get());
        action->targets = {target};
        // The counter runs on over the whole test, so each check looks at the difference: 0 when
        // the action was kept, 1 when the rules saw it.
        const int before = rules.adjusted;
        // Compares addresses: the function has to return the action it was given and not a copy,
        // whichever way the case goes.
        EXPECT_EQ(&game::BattleActionFactory::AdjustUnlessQueriedConditionHeld(*action, 960), action.get())
            << c.name;
        EXPECT_EQ(rules.adjusted - before, c.kept ? 0 : 1) << c.name;
    }

    // The record form: the named record held by an ally keeps the action.
    clear();
    party[1]->GetParameters()->Conditions().push_back(condition(961));
    auto action = Action(party[0].get(), Command(701, 4));
    action->targets = {party[1].get()};
    int before = rules.adjusted;
    // This form takes a condition id directly, where the other takes a query id. The ally holds
    // 961, so the action is kept; it lacks 962, so the next call adds one adjustment.
    game::BattleActionFactory::AdjustUnlessConditionHeld(*action, 961);
    EXPECT_EQ(rules.adjusted, before);
    game::BattleActionFactory::AdjustUnlessConditionHeld(*action, 962);
    EXPECT_EQ(rules.adjusted, before + 1);

    // A queried id the condition table lacks is a data error naming it.
    try {
        game::BattleActionFactory::AdjustUnlessQueriedConditionHeld(*action, 970);
        FAIL() << "condition 979 has no record";
    } catch (const game::DataNotFoundException& error) {
        EXPECT_NE(std::string(error.what()).find("979"), std::string::npos);
    }
    clear();
}

// Two guards step in for one target, and the value of the command is divided between them: 100 in
// column 8 gives each 100 / 2 = 50.
TEST_F(ResultApplicationTest, GuardsShareTheCommandsValue) {
    commands.push_back(master_test::MakeRecord<game::AbilityRecord>({{0, 610}, {4, 4}, {8, 100}}));
    const game::MasterRecord* strong = commands.back().get();
    for (int value : {100, 1}) {
        auto action = Action(foes[0].get(), strong);
        action->targets = {party[0].get()};
        auto first = std::make_shared<Redirecting>();
        first->to = party[1].get();
        auto second = std::make_shared<Redirecting>();
        second->to = party[2].get();
        // Each guard's behaviour names the guard itself as the interceptor. Assigning the whole
        // list also removes what the previous round put there.
        party[1]->ConditionBehaviours() = {first};
        party[2]->ConditionBehaviours() = {second};
        const auto* record = value == 100 ? strong : Command(611, 4);
        // Replaces the action's command in place, so ApplyGuards reads the value of the record
        // chosen for this round.
        action->commands->assign({record});
        ASSERT_TRUE(game::BattleActionFactory::ApplyGuards(*action, {party[1].get(), party[2].get()}));
        EXPECT_EQ(first->GetArmValue(), value == 100 ? 50 : 0);
        EXPECT_EQ(second->GetArmValue(), value == 100 ? 50 : 0);
        EXPECT_EQ(action->guardTargets.size(), 2u);
    }
}

// --- the standard applier -------------------------------------------------------------------------------

// An applier whose handlers answer the results the test queues, and whose popups stay until the test ends
// them.
struct ScriptedApplier : game::StandardResultApplier {
    // Results are dealt out in the order in which handlers are asked for. Running out throws from
    // at(), so the queue also fixes how many handlers a test may cause.
    std::vector<BasicActionResult> queued;
    int share = 0;
    int handlerKind = 0;
    std::unique_ptr<game::EffectHandler> CreateEffectHandler() override {
        auto handler = std::make_unique<FixedHandler>();
        handler->next = queued.at(next++);
        handler->share = share;
        // Some stacking rules ask for the handler's kind, so it can be set apart from the kind of
        // the result. These are two different numbers: a handler of kind 77 may well answer a
        // plain hit.
        handler->SetKind(handlerKind);
        return handler;
    }
    std::shared_ptr<Popup> CreatePopup(const game::BattleUnit* unit, std::int32_t value, bool heal,
                                       bool miss) override {
        return std::make_shared<Popup>(Popup{unit, value, heal, miss, true});
    }
    std::size_t next = 0;
};

TEST_F(ResultApplicationTest, RepeatedHitsAddUpAndEvadedTargetsStayMissed) {
    auto action = Action(party[0].get(), Command(620, 4));
    // Listing a foe twice stands for two hits on it. Each entry is calculated, and results of the
    // same kind are added in the table: 30 + 12 = 42.
    action->targets = {foes[0].get(), foes[0].get()};
    auto table = std::make_shared<game::ActionResultHandler::ResultMap>();
    ScriptedApplier applier;
    applier.Setup(*action, table, std::make_shared<game::ActionResultHandler::ResultMap>());
    applier.queued = {Result(30, 0), Result(12, 0)};
    applier.ComputeAllResults();
    EXPECT_EQ((*table)[foes[0].get()]->GetValue(true), 42);

    // Works on the table that already holds the 42. The queued results are recoveries, a kind that
    // can't be added to a hit, so the entry from before is left as it is.
    ScriptedApplier other;
    other.Setup(*action, table, nullptr);
    other.queued = {Result(5, BasicActionResult::Recovery), Result(5, BasicActionResult::Recovery)};
    other.ComputeAllResults();
    EXPECT_EQ((*table)[foes[0].get()]->GetValue(true), 42) << "another kind leaves the first result";

    // No target and no fallback foe (monster 287): the action stays without a target and nothing fails.
    auto aimless = Action(party[0].get(), Command(628, 4));
    ScriptedApplier idle;
    idle.Setup(*aimless, std::make_shared<game::ActionResultHandler::ResultMap>(), nullptr);
    // Nothing was queued for this applier, so a single handler being created would throw from
    // at(). That it does not throw also shows that no calculation was started.
    EXPECT_NO_THROW(idle.ComputeAllResults());
    EXPECT_TRUE(aimless->targets.empty());

    // Two targets drained by one action: the actor's shares add up in the secondary table.
    auto drain = Action(party[0].get(), Command(626, 4));
    drain->targets = {foes[0].get(), foes[1].get()};
    auto shares = std::make_shared<game::ActionResultHandler::ResultMap>();
    ScriptedApplier draining;
    draining.Setup(*drain, std::make_shared<game::ActionResultHandler::ResultMap>(), shares);
    // The secondary table is keyed by the actor. Each of the two targets yields a share of 6, and
    // both go into the one entry, 6 + 6 = 12.
    draining.queued = {Result(10, 0), Result(10, 0)};
    draining.share = 6;
    draining.ComputeAllResults();
    ASSERT_EQ(shares->size(), 1u);
    EXPECT_EQ((*shares)[party[0].get()]->GetValue(true), 12);

    // A target whose conditions make it evade: a miss of 0, and a second hit passes it by.
    auto evasive = master_test::MakeRecord<game::ConditionRecord>({{0, 92}, {1, 92}, {18, 2}});
    foes[1]->GetParameters()->Conditions().push_back(
        static_cast<const game::ConditionRecord*>(evasive.get()));
    auto missing = Action(party[0].get(), Command(621, 4));
    missing->targets = {foes[1].get(), foes[1].get()};
    auto missTable = std::make_shared<game::ActionResultHandler::ResultMap>();
    ScriptedApplier evaded;
    evaded.Setup(*missing, missTable, nullptr);
    // Two hits of 30 are ready, yet the table ends with a miss of 0: the evasion is decided by the
    // target's condition and not by the handler's answer, and the second hit does not overwrite
    // it.
    evaded.queued = {Result(30, 0), Result(30, 0)};
    const int hpBefore = foes[1]->GetParameters()->GetCurrentHp();
    evaded.ComputeAllResults();
    EXPECT_EQ((*missTable)[foes[1].get()]->GetKind(), BasicActionResult::Miss);
    EXPECT_EQ((*missTable)[foes[1].get()]->GetValue(true), 0);
    evaded.ApplyHandlerEffects();
    EXPECT_EQ(foes[1]->GetParameters()->GetCurrentHp(), hpBefore) << "a miss changes nothing";
}

// A target status that refuses to add up repeated results, whatever the result is. The cases below
// show when the applier takes notice of that answer.
struct NonStackingStatus : game::BattleUnitStatus {
    bool StacksRepeatedResult() const override { return false; }
};

TEST_F(ResultApplicationTest,
       RepeatedHitsOfTheDrainingWeaponAndOnANonStackingTargetKeepTheLatestInVariantSix) {
    // Declared ahead of the items and units that point into it, so the records outlive them within
    // this test.
    std::vector<std::unique_ptr<game::MasterRecord>> records;
    records.push_back(master_test::MakeRecord<game::ContentRecord>({{0, 116}, {2, 2}}));
    const auto* content = static_cast<const game::ContentRecord*>(records.back().get());
    records.push_back(master_test::MakeRecord<game::EquipmentRecord>({{0, 116}}));
    // Slot 1 corresponds to the attackHand of 1 set on each action. The weapon belongs to one
    // member, which is why a foe as actor falls outside its rule.
    party[0]->GetCharacter()->Equipment()[1] = std::make_shared<game::OwnedItem>(
        content, static_cast<const game::EquipmentRecord*>(records.back().get()), 1, nullptr);
    game::EnemyBattleUnit lone(nullptr, std::make_unique<NonStackingStatus>());
    struct Case {
        const char* what;
        int variant;
        int handlerKind;
        int category;
        game::BattleUnit* actor;
        game::BattleUnit* target;
        int stored;
    };
    // Two hits of 30 and 12 give 42 when added and 12 when the latest replaces the first. The
    // latest wins in variant 6 in two ways: handler kind 77 with the weapon in hand and a command
    // of category 4 or 16, or handler kind 34 on a target that refuses stacking. The other rows
    // break one of these conditions and add up.
    const Case cases[] = {
        {"the weapon's own result", 6, 77, 4, party[0].get(), foes[0].get(), 12},
        {"category 16 too", 6, 77, 16, party[0].get(), foes[0].get(), 12},
        {"another category adds up", 6, 77, 3, party[0].get(), foes[0].get(), 42},
        {"another handler adds up", 6, 5, 4, party[0].get(), foes[0].get(), 42},
        {"another variant adds up", 1, 77, 4, party[0].get(), foes[0].get(), 42},
        {"a foe holds no weapon", 6, 77, 4, foes[1].get(), foes[0].get(), 42},
        {"kind 34 on a target that does not stack", 6, 34, 3, foes[1].get(), &lone, 12},
        {"kind 34 on a target that stacks", 6, 34, 3, foes[1].get(), foes[0].get(), 42},
        {"kind 34 in another variant", 1, 34, 3, foes[1].get(), &lone, 42},
        {"another kind on a target that does not stack", 6, 5, 3, foes[1].get(), &lone, 42},
    };
    for (const Case& c : cases) {
        // The variant changes between the rows, so it is set again for each one before its action
        // and applier are made.
        RunAsVariant(c.variant);
        auto action = Action(c.actor, Command(680 + c.category, c.category));
        action->attackHand = 1;
        action->targets = {c.target, c.target};
        auto table = std::make_shared<game::ActionResultHandler::ResultMap>();
        ScriptedApplier applier;
        applier.Setup(*action, table, nullptr);
        applier.handlerKind = c.handlerKind;
        applier.queued = {Result(30, 0), Result(12, 0)};
        applier.ComputeAllResults();
        EXPECT_EQ((*table)[c.target]->GetValue(true), c.stored) << c.what;
    }
}

// Covers which results put up a number, whether it is drawn as healing, and when the display
// counts as over, which takes both the popups and the caption timer into account.
TEST_F(ResultApplicationTest, NumbersShowByKindAndTheDisplayEndsWithThePopups) {
    auto action = Action(party[0].get(), Command(622, 4));
    ScriptedApplier applier;
    applier.Setup(*action, std::make_shared<game::ActionResultHandler::ResultMap>(), nullptr);
    struct Case {
        int value;
        int kind;
        bool shown;
        bool heal;
    };
    // Kind and sign together decide the look. A recovery of 40 shows as healing and a reversed one
    // of -40 does not, while a hit of -40 does. An MP damage of 0 shows nothing, but a miss of 0
    // still gets its popup.
    const Case cases[] = {
        {0, BasicActionResult::MpDamage, false, false}, {40, BasicActionResult::NeverDisplayed, false, false},
        {40, BasicActionResult::Recovery, true, true},  {-40, BasicActionResult::Recovery, true, false},
        {-40, BasicActionResult::Hit, true, true},      {0, BasicActionResult::Miss, true, false}};
    for (const Case& c : cases) {
        const std::size_t before = applier.GetPopups().size();
        applier.ShowNumber(foes[0].get(), c.value, c.kind, false);
        // Popups pile up in the applier over the cases, so the check is on growth by one or none
        // and not on the total.
        ASSERT_EQ(applier.GetPopups().size(), before + (c.shown ? 1 : 0)) << c.value << " " << c.kind;
        if (c.shown) {
            EXPECT_EQ(applier.GetPopups().back()->heal, c.heal) << c.value << " " << c.kind;
        }
    }
    EXPECT_FALSE(applier.IsDisplayFinished()) << "popups are still up";
    for (const auto& popup : applier.GetPopups())
        popup->alive = false;
    EXPECT_TRUE(applier.IsDisplayFinished()) << "a timer never reset has run its time already";
    // The popups are all gone by now, so the timer alone holds the display open.
    applier.ResetDisplayTimer();
    EXPECT_FALSE(applier.IsDisplayFinished()) << "after a caption not before 2 s";
}

// Variant rules whose battle-system rule the test picks.
class BattleSystemRule final : public game::VariantRules {
public:
    // Overrides the one rule the hit effect depends on, so a test can switch it without changing
    // the build variant.
    explicit BattleSystemRule(std::int32_t rule) : rule_(rule) {}
    std::int32_t VariantId() const override { return 0; }
    std::int32_t GetRuleMode3() const override { return rule_; }

private:
    std::int32_t rule_;
};

// A battle-wide effect that counts the passes over the units it is told of.
struct CountingEffect : game::BattleWideEffect {
    // Keeps a reference to the test's counter, since the effect itself is created and owned
    // elsewhere. The counter has to outlive it.
    explicit CountingEffect(int& passes) : passes_(passes) {}
    void OnUnitsProcessed() override { ++passes_; }
    int& passes_;
};

class CountingEffects final : public game::BattleEffectFactoryProvider {
public:
    explicit CountingEffects(int& passes) : passes_(passes) {}
    // Answers for variant 6, the one the fixture runs in, so the registry can find this provider
    // for the current battle.
    std::int32_t GetVariantId() const override { return 6; }
    std::unique_ptr<game::BattleWideEffect> Create(std::int32_t) const override {
        return std::make_unique<CountingEffect>(passes_);
    }

private:
    int& passes_;
};

TEST_F(ResultApplicationTest, BlowsSpawnTheirHitEffectAndTheEffectsSeeTheNumbersShown) {
    int passes = 0;
    game::VariantTypes<game::BattleEffectFactoryProvider>::Register(
        [&passes] { return std::make_unique<CountingEffects>(passes); });
    // The provider has to be registered and the registry initialised before the effect is added.
    // Add asks for effect 2, and the provider answers any id with the counting effect.
    game::BattleEffectFactoryRegistry::Instance().Init();
    ASSERT_TRUE(Battle().GetEffectRegistry().Add(2, nullptr));

    eng::GameObject* actorView = eng::GameObject::Create("actor view");
    eng::GameObject* targetView = eng::GameObject::Create("target view");
    // The views are what the effect is spawned between: the actor's is expected as its origin and
    // the target's as its end.
    party[0]->SetView(eng::Ref<eng::Object>(actorView));
    foes[0]->SetView(eng::Ref<eng::Object>(targetView));
    struct Spawn {
        std::int32_t value;
        eng::GameObject* from;
        eng::GameObject* to;
    };
    std::vector<Spawn> spawned;
    // Takes the place of the real spawning: it notes what was asked for and returns an object the
    // applier can hold as its hit effect.
    game::BattleSeams::Current().showValuePopup = [&spawned](std::int32_t value, eng::GameObject* from,
                                                             eng::GameObject* to) {
        spawned.push_back({value, from, to});
        return eng::GameObject::Create("hit effect");
    };

    struct Case {
        int rule;
        int category;
        int subValue;
        bool spawns;
    };
    // The effect needs three things together: rule 1, command category 4 and a sub value other
    // than 0. The first row has them all, and each of the others lacks one.
    const Case cases[] = {{1, 4, 7, true}, {0, 4, 7, false}, {1, 3, 7, false}, {1, 4, 0, false}};
    for (const Case& c : cases) {
        game::ServiceHub::Instance().SetVariantRules(std::make_shared<BattleSystemRule>(c.rule));
        auto action = Action(party[0].get(), Command(640 + c.category, c.category));
        action->targets = {foes[0].get()};
        ScriptedApplier applier;
        applier.Setup(*action, std::make_shared<game::ActionResultHandler::ResultMap>(), nullptr);
        BasicActionResult hit;
        const game::ActionResult::Records* none = nullptr;
        hit.Set(25, BasicActionResult::Hit, c.subValue, none, false);
        applier.queued = {hit};
        applier.ComputeAllResults();
        // Emptied after the compute step, so that what is found afterwards was spawned by the two
        // show steps.
        spawned.clear();
        const int passesBefore = passes;
        applier.ShowFirst();
        EXPECT_EQ(passes, passesBefore + 1) << "the effects hear of every pass over the units";
        applier.ShowSecond();
        ASSERT_EQ(applier.GetHitEffect() != nullptr, c.spawns)
            << c.rule << " " << c.category << " " << c.subValue;
        if (!c.spawns)
            continue;
        ASSERT_EQ(spawned.size(), 1u);
        // The number passed to the effect is the sub value 7, not the hit's value of 25.
        EXPECT_EQ(spawned[0].value, 7);
        EXPECT_EQ(spawned[0].from, actorView);
        EXPECT_EQ(spawned[0].to, targetView);
        // The Ref does not keep the object alive. It tests false once the engine has destroyed it,
        // which is how the last check notices that the effect is gone.
        const eng::Ref<eng::GameObject> effect(applier.GetHitEffect());
        for (const auto& popup : applier.GetPopups())
            popup->alive = false;
        // The popups have to end first, as the applier is not done while one is up. The check
        // comes a frame after IsDone, which gives the engine time to remove the effect.
        EXPECT_TRUE(applier.IsDone());
        Frames(1);
        EXPECT_FALSE(effect) << "the hit effect goes once the applier has finished";
    }
}

struct Watching : game::IdBehaviourBase {
    bool strict = false;
    // Accepts any command in the loose test and, unless the flag is set, none in the strict one.
    // That is enough to tell which of the two tests the applier used.
    bool AcceptsCommand(const game::MasterRecord*, bool strictTest) const override {
        return !strictTest || strict;
    }
};

TEST_F(ResultApplicationTest, MissedTargetsGetNoEffectsButStrictBehavioursReact) {
    // Command kind 4 is of kind class 1 in this table, so behaviours react to it.
    PutRecord<game::Table87Record>({{0, 1}, {1, 4}, {2, 1}});
    auto action = Action(party[0].get(), Command(623, 4));
    action->targets = {foes[0].get(), foes[1].get()};
    auto table = std::make_shared<game::ActionResultHandler::ResultMap>();
    ScriptedApplier applier;
    applier.Setup(*action, table, nullptr);
    // The first foe is missed and the second hit. The watchers are put on the first, where a
    // reaction can come from strict acceptance alone.
    applier.queued = {Result(0, BasicActionResult::Miss), Result(10, BasicActionResult::Hit)};
    applier.ComputeAllResults();
    auto strict = std::make_shared<Watching>();
    strict->strict = true;
    auto loose = std::make_shared<Watching>();
    // Attached after the compute step, since a behaviour accepting the command while results are
    // worked out would make the foe evade.
    foes[0]->ConditionBehaviours() = {strict, loose};
    RunAsVariant(1);
    applier.ApplyHandlerEffects();
    EXPECT_TRUE(strict->IsReacting());
    EXPECT_FALSE(loose->IsReacting()) << "a missed target's behaviour reacts only when it accepts strictly";

    // In variant 6 the reaction commands never make a behaviour react; effect 78 in entry 3 makes one.
    PutRecord<game::EffectSetRecord>({{0, 805}, {1, 901}, {9, 78}});
    auto reaction = master_test::MakeRecord<game::AbilityRecord>({{0, 624}, {4, 4}, {29, 805}});
    EXPECT_TRUE(game::StandardResultApplier::IsReactionCommand(reaction.get()));
    auto unknownSet = master_test::MakeRecord<game::AbilityRecord>({{0, 627}, {4, 4}, {29, 897}});
    EXPECT_THROW(game::StandardResultApplier::IsReactionCommand(unknownSet.get()),
                 game::DataNotFoundException);
    RunAsVariant(6);
    struct Case {
        int id;
        int category;
    };
    for (const Case& c : {Case{136, 602}, Case{138, 602}, Case{125, 601}}) {
        // The row puts the command's category into the class that behaviours react to, and the hit
        // lands on a watcher that accepts loosely. A reaction would be due, so its absence comes
        // from the command itself. Adding 10 to the id gives the rows the distinct ids 146, 148
        // and 135.
        PutRecord<game::Table87Record>({{0, 10 + c.id}, {1, c.category}, {2, 1}});
        auto command = Action(party[0].get(), Command(c.id, c.category));
        command->targets = {foes[1].get()};
        ScriptedApplier reacting;
        reacting.Setup(*command, std::make_shared<game::ActionResultHandler::ResultMap>(), nullptr);
        reacting.queued = {Result(10, BasicActionResult::Hit)};
        reacting.ComputeAllResults();
        auto watcher = std::make_shared<Watching>();
        foes[1]->ConditionBehaviours() = {watcher};
        reacting.ApplyHandlerEffects();
        EXPECT_FALSE(watcher->IsReacting()) << c.id;
    }
}

// A watcher of one of the two classes build variant 5 leaves out of the reactions to a category-609 command.
struct RiderWatching : Watching {
    // Stands for the two classes by the one answer the applier asks them for; in all else it
    // behaves like a plain Watching.
    bool SkipsCategory609Reactions() const override { return true; }
};

TEST_F(ResultApplicationTest, InVariantFiveTheTwoClassesSitOutACategory609Command) {
    // Command kind 609 is of kind class 1 here, so behaviours react to it.
    PutRecord<game::Table87Record>({{0, 40}, {1, 609}, {2, 1}});
    struct Case {
        int variant;
        int category;
        bool riderReacts;
    };
    // The other kind is one no sample `table87` row lists, so that the test's own row answers for it.
    for (const Case& c : {Case{5, 609, false}, Case{6, 609, true}, Case{1, 609, true}, Case{5, 8, true}}) {
        // This row is put in just for the case that needs it, so categories 609 and 8 both count
        // as reacting ones when their turn comes.
        if (c.category == 8)
            PutRecord<game::Table87Record>({{0, 41}, {1, 8}, {2, 1}});
        RunAsVariant(c.variant);
        auto action = Action(party[0].get(), Command(640, c.category));
        action->targets = {foes[1].get()};
        ScriptedApplier applier;
        applier.Setup(*action, std::make_shared<game::ActionResultHandler::ResultMap>(), nullptr);
        applier.queued = {Result(10, BasicActionResult::Hit)};
        foes[1]->ConditionBehaviours().clear();  // watchers present at the compute step would make it evade
        applier.ComputeAllResults();
        auto rider = std::make_shared<RiderWatching>();
        auto plain = std::make_shared<Watching>();
        foes[1]->ConditionBehaviours() = {rider, plain};
        applier.ApplyHandlerEffects();
        EXPECT_EQ(rider->IsReacting(), c.riderReacts)
            << "variant " << c.variant << ", category " << c.category;
        // The plain watcher serves as the control. It reacts in each case, so a silent rider is
        // due to its own answer and not to the command failing to reach the foe.
        EXPECT_TRUE(plain->IsReacting()) << "variant " << c.variant << ", category " << c.category;
    }
}

// Lets itself be triggered by any pair of records, so whether it was triggered depends on the
// applier having offered it something. Reacting and being triggered are two separate outcomes.
struct Recording : Watching {
    bool IsTriggeredBy(const game::MasterRecord*, const game::MasterRecord*) const override { return true; }
};

// The applier works one hit of 10 on the foe out for the action; then the foe gets a fresh watcher of class B
// (after the compute step, so that accepting the command does not make the foe evade).
template <class B>
std::shared_ptr<B> WatchAfterOneHit(ScriptedApplier& applier, game::BattleAction& action,
                                    game::BattleUnit& foe) {
    // Expects a fresh applier and an action that lists the foe once. One result is queued and the
    // applier's position in the queue is not set back, so a second use of the same applier would
    // throw from at().
    applier.Setup(action, std::make_shared<game::ActionResultHandler::ResultMap>(), nullptr);
    BasicActionResult hit;
    const game::ActionResult::Records* none = nullptr;
    hit.Set(10, BasicActionResult::Hit, 0, none, false);
    applier.queued = {hit};
    // Watchers from an earlier case have to go before the compute step; the new one is attached
    // after it.
    foe.ConditionBehaviours().clear();
    applier.ComputeAllResults();
    auto watcher = std::make_shared<B>();
    foe.ConditionBehaviours() = {watcher};
    return watcher;
}

// Two lists of the current run can single out an action of a class that normally causes no
// reaction. The first makes the item's condition be recorded, the second makes behaviours react,
// and an entry there may name the used item or the item that teaches the command.
TEST_F(ResultApplicationTest, TheRunsReactionListsLetAnItemsUseOrTheCommandsItemBeRecordedOrReactedTo) {
    // A command of kind class 5 (neither reacting nor a reaction command) using item 950, whose use record
    // names condition 77.
    PutRecord<game::Table87Record>({{0, 30}, {1, 44}, {2, 5}});
    PutRecord<game::ItemRecord>({{0, 950}, {5, 77}});
    auto content = master_test::MakeRecord<game::ContentRecord>({{0, 950}, {2, 1}});
    auto item = std::make_shared<game::OwnedItem>(static_cast<const game::ContentRecord*>(content.get()),
                                                  game::RecordLookup::Find<game::ItemRecord>(950), 3);
    struct Case {
        const char* what;
        int variant;
        std::vector<std::int32_t> itemList;
        std::vector<std::int32_t> secondList;
        bool reacts;
        std::vector<std::int32_t> recorded;
    };
    // With 950 in the first list the foe records 77, from column 5 of the item's use record, in
    // both variants. In the second list 950 or 960 makes it react in variant 6 and does nothing in
    // variant 1.
    const std::vector<Case> cases = {
        {"no list names the item", 6, {}, {}, false, {}},
        {"the reaction list: recorded, not reacted to", 6, {950}, {}, false, {77}},
        {"the reaction list in any variant", 1, {950}, {}, false, {77}},
        {"the second list makes behaviours react in variant 6", 6, {}, {950}, true, {}},
        {"the second list only in variant 6", 1, {}, {950}, false, {}},
        {"the second list naming the command's ability item (kind-4 entry)", 6, {}, {960}, true, {}},
        {"the command's ability item only in variant 6", 1, {}, {960}, false, {}},
        {"an entry of another kind that targets the command is not its kind-4 entry",
         6,
         {},
         {961},
         false,
         {}},
    };
    // Ability item 960 teaches command 630; content 961 (kind 2) targets 630 too.
    PutRecord<game::ContentRecord>({{0, 960}, {2, 4}, {3, 630}});
    // Both contents point at command 630 through column 3. Only 960 has kind 4 in column 2, so an
    // entry naming 961 must not count as the command's ability item.
    PutRecord<game::ContentRecord>({{0, 961}, {2, 2}, {3, 630}});
    auto run = std::make_shared<game::RunContext>();
    // The applier reads the lists from the current run. Keeping the pointer here lets the loop
    // swap the lists without making a new context for each case.
    game::SharedContext::Instance().SetCurrent(run);
    for (const Case& c : cases) {
        RunAsVariant(c.variant);
        run->battle.reactionItemEntryIds = c.itemList;
        run->battle.reactionCommandEntryIds = c.secondList;
        auto action = Action(party[0].get(), Command(630, 44));
        action->usedItems->push_back(item);
        action->targets = {foes[0].get()};
        ScriptedApplier applier;
        auto watcher = WatchAfterOneHit<Recording>(applier, *action, *foes[0]);
        applier.ApplyHandlerEffects();
        EXPECT_EQ(watcher->IsReacting(), c.reacts) << c.what;
        EXPECT_EQ(watcher->IsTriggered(), !c.recorded.empty()) << c.what;
        EXPECT_EQ(watcher->GetConditionIds(), c.recorded) << c.what;
    }
    // The run context is a singleton and the foe belongs to the fixture, so both are put back
    // rather than left to later code.
    foes[0]->ConditionBehaviours().clear();
    game::SharedContext::Instance().SetCurrent(nullptr);
}

TEST_F(ResultApplicationTest, ReactingBehavioursHearTheConditionsOfTheActorsClassEntry) {
    // Command kind 4 is of kind class 1, so behaviours react; the command names condition 70, the weapon in
    // hand 1 condition 71, the one in hand 2 the conditions of group 905 (72 and 73).
    PutRecord<game::Table87Record>({{0, 1}, {1, 4}, {2, 1}});
    PutRecord<game::Table45Record>({{0, 901}, {1, 905}, {2, 72}});
    PutRecord<game::Table45Record>({{0, 902}, {1, 905}, {2, 73}});
    // Column 5 of the command names condition 70 directly. It is expected first in each list,
    // ahead of what the weapon adds.
    commands.push_back(master_test::MakeRecord<game::AbilityRecord>({{0, 650}, {4, 4}, {5, 70}}));
    const game::MasterRecord* command = commands.back().get();
    std::vector<std::unique_ptr<game::MasterRecord>> records;
    // Makes an item from a content and an equipment record, both kept in the list above so that
    // the item's pointers stay good. The column map is taken by value, so the id can be added to
    // it here.
    const auto weapon = [&records](int id, std::map<int, std::int32_t> columns) {
        records.push_back(master_test::MakeRecord<game::ContentRecord>({{0, id}, {2, 2}}));
        const auto* item = static_cast<const game::ContentRecord*>(records.back().get());
        columns[0] = id;
        records.push_back(master_test::MakeRecord<game::EquipmentRecord>(columns));
        return std::make_shared<game::OwnedItem>(
            item, static_cast<const game::EquipmentRecord*>(records.back().get()), 1, nullptr);
    };
    game::OwnedCharacter& actor = *party[0]->GetCharacter();
    // The first case relies on this class kind to choose hand 1, so the test stops here if the
    // sample character should differ.
    ASSERT_EQ(actor.GetClassKind(), 1);
    actor.Equipment()[1] = weapon(801, {{4, 71}});
    // Column 4 names a single condition and column 5 a group. Group 905 is spelled out through its
    // rows, so this weapon gives 72 and 73 where the other gives 71 alone.
    actor.Equipment()[2] = weapon(802, {{5, 905}});

    struct Case {
        const char* what;
        game::BattleUnit* actor;
        int kind;
        int subKind;
        std::vector<std::int32_t> ids;
    };
    // The command's own 70 is heard in all cases. Hand 1 adds 71; an action of kind 1 or of sub
    // kind 12 takes hand 2 and adds 72 and 73. A foe has no equipment entry, so 70 stands alone.
    const Case cases[] = {
        {"own class entry: hand 1", party[0].get(), 0, 0, {70, 71}},
        {"kind 1 takes the other entry", party[0].get(), 1, 0, {70, 72, 73}},
        {"sub kind 12 takes hand 2", party[0].get(), 0, 12, {70, 72, 73}},
        {"a foe has no class entry", foes[1].get(), 0, 0, {70}},
    };
    for (const Case& c : cases) {
        auto action = Action(c.actor, command, c.kind);
        action->subKind = c.subKind;
        action->targets = {foes[0].get()};
        ScriptedApplier applier;
        auto watcher = WatchAfterOneHit<Watching>(applier, *action, *foes[0]);
        // Variant 1 applies to the apply step alone. Going back to 6 straight after it gives the
        // next case's compute step the same start as the first.
        RunAsVariant(1);
        applier.ApplyHandlerEffects();
        RunAsVariant(6);
        EXPECT_TRUE(watcher->IsReacting()) << c.what;
        EXPECT_EQ(watcher->GetReactionIds(), c.ids) << c.what;
    }
    // With nothing in the chosen hand the lookup answers null instead of failing, so callers have
    // to allow for an actor without a record.
    actor.Equipment()[1] = nullptr;
    auto bare = Action(party[0].get(), command);
    EXPECT_EQ(game::StandardResultApplier::ActorClassRecord(*bare), nullptr) << "an empty hand";
}

// --- calculation records --------------------------------------------------------------------------------

TEST_F(ResultApplicationTest, CalculationRecordsCarryTheCommandTheHandsAndTheCallersValues) {
    std::vector<std::unique_ptr<game::MasterRecord>> records;
    records.push_back(master_test::MakeRecord<game::ContentRecord>({{0, 811}, {2, 2}}));
    const auto* content = static_cast<const game::ContentRecord*>(records.back().get());
    records.push_back(master_test::MakeRecord<game::EquipmentRecord>({{0, 811}}));
    const auto* sword = static_cast<const game::EquipmentRecord*>(records.back().get());
    game::OwnedCharacter& ada = *party[0]->GetCharacter();
    ada.Equipment()[1] = std::make_shared<game::OwnedItem>(content, sword, 1, nullptr);
    // Column 18 becomes the attack kind, and columns 34 to 36 land in values 6 to 8. The numbers
    // all differ, so a shifted column would show.
    commands.push_back(
        master_test::MakeRecord<game::AbilityRecord>({{0, 660}, {18, 7}, {34, 3}, {35, 4}, {36, 5}}));
    const game::MasterRecord* first = commands.back().get();
    const game::MasterRecord* source = Command(661, 4);

    // Two records go in with different roles. The source becomes info.command, while the attack
    // kind and the three values are read from the first record.
    const game::CalcInfo info = game::BattleUtility::BuildCommandCalcInfo(
        &ada, foes[0]->GetCharacter(), 3, first, source, 2, 1, foes[0]->GetUnitRecord());
    EXPECT_EQ(info.command, source);
    EXPECT_EQ(info.record, sword) << "the record in equipment slot 1";
    EXPECT_EQ(info.targetCount, 3);
    EXPECT_EQ(info.attackKind, 7);
    EXPECT_EQ(info.values[game::CalcInfo::kCallerValueA], 2);
    EXPECT_EQ(info.values[game::CalcInfo::kCallerValueB], 1);
    EXPECT_EQ((std::vector<std::int32_t>{info.values[6], info.values[7], info.values[8]}),
              (std::vector<std::int32_t>{3, 4, 5}));
    ASSERT_NE(info.character, nullptr);
    // The copy lets a calculation alter the character without touching the one in the party. The
    // id check shows that it still describes the same member.
    EXPECT_NE(info.character.get(), &ada) << "a copy of the character";
    EXPECT_EQ(info.character->GetCharacterId(), ada.GetCharacterId());
    EXPECT_EQ(info.secondExtra, foes[0]->GetUnitRecord());
    const game::BattleFormulaRules* rules = game::BattleRulesRegistry::Instance().Current();
    ASSERT_NE(rules, nullptr);
    // Building the record also passes it to the current formula rules. The target count of 3 read
    // back from there shows that this side effect took place.
    EXPECT_EQ(rules->GetCalcInfo().targetCount, 3) << "the formula rules were handed the record";

    // The item form takes the kind from the item's use record; without an item it is 0.
    records.push_back(master_test::MakeRecord<game::ContentRecord>({{0, 812}, {2, 1}}));
    const auto* potion = static_cast<const game::ContentRecord*>(records.back().get());
    records.push_back(master_test::MakeRecord<game::ItemRecord>({{0, 812}, {9, 6}}));
    const game::OwnedItem item(potion, static_cast<const game::ItemRecord*>(records.back().get()), 1);
    EXPECT_EQ(game::BattleUtility::BuildItemCalcInfo(&ada, nullptr, 1, &item, nullptr, 0, 0).attackKind, 6);
    // Characters, item and record may all be null here: the build still returns a record, with
    // attack kind 0 and no equipment.
    EXPECT_EQ(game::BattleUtility::BuildItemCalcInfo(nullptr, nullptr, 1, nullptr, nullptr, 0, 0).attackKind,
              0);
    EXPECT_EQ(game::BattleUtility::BuildItemCalcInfo(nullptr, nullptr, 1, nullptr, nullptr, 0, 0).record,
              nullptr);

    // A whole action: the source record, amount 1, values 1; an action without a target is an error.
    auto action = Action(party[0].get(), first);
    action->sourceRecord = source;
    EXPECT_THROW(game::BattleUtility::BuildActionCalcInfo(*action), eng::NullReferenceException);
    action->targets = {foes[1].get()};
    // Works once a target is set. The first command supplies the attack kind 7 and the action's
    // source record becomes the command, as in the longer form.
    const game::CalcInfo whole = game::BattleUtility::BuildActionCalcInfo(*action);
    EXPECT_EQ(whole.command, source);
    EXPECT_EQ(whole.targetCount, 1);
    EXPECT_EQ(whole.attackKind, 7);
    EXPECT_EQ(whole.values[game::CalcInfo::kCallerValueA], 1);
}

TEST_F(ResultApplicationTest, TheJobLevelIsReadFromTheEntryOfTheCurrentJob) {
    game::OwnedCharacter& ada = *party[0]->GetCharacter();
    EXPECT_EQ(game::BattleUtility::GetCharacterRuleValue(nullptr), 0);
    ada.ProgressEntries().clear();
    EXPECT_EQ(game::BattleUtility::GetCharacterRuleValue(&ada), 0) << "no entry of the current job";
    auto other = std::make_shared<game::ProgressEntry>();
    // An entry of another job goes first in the list, with a counter far from that of the current
    // one. Code that took the first entry, or did not compare the ids, would arrive at a different
    // level.
    other->GetDataRecord()->ProgressId = ada.GetProgressId() + 1;
    other->GetDataRecord()->CounterB = 5000;
    auto current = std::make_shared<game::ProgressEntry>();
    current->GetDataRecord()->ProgressId = ada.GetProgressId();
    current->GetDataRecord()->CounterB = 0;
    ada.ProgressEntries() = {other, current};
    EXPECT_EQ(game::BattleUtility::GetCharacterRuleValue(&ada), game::GameRules::ResolveValue(1, 0, 101))
        << "the current job's entry, not the first";
    // The table number decides how the counter is resolved. Here 10 leads to the 201 curve at
    // counter 0, a null character with 11 gives the same starting value, and 8 has no curve and
    // gives 0.
    EXPECT_EQ(game::BattleUtility::GetCharacterTableValue(&ada, 10),
              game::GameRules::ResolveValue(1, 0, 201));
    EXPECT_EQ(game::BattleUtility::GetCharacterTableValue(nullptr, 11),
              game::GameRules::ResolveValue(1, 0, 201));
    EXPECT_EQ(game::BattleUtility::GetCharacterTableValue(&ada, 8), 0);
}

TEST_F(ResultApplicationTest, ABlowFromBehindSetsTheFlankFlagInVariantSix) {
    struct Case {
        int variant;
        int targetGroup;
        int facing;
        int actorGroup;
        bool flank;
    };
    // The flag needs variant 6, a target in formation group 2, and a facing that differs from the
    // actor's group. Facing 1 with actor group 0 and facing 0 with group 1 both count; equal
    // numbers do not. The last two rows fail on the target's group and on the variant.
    const Case cases[] = {{6, 2, 1, 0, true},  {6, 2, 0, 1, true},  {6, 2, 1, 1, false},
                          {6, 2, 0, 0, false}, {6, 1, 1, 0, false}, {1, 2, 1, 0, false}};
    for (const Case& c : cases) {
        RunAsVariant(c.variant);
        foes[0]->SetFormationGroup(c.targetGroup);
        foes[0]->SetFacing(c.facing);
        party[0]->SetFormationGroup(c.actorGroup);
        auto action = Action(party[0].get(), Command(670, 4));
        action->targets = {foes[0].get()};
        ScriptedApplier applier;
        applier.Setup(*action, std::make_shared<game::ActionResultHandler::ResultMap>(), nullptr);
        // The flag is worked out when the record is built, from the units as they stand at that
        // moment. Groups and facing therefore have to be set before this call.
        EXPECT_EQ(applier.BuildCalcInfo(foes[0].get()).certainHitBonus, c.flank)
            << c.variant << " " << c.targetGroup << " " << c.facing << " " << c.actorGroup;
    }
}

}  // namespace

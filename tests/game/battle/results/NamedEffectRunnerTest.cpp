/*
 * Runs the named battle effects on a small sample battle and checks both the result maps they fill
 * and what they change in the battle. An action goes through the runner in steps: Setup takes in
 * the action, Apply fills the HP and MP maps by unit, Commit carries a result over to a unit, and
 * Finish and Update handle the message afterwards; the barrier effect starts in Prepare. Some
 * effects, such as the take and the shuffle, already change the battle in Apply. The runner keeps
 * state between calls, and effect names, odds and groups come from the current NamedEffectTables,
 * which tests replace with edited copies.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/math/Random.h"
#include "game/battle/core/BattleEffectRegistry.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleRewardTally.h"
#include "game/battle/results/NamedEffectRunner.h"
#include "game/battle/results/NamedEffectTables.h"
#include "game/battle/time/BattleWideEffects.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/core/RandomUtil.h"
#include "game/data/hooks/CommandHook.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/data/rules/RecordGroups.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/messages/MessageTable.h"
#include "support/SourceRoot.h"

namespace {

using game::BasicActionResult;
using game::NamedEffectRunner;
using ResultMap = NamedEffectRunner::ResultMap;

// A foe whose recovery hurts it.
class ReversedStatus final : public game::BattleUnitStatus {
public:
    // Effects ask the target's status for this, so overriding it is enough to turn a recovery into
    // a hit, without any condition record.
    bool IsHealingReversed() const override { return true; }
};

// The runner over the sample battle (the party and two Mire Rats) in build variant 6, with effect names of
// the test's own and the condition records the effects look for (ids 5 and 11 are the sample's).
class NamedEffectRunnerTest : public time_test::TimeSystemTest {
protected:
    // The base SetUp comes first because it builds the battle that the variant and the tables are
    // then applied to.
    void SetUp() override {
        TimeSystemTest::SetUp();
        RunAsVariant6WithItsTasks();
        // Each role binds one of the runner's effects to a short name that the tests pass to Run.
        // Enemy 1 has a capture entry whose link 7 leads to a chance of 100 percent, so captures
        // succeed unless a test changes the tables.
        game::NamedEffectTables::SetCurrent(game::NamedEffectTables::Read(R"({
            "Effects": [
                {"Role": "ShareActorHp", "Name": "share"}, {"Role": "DrainHpMp", "Name": "drain"},
                {"Role": "SetEnemyCounter", "Name": "set_counter"},
                {"Role": "AddEnemyCounterPair", "Name": "add_pair"},
                {"Role": "RecordCounterDamage", "Name": "record"}, {"Role": "KnockOut", "Name": "knock_out"},
                {"Role": "BorrowEnemyCommand", "Name": "borrow"}, {"Role": "CaptureReward", "Name": "capture"},
                {"Role": "CaptureRewardTrimmed", "Name": "capture_trimmed"},
                {"Role": "InflictCondition34", "Name": "inflict_34"}, {"Role": "MoneyAttack", "Name": "money"},
                {"Role": "ReversalConditions", "Name": "reversal"}, {"Role": "NoResultAll", "Name": "none"},
                {"Role": "RegisterHpEffect", "Name": "register_hp"},
                {"Role": "ShuffleAffinities", "Name": "shuffle"}, {"Role": "TakeItem", "Name": "take"}
            ],
            "Elements": [1, 2, 3, 4, 5, 6, 7, 8],
            "Captures": [{"Enemy": 1, "ChanceLink": 7, "Rewards": [11, 12, 13, 14, 15]}],
            "Chances": [{"Link": 7, "Percent": 100}],
            "Rewards": [{"Id": 11, "NameKey": "item.herb_tonic"}]
        })"));
        // Int 0 is the record id and int 1 the condition it stands for. They differ on purpose:
        // condition 34 gets record 934, so a lookup that mixed up the two would not find it.
        for (int id : {34, 680, 679})
            master_test::PutRecord<game::ConditionRecord>({{0, 900 + id}, {1, id}});
    }

    // Setup and Apply of the effect with fresh maps.
    void Run(const std::string& name, game::BattleAction& action,
             const game::MasterRecord* command = nullptr) {
        // Emptying the maps first makes a missing entry meaningful: a test that expects no result
        // would otherwise see one left from an earlier run.
        hp.clear();
        mp.clear();
        // The record is set on each run, so a call without one also drops the record of the run
        // before.
        runner.SetCommandRecord(command);
        runner.Setup(action);
        runner.Apply(action, hp, mp, name);
    }

    // The order of the targets is kept, and duplicates are passed on as they are; one test relies
    // on that.
    game::BattleAction ActionOn(game::BattleUnit* actor, std::vector<game::BattleUnit*> targets) {
        game::BattleAction action;
        action.actor = actor;
        action.targets = std::move(targets);
        return action;
    }

    // A further Mire Rat outside the roster, with parameters of the test's choice.
    game::EnemyBattleUnit& ExtraFoe(
        std::unique_ptr<game::BattleUnitStatus> status = std::make_unique<game::BattleUnitStatus>()) {
        // The status is filled from the master record while this function still owns it, before it
        // moves into the unit.
        status->InitFromMaster(*data->Get<game::EnemyRecord>(1));
        extra.push_back(
            std::make_unique<game::EnemyBattleUnit>(data->Get<game::EnemyRecord>(1), std::move(status)));
        // The vector owns the foe through a pointer, so this reference stays valid when later
        // calls make the vector grow.
        return *extra.back();
    }

    // Compares the value, the kind and the sub value of one unit's entry, which the tests call the
    // flag.
    static void ExpectResult(const ResultMap& map, game::BattleUnit* unit, int value, int kind, int flag,
                             const char* what) {
        // Stops here when the unit has no entry, since at() would throw below. Only this helper is
        // left; the calling test continues.
        ASSERT_TRUE(map.contains(unit)) << what;
        EXPECT_EQ(map.at(unit)->GetValue(false), value) << what;
        EXPECT_EQ(map.at(unit)->GetKind(), kind) << what;
        EXPECT_EQ(map.at(unit)->GetSubValue(), flag) << what;
    }

    // Adds a copy without looking for one already there, so a test can prepare a unit that holds
    // the condition before the effect runs.
    static void AddCondition(game::BattleUnit& unit, int conditionId) {
        unit.GetParameters()->Conditions().push_back(game::BattleUtility::FindConditionByKey(conditionId));
    }

    // One runner serves the whole test, so a reward, a take result or a pending message from one
    // call is still there in the next until something clears it.
    NamedEffectRunner runner;
    ResultMap hp;
    ResultMap mp;
    // Owns the extra foes. They have to live as long as the actions and maps that point to them.
    std::vector<std::unique_ptr<game::EnemyBattleUnit>> extra;
};

TEST_F(NamedEffectRunnerTest, TheSampleTablesReadAndNameEveryRoleOnce) {
    std::ifstream file(testing_support::SourceRoot() / "data/sample/battle/named_effects.json");
    std::stringstream text;
    text << file.rdbuf();
    const game::NamedEffectTables tables = game::NamedEffectTables::Read(text.str());
    // Role numbers start at 1 while the key array starts at 0, hence the shift by one in the
    // message. A new role without a name in the sample data fails here.
    for (std::size_t role = 1; role <= game::kNamedEffectKeys.size(); ++role)
        EXPECT_FALSE(tables.NameOf(static_cast<game::NamedEffect>(role)).empty())
            << game::kNamedEffectKeys[role - 1];
    EXPECT_EQ(tables.elements.size(), 8u);
    EXPECT_EQ(tables.elementNames.size(), 8u);

    // Entries that would make two names or two entries of one key are refused, naming them.
    EXPECT_THROW(game::NamedEffectTables::Read(R"({"Effects": [{"Role": "Nothing", "Name": "x"}]})"),
                 eng::FormatException);
    // Both roles are known, but they share the name x, and a name has to lead to a single effect.
    EXPECT_THROW(
        game::NamedEffectTables::Read(
            R"({"Effects": [{"Role": "KnockOut", "Name": "x"}, {"Role": "DrainHpMp", "Name": "x"}]})"),
        eng::FormatException);
    // Two chances for link 1 would leave it open which percentage counts.
    EXPECT_THROW(game::NamedEffectTables::Read(R"({"Chances": [{"Link": 1}, {"Link": 1}]})"),
                 eng::FormatException);
}

TEST_F(NamedEffectRunnerTest, TheHookWithoutAProviderAnswersVariantZeroAndLeavesTheMapsEmpty) {
    // The hook passes its calls to a provider. Without one it must still accept the full sequence,
    // so the calls are made first with no provider set.
    game::CommandHook hook;
    game::BattleAction action = ActionOn(party[0].get(), {foes[0].get()});
    hook.SetCommandRecord(nullptr);
    hook.Setup(action);
    hook.Apply(action, hp, mp, "share");
    EXPECT_EQ(hook.GetVariantId(), 0);
    EXPECT_TRUE(hp.empty() && mp.empty()) << "the standard computation stays the battle's";
    EXPECT_TRUE(hook.Update()) << "no message pending";

    // The same hook object now forwards to the runner, which the variant id 6 and the filled map
    // show.
    hook.SetProvider(std::make_shared<NamedEffectRunner>());
    EXPECT_EQ(hook.GetVariantId(), 6);
    hook.Apply(action, hp, mp, "share");
    ASSERT_EQ(hp.size(), 1u) << "forwarded: the share's one target";
    EXPECT_EQ(hp.begin()->first, foes[0].get());
}

TEST_F(NamedEffectRunnerTest, AnUnknownNameGetsOnlyTheSpreadHitsOfItemNineteenAllOnAOneTarget) {
    const auto use = master_test::MakeRecord<game::ItemRecord>({{0, 19}});
    const auto record = master_test::MakeRecord<game::ContentRecord>({{0, 19}, {2, 1}});
    game::BattleAction action = ActionOn(party[0].get(), {foes[0].get()});
    action.usedItems->push_back(std::make_shared<game::OwnedItem>(record.get(), use.get(), 1));
    for (unsigned seed = 1; seed <= 40; ++seed) {
        // The first seeding reads the hit count the seed leads to, 1 to 32. The second seeding
        // rewinds the generator so that the runner draws the same number.
        eng::Random::InitState(seed);
        const int hits = game::RandomUtil::RangeInclusive(31) + 1;
        eng::Random::InitState(seed);
        // The target list is set anew for each seed, so nothing an earlier run did to it can carry
        // over.
        action.targets = {foes[0].get()};
        Run("no such effect", action);
        ASSERT_EQ(hp.size(), 1u);
        // The hits are added up in a single entry instead of replacing one another: a draw of 2
        // means 3 hits and a value of 768.
        EXPECT_EQ(hp.at(foes[0].get())->GetValue(false), hits * 256) << "seed " << seed;
        EXPECT_EQ(action.targets, std::vector<game::BattleUnit*>{foes[0].get()});
    }

    // Without the item entry the unknown name does nothing at all.
    game::BattleAction plain = ActionOn(party[0].get(), {foes[0].get()});
    Run("no such effect", plain);
    EXPECT_TRUE(hp.empty() && mp.empty());
}

TEST_F(NamedEffectRunnerTest, NullifyTurnsEveryResultButAMissIntoNothing) {
    game::BattleUnit* stone = foes[0].get();
    AddCondition(*stone, 11);
    struct Case {
        int kind;
        int value;
        int kindAfter;
    };
    // A hit and a critical both end as kind 3 and a recovery as kind 4, each with value 0. A miss
    // keeps its kind and its value of 40.
    for (const Case c : {Case{BasicActionResult::Recovery, 0, 4}, Case{BasicActionResult::Hit, 0, 3},
                         Case{BasicActionResult::Critical, 0, 3}, Case{BasicActionResult::Miss, 40, 2}}) {
        int value = 40;
        int kind = c.kind;
        NamedEffectRunner::AdjustForNullify(stone, value, kind);
        EXPECT_EQ(value, c.value) << "kind " << c.kind;
        EXPECT_EQ(kind, c.kindAfter) << "kind " << c.kind;
        // Both arguments are changed in place, so they are restored before the call for the unit
        // without the condition.
        value = 40;
        kind = c.kind;
        NamedEffectRunner::AdjustForNullify(foes[1].get(), value, kind);
        EXPECT_EQ(value, 40) << "a unit without condition 11 keeps its result";
    }
}

TEST_F(NamedEffectRunnerTest, ShareActorHpSplitsTheActorsHpAndCommitsItOnTheOthersOnly) {
    game::BattleUnit* actor = party[0].get();
    const int actorHp = actor->GetParameters()->GetCurrentHp();
    // With the actor as the only target there is nobody to share with, so there is no division by
    // a count of 0 others.
    game::BattleAction alone = ActionOn(actor, {actor});
    Run("share", alone);
    ExpectResult(hp, actor, 0, BasicActionResult::Hidden, 0, "only the actor: share 0, hidden");

    // Condition 5 marks a unit as knocked out. It still counts as one of the others when the HP is
    // divided.
    AddCondition(*party[2], 5);
    ReversedStatus* reversedStatus = nullptr;
    auto status = std::make_unique<ReversedStatus>();
    // The plain pointer is taken before the move. It stays valid because the foe in the extra list
    // owns the status from then on.
    reversedStatus = status.get();
    game::EnemyBattleUnit& reversed = ExtraFoe(std::move(status));
    game::BattleAction shared = ActionOn(actor, {actor, party[1].get(), party[2].get(), &reversed});
    Run("share", shared);
    // Three targets besides the actor divide the HP, including the one that misses, and the
    // remainder is dropped: 100 HP would give 33 each.
    const int share = actorHp / 3;
    ExpectResult(hp, party[2].get(), 0, BasicActionResult::Miss, 0, "a knocked-out target misses");
    ExpectResult(hp, party[1].get(), share, BasicActionResult::Recovery, 1, "the others recover the share");
    ExpectResult(hp, &reversed, share, BasicActionResult::Hit, 1, "a reversed target is hurt");

    game::CharacterParameter* brann = party[1]->GetParameters();
    // The results are already computed, so these changes affect only the commit. One member gets
    // room to recover and the reversed foe enough HP to show the loss.
    brann->SetCurrentHp(1);
    reversedStatus->SetCurrentHp(reversedStatus->GetMaxHp());
    // Commit works on one target at a time, so the loop covers the actor and the knocked-out
    // member as well.
    for (game::BattleUnit* unit : shared.targets)
        runner.Commit(actor, unit, hp, mp, "share");
    EXPECT_EQ(actor->GetParameters()->GetCurrentHp(), actorHp) << "the actor's own entry leaves it unchanged";
    EXPECT_EQ(brann->GetCurrentHp(), std::min(1 + share, brann->GetMaxHp()));
    EXPECT_EQ(reversedStatus->GetCurrentHp(), std::max(reversedStatus->GetMaxHp() - share, 0));
}

TEST_F(NamedEffectRunnerTest, DrainOnATargetWithoutMpShowsNoEffectForBothAndCancelsOnTheActor) {
    game::BattleUnit* actor = party[0].get();
    game::BattleUnit* rat = foes[0].get();
    // The rat has no MP to give, so the MP part fails for it. The HP part is computed on its own
    // and still produces an entry.
    rat->GetParameters()->SetCurrentMp(0);
    actor->GetParameters()->SetCurrentMp(0);
    const auto command =
        master_test::MakeRecord<game::AbilityRecord>({{0, 950}, {9, 20}, {14, 255}, {34, 20}, {35, 20}});
    game::BattleAction action = ActionOn(actor, {rat});
    Run("drain", action, command.get());
    ExpectResult(mp, rat, 0, BasicActionResult::Nullified, 1, "no MP to take");
    ExpectResult(mp, actor, 0, BasicActionResult::Nullified, 1, "nothing gained");
    ASSERT_TRUE(hp.contains(actor)) << "the HP part landed";
    // The actor's entry holds the opposite sign of the target's, so a gain is stored as a negative
    // value.
    const int drained = -hp.at(actor)->GetValue(false);
    EXPECT_EQ(hp.at(rat)->GetValue(false), drained);
    EXPECT_EQ(drained, 0) << "an actor at full HP can take no HP either";

    // Committed for the actor itself, both lines fall on one unit and cancel out.
    actor->GetParameters()->SetCurrentHp(actor->GetParameters()->GetMaxHp() - 5);
    // The actor now lacks 5 HP, so a gain of 4 fits below the maximum and is not cut off.
    const int before = actor->GetParameters()->GetCurrentHp();
    // Only the actor has an entry, with -4. Commit works out both sides from it: the actor gains 4
    // and the unit it is committed for loses 4.
    ResultMap selfHp{{actor, NamedEffectRunner::MakeResult(-4, BasicActionResult::Hit, 1)}};
    ResultMap selfMp{{actor, NamedEffectRunner::MakeResult(0, BasicActionResult::Nullified, 1)}};
    runner.Commit(actor, actor, selfHp, selfMp, "drain");
    EXPECT_EQ(actor->GetParameters()->GetCurrentHp(), before);

    // On another target the actor gains what the target loses.
    const int ratHp = rat->GetParameters()->GetCurrentHp();
    runner.Commit(actor, rat, selfHp, selfMp, "drain");
    EXPECT_EQ(actor->GetParameters()->GetCurrentHp(), before + 4);
    EXPECT_EQ(rat->GetParameters()->GetCurrentHp(), ratHp - 4);
}

TEST_F(NamedEffectRunnerTest, CounterIndicesOutsideTheFoesCountersAreLoggedAndSkipped) {
    game::BattleUnit* rat = foes[0].get();
    std::vector<std::string> log;
    Battle().SetLogView([&](std::string_view line) { log.emplace_back(line); });
    // For set_counter int 35 is the index and int 36 the value, so counter 3 becomes 7. The action
    // has no targets because the effect works on the acting foe.
    const auto inRange = master_test::MakeRecord<game::AbilityRecord>({{0, 951}, {35, 3}, {36, 7}});
    game::BattleAction action = ActionOn(rat, {});
    Run("set_counter", action, inRange.get());
    EXPECT_EQ(rat->GetParameters()->GetScriptValue(3), 7);
    ExpectResult(mp, rat, 0, BasicActionResult::RecordList, 0, "the actor's neutral result");

    // Int 34 is the first index and int 35 the second, both taking the 5 from int 36. Index 2
    // exists and index 15 does not, so only one half is applied and the other is logged.
    const auto outside = master_test::MakeRecord<game::AbilityRecord>({{0, 952}, {34, 2}, {35, 15}, {36, 5}});
    Run("add_pair", action, outside.get());
    EXPECT_EQ(rat->GetParameters()->GetScriptValue(2), 5) << "the index inside is still applied";
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("952"), std::string::npos) << "the line names the record: " << log.back();
    // A negative index must be caught as well, not only one that is too large.
    const auto negative = master_test::MakeRecord<game::AbilityRecord>({{0, 953}, {35, -1}, {36, 5}});
    EXPECT_NO_THROW(Run("set_counter", action, negative.get()));
}

TEST_F(NamedEffectRunnerTest, RecordCounterDamageDividesTheCounterByThirtyTwoAndATargetNamedTwiceCountsOnce) {
    game::UserDataManager::Instance().SetCappedCounter(31);
    // The first rat appears twice. The repeated entry disappears from the action's own target list
    // too, not just from the map.
    game::BattleAction action = ActionOn(party[0].get(), {foes[0].get(), foes[1].get(), foes[0].get()});
    ASSERT_NO_THROW(Run("record", action));
    EXPECT_EQ(hp.size(), 2u) << "the second copy of the first rat is dropped";
    EXPECT_EQ(action.targets.size(), 2u);
    // The division drops the remainder, so a counter below 32 gives a hit with value 0 and not a
    // miss.
    ExpectResult(hp, foes[0].get(), 0, BasicActionResult::Hit, 0, "31 / 32");
    game::UserDataManager::Instance().SetCappedCounter(100);
    Run("record", action);
    ExpectResult(hp, foes[1].get(), 3, BasicActionResult::Hit, 0, "100 / 32");
}

TEST_F(NamedEffectRunnerTest, KnockOutSetsHpToZeroAndAddsConditionFiveOnce) {
    game::BattleUnit* rat = foes[0].get();
    // The rat already holds condition 5 before the effect, so a commit that added it blindly would
    // leave two copies.
    AddCondition(*rat, 5);
    game::BattleAction action = ActionOn(party[0].get(), {rat});
    Run("knock_out", action);
    // The knock-out itself happens in Commit, so running the effect alone would not be enough for
    // the checks below.
    runner.Commit(party[0].get(), rat, hp, mp, "knock_out");
    EXPECT_EQ(rat->GetParameters()->GetCurrentHp(), 0);
    int copies = 0;
    for (const game::ConditionRecord* record : rat->GetParameters()->Conditions())
        copies += record != nullptr && record->GetInt(1) == 5 ? 1 : 0;
    EXPECT_EQ(copies, 1);
}

TEST_F(NamedEffectRunnerTest, ABorrowRollEqualToTheChanceFails) {
    game::BattleUnit* rat = foes[0].get();
    game::BattleUnit* actor = foes[1].get();
    // The chance moves in steps of 5, so only a roll that is a multiple of 5 can equal it. The
    // loop looks for a seed with such a roll.
    for (unsigned seed = 1; seed < 400; ++seed) {
        eng::Random::InitState(seed);
        const int roll = game::RandomUtil::RangeInclusive(100);
        if (roll % 5 != 0 || roll < 10)
            continue;
        // Levels that make the chance (a - t + 20) x 5 the roll, then five above it.
        for (const int margin : {0, 5}) {
            // Solves the chance for the level difference. For roll 50 this gives -10 and a chance
            // of 50, which fails; with the margin it gives -9 and a chance of 55, which succeeds.
            const int wanted = (roll + margin) / 5 - 20;
            game::CharacterParameter* parameters = actor->GetParameters();
            // The modifier is cleared first, since the level read on the next line would otherwise
            // contain the one from the previous round.
            parameters->SetBattleModifier(game::ParameterKind::Level, 0);
            const int level = parameters->GetLevel() - rat->GetParameters()->GetLevel();
            parameters->SetBattleModifier(game::ParameterKind::Level, wanted - level);
            // The seed is set again because the search already used up the draw that the effect
            // must now get.
            eng::Random::InitState(seed);
            game::BattleAction action = ActionOn(actor, {rat});
            Run("borrow", action);
            if (margin == 0)
                ExpectResult(hp, rat, 0, BasicActionResult::Miss, 0, "roll equal to the chance");
            else
                EXPECT_FALSE(hp.contains(rat)) << "a roll below the chance succeeds (nothing to borrow here)";
        }
        // One suitable seed is enough, as both sides of the limit have been checked with it.
        return;
    }
    FAIL() << "no seed rolled a multiple of five";
}

TEST_F(NamedEffectRunnerTest,
       CaptureAlwaysSucceedsAtOneHundredPercentAndNeverAtZeroAndFinishShowsOnlyAReward) {
    game::BattleUnit* rat = foes[0].get();
    game::BattleAction action = ActionOn(party[0].get(), {rat});
    // Repeated runs draw different rolls, so 50 in a row show that no roll fails at 100 percent
    // and, further down, that none succeeds at 0.
    for (int i = 0; i < 50; ++i) {
        Run("capture", action);
        ExpectResult(hp, rat, 0, BasicActionResult::Hit, 1, "chance 100");
    }
    // The tables are edited as a copy and become effective only through SetCurrent. Link 7 is the
    // one the rat's capture entry names.
    auto tables = game::NamedEffectTables::Current();
    tables.chances[7] = 0;
    game::NamedEffectTables::SetCurrent(tables);
    for (int i = 0; i < 50; ++i) {
        Run("capture", action);
        EXPECT_TRUE(hp.empty()) << "chance 0";
    }

    // Finish with no reward shows nothing; a commit picks a reward, takes the foe's HP and Finish clears it.
    runner.Finish("capture");
    EXPECT_EQ(runner.GetRewardId(), NamedEffectRunner::kNoReward);
    EXPECT_TRUE(runner.Update());
    // A hand-made result with flag 1, the mark of a caught foe, replaces Apply here, since the
    // current tables would no longer let a capture succeed.
    ResultMap caught{{rat, NamedEffectRunner::MakeResult(0, 0, 1)}};
    runner.Commit(party[0].get(), rat, caught, mp, "capture_trimmed");
    EXPECT_EQ(rat->GetParameters()->GetCurrentHp(), 0);
    // This is a reference to the tally's own list, so the size check at the end of the test sees
    // later changes too.
    const auto& rewards = Battle().GetRewardTally().GetCapturedRewards();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_TRUE(rewards[0].id == 11 || rewards[0].id == 13 || rewards[0].id == 15)
        << "positions 1 and 3 are never picked: " << rewards[0].id;
    EXPECT_EQ(runner.GetRewardId(), rewards[0].id);
    runner.Finish("capture_trimmed");
    EXPECT_EQ(runner.GetRewardId(), NamedEffectRunner::kNoReward);

    // A foe without a capture entry is an error: logged, nothing caught.
    game::EnemyBattleUnit& stranger = ExtraFoe();
    // The stranger is the same kind of enemy as the rat, so the capture entry has to go before it
    // counts as a foe without one.
    tables.captures.clear();
    game::NamedEffectTables::SetCurrent(tables);
    ResultMap strangerMap{{&stranger, NamedEffectRunner::MakeResult(0, 0, 1)}};
    runner.Commit(party[0].get(), &stranger, strangerMap, mp, "capture");
    EXPECT_GT(stranger.GetParameters()->GetCurrentHp(), 0);
    // Still the one reward from before: the failed commit added none and left the foe's HP alone.
    EXPECT_EQ(rewards.size(), 1u);
}

TEST_F(NamedEffectRunnerTest, ConditionThirtyFourLandsOnlyOnEligibleTargetsThatAreNotImmune) {
    game::BattleUnit* plain = foes[0].get();
    game::BattleUnit* fallen = foes[1].get();
    // Being knocked out is what makes this target eligible. The plain foe beside it shows the miss
    // for a target that is not.
    AddCondition(*fallen, 5);
    game::BattleAction action = ActionOn(party[0].get(), {plain, fallen});
    Run("inflict_34", action);
    ExpectResult(hp, plain, 0, BasicActionResult::Miss, 0, "neither knocked out nor reversed");
    ExpectResult(hp, fallen, 0, BasicActionResult::Hit, 0, "knocked out: the plain result");

    // The immunity is keyed by the record the effect adds: the first record of condition 34 (the sample's
    // ring-sleep comes before this test's own).
    const auto* table = game::RecordLookup::All<game::ConditionRecord>();
    ASSERT_NE(table, nullptr);
    // The id is looked up instead of written down, because it depends on which record of condition
    // 34 comes first in the table.
    const game::ConditionRecord* first34 =
        table->FindFirst([](const game::ConditionRecord& record) { return record.GetConditionId() == 34; });
    ASSERT_NE(first34, nullptr);
    fallen->GetParameters()->ModifierTableB()[first34->GetId()] = 1;
    Run("inflict_34", action);
    ExpectResult(hp, fallen, 0, BasicActionResult::Miss, 0, "immune");
    runner.Commit(party[0].get(), fallen, hp, mp, "inflict_34");
    EXPECT_FALSE(game::BattleUtility::HasCondition(fallen->GetParameters()->Conditions(), 34))
        << "the commit adds nothing to an immune target";
    fallen->GetParameters()->ModifierTableB().erase(first34->GetId());
    // The map still holds the miss from the immune run, yet the condition is added now. Commit
    // checks the immunity table itself and does not go by the stored result.
    runner.Commit(party[0].get(), fallen, hp, mp, "inflict_34");
    EXPECT_TRUE(game::BattleUtility::HasCondition(fallen->GetParameters()->Conditions(), 34));
}

TEST_F(NamedEffectRunnerTest, MoneyAttackSharesTheCostAndGivesNothingWithoutMoney) {
    game::BattleUnit* actor = party[0].get();
    // Without money the targets still get a neutral entry, which is different from having none or
    // from a miss.
    game::UserDataManager::Instance().SetMoney(0);
    game::BattleAction poor = ActionOn(actor, {foes[0].get(), foes[1].get()});
    Run("money", poor);
    ExpectResult(hp, foes[0].get(), 0, BasicActionResult::RecordList, 0, "money 0");
    ExpectResult(hp, foes[1].get(), 0, BasicActionResult::RecordList, 0, "money 0");
    EXPECT_EQ(Battle().GetMoneySpent(), 0) << "nothing paid";

    // Cost 5 over 20 targets: max(10 / 20, 1) = 1 each, and the cost is paid.
    game::UserDataManager::Instance().SetMoney(5);
    std::vector<game::BattleUnit*> many;
    for (int i = 0; i < 20; ++i)
        many.push_back(&ExtraFoe());
    // The share of each target never drops below 1, so 20 targets take 20 in total for a cost of
    // 5.
    game::BattleAction rich = ActionOn(actor, many);
    Run("money", rich);
    ASSERT_EQ(hp.size(), 20u);
    for (game::BattleUnit* unit : many)
        EXPECT_EQ(hp.at(unit)->GetValue(false), 1);
    // The cost is paid once for the action, not once per target.
    EXPECT_EQ(Battle().GetMoneySpent(), 5);
}

TEST_F(NamedEffectRunnerTest, AReversedTargetOfTheReversalHitGetsFullHpAndConditionSixHundredEighty) {
    auto status = std::make_unique<ReversedStatus>();
    // Kept before the move so that the HP and conditions can still be read after the foe owns the
    // status.
    ReversedStatus* parameters = status.get();
    game::EnemyBattleUnit& reversed = ExtraFoe(std::move(status));
    parameters->SetCurrentHp(1);
    // The effect applies to the basic attack, ability 1, so the action carries a command with that
    // id.
    const auto attack = master_test::MakeRecord<game::AbilityRecord>({{0, 1}});
    game::BattleAction action = ActionOn(party[0].get(), {&reversed});
    action.commands->push_back(attack.get());
    hp.clear();
    // The step works on results that already exist, so the hit is put into the map by hand and the
    // function is called directly, without Setup and Apply.
    hp[&reversed] = NamedEffectRunner::MakeResult(10, BasicActionResult::Hit, 0);
    runner.ApplyReversalConditions(action, hp);
    EXPECT_EQ(parameters->GetCurrentHp(), parameters->GetMaxHp());
    EXPECT_TRUE(game::BattleUtility::HasCondition(parameters->Conditions(), 680));
}

TEST_F(NamedEffectRunnerTest, PreparingTheRegisteredHpEffectStartsABarrierOfTheActorsHpOnceAtATime) {
    game::BattleUnit* actor = party[0].get();
    game::BattleAction action = ActionOn(actor, {foes[0].get()});
    // Prepare alone starts the effect; neither Apply nor Commit is called in this test.
    runner.Prepare(action, "register_hp");
    game::BattleEffectRegistry& registry = Battle().GetEffectRegistry();
    ASSERT_TRUE(registry.HasId(1));
    auto* barrier = dynamic_cast<game::BarrierEffect*>(registry.Find(1));
    ASSERT_NE(barrier, nullptr);
    // The capacity is a number taken at this moment. Later HP changes do not move it, which is why
    // a new preparation is needed to get the 7 below.
    EXPECT_EQ(barrier->capacity, actor->GetParameters()->GetCurrentHp());
    EXPECT_EQ(barrier->bound, actor->GetParameters());

    // A second preparation replaces the running barrier with one of the HP now.
    actor->GetParameters()->SetCurrentHp(7);
    runner.Prepare(action, "register_hp");
    // The barrier is looked up again because the second preparation replaced the object, and the
    // earlier pointer must not be used any more.
    barrier = dynamic_cast<game::BarrierEffect*>(registry.Find(1));
    ASSERT_NE(barrier, nullptr);
    EXPECT_EQ(barrier->capacity, 7);
    runner.Prepare(action, "no such effect");
    EXPECT_EQ(registry.GetIds().size(), 1u) << "another name starts nothing";
}

TEST_F(NamedEffectRunnerTest, TheShuffleMakesOneElementWeakAndAnotherAbsorbingAndAListOfOneDrawsOnce) {
    game::BattleUnit* rat = foes[0].get();
    game::BattleAction action = ActionOn(party[0].get(), {rat});
    Run("shuffle", action);
    int weak = 0;
    int absorb = 0;
    int none = 0;
    // The outcome is random, so the test counts the codes instead of expecting certain elements.
    // Code 1 is weak, 4 absorbs and 3 is given to the remaining six of the eight.
    for (int element = 1; element <= 8; ++element) {
        const int code = rat->GetModifierTables().CopyTableB().at(element);
        // For a foe the codes are written to two places, the unit's modifier tables and its
        // parameters, and the two have to agree.
        EXPECT_EQ(rat->GetParameters()->ModifierTableA().at(element), code) << "a foe's own table follows";
        weak += code == 1 ? 1 : 0;
        absorb += code == 4 ? 1 : 0;
        none += code == 3 ? 1 : 0;
    }
    EXPECT_EQ(weak, 1);
    EXPECT_EQ(absorb, 1);
    EXPECT_EQ(none, 6);
    ExpectResult(hp, rat, 0, BasicActionResult::RecordList, 0, "no result shown");

    // With one element the second draw has nothing left: it is skipped, not drawn from an empty list.
    auto tables = game::NamedEffectTables::Current();
    // The weakness is drawn first, so the single element 5 becomes weak with code 1 and no
    // absorbing element follows.
    tables.elements = {5};
    game::NamedEffectTables::SetCurrent(tables);
    game::BattleAction single = ActionOn(party[0].get(), {foes[1].get()});
    ASSERT_NO_THROW(Run("shuffle", single));
    EXPECT_EQ(foes[1]->GetModifierTables().CopyTableB(), (std::map<std::int32_t, std::int32_t>{{5, 1}}));
}

TEST_F(NamedEffectRunnerTest, ATrimmedCaptureOfFewerThanFourRewardsAndAnEmptyListGiveNoReward) {
    game::BattleUnit* rat = foes[0].get();
    const int hpBefore = rat->GetParameters()->GetCurrentHp();
    // The foe counts as caught, so only the choice of the reward can fail in this test.
    ResultMap caught{{rat, NamedEffectRunner::MakeResult(0, 0, 1)}};
    auto tables = game::NamedEffectTables::Current();
    // Three rewards are tried with the trimmed capture and the empty list with the plain one. In
    // both cases the commit must stop before it takes the foe's HP.
    for (const std::vector<std::int32_t>& rewards :
         {std::vector<std::int32_t>{11, 12, 13}, std::vector<std::int32_t>{}}) {
        tables.captures = {{1, 7, rewards}};
        game::NamedEffectTables::SetCurrent(tables);
        runner.Commit(party[0].get(), rat, caught, mp, rewards.empty() ? "capture" : "capture_trimmed");
        // A capture without a reward leaves the foe standing, so the reward has to be chosen
        // before the HP is set to 0.
        EXPECT_EQ(rat->GetParameters()->GetCurrentHp(), hpBefore) << rewards.size() << " rewards";
        EXPECT_TRUE(Battle().GetRewardTally().GetCapturedRewards().empty());
        EXPECT_EQ(runner.GetRewardId(), NamedEffectRunner::kNoReward);
    }
}

TEST_F(NamedEffectRunnerTest, TheSpreadHitsEntryTakesTheHpResultOnceMoreAfterAnEffectThatTookIt) {
    const auto use = master_test::MakeRecord<game::ItemRecord>({{0, 19}});
    const auto record = master_test::MakeRecord<game::ContentRecord>({{0, 19}, {2, 1}});
    game::BattleUnit* rat = foes[0].get();
    game::BattleAction action = ActionOn(party[0].get(), {rat});
    action.usedItems->push_back(std::make_shared<game::OwnedItem>(record.get(), use.get(), 1));
    // Setup has to see the used item, as this is where the runner can learn that item 19 belongs
    // to the action. Apply is left out, since the map is filled by hand.
    runner.Setup(action);
    const int before = rat->GetParameters()->GetCurrentHp();
    ResultMap map{{rat, NamedEffectRunner::MakeResult(3, BasicActionResult::Hit, 0)}};
    // The entry of 3 is subtracted twice: once by the effect, which takes HP itself, and once by
    // the spread hits that come after it.
    runner.Commit(party[0].get(), rat, map, mp, "record");
    EXPECT_EQ(rat->GetParameters()->GetCurrentHp(), before - 6) << "the effect's subtraction and the tail's";
    // This effect takes no HP of its own, so only the spread hits count and the total loss grows
    // from 6 to 9.
    runner.Commit(party[0].get(), rat, map, mp, "none");
    EXPECT_EQ(rat->GetParameters()->GetCurrentHp(), before - 9) << "any other name: the tail's alone";
}

TEST_F(NamedEffectRunnerTest, ABorrowFromAGroupWithNothingToDrawLogsTheRecordAndGroupZeroIsBlocked) {
    game::BattleUnit* rat = foes[0].get();
    game::BattleUnit* actor = foes[1].get();
    // A chance above 100 never fails the roll.
    actor->GetParameters()->SetBattleModifier(game::ParameterKind::Level, 50);
    std::vector<std::string> log;
    Battle().SetLogView([&](std::string_view line) { log.emplace_back(line); });
    auto tables = game::NamedEffectTables::Current();
    // Enemy 1 leads to group 99, which has no commands. The roll succeeds, but there is nothing to
    // draw.
    tables.borrowGroups = {{1, {1, 99}}};
    tables.borrowFailedKey = "battle.borrow.failed";
    game::NamedEffectTables::SetCurrent(tables);
    const auto command = master_test::MakeRecord<game::AbilityRecord>({{0, 954}});
    game::BattleAction action = ActionOn(actor, {rat});
    Run("borrow", action, command.get());
    // Missing data is told apart from a failed borrow: it writes to the log and leaves no entry,
    // while a failed borrow gives a miss and a message.
    EXPECT_TRUE(hp.empty()) << "no result";
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("954"), std::string::npos) << log.back();
    EXPECT_NE(log.back().find("99"), std::string::npos) << log.back();
    EXPECT_TRUE(runner.GetFollowUpTargets().empty());

    // Group 0 marks a foe that cannot be borrowed from, so the target misses even though the
    // chance is above 100.
    tables.borrowGroups = {{1, {1, 0}}};
    game::NamedEffectTables::SetCurrent(tables);
    Run("borrow", action, command.get());
    ExpectResult(hp, rat, 0, BasicActionResult::Miss, 0, "group 0 cannot be borrowed from");
    EXPECT_EQ(runner.GetPendingKey(), "battle.borrow.failed");
    // Update answers false while a message is pending and true when there is nothing left to show.
    EXPECT_FALSE(runner.Update()) << "the failed borrow's message shows";
}

TEST_F(NamedEffectRunnerTest, AFoesTakeOfMoneyIsSpentAtOnceAndToldAfterTheActionAPartyTakeIsNotTold) {
    // The message texts are loaded by a coroutine, so the host has to run until it has finished.
    // The exact wordings are compared further down.
    auto* messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
    messages->Reset();
    const eng::Coroutine load = messages->StartCoroutine(messages->LoadRoutine());
    ASSERT_TRUE(host.RunUntil([&] { return load.IsFinished(); }, 30));
    // The member's parameters under the take's hit come from a provider of the party's values (a hit rate
    // of 100).
    auto provider = std::make_shared<party_test::TestRules>();
    provider->base16 = 100;
    game::ServiceHub::Instance().SetProvider(game::HubSlot::RulesProviderA, provider);
    auto* thief = dynamic_cast<game::EnemyBattleUnit*>(foes[0].get());
    game::BattleUnit* member = party[0].get();
    // The action is shared with the battle's queue, so the runner and the battle see the same
    // object during the take.
    auto action = std::make_shared<game::BattleAction>(ActionOn(thief, {member}));
    Battle().GetActionQueue().SetCurrentAction(action);
    // The take's own hit may miss; a seed whose hit lands.
    for (unsigned seed = 1; seed < 200; ++seed) {
        // The money is filled up again for each seed, so the expected amount of 500 does not
        // depend on earlier rounds.
        game::UserDataManager::Instance().SetMoney(500);
        eng::Random::InitState(seed);
        Run("take", *action);
        ASSERT_TRUE(hp.contains(member));
        if (hp.at(member)->GetKind() == BasicActionResult::Miss) {
            EXPECT_EQ(runner.GetTakeItemResult(), nullptr) << "a missed hit takes nothing";
            continue;
        }
        // A take that lands is carried out in Apply: the party's money is already 0 and the thief
        // holds the 500 before Finish is called.
        ASSERT_NE(runner.GetTakeItemResult(), nullptr);
        EXPECT_EQ(runner.GetTakeItemResult()->money, 500);
        EXPECT_EQ(game::UserDataManager::Instance().GetMoney(), 0);
        EXPECT_EQ(thief->stolenMoney, 500);
        // Finish only tells what was taken. It changes the pending text, while the money has moved
        // before.
        runner.Finish("take");
        EXPECT_EQ(runner.GetPendingText(), "500 gold was taken!");
        EXPECT_FALSE(runner.Update()) << "the message shows";

        // A party member's take of the rat (its Herb Tonic) is decided but not told.
        runner.Setup(*action);
        EXPECT_EQ(runner.GetTakeItemResult(), nullptr) << "Setup clears the take";
        auto partyAction = std::make_shared<game::BattleAction>(ActionOn(member, {thief}));
        Battle().GetActionQueue().SetCurrentAction(partyAction);
        // The member's take can miss as well, so seeds are tried until there is a result. The loop
        // condition works only because Setup cleared the earlier one.
        for (unsigned partySeed = 1; partySeed < 200 && runner.GetTakeItemResult() == nullptr; ++partySeed) {
            eng::Random::InitState(partySeed);
            Run("take", *partyAction);
        }
        ASSERT_NE(runner.GetTakeItemResult(), nullptr);
        EXPECT_EQ(runner.GetTakeItemResult()->code, game::StealOutcome::kStolen);
        EXPECT_EQ(runner.GetTakeItemMessage(), "Taken: Herb Tonic!");
        // The pending text may still be the one from the foe's take, so it is compared with itself
        // before and after Finish and not with an empty text.
        const std::string pending = runner.GetPendingText();
        runner.Finish("take");
        EXPECT_EQ(runner.GetPendingText(), pending) << "nothing new is told";
        // The hub is shared by the whole process, so the provider is removed again before the test
        // returns.
        game::ServiceHub::Instance().SetProvider(game::HubSlot::RulesProviderA, nullptr);
        return;
    }
    game::ServiceHub::Instance().SetProvider(game::HubSlot::RulesProviderA, nullptr);
    FAIL() << "no seed landed the take's hit";
}

TEST_F(NamedEffectRunnerTest, ABorrowedAttackGivesThePartyMemberTheFoesLook) {
    game::BattleUnit* rat = foes[0].get();
    auto* member = dynamic_cast<game::PartyBattleUnit*>(party[0].get());
    // Fifty extra levels lift the chance (a - t + 20) x 5 above 100, so no seed is needed for the
    // borrow to succeed.
    member->GetParameters()->SetBattleModifier(game::ParameterKind::Level, 50);
    auto tables = game::NamedEffectTables::Current();
    tables.borrowGroups = {{1, {1, 55}}};
    game::NamedEffectTables::SetCurrent(tables);
    // Gives group 55 a single command, so the draw can only end in ability 1, the plain attack.
    master_test::PutRecord<game::RecordGroups::ComboCommandRecord>({{0, 9001}, {1, 55}, {2, 1}, {3, 4}});
    auto run = std::make_shared<game::RunContext>();
    // The entry wanted stands second, so the looks 31 and 32 can only be found by the key 1 and
    // not by position.
    run->battle.borrowLooks = {{2, 7, 8}, {1, 31, 32}};
    game::SharedContext::Instance().SetCurrent(run);
    game::BattleAction action = ActionOn(member, {rat});
    Run("borrow", action);
    // The context is cleared before the first check, so a failed assertion cannot leave it behind
    // for other tests.
    game::SharedContext::Instance().SetCurrent(nullptr);
    ASSERT_FALSE(runner.GetFollowUpTargets().empty()) << "the plain attack was borrowed";
    EXPECT_EQ(member->borrowedLookA, 31);
    EXPECT_EQ(member->borrowedLookB, 32);
}

TEST_F(NamedEffectRunnerTest,
       TheDirectSetterAnswersTheValueOnlyWithoutAResultAndTheExtraRecordsFollowTheTargets) {
    game::BattleUnit* rat = foes[0].get();
    AddCondition(*rat, 11);
    EXPECT_EQ(NamedEffectRunner::SetTargetResultDirect(nullptr, rat, 40, BasicActionResult::Hit, 1, true),
              40);
    // With a result object the adjusted value is written there and returned as well. Without one
    // the call above hands back the 40 untouched, even though the target holds condition 11.
    BasicActionResult result;
    EXPECT_EQ(NamedEffectRunner::SetTargetResultDirect(&result, rat, 40, BasicActionResult::Hit, 1, true), 0);
    EXPECT_EQ(result.GetValue(false), 0);
    EXPECT_EQ(result.GetKind(), BasicActionResult::Nullified) << "adjusted for condition 11";
    EXPECT_EQ(result.GetSubValue(), 1);

    game::BattleAction action = ActionOn(party[0].get(), {party[1].get(), rat});
    // Fills an entry for both targets and answers their number. The 9 becomes 0 for the rat, so
    // this way of filling goes through the same adjustment.
    EXPECT_EQ(NamedEffectRunner::FillTargetResultsB(action, hp, 9), 2);
    ExpectResult(hp, rat, 0, BasicActionResult::Nullified, 0, "the second fill nullified too");

    auto tables = game::NamedEffectTables::Current();
    // The second number of the pair is the group. Both the missing entry of a party unit and an
    // index past the end give null, so a caller has to check before reading it.
    tables.borrowGroups = {{1, {1, 55}}};
    game::NamedEffectTables::SetCurrent(tables);
    EXPECT_EQ(NamedEffectRunner::GetTargetExtraRecord(action, 0), nullptr) << "a party unit has none";
    ASSERT_NE(NamedEffectRunner::GetTargetExtraRecord(action, 1), nullptr);
    EXPECT_EQ(NamedEffectRunner::GetTargetExtraRecord(action, 1)->group, 55);
    EXPECT_EQ(NamedEffectRunner::GetTargetExtraRecord(action, 2), nullptr) << "past the last target";
}

}  // namespace

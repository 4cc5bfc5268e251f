/*
 * Calls the battle's small callback objects and rules directly and checks what they return or
 * throw for matching, non-matching and missing input. The main fixture loads master data with five
 * added condition records, sets up the BattleManager singleton over it and puts enemies on its
 * roster. Some callbacks search that roster, while others judge just the argument or captured
 * value they are given. Null is not handled alike: some callbacks throw, others answer false or a
 * default, and callers depend on the difference. The tests outside the fixture use hand-built
 * records and need no loaded data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleItemCallbacks.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/BattleQueryCallbacks.h"
#include "game/battle/core/BattleWindowCallbacks.h"
#include "game/battle/core/ConditionEffectSeams.h"
#include "game/battle/core/ConditionReapplyStep.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/core/IdTableCallbacks.h"
#include "game/battle/core/PartyKindMatch.h"
#include "game/battle/core/SpawnerWaitIterator.h"
#include "game/battle/core/TargetSelectionCallbacks.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/data/hooks/CharacterListProvider.h"
#include "game/data/hooks/HubSlot.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/DataNotFoundException.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

using game::BattleItemCallbacks;
using game::BattleWindowCallbacks;

// The battle set up over the sample's data with condition record 74.
class BattleCallbacksTest : public CopiedDataTest {
protected:
    void SetUp() override {
        const std::string zeros = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
        // These nineteen values fill ints 2 to 20 of a row, so the closing 1 lands in int 20, the
        // flag that HasNoFlaggedCondition looks for.
        const std::string flagged = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1";
        // In each row the first value is the record id and the second is int 1, the condition
        // number the callbacks compare. Record 75 therefore stands for condition 423, 76 for 433,
        // 77 for 660 and 78 for 12. The rows must be appended before LoadAll, which reads them.
        Append("condition", "74,640," + zeros + ",mark,mark.panel,0,0,0,0,0,0\n" + "75,423," + zeros +
                                ",a,a.panel,0,0,0,0,0,0\n" + "76,433," + flagged +
                                ",b,b.panel,0,0,0,0,0,0\n" + "77,660," + zeros + ",c,c.panel,0,0,0,0,0,0\n" +
                                "78,12," + zeros + ",d,d.panel,0,0,0,0,0,0\n");
        // A failed load ends SetUp here, so the battle is not set up over missing records.
        ASSERT_TRUE(LoadAll());
        game::BattleManager::Instance().Setup(eng::Ref<eng::Object>(eng::GameObject::Create("scene")),
                                              nullptr);
    }
    // An enemy able to act, or one out of the fight (its parameters inactive).
    game::EnemyBattleUnit& Enemy(bool able) {
        auto status = std::make_unique<game::BattleUnitStatus>();
        // Every enemy gets full HP of 100, which leaves the inactive flag as the one difference
        // between an able and an unable unit.
        status->SetBaseValue(game::ParameterKind::MaxHp, 100);
        status->SetCurrentHp(100);
        status->SetInactive(!able);
        // The fixture owns the unit and the roster gets a plain pointer to it.
        units.push_back(std::make_unique<game::EnemyBattleUnit>(nullptr, std::move(status)));
        game::BattleManager::Instance().GetRoster().AddEnemyUnit(units.back().get());
        return static_cast<game::EnemyBattleUnit&>(*units.back());
    }
    // Requires exactly one record with id 74, so a unit marked twice fails this check just like an
    // unmarked one.
    static bool Marked(const game::BattleUnit& unit) {
        const auto& conditions = unit.GetParameters()->Conditions();
        return std::count_if(conditions.begin(), conditions.end(),
                             [](const game::ConditionRecord* record) { return record->GetId() == 74; }) == 1;
    }
    // Holding the units by pointer keeps the references returned by Enemy valid when the vector
    // grows.
    std::vector<std::unique_ptr<game::BattleUnit>> units;
};

TEST_F(BattleCallbacksTest, TheMarkGoesOntoAndOffTheAbleEnemiesOnceEach) {
    game::BattleUnit& able = Enemy(true);
    game::BattleUnit& down = Enemy(false);
    // The result is the number of units changed, not of units holding the mark: 1 for the able
    // enemy, then 0 because it already has it.
    EXPECT_EQ(BattleWindowCallbacks::MarkAbleEnemies(), 1);
    EXPECT_EQ(BattleWindowCallbacks::MarkAbleEnemies(), 0) << "never added twice";
    EXPECT_TRUE(Marked(able));
    EXPECT_TRUE(down.GetParameters()->Conditions().empty()) << "a unit unable to act is left alone";
    EXPECT_EQ(BattleWindowCallbacks::UnmarkAbleEnemies(), 1);
    EXPECT_EQ(BattleWindowCallbacks::UnmarkAbleEnemies(), 0) << "never removed from a unit without it";
    EXPECT_TRUE(able.GetParameters()->Conditions().empty());

    // Two similar tests differ on a missing unit: this one answers false, the one used for marking
    // throws.
    EXPECT_FALSE(BattleWindowCallbacks::CanActOrMissing()(nullptr)) << "missing counts as unable";
    EXPECT_THROW(BattleWindowCallbacks::CanActForMark()(nullptr), eng::NullReferenceException);
}

TEST_F(BattleCallbacksTest, ACommand13ActionKeepsItsAbleTargetsOrComesBackUnchanged) {
    game::BattleUnit& able = Enemy(true);
    game::BattleUnit& down = Enemy(false);
    // Id 13 is what switches the target filter on; the same call with command 14 leaves the
    // targets alone.
    const auto command = master_test::MakeRecord<game::AbilityRecord>({{0, 13}});
    const auto other = master_test::MakeRecord<game::AbilityRecord>({{0, 14}});
    game::BattleAction action;
    action.commands->push_back(command.get());

    // With nobody able to act the list is left whole, even its null entry, and true tells the
    // caller so. Emptying it instead would lose the original targets.
    action.targets = {&down, nullptr};
    EXPECT_TRUE(BattleWindowCallbacks::KeepTargetsAbleToAct(action)) << "no target can act: handed back";
    EXPECT_EQ(action.targets, (game::BattleAction::UnitList{&down, nullptr})) << "unchanged";

    // With one able target the unable one is dropped, and false is returned. False therefore
    // covers both a filtered list and a command that is not filtered.
    action.targets = {&down, &able};
    EXPECT_FALSE(BattleWindowCallbacks::KeepTargetsAbleToAct(action));
    EXPECT_EQ(action.targets, (game::BattleAction::UnitList{&able}));

    game::BattleAction plain;
    plain.commands->push_back(other.get());
    plain.targets = {&down};
    EXPECT_FALSE(BattleWindowCallbacks::KeepTargetsAbleToAct(plain));
    EXPECT_EQ(plain.targets.size(), 1u) << "another command's targets are not filtered";
}

TEST_F(BattleCallbacksTest, TheTargetSelectionTestsReadTheUnitsConditionsAndPickOnlyAnAbleEnemy) {
    using game::TargetSelectionCallbacks;
    game::BattleUnit& plain = Enemy(true);
    game::BattleUnit& held = Enemy(true);
    game::BattleUnit& down = Enemy(false);
    const game::ConditionRecord* a = data->Get<game::ConditionRecord>(75);
    const game::ConditionRecord* b = data->Get<game::ConditionRecord>(76);
    // Writes the records straight into the unit's list, past the condition manager. That is enough
    // here, because the Holds tests read records, not behaviours.
    held.GetParameters()->Conditions() = {a, b};

    EXPECT_TRUE(TargetSelectionCallbacks::Holds423()(&held));
    EXPECT_TRUE(TargetSelectionCallbacks::Holds433()(&held));
    // Neither held record has 674 as its int 1, so this test has to run through the whole list
    // before it answers false.
    EXPECT_FALSE(TargetSelectionCallbacks::Holds674()(&held));
    EXPECT_FALSE(TargetSelectionCallbacks::Holds423()(&plain));
    EXPECT_FALSE(TargetSelectionCallbacks::HasNoFlaggedCondition()(&held)) << "433's record has int 20 = 1";
    EXPECT_TRUE(TargetSelectionCallbacks::HasNoFlaggedCondition()(&plain));
    EXPECT_FALSE(TargetSelectionCallbacks::HasBehaviour606()(&plain));
    EXPECT_TRUE(TargetSelectionCallbacks::IsCondition423()(a));
    EXPECT_FALSE(TargetSelectionCallbacks::IsCondition433()(a));
    // The argument is a record id that is looked up in the master data: 76 leads to 433 and
    // matches, 75 leads to 423 and does not. An id without a record, such as 999, throws instead
    // of answering false.
    EXPECT_TRUE(TargetSelectionCallbacks::NamesCondition433()(76));
    EXPECT_FALSE(TargetSelectionCallbacks::NamesCondition433()(75));
    EXPECT_THROW(TargetSelectionCallbacks::NamesCondition433()(999), game::DataNotFoundException);
    // The null stands last, and 674 matches neither record before it, so the search is sure to
    // reach it.
    held.GetParameters()->Conditions().push_back(nullptr);
    EXPECT_THROW(TargetSelectionCallbacks::Holds674()(&held), eng::NullReferenceException);
    EXPECT_THROW(TargetSelectionCallbacks::CanAct()(nullptr), eng::NullReferenceException);

    // With held inactive and down unable from the start, plain is the sole candidate left. The
    // pick is repeated so that a choice varying between calls would show.
    held.GetParameters()->SetInactive(true);
    for (int pick = 0; pick < 8; ++pick)
        EXPECT_EQ(TargetSelectionCallbacks::PickAbleEnemy(), (std::vector<game::BattleUnit*>{&plain}));
    // With no candidate left the pick is an empty list, not a list holding null.
    plain.SetRemoved(true);
    EXPECT_TRUE(TargetSelectionCallbacks::PickAbleEnemy().empty()) << "a removed unit is unable";
    (void)down;
}

TEST_F(BattleCallbacksTest, TheReapplyStepQueuesOneBehaviourStepPerConditionInListOrder) {
    game::BattleUnit& unit = Enemy(true);
    const game::ConditionRecord* a = data->Get<game::ConditionRecord>(75);
    const game::ConditionRecord* b = data->Get<game::ConditionRecord>(76);
    unit.GetParameters()->Conditions() = {a, b};
    // The steps are collected here instead of run, so the test can look at the state between
    // queueing and running.
    std::vector<std::function<void()>> queued;
    std::vector<std::int32_t> values;
    game::BattleConditionManager& manager = game::BattleManager::Instance().GetConditionManager();
    // The view's effect set is handed the manager's condition effect table first.
    std::vector<std::pair<game::BattleUnit*, const game::ConditionEffectSeams::EffectTable*>> bound;
    // Replaces the hand-over to the view. The check inside proves the order: the effect table must
    // be bound before the first behaviour step is queued.
    game::ConditionEffectSeams::Current().bindTable =
        [&](game::BattleUnit& to, const game::ConditionEffectSeams::EffectTable& table) {
            bound.emplace_back(&to, &table);
            EXPECT_TRUE(queued.empty()) << "before any behaviour step";
        };
    // The last argument is the sink that Run hands its follow-up steps to, each with a number that
    // is 0 for both conditions here.
    const game::ConditionReapplyStep step(&unit, &manager,
                                          [&](std::function<void()> next, std::int32_t value) {
                                              queued.push_back(std::move(next));
                                              values.push_back(value);
                                          });
    step.Run();
    ASSERT_EQ(bound.size(), 1u);
    EXPECT_EQ(bound[0].first, &unit);
    // Compared by address, so the view must receive the manager's own table and not a copy.
    EXPECT_EQ(bound[0].second, &manager.GetEffectTable());
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(values, (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ(unit.GetParameters()->Conditions(), (game::BattleUtility::ConditionList{a, b}))
        << "no rule requires another condition";
    // Taken after Run but before the queued steps, so the growth checked below is due to the steps
    // themselves.
    const std::size_t before = unit.GetConditionBehaviours().size();
    for (const auto& next : queued)
        next();
    EXPECT_GT(unit.GetConditionBehaviours().size(), before) << "the queued steps make the behaviours";

    // Building the step with a missing unit is accepted; the error comes when it is run.
    const game::ConditionReapplyStep missing(nullptr, &manager, nullptr);
    EXPECT_THROW(missing.Run(), eng::NullReferenceException);
}

TEST_F(BattleCallbacksTest, TheWindowsAndCoreCachedCallbacksReadUnitsBehavioursAndTableEntries) {
    using game::BattleQueryCallbacks;
    game::BattleUnit& able = Enemy(true);
    game::BattleUnit& down = Enemy(false);
    // Record 77 has 660 as its int 1, the number HoldsCountedCondition looks for.
    const game::ConditionRecord* counted = data->Get<game::ConditionRecord>(77);
    able.GetParameters()->Conditions() = {counted};

    // Returns the unit's own parameters object, as the pointer comparison shows. It throws on a
    // missing unit, where ParametersOrNone passes the null on.
    EXPECT_EQ(BattleQueryCallbacks::ParametersOf()(&able), able.GetParameters());
    EXPECT_THROW(BattleQueryCallbacks::ParametersOf()(nullptr), eng::NullReferenceException);
    EXPECT_EQ(BattleQueryCallbacks::ParametersOrNone()(nullptr), nullptr) << "missing is no error here";
    EXPECT_TRUE(BattleQueryCallbacks::HoldsCountedCondition()(&able));
    EXPECT_FALSE(BattleQueryCallbacks::HoldsCountedCondition()(&down));
    EXPECT_TRUE(BattleQueryCallbacks::CanActForPartyPick()(&able));
    EXPECT_FALSE(BattleQueryCallbacks::CanActForEnemyTest()(&down));
    EXPECT_THROW(BattleQueryCallbacks::CanActForEnemyTest()(nullptr), eng::NullReferenceException);

    // Both records carry an int 1 besides their id, so the tests by id and the test by int 1 can
    // be told apart: 659 in record 5, and 5 in record 6.
    const auto five = master_test::MakeRecord<game::AbilityRecord>({{0, 5}, {1, 659}});
    const auto six = master_test::MakeRecord<game::AbilityRecord>({{0, 6}, {1, 5}});
    // The argument is a table entry of key and record. In the next check the key is still 5 but
    // the record's id is 6, and the answer turns false.
    EXPECT_TRUE(BattleQueryCallbacks::IsReplacementRecord()({5, five.get()}));
    EXPECT_FALSE(BattleQueryCallbacks::IsReplacementRecord()({5, six.get()})) << "the record's id counts";
    EXPECT_THROW(BattleQueryCallbacks::IsReplacementRecord()({5, nullptr}), eng::NullReferenceException);
    // HasInt1 is a factory: the first call captures the number, the second tests an entry against
    // it.
    EXPECT_TRUE(BattleQueryCallbacks::HasInt1(659)({5, five.get()}));
    EXPECT_FALSE(BattleQueryCallbacks::HasInt1(659)({6, six.get()}));
    EXPECT_FALSE(BattleQueryCallbacks::IsSearchedRecord()({5, five.get()}));

    // The behaviour tests compare the condition id the behaviour was made for (the record's int 1).
    game::IdBehaviourBase guard;
    // Record 78 has 12 as its int 1, which is what the guard test matches. This behaviour is set
    // up for the unit but not added to its list, so searches through the unit do not find it.
    guard.Init(&able, data->Get<game::ConditionRecord>(78));
    EXPECT_TRUE(BattleQueryCallbacks::IsGuardBehaviour()(&guard));
    EXPECT_FALSE(BattleQueryCallbacks::HasBehaviourBoundTo(&able)(&able))
        << "the behaviour is not on the unit's list";
    able.ConditionBehaviours().push_back(std::make_shared<game::IdBehaviourBase>());
    // The third argument is the unit the behaviour is bound to, here a different one from its
    // holder.
    able.ConditionBehaviours().back()->Init(&able, data->Get<game::ConditionRecord>(78), &down);
    // The captured unit is the one bound to, the argument is the holder whose list is searched.
    // Swapping in the holder as the captured unit gives false below.
    EXPECT_TRUE(BattleQueryCallbacks::HasBehaviourBoundTo(&down)(&able));
    EXPECT_FALSE(BattleQueryCallbacks::HasBehaviourBoundTo(&able)(&able));
    EXPECT_FALSE(BattleQueryCallbacks::IsSiblingBehaviour()(&guard));
    EXPECT_THROW(BattleQueryCallbacks::IsGuardBehaviour()(nullptr), eng::NullReferenceException);

    EXPECT_TRUE(BattleQueryCallbacks::PendingTargetParameters(&able).empty()) << "no pending action";
}

TEST_F(BattleCallbacksTest, ThePerCallTestsCompareWithTheirCapturedValue) {
    using game::BattleQueryCallbacks;
    game::BattleUnit& first = Enemy(true);
    game::BattleUnit& second = Enemy(true);
    eng::Ref<eng::Object> viewA(eng::GameObject::Create("view_a"));
    eng::Ref<eng::Object> viewB(eng::GameObject::Create("view_b"));
    first.SetView(viewA);
    second.SetView(viewB);
    EXPECT_TRUE(BattleQueryCallbacks::SameView(viewA)(&first));
    EXPECT_FALSE(BattleQueryCallbacks::SameView(viewA)(&second));
    // Enemy creates a further unit that never gets a view. Comparing it is an error, not a
    // mismatch.
    EXPECT_THROW(BattleQueryCallbacks::SameView(viewA)(&Enemy(true)), eng::NullReferenceException)
        << "a unit without a view";
    EXPECT_TRUE(BattleQueryCallbacks::NameIs("view_b")(viewB.get()));
    eng::GameObject* mark = eng::GameObject::Create("party_mark_b");
    // The index picks a letter from the given string and the name must end up with it: index 1 of
    // abc is b, which fits party_mark_b, while index 0 gives a. Index 3 is past the last letter
    // and throws.
    EXPECT_TRUE(BattleQueryCallbacks::NameIsIndexed("abc", 1)(mark));
    EXPECT_FALSE(BattleQueryCallbacks::NameIsIndexed("abc", 0)(mark));
    EXPECT_THROW(BattleQueryCallbacks::NameIsIndexed("abc", 3)(mark), eng::IndexOutOfRangeException);
    EXPECT_FALSE(BattleQueryCallbacks::NameIs("View_b")(viewB.get())) << "case counts";

    const game::ConditionRecord* held = data->Get<game::ConditionRecord>(75);
    first.GetParameters()->Conditions() = {held};
    // The test looks for the captured record in the unit's condition list, so the second unit,
    // whose list is empty, fails it.
    EXPECT_TRUE(BattleQueryCallbacks::HoldsRecord(held)(&first));
    EXPECT_FALSE(BattleQueryCallbacks::HoldsRecord(held)(&second));
    // The captured value is an enemy's identity, and a unit counts as other when its own identity
    // differs. One more than its identity is enough to make the same unit pass.
    EXPECT_FALSE(BattleQueryCallbacks::IsOtherEnemy(first.GetIdentityValue())(&first));
    EXPECT_TRUE(BattleQueryCallbacks::IsOtherEnemy(first.GetIdentityValue() + 1)(&first));

    game::CharacterSaveBlock block;
    // The instance id 40 and the character number 3 differ on purpose, so the checks show which
    // one each callback reads: IsOtherPartyMember takes the first, HasCharacterNumber the second.
    block.Id = 40;
    block.CharacterId = 3;
    game::OwnedCharacter character(block);
    game::PartyBattleUnit member(&character);
    game::PartyBattleUnit empty(nullptr);
    EXPECT_FALSE(BattleQueryCallbacks::IsOtherPartyMember(40)(&member));
    EXPECT_TRUE(BattleQueryCallbacks::IsOtherPartyMember(41)(&member));
    EXPECT_TRUE(BattleQueryCallbacks::HasCharacterNumber(3)(&member));
    EXPECT_FALSE(BattleQueryCallbacks::HasCharacterNumber(4)(&member));
    // A party unit without a character has no number to compare, and this callback throws.
    // PartyKindMatch treats the same case as an absent value.
    EXPECT_THROW(BattleQueryCallbacks::HasCharacterNumber(3)(&empty), eng::NullReferenceException);
}

TEST_F(BattleCallbacksTest, TheKindSearchesTakeTheFirstPresentCandidateOfKind1AndEntriesGiveTheirObjects) {
    game::BattleAction plain;
    game::BattleAction first;
    first.kind = 1;
    game::BattleAction second;
    second.kind = 1;
    // The order matters: a null and an action of another kind come before the two matches, so the
    // search has to step over both and then stop at the earlier match.
    const std::vector<const game::BattleAction*> candidates{nullptr, &plain, &first, &second};
    // Both accessors return references to callback objects, which is why their addresses can be
    // put in a list and run through the same checks.
    for (const auto* search : {&BattleWindowCallbacks::IsKindOneForFirstSearch(),
                               &BattleWindowCallbacks::IsKindOneForSecondSearch()}) {
        const auto found = std::find_if(candidates.begin(), candidates.end(), *search);
        ASSERT_NE(found, candidates.end());
        EXPECT_EQ(*found, &first) << "a missing candidate fails without an error, kind 0 is passed over";
    }

    eng::Ref<eng::Object> object(eng::GameObject::Create("effect_target"));
    const BattleWindowCallbacks::ObjectEntry entry{object};
    const BattleWindowCallbacks::ObjectEntry empty{};
    // Null has two levels here: an entry that holds no object yields an empty reference, while a
    // missing entry throws.
    EXPECT_EQ(BattleWindowCallbacks::HeldObject()(&entry).get(), object.get());
    EXPECT_EQ(BattleWindowCallbacks::HeldObject()(&empty).get(), nullptr) << "an empty entry is no error";
    EXPECT_THROW(BattleWindowCallbacks::HeldObject()(nullptr), eng::NullReferenceException);
}

// The actor's behaviours are asked, through the per-call callback over the action, where the action goes;
// the first that names a unit able to act takes it.
struct CallbacksRedirecting final : game::IdBehaviourBase {
    // Left null, the behaviour intercepts nothing and returns an empty list; set, it names this
    // unit alone.
    game::BattleUnit* to = nullptr;
    // Mutable because the override that records it is const. It keeps the address, so the test can
    // compare identity and not just content.
    mutable const game::BattleAction* asked = nullptr;
    UnitList GetInterceptingUnits(const game::BattleAction& action) const override {
        asked = &action;
        return to == nullptr ? UnitList{} : UnitList{to};
    }
};

TEST_F(BattleCallbacksTest, ABehavioursInterceptingUnitsAreReadForTheCapturedAction) {
    using game::BattleQueryCallbacks;
    game::BattleUnit& actor = Enemy(true);
    game::BattleUnit& other = Enemy(true);
    game::BattleAction action;
    action.actor = &actor;
    CallbacksRedirecting silent;
    CallbacksRedirecting redirecting;
    redirecting.to = &other;
    // The callback keeps a reference to the action, as the address check below shows, so the
    // action must outlive it.
    const auto intercepting = BattleQueryCallbacks::InterceptingUnitsFor(action);
    EXPECT_TRUE(intercepting(&silent).empty());
    EXPECT_EQ(intercepting(&redirecting), (BattleQueryCallbacks::UnitList{&other}));
    EXPECT_EQ(redirecting.asked, &action) << "the captured action is the one asked about";
    EXPECT_THROW(intercepting(nullptr), eng::NullReferenceException);
}

// A character-list provider whose limit is fixed.
class LimitAt final : public game::CharacterListProvider {
public:
    explicit LimitAt(std::int32_t limit) : limit_(limit) {}
    std::int32_t VariantId() const override { return 0; }
    std::int32_t LimitValue() const override { return limit_; }

private:
    std::int32_t limit_;
};

TEST_F(BattleCallbacksTest, TheChainsStoredEntriesReachTheHubsLimitAndTheFormationTestTakesTheInstanceId) {
    using game::IdTableCallbacks;
    game::ServiceHub& hub = game::ServiceHub::Instance();
    // The limit is taken from whatever provider sits in this hub slot, so the test puts its own
    // there with a limit of 100.
    hub.SetProvider(game::HubSlot::MenuHookH, std::make_shared<LimitAt>(100));
    // The third argument is the value compared with the limit: 99 stays below 100, and 100 itself
    // already counts as reached.
    const game::IdPairRecord below(nullptr, nullptr, 99);
    const game::IdPairRecord at(nullptr, nullptr, 100);
    for (const auto* reaches :
         {&IdTableCallbacks::ReachesLimitInFirstChain(), &IdTableCallbacks::ReachesLimitInSecondChain()}) {
        EXPECT_FALSE((*reaches)(&below));
        EXPECT_TRUE((*reaches)(&at)) << "at the limit counts";
        EXPECT_THROW((*reaches)(nullptr), eng::NullReferenceException);
    }
    // Emptying the slot shows that the limit is read anew at each call. The same record that
    // failed against 100 now passes, since 99 is not below 0.
    hub.SetProvider(game::HubSlot::MenuHookH, nullptr);
    EXPECT_TRUE(IdTableCallbacks::ReachesLimitInFirstChain()(&below)) << "without a provider the limit is 0";

    // Instance id 40 stands in the formation; its character number 3 is not what is looked for.
    game::UserDataManager::Instance().Clear();
    // Puts instance id 40 into the formation after the user data was cleared, so no other entry
    // can make the checks pass.
    game::PartyFacade::Instance().SetActiveEntry(0, 40, 1);
    game::CharacterSaveBlock block;
    block.Id = 40;
    block.CharacterId = 3;
    const game::OwnedCharacter member(block);
    // The two numbers are swapped for the outsider. A test that read the character number by
    // mistake would accept it, because that number is now 40.
    block.Id = 3;
    block.CharacterId = 40;
    const game::OwnedCharacter outsider(block);
    EXPECT_TRUE(IdTableCallbacks::IsInFormation()(&member));
    EXPECT_FALSE(IdTableCallbacks::IsInFormation()(&outsider));
    EXPECT_THROW(IdTableCallbacks::IsInFormation()(nullptr), eng::NullReferenceException);
}

TEST(BattleItemCallbacksTest, TheItemRulesOverAListOfCharacters) {
    // Keeps the master records alive, since the items made below refer to them by plain pointer.
    // Growth of the vector moves the owning pointers but not the records, so earlier items stay
    // valid.
    std::vector<std::unique_ptr<game::MasterRecord>> records;
    // Builds a character wearing one item in equipment slot 1. Content and detail record share the
    // item id, which is what the rules look for.
    const auto carrying = [&records](std::int32_t itemId) {
        auto character = std::make_shared<game::OwnedCharacter>(game::CharacterSaveBlock{});
        records.push_back(master_test::MakeRecord<game::ContentRecord>({{0, itemId}, {2, 1}}));
        auto* content = static_cast<const game::ContentRecord*>(records.back().get());
        records.push_back(master_test::MakeRecord<game::ItemRecord>({{0, itemId}}));
        auto* detail = static_cast<const game::ItemRecord*>(records.back().get());
        character->SetEquipment(1, std::make_shared<game::OwnedItem>(content, detail, 1));
        return character;
    };
    const auto plain = std::make_shared<game::OwnedCharacter>(game::CharacterSaveBlock{});
    const auto haste = carrying(322);
    const auto guard = carrying(321);
    const auto sight = carrying(328);
    using List = BattleItemCallbacks::CharacterList;
    const List none{plain.get()};

    EXPECT_EQ(BattleItemCallbacks::ApplyHasteItem(&none, 7), 7);
    const List hasted{plain.get(), haste.get()};
    // 7 / 1.5 is about 4.67 and the fraction is cut off. For -7 that gives -4, where rounding down
    // would give -5.
    EXPECT_EQ(BattleItemCallbacks::ApplyHasteItem(&hasted, 7), 4) << "7 / 1.5 truncated";
    EXPECT_EQ(BattleItemCallbacks::ApplyHasteItem(&hasted, -7), -4) << "towards zero";
    EXPECT_EQ(BattleItemCallbacks::ApplyHasteItem(nullptr, 7), 7);

    // A missing list counts as nobody carrying the item. The guard rule asks for none and so
    // answers true, while the sight rule asks for some and answers false.
    EXPECT_TRUE(BattleItemCallbacks::NoneCarriesGuardItem(nullptr));
    EXPECT_TRUE(BattleItemCallbacks::NoneCarriesGuardItem(&none));
    const List guarded{guard.get()};
    EXPECT_FALSE(BattleItemCallbacks::NoneCarriesGuardItem(&guarded));

    EXPECT_FALSE(BattleItemCallbacks::SomeCarriesSightItem(nullptr));
    EXPECT_FALSE(BattleItemCallbacks::SomeCarriesSightItem(&none));
    const List sighted{plain.get(), sight.get()};
    EXPECT_TRUE(BattleItemCallbacks::SomeCarriesSightItem(&sighted));

    // Entries pair a slot number with an item, and an entry without an item throws instead of
    // being passed over.
    EXPECT_THROW(BattleItemCallbacks::IsHasteItem()({1, nullptr}), eng::NullReferenceException);
}

TEST(PartyKindMatchTest, TheCharacterNumberAndTheKindCompareAsOptionalValues) {
    game::CharacterSaveBlock block;
    block.CharacterId = 3;
    game::OwnedCharacter character(block);
    game::PartyBattleUnit unit(&character);
    game::PartyBattleUnit withoutCharacter(nullptr);
    // Both sides may be absent: the wanted number and the unit's own. They match when both are
    // present and equal, as 3 and 3 here, or when both are absent.
    EXPECT_TRUE(game::PartyKindMatch(3)(&unit));
    EXPECT_FALSE(game::PartyKindMatch(4)(&unit));
    EXPECT_FALSE(game::PartyKindMatch(std::nullopt)(&unit)) << "only one side missing";
    EXPECT_FALSE(game::PartyKindMatch(3)(&withoutCharacter));
    EXPECT_TRUE(game::PartyKindMatch(std::nullopt)(&withoutCharacter)) << "both missing";
    // A missing unit counts as an absent number too, so it matches an absent wanted number and
    // does not throw.
    EXPECT_TRUE(game::PartyKindMatch(std::nullopt)(nullptr));
}

TEST(SpawnerWaitIteratorTest, WithoutASpawnerItEndsAtItsFirstStepAndItCannotBeReset) {
    // The iterator asks this function for its spawner. Null means there is nothing to wait for, so
    // the first step reports the end at once and raises no error.
    game::SpawnerWaitIterator wait([]() -> game::BattleObjectSpawner* { return nullptr; });
    EXPECT_FALSE(wait.MoveNext());
    EXPECT_THROW(wait.Reset(), eng::NotSupportedException);
}

TEST(IdTableCallbacksTest, TheIdTableRulesReadRecordsHoldersItemsAndCharacters) {
    using game::IdTableCallbacks;
    using Holder = IdTableCallbacks::RecordHolder;
    // Int 3 and int 7 are both 8, so this record links to itself in the check further down. The
    // second record has 1 in int 3 and does not link to it.
    const auto chain = master_test::MakeRecord<game::AbilityRecord>({{0, 23}, {3, 8}, {4, 625}, {7, 8}});
    const auto second = master_test::MakeRecord<game::AbilityRecord>({{0, 24}, {3, 1}, {4, 604}});
    const Holder first{chain.get()};
    const Holder other{second.get()};
    const Holder empty{};

    EXPECT_TRUE(IdTableCallbacks::IsChainRecord()(chain.get()));
    EXPECT_FALSE(IdTableCallbacks::IsChainRecord()(second.get()));
    EXPECT_THROW(IdTableCallbacks::IsChainRecord()(nullptr), eng::NullReferenceException);
    EXPECT_TRUE(IdTableCallbacks::IsFirstChainEntry()(&first));
    EXPECT_FALSE(IdTableCallbacks::IsFirstChainEntry()(&other));
    EXPECT_TRUE(IdTableCallbacks::IsSecondChainEntry()(&other));
    // A holder without a record throws in the chain tests, but HeldRecordId below answers 0 for
    // it. A null holder is an error for HeldRecordId as well.
    EXPECT_THROW(IdTableCallbacks::IsSecondChainEntry()(&empty), eng::NullReferenceException);
    EXPECT_EQ(IdTableCallbacks::HeldRecordId()(&first), 23);
    EXPECT_EQ(IdTableCallbacks::HeldRecordId()(&empty), 0) << "an empty holder counts as 0";
    EXPECT_THROW(IdTableCallbacks::HeldRecordId()(nullptr), eng::NullReferenceException);
    EXPECT_FALSE(IdTableCallbacks::IsChooserBehaviour()(nullptr)) << "a missing behaviour fails, no error";

    EXPECT_TRUE(IdTableCallbacks::SameId(chain.get())(chain.get()));
    EXPECT_FALSE(IdTableCallbacks::SameId(chain.get())(second.get()));
    // The captured record supplies int 7 and the tested holder's record supplies int 3; the
    // direction matters.
    EXPECT_TRUE(IdTableCallbacks::LinksToInt7(chain.get())(&first)) << "int 3 (8) against int 7 (8)";
    EXPECT_FALSE(IdTableCallbacks::LinksToInt7(chain.get())(&other));

    const auto content = master_test::MakeRecord<game::ContentRecord>({{0, 304}, {2, 1}});
    const auto detail = master_test::MakeRecord<game::ItemRecord>({{0, 304}});
    // The key 1 differs from the item id 304, so the checks show that the id is read from the item
    // and not from the key.
    const IdTableCallbacks::ItemEntry item{
        1, std::make_shared<game::OwnedItem>(static_cast<const game::ContentRecord*>(content.get()),
                                             static_cast<const game::ItemRecord*>(detail.get()), 1)};
    EXPECT_EQ(IdTableCallbacks::ItemIdOf()(item), 304);
    EXPECT_TRUE(IdTableCallbacks::IsItem(304)(item));
    EXPECT_FALSE(IdTableCallbacks::IsItem(305)(item));
    EXPECT_THROW(IdTableCallbacks::ItemIdOf()({2, nullptr}), eng::NullReferenceException);

    game::CharacterSaveBlock block;
    block.CharacterId = 13;
    const game::OwnedCharacter character(block);
    EXPECT_TRUE(IdTableCallbacks::IsChainCharacter()(&character));
    // The roles are reversed compared with HasCharacterNumber: the character is captured and the
    // number is the argument.
    EXPECT_TRUE(IdTableCallbacks::IsCharacterNumber(&character)(13));
    EXPECT_FALSE(IdTableCallbacks::IsCharacterNumber(&character)(12));
    // Gives the second half of the entry, 5, and ignores the key 1.
    EXPECT_EQ(IdTableCallbacks::EntryValue(std::pair<int, int>{1, 5}), 5);
}

}  // namespace

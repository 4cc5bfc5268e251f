// The condition behaviours that link, pair, redirect and hand a unit to automatic control, on the sample
// battle's units (the party and formation 1's Mire Rats), with condition records made to measure: 612 draws
// attacks, 429 and 430 pair two members, 12 takes a member over, 501 and 508 link a unit to another.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/battle/core/BattleVariantRegistries.h"
#include "game/battle/core/GameUnitFacingRules.h"
#include "game/battle/effects/BattleActionFactory.h"
#include "game/battle/time/BattleTimeSystemA.h"
#include "game/battle/units/ConditionBehaviour12.h"
#include "game/battle/units/ConditionBehaviour429.h"
#include "game/battle/units/ConditionBehaviour430.h"
#include "game/battle/units/ConditionBehaviour501.h"
#include "game/battle/units/ConditionBehaviour508.h"
#include "game/battle/units/ConditionBehaviour612.h"
#include "game/battle/units/ConditionControlTakeOver.h"
#include "game/battle/units/ConditionTestSupport.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"

namespace {

using condition_test::MotionLog;

template <class Record>
void PutRow(int id, int key, int value) {
    auto* table = const_cast<game::RecordDictionary<Record>*>(game::RecordLookup::All<Record>());
    table->Put(master_test::MakeRecord<Record>({{0, id}, {1, key}, {2, value}}));
}

// A time system in which the units it names wait with an action.
class WaitingSystem final : public game::BattleSystemBase {
public:
    bool IsUnitWaiting(const game::BattleUnit& unit) const override {
        return std::find(waiting.begin(), waiting.end(), &unit) != waiting.end();
    }
    std::vector<const game::BattleUnit*> waiting;
};

// Records 951 to 955: condition ids 612, 429, 430, 12 and 619.
class LinkConditionBehavioursTest : public condition_test::ConditionBehaviourTest {
protected:
    void SetUp() override { SetUpWith({{951, 612}, {952, 429}, {953, 430}, {954, 12}, {955, 619}}); }

    bool Holds(game::BattleUnit& unit, std::int32_t conditionId) {
        return game::BattleUtility::UnitHasConditionId(*unit.GetParameters(), conditionId);
    }
    // Every behaviour of the party takes a frame (OnUpdate), then the members' behaviours follow their
    // condition lists.
    void Tick() {
        for (auto& unit : party) {
            const auto behaviours = unit->GetConditionBehaviours();
            for (const auto& behaviour : behaviours)
                behaviour->RunOnUpdate();
        }
        for (auto& unit : party)
            Conditions().SyncBehaviours(*unit);
    }
};

// 612 moves an action whose command's flag group holds flag 3 onto its bearer, for a command or for the
// command an item performs; a command without flag 3, and an action without records, pass. The cover step
// arms it with the command's value and the bearer shows the cover icon while it holds.
TEST_F(LinkConditionBehavioursTest, TheDrawingBearerTakesTheActionsWhoseFlagGroupHolds3) {
    PutRow<game::Table86Record>(9501, 95, 3);
    PutRow<game::Table86Record>(9502, 96, 2);
    game::PartyUnitView& view = ViewOn(Ada());
    Put(Ada(), 951);
    auto* drawing = Newest<game::ConditionBehaviour612>(Ada());
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(view.equipmentEffects.GetIds(),
              std::vector<std::int32_t>{game::ConditionBehaviour612::kCoverIcon});

    const auto drawn = master_test::MakeRecord<game::AbilityRecord>({{0, 9601}, {21, 95}});
    const auto passing = master_test::MakeRecord<game::AbilityRecord>({{0, 9602}, {21, 96}});
    const auto ofDrawn = Action(&Rat(), drawn.get());
    EXPECT_EQ(drawing->GetInterceptingUnits(*ofDrawn), game::IdBehaviourBase::UnitList{&Ada()});
    EXPECT_TRUE(drawing->GetInterceptingUnits(*Action(&Rat(), passing.get())).empty());
    EXPECT_TRUE(drawing->GetInterceptingUnits(*Action(&Rat(), nullptr)).empty()) << "no records";

    // The cover step moves the foe's blow at another member onto the bearer and arms it.
    ofDrawn->targets = {party[1].get()};
    ASSERT_TRUE(game::BattleActionFactory::ApplyGuards(*ofDrawn, {&Ada(), party[1].get()}));
    EXPECT_EQ(ofDrawn->targets, game::BattleAction::UnitList{&Ada()});
    EXPECT_TRUE(drawing->IsArmed());
    EXPECT_TRUE(drawing->GetFlag());

    drawing->RemoveSelf();
    EXPECT_FALSE(Holds(Ada(), game::ConditionBehaviour612::kConditionId));
    Conditions().SyncBehaviours(Ada());
    EXPECT_TRUE(view.equipmentEffects.GetIds().empty()) << "the icon goes with the condition";
}

// 429 on a member without a partner leaves on the next tick; with a partner it stays. A kind-36 command of
// the bearer pairs it (430) and its partner; the second to pair is busy until the pair is idle, and then
// both leave the paired state with empty gauges.
TEST_F(LinkConditionBehavioursTest, ThePairRequestPairsTheBearerWithItsPartnerUntilBothAreIdle) {
    for (auto& member : party)
        LogMotion(*member);
    game::BattleUnit& partner = *party[1];
    Put(Ada(), 952);
    Tick();
    EXPECT_FALSE(Holds(Ada(), 429)) << "alone, the request leaves at once";

    // Without a partner the bearer's kind-36 command pairs only the bearer, and it stays free.
    Put(Ada(), 952);
    const std::int32_t busy = Ada().GetBusyCount();
    Conditions().OnPartyActionSubmitted(&partner, 36);
    Conditions().OnPartyActionSubmitted(&Ada(), 35);
    EXPECT_FALSE(Holds(Ada(), 430)) << "another member's command or another kind changes nothing";
    Conditions().OnPartyActionSubmitted(&Ada(), 36);
    EXPECT_TRUE(Holds(Ada(), 430));
    EXPECT_FALSE(Holds(partner, 430));
    EXPECT_EQ(Ada().GetBusyCount(), busy);
    Tick();
    EXPECT_FALSE(Holds(Ada(), 430)) << "an idle pair breaks";
    Take(Ada(), 952);

    // With a partner both pair; the partner, second, is busy and both gauges fill.
    game::BattleTimeSystemA& gauges = UseGauges();
    Put(Ada(), 952);
    Put(partner, 952);
    Tick();
    ASSERT_TRUE(Holds(Ada(), 429)) << "a partner keeps the request";
    const std::int32_t partnerBusy = partner.GetBusyCount();
    Conditions().OnPartyActionSubmitted(&Ada(), 36);
    ASSERT_TRUE(Holds(Ada(), 430));
    ASSERT_TRUE(Holds(partner, 430));
    EXPECT_TRUE(Newest<game::ConditionBehaviour430>(Ada())->IsFirst());
    EXPECT_FALSE(Newest<game::ConditionBehaviour430>(partner)->IsFirst());
    EXPECT_EQ(partner.GetBusyCount(), partnerBusy + 1);
    EXPECT_FLOAT_EQ(gauges.GetGauge(partner), game::ConditionBehaviour430::kFullGauge);
    auto& adaMotion = static_cast<MotionLog&>(*Ada().GetMotionControl());
    EXPECT_EQ(adaMotion.commandKinds.back(), 36);

    // While the partner acts the pair holds; once it is done both leave.
    auto acting = Action(&partner, Command(9603, 1), 0);
    Battle().GetActionQueue().SetCurrentAction(acting);
    Tick();
    EXPECT_TRUE(Holds(Ada(), 430));
    Battle().GetActionQueue().SetCurrentAction(nullptr);
    Tick();
    EXPECT_FALSE(Holds(Ada(), 430));
    EXPECT_FALSE(Holds(partner, 430));
    EXPECT_EQ(partner.GetBusyCount(), partnerBusy);
    EXPECT_FLOAT_EQ(gauges.GetGauge(partner), 0.0f);
    EXPECT_EQ(adaMotion.kinds.back(), 4);

    // A partner already paired is left alone.
    Put(partner, 953);
    const std::int32_t pairedBusy = partner.GetBusyCount();
    Conditions().OnPartyActionSubmitted(&Ada(), 36);
    EXPECT_EQ(std::count(partner.GetParameters()->Conditions().begin(),
                         partner.GetParameters()->Conditions().end(), Record(953)),
              1);
    EXPECT_EQ(partner.GetBusyCount(), pairedBusy);
}

// 12 hands a member to automatic control while it holds and gives its own choosing back at the end. Its
// queued actions stay while it waits in the time system, turn on a random foe when the condition ends
// during its own self-targeted command of the battle id lists, and are cancelled otherwise; 619 leaves.
TEST_F(LinkConditionBehavioursTest, AutomaticControlSettlesTheMembersActionsAsItEnds) {
    int installed = 0;
    game::ConditionControlTakeOver::SetInstaller(
        [&](game::BattleUnit& unit, const game::TakeOverRequest& request) {
            EXPECT_EQ(request.kind, game::TakeOverKind::kAutomatic);
            EXPECT_EQ(&unit, &Ada());
            ++installed;
        });
    PutRow<game::Table79Record>(9701, 19, 9611);
    MotionLog& motion = LogMotion(Ada());
    condition_test::ControllerLog& controller = LogController(Ada());
    auto waiting = std::make_shared<WaitingSystem>();
    Battle().SetBattleSystem(waiting);
    game::BattleActionQueue& queue = Battle().GetActionQueue();
    const auto* plain = Command(9610, 1);
    const auto* listed = Command(9611, 1);

    // Waiting in the time system: the queued action is kept.
    Put(Ada(), 954);
    EXPECT_EQ(installed, 1);
    EXPECT_EQ(motion.values.back(), game::ConditionBehaviour12::kControlledMotionValue);
    Put(Ada(), 955);
    auto queued = Action(&Ada(), plain);
    queued->targets = {party[1].get()};
    queue.Enqueue(queued);
    waiting->waiting = {&Ada()};
    Take(Ada(), 954);
    EXPECT_EQ(controller.rebuilds, 1);
    EXPECT_EQ(motion.values.back(), 0);
    EXPECT_FALSE(Holds(Ada(), 619)) << "the repeat leaves with the automatic control";
    EXPECT_TRUE(queue.IsUnitActing(&Ada())) << "kept while the unit waits";
    EXPECT_EQ(queued->targets, game::BattleAction::UnitList{party[1].get()});

    // During its own self-targeted listed command: the queued action turns on a foe.
    waiting->waiting.clear();
    auto own = Action(&Ada(), listed, 1);
    own->targets = {&Ada()};
    queue.SetCurrentAction(own);
    Put(Ada(), 954);
    Take(Ada(), 954);
    ASSERT_EQ(queued->targets.size(), 1u);
    EXPECT_FALSE(queued->targets.front()->IsPartyUnit()) << "a random foe";

    // Any other end cancels the unit's actions.
    own->commands->assign({plain});
    Put(Ada(), 954);
    Take(Ada(), 954);
    EXPECT_FALSE(std::any_of(queue.GetNormalQueue().begin(), queue.GetNormalQueue().end(),
                             [this](const auto& action) { return action->actor == &Ada(); }));
    queue.SetCurrentAction(nullptr);
}

// On a foe, 12 turns the view's body and second renderer the other way through the variant's facing rules
// (their x scale changes sign) and its end turns them back to face right; the foe's controller rebuilds its
// own behaviour.
TEST_F(LinkConditionBehavioursTest, AutomaticControlTurnsAFoesViewsAndItsEndTurnsThemBack) {
    ASSERT_NE(dynamic_cast<game::GameUnitFacingRules*>(game::UnitVisualRegistry::Instance().Current()),
              nullptr);
    game::PartyUnitView& view = ViewOn(Rat());
    eng::Transform* body = view.body->transform();
    eng::Transform* second = view.secondRenderer->transform();
    body->set_localScale(eng::Vector3(2, 1, 1));
    second->set_localScale(eng::Vector3(-1, 1, 1));
    condition_test::ControllerLog& controller = LogController(Rat());

    Put(Rat(), 954);
    EXPECT_EQ(body->localScale(), eng::Vector3(-2, 1, 1));
    EXPECT_EQ(second->localScale(), eng::Vector3(1, 1, 1));
    Take(Rat(), 954);
    EXPECT_EQ(body->localScale(), eng::Vector3(2, 1, 1));
    EXPECT_EQ(second->localScale(), eng::Vector3(1, 1, 1));
    EXPECT_EQ(controller.rebuilds, 1);
}

}  // namespace

namespace {

// A time system that keeps the gauges it is given and the units it hears are busy.
class LinkSystem final : public game::BattleSystemBase {
public:
    void SetGauge(const game::BattleUnit& unit, float value) override { gauges[&unit] = value; }
    float GetGauge(const game::BattleUnit& unit) const override {
        const auto found = gauges.find(&unit);
        return found == gauges.end() ? -1.0f : found->second;
    }
    void OnUnitBusy(game::BattleUnit& unit) override { busy.push_back(&unit); }
    std::map<const game::BattleUnit*, float> gauges;
    std::vector<const game::BattleUnit*> busy;
};

// Records 956 and 957: condition ids 501 and 515.
class UnitLinkConditionBehavioursTest : public condition_test::ConditionBehaviourTest {
protected:
    void SetUp() override { SetUpWith({{956, 501}, {957, 515}}); }
    bool Holds(game::BattleUnit& unit, std::int32_t conditionId) {
        return game::BattleUtility::UnitHasConditionId(*unit.GetParameters(), conditionId);
    }
    LinkSystem& UseLinkSystem() {
        auto system = std::make_shared<LinkSystem>();
        LinkSystem& ref = *system;
        Battle().SetBattleSystem(system);
        return ref;
    }
};

// 501 on a member linked with a Mire Rat (held by 515): the member's character records the rat's record id
// and key while it holds; its end frees the rat (one busy count lower, its gauge from empty, 515 off its
// list), clears the character's link and tells the time system the member is busy. A member linked with
// nobody records and frees nothing.
TEST_F(UnitLinkConditionBehavioursTest, TheLinkRecordsTheLinkedFoeOnTheCharacterAndFreesItAtItsEnd) {
    LinkSystem& system = UseLinkSystem();
    game::OwnedCharacter* character = Ada().GetCharacter();
    ASSERT_NE(character, nullptr);
    ASSERT_NE(Rat().GetSourceRecord(), nullptr);
    const std::int32_t ratKey = game::BattleUtility::GetParameterKey(Rat().GetParameters());
    ASSERT_NE(ratKey, 0);

    Put(Rat(), 957);
    const std::int32_t linkedBusy = Rat().GetBusyCount();
    system.SetGauge(Rat(), 70.0f);
    Ada().auxObjectA = {&Rat()};
    Put(Ada(), 956);
    auto* link = Newest<game::ConditionBehaviour501>(Ada());
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetBearer(), &Ada());
    EXPECT_EQ(link->GetLinkedUnit(), &Rat());
    EXPECT_EQ(character->GetLinkedId(), Rat().GetSourceRecord()->GetId());
    EXPECT_EQ(character->GetLinkedKey(), ratKey);

    Take(Ada(), 956);
    EXPECT_EQ(Rat().GetBusyCount(), linkedBusy - 1);
    EXPECT_EQ(system.GetGauge(Rat()), 0.0f);
    EXPECT_FALSE(Holds(Rat(), 515));
    EXPECT_EQ(character->GetLinkedId(), 0);
    EXPECT_EQ(character->GetLinkedKey(), 0);
    EXPECT_EQ(system.busy, std::vector<const game::BattleUnit*>{&Ada()});

    // Linked with nobody: nothing recorded, nothing freed.
    Ada().auxObjectA.clear();
    character->SetLinkedId(5);
    Put(Rat(), 957);
    const std::int32_t busy = Rat().GetBusyCount();
    Put(Ada(), 956);
    EXPECT_EQ(Newest<game::ConditionBehaviour501>(Ada())->GetLinkedUnit(), nullptr);
    EXPECT_EQ(character->GetLinkedId(), 5);
    Take(Ada(), 956);
    EXPECT_EQ(Rat().GetBusyCount(), busy);
    EXPECT_TRUE(Holds(Rat(), 515));
}

// 508, which only a variant factory makes (made here by hand): a member's character records the record id of
// its first linked unit at the start and again in a refresh pass; a foe, or a member linked with nobody,
// records nothing, and the end keeps the id.
TEST_F(UnitLinkConditionBehavioursTest, TheVariantLinkRecordsTheFirstLinkedUnitAtItsStartAndInEveryRefresh) {
    game::OwnedCharacter* character = Ada().GetCharacter();
    ASSERT_NE(character, nullptr);
    game::BattleUnit& firstRat = *foes.front();
    ASSERT_NE(&firstRat, &Rat());
    Ada().auxObjectA = {&Rat(), &firstRat};
    auto link = std::make_shared<game::ConditionBehaviour508>();
    link->Init(&Ada(), nullptr, nullptr);
    EXPECT_EQ(link->GetConditionId(), 508);
    EXPECT_EQ(character->GetLinkedId(), game::ConditionBehaviour501::LinkedRecordIdOf(&Rat()));
    EXPECT_NE(character->GetLinkedId(), 0);

    character->SetLinkedId(0);
    link->OnPartyRefreshed();
    EXPECT_EQ(character->GetLinkedId(), Rat().GetSourceRecord()->GetId()) << "the refresh records it again";
    Ada().auxObjectA.clear();
    character->SetLinkedId(3);
    link->OnPartyRefreshed();
    link->OnEnd();
    EXPECT_EQ(character->GetLinkedId(), 3) << "linked with nobody, and at the end";

    Rat().auxObjectA = {&Ada()};
    auto onFoe = std::make_shared<game::ConditionBehaviour508>();
    onFoe->Init(&Rat(), nullptr, nullptr);
    EXPECT_EQ(character->GetLinkedId(), 3) << "a foe has no character to record on";
}

}  // namespace

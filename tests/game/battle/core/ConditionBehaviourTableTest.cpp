// The condition behaviours as the battle makes them: the variant's map from condition id to class, and the
// marker and effect classes at work on the sample battle's units (the party and formation 1's Mire Rats),
// with condition records made to measure.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/ConditionBehaviour5.h"
#include "game/battle/core/ConditionEffectSeams.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/core/TimedConditionBehaviours.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/ConditionBehaviour10.h"
#include "game/battle/units/ConditionBehaviour407.h"
#include "game/battle/units/ConditionBehaviour431.h"
#include "game/battle/units/ConditionBehaviour515.h"
#include "game/battle/units/ConditionBehaviour612.h"
#include "game/battle/units/ConditionBehaviour616.h"
#include "game/battle/units/ConditionBehaviour618.h"
#include "game/battle/units/ConditionBehaviour621.h"
#include "game/battle/units/ConditionBehaviour656.h"
#include "game/battle/units/ConditionBehaviour662.h"
#include "game/battle/units/ConditionBehaviourFactory.h"
#include "game/battle/units/DefaultConditionBehaviour.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/system/debug/SharedContext.h"

namespace {

// Whether the behaviour is exactly the default class (not one derived from it).
bool IsDefault(const game::IdBehaviourBase& behaviour) {
    // For a polymorphic object typeid gives the class it was really made as; a dynamic_cast would
    // also accept a derived class.
    return typeid(behaviour) == typeid(game::DefaultConditionBehaviour);
}

// The loaded condition table, to put records of one's own in.
game::RecordDictionary<game::ConditionRecord>* Table() {
    // The lookup hands out a const table, so the cast is needed to add rows. Records put in here
    // are found by later RecordLookup calls, which is how the fixture's Record gets them.
    return const_cast<game::RecordDictionary<game::ConditionRecord>*>(
        game::RecordLookup::All<game::ConditionRecord>());
}

TEST(ConditionBehaviourFactoryTest, EachIdGetsTheClassOfItsRowAndEveryOtherIdTheDefault) {
    const game::ConditionBehaviourFactory factory;
    EXPECT_NE(dynamic_cast<game::ConditionBehaviour5*>(factory.Create(5).get()), nullptr);
    EXPECT_NE(dynamic_cast<game::ConditionBehaviour10*>(factory.Create(10).get()), nullptr);
    EXPECT_NE(dynamic_cast<game::ConditionBehaviour407*>(factory.Create(407).get()), nullptr);
    EXPECT_NE(dynamic_cast<game::ConditionBehaviour612*>(factory.Create(612).get()), nullptr);
    EXPECT_NE(dynamic_cast<game::ConditionBehaviour618*>(factory.Create(618).get()), nullptr);

    // 684 and 621 share one class and differ in the fixed-duration flag, so the class alone does
    // not tell them apart; the id and the flag have to be checked too.
    const auto fixed = factory.Create(684);
    const auto* fixed621 = dynamic_cast<game::ConditionBehaviour621*>(fixed.get());
    ASSERT_NE(fixed621, nullptr);
    EXPECT_TRUE(fixed621->IsFixedDuration());
    EXPECT_EQ(fixed621->GetConditionId(), 684) << "it works under the id it was made for";
    const auto plain = factory.Create(621);
    ASSERT_NE(dynamic_cast<game::ConditionBehaviour621*>(plain.get()), nullptr);
    EXPECT_FALSE(dynamic_cast<game::ConditionBehaviour621*>(plain.get())->IsFixedDuration());

    // Besides ids without a row, the list has 9999, 0 and -1: an id outside the table gets the
    // default object, not null, so a caller can use the result unchecked.
    for (const std::int32_t id :
         {26, 33, 307, 445, 500, 502, 507, 508, 624, 658, 663, 677, 686, 9999, 0, -1}) {
        const auto made = factory.Create(id);
        ASSERT_NE(made, nullptr) << id;
        EXPECT_TRUE(IsDefault(*made)) << id;
    }
    // Every row gets its own class, also where the class does no more than the base yet (437).
    for (const std::int32_t id : {1, 13, 25, 34, 201, 202, 309, 421, 437, 515, 603, 604, 657, 685}) {
        const auto made = factory.Create(id);
        ASSERT_NE(made, nullptr) << id;
        EXPECT_FALSE(IsDefault(*made)) << id;
    }
    // Both objects are alive during the comparison, so equal pointers could only mean that one
    // object was handed out twice.
    EXPECT_NE(factory.Create(52), factory.Create(52)) << "every call makes a new object";
}

// The sample battle in build variant 6 with the records these tests put on units: 911 to 919 condition ids
// 18, 601, 621, 684, 662, 51 (one of 662's cancelling conditions here), 611, 4, 423; 920 condition 432; 921
// condition 656; 922 condition 431; 923 condition 1; 924 condition 421; 925
// condition 403; 926 condition 665.
class ConditionBehaviourTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        // The variant is chosen before the base set-up runs, so that the set-up already happens
        // under it.
        RunAsVariant6WithItsTasks();
        TimeSystemTest::SetUp();
        const std::vector<std::pair<int, int>> rows = {
            {911, 18},  {912, 601}, {913, 621}, {914, 684}, {915, 662}, {916, 51},  {917, 611}, {918, 4},
            {919, 423}, {920, 432}, {921, 656}, {922, 431}, {923, 1},   {924, 421}, {925, 403}, {926, 665}};
        // Each pair is record id, then condition id. The pair {912, 601} becomes a record with 912
        // in column 0, 601 in column 1 and the name "condition 601", which the marker tests read
        // back.
        for (const auto& [record, id] : rows)
            Table()->Put(master_test::MakeRecord<game::ConditionRecord>(
                {{0, record}, {1, id}}, {{0, "condition " + std::to_string(id)}}));
        Battle().Setup(eng::Ref<eng::Object>(scene), nullptr);
        // Stands in for the effect loader: it notes the effect id and returns a load already
        // marked finished and failed, so a test can check what was asked for without a real
        // effect.
        game::ConditionEffectSeams::Current().load = [this](game::BattleUnit&, std::int32_t effectId,
                                                            std::int32_t /*variation*/) {
            loaded.push_back(effectId);
            auto load = std::make_shared<game::ConditionEffectLoad>(effectId);
            load->finished = true;
            load->failed = true;
            return load;
        };
        game::ConditionEffectSeams::Current().remove = [this](game::BattleUnit&, std::int32_t id) {
            removed.push_back(id);
        };
    }

    game::BattleConditionManager& Conditions() { return Battle().GetConditionManager(); }
    game::BattleUnit& Ada() { return *party.front(); }
    game::BattleUnit& Rat() { return *foes.back(); }
    static const game::ConditionRecord* Record(int id) {
        return game::RecordLookup::Find<game::ConditionRecord>(id);
    }
    // Puts the record on the unit and lets the manager make its behaviour.
    void Put(game::BattleUnit& unit, int record) {
        unit.GetParameters()->Conditions().push_back(Record(record));
        Conditions().SyncBehaviours(unit);
    }
    // The opposite of Put: the record goes first and the sync then ends the behaviour that lost
    // it. std::erase removes every entry of that record, so a record put on twice would go in one
    // call.
    void Take(game::BattleUnit& unit, int record) {
        std::erase(unit.GetParameters()->Conditions(), Record(record));
        Conditions().SyncBehaviours(unit);
    }
    // Gives the unit a view whose marker fields can be read. The unit refers to the game object,
    // not to the component. Tests call it before they put on the condition whose marker they
    // check.
    game::BattleUnitView& ViewOn(game::BattleUnit& unit) {
        auto* view = eng::GameObject::Create("unit view")->AddComponent<game::PartyUnitView>();
        unit.SetView(eng::Ref<eng::Object>(view->gameObject()));
        return *view;
    }

    std::vector<std::int32_t> loaded;
    std::vector<std::int32_t> removed;
};

TEST_F(ConditionBehaviourTest, TheManagerMakesTheClassOfTheRecordsIdAndAnUnlistedIdShowsItsEffect) {
    Put(Ada(), 916);
    // One record gives one behaviour. Id 51 has no class of its own, and the default class asks
    // for the effect of the same number, so 51 is what the loader notes.
    ASSERT_EQ(Ada().GetConditionBehaviours().size(), 1u);
    EXPECT_TRUE(IsDefault(*Ada().GetConditionBehaviours().front()));
    EXPECT_EQ(Ada().GetConditionBehaviours().front()->GetConditionId(), 51);
    EXPECT_EQ(loaded, (std::vector<std::int32_t>{51}));
    Take(Ada(), 916);
    EXPECT_EQ(removed, (std::vector<std::int32_t>{51})) << "its end releases the effect";
    EXPECT_TRUE(Ada().GetConditionBehaviours().empty());

    // Condition 18 would add a second entry to the list if a foe's effect were loaded; the size
    // stays at the one entry from condition 51.
    Put(Rat(), 911);
    EXPECT_EQ(loaded.size(), 1u) << "a foe shows no condition effect";
    Put(Rat(), 922);
    const auto& any = *Rat().GetConditionBehaviours().back();
    EXPECT_NE(dynamic_cast<const game::ConditionBehaviour431*>(&any), nullptr);
    // The record offered, 911, has condition 18 and so nothing in common with 431, and the next
    // line offers none at all; both are accepted.
    EXPECT_TRUE(any.AcceptsCommand(Record(911), false)) << "431 answers every record";
    EXPECT_TRUE(any.AcceptsCommand(nullptr, true));

    // Condition 1 holds the unit's condition switch on; a marker (421) ends with nothing changed.
    game::BattleUnitView& view = ViewOn(Ada());
    Put(Ada(), 923);
    EXPECT_TRUE(Ada().GetConditionSwitch());
    Put(Ada(), 924);
    EXPECT_EQ(Ada().GetConditionBehaviours().back()->GetConditionId(), 421);
    // The marker ends while condition 1 is still on the unit, so the switch must outlast it and go
    // off only when record 923 itself is taken.
    Take(Ada(), 924);
    EXPECT_TRUE(Ada().GetConditionSwitch());
    EXPECT_FALSE(view.statusMarkerShown);
    EXPECT_EQ(loaded.size(), 1u);
    Take(Ada(), 923);
    EXPECT_FALSE(Ada().GetConditionSwitch());
}

// The manager's CreateBehaviour makes the class of the record's condition id through the selected factory,
// binds it and puts it on the unit: a table of the rows the battle runs and of ids without a row.
TEST_F(ConditionBehaviourTest, TheManagersBehaviourOfARecordIsTheClassOfItsConditionsRow) {
    // A plain function pointer is enough, because none of the lambdas below captures anything.
    struct Row {
        std::int32_t conditionId;
        bool (*isClass)(const game::IdBehaviourBase&);
    };
    const auto isDefault = [](const game::IdBehaviourBase& made) { return IsDefault(made); };
    const std::vector<Row> rows = {
        {684,
         [](const game::IdBehaviourBase& made) {
             // The pointer test comes first, so a wrong class gives a failed check and not a null
             // access. The flag then separates 684 from 621, whose row asks for the same class
             // without it.
             const auto* shared = dynamic_cast<const game::ConditionBehaviour621*>(&made);
             return shared != nullptr && shared->IsFixedDuration();
         }},
        {621,
         [](const game::IdBehaviourBase& made) {
             const auto* shared = dynamic_cast<const game::ConditionBehaviour621*>(&made);
             return shared != nullptr && !shared->IsFixedDuration();
         }},
        {612,
         [](const game::IdBehaviourBase& made) {
             return dynamic_cast<const game::ConditionBehaviour612*>(&made) != nullptr;
         }},
        {618,
         [](const game::IdBehaviourBase& made) {
             return dynamic_cast<const game::ConditionBehaviour618*>(&made) != nullptr;
         }},
        {616,
         [](const game::IdBehaviourBase& made) {
             return dynamic_cast<const game::ConditionBehaviour616*>(&made) != nullptr;
         }},
        {515,
         [](const game::IdBehaviourBase& made) {
             return dynamic_cast<const game::ConditionBehaviour515*>(&made) != nullptr;
         }},
        {662,
         [](const game::IdBehaviourBase& made) {
             return dynamic_cast<const game::ConditionBehaviour662*>(&made) != nullptr;
         }},
        {26, isDefault},
        {307, isDefault},
        {502, isDefault},
        {508, isDefault},
        {658, isDefault},
        {686, isDefault},
        {0, isDefault},
        {-1, isDefault},
    };
    // Records are numbered in row order from 960, so the third row, condition 612, is record 962.
    // These ids lie clear of the fixture's 911 to 926. The second loop restarts at 960 and has to
    // walk the rows in the same order.
    std::int32_t recordId = 960;
    for (const Row& row : rows)
        Table()->Put(master_test::MakeRecord<game::ConditionRecord>({{0, recordId++}, {1, row.conditionId}},
                                                                    {{0, "made to measure"}}));
    recordId = 960;
    for (const Row& row : rows) {
        // The record is put on the unit as Put does it, but the sync is left out, so that the one
        // new behaviour comes from the direct CreateBehaviour call.
        Rat().GetParameters()->Conditions().push_back(Record(recordId));
        // Nothing is taken off between rows and the behaviours pile up on the one foe, so the
        // count is compared with the one just before and the newest is read from the back.
        const std::size_t before = Rat().GetConditionBehaviours().size();
        Conditions().CreateBehaviour(Rat(), recordId);
        ASSERT_EQ(Rat().GetConditionBehaviours().size(), before + 1) << row.conditionId;
        const game::IdBehaviourBase& made = *Rat().GetConditionBehaviours().back();
        EXPECT_TRUE(row.isClass(made)) << row.conditionId;
        EXPECT_EQ(made.GetConditionId(), row.conditionId) << "it works under the id it was made for";
        EXPECT_EQ(made.GetRecordId(), recordId);
        ++recordId;
    }
}

TEST_F(ConditionBehaviourTest, TheMarkOf601FallsBackTo621Then684AndClears) {
    game::BattleUnitView& view = ViewOn(Ada());
    Put(Ada(), 912);
    EXPECT_TRUE(view.statusMarkerShown);
    EXPECT_EQ(view.statusMarkerId, 601);
    EXPECT_EQ(view.statusMarkerText, "condition 601") << "the record's name";
    // With 601, 684 and 621 all on the unit, taking 601 away hands the mark to 621, although 684
    // was there before it.
    Put(Ada(), 914);
    Put(Ada(), 913);
    Take(Ada(), 912);
    EXPECT_EQ(view.statusMarkerId, 621) << "621 before 684";

    Put(Ada(), 912);
    // 621 goes while 601 is back on the unit, so when 601 ends only 684 is left to take the mark.
    Take(Ada(), 913);
    Take(Ada(), 912);
    EXPECT_EQ(view.statusMarkerId, 684);
    // With 684 gone too, one more round of 601 finds no condition to fall back on: the mark is
    // hidden and its id returns to -1.
    Take(Ada(), 914);
    Put(Ada(), 912);
    Take(Ada(), 912);
    EXPECT_FALSE(view.statusMarkerShown) << "nothing left to mark";
    EXPECT_EQ(view.statusMarkerId, -1);

    // 403 shows its effect and its mark, 665 its mark alone; each end clears the mark.
    loaded.clear();
    Put(Ada(), 925);
    EXPECT_EQ(view.statusMarkerId, 403);
    Take(Ada(), 925);
    EXPECT_FALSE(view.statusMarkerShown);
    Put(Ada(), 926);
    EXPECT_EQ(view.statusMarkerText, "condition 665");
    Take(Ada(), 926);
    EXPECT_FALSE(view.statusMarkerShown);
    // The list was emptied before these two conditions, so the single entry shows that 665 asked
    // for no effect.
    EXPECT_EQ(loaded, (std::vector<std::int32_t>{403}));
    EXPECT_EQ(removed.back(), 403);
}

TEST_F(ConditionBehaviourTest, TickingMarkersCancelOrQueueOnceAndEndsTakeOnlyWhatIsTheirs) {
    // 662 goes in the first update once a cancelling condition (the run's battle data) is there.
    auto run = std::make_shared<game::RunContext>();
    // Condition 51 cancels here only because the run's data lists it. The run has to be current
    // when Update is called, and it is taken away again below so that the later steps go on
    // without it.
    run->battle.lapseCancellingIds = {51};
    game::SharedContext::Instance().SetCurrent(run);
    Put(Ada(), 916);
    Put(Ada(), 915);
    // The newest behaviour is the one for 662, since condition 51 was put on first. The raw
    // pointer does not own it, so it is not used again after the update that removes the
    // condition.
    auto* cancelled = dynamic_cast<game::ConditionBehaviour662*>(Ada().GetConditionBehaviours().back().get());
    ASSERT_NE(cancelled, nullptr);
    cancelled->Update();
    // 662 takes only its own record, 915, off the unit; the record that caused it, 916, stays.
    EXPECT_EQ(Ada().GetParameters()->Conditions(), (std::vector<const game::ConditionRecord*>{Record(916)}));
    game::SharedContext::Instance().SetCurrent(nullptr);

    // 611 queues command 243 for its unit once, though condition 4 comes twice.
    Put(Rat(), 917);
    // A shared_ptr copy keeps the behaviour alive for the updates below, whatever happens to the
    // unit's own list.
    const std::shared_ptr<game::IdBehaviourBase> queuing = Rat().GetConditionBehaviours().back();
    const std::size_t before = Battle().GetActionQueue().GetNormalQueue().size();
    queuing->Update();
    EXPECT_EQ(Battle().GetActionQueue().GetNormalQueue().size(), before) << "no condition 4 yet";
    // Each round adds condition 4, updates twice and removes it again. That makes four updates
    // with the condition present, yet only one command may be queued.
    for (int round = 0; round < 2; ++round) {
        Rat().GetParameters()->Conditions().push_back(Record(918));
        queuing->Update();
        queuing->Update();
        std::erase(Rat().GetParameters()->Conditions(), Record(918));
    }
    // The command may go to either queue, so both sizes are added. The count before came from the
    // normal queue alone, so the sum also relies on the priority queue having been empty.
    ASSERT_EQ(Battle().GetActionQueue().GetNormalQueue().size() +
                  Battle().GetActionQueue().GetPriorityQueue().size(),
              before + 1);

    // 423 ending on a foe leaves 432 on the party; on a party member it takes 432 off every member. It takes
    // the first record of 432 by record id: the sample's soaking, before this test's 920.
    const game::ConditionRecord* first432 = game::RecordLookup::All<game::ConditionRecord>()->FindFirst(
        [](const game::ConditionRecord& record) { return record.GetConditionId() == 432; });
    ASSERT_NE(first432, nullptr);
    game::BattleUnit& second = *party[1];
    // Pushed straight into the list without a sync, so no behaviour of 432 is made and the list's
    // size alone shows whether 423 removed the record.
    second.GetParameters()->Conditions().push_back(first432);
    Put(Rat(), 919);
    Take(Rat(), 919);
    EXPECT_EQ(second.GetParameters()->Conditions().size(), 1u);
    // Condition 423 sits on Ada while 432 sits on another member, so an empty list shows that its
    // end reaches the whole party.
    Put(Ada(), 919);
    Take(Ada(), 919);
    EXPECT_TRUE(second.GetParameters()->Conditions().empty());

    // 656 ending without a raise lowers no busy count another condition holds.
    Rat().ChangeBusyCount(true);
    Put(Rat(), 921);
    Take(Rat(), 921);
    // The count of 1 is the one raised by hand above; a 656 that lowered without having raised
    // would leave 0.
    EXPECT_EQ(Rat().GetBusyCount(), 1);
}

}  // namespace

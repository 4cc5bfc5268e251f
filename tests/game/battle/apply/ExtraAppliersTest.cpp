/*
 * Runs the flank, equipment and extra value appliers in a sample battle and checks what each hands
 * on: a flag in the calc info, a list of follow-up entries, a number in a unit's parameters. One
 * fixture template builds the applier and stores the action it was set up with, so the newest
 * stored action is the one to pass back to the newest applier. Records made during a test stay in
 * the fixture, because worn entries are built from raw pointers to them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/battle/apply/EquipmentAppliersResultApplier.h"
#include "game/battle/apply/ExtraValueResultApplier.h"
#include "game/battle/apply/FlankResultApplier.h"
#include "game/battle/formulas/CalcInfo.h"
#include "game/battle/tasks/BattleActionTaskFactory.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"

namespace {

using game::EquipmentAppliersResultApplier;
using game::ExtraValueResultApplier;
using game::FlankResultApplier;

constexpr int kExtraAttack = 14;
constexpr int kExtraCopperRing = 6;  // its equipment record names effect set 13 (one effect)

// The sample battle: Ada or a Mire Rat attacks with an applier of the flank, equipment or extra value kind.
class ExtraAppliersTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        TimeSystemTest::SetUp();
        RunAsVariant6WithItsTasks();
    }

    // The caller chooses only the first and third effect values; the second is fixed at 0. The
    // action goes into the fixture before Setup receives it by reference, so it lasts as long as
    // the test body needs the applier.
    template <class Applier>
    std::unique_ptr<Applier> Make(game::BattleUnit* actor, std::vector<game::BattleUnit*> targets, int a,
                                  int c) {
        actions.push_back(Action(actor, data->Get<game::AbilityRecord>(kExtraAttack)));
        actions.back()->targets = std::move(targets);
        auto applier = std::make_unique<Applier>();
        applier->Setup(*actions.back(), std::make_shared<game::ActionResultHandler::ResultMap>(),
                       std::make_shared<game::ActionResultHandler::ResultMap>());
        applier->SetValues(a, 0, c, Applier::kKind);
        return applier;
    }
    // The content record takes the same id as the equipment record. A caller may pass a pointer to
    // a record held in records itself: growth of the vector moves the owning pointers, not the
    // records, so that pointer stays good through the push.
    std::shared_ptr<game::OwnedItem> Wear(int slot, const game::EquipmentRecord* record) {
        records.push_back(master_test::MakeRecord<game::ContentRecord>({{0, record->GetId()}, {2, 2}}));
        auto entry = std::make_shared<game::OwnedItem>(
            static_cast<const game::ContentRecord*>(records.back().get()), record, 1, nullptr);
        party[0]->GetCharacter()->Equipment()[slot] = entry;
        return entry;
    }

    std::vector<std::shared_ptr<game::BattleAction>> actions;
    std::vector<std::unique_ptr<game::MasterRecord>> records;
};

TEST_F(ExtraAppliersTest, TheFactoryGivesEachKindItsApplier) {
    game::BattleActionTaskFactory factory;
    EXPECT_NE(dynamic_cast<FlankResultApplier*>(factory.CreateEffectEntry(FlankResultApplier::kKind).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<EquipmentAppliersResultApplier*>(
                  factory.CreateEffectEntry(EquipmentAppliersResultApplier::kKind).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<ExtraValueResultApplier*>(
                  factory.CreateEffectEntry(ExtraValueResultApplier::kKind).get()),
              nullptr);
}

TEST_F(ExtraAppliersTest, TheFlankFlagIsParameterA2WhereverTheTargetStands) {
    // Only 2 sets the flag: 0 and 1 both give false, which rules out a plain non-zero test.
    for (const int a : {0, 1, 2}) {
        auto applier = Make<FlankResultApplier>(party[0].get(), {foes[0].get()}, a, 0);
        EXPECT_EQ(applier->BuildCalcInfo(foes[0].get()).certainHitBonus, a == 2) << "A " << a;
    }
}

TEST_F(ExtraAppliersTest, EveryWornEffectSetBringsItsAppliersBoundToItsEntry) {
    const auto* ring = data->Get<game::EquipmentRecord>(kExtraCopperRing);
    ASSERT_NE(ring, nullptr);
    // A record with nothing but an id stands for worn equipment without effects. It sits in slot
    // 1, ahead of the ring in slot 5, so a walk that stopped at an entry without a set would miss
    // the ring.
    records.push_back(master_test::MakeRecord<game::EquipmentRecord>({{0, 950}}));
    Wear(1, static_cast<const game::EquipmentRecord*>(records.back().get()));  // names no set
    const auto worn = Wear(5, ring);

    auto member = Make<EquipmentAppliersResultApplier>(party[0].get(), {foes[0].get()}, 0, 0);
    // The size assertion returns from the lambda alone, which is enough to keep list[0] from being
    // read on an empty list.
    const auto check = [&worn](const game::ActionResultHandler::EntryList& list) {
        ASSERT_EQ(list.size(), 1u) << "the ring's set has one effect, the other entry none";
        EXPECT_EQ(list[0]->GetSourceEntry(), worn);
    };
    // Both checks must come before the next Make, since that call puts the foe's action at the
    // back of the list.
    check(member->GetCommandFollowEntries(*actions.back()));
    check(member->GetItemFollowEntries(*actions.back()));
    // The ring wearer is now the target instead of the actor, and the ring brings nothing.
    auto foe = Make<EquipmentAppliersResultApplier>(foes[0].get(), {party[0].get()}, 0, 0);
    EXPECT_TRUE(foe->GetExtraAppliers(*actions.back()).empty());
}

TEST_F(ExtraAppliersTest, TheExtraValueGoesToFoesUpToTheFirstPartyTarget) {
    // Target order matters here: foe, party member, foe. The value 7 reaches the first foe, the
    // party member ends the walk, and the last foe keeps 0 although it could have taken the value.
    auto applier =
        Make<ExtraValueResultApplier>(party[0].get(), {foes[0].get(), party[1].get(), foes[1].get()}, 0, 7);
    applier->Prepare();
    applier->Start();
    EXPECT_EQ(foes[0]->GetParameters()->extraValue, 7);
    EXPECT_EQ(party[1]->GetParameters()->extraValue, 0);
    EXPECT_EQ(foes[1]->GetParameters()->extraValue, 0) << "the party target ended the walk";
}

}  // namespace

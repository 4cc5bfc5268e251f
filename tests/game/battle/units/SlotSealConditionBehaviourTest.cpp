// Condition 605 seals one of the unit's eight slots (table B keys 1 to 8) at random and names it on the
// battle menu's message line.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "game/battle/units/ConditionBehaviour605.h"
#include "game/battle/units/ConditionTestSupport.h"
#include "game/battle/units/ConditionUnitsTestSupport.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace {

using Seals = std::map<std::int32_t, std::int32_t>;

// Records 985 and 986: conditions 605 and 409. The foe's slots are its status's table B.
class SlotSealConditionBehaviourTest : public condition_test::ConditionBehaviourTest {
protected:
    // The menu host is there before any seal starts, since the notice is read from its message. A
    // failed assertion in SetUp also keeps the test body from running with a null menu.
    void SetUp() override {
        SetUpWith({{985, 605}, {986, 409}});
        menu = BringMenuHost();
        ASSERT_NE(menu, nullptr);
    }
    // Starts condition 605 on the foe over these seals; answers the sealed slot (0: none) and ends it.
    std::int32_t SealOnce(const Seals& seals) {
        // Replacing the whole map wipes the seal of the run before, so repeated runs are
        // independent of each other.
        Rat().GetParameters()->BaseTableA() = seals;
        Put(Rat(), 985);
        auto* seal = condition_test::FindBehaviour<game::ConditionBehaviour605>(Rat());
        // -1 means that no behaviour was found, which keeps it apart from 0, a behaviour that
        // sealed nothing. The slot is read before Take, which ends the behaviour.
        const std::int32_t slot = seal == nullptr ? -1 : seal->GetSealedSlot();
        Take(Rat(), 985);
        return slot;
    }
    std::map<std::int32_t, int> Picks(const Seals& seals, int runs) {
        std::map<std::int32_t, int> picks;
        for (int run = 0; run < runs; ++run)
            ++picks[SealOnce(seals)];
        return picks;
    }
    // Puts the trait in the group that the foe's source record names. The key depends on the
    // trait, for example 9916 for trait 16, so two different traits do not overwrite each other's
    // row.
    void GiveTrait(std::int32_t trait) {
        const game::MasterRecord* source = Rat().GetSourceRecord();
        ASSERT_NE(source, nullptr);
        auto* traits = const_cast<game::RecordDictionary<game::Table74Record>*>(
            game::RecordLookup::All<game::Table74Record>());
        ASSERT_NE(traits, nullptr);
        traits->Put(master_test::MakeRecord<game::Table74Record>(
            {{0, 9900 + trait}, {1, source->GetInt(game::ConditionBehaviour605::kGroupColumn)}, {2, trait}}));
    }

    condition_test::RecordingMenuController* menu = nullptr;
};

TEST_F(SlotSealConditionBehaviourTest, ThePickIsUniformOverTheOpenSlotsAndValueTwoCountsAsOpen) {
    // Slots 1, 2 and 5 hold 1 and are sealed; 3 holds 2 and 4, 6, 7 and 8 have no entry, which
    // leaves five open. Over 300 runs each should come up about 60 times, with a deviation near 7,
    // so the bounds 30 and 95 leave room for chance.
    const auto picks = Picks({{1, 1}, {2, 1}, {5, 1}, {3, 2}}, 300);
    std::set<std::int32_t> picked;
    for (const auto& [slot, count] : picks) {
        picked.insert(slot);
        EXPECT_GT(count, 30) << slot;
        EXPECT_LT(count, 95) << slot;
    }
    EXPECT_EQ(picked, (std::set<std::int32_t>{3, 4, 6, 7, 8}));
}

TEST_F(SlotSealConditionBehaviourTest, TheSealIsWrittenAndNamedAndHoldsTheBattleUntilShown) {
    // With seven slots sealed only slot 8 is left, so the random pick and its message are certain.
    Rat().GetParameters()->BaseTableA() = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}};
    Put(Rat(), 985);
    auto* seal = condition_test::FindBehaviour<game::ConditionBehaviour605>(Rat());
    ASSERT_NE(seal, nullptr);
    EXPECT_EQ(seal->GetSealedSlot(), 8);
    EXPECT_EQ(Rat().GetParameters()->BaseTableA().at(8), 1);
    EXPECT_EQ(menu->message, "battle.seal.slot8");
    EXPECT_TRUE(seal->IsHoldRunning()) << "the notice holds the condition's removal";
    EXPECT_STREQ(game::ConditionBehaviour605::NoticeKey(9), "battle.seal.other");
}

TEST_F(SlotSealConditionBehaviourTest, AllSealedOrAnImmuneUnitChangesNothingAndShowsNoNotice) {
    const Seals all = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}};
    EXPECT_EQ(SealOnce(all), 0);
    EXPECT_EQ(Rat().GetParameters()->BaseTableA(), all);
    EXPECT_TRUE(menu->message.empty());

    GiveTrait(game::ConditionBehaviour605::kImmuneTrait);
    // Over an empty map all eight slots are open, so an answer of 0 can come only from the immune
    // trait.
    EXPECT_EQ(SealOnce({}), 0);
    EXPECT_TRUE(Rat().GetParameters()->BaseTableA().empty());
    EXPECT_TRUE(menu->message.empty());
}

TEST_F(SlotSealConditionBehaviourTest, TraitSixteenSparesSlotThreeAndCondition409SlotFour) {
    GiveTrait(game::ConditionBehaviour605::kSpareThirdTrait);
    Rat().GetParameters()->Conditions().push_back(Record(986));
    // Slots 3 to 8 are open and two of them are spared, leaving 5 to 8. A slot that was not spared
    // would almost surely turn up in 200 runs. The check for 0 shows that sparing slots never
    // makes the pick give up while others remain.
    const auto picks = Picks({{1, 1}, {2, 1}}, 200);
    EXPECT_FALSE(picks.contains(3));
    EXPECT_FALSE(picks.contains(4));
    EXPECT_FALSE(picks.contains(0));
}

}  // namespace

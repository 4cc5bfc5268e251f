// Variant 6's worn-thing teaching: the entries a teaching thing adds and removes as copies go on and off,
// the progress another source keeps, the parameters brought back under their maxima, and the command swap.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/data/hooks/CharacterRulesProvider.h"
#include "game/data/hooks/EquipRuleHook.h"
#include "game/data/hooks/HubSlot.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EffectKindRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/state/party/Variant6ItemLearning.h"

namespace variant6_item_learning {

using game::OwnedCharacter;
using game::OwnedItem;
using game::Variant6ItemLearning;
using party_test::Line;

// The sample's Copper Ring (content 16) teaches Guard (ability 2, ability item 22) through effect set 13.
constexpr int kLearningRing = 16;
constexpr int kGuard = 2;
constexpr int kGuardItem = 22;
// Added: a charm teaching Guard too, a band swapping command 1 for command 6 (command items 211 and 212),
// and a band swapping a command the wearer lacks (command 9 for 6).
constexpr int kGuardCharm = 201;
// The band ids are also the ids of their equipment rows and effect sets, so renumbering one means
// changing the rows in SetUp too.
constexpr int kSwapBand = 202;
constexpr int kAbsentSwapBand = 203;
constexpr int kFromCommand = 1;
constexpr int kToCommand = 6;
constexpr int kFromCommandItem = 211;
constexpr int kToCommandItem = 212;
constexpr int kDorn = 4;

// The tests drive one character through PutOn and TakeOff, which pair each slot change with the
// matching call to the learning object. The results are then read from the character's entries,
// commands and item list.
class Variant6ItemLearningTest : public PartyDataTest {
protected:
    void SetUp() override {
        // Each added thing needs two rows: content, whose column 3 points to the equipment row,
        // and equipment, whose column 20 names the effect set. The charm gets set 13, the Copper
        // Ring's own, and so teaches Guard as well.
        const auto thing = [this](int id, int effectSet) {
            Append("content",
                   Line<game::ContentRecord>({{0, id}, {2, 2}, {3, id}}, {{0, "k"}, {2, "k.d"}}) + "\n");
            Append("equipment",
                   Line<game::EquipmentRecord>({{0, id}, {6, 4}, {7, 3}, {20, effectSet}}) + "\n");
        };
        thing(kGuardCharm, 13);
        thing(kSwapBand, 202);
        thing(kAbsentSwapBand, 203);
        // Column 1 names the effect kind, columns 2 and 3 the command to replace and its
        // replacement. Both sets use kind 202, so one effect_kind row serves both bands.
        Append("effect_set",
               Line<game::EffectSetRecord>({{0, 202}, {1, 202}, {2, kFromCommand}, {3, kToCommand}}) + "\n" +
                   Line<game::EffectSetRecord>({{0, 203}, {1, 202}, {2, 9}, {3, kToCommand}}) + "\n");
        Append("effect_kind", Line<game::EffectKindRecord>({{0, 202}, {1, 61}}) + "\n");
        // These rows tie items 211 and 212 to commands 1 and 6 through column 3, which lets the
        // item list follow a command swap.
        Append("content",
               Line<game::ContentRecord>({{0, kFromCommandItem}, {2, 7}, {3, kFromCommand}}) + "\n" +
                   Line<game::ContentRecord>({{0, kToCommandItem}, {2, 7}, {3, kToCommand}}) + "\n");
        Load();
        // The character record comes from the loaded data, so this has to follow Load.
        dorn.SetCharacterRecord(data->Get<game::CharacterRecord>(kDorn), true);
    }

    // Every call builds a new object, so two calls with one id give two separate copies to wear.
    std::shared_ptr<OwnedItem> Thing(int id) {
        auto item = OwnedItem::FromStored(game::OwnedItemData{id, 1});
        EXPECT_NE(item, nullptr) << id;
        return item;
    }
    // The slot is filled before the call, so the copy just put on is already among the worn things
    // when entries are compared with copies.
    void PutOn(int slot, const std::shared_ptr<OwnedItem>& item) {
        dorn.SetEquipment(slot, item);
        learning.OnEquipTrigger(dorn, *item);
    }
    // The slot must be occupied, as the find result is used unchecked. The call comes while the
    // thing is still in its slot, and the slot is emptied afterwards. The local pointer keeps the
    // item alive through both steps.
    void TakeOff(int slot) {
        const std::shared_ptr<OwnedItem> item = dorn.Equipment().find(slot)->second;
        learning.OnUnequipped(dorn, *item);
        dorn.Equipment().erase(slot);
    }
    // The progress values of the character's Guard entries, in entry order.
    std::vector<std::int32_t> GuardProgress() const {
        std::vector<std::int32_t> values;
        for (const auto& entry : dorn.Pairs())
            if (entry->GetData().FirstId == kGuard)
                values.push_back(entry->GetValue());
        return values;
    }
    // The ids keep the order of the linked records, so the swap test can check where a command
    // ends up.
    std::vector<std::int32_t> Commands() const {
        std::vector<std::int32_t> ids;
        for (const game::MasterRecord* command : dorn.LinkedRecords())
            ids.push_back(command->GetId());
        return ids;
    }

    OwnedCharacter dorn;
    Variant6ItemLearning learning;
};

TEST_F(Variant6ItemLearningTest, EachWornCopyTeachesOneEntryAndEachCopyTakenOffRemovesOne) {
    PutOn(5, Thing(kLearningRing));
    ASSERT_EQ(GuardProgress(), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(dorn.Pairs().back()->GetSecond()->GetId(), kGuardItem)
        << "the entry carries Guard's ability item";
    // The hook hears of a worn accessory again after every change: no second entry for the same copy.
    learning.OnEquipTrigger(dorn, *dorn.Equipment().find(5)->second);
    EXPECT_EQ(GuardProgress().size(), 1u);

    // Now two copies are worn against one entry, so a second entry is added. Each removal then
    // takes one away, going from 2 to 1 to 0.
    PutOn(6, Thing(kLearningRing));
    EXPECT_EQ(GuardProgress().size(), 2u) << "a second copy, a second entry";
    TakeOff(6);
    EXPECT_EQ(GuardProgress().size(), 1u);
    TakeOff(5);
    EXPECT_TRUE(GuardProgress().empty());
}

TEST_F(Variant6ItemLearningTest, AnAbilityLearnedElsewhereAddsNothingWhileTheEntriesCoverTheCopies) {
    // This entry stands for Guard learned from another source, with progress 40. One ring is
    // covered by it and adds nothing; the second makes two copies against one entry, so a new
    // entry starts at 0 behind it.
    dorn.Pairs().push_back(std::make_shared<game::IdPairRecord>(
        data->Get<game::AbilityRecord>(kGuard), data->Get<game::ContentRecord>(kGuardItem), 40));
    PutOn(5, Thing(kLearningRing));
    EXPECT_EQ(GuardProgress(), (std::vector<std::int32_t>{40}));
    PutOn(6, Thing(kLearningRing));
    EXPECT_EQ(GuardProgress(), (std::vector<std::int32_t>{40, 0}));
}

// Taking off one of two things that teach the ability leaves the entry, and the progress made, to the one
// still worn; the last one off takes it.
TEST_F(Variant6ItemLearningTest, TakingOffOneOfTwoTeachingThingsKeepsTheEntryAndItsProgress) {
    PutOn(5, Thing(kLearningRing));
    // Copies are counted per thing, not per ability. The charm has one copy and one Guard entry
    // already exists, so both things share that entry.
    PutOn(6, Thing(kGuardCharm));
    ASSERT_EQ(GuardProgress().size(), 1u) << "the charm is another thing: its one copy is covered";
    dorn.Pairs().front()->SetValue(70);
    // The charm still teaches Guard and its single copy needs the single entry, so the 70 survives
    // the ring's removal.
    TakeOff(5);
    EXPECT_EQ(GuardProgress(), (std::vector<std::int32_t>{70}));
    TakeOff(6);
    EXPECT_TRUE(GuardProgress().empty());
}

TEST_F(Variant6ItemLearningTest, OfTwoEntriesTheIncompleteOneGoesWhenTheRulesSetACompletionThreshold) {
    // With this provider in the hub, an entry at 100 counts as complete, which gives the removal a
    // way to tell the two entries apart.
    class FullAtHundred final : public game::CharacterRulesProvider {
    public:
        std::int32_t VariantId() const override { return 0; }
        std::int32_t GetFullValue() const override { return 100; }
    };
    game::ServiceHub::Instance().SetProvider(game::HubSlot::CommonHookC, std::make_shared<FullAtHundred>());
    PutOn(5, Thing(kLearningRing));
    PutOn(6, Thing(kLearningRing));
    // The complete entry is placed first, so the expected result cannot come from simply removing
    // the first match. The entry at 30 goes and the 100 stays.
    dorn.Pairs()[0]->SetValue(100);
    dorn.Pairs()[1]->SetValue(30);
    TakeOff(6);
    EXPECT_EQ(GuardProgress(), (std::vector<std::int32_t>{100}));
}

TEST_F(Variant6ItemLearningTest, TakingOffAThingWhoseEntryIsGoneStillBringsHpAndMpUnderTheirMaxima) {
    PutOn(5, Thing(kLearningRing));
    // With no entry left to remove, the removal has nothing to do for Guard, yet the check of HP
    // and MP must still run.
    dorn.Pairs().clear();
    game::PartyMemberStatus& status = *dorn.GetParameters();
    status.SetCurrentHp(status.GetMaxHp());
    status.SetCurrentMp(status.GetMaxMp());
    const std::int32_t hp = status.GetMaxHp();
    // The maximum has to start above 10, or setting the base to 10 would lower nothing and the
    // test would prove nothing.
    ASSERT_GT(hp, 10);
    status.SetBaseValue(game::ParameterKind::MaxHp, 10);
    status.SetBaseValue(game::ParameterKind::MaxMp, 0);
    // Changing a base value does not touch the current one. This confirms that HP really stands
    // above its maximum before TakeOff, so the equality afterwards is TakeOff's work.
    ASSERT_EQ(status.GetCurrentHp(), hp) << "a lowered maximum leaves the current HP above it";
    TakeOff(5);
    EXPECT_EQ(status.GetCurrentHp(), status.GetMaxHp());
    EXPECT_EQ(status.GetCurrentMp(), status.GetMaxMp());
}

TEST_F(Variant6ItemLearningTest, ASwapThingSwapsTheCommandAndItsItemWhileWornAndBackWhenTakenOff) {
    const auto command = [this](int id) { return data->Get<game::CommandRecord>(id); };
    // Command 1 is held twice, with its item listed twice, to show that a swap replaces every
    // occurrence. Command 3 and item 30 take no part and must stay.
    dorn.LinkedRecords() = {command(kFromCommand), command(3), command(kFromCommand)};
    dorn.IdListA() = {kFromCommandItem, 30, kFromCommandItem};

    PutOn(5, Thing(kAbsentSwapBand));
    EXPECT_EQ(Commands(), (std::vector<std::int32_t>{kFromCommand, 3, kFromCommand}))
        << "command 9 is not held";
    EXPECT_EQ(dorn.IdListA(), (std::vector<std::int32_t>{kFromCommandItem, 30, kFromCommandItem}));

    PutOn(6, Thing(kSwapBand));
    // The two lists change differently. The commands lose each 1 and gain the 6s at the end, so 1,
    // 3, 1 becomes 3, 6, 6, while the items are replaced where they stand.
    EXPECT_EQ(Commands(), (std::vector<std::int32_t>{3, kToCommand, kToCommand}));
    EXPECT_EQ(dorn.IdListA(), (std::vector<std::int32_t>{kToCommandItem, 30, kToCommandItem}));
    TakeOff(6);
    // Swapping back appends again, so the commands end as 3, 1, 1 and not in their first order.
    // The item list does return exactly to what it was.
    EXPECT_EQ(Commands(), (std::vector<std::int32_t>{3, kFromCommand, kFromCommand}));
    EXPECT_EQ(dorn.IdListA(), (std::vector<std::int32_t>{kFromCommandItem, 30, kFromCommandItem}));
}

TEST_F(Variant6ItemLearningTest, TheSmallQuestionsAnswerFromTheFixedIdsAndTheHookDefaultsWithoutIt) {
    // The question is negative: false means the id is in K1, as for 122 and 183, and true means it
    // is not.
    EXPECT_FALSE(learning.IsNotInK1(122));
    EXPECT_FALSE(learning.IsNotInK1(183));
    EXPECT_TRUE(learning.IsNotInK1(162));
    EXPECT_TRUE(learning.IsInK2(317));
    EXPECT_FALSE(learning.IsInK2(309));
    EXPECT_EQ(learning.GetNumber(), 2);
    // The first equipment content record whose target is 6 is the Copper Ring (16), not in K1.
    EXPECT_TRUE(learning.MatchesLinked(6));
    // A target that no equipment content record has gives false rather than an error.
    EXPECT_FALSE(learning.MatchesLinked(9999));
    EXPECT_FALSE(learning.HasEquipped310(dorn));
    EXPECT_FALSE(learning.HasAbility251(dorn));

    // The learning object was never installed in the hub, so the hook falls back on its own
    // defaults. Ids 317 and 162, both true above, are false here, and the number is 1 instead of
    // 2.
    const game::EquipRuleHook hook;
    EXPECT_FALSE(hook.IsInK2(317));
    EXPECT_FALSE(hook.IsNotInK1(162));
    EXPECT_EQ(hook.GetNumber(), 1);
}

}  // namespace variant6_item_learning

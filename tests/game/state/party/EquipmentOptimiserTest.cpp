/*
 * Exercises EquipmentOptimiser on a small set of test equipment, first its candidate filter alone
 * and then whole optimisations. Characters and owned items live in the UserDataManager singleton,
 * which the optimiser also searches when it is given a character id. Own has to fill that store
 * before anything is worn, because EquipById and GiveSlots are handed items looked up there.
 * Optimising fills slots that the character's equipment map already contains, so most tests give
 * the slots first and read the result back with In. Two tests also install a recording rule
 * provider in the ServiceHub.
 */
#include "game/state/party/EquipmentOptimiser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/CharacterEquipment.h"
#include "game/state/party/EquipmentTestSupport.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

using game::CharacterEquipment;
using game::EquipmentOptimiser;
using game::OwnedCharacter;
using namespace equipment_test;

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class EquipmentOptimiserTest : public EquipmentDataTest {};

TEST_F(EquipmentOptimiserTest, FilteringCandidatesFollowsTheOtherHand) {
    Own(AllOwned(1));
    OwnedCharacter& ada = Member(kAda);
    const auto kept = [&](int slot) {
        std::vector<int> result;
        for (const auto& item : EquipmentOptimiser::FilterEquipCandidates(ada, slot, store().GetItemsA()))
            result.push_back(item->GetId());
        return result;
    };
    // The filter keeps the order of its input, so the armour stands here in the order AllOwned
    // lists it. EmptyHand is absent because the fixture builds it as a weapon, while EmptyBody and
    // EmptyRing are built as armour.
    const std::vector<int> armour{EmptyBody, EmptyRing, ShieldA, ShieldB, Vest, TriggerRing, PlainRing};
    EXPECT_EQ(kept(1).size(), 13u) << "the primary hand considers everything";
    EXPECT_EQ(kept(2), armour) << "any other slot only armour";
    EXPECT_EQ(kept(5), armour);
    // The lambda holds ada by reference, so a later call sees what she wears by then. With Type12
    // in hand 1, slot 2 leaves the armour-only rule: 13 items less Type12 make 12, the other
    // weapons included.
    CharacterEquipment::EquipById(ada.GetId(), 1, Owned(Type12), false, false);
    const std::vector<int> beside12 = kept(2);
    EXPECT_EQ(beside12.size(), 12u) << "beside a type-12 weapon: everything but type 12";
    EXPECT_EQ(std::count(beside12.begin(), beside12.end(), Type12), 0);
    // Type13 replaces Type12 in the same hand and the excluded type changes with it, so Type12 is
    // a candidate again.
    CharacterEquipment::EquipById(ada.GetId(), 1, Owned(Type13), false, false);
    const std::vector<int> beside13 = kept(2);
    EXPECT_EQ(beside13.size(), 12u);
    EXPECT_EQ(std::count(beside13.begin(), beside13.end(), Type13), 0);
}

TEST_F(EquipmentOptimiserTest, ArmourInTheOtherHandLeavesTheHandRuleAndAMissingCandidateFailsOnlyThere) {
    Own(AllOwned(1));
    OwnedCharacter& brann = Member(kBrann);
    // A kind-3 shield has no equipment record: its int 3 is its job permission, not a hand type, so the
    // slot falls to the hand rule (Brann's primary hand is 2: slot 1 takes only armour).
    CharacterEquipment::EquipById(brann.GetId(), 2, Owned(ShieldA), false, false);
    // A list of its own, so the null appended further down does not get into the store.
    EquipmentOptimiser::ItemList candidates = store().GetItemsA();
    const auto armourOnly = EquipmentOptimiser::FilterEquipCandidates(brann, 1, candidates);
    EXPECT_EQ(armourOnly.size(), 7u);
    EXPECT_TRUE(std::all_of(armourOnly.begin(), armourOnly.end(),
                            [](const auto& item) { return item->GetKind() == 3; }));
    EXPECT_EQ(EquipmentOptimiser::FilterEquipCandidates(brann, 2, candidates).size(), 13u);
    // A missing candidate passes the hand-type filters and the primary hand, and is an error where the
    // kinds are read.
    candidates.push_back(nullptr);
    EXPECT_EQ(EquipmentOptimiser::FilterEquipCandidates(brann, 2, candidates).size(), 14u);
    EXPECT_THROW(EquipmentOptimiser::FilterEquipCandidates(brann, 1, candidates),
                 eng::NullReferenceException);
    CharacterEquipment::EquipById(brann.GetId(), 2, Owned(Type12), false, false);
    // Of the 14 entries only Type12 drops out, leaving 12 items and the null. A caller of this
    // filter can therefore get a null back and has to expect it.
    const auto beside12 = EquipmentOptimiser::FilterEquipCandidates(brann, 1, candidates);
    EXPECT_EQ(beside12.size(), 13u);
    EXPECT_EQ(std::count(beside12.begin(), beside12.end(), nullptr), 1);
}

TEST_F(EquipmentOptimiserTest, OptimisingClearsTheSlotsInTheirOwnOrderBeforeReorderingThem) {
    struct Case {
        const char* what;
        int member;
        bool alt;
    };
    // Brann's primary hand is 2, so the walk starts with hand 2; the alternative walk starts with the
    // accessories. The clearing before either walk still goes through the slots as the character lists them.
    const Case cases[] = {{"the primary hand is 2", kBrann, false}, {"the accessories first", kAda, true}};
    // Six different items, so that a recorded item id also tells which slot was cleared.
    const std::pair<int, int> worn[] = {{1, SwordA},    {2, ShieldB},     {3, Vest},
                                        {4, EmptyBody}, {5, TriggerRing}, {6, PlainRing}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The provider of the previous case is taken out first, so that dressing the next
        // character does not pass through it.
        game::ServiceHub::Instance().SetProvider(game::HubSlot::PartyHookA, nullptr);
        store().Characters().clear();
        Own(AllOwned(1));
        OwnedCharacter& member = Member(c.member);
        for (const auto& [slot, item] : worn)
            CharacterEquipment::EquipById(member.GetId(), slot, Owned(item), false, true);
        // Installed only after the character is dressed, so the record starts with what the
        // optimiser takes off.
        auto equipRules = InstallRules();
        if (c.alt)
            EquipmentOptimiser::OptimizeEquipmentAlt(member.GetId());
        else
            EquipmentOptimiser::OptimizeEquipment(member);
        // The alternative walk clears all six slots, the normal one leaves 5 and 6 alone. Only the
        // beginning of the record is compared, since filling the slots may unequip further items.
        const std::vector<std::int32_t> expected =
            c.alt ? std::vector<std::int32_t>{SwordA, ShieldB, Vest, EmptyBody, TriggerRing, PlainRing}
                  : std::vector<std::int32_t>{SwordA, ShieldB, Vest, EmptyBody};
        // Has to stop the test when the record is too short, because the iterator sum below would
        // run past its end.
        ASSERT_GE(equipRules->unequipped.size(), expected.size());
        EXPECT_EQ(std::vector<std::int32_t>(
                      equipRules->unequipped.begin(),
                      equipRules->unequipped.begin() + static_cast<std::ptrdiff_t>(expected.size())),
                  expected);
    }
}

TEST_F(EquipmentOptimiserTest, OptimisingFillsEachSlotWithTheBestItemThatFitsBesideTheOthers) {
    struct Case {
        const char* what;
        int member;
        std::vector<game::OwnedItemData> owned;
        std::vector<int> expect;  // slots 1 to 4
        // Id of an item that character 99 is marked as holding in slot 1; 0 marks nothing.
        int heldElsewhere = 0;
        std::int32_t variant = 0;
        // An empty set also switches doubling off for the case.
        std::set<std::int32_t> doubled = {};
    };
    // The picks follow column 37 of the fixture's weapons and column 31 of its armour: SwordB 200
    // beats SwordA 100, Type12 250 beats SwordA, and ShieldA 300 beats both ShieldB 120 and
    // SwordA. The doubling case turns on column 8, where twice SwordA's 10 is 20 and passes
    // SwordB's 15.
    const Case cases[] = {
        {"a weapon for the primary hand, armour for the other, the body filled once",
         kAda,
         {{SwordA, 1}, {SwordB, 1}, {ShieldB, 1}, {Vest, 1}},
         {SwordB, ShieldB, Vest, EmptyBody}},
        {"a two-handed weapon leaves the other hand empty",
         kAda,
         {{Greatsword, 1}, {SwordA, 1}, {ShieldB, 1}},
         {Greatsword, EmptyHand, EmptyBody, EmptyBody}},
        {"type 12 first takes a type-13 partner, and the pair changes hands",
         kAda,
         {{Type12, 1}, {Type13, 1}, {SwordA, 1}, {ShieldB, 1}},
         {Type13, Type12, EmptyBody, EmptyBody}},
        {"hand kind 2 fills hand 2 first",
         kBrann,
         {{SwordB, 1}, {ShieldB, 1}},
         {ShieldB, SwordB, EmptyBody, EmptyBody}},
        {"armour in the first hand keeps armour out of the second",
         kAda,
         {{ShieldA, 1}, {ShieldB, 1}},
         {ShieldA, EmptyHand, EmptyBody, EmptyBody}},
        {"a slot whose candidates are all in use receives its empty item",
         kAda,
         {{SwordB, 1}, {Vest, 1}},
         {EmptyHand, EmptyHand, Vest, EmptyBody},
         SwordB},
        {"variant 6 moves a shield chosen for the primary hand into hand 2",
         kAda,
         {{SwordA, 1}, {ShieldA, 1}},
         {EmptyHand, ShieldA, EmptyBody, EmptyBody},
         0,
         6},
        {"a doubled rating beats the best-ranked weapon and takes both hands",
         kAda,
         {{SwordA, 1}, {SwordB, 1}, {ShieldB, 1}},
         {SwordA, EmptyHand, EmptyBody, EmptyBody},
         0,
         0,
         {SwordA}},
        {"without doubling the best-ranked weapon stays",
         kAda,
         {{SwordA, 1}, {SwordB, 1}, {ShieldB, 1}},
         {SwordB, ShieldB, EmptyBody, EmptyBody}},
    };
    auto equipRules = InstallRules();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Characters and items are rebuilt for each case, so the member gets id 1 again and no
        // holding mark carries over.
        store().Characters().clear();
        std::vector<game::OwnedItemData> owned = {{EmptyHand, 2}, {EmptyBody, 2}};
        owned.insert(owned.end(), c.owned.begin(), c.owned.end());
        Own(owned);
        // Own replaces the whole list, so the mark must come after it. SwordB has a single copy,
        // and this mark uses it up.
        if (c.heldElsewhere != 0)
            store().StoredItemsA().Mark(c.heldElsewhere, 99, 1);
        // Set for every case, 0 included, or variant 6 of one row would still apply to the rows
        // after it.
        RunAsVariant(c.variant);
        equipRules->doubling = !c.doubled.empty();
        equipRules->doubled = c.doubled;
        OwnedCharacter& member = Member(c.member);
        GiveSlots(member);
        EquipmentOptimiser::OptimizeEquipment(member);
        // The extra parentheses keep the macro from splitting its argument at the commas of the
        // braced list.
        EXPECT_EQ((std::vector<int>{In(member, 1), In(member, 2), In(member, 3), In(member, 4)}), c.expect);
    }
}

TEST_F(EquipmentOptimiserTest, OptimisingLeavesTheAccessoriesUnlessTheyComeFirst) {
    Own({{EmptyHand, 1}, {EmptyBody, 2}, {EmptyRing, 2}, {TriggerRing, 1}, {PlainRing, 1}, {SwordA, 1}});
    OwnedCharacter& ada = Member(kAda);
    GiveSlots(ada, true);
    CharacterEquipment::EquipById(ada.GetId(), 5, Owned(TriggerRing), false, false);

    EquipmentOptimiser::OptimizeEquipmentById(ada.GetId());
    EXPECT_EQ(In(ada, 1), SwordA);
    EXPECT_EQ(In(ada, 5), TriggerRing);
    EXPECT_EQ(In(ada, 6), EmptyRing);

    // Both rings are taken off and ranked again: PlainRing has 60 in column 31 and TriggerRing 40.
    // There is one PlainRing, so slot 6 gets the second best.
    EquipmentOptimiser::OptimizeEquipmentAlt(ada.GetId());
    EXPECT_EQ(In(ada, 5), PlainRing) << "the dearer ring goes into the first accessory slot";
    EXPECT_EQ(In(ada, 6), TriggerRing);
    EXPECT_EQ(In(ada, 1), SwordA);
}

TEST_F(EquipmentOptimiserTest, OptimisingLeavesWhatItCannotOrderUnchanged) {
    Own({{EmptyHand, 2}, {EmptyBody, 2}, {SwordA, 1}, {ShieldB, 1}, {Vest, 1}});
    // The store has no characters yet, so id 99 finds nobody, and both calls must return without
    // an error.
    EquipmentOptimiser::OptimizeEquipmentById(99);
    EquipmentOptimiser::OptimizeEquipmentAlt(99);

    OwnedCharacter& bare = Member(kAda);
    EquipmentOptimiser::OptimizeEquipment(bare);
    EXPECT_TRUE(bare.Equipment().empty()) << "no slot, nothing to optimise";

    // Brann's primary hand is 2: a lone hand 1 has nothing to trade places with.
    OwnedCharacter& brann = Member(kBrann);
    CharacterEquipment::EquipById(brann.GetId(), 1, Owned(SwordA), false, false);
    EquipmentOptimiser::OptimizeEquipment(brann);
    EXPECT_EQ(In(brann, 1), SwordA);
    EXPECT_EQ(brann.Equipment().size(), 1u);

    // Hand 1 and the body without hand 2: the body keeps its place in the walk and is filled.
    CharacterEquipment::EquipById(brann.GetId(), 3, Owned(EmptyBody), false, false);
    // SwordA comes off although nothing fills hand 2. ShieldB is the only owned armour whose slot
    // record allows a hand; Vest fits slots 3 and 4.
    EquipmentOptimiser::OptimizeEquipment(brann);
    EXPECT_EQ(In(brann, 1), ShieldB) << "hand 1 is Brann's other hand: armour";
    EXPECT_EQ(In(brann, 3), Vest);
    EXPECT_FALSE(brann.Equipment().contains(2));
}

// A party without the empty item of a slot: the slot keeps what it holds and the others are still chosen.
TEST_F(EquipmentOptimiserTest, ASlotWithoutItsEmptyItemKeepsWhatItHolds) {
    Own({{EmptyHand, 2}, {EmptyBody, 2}, {SwordA, 1}, {Vest, 1}});
    OwnedCharacter& ada = Member(kAda);
    GiveSlots(ada);
    // Replaces the stock after the slots are filled: Ada still wears the empty hands, but the
    // store no longer has one to offer.
    Own({{EmptyBody, 2}, {SwordA, 1}, {Vest, 1}});
    EXPECT_NO_THROW(EquipmentOptimiser::OptimizeEquipment(ada));
    EXPECT_EQ(In(ada, 1), SwordA);
    EXPECT_EQ(In(ada, 2), EmptyHand) << "no empty hand to clear it with, nothing better to put in";
    EXPECT_EQ(In(ada, 3), Vest);
}

}  // namespace

/*
 * Exercises CharacterEquipment together with the rules, hooks and queries it leans on. Two forms
 * of equipping appear: the list form works on the fixture's character and item list, the store
 * form on party members and the inventory in the user data. In both, an item is checked against
 * its slot flags, the other hand is repaired, and marks record which slot holds a copy; spare
 * copies and candidate lists follow from those marks. Several tests set shared singletons such as
 * ServiceHub, ConfigManager, SharedContext and BattleManager, so the order of those settings and
 * the equip calls matters.
 */
#include "game/state/party/CharacterEquipment.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "game/battle/core/BattleManager.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/data/hooks/WeaponPairProvider.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/SlotFlagsRecord.h"
#include "game/state/owned/EquipRules.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/party/DataQuery.h"
#include "game/state/party/EquipmentTestSupport.h"
#include "game/state/party/QueryPredicates.h"
#include "game/state/party/SamplePartyTestSupport.h"
#include "game/state/save/UserDataRestore.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/debug/SharedContext.h"

namespace {

using game::CharacterEquipment;
using game::CharacterLookup;
using game::DataQuery;
using game::OwnedCharacter;
using game::OwnedItem;
using game::QueryPredicates;
using game::UserDataManager;
using namespace equipment_test;

// Variant rules that allow armour in both hands.
class RuleFlag43 final : public game::VariantRules {
public:
    // Names the variant these rules belong to; the test installs the object directly through
    // ServiceHub.
    std::int32_t VariantId() const override { return 0; }
    bool GetRuleFlag43() const override { return true; }
};

// Lets the type-12 weapon share the hands with any weapon.
class FreePairs final : public game::WeaponPairProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    // Answers true for the type-12 weapon alone, and copes with a null weapon.
    bool PairsWithOtherWeapons(const game::EquipmentRecord* weapon) const override {
        return weapon != nullptr && weapon->GetId() == Type12;
    }
};

// Adds nothing to its base; it gives the suite its own name, while the character, item list and
// helpers come from EquipmentDataTest.
class CharacterEquipmentTest : public EquipmentDataTest {};

TEST_F(CharacterEquipmentTest, EquipMovesTheHolderMarkAndRefusesWhatDoesNotFit) {
    CharacterEquipment::Equip(&character, items, 1, Get(SwordA));
    CharacterEquipment::Equip(&character, items, 2, Get(SwordA));
    // One item may fill two slots at once, and its marks name both.
    EXPECT_EQ(Marks(SwordA), (std::vector<std::int32_t>{1, 2}));

    CharacterEquipment::Equip(&character, items, 1, Get(SwordB));
    EXPECT_EQ(In(1), SwordB);
    EXPECT_EQ(Marks(SwordA), (std::vector<std::int32_t>{2})) << "the replaced item loses only that slot";
    EXPECT_EQ(Marks(SwordB), (std::vector<std::int32_t>{1}));
    // There are two copies of the second sword and one mark, so one is spare. Equipping it in hand
    // 2 uses up the last, and the spare test turns false.
    EXPECT_TRUE(QueryPredicates::HasSpareCopy(*Get(SwordB)));
    CharacterEquipment::Equip(&character, items, 2, Get(SwordB));
    EXPECT_FALSE(QueryPredicates::HasSpareCopy(*Get(SwordB))) << "both copies are in use";

    // A slot the item's flags refuse, and an item that is not equipment, change nothing.
    CharacterEquipment::Equip(&character, items, 3, Get(SwordA));
    CharacterEquipment::Equip(&character, items, 1, Get(Herb));
    EXPECT_FALSE(character.Equipment().contains(3));
    EXPECT_EQ(In(1), SwordB);
    EXPECT_EQ(Marks(SwordB), (std::vector<std::int32_t>{1, 2}));

    // The null cases differ: a null item is a caller's error and throws, while a null character is
    // ignored.
    EXPECT_THROW(CharacterEquipment::Equip(&character, items, 1, nullptr), eng::ArgumentNullException);
    EXPECT_NO_THROW(CharacterEquipment::Equip(nullptr, items, 1, Get(SwordA)));
}

TEST_F(CharacterEquipmentTest, PermissionFollowsThePrimaryHand) {
    const auto slots = [](int id) { return game::RecordLookup::Find<game::SlotFlagsRecord>(id); };
    // One call of FitsSlotType. Hand kind decides which slot is the primary hand: 1 makes it slot
    // 1 and 2 makes it slot 2, so the same record is accepted in opposite slots for the two kinds.
    struct Case {
        int record;
        int slot;
        int handKind;
        // Opens slot 1 to a primary-hand item for hand kind 2. It does not open slot 1 to an
        // other-hand item for hand kind 1, nor does it admit slots 0 and 7.
        bool eitherHand;
        bool allowed;
    };
    const Case cases[] = {
        {kPrimaryOnly, 1, 1, false, true}, {kPrimaryOnly, 2, 1, false, false},
        {kPrimaryOnly, 2, 2, false, true}, {kPrimaryOnly, 1, 2, false, false},
        {kPrimaryOnly, 1, 2, true, true},  {kOtherOnly, 2, 1, false, true},
        {kOtherOnly, 1, 1, false, false},  {kOtherOnly, 1, 1, true, false},
        {kOtherOnly, 1, 3, false, true},   {kBody, 3, 1, false, true},
        {kBody, 4, 1, false, false},       {kRings, 5, 2, false, true},
        {kHands, 0, 1, true, false},       {kHands, 7, 1, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::EquipRules::FitsSlotType(slots(c.record), c.slot, c.handKind, c.eitherHand),
                  c.allowed)
            << "record " << c.record << ", slot " << c.slot << ", hand kind " << c.handKind;
    // Without a slot-flags record nothing fits, even with the either-hand option on.
    EXPECT_FALSE(game::EquipRules::FitsSlotType(nullptr, 1, 1, true));
}

TEST_F(CharacterEquipmentTest, EquippingAHandRepairsTheOtherHand) {
    // A pair of items equipped one after the other, and what both hands hold afterwards. The later
    // item stays; where the two cannot be held together, the earlier hand falls back to the
    // empty-hand item instead of losing its entry.
    struct Case {
        const char* what;
        int hand1;
        int hand2;  // equipped second, into hand 2
        int expect1;
        int expect2;
    };
    const Case cases[] = {
        {"two ordinary weapons without the trait", SwordA, SwordB, EmptyHand, SwordB},
        {"a two-handed weapon in the other hand", Greatsword, SwordA, EmptyHand, SwordA},
        {"a type 12 and a type 13 weapon pair", Type12, Type13, Type12, Type13},
        {"a type 12 weapon with an ordinary one", Type12, SwordA, EmptyHand, SwordA},
        {"two shields", ShieldA, ShieldB, EmptyHand, ShieldB},
        {"a weapon and a shield", SwordA, ShieldA, SwordA, ShieldA},
        {"a weapon and an empty hand", SwordA, EmptyHand, SwordA, EmptyHand},
    };
    // The list form (EquipHand) and the store form (EquipOwnedItem, through EquipById) repair alike.
    Own(AllOwned(2));
    // Each row runs through both forms, so a change made to one repair path alone shows up as a
    // difference between them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture's character is reused for every row; without this, the hands of the previous
        // row would take part in the repair.
        character.Equipment().clear();
        CharacterEquipment::EquipHand(&character, items, 1, Get(c.hand1));
        CharacterEquipment::EquipHand(&character, items, 2, Get(c.hand2));
        EXPECT_EQ(In(1), c.expect1) << "list form";
        EXPECT_EQ(In(2), c.expect2) << "list form";

        OwnedCharacter& member = Member(kAda);
        // The fourth argument, when true, skips the bookkeeping, and the fifth suppresses
        // re-optimisation. Both are off here, so this is the ordinary path.
        CharacterEquipment::EquipById(member.GetId(), 1, Owned(c.hand1), false, false);
        CharacterEquipment::EquipById(member.GetId(), 2, Owned(c.hand2), false, false);
        EXPECT_EQ(In(member, 1), c.expect1) << "store form";
        EXPECT_EQ(In(member, 2), c.expect2) << "store form";
    }

    // A two-handed weapon put into hand 1 empties hand 2 as well.
    character.Equipment().clear();
    CharacterEquipment::EquipHand(&character, items, 2, Get(SwordA));
    CharacterEquipment::EquipHand(&character, items, 1, Get(Greatsword));
    EXPECT_EQ(In(1), Greatsword);
    // The repair works from hand 1 towards hand 2 as well, and again leaves the empty item behind,
    // not a missing entry.
    EXPECT_EQ(In(2), EmptyHand);
}

TEST_F(CharacterEquipmentTest, TheRulesMayAllowTwoShieldsAndFreePairing) {
    Own(AllOwned(2));
    // The rules are looked up through the hub, so they must be installed before the shields are
    // equipped. Under the default rules the second shield would empty hand 1.
    game::ServiceHub::Instance().SetVariantRules(std::make_shared<RuleFlag43>());
    OwnedCharacter& ada = Member(kAda);
    CharacterEquipment::EquipById(ada.GetId(), 1, Owned(ShieldA), false, false);
    CharacterEquipment::EquipById(ada.GetId(), 2, Owned(ShieldB), false, false);
    EXPECT_EQ(In(ada, 1), ShieldA) << "flag 43 lifts the limit of one piece of armour in the hands";
    EXPECT_EQ(In(ada, 2), ShieldB);

    // A type-12 weapon that pairs freely takes a hand from a weapon only, never from a shield.
    game::ServiceHub::Instance().SetProvider(game::HubSlot::PartyHookB, std::make_shared<FreePairs>());
    OwnedCharacter& brann = Member(kBrann);
    CharacterEquipment::EquipById(brann.GetId(), 1, Owned(ShieldA), false, false);
    CharacterEquipment::EquipById(brann.GetId(), 2, Owned(Type12), false, false);
    // Shield first, type-12 weapon second: both stay, since the weapon claims no hand from a
    // shield.
    EXPECT_EQ(In(brann, 1), ShieldA);
    EXPECT_EQ(In(brann, 2), Type12);
    // The sword takes the shield's place in hand 1, and now two weapons meet: the type-12 one
    // gives way and hand 2 shows the empty item.
    CharacterEquipment::EquipById(brann.GetId(), 1, Owned(SwordA), false, false);
    EXPECT_EQ(In(brann, 1), SwordA);
    EXPECT_EQ(In(brann, 2), EmptyHand);

    character.Equipment().clear();
    CharacterEquipment::EquipHand(&character, items, 1, Get(ShieldA));
    CharacterEquipment::EquipHand(&character, items, 2, Get(Type12));
    EXPECT_EQ(In(1), ShieldA) << "the list form asks the same hook";
}

// Follows the holder marks of the inventory, keyed by item, character and slot. They change with
// each ordinary equip, stay untouched without bookkeeping, and do not survive a rebuilt or
// restored inventory.
TEST_F(CharacterEquipmentTest, TheStoreKeepsWhoHoldsEachItem) {
    Own({{EmptyHand, 1}, {SwordA, 2}, {SwordB, 1}});
    OwnedCharacter& ada = Member(kAda);
    // The second argument makes this member inactive, that is, outside the party.
    OwnedCharacter& idle = Member(kBrann, false);

    CharacterEquipment::EquipById(ada.GetId(), 1, Owned(SwordA), false, false);
    CharacterEquipment::EquipById(ada.GetId(), 2, Owned(EmptyHand), false, false);
    EXPECT_EQ(StoreMarks(SwordA, ada), (std::vector<std::int32_t>{1})) << "fresh items carry the mark";
    // Two copies are owned and Ada holds one, so one is left to give away.
    EXPECT_TRUE(QueryPredicates::HasSpareCopy(*Owned(SwordA)));
    CharacterEquipment::EquipById(idle.GetId(), 1, Owned(SwordB), false, false);
    EXPECT_TRUE(StoreMarks(SwordB, idle).empty()) << "a character outside the party takes no copy";
    // The idle character wears the second sword, yet without a mark the single copy still counts
    // as spare.
    EXPECT_TRUE(QueryPredicates::HasSpareCopy(*Owned(SwordB)));

    CharacterEquipment::EquipById(ada.GetId(), 1, Owned(SwordB), false, false);
    EXPECT_TRUE(StoreMarks(SwordA, ada).empty()) << "the replaced item loses the mark";
    EXPECT_EQ(StoreMarks(SwordB, ada), (std::vector<std::int32_t>{1}));
    // One copy owned, one mark: nothing is spare any more.
    EXPECT_FALSE(QueryPredicates::HasSpareCopy(*Owned(SwordB)));

    // The fourth argument turns the bookkeeping off: the slot shows the first sword while the mark
    // still names the second. A caller that uses it has to accept that slots and marks disagree
    // afterwards.
    CharacterEquipment::EquipById(ada.GetId(), 1, Owned(SwordA), true, false);
    EXPECT_EQ(In(ada, 1), SwordA);
    EXPECT_EQ(StoreMarks(SwordB, ada), (std::vector<std::int32_t>{1})) << "no bookkeeping leaves the marks";
    EXPECT_TRUE(StoreMarks(SwordA, ada).empty());

    // A new game, or a restored one, starts without the old holders.
    std::vector<game::OwnedItemData> records(store().StoredItemsA().begin(), store().StoredItemsA().end());
    store().StoredItemsA().clear();
    // Pushing the same records back restores the items, not their marks, because a record carries
    // no holder.
    for (const auto& record : records)
        store().StoredItemsA().push_back(record);
    EXPECT_TRUE(StoreMarks(SwordB, ada).empty());
    // Mark returns true when the list has the item. The mark set here must be gone once the store
    // is cleared and filled again below.
    EXPECT_TRUE(store().StoredItemsA().Mark(SwordB, ada.GetId(), 1));
    store().ClearItemsAB();
    Own({{SwordB, 1}});
    EXPECT_TRUE(StoreMarks(SwordB, ada).empty());
    EXPECT_FALSE(store().StoredItemsA().Mark(SwordA, ada.GetId(), 1)) << "an item the list lacks";
    EXPECT_EQ(Owned(SwordA), nullptr);

    // Loading a save: a holder the save does not hold (id 99) is gone afterwards.
    ASSERT_TRUE(store().StoredItemsA().Mark(SwordB, 99, 2));
    // Saves and reloads into the same store, so a mark for character 99 could only survive if the
    // restore left old marks in place.
    const std::string saved = store().ToJson(false);
    game::UserDataRestore::FromJson(store(), saved, false);
    // Looked up again after the restore, and fatal, because an item that failed to load would also
    // have no marks and let the next check pass for the wrong reason.
    ASSERT_NE(Owned(SwordB), nullptr);
    EXPECT_TRUE(StoreMarks(SwordB, 99).empty());
}

TEST_F(CharacterEquipmentTest, ClearingAllEquipmentKeepsTheAccessories) {
    Own(AllOwned(2));
    OwnedCharacter& ada = Member(kAda);
    // Hands, body and both accessory slots are filled, so the test shows which of them the
    // clearing reaches.
    const std::pair<int, int> worn[] = {
        {1, SwordA}, {2, ShieldA}, {3, Vest}, {5, TriggerRing}, {6, PlainRing}};
    for (const auto& [slot, item] : worn)
        CharacterEquipment::EquipById(ada.GetId(), slot, Owned(item), false, false);

    CharacterEquipment::ClearAllEquipment(ada);
    // A cleared slot holds the empty item of its kind: the hand version for slots 1 and 2, the
    // body version for slot 3.
    EXPECT_EQ(In(ada, 1), EmptyHand);
    EXPECT_EQ(In(ada, 2), EmptyHand);
    EXPECT_EQ(In(ada, 3), EmptyBody);
    EXPECT_EQ(In(ada, 5), TriggerRing);
    EXPECT_EQ(In(ada, 6), PlainRing);
    EXPECT_TRUE(StoreMarks(SwordA, ada).empty());
    EXPECT_TRUE(StoreMarks(Vest, ada).empty());
    // The accessory stays worn, so its mark must stay too; otherwise the ring would be offered as
    // spare while in use.
    EXPECT_EQ(StoreMarks(TriggerRing, ada), (std::vector<std::int32_t>{5}));

    // Without an empty item for a slot, the slot keeps what it holds.
    CharacterEquipment::EquipById(ada.GetId(), 1, Owned(SwordB), false, false);
    // The stock is now the second sword alone, so no empty item can be found to put into hand 1.
    Own({{SwordB, 1}});
    CharacterEquipment::ClearAllEquipment(ada);
    EXPECT_EQ(In(ada, 1), SwordB);
    CharacterEquipment::ClearEquipmentSlot(99, 1);  // no such character: nothing
}

TEST_F(CharacterEquipmentTest, EquipItemFindsTheOwnedCopyOrLendsOneToAnIdleCharacter) {
    Own({{EmptyHand, 1}, {SwordA, 1}});
    OwnedCharacter& ada = Member(kAda);
    OwnedCharacter& idle = Member(kBrann, false);
    // EquipItem takes a master record, not an owned item, and has to find the copy itself.
    const auto record = [](int id) { return game::RecordLookup::Find<game::ContentRecord>(id); };

    CharacterEquipment::EquipItem(ada, 1, record(SwordA), false, false);
    EXPECT_EQ(In(ada, 1), SwordA);
    EXPECT_EQ(StoreMarks(SwordA, ada), (std::vector<std::int32_t>{1}));

    // The party owns no second sword. For an active character the call changes nothing and does
    // not throw.
    CharacterEquipment::EquipItem(ada, 1, record(SwordB), false, false);
    EXPECT_EQ(In(ada, 1), SwordA) << "an active character equips only what the party owns";

    // An idle character is not bound to the inventory: a copy is made from the record just for the
    // slot, and it gets worn although the party owns neither item.
    CharacterEquipment::EquipItem(idle, 1, record(SwordB), false, false);
    CharacterEquipment::EquipItem(idle, 3, record(Vest), false, false);
    EXPECT_EQ(In(idle, 1), SwordB);
    EXPECT_EQ(In(idle, 3), Vest);
    // Still the two entries from the start, the empty hand and the first sword.
    EXPECT_EQ(store().StoredItemsA().size(), 2u) << "the lent copies never reach the inventory";
    CharacterEquipment::EquipItem(idle, 2, record(Herb), false, false);
    EXPECT_FALSE(idle.Equipment().contains(2)) << "no copy of an item that is not equipment";
    EXPECT_THROW(CharacterEquipment::EquipItem(ada, 1, nullptr, false, false), eng::ArgumentNullException);
}

TEST_F(CharacterEquipmentTest, TheEquipRuleHookHearsOfChangesAndAsksForReoptimisation) {
    Own(AllOwned(2));
    // The installed rules record what they are told, in order: items taken off in one list,
    // accessory triggers in another.
    auto equipRules = InstallRules();
    OwnedCharacter& ada = Member(kAda);
    // Two triggers come from this call, one as the ring goes in and one for the change itself. The
    // plain ring next adds itself and then the trigger ring, and each sword adds the trigger ring
    // once: six entries in all.
    CharacterEquipment::EquipById(ada.GetId(), 5, Owned(TriggerRing), false, false);
    CharacterEquipment::EquipById(ada.GetId(), 6, Owned(PlainRing), false, false);
    CharacterEquipment::EquipById(ada.GetId(), 1, Owned(SwordA), false, false);
    CharacterEquipment::EquipById(ada.GetId(), 1, Owned(SwordB), false, false);
    // Only the last call displaced something, since the other slots were filled for the first
    // time.
    EXPECT_EQ(equipRules->unequipped, (std::vector<std::int32_t>{SwordA}));
    // The trigger ring on going in, then on every change the trigger accessories (the plain ring has an
    // effect, but not the trigger kind, so it only triggers as it goes in).
    EXPECT_EQ(equipRules->triggered, (std::vector<std::int32_t>{TriggerRing, TriggerRing, PlainRing,
                                                                TriggerRing, TriggerRing, TriggerRing}));
    equipRules->triggered.clear();
    EXPECT_EQ(CharacterEquipment::RunAccessoryHooksFor(&ada), &ada);
    CharacterEquipment::RunAccessoryHooksById(ada.GetId());
    // One entry from each of the two calls. Run by hand, the hooks reach the trigger ring and skip
    // the plain one.
    EXPECT_EQ(equipRules->triggered, (std::vector<std::int32_t>{TriggerRing, TriggerRing}));
    EXPECT_EQ(CharacterEquipment::RunAccessoryHooksFor(nullptr), nullptr);

    // Re-optimisation by the saved setting: 0 clears the equipment, 1 optimises it, others leave it.
    CharacterEquipment::EquipById(ada.GetId(), 2, Owned(EmptyHand), false, false);
    CharacterEquipment::EquipById(ada.GetId(), 3, Owned(Vest), false, false);
    // From here on the rules ask for re-optimisation whenever the great sword goes in or comes
    // off.
    equipRules->reoptimiseFor = {Greatsword};
    // A setting that is neither 0 nor 1: the request is made, but the vest stays where it is.
    game::ConfigManager::Instance().SetSavedSettingValue(7);
    CharacterEquipment::EquipById(ada.GetId(), 1, Owned(Greatsword), false, false);
    EXPECT_EQ(In(ada, 3), Vest);
    game::ConfigManager::Instance().SetSavedSettingValue(0);
    // The great sword comes off, which would ask, but the fifth argument suppresses the request
    // despite setting 0.
    CharacterEquipment::EquipById(ada.GetId(), 1, Owned(SwordA), false, true);
    EXPECT_EQ(In(ada, 3), Vest) << "no re-optimisation asked";
    CharacterEquipment::EquipById(ada.GetId(), 1, Owned(Greatsword), true, false);
    EXPECT_EQ(In(ada, 3), Vest) << "no bookkeeping skips the re-optimisation";
    // The request comes from the item taken off, and clearing runs after the new sword went in. So
    // the sword just equipped is removed as well and hand 1 ends empty; the accessories remain.
    CharacterEquipment::EquipById(ada.GetId(), 1, Owned(SwordA), false, false);
    EXPECT_EQ(In(ada, 1), EmptyHand) << "taking off the great sword clears everything";
    EXPECT_EQ(In(ada, 3), EmptyBody);
    EXPECT_EQ(In(ada, 5), TriggerRing);

    // Optimising may choose the very item that asks for it again; it runs once.
    game::ConfigManager::Instance().SetSavedSettingValue(1);
    // Items that optimising may itself equip are on the asking list. Without a guard, each of
    // those equips would start the optimisation again from inside itself.
    equipRules->reoptimiseFor = {Greatsword, ShieldA, SwordB, Vest};
    CharacterEquipment::EquipById(ada.GetId(), 3, Owned(Vest), false, false);
    EXPECT_EQ(In(ada, 1), ShieldA) << "the dearest item for the primary hand";
    EXPECT_EQ(In(ada, 2), EmptyHand) << "one piece of armour in the hands";
    EXPECT_EQ(In(ada, 3), Vest);
}

// Runs the list form, Equip, on a store member whose starting items are the first sword in hand 1
// and the vest on the body. Each row varies which item asks and what the saved setting then does.
TEST_F(CharacterEquipmentTest, TheListFormAsksForReoptimisationAsWell) {
    struct Case {
        const char* what;
        // Ids of the items for which the rules ask. The first sword is the one taken off and the
        // second the one put on, so an id matching neither must leave the result alone.
        std::set<std::int32_t> reoptimiseFor;
        // 0 clears the hands and body, 1 optimises them, and another value such as 7 does nothing.
        std::int32_t setting;
        int expect1;
        int expect3;
    };
    const Case cases[] = {
        {"the new item asks; the setting clears", {SwordB}, 0, EmptyHand, EmptyBody},
        {"the item taken off asks", {SwordA}, 0, EmptyHand, EmptyBody},
        {"neither asks", {Greatsword}, 0, SwordB, Vest},
        {"the setting optimises", {SwordB}, 1, ShieldA, Vest},
        {"the setting does neither", {SwordB}, 7, SwordB, Vest},
    };
    auto equipRules = InstallRules();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs a newly made member; equipment kept from the row before would change
        // which item comes off.
        store().Characters().clear();
        Own(AllOwned(2));
        // The rules object outlives the row, so its list is emptied before the starting items go
        // on and filled again only afterwards. Equipping the start set therefore cannot ask for
        // anything.
        equipRules->reoptimiseFor.clear();
        OwnedCharacter& ada = Member(kAda);
        GiveSlots(ada);
        CharacterEquipment::EquipById(ada.GetId(), 3, Owned(Vest), false, true);
        CharacterEquipment::EquipById(ada.GetId(), 1, Owned(SwordA), false, true);
        equipRules->reoptimiseFor = c.reoptimiseFor;
        game::ConfigManager::Instance().SetSavedSettingValue(c.setting);
        // The call under test: the first sword comes off and the second goes in. In the second
        // row, the first sword asks, setting 0 clears, and slots 1 and 3 end on their empty items.
        CharacterEquipment::Equip(&ada, items, 1, Get(SwordB));
        EXPECT_EQ(In(ada, 1), c.expect1);
        EXPECT_EQ(In(ada, 3), c.expect3);
    }
}

TEST_F(CharacterEquipmentTest, TakingAnItemOffTakesItsConditionsOutsideBattle) {
    Own(AllOwned(2));
    OwnedCharacter& ada = Member(kAda);
    auto run = std::make_shared<game::RunContext>();
    // Two entries name the same sword. Only the first, with conditions 2 and 3, is read; the
    // second would take condition 1 and is there to show that it is not.
    run->battle.itemConditions = {{SwordA, {2, 3}}, {SwordA, {1}}};
    // The item conditions are reached through the shared current run, so it has to be set before
    // the equip calls.
    game::SharedContext::Instance().SetCurrent(run);
    const auto* poisoned = game::RecordLookup::Find<game::ConditionRecord>(2);
    const auto* other = game::RecordLookup::Find<game::ConditionRecord>(1);
    ASSERT_NE(poisoned, nullptr);
    auto& conditions = ada.GetParameters()->Conditions();
    // Condition 2 appears twice, around condition 1, to show that every copy goes and that the one
    // between stays.
    const auto afflict = [&] { conditions = {poisoned, other, poisoned}; };

    afflict();
    // This call also puts the sword into hand 1, so the two calls after it each take off that same
    // sword while putting it on.
    CharacterEquipment::EquipById(ada.GetId(), 1, Owned(SwordA), true, false);
    EXPECT_EQ(conditions.size(), 3u) << "no bookkeeping leaves the conditions";
    // The battle flag alone separates the next two equips, which otherwise have the same
    // arguments.
    game::BattleManager::Instance().SetActive(true);
    CharacterEquipment::EquipById(ada.GetId(), 1, Owned(SwordA), false, false);
    EXPECT_EQ(conditions.size(), 3u) << "a battle keeps them until it ends";
    game::BattleManager::Instance().SetActive(false);
    CharacterEquipment::EquipById(ada.GetId(), 1, Owned(SwordA), false, false);
    // From 2, 1, 2 only condition 1 is left. Condition 3 was never held, and its absence does no
    // harm.
    EXPECT_EQ(conditions, (game::CharacterParameter::ConditionList{other}))
        << "every copy of the first entry's conditions goes; a later entry of the item is not read";
    // The run belongs to this test alone; the shared pointer to it is dropped so that later tests
    // do not see its item conditions.
    game::SharedContext::Instance().SetCurrent(nullptr);
}

TEST_F(CharacterEquipmentTest, AccessoryTriggersAndTheEmptyItemQuery) {
    EXPECT_TRUE(CharacterEquipment::IsAccessoryTriggerItem(*Get(TriggerRing)));
    // Having an effect is not enough; the effect must be of the trigger kind.
    EXPECT_FALSE(CharacterEquipment::IsAccessoryTriggerItem(*Get(PlainRing))) << "an effect of another kind";
    EXPECT_FALSE(CharacterEquipment::IsAccessoryTriggerItem(*Get(SwordA))) << "no effect set";
    EXPECT_FALSE(CharacterEquipment::IsAccessoryTriggerItem(*Get(Herb))) << "not equipment";
    for (auto [slot, index] : {std::pair{5, 0}, {6, 1}, {1, 99}})
        EXPECT_EQ(CharacterEquipment::GetAccessoryIndex(slot), index);

    // The empty item of a slot: held, allowed there, sub-kind 2; the lowest item kind first, an item without
    // an item record before all, list order among equals.
    EXPECT_EQ(DataQuery::Select3(items, 1, 1, false), Get(EmptyHand));
    EXPECT_EQ(DataQuery::Select3(items, 3, 1, false), Get(EmptyBody));
    EXPECT_EQ(DataQuery::Select3(items, 5, 1, false), Get(EmptyRing));
    EXPECT_EQ(DataQuery::Select3({}, 1, 1, false), nullptr);
    // A copy of the empty hand item given body flags: it fits slot 3 but keeps its weapon kind 2,
    // so it can compete with the empty body item of kind 3.
    auto bodyWeapon = std::make_shared<OwnedItem>(*Get(EmptyHand));
    bodyWeapon->SetLinkedRecord(game::RecordLookup::Find<game::SlotFlagsRecord>(kBody));
    // Equal to the empty body item in everything the query ranks, but a different object, so the
    // pointer comparison shows which of two equals wins.
    auto later = std::make_shared<OwnedItem>(*Get(EmptyBody));
    EXPECT_EQ(DataQuery::Select3({Get(EmptyBody), later, bodyWeapon}, 3, 1, false), bodyWeapon)
        << "kind 2 before 3";
    EXPECT_EQ(DataQuery::Select3({Get(EmptyBody), later}, 3, 1, false), Get(EmptyBody));
    auto recordless = std::make_shared<OwnedItem>(*Get(EmptyBody));
    recordless->SetItemRecord(nullptr);
    // The query passes over copies that are not held, so the count is set to make sure the missing
    // record is what decides the ranking.
    recordless->SetCount(1);
    // Listed last and still chosen, so the ranking, not the list position, puts an item without a
    // record first.
    EXPECT_EQ(DataQuery::Select3({Get(EmptyBody), bodyWeapon, recordless}, 3, 1, false), recordless);
    // Only the primary hand's flag admits hand 2 for hand kind 2; the either-hand flag widens hand 1.
    auto primaryOnly = std::make_shared<OwnedItem>(*Get(EmptyHand));
    primaryOnly->SetLinkedRecord(game::RecordLookup::Find<game::SlotFlagsRecord>(kPrimaryOnly));
    // For hand kind 2 the primary hand is slot 2, so the item is found there, refused in slot 1,
    // and accepted in slot 1 once the either-hand flag is on.
    EXPECT_EQ(DataQuery::Select3({primaryOnly}, 2, 2, false), primaryOnly);
    EXPECT_EQ(DataQuery::Select3({primaryOnly}, 1, 2, false), nullptr);
    EXPECT_EQ(DataQuery::Select3({primaryOnly}, 1, 2, true), primaryOnly);
    // Changes the fixture's own item, so the checks that need the empty hand item to be held come
    // before this line.
    Get(EmptyHand)->SetCount(0);
    EXPECT_EQ(DataQuery::Select3(items, 1, 1, false), nullptr) << "a copy that is not held";
    // The sword is held and fits the slot, but an ordinary item is never offered as the slot's
    // empty item.
    EXPECT_EQ(DataQuery::Select3({Get(SwordA)}, 1, 1, false), nullptr) << "no empty item";

    // Items without a use record: every use flag is off, and "not column 14" holds.
    const OwnedItem& sword = *Get(SwordA);
    EXPECT_FALSE(QueryPredicates::IsUseFlag15(sword) || QueryPredicates::IsUseFlag16(sword) ||
                 QueryPredicates::IsUseFlag17(sword) || QueryPredicates::IsUseKind2(sword));
    EXPECT_TRUE(QueryPredicates::IsNotUseColumn14(sword));
    EXPECT_TRUE(QueryPredicates::HasWeaponRecord(sword));
    EXPECT_FALSE(QueryPredicates::HasWeaponRecord(*Get(ShieldA)));
    // The kind key ranks the empty items above: 3 for armour such as this shield, against 2 for
    // weapons.
    EXPECT_EQ(QueryPredicates::ItemKindKey(*Get(ShieldA)), 3);
    EXPECT_TRUE(QueryPredicates::MasterIdEquals(sword, SwordA));
    EXPECT_TRUE(QueryPredicates::MasterKindEquals(sword, 2));
}

TEST_F(CharacterEquipmentTest, CandidatesAreSpareFittingPermittedAndDearestFirst) {
    // Counts are set against the marks made later: two first swords, single copies of the rest
    // that matter. The empty hand item and the vest must never show up among the hand candidates.
    Own({{SwordA, 2},
         {SwordB, 1},
         {Greatsword, 1},
         {JobOneSword, 1},
         {ShieldA, 1},
         {EmptyHand, 3},
         {Vest, 1}});
    OwnedCharacter& ada = Member(kAda);
    OwnedCharacter& brann = Member(kBrann);
    // Keeps the order of the result, since the price order is part of what is checked.
    const auto ids = [](const DataQuery::ItemList& found) {
        std::vector<int> result;
        for (const auto& item : found)
            result.push_back(item->GetId());
        return result;
    };
    // The second argument is the slot, although the method's name speaks of kind. Both members
    // have the same stock to choose from, so the difference between their lists comes from job
    // permission.
    EXPECT_EQ(ids(DataQuery::FindByKind(store().GetItemsA(), 1, ada)),
              (std::vector<int>{JobOneSword, ShieldA, SwordB, Greatsword, SwordA}))
        << "by price; no empty item, nothing for another slot";
    EXPECT_EQ(ids(DataQuery::FindByKind(store().GetItemsA(), 1, brann)),
              (std::vector<int>{ShieldA, SwordB, Greatsword, SwordA}))
        << "the job-one sword is not Brann's";

    auto equipRules = InstallRules();
    // The override adds the sword to Brann's list, and as the dearest candidate it comes first.
    equipRules->overridden = {JobOneSword};
    EXPECT_EQ(ids(DataQuery::FindByKind(store().GetItemsA(), 1, brann)).front(), JobOneSword)
        << "the equipment-rule hook may let a character use it anyway";

    CharacterEquipment::EquipById(ada.GetId(), 1, Owned(SwordB), false, false);
    CharacterEquipment::EquipById(ada.GetId(), 3, Owned(Vest), false, false);
    // Brann takes one of the two first swords, so the other keeps that item in Ada's list. Her own
    // second sword was the only copy and drops out.
    CharacterEquipment::EquipById(brann.GetId(), 2, Owned(SwordA), false, false);
    EXPECT_EQ(ids(DataQuery::FindByKind(store().GetItemsA(), 1, ada)),
              (std::vector<int>{JobOneSword, ShieldA, Greatsword, SwordA}))
        << "every copy of the second sword is held; one of two first swords is";
    // The single vest is worn by Ada herself; a copy she already holds is not a candidate for her
    // either.
    EXPECT_TRUE(DataQuery::FindByKind(store().GetItemsA(), 3, ada).empty());
    EXPECT_TRUE(DataQuery::FindByKind({}, 1, ada).empty());
}

// UnequipAll walks the character's slots backwards, puts the matching empty item into each and
// returns how many slots it handled.
TEST_F(CharacterEquipmentTest, UnequipAllClearsEverySlotFromTheLast) {
    Own(AllOwned(1));
    OwnedCharacter& ada = Member(kAda);
    const std::pair<int, int> worn[] = {{1, SwordA},    {2, ShieldB},     {3, Vest},
                                        {4, EmptyBody}, {5, TriggerRing}, {6, PlainRing}};
    for (const auto& [slot, item] : worn)
        CharacterEquipment::EquipById(ada.GetId(), slot, Owned(item), false, false);
    // Installed after dressing, so the record of items taken off holds nothing but what UnequipAll
    // does.
    auto equipRules = InstallRules();

    // Slot 4 is counted too, although it already held the empty body item.
    EXPECT_EQ(CharacterEquipment::UnequipAll(ada.GetId()), 6);
    EXPECT_EQ(equipRules->unequipped,
              (std::vector<std::int32_t>{PlainRing, TriggerRing, EmptyBody, Vest, ShieldB, SwordA}));
    // The same empty item can serve two slots: the hand one fills 1 and 2, the body one 3 and 4,
    // the ring one 5 and 6.
    EXPECT_EQ((std::vector<int>{In(ada, 1), In(ada, 2), In(ada, 3), In(ada, 4), In(ada, 5), In(ada, 6)}),
              (std::vector<int>{EmptyHand, EmptyHand, EmptyBody, EmptyBody, EmptyRing, EmptyRing}));
    EXPECT_TRUE(StoreMarks(SwordA, ada).empty());
    EXPECT_EQ(CharacterEquipment::UnequipAll(99), 0);
}

TEST_F(CharacterEquipmentTest, SlotsAreWalkedInTheOrderTheyWereFirstFilledAndKeepItThroughASave) {
    Own(AllOwned(1));
    OwnedCharacter& ada = Member(kAda);
    // First filled: body, hand 1, armour, hand 2; filling hand 1 again keeps its place.
    const std::pair<int, int> worn[] = {{4, EmptyBody}, {1, ShieldA}, {3, Vest}, {2, ShieldB}, {1, SwordA}};
    for (const auto& [slot, item] : worn)
        CharacterEquipment::EquipById(ada.GetId(), slot, Owned(item), false, false);
    // Lists the slot numbers in the container's own iteration order, which is the property under
    // test.
    const auto slots = [](const OwnedCharacter& who) {
        std::vector<std::int32_t> order;
        for (const auto& [slot, item] : who.Equipment())
            order.push_back(slot);
        return order;
    };
    // Hand 1 was filled twice, first with the shield and then with the sword, and stays second in
    // the order. An order by last change would give 4, 3, 2, 1.
    ASSERT_EQ(slots(ada), (std::vector<std::int32_t>{4, 1, 3, 2}));

    // The order has to be part of the saved form: a character that came back sorted by slot number
    // would be unequipped, and would call the hooks, in another order.
    const std::unique_ptr<OwnedCharacter> restored = OwnedCharacter::FromJson(ada.ToJson(), nullptr);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(slots(*restored), (std::vector<std::int32_t>{4, 1, 3, 2})) << "the saved order comes back";

    auto equipRules = InstallRules();
    EXPECT_EQ(CharacterEquipment::UnequipAll(ada.GetId()), 4);
    // First-filled order 4, 1, 3, 2 reversed is 2, 3, 1, 4, hence shield, vest, sword, empty body.
    // Slot numbers reversed would begin with the empty body item.
    EXPECT_EQ(equipRules->unequipped, (std::vector<std::int32_t>{ShieldB, Vest, SwordA, EmptyBody}))
        << "the reverse of the first-filled order, not of the slot numbers";
}

// --- the sample party -----------------------------------------------------------------------------------

class CharacterEquipmentSampleTest : public party_test::SamplePartyTest {};

// Checks the plain equip call on characters made from the sample records instead of the fixture's
// own items. The sword is built directly and given its slot flags by hand, so no inventory takes
// part.
TEST_F(CharacterEquipmentSampleTest, EquippingFollowsTheSlotFlags) {
    CreateSampleParty();
    auto sword = game::OwnedItem::FromStored({11, 1});
    ASSERT_NE(sword, nullptr);
    // Slot flags 1: the two hands only.
    sword->SetLinkedRecord(data->Get<game::SlotFlagsRecord>(1));
    // The party was created from an empty list, so ids 1 and 3 are the first and third sample
    // characters.
    game::OwnedCharacter& ada = *CharacterLookup::Find(1);
    game::OwnedCharacter& cela = *CharacterLookup::Find(3);

    struct Case {
        game::OwnedCharacter* who;
        int slot;
        bool allowed;
    };
    // Slot 1 is a hand and fits, slot 3 is not a hand, and 0 and 7 lie outside the slot range.
    for (const Case& c :
         {Case{&ada, 1, true}, Case{&ada, 3, false}, Case{&ada, 0, false}, Case{&ada, 7, false}})
        EXPECT_EQ(CharacterEquipment::CanEquip(*sword, c.slot, c.who->GetClassKind()), c.allowed) << c.slot;

    // Either hand, whatever the hand kind; which jobs may use the sword (its type flags) is a matter of the
    // candidate lists, not of equipping.
    EXPECT_TRUE(CharacterEquipment::CanEquip(*sword, 1, 1));
    EXPECT_TRUE(CharacterEquipment::CanEquip(*sword, 1, 3));
    EXPECT_TRUE(CharacterEquipment::EquipWithOptions(ada, 1, sword));
    EXPECT_EQ(ada.Equipment().at(1)->GetId(), 11);
    // The refusal is reported by the return value, unlike a null item, which throws. The slot was
    // never filled, so it must still have no entry at all rather than an empty item.
    EXPECT_FALSE(CharacterEquipment::EquipWithOptions(cela, 3, sword))
        << "a refused item leaves the slot as it was";
    EXPECT_EQ(cela.Equipment().count(3), 0u);
    EXPECT_THROW(CharacterEquipment::EquipWithOptions(ada, 1, nullptr), eng::ArgumentNullException);

    // Slots 5 and 6 map to accessory indexes 0 and 1; the 99 for slot 1 marks a slot that is not
    // an accessory.
    for (auto [slot, index] : {std::pair{5, 0}, {6, 1}, {1, 99}})
        EXPECT_EQ(CharacterEquipment::GetAccessoryIndex(slot), index);
}

}  // namespace

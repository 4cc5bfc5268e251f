#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/battle/core/BattleManager.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/SlotFlagsRecord.h"
#include "game/data/master/TableRecords.h"
#include "game/state/party/CharacterDataUtil.h"
#include "game/state/party/DataQuery.h"
#include "game/state/party/QueryPredicates.h"
#include "game/state/owned/GameRules.h"
#include "game/data/hooks/EquipRuleProvider.h"
#include "game/data/hooks/WeaponPairProvider.h"
#include "game/system/config/ConfigManager.h"
#include "game/data/hooks/VariantRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/state/save/UserDataRestore.h"

namespace {

using game::CharacterDataUtil;
using game::DataQuery;
using game::OwnedCharacter;
using game::OwnedItem;
using game::QueryPredicates;
using game::UserDataManager;
using party_test::Line;

// Item ids of the equipment added for these tests; each detail record carries the item's id.
enum Item : int {
    Herb = 1,
    EmptyHand = 101,
    EmptyBody = 102,
    EmptyRing = 103,
    SwordA = 104,
    SwordB = 105,
    Greatsword = 106,
    Type12 = 107,
    Type13 = 108,
    ShieldA = 109,
    ShieldB = 110,
    Vest = 111,
    TriggerRing = 112,
    PlainRing = 113,
    JobOneSword = 114,
};

// Slot records (sample 1: either hand, 2: slot 3, 3: slots 5 and 6; added 4: the primary hand only,
// 5: the other hand only, 6: slots 3 and 4) and job permissions (sample 1: job 1 only, 4: jobs 1 to 4).
constexpr int kHands = 1;
constexpr int kBody = 2;
constexpr int kRings = 3;
constexpr int kPrimaryOnly = 4;
constexpr int kOtherOnly = 5;
constexpr int kBodies = 6;
constexpr int kJobOne = 1;
constexpr int kAllJobs = 4;

// Sample characters: Ada (hand kind 1, job 1), Brann (hand kind 2), Cela (hand kind 3).
constexpr int kAda = 1;
constexpr int kBrann = 2;
constexpr int kCela = 3;

// Variant rules that allow armour in both hands.
class RuleFlag43 final : public game::VariantRules {
public:
    std::int32_t VariantId() const override { return 0; }
    bool GetRuleFlag43() const override { return true; }
};

// An equipment-rule provider that records what it hears and answers what the test sets.
class FixedRules final : public game::EquipRuleProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    void OnEquipTrigger(OwnedCharacter& /*character*/, const OwnedItem& item) override {
        triggered.push_back(item.GetId());
    }
    void OnUnequipped(OwnedCharacter& /*character*/, const OwnedItem& item) override {
        unequipped.push_back(item.GetId());
    }
    bool ShouldReoptimise(std::int32_t itemId) const override { return reoptimiseFor.contains(itemId); }
    bool CanEquipOverride(const OwnedCharacter& /*character*/, std::int32_t itemId) const override {
        return overridden.contains(itemId);
    }
    bool UsesDoubledRatings(const OwnedCharacter& /*character*/) const override { return doubling; }
    bool DoublesRating(std::int32_t weaponRecordId) const override {
        return doubled.contains(weaponRecordId);
    }

    std::vector<std::int32_t> triggered;
    std::vector<std::int32_t> unequipped;
    std::set<std::int32_t> reoptimiseFor;
    std::set<std::int32_t> overridden;
    bool doubling = false;
    std::set<std::int32_t> doubled;
};

// Lets the type-12 weapon share the hands with any weapon.
class FreePairs final : public game::WeaponPairProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    bool PairsWithOtherWeapons(const game::EquipmentRecord* weapon) const override {
        return weapon != nullptr && weapon->GetId() == Type12;
    }
};

class CharacterEquipmentTest : public PartyDataTest {
protected:
    void SetUp() override {
        std::string content = Read("content");
        std::string weapons = Read("equipment");
        std::string armour = Read("table11");
        const auto weapon = [&](int item, int slots, std::map<int, std::int32_t> columns) {
            columns[0] = item;
            columns[6] = columns.contains(6) ? columns[6] : kAllJobs;
            columns[7] = slots;
            weapons += Line<game::EquipmentRecord>(columns) + "\n";
            content +=
                Line<game::ContentRecord>({{0, item}, {2, 2}, {3, item}}, {{0, "k"}, {2, "k.d"}}) + "\n";
        };
        const auto shield = [&](int item, int slots, std::map<int, std::int32_t> columns) {
            columns[0] = item;
            columns[3] = kAllJobs;
            columns[4] = slots;
            armour += Line<game::Table11Record>(columns) + "\n";
            content +=
                Line<game::ContentRecord>({{0, item}, {2, 3}, {3, item}}, {{0, "k"}, {2, "k.d"}}) + "\n";
        };
        weapon(EmptyHand, kHands, {{2, 2}});
        shield(EmptyBody, kBodies, {{2, 2}});
        shield(EmptyRing, kRings, {{2, 2}});
        weapon(SwordA, kHands, {{8, 10}, {37, 100}});
        weapon(SwordB, kHands, {{8, 15}, {37, 200}});
        weapon(Greatsword, kHands, {{8, 20}, {17, 1}, {37, 150}});
        weapon(Type12, kHands, {{3, 12}, {37, 250}});
        weapon(Type13, kHands, {{3, 13}, {37, 50}});
        shield(ShieldA, kHands, {{31, 300}});
        shield(ShieldB, kHands, {{31, 120}});
        shield(Vest, kBodies, {{31, 80}});
        shield(TriggerRing, kRings, {{15, 90}, {31, 40}});
        shield(PlainRing, kRings, {{15, 1}, {31, 60}});
        weapon(JobOneSword, kHands, {{6, kJobOne}, {37, 500}});
        WriteTable("content", content);
        WriteTable("equipment", weapons);
        WriteTable("table11", armour);
        WriteTable("slot_flags", Read("slot_flags") + "4,1,0,0,0,0,0\n5,0,1,0,0,0,0\n6,0,0,1,1,0,0\n");
        WriteTable("effect_set", Read("effect_set") + "90,90,0,0,0,0,0,0,0,0,0,0,0\n");
        WriteTable("effect_kind", Read("effect_kind") + "90,61,0\n");
        Load();
        store().Clear();
        for (int id : {Herb, EmptyHand, EmptyBody, EmptyRing, SwordA, SwordB, Greatsword, Type12, Type13,
                       ShieldA, ShieldB, Vest, TriggerRing, PlainRing}) {
            items.push_back(OwnedItem::FromStored(game::OwnedItemData{id, 2}));
            ASSERT_NE(items.back(), nullptr) << id;
        }
    }

    std::string Read(const std::string& table) const {
        return master_test::ReadFile(copy.root() / "master" / (table + ".csv"));
    }
    static UserDataManager& store() { return UserDataManager::Instance(); }

    // --- the list-only operations (Equip, EquipHand) on a character outside the store ----------------------
    std::shared_ptr<OwnedItem> Get(int id) const {
        for (const auto& item : items)
            if (item->GetId() == id)
                return item;
        return nullptr;
    }
    static int In(const OwnedCharacter& who, int slot) {
        const auto found = who.Equipment().find(slot);
        return found == who.Equipment().end() ? 0 : found->second->GetId();
    }
    int In(int slot) const { return In(character, slot); }
    std::vector<std::int32_t> Marks(int id) const {
        const auto& lists = Get(id)->GetIdLists();
        const auto found = lists.find(character.GetId());
        return found == lists.end() ? std::vector<std::int32_t>{} : found->second;
    }

    // --- the store ------------------------------------------------------------------------------------
    // A stored character of the sample record, active unless told otherwise; ids count from 1.
    OwnedCharacter& Member(int recordId, bool active = true) {
        auto member = std::make_shared<OwnedCharacter>();
        member->SetId(static_cast<std::int32_t>(store().Characters().size()) + 1);
        member->SetActive(active);
        const auto* record = data->Get<game::CharacterRecord>(recordId);
        member->SetCharacterRecord(record, true);
        member->SetProgressId(record->GetProgressId());
        store().Characters().push_back(member);
        return *member;
    }
    // The store's item list A holds these (id, count) records.
    static void Own(std::vector<game::OwnedItemData> owned) {
        store().StoredItemsA() = game::StoredItemList(owned.begin(), owned.end());
    }
    // Counts of every test item, as Own takes them.
    static std::vector<game::OwnedItemData> AllOwned(int count) {
        std::vector<game::OwnedItemData> owned;
        for (int id : {EmptyHand, EmptyBody, EmptyRing, SwordA, SwordB, Greatsword, Type12, Type13, ShieldA,
                       ShieldB, Vest, TriggerRing, PlainRing})
            owned.push_back({id, count});
        return owned;
    }
    static std::shared_ptr<OwnedItem> Owned(int id) {
        for (const auto& item : store().GetItemsA())
            if (item->GetId() == id)
                return item;
        return nullptr;
    }
    // The slots the store marks the character as holding the item in.
    static std::vector<std::int32_t> StoreMarks(int id, const OwnedCharacter& who) {
        return StoreMarks(id, who.GetId());
    }
    static std::vector<std::int32_t> StoreMarks(int id, std::int32_t characterId) {
        const std::shared_ptr<OwnedItem> item = Owned(id);
        if (item == nullptr)
            return {};
        const auto found = item->GetIdLists().find(characterId);
        return found == item->GetIdLists().end() ? std::vector<std::int32_t>{} : found->second;
    }
    // Puts the empty items into slots 1 to 4 (and the rings' into 5 and 6), as a new character's record
    // would list them.
    void GiveSlots(OwnedCharacter& who, bool accessories = false) const {
        const int last = accessories ? 6 : 4;
        for (int slot = 1; slot <= last; ++slot)
            util.EquipById(who.GetId(), slot,
                           Owned(slot <= 2   ? EmptyHand
                                 : slot <= 4 ? EmptyBody
                                             : EmptyRing),
                           false, true);
    }
    std::shared_ptr<FixedRules> InstallRules() const {
        auto provider = std::make_shared<FixedRules>();
        game::ServiceHub::Instance().SetProvider(game::HubSlot::PartyHookA, provider);
        return provider;
    }

    OwnedCharacter character;
    CharacterDataUtil::ItemList items;
    const CharacterDataUtil util{};
};

TEST_F(CharacterEquipmentTest, EquipMovesTheHolderMarkAndRefusesWhatDoesNotFit) {
    util.Equip(&character, items, 1, Get(SwordA));
    util.Equip(&character, items, 2, Get(SwordA));
    EXPECT_EQ(Marks(SwordA), (std::vector<std::int32_t>{1, 2}));

    util.Equip(&character, items, 1, Get(SwordB));
    EXPECT_EQ(In(1), SwordB);
    EXPECT_EQ(Marks(SwordA), (std::vector<std::int32_t>{2})) << "the replaced item loses only that slot";
    EXPECT_EQ(Marks(SwordB), (std::vector<std::int32_t>{1}));
    EXPECT_TRUE(QueryPredicates::HasSpareCopy(*Get(SwordB)));
    util.Equip(&character, items, 2, Get(SwordB));
    EXPECT_FALSE(QueryPredicates::HasSpareCopy(*Get(SwordB))) << "both copies are in use";

    // A slot the item's flags refuse, and an item that is not equipment, change nothing.
    util.Equip(&character, items, 3, Get(SwordA));
    util.Equip(&character, items, 1, Get(Herb));
    EXPECT_FALSE(character.Equipment().contains(3));
    EXPECT_EQ(In(1), SwordB);
    EXPECT_EQ(Marks(SwordB), (std::vector<std::int32_t>{1, 2}));

    EXPECT_THROW(util.Equip(&character, items, 1, nullptr), eng::ArgumentNullException);
    EXPECT_NO_THROW(util.Equip(nullptr, items, 1, Get(SwordA)));
}

TEST_F(CharacterEquipmentTest, PermissionFollowsThePrimaryHand) {
    const auto slots = [](int id) { return game::RecordLookup::Find<game::SlotFlagsRecord>(id); };
    struct Case {
        int record;
        int slot;
        int handKind;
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
        EXPECT_EQ(game::GameRules::CanEquip(slots(c.record), c.slot, c.handKind, c.eitherHand), c.allowed)
            << "record " << c.record << ", slot " << c.slot << ", hand kind " << c.handKind;
    EXPECT_FALSE(game::GameRules::CanEquip(nullptr, 1, 1, true));
}

TEST_F(CharacterEquipmentTest, EquippingAHandRepairsTheOtherHand) {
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        character.Equipment().clear();
        util.EquipHand(&character, items, 1, Get(c.hand1));
        util.EquipHand(&character, items, 2, Get(c.hand2));
        EXPECT_EQ(In(1), c.expect1) << "list form";
        EXPECT_EQ(In(2), c.expect2) << "list form";

        OwnedCharacter& member = Member(kAda);
        util.EquipById(member.GetId(), 1, Owned(c.hand1), false, false);
        util.EquipById(member.GetId(), 2, Owned(c.hand2), false, false);
        EXPECT_EQ(In(member, 1), c.expect1) << "store form";
        EXPECT_EQ(In(member, 2), c.expect2) << "store form";
    }

    // A two-handed weapon put into hand 1 empties hand 2 as well.
    character.Equipment().clear();
    util.EquipHand(&character, items, 2, Get(SwordA));
    util.EquipHand(&character, items, 1, Get(Greatsword));
    EXPECT_EQ(In(1), Greatsword);
    EXPECT_EQ(In(2), EmptyHand);
}

TEST_F(CharacterEquipmentTest, TheRulesMayAllowTwoShieldsAndFreePairing) {
    Own(AllOwned(2));
    game::ServiceHub::Instance().SetVariantRules(std::make_shared<RuleFlag43>());
    OwnedCharacter& ada = Member(kAda);
    util.EquipById(ada.GetId(), 1, Owned(ShieldA), false, false);
    util.EquipById(ada.GetId(), 2, Owned(ShieldB), false, false);
    EXPECT_EQ(In(ada, 1), ShieldA) << "flag 43 lifts the limit of one piece of armour in the hands";
    EXPECT_EQ(In(ada, 2), ShieldB);

    // A type-12 weapon that pairs freely takes a hand from a weapon only, never from a shield.
    game::ServiceHub::Instance().SetProvider(game::HubSlot::PartyHookB, std::make_shared<FreePairs>());
    OwnedCharacter& brann = Member(kBrann);
    util.EquipById(brann.GetId(), 1, Owned(ShieldA), false, false);
    util.EquipById(brann.GetId(), 2, Owned(Type12), false, false);
    EXPECT_EQ(In(brann, 1), ShieldA);
    EXPECT_EQ(In(brann, 2), Type12);
    util.EquipById(brann.GetId(), 1, Owned(SwordA), false, false);
    EXPECT_EQ(In(brann, 1), SwordA);
    EXPECT_EQ(In(brann, 2), EmptyHand);

    character.Equipment().clear();
    util.EquipHand(&character, items, 1, Get(ShieldA));
    util.EquipHand(&character, items, 2, Get(Type12));
    EXPECT_EQ(In(1), ShieldA) << "the list form asks the same hook";
}

TEST_F(CharacterEquipmentTest, TheStoreKeepsWhoHoldsEachItem) {
    Own({{EmptyHand, 1}, {SwordA, 2}, {SwordB, 1}});
    OwnedCharacter& ada = Member(kAda);
    OwnedCharacter& idle = Member(kBrann, false);

    util.EquipById(ada.GetId(), 1, Owned(SwordA), false, false);
    util.EquipById(ada.GetId(), 2, Owned(EmptyHand), false, false);
    EXPECT_EQ(StoreMarks(SwordA, ada), (std::vector<std::int32_t>{1})) << "fresh items carry the mark";
    EXPECT_TRUE(QueryPredicates::HasSpareCopy(*Owned(SwordA)));
    util.EquipById(idle.GetId(), 1, Owned(SwordB), false, false);
    EXPECT_TRUE(StoreMarks(SwordB, idle).empty()) << "a character outside the party takes no copy";
    EXPECT_TRUE(QueryPredicates::HasSpareCopy(*Owned(SwordB)));

    util.EquipById(ada.GetId(), 1, Owned(SwordB), false, false);
    EXPECT_TRUE(StoreMarks(SwordA, ada).empty()) << "the replaced item loses the mark";
    EXPECT_EQ(StoreMarks(SwordB, ada), (std::vector<std::int32_t>{1}));
    EXPECT_FALSE(QueryPredicates::HasSpareCopy(*Owned(SwordB)));

    util.EquipById(ada.GetId(), 1, Owned(SwordA), true, false);
    EXPECT_EQ(In(ada, 1), SwordA);
    EXPECT_EQ(StoreMarks(SwordB, ada), (std::vector<std::int32_t>{1})) << "no bookkeeping leaves the marks";
    EXPECT_TRUE(StoreMarks(SwordA, ada).empty());

    // A new game, or a restored one, starts without the old holders.
    std::vector<game::OwnedItemData> records(store().StoredItemsA().begin(), store().StoredItemsA().end());
    store().StoredItemsA().clear();
    for (const auto& record : records)
        store().StoredItemsA().push_back(record);
    EXPECT_TRUE(StoreMarks(SwordB, ada).empty());
    EXPECT_TRUE(store().StoredItemsA().Mark(SwordB, ada.GetId(), 1));
    store().ClearItemsAB();
    Own({{SwordB, 1}});
    EXPECT_TRUE(StoreMarks(SwordB, ada).empty());
    EXPECT_FALSE(store().StoredItemsA().Mark(SwordA, ada.GetId(), 1)) << "an item the list lacks";
    EXPECT_EQ(Owned(SwordA), nullptr);

    // Loading a save: a holder the save does not hold (id 99) is gone afterwards.
    ASSERT_TRUE(store().StoredItemsA().Mark(SwordB, 99, 2));
    const std::string saved = store().ToJson(false);
    game::UserDataRestore::FromJson(store(), saved, false);
    ASSERT_NE(Owned(SwordB), nullptr);
    EXPECT_TRUE(StoreMarks(SwordB, 99).empty());
}

TEST_F(CharacterEquipmentTest, ClearingAllEquipmentKeepsTheAccessories) {
    Own(AllOwned(2));
    OwnedCharacter& ada = Member(kAda);
    const std::pair<int, int> worn[] = {
        {1, SwordA}, {2, ShieldA}, {3, Vest}, {5, TriggerRing}, {6, PlainRing}};
    for (const auto& [slot, item] : worn)
        util.EquipById(ada.GetId(), slot, Owned(item), false, false);

    util.ClearAllEquipment(ada);
    EXPECT_EQ(In(ada, 1), EmptyHand);
    EXPECT_EQ(In(ada, 2), EmptyHand);
    EXPECT_EQ(In(ada, 3), EmptyBody);
    EXPECT_EQ(In(ada, 5), TriggerRing);
    EXPECT_EQ(In(ada, 6), PlainRing);
    EXPECT_TRUE(StoreMarks(SwordA, ada).empty());
    EXPECT_TRUE(StoreMarks(Vest, ada).empty());
    EXPECT_EQ(StoreMarks(TriggerRing, ada), (std::vector<std::int32_t>{5}));

    // Without an empty item for a slot, the slot keeps what it holds.
    util.EquipById(ada.GetId(), 1, Owned(SwordB), false, false);
    Own({{SwordB, 1}});
    util.ClearAllEquipment(ada);
    EXPECT_EQ(In(ada, 1), SwordB);
    util.ClearEquipmentSlot(99, 1);  // no such character: nothing
}

TEST_F(CharacterEquipmentTest, EquipItemFindsTheOwnedCopyOrLendsOneToAnIdleCharacter) {
    Own({{EmptyHand, 1}, {SwordA, 1}});
    OwnedCharacter& ada = Member(kAda);
    OwnedCharacter& idle = Member(kBrann, false);
    const auto record = [](int id) { return game::RecordLookup::Find<game::ContentRecord>(id); };

    util.EquipItem(ada, 1, record(SwordA), false, false);
    EXPECT_EQ(In(ada, 1), SwordA);
    EXPECT_EQ(StoreMarks(SwordA, ada), (std::vector<std::int32_t>{1}));

    util.EquipItem(ada, 1, record(SwordB), false, false);
    EXPECT_EQ(In(ada, 1), SwordA) << "an active character equips only what the party owns";

    util.EquipItem(idle, 1, record(SwordB), false, false);
    util.EquipItem(idle, 3, record(Vest), false, false);
    EXPECT_EQ(In(idle, 1), SwordB);
    EXPECT_EQ(In(idle, 3), Vest);
    EXPECT_EQ(store().StoredItemsA().size(), 2u) << "the lent copies never reach the inventory";
    util.EquipItem(idle, 2, record(Herb), false, false);
    EXPECT_FALSE(idle.Equipment().contains(2)) << "no copy of an item that is not equipment";
    EXPECT_THROW(util.EquipItem(ada, 1, nullptr, false, false), eng::ArgumentNullException);
}

TEST_F(CharacterEquipmentTest, TheEquipRuleHookHearsOfChangesAndAsksForReoptimisation) {
    Own(AllOwned(2));
    auto equipRules = InstallRules();
    OwnedCharacter& ada = Member(kAda);
    util.EquipById(ada.GetId(), 5, Owned(TriggerRing), false, false);
    util.EquipById(ada.GetId(), 6, Owned(PlainRing), false, false);
    util.EquipById(ada.GetId(), 1, Owned(SwordA), false, false);
    util.EquipById(ada.GetId(), 1, Owned(SwordB), false, false);
    EXPECT_EQ(equipRules->unequipped, (std::vector<std::int32_t>{SwordA}));
    // The trigger ring on going in, then on every change the trigger accessories (the plain ring has an
    // effect, but not the trigger kind, so it only triggers as it goes in).
    EXPECT_EQ(equipRules->triggered, (std::vector<std::int32_t>{TriggerRing, TriggerRing, PlainRing,
                                                                TriggerRing, TriggerRing, TriggerRing}));
    equipRules->triggered.clear();
    EXPECT_EQ(util.RunAccessoryHooksFor(&ada), &ada);
    util.RunAccessoryHooksById(ada.GetId());
    EXPECT_EQ(equipRules->triggered, (std::vector<std::int32_t>{TriggerRing, TriggerRing}));
    EXPECT_EQ(util.RunAccessoryHooksFor(nullptr), nullptr);

    // Re-optimisation by the saved setting: 0 clears the equipment, 1 optimises it, others leave it.
    util.EquipById(ada.GetId(), 2, Owned(EmptyHand), false, false);
    util.EquipById(ada.GetId(), 3, Owned(Vest), false, false);
    equipRules->reoptimiseFor = {Greatsword};
    game::ConfigManager::Instance().SetSavedSettingValue(7);
    util.EquipById(ada.GetId(), 1, Owned(Greatsword), false, false);
    EXPECT_EQ(In(ada, 3), Vest);
    game::ConfigManager::Instance().SetSavedSettingValue(0);
    util.EquipById(ada.GetId(), 1, Owned(SwordA), false, true);
    EXPECT_EQ(In(ada, 3), Vest) << "no re-optimisation asked";
    util.EquipById(ada.GetId(), 1, Owned(Greatsword), true, false);
    EXPECT_EQ(In(ada, 3), Vest) << "no bookkeeping skips the re-optimisation";
    util.EquipById(ada.GetId(), 1, Owned(SwordA), false, false);
    EXPECT_EQ(In(ada, 1), EmptyHand) << "taking off the great sword clears everything";
    EXPECT_EQ(In(ada, 3), EmptyBody);
    EXPECT_EQ(In(ada, 5), TriggerRing);

    // Optimising may choose the very item that asks for it again; it runs once.
    game::ConfigManager::Instance().SetSavedSettingValue(1);
    equipRules->reoptimiseFor = {Greatsword, ShieldA, SwordB, Vest};
    util.EquipById(ada.GetId(), 3, Owned(Vest), false, false);
    EXPECT_EQ(In(ada, 1), ShieldA) << "the dearest item for the primary hand";
    EXPECT_EQ(In(ada, 2), EmptyHand) << "one piece of armour in the hands";
    EXPECT_EQ(In(ada, 3), Vest);
}

TEST_F(CharacterEquipmentTest, TheListFormAsksForReoptimisationAsWell) {
    struct Case {
        const char* what;
        std::set<std::int32_t> reoptimiseFor;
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
        store().Characters().clear();
        Own(AllOwned(2));
        equipRules->reoptimiseFor.clear();
        OwnedCharacter& ada = Member(kAda);
        GiveSlots(ada);
        util.EquipById(ada.GetId(), 3, Owned(Vest), false, true);
        util.EquipById(ada.GetId(), 1, Owned(SwordA), false, true);
        equipRules->reoptimiseFor = c.reoptimiseFor;
        game::ConfigManager::Instance().SetSavedSettingValue(c.setting);
        util.Equip(&ada, items, 1, Get(SwordB));
        EXPECT_EQ(In(ada, 1), c.expect1);
        EXPECT_EQ(In(ada, 3), c.expect3);
    }
}

TEST_F(CharacterEquipmentTest, OptimisingClearsTheSlotsInTheirOwnOrderBeforeReorderingThem) {
    struct Case {
        const char* what;
        int member;
        bool alt;
    };
    // Brann's primary hand is 2, so the walk starts with hand 2; the alternative walk starts with the
    // accessories. The clearing before either walk still goes through the slots as the character lists them.
    const Case cases[] = {{"the primary hand is 2", kBrann, false}, {"the accessories first", kAda, true}};
    const std::pair<int, int> worn[] = {{1, SwordA},    {2, ShieldB},     {3, Vest},
                                        {4, EmptyBody}, {5, TriggerRing}, {6, PlainRing}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::ServiceHub::Instance().SetProvider(game::HubSlot::PartyHookA, nullptr);
        store().Characters().clear();
        Own(AllOwned(1));
        OwnedCharacter& member = Member(c.member);
        for (const auto& [slot, item] : worn)
            util.EquipById(member.GetId(), slot, Owned(item), false, true);
        auto equipRules = InstallRules();
        if (c.alt)
            util.OptimizeEquipmentAlt(member.GetId());
        else
            util.OptimizeEquipment(member);
        const std::vector<std::int32_t> expected =
            c.alt ? std::vector<std::int32_t>{SwordA, ShieldB, Vest, EmptyBody, TriggerRing, PlainRing}
                  : std::vector<std::int32_t>{SwordA, ShieldB, Vest, EmptyBody};
        ASSERT_GE(equipRules->unequipped.size(), expected.size());
        EXPECT_EQ(std::vector<std::int32_t>(
                      equipRules->unequipped.begin(),
                      equipRules->unequipped.begin() + static_cast<std::ptrdiff_t>(expected.size())),
                  expected);
    }
}

TEST_F(CharacterEquipmentTest, TakingAnItemOffTakesItsConditionsOutsideBattle) {
    Own(AllOwned(2));
    OwnedCharacter& ada = Member(kAda);
    game::GameRules::GetItemConditionTable() = {{SwordA, {2, 3}}, {SwordA, {1}}};
    const auto* poisoned = game::RecordLookup::Find<game::ConditionRecord>(2);
    const auto* other = game::RecordLookup::Find<game::ConditionRecord>(1);
    ASSERT_NE(poisoned, nullptr);
    auto& conditions = ada.GetParameters()->Conditions();
    const auto afflict = [&] { conditions = {poisoned, other, poisoned}; };

    afflict();
    util.EquipById(ada.GetId(), 1, Owned(SwordA), true, false);
    EXPECT_EQ(conditions.size(), 3u) << "no bookkeeping leaves the conditions";
    game::BattleManager::Instance().SetActive(true);
    util.EquipById(ada.GetId(), 1, Owned(SwordA), false, false);
    EXPECT_EQ(conditions.size(), 3u) << "a battle keeps them until it ends";
    game::BattleManager::Instance().SetActive(false);
    util.EquipById(ada.GetId(), 1, Owned(SwordA), false, false);
    EXPECT_EQ(conditions, (game::CharacterParameter::ConditionList{other}))
        << "every copy of the first entry's conditions goes; a later entry of the item is not read";
}

TEST_F(CharacterEquipmentTest, AccessoryTriggersAndTheEmptyItemQuery) {
    EXPECT_TRUE(CharacterDataUtil::IsAccessoryTriggerItem(*Get(TriggerRing)));
    EXPECT_FALSE(CharacterDataUtil::IsAccessoryTriggerItem(*Get(PlainRing))) << "an effect of another kind";
    EXPECT_FALSE(CharacterDataUtil::IsAccessoryTriggerItem(*Get(SwordA))) << "no effect set";
    EXPECT_FALSE(CharacterDataUtil::IsAccessoryTriggerItem(*Get(Herb))) << "not equipment";
    for (auto [slot, index] : {std::pair{5, 0}, {6, 1}, {1, 99}})
        EXPECT_EQ(CharacterDataUtil::GetAccessoryIndex(slot), index);

    // The empty item of a slot: held, allowed there, sub-kind 2; the lowest item kind first, an item without
    // an item record before all, list order among equals.
    EXPECT_EQ(DataQuery::Select3(items, 1, 1, false), Get(EmptyHand));
    EXPECT_EQ(DataQuery::Select3(items, 3, 1, false), Get(EmptyBody));
    EXPECT_EQ(DataQuery::Select3(items, 5, 1, false), Get(EmptyRing));
    EXPECT_EQ(DataQuery::Select3({}, 1, 1, false), nullptr);
    auto bodyWeapon = std::make_shared<OwnedItem>(*Get(EmptyHand));
    bodyWeapon->SetLinkedRecord(game::RecordLookup::Find<game::SlotFlagsRecord>(kBody));
    auto later = std::make_shared<OwnedItem>(*Get(EmptyBody));
    EXPECT_EQ(DataQuery::Select3({Get(EmptyBody), later, bodyWeapon}, 3, 1, false), bodyWeapon)
        << "kind 2 before 3";
    EXPECT_EQ(DataQuery::Select3({Get(EmptyBody), later}, 3, 1, false), Get(EmptyBody));
    auto recordless = std::make_shared<OwnedItem>(*Get(EmptyBody));
    recordless->SetItemRecord(nullptr);
    recordless->SetCount(1);
    EXPECT_EQ(DataQuery::Select3({Get(EmptyBody), bodyWeapon, recordless}, 3, 1, false), recordless);
    // Only the primary hand's flag admits hand 2 for hand kind 2; the either-hand flag widens hand 1.
    auto primaryOnly = std::make_shared<OwnedItem>(*Get(EmptyHand));
    primaryOnly->SetLinkedRecord(game::RecordLookup::Find<game::SlotFlagsRecord>(kPrimaryOnly));
    EXPECT_EQ(DataQuery::Select3({primaryOnly}, 2, 2, false), primaryOnly);
    EXPECT_EQ(DataQuery::Select3({primaryOnly}, 1, 2, false), nullptr);
    EXPECT_EQ(DataQuery::Select3({primaryOnly}, 1, 2, true), primaryOnly);
    Get(EmptyHand)->SetCount(0);
    EXPECT_EQ(DataQuery::Select3(items, 1, 1, false), nullptr) << "a copy that is not held";
    EXPECT_EQ(DataQuery::Select3({Get(SwordA)}, 1, 1, false), nullptr) << "no empty item";

    // Items without a use record: every use flag is off, and "not column 14" holds.
    const OwnedItem& sword = *Get(SwordA);
    EXPECT_FALSE(QueryPredicates::IsUseFlag15(sword) || QueryPredicates::IsUseFlag16(sword) ||
                 QueryPredicates::IsUseFlag17(sword) || QueryPredicates::IsUseKind2(sword));
    EXPECT_TRUE(QueryPredicates::IsNotUseColumn14(sword));
    EXPECT_TRUE(QueryPredicates::HasWeaponRecord(sword));
    EXPECT_FALSE(QueryPredicates::HasWeaponRecord(*Get(ShieldA)));
    EXPECT_EQ(QueryPredicates::ItemKindKey(*Get(ShieldA)), 3);
    EXPECT_TRUE(QueryPredicates::MasterIdEquals(sword, SwordA));
    EXPECT_TRUE(QueryPredicates::MasterKindEquals(sword, 2));
}

TEST_F(CharacterEquipmentTest, CandidatesAreSpareFittingPermittedAndDearestFirst) {
    Own({{SwordA, 2},
         {SwordB, 1},
         {Greatsword, 1},
         {JobOneSword, 1},
         {ShieldA, 1},
         {EmptyHand, 3},
         {Vest, 1}});
    OwnedCharacter& ada = Member(kAda);
    OwnedCharacter& brann = Member(kBrann);
    const auto ids = [](const DataQuery::ItemList& found) {
        std::vector<int> result;
        for (const auto& item : found)
            result.push_back(item->GetId());
        return result;
    };
    EXPECT_EQ(ids(DataQuery::FindByKind(store().GetItemsA(), 1, ada)),
              (std::vector<int>{JobOneSword, ShieldA, SwordB, Greatsword, SwordA}))
        << "by price; no empty item, nothing for another slot";
    EXPECT_EQ(ids(DataQuery::FindByKind(store().GetItemsA(), 1, brann)),
              (std::vector<int>{ShieldA, SwordB, Greatsword, SwordA}))
        << "the job-one sword is not Brann's";

    auto equipRules = InstallRules();
    equipRules->overridden = {JobOneSword};
    EXPECT_EQ(ids(DataQuery::FindByKind(store().GetItemsA(), 1, brann)).front(), JobOneSword)
        << "the equipment-rule hook may let a character use it anyway";

    util.EquipById(ada.GetId(), 1, Owned(SwordB), false, false);
    util.EquipById(ada.GetId(), 3, Owned(Vest), false, false);
    util.EquipById(brann.GetId(), 2, Owned(SwordA), false, false);
    EXPECT_EQ(ids(DataQuery::FindByKind(store().GetItemsA(), 1, ada)),
              (std::vector<int>{JobOneSword, ShieldA, Greatsword, SwordA}))
        << "every copy of the second sword is held; one of two first swords is";
    EXPECT_TRUE(DataQuery::FindByKind(store().GetItemsA(), 3, ada).empty());
    EXPECT_TRUE(DataQuery::FindByKind({}, 1, ada).empty());
}

TEST_F(CharacterEquipmentTest, FilteringCandidatesFollowsTheOtherHand) {
    Own(AllOwned(1));
    OwnedCharacter& ada = Member(kAda);
    const auto kept = [&](int slot) {
        std::vector<int> result;
        for (const auto& item : util.FilterEquipCandidates(ada, slot, store().GetItemsA()))
            result.push_back(item->GetId());
        return result;
    };
    const std::vector<int> armour{EmptyBody, EmptyRing, ShieldA, ShieldB, Vest, TriggerRing, PlainRing};
    EXPECT_EQ(kept(1).size(), 13u) << "the primary hand considers everything";
    EXPECT_EQ(kept(2), armour) << "any other slot only armour";
    EXPECT_EQ(kept(5), armour);
    util.EquipById(ada.GetId(), 1, Owned(Type12), false, false);
    const std::vector<int> beside12 = kept(2);
    EXPECT_EQ(beside12.size(), 12u) << "beside a type-12 weapon: everything but type 12";
    EXPECT_EQ(std::count(beside12.begin(), beside12.end(), Type12), 0);
    util.EquipById(ada.GetId(), 1, Owned(Type13), false, false);
    const std::vector<int> beside13 = kept(2);
    EXPECT_EQ(beside13.size(), 12u);
    EXPECT_EQ(std::count(beside13.begin(), beside13.end(), Type13), 0);
}

TEST_F(CharacterEquipmentTest, OptimisingFillsEachSlotWithTheBestItemThatFitsBesideTheOthers) {
    struct Case {
        const char* what;
        int member;
        std::vector<game::OwnedItemData> owned;
        std::vector<int> expect;  // slots 1 to 4
        int heldElsewhere = 0;
        std::int32_t variant = 0;
        std::set<std::int32_t> doubled = {};
    };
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
        store().Characters().clear();
        std::vector<game::OwnedItemData> owned = {{EmptyHand, 2}, {EmptyBody, 2}};
        owned.insert(owned.end(), c.owned.begin(), c.owned.end());
        Own(owned);
        if (c.heldElsewhere != 0)
            store().StoredItemsA().Mark(c.heldElsewhere, 99, 1);
        RunAsVariant(c.variant);
        equipRules->doubling = !c.doubled.empty();
        equipRules->doubled = c.doubled;
        OwnedCharacter& member = Member(c.member);
        GiveSlots(member);
        util.OptimizeEquipment(member);
        EXPECT_EQ((std::vector<int>{In(member, 1), In(member, 2), In(member, 3), In(member, 4)}), c.expect);
    }
}

TEST_F(CharacterEquipmentTest, OptimisingLeavesTheAccessoriesUnlessTheyComeFirst) {
    Own({{EmptyHand, 1}, {EmptyBody, 2}, {EmptyRing, 2}, {TriggerRing, 1}, {PlainRing, 1}, {SwordA, 1}});
    OwnedCharacter& ada = Member(kAda);
    GiveSlots(ada, true);
    util.EquipById(ada.GetId(), 5, Owned(TriggerRing), false, false);

    util.OptimizeEquipmentById(ada.GetId());
    EXPECT_EQ(In(ada, 1), SwordA);
    EXPECT_EQ(In(ada, 5), TriggerRing);
    EXPECT_EQ(In(ada, 6), EmptyRing);

    util.OptimizeEquipmentAlt(ada.GetId());
    EXPECT_EQ(In(ada, 5), PlainRing) << "the dearer ring goes into the first accessory slot";
    EXPECT_EQ(In(ada, 6), TriggerRing);
    EXPECT_EQ(In(ada, 1), SwordA);
}

TEST_F(CharacterEquipmentTest, OptimisingLeavesWhatItCannotOrderUnchanged) {
    Own({{EmptyHand, 2}, {EmptyBody, 2}, {SwordA, 1}, {ShieldB, 1}, {Vest, 1}});
    util.OptimizeEquipmentById(99);
    util.OptimizeEquipmentAlt(99);

    OwnedCharacter& bare = Member(kAda);
    util.OptimizeEquipment(bare);
    EXPECT_TRUE(bare.Equipment().empty()) << "no slot, nothing to optimise";

    // Brann's primary hand is 2: a lone hand 1 has nothing to trade places with.
    OwnedCharacter& brann = Member(kBrann);
    util.EquipById(brann.GetId(), 1, Owned(SwordA), false, false);
    util.OptimizeEquipment(brann);
    EXPECT_EQ(In(brann, 1), SwordA);
    EXPECT_EQ(brann.Equipment().size(), 1u);

    // Hand 1 and the body without hand 2: the body keeps its place in the walk and is filled.
    util.EquipById(brann.GetId(), 3, Owned(EmptyBody), false, false);
    util.OptimizeEquipment(brann);
    EXPECT_EQ(In(brann, 1), ShieldB) << "hand 1 is Brann's other hand: armour";
    EXPECT_EQ(In(brann, 3), Vest);
    EXPECT_FALSE(brann.Equipment().contains(2));
}

TEST_F(CharacterEquipmentTest, UnequipAllClearsEverySlotFromTheLast) {
    Own(AllOwned(1));
    OwnedCharacter& ada = Member(kAda);
    const std::pair<int, int> worn[] = {{1, SwordA},    {2, ShieldB},     {3, Vest},
                                        {4, EmptyBody}, {5, TriggerRing}, {6, PlainRing}};
    for (const auto& [slot, item] : worn)
        util.EquipById(ada.GetId(), slot, Owned(item), false, false);
    auto equipRules = InstallRules();

    EXPECT_EQ(util.UnequipAll(ada.GetId()), 6);
    EXPECT_EQ(equipRules->unequipped,
              (std::vector<std::int32_t>{PlainRing, TriggerRing, EmptyBody, Vest, ShieldB, SwordA}));
    EXPECT_EQ((std::vector<int>{In(ada, 1), In(ada, 2), In(ada, 3), In(ada, 4), In(ada, 5), In(ada, 6)}),
              (std::vector<int>{EmptyHand, EmptyHand, EmptyBody, EmptyBody, EmptyRing, EmptyRing}));
    EXPECT_TRUE(StoreMarks(SwordA, ada).empty());
    EXPECT_EQ(util.UnequipAll(99), 0);
}

}  // namespace

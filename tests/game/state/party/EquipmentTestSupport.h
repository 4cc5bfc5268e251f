#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/data/hooks/EquipRuleProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/CharacterEquipment.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/state/userdata/UserDataManager.h"

namespace equipment_test {

using game::OwnedCharacter;
using game::OwnedItem;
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

// The sample data with the equipment above: weapons, armour and rings with their slot records, the empty
// items, an effect set of the accessory-trigger kind, and a list of two copies of each item outside the
// store.
class EquipmentDataTest : public PartyDataTest {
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
            game::CharacterEquipment::EquipById(who.GetId(), slot,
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
    game::CharacterEquipment::ItemList items;
};

}  // namespace equipment_test

/*
 * Equips a character from a list of owned items and checks both sides of the bookkeeping: the
 * character's map from slot to item, and the marks each item keeps of the slots it is used in. The
 * fixture appends its own equipment to copies of the sample tables, loads them and creates two
 * copies of each item. The tests then cover replacing items, repairing the other hand, clearing
 * the slots and the queries that pick or classify items.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/OwnedCharacter.h"
#include "game/data/master/OwnedItem.h"
#include "game/data/party/CharacterDataUtil.h"
#include "game/data/party/QueryPredicates.h"
#include "game/system/state/UserDataManager.h"

namespace {

using game::CharacterDataUtil;
using game::OwnedItem;
using game::QueryPredicates;

// Item ids of the equipment added for these tests (their detail rows carry the same id minus 30).
enum Item : int {
    Herb = 1,
    EmptyHand = 37,
    Greatsword = 38,
    SwordA = 39,
    SwordB = 40,
    Type12 = 41,
    Type13 = 42,
    TriggerRing = 43,
    EmptyBody = 44,
    ShieldA = 45,
    ShieldB = 46,
    PlainRing = 47,
};

// One CSV row of `width` int columns (zeros but for `set`) followed by `texts` empty text columns.
std::string Row(int id, int width, const std::map<int, int>& set, int texts) {
    std::string row = std::to_string(id);
    // Starts at 1 because the id already fills column 0; an entry for column 0 in the set would be
    // ignored.
    for (int column = 1; column < width; ++column) {
        const auto value = set.find(column);
        row += "," + std::to_string(value == set.end() ? 0 : value->second);
    }
    for (int i = 0; i < texts; ++i)
        row += ",x";
    return row + "\n";
}

// Sample data plus hand weapons (slot flags 1: both hands), body armour (flags 2: slot 3), shields for the
// hands and rings (flags 3: slots 5 and 6). Type flags 4 allow every hand kind.
class CharacterEquipmentTest : public CopiedDataTest {
protected:
    void SetUp() override {
        std::string content = Read("content");
        std::string equipment = Read("equipment");
        std::string armour = Read("table11");
        // The columns come by value, so the defaults filled in here do not reach the caller. Slot
        // flags in int 7 become 1, for the hands, unless the caller gave others, as the rings do
        // with 3.
        const auto weapon = [&](int item, std::map<int, int> columns) {
            columns[6] = 4;
            columns[7] = columns.contains(7) ? columns[7] : 1;
            equipment += Row(item - 30, 40, columns, 1);
            // The content row links the item to its detail row by kind and id: item 39 is kind 2
            // with detail 9. Shields and body armour use kind 3, so their details are looked up in
            // another table.
            content += std::to_string(item) + ",k,,k.d,0,2," + std::to_string(item - 30) + "\n";
        };
        const auto shield = [&](int item, std::map<int, int> columns) {
            armour += Row(item - 30, 34, columns, 1);
            content += std::to_string(item) + ",k,,k.d,0,3," + std::to_string(item - 30) + "\n";
        };
        // Sub-kind 2 in int 2 marks the item that stands for an empty slot.
        weapon(EmptyHand, {{2, 2}});
        weapon(Greatsword, {{17, 1}});
        weapon(SwordA, {});
        weapon(SwordB, {});
        weapon(Type12, {{3, 12}});
        weapon(Type13, {{3, 13}});
        // Int 20 names the effect set. Set 90 is added below and leads to effect kind row 90,
        // which makes this ring a trigger; the plain ring uses set 1 of the sample and is none.
        weapon(TriggerRing, {{7, 3}, {20, 90}});
        shield(EmptyBody, {{2, 2}, {4, 2}});
        shield(ShieldA, {{4, 1}});
        shield(ShieldB, {{4, 1}});
        weapon(PlainRing, {{7, 3}, {20, 1}});
        // The tables must be complete before LoadAll, which reads them; rows written later would
        // not be found.
        WriteTable("content", content);
        WriteTable("equipment", equipment);
        WriteTable("table11", armour);
        WriteTable("effect_set", Read("effect_set") + "90,90,0,0,0,0,0,0,0,0,0,0,0\n");
        WriteTable("effect_kind", Read("effect_kind") + "90,61,0\n");
        ASSERT_TRUE(LoadAll());
        // The manager is a single shared instance, so what an earlier test left in it is cleared
        // first.
        game::UserDataManager::Instance().Clear();
        for (int id : {Herb, EmptyHand, Greatsword, SwordA, SwordB, Type12, Type13, TriggerRing, EmptyBody,
                       ShieldA, ShieldB, PlainRing}) {
            // The 2 is the count held, enough to fill both hands with the same item but no more.
            items.push_back(OwnedItem::FromStored(game::OwnedItemData{id, 2}));
            ASSERT_NE(items.back(), nullptr) << id;
        }
    }
    std::string Read(const std::string& table) const {
        return master_test::ReadFile(copy.root() / "master" / (table + ".csv"));
    }
    std::shared_ptr<OwnedItem> Get(int id) const {
        for (const auto& item : items)
            if (item->GetId() == id)
                return item;
        return nullptr;
    }
    // Answers 0 for a slot without an entry, which no test item has as its id.
    int In(int slot) const {
        const auto found = character.Equipment().find(slot);
        return found == character.Equipment().end() ? 0 : found->second->GetId();
    }
    // The slots in which this character uses the item; an item keeps one such list per character
    // id, and a missing list counts as empty.
    std::vector<std::int32_t> Marks(int id) const {
        const auto& lists = Get(id)->GetIdLists();
        const auto found = lists.find(character.GetId());
        return found == lists.end() ? std::vector<std::int32_t>{} : found->second;
    }

    game::OwnedCharacter character;
    CharacterDataUtil::ItemList items;
    const CharacterDataUtil util{};
};

TEST_F(CharacterEquipmentTest, EquipMovesTheHolderMarkAndRefusesWhatDoesNotFit) {
    util.Equip(&character, items, 1, Get(SwordA));
    // The second copy goes into hand 2, so both marks stay; equipping does not move the item out
    // of hand 1.
    util.Equip(&character, items, 2, Get(SwordA));
    EXPECT_EQ(Marks(SwordA), (std::vector<std::int32_t>{1, 2}));

    util.Equip(&character, items, 1, Get(SwordB));
    EXPECT_EQ(In(1), SwordB);
    EXPECT_EQ(Marks(SwordA), (std::vector<std::int32_t>{2})) << "the replaced item loses only that slot";
    EXPECT_EQ(Marks(SwordB), (std::vector<std::int32_t>{1}));
    // One mark against two copies leaves one spare; after the next call two marks use up both.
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
    // A null character is passed over quietly, unlike a null item, which throws.
    EXPECT_NO_THROW(util.Equip(nullptr, items, 1, Get(SwordA)));
}

TEST_F(CharacterEquipmentTest, EquippingAHandRepairsTheOtherHand) {
    struct Case {
        const char* what;
        int hand1;
        int hand2;  // equipped second, into hand 2
        int expect1;
        int expect2;
    };
    // The hand equipped last keeps its item. If the pair does not go together, the other hand gets
    // the empty-hand item and is not left without an entry.
    const Case cases[] = {
        {"two ordinary weapons without the trait", SwordA, SwordB, EmptyHand, SwordB},
        {"a two-handed weapon in the other hand", Greatsword, SwordA, EmptyHand, SwordA},
        {"a type 12 and a type 13 weapon pair", Type12, Type13, Type12, Type13},
        {"a type 12 weapon with an ordinary one", Type12, SwordA, EmptyHand, SwordA},
        {"two shields", ShieldA, ShieldB, EmptyHand, ShieldB},
        {"a weapon and a shield", SwordA, ShieldA, SwordA, ShieldA},
        {"a weapon and an empty hand", SwordA, EmptyHand, SwordA, EmptyHand},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This empties only the character's map; marks from earlier cases can remain on the items,
        // so the loop compares slots and not marks.
        character.Equipment().clear();
        util.EquipHand(&character, items, 1, Get(c.hand1));
        util.EquipHand(&character, items, 2, Get(c.hand2));
        EXPECT_EQ(In(1), c.expect1);
        EXPECT_EQ(In(2), c.expect2);
    }

    // A two-handed weapon put into hand 1 empties hand 2 as well.
    character.Equipment().clear();
    // The order is turned round here: the sword is already in hand 2 when the two-handed weapon
    // arrives, so the repair must work from hand 1 too.
    util.EquipHand(&character, items, 2, Get(SwordA));
    util.EquipHand(&character, items, 1, Get(Greatsword));
    EXPECT_EQ(In(1), Greatsword);
    EXPECT_EQ(In(2), EmptyHand);
}

TEST_F(CharacterEquipmentTest, ClearingAllEquipmentKeepsTheAccessories) {
    util.Equip(&character, items, 1, Get(SwordA));
    util.Equip(&character, items, 3, Get(EmptyBody));
    util.Equip(&character, items, 5, Get(TriggerRing));
    util.Equip(&character, items, 6, Get(PlainRing));
    // Hand and body slots receive the empty item that fits them, while slots 5 and 6 are left as
    // they are. The replaced sword also loses its mark.
    util.ClearAllEquipment(&character, items);
    EXPECT_EQ(In(1), EmptyHand);
    EXPECT_EQ(In(3), EmptyBody);
    EXPECT_EQ(In(5), TriggerRing);
    EXPECT_EQ(In(6), PlainRing);
    EXPECT_TRUE(Marks(SwordA).empty());

    // Without an empty item for a slot, the slot keeps what it holds.
    Get(EmptyHand)->SetCount(0);
    util.Equip(&character, items, 1, Get(SwordB));
    util.ClearAllEquipment(&character, items);
    EXPECT_EQ(In(1), SwordB);
}

TEST_F(CharacterEquipmentTest, AccessoryTriggersAndTheEmptyItemQuery) {
    // Being a trigger depends on the effect the item's set leads to, not on its slot: both rings
    // fit the same slots, but only one has the right effect.
    EXPECT_TRUE(CharacterDataUtil::IsAccessoryTriggerItem(*Get(TriggerRing)));
    EXPECT_FALSE(CharacterDataUtil::IsAccessoryTriggerItem(*Get(PlainRing))) << "an effect of another kind";
    EXPECT_FALSE(CharacterDataUtil::IsAccessoryTriggerItem(*Get(SwordA))) << "no effect set";
    EXPECT_FALSE(CharacterDataUtil::IsAccessoryTriggerItem(*Get(Herb))) << "not equipment";

    // The empty item of a slot: held, allowed there, sub-kind 2; an item of a lower kind comes first.
    EXPECT_EQ(QueryPredicates::SelectEmptyItem(items, 1, 1, false), Get(EmptyHand));
    EXPECT_EQ(QueryPredicates::SelectEmptyItem(items, 3, 1, false), Get(EmptyBody));
    // Both rings fit slot 5, but neither has sub-kind 2, so there is no empty item to answer.
    EXPECT_EQ(QueryPredicates::SelectEmptyItem(items, 5, 1, false), nullptr);
    Get(EmptyHand)->SetCount(0);
    EXPECT_EQ(QueryPredicates::SelectEmptyItem(items, 1, 1, false), nullptr) << "a copy that is not held";

    // Items without a use record: every use flag is off, and "not column 14" holds.
    const OwnedItem& sword = *Get(SwordA);
    EXPECT_FALSE(QueryPredicates::IsUseFlag15(sword) || QueryPredicates::IsUseFlag16(sword) ||
                 QueryPredicates::IsUseFlag17(sword) || QueryPredicates::IsUseKind2(sword));
    // This query is a negation, so a missing use record makes it true where the others answer
    // false.
    EXPECT_TRUE(QueryPredicates::IsNotUseColumn14(sword));
    EXPECT_TRUE(QueryPredicates::HasWeaponRecord(sword));
    // A shield goes into a hand but is content kind 3, and its detail is no weapon record.
    EXPECT_FALSE(QueryPredicates::HasWeaponRecord(*Get(ShieldA)));
    EXPECT_EQ(QueryPredicates::ItemKindKey(*Get(ShieldA)), 3);
    EXPECT_TRUE(QueryPredicates::MasterIdEquals(sword, SwordA));
    EXPECT_TRUE(QueryPredicates::MasterKindEquals(sword, 2));
}

}  // namespace

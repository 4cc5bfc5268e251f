/*
 * Checks the record of who wears which copy of an item: each entry maps a character id to the list
 * of slots in which that character holds it. Marks can be set and removed one at a time, in the
 * store or in a caller's list, or rebuilt as a whole from what characters wear. The tests set up
 * owned items and equipment through the shared equipment fixture, call PartyRules and read the
 * marks back. The last test takes the piece in one slot out of the owned counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/CharacterEquipment.h"
#include "game/state/party/EquipmentTestSupport.h"
#include "game/state/party/PartyRules.h"
#include "game/state/save/UserDataRestore.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

using game::CharacterEquipment;
using game::OwnedCharacter;
using game::OwnedItem;
using game::PartyRules;
using namespace equipment_test;

using Slots = std::vector<std::int32_t>;

class PartyRulesHolderTest : public EquipmentDataTest {
protected:
    // Reads the count from the stored records; 0 also stands for an item without an entry.
    static int Count(int id) {
        for (const auto& record : store().StoredItemsA())
            if (record.ItemId == id)
                return record.Count;
        return 0;
    }
};

TEST_F(PartyRulesHolderTest, MarksAreHeldOnceAndUnmarkingKeepsTheKey) {
    Own({{SwordA, 3}});
    PartyRules::MarkHolder(SwordA, 1, 1);
    PartyRules::MarkHolder(SwordA, 1, 1);
    PartyRules::MarkHolder(SwordA, 2, 1);
    // A second slot of the same character is a holder of its own. The marks are now (1, 1), (1, 2)
    // and (2, 1), which use up all three copies.
    PartyRules::MarkHolder(SwordA, 1, 2);
    EXPECT_EQ(StoreMarks(SwordA, 1), (Slots{1, 2}));
    EXPECT_EQ(StoreMarks(SwordA, 2), (Slots{1}));
    EXPECT_FALSE(PartyRules::HasSpareItem(SwordA)) << "three copies, three holders";
    Own({{SwordA, 4}});
    // The marks are made again for the new count. Marking is idempotent, so this gives three
    // holders whether or not earlier marks survived. The first element names std::pair so that the
    // braces after it can take its type.
    for (auto [who, slot] : {std::pair{1, 1}, {1, 2}, {2, 1}})
        PartyRules::MarkHolder(SwordA, who, slot);
    EXPECT_TRUE(PartyRules::HasSpareItem(SwordA)) << "four copies, three holders";

    // Removes the character's only slot. Code that reads the map must therefore accept a key with
    // an empty list as holding nothing.
    PartyRules::UnmarkHolder(SwordA, 2, 1);
    const auto lists = Owned(SwordA)->GetIdLists();
    ASSERT_TRUE(lists.contains(2)) << "the key stays";
    EXPECT_TRUE(lists.at(2).empty());

    // An id the list lacks: one error line, nothing changes.
    const std::size_t before = console().Count(eng::LogType::Error);
    PartyRules::UnmarkHolder(SwordB, 1, 1);
    EXPECT_EQ(console().Count(eng::LogType::Error), before + 1);
    // The error names the id that was not found.
    EXPECT_EQ(console().Count(eng::LogType::Error, std::to_string(SwordB)), 1u);
    EXPECT_EQ(StoreMarks(SwordA, 1), (Slots{1, 2}));
    PartyRules::MarkHolder(SwordB, 1, 1);
    EXPECT_EQ(Owned(SwordB), nullptr) << "marking an id the list lacks adds no entry";
}

TEST_F(PartyRulesHolderTest, TheListFormsWorkOnTheCallersEntries) {
    // The list shares its entries with Get, so marks made through the list can be read through
    // Get.
    std::vector<std::shared_ptr<OwnedItem>> list{Get(SwordA), Get(Vest)};
    PartyRules::MarkHolderIn(list, Vest, 5, 3);
    PartyRules::MarkHolderIn(list, Vest, 5, 3);
    EXPECT_EQ(Get(Vest)->GetIdLists().at(5), (Slots{3}));
    PartyRules::UnmarkHolderIn(list, Vest, 5, 3);
    EXPECT_TRUE(Get(Vest)->GetIdLists().at(5).empty());

    PartyRules::AddToHolderMap(Get(SwordA).get(), 7, 2);
    PartyRules::AddToHolderMap(Get(SwordA).get(), 7, 2);
    // A null entry is ignored, and the slot list checked below is unaffected.
    PartyRules::AddToHolderMap(nullptr, 7, 2);
    EXPECT_EQ(Get(SwordA)->GetIdLists().at(7), (Slots{2}));
}

TEST_F(PartyRulesHolderTest, RebuildingGivesTheMarksTheEquipmentSays) {
    Own(AllOwned(2));
    OwnedCharacter& ada = Member(kAda);
    OwnedCharacter& brann = Member(kBrann);
    OwnedCharacter& away = Member(kCela, false);
    CharacterEquipment::EquipById(ada.GetId(), 1, Owned(SwordA), false, true);
    CharacterEquipment::EquipById(ada.GetId(), 3, Owned(Vest), false, true);
    CharacterEquipment::EquipById(brann.GetId(), 1, Owned(SwordA), false, true);
    // Written straight into the equipment, past EquipById, so that the inactive character wears
    // something the rebuild has to leave out.
    away.Equipment()[1] = Owned(SwordB);

    // A stray mark, and one lost: the rebuild puts back what the active characters wear.
    store().StoredItemsA().Mark(SwordB, 42, 1);
    // Makes the store disagree with the equipment in the other direction: the vest is still worn,
    // but its mark is gone.
    store().StoredItemsA().Unmark(Vest, ada.GetId(), 3);
    PartyRules::RebuildAllHolderMaps();
    EXPECT_EQ(StoreMarks(SwordA, ada), (Slots{1}));
    EXPECT_EQ(StoreMarks(SwordA, brann), (Slots{1}));
    EXPECT_EQ(StoreMarks(Vest, ada), (Slots{3}));
    EXPECT_TRUE(StoreMarks(SwordB, 42).empty());
    EXPECT_TRUE(StoreMarks(SwordB, away.GetId()).empty()) << "an inactive character holds nothing";

    // After a restore the rebuild gives what the store already holds (the restore makes new characters).
    const std::int32_t adaId = ada.GetId();
    // The id was copied beforehand because the restore replaces the characters; the reference ada
    // must not be used after it.
    const std::string saved = store().ToJson(false);
    game::UserDataRestore::FromJson(store(), saved, false);
    // Copies, not references, so the rebuild cannot change the expected side of the comparison as
    // well.
    const auto restoredA = Owned(SwordA)->GetIdLists();
    const auto restoredVest = Owned(Vest)->GetIdLists();
    PartyRules::RebuildAllHolderMaps();
    EXPECT_EQ(Owned(SwordA)->GetIdLists(), restoredA);
    EXPECT_EQ(Owned(Vest)->GetIdLists(), restoredVest);
    EXPECT_EQ(StoreMarks(SwordA, adaId), (Slots{1}));
}

TEST_F(PartyRulesHolderTest, RebuildingAListReplacesItByMarkedCopies) {
    // This character is not in the store: the list form takes its wearers from the argument alone.
    auto wearer = std::make_shared<OwnedCharacter>();
    wearer->SetId(9);
    wearer->Equipment()[1] = Get(SwordA);
    wearer->Equipment()[2] = Get(SwordA);
    wearer->Equipment()[3] = Get(Vest);
    // Nobody passed in wears the shield, so this mark has to disappear.
    Get(ShieldA)->GetIdLists()[3] = {1};
    std::vector<std::shared_ptr<OwnedItem>> list{Get(SwordA), Get(ShieldA), Get(Vest)};
    // Kept only to compare addresses. The wearer's equipment still owns the object, so a copy
    // cannot land on the same address.
    const OwnedItem* original = list[0].get();

    // The null character is skipped. The list is changed in place and keeps its length and order.
    PartyRules::RebuildHolderMaps(list, {wearer, nullptr});
    ASSERT_EQ(list.size(), 3u);
    EXPECT_NE(list[0].get(), original) << "the list holds copies";
    // One sword in two slots gives one key with both slots.
    EXPECT_EQ(list[0]->GetIdLists().at(9), (Slots{1, 2}));
    EXPECT_TRUE(list[1]->GetIdLists().empty()) << "old marks are dropped";
    EXPECT_EQ(list[2]->GetIdLists().at(9), (Slots{3}));
}

TEST_F(PartyRulesHolderTest, TakingOneSlotsPieceOutOfTheList) {
    Own(AllOwned(2));
    OwnedCharacter& ada = Member(kAda);
    CharacterEquipment::EquipById(ada.GetId(), 1, Owned(SwordA), false, true);
    CharacterEquipment::EquipById(ada.GetId(), 2, Owned(EmptyHand), false, true);

    // One of the two copies leaves the count, 2 to 1.
    PartyRules::TakeEquipmentAt(ada.GetId(), 1);
    EXPECT_EQ(Count(SwordA), 1);
    PartyRules::TakeEquipmentAt(ada.GetId(), 2);
    EXPECT_EQ(Count(EmptyHand), 2) << "the slot's empty item never moves";
    PartyRules::TakeEquipmentAt(ada.GetId(), 4);
    EXPECT_EQ(Count(EmptyBody), 2) << "an empty slot takes nothing";

    // Written out instead of using EXPECT_THROW because the message is checked as well: it must
    // name the unknown id.
    try {
        PartyRules::TakeEquipmentAt(4242, 1);
        FAIL() << "no character has the id";
    } catch (const eng::ArgumentException& error) {
        EXPECT_NE(std::string(error.what()).find("4242"), std::string::npos);
    }
}

}  // namespace

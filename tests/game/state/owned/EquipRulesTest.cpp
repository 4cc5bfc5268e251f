/*
 * Checks which slots a record fits, which member kinds may equip an item, and whether a member
 * wears an item or holds its mark. The fixture loads the sample data and puts two permission
 * records into it, which the rules then find by id from an item's detail record. Other records are
 * mostly built loose with MakeRecord and stay owned by the test. The mark test also installs a
 * provider in the shared ServiceHub and removes it at the end.
 */
#include "game/state/owned/EquipRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/data/hooks/EquipRuleProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/SlotFlagsRecord.h"
#include "game/data/master/TableRecords.h"
#include "game/data/master/TypeFlagsRecord.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"

namespace {

using game::EquipRules;
using master_test::MakeRecord;
using master_test::PutRecord;

// Permission records of our own, far above the sample's ids: one allowing member kind 3 only, one allowing
// nobody.
constexpr std::int32_t kKind3Only = 901;
constexpr std::int32_t kNobody = 902;

// A provider that marks every member for one item and has no answer for the others.
class MarksOneItem final : public game::EquipRuleProvider {
public:
    // The one item id that gets an answer; the test sets it before installing the provider.
    std::int32_t marked = 0;
    std::int32_t VariantId() const override { return 0; }
    std::optional<bool> HasKind4Mark(const game::OwnedCharacter& /*character*/,
                                     std::int32_t itemId) const override {
        if (itemId == marked)
            return true;
        // An empty optional means "no answer" and lets the rule fall back on what the member
        // learned. Returning false here would itself be an answer.
        return std::nullopt;
    }
};

class EquipRulesTest : public MasterDataTestBase {
protected:
    // EXPECT is used because the ASSERT macros return from the function and cannot be used in a
    // constructor.
    EquipRulesTest() {
        EXPECT_TRUE(LoadAll());
        // The column number is the member kind, and the value 1 allows it. The second record holds
        // a 2 in column 5, which does not count, so it allows nobody.
        PutRecord<game::TypeFlagsRecord>({{0, kKind3Only}, {3, 1}});
        PutRecord<game::TypeFlagsRecord>({{0, kNobody}, {5, 2}});
    }

    // Makes a content record with its id in column 0 and its kind in column 2. The caller owns it
    // and should keep it while an item built from its raw pointer is in use.
    std::unique_ptr<game::ContentRecord> Content(std::int32_t id, std::int32_t kind) const {
        return MakeRecord<game::ContentRecord>({{0, id}, {2, kind}, {3, 1}});
    }
};

TEST_F(EquipRulesTest, TheSlotTypesOfARecordFollowThePrimaryHand) {
    const auto primaryOnly = MakeRecord<game::SlotFlagsRecord>({{1, 1}});
    // A member whose primary hand is type 2: the primary column is what type 2 reads; type 1 only with both.
    EXPECT_TRUE(EquipRules::FitsSlotType(primaryOnly.get(), 2, 2, false));
    EXPECT_FALSE(EquipRules::FitsSlotType(primaryOnly.get(), 1, 2, false));
    EXPECT_TRUE(EquipRules::FitsSlotType(primaryOnly.get(), 1, 2, true));
    // With both hands open to it, the single primary flag yields types 1 and 2, listed in
    // ascending order.
    EXPECT_EQ(EquipRules::GetSlotTypes(primaryOnly.get(), 2, true), (EquipRules::SlotTypeList{1, 2}));

    const auto spread = MakeRecord<game::SlotFlagsRecord>({{1, 1}, {3, 1}, {6, 1}});
    // With primary hand 1 the primary column gives type 1, and types 3 and 6 come from the columns
    // with their own numbers.
    EXPECT_EQ(EquipRules::GetSlotTypes(spread.get(), 1, false), (EquipRules::SlotTypeList{1, 3, 6}));
    // A flag counts only when it is exactly 1.
    const auto twos = MakeRecord<game::SlotFlagsRecord>({{2, 2}, {4, 2}});
    EXPECT_TRUE(EquipRules::GetSlotTypes(twos.get(), 1, true).empty());
    // A null record fits no slot: the list is empty and nothing is thrown.
    EXPECT_TRUE(EquipRules::GetSlotTypes(nullptr, 1, true).empty());
}

TEST_F(EquipRulesTest, AMemberKindIsAllowedOnlyByItsOwnColumnOfOneToTwentyTwo) {
    // Looking the record up by id also shows that the fixture's PutRecord made it visible to the
    // lookup on which the later checks depend.
    const auto* kind3 = game::RecordLookup::Find<game::TypeFlagsRecord>(kKind3Only);
    ASSERT_NE(kind3, nullptr);
    EXPECT_TRUE(EquipRules::IsAllowed(kind3, 3));
    // Kinds 1 and 22 are the ends of the valid range and fail because their columns are not set;
    // 0, 23 and -1 lie outside the range.
    for (std::int32_t kind : {0, 1, 22, 23, -1})
        EXPECT_FALSE(EquipRules::IsAllowed(kind3, kind)) << "kind " << kind;
    EXPECT_FALSE(EquipRules::IsAllowed(nullptr, 3));

    // Column 6 of an equipment record names its permission record by id.
    const auto openToKind3 = MakeRecord<game::EquipmentRecord>({{0, 50}, {6, kKind3Only}});
    const auto closed = MakeRecord<game::EquipmentRecord>({{0, 51}, {6, kNobody}});
    // No permission record has the id 999, and a missing one allows nobody.
    const auto unlisted = MakeRecord<game::EquipmentRecord>({{0, 52}, {6, 999}});
    EXPECT_TRUE(EquipRules::IsAllowedForAnyKind(openToKind3.get()));
    EXPECT_FALSE(EquipRules::IsAllowedForAnyKind(closed.get())) << "a value of 2 allows nobody";
    EXPECT_FALSE(EquipRules::IsAllowedForAnyKind(unlisted.get()));
    EXPECT_FALSE(EquipRules::IsAllowedForAnyKind(nullptr));
}

TEST_F(EquipRulesTest, AnItemsPermissionRecordComesFromItsKindsDetailRecord) {
    // Kind 2 pairs the content record with an equipment record of the same id, whose int 6 leads
    // to the permission record.
    const auto weaponContent = Content(71, 2);
    const auto weapon = MakeRecord<game::EquipmentRecord>({{0, 71}, {6, kKind3Only}});
    const game::OwnedItem sword(weaponContent.get(), weapon.get(), 1, nullptr);
    // A kind-3 record names its permission record in int 3; its int 6 is not read.
    const auto armourContent = Content(72, 3);
    // Int 6 is filled with the record that allows nobody as a trap: reading it for this kind would
    // refuse member kind 3.
    const auto armour = MakeRecord<game::Table11Record>({{0, 72}, {3, kKind3Only}, {6, kNobody}});
    const game::OwnedItem vest(armourContent.get(), armour.get(), 1, nullptr);
    // Both items lead to the same permission record, so the same two answers must hold: kind 3 may
    // equip them and kind 4 may not.
    for (const game::OwnedItem* item : {&sword, &vest}) {
        EXPECT_TRUE(EquipRules::CanEquipByKind(item, 3)) << "item " << item->GetId();
        EXPECT_FALSE(EquipRules::CanEquipByKind(item, 4)) << "item " << item->GetId();
    }
    EXPECT_FALSE(EquipRules::CanEquipByKind(nullptr, 3));
}

TEST_F(EquipRulesTest, IsEquippedLooksForTheItemIdInEverySlot) {
    const auto content = Content(73, 3);
    const auto armour = MakeRecord<game::Table11Record>({{0, 73}});
    game::OwnedCharacter member;
    EXPECT_FALSE(EquipRules::IsEquipped(&member, 73));
    // A later slot is used so that a search ending at the first empty slot would miss the item.
    member.Equipment()[6] = std::make_shared<game::OwnedItem>(content.get(), armour.get(), 1, nullptr);
    EXPECT_TRUE(EquipRules::IsEquipped(&member, 73));
    EXPECT_FALSE(EquipRules::IsEquipped(&member, 74));
    EXPECT_FALSE(EquipRules::IsEquipped(nullptr, 73));
}

TEST_F(EquipRulesTest, TheHeldMarkOfAnAbilityItemIsTheProvidersAnswerElseWhatTheMemberLearnedFromIt) {
    // The sample's Slash (item 21) teaches ability 1; Guard (item 22) ability 2.
    const auto* slash = data->Get<game::ContentRecord>(21);
    const auto* taught = data->Get<game::AbilityRecord>(1);
    ASSERT_NE(slash, nullptr);
    ASSERT_NE(taught, nullptr);
    game::OwnedCharacter member;
    EXPECT_FALSE(EquipRules::HasKind4Mark(member, 21));
    // The pair ties the learned ability to the item that taught it. The mark is matched on the
    // item's id, 21, and not on the ability's id, 1.
    member.Pairs().push_back(std::make_shared<game::IdPairRecord>(taught, slash, 0));
    EXPECT_TRUE(EquipRules::HasKind4Mark(member, 21));
    EXPECT_FALSE(EquipRules::HasKind4Mark(member, 1)) << "the ability's own id is not the item's";

    auto rule = std::make_shared<MarksOneItem>();
    rule->marked = 22;
    game::ServiceHub::Instance().SetProvider(game::HubSlot::PartyHookA, rule);
    // The member never learned anything from item 22, so this answer can only come from the
    // provider.
    EXPECT_TRUE(EquipRules::HasKind4Mark(member, 22)) << "the provider's answer";
    EXPECT_TRUE(EquipRules::HasKind4Mark(member, 21)) << "no answer: what the member learned";
    // Neither source knows item 23: the provider has no answer and the member has no pair for it.
    EXPECT_FALSE(EquipRules::HasKind4Mark(member, 23));
    // The hub outlives the test, so the provider is taken out to keep it from answering in later
    // tests.
    game::ServiceHub::Instance().SetProvider(game::HubSlot::PartyHookA, nullptr);
}

}  // namespace

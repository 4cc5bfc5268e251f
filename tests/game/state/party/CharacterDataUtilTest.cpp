/*
 * Exercises CharacterDataUtil against the loaded master records and the UserDataManager singleton
 * that holds the party. Each test starts from an emptied singleton, builds the four sample
 * characters with CreateSampleParty, then changes them through the utility and looks at the user
 * data as well as at return values. Because the list starts empty, instance ids 1 to 4 coincide
 * with the character record ids, and the tests rely on that when they pass a bare number. The
 * cases centre on limits: unknown ids, a null record, extreme 32-bit amounts and refused slots.
 */
#include "game/state/party/CharacterDataUtil.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/state/owned/ChargeKind.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/DataNotFoundException.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/data/master/ProgressEntry.h"
#include "game/data/master/SlotFlagsRecord.h"
#include "game/data/master/TableRecords.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

using game::CharacterDataUtil;
using game::UserDataManager;

class CharacterDataUtilTest : public MasterDataTestBase {
protected:
    // The user data is a process-wide singleton, so characters left by an earlier test would shift
    // the instance ids; Clear has to run before a party is created. The fatal assertion keeps a
    // test body from running on master data that failed to load.
    void SetUp() override {
        ASSERT_TRUE(LoadAll());
        UserDataManager::Instance().Clear();
    }
    const game::CharacterRecord* Record(int id) const { return data->Get<game::CharacterRecord>(id); }
    // Creates the characters in ascending order, which makes instance id, record id and list index
    // + 1 agree. Character 2 gets an empty name so that the default-name path runs beside the
    // given-name one.
    void CreateSampleParty() {
        const CharacterDataUtil util;
        for (int id = 1; id <= 4; ++id)
            util.CreateFromMaster(data->Get<game::CharacterRecord>(id), id == 2 ? "" : "Named");
    }
};

TEST_F(CharacterDataUtilTest, TheSampleCharactersAreCreatedFromTheirRecords) {
    CreateSampleParty();
    const auto& characters = UserDataManager::Instance().Characters();
    // Fatal, because the loop below indexes four entries.
    ASSERT_EQ(characters.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const game::OwnedCharacter& character = *characters[i];
        const game::CharacterRecord* record = data->Get<game::CharacterRecord>(i + 1);
        EXPECT_EQ(character.GetId(), i + 1) << "instance id = list size + 1";
        EXPECT_EQ(character.GetCharacterId(), i + 1);
        // Compares identity: the character refers to the loaded record itself, not to a copy with
        // equal values.
        EXPECT_EQ(character.GetCharacterRecord(), record);
        EXPECT_TRUE(character.IsActive());
        EXPECT_EQ(character.GetProgressId(), record->GetProgressId()) << "the record's starting job";
        ASSERT_EQ(character.ProgressEntries().size(), 1u);
        EXPECT_EQ(character.ProgressEntries().front()->GetCounterA(), 1);
        ASSERT_NE(character.GetParameters(), nullptr);
        EXPECT_EQ(character.GetParameters()->GetCurrentHp(), record->GetMaxHp()) << "starts at full HP";
        EXPECT_EQ(character.GetParameters()->GetCurrentMp(), record->GetMaxMp());
    }
    // Without the message tables the default name is the empty text; a given name is kept as it is.
    EXPECT_EQ(characters[0]->GetName(), "Named");
    EXPECT_EQ(characters[1]->GetName(), "");

    // An inactive first character still counts towards the next instance id.
    characters[0]->SetActive(false);
    CharacterDataUtil().CreateFromMaster(Record(1), "Again");
    // The list held four characters, active or not, so the new id is 4 + 1 = 5. Counting active
    // ones alone would give 4 and collide with an existing id.
    EXPECT_EQ(characters.back()->GetId(), 5);

    CharacterDataUtil().CreateFromMaster(nullptr, "x");
    EXPECT_EQ(characters.size(), 5u) << "a null record creates nothing";
}

TEST_F(CharacterDataUtilTest, HpChangesIgnoreTheSignClampAndDoNotWrap) {
    CreateSampleParty();
    const CharacterDataUtil util;
    // The same status object is read after every call, so each expectation builds on the HP the
    // step before it left.
    game::PartyMemberStatus& ada = *CharacterDataUtil::Find(1)->GetParameters();
    ASSERT_EQ(ada.GetCurrentHp(), 120);

    util.DamageHp(1, 999, false);
    EXPECT_EQ(ada.GetCurrentHp(), 1) << "without allow-zero a heavy hit leaves 1";
    util.RestoreHp(1, -30);
    EXPECT_EQ(ada.GetCurrentHp(), 31) << "the sign of a restore is ignored";
    util.RestoreHp(1, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(ada.GetCurrentHp(), 120) << "a huge restore caps at the maximum instead of wrapping";
    // The lowest 32-bit value has no positive counterpart, so plain negation would overflow. It
    // must still count as a huge restore and leave the full 120.
    util.RestoreHp(1, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(ada.GetCurrentHp(), 120);
    // The same extreme value as damage: with allow-zero the HP goes from 120 to exactly 0, not
    // below. The restore after it shows that 0 HP does not block healing.
    util.DamageHp(1, std::numeric_limits<std::int32_t>::min(), true);
    EXPECT_EQ(ada.GetCurrentHp(), 0);
    util.RestoreHp(1, 5);
    EXPECT_EQ(ada.GetCurrentHp(), 5);

    util.AddBonusValue(1, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(CharacterDataUtil::Find(1)->GetBonus(), 99) << "the bonus caps at the constant, no wrap";

    // No character has id 42; both calls answer null instead of throwing.
    EXPECT_EQ(util.RestoreHp(42, 1), nullptr);
    EXPECT_EQ(util.DamageHp(42, 1, true), nullptr);
}

TEST_F(CharacterDataUtilTest, ConditionsJobsAndNames) {
    CreateSampleParty();
    const CharacterDataUtil util;
    // Refers to the live list of character 2, so the test sees the utility's changes and can also
    // edit the list directly.
    auto& conditions = CharacterDataUtil::Find(2)->GetParameters()->Conditions();
    util.AddCondition(2, 2);
    util.AddCondition(2, 2);
    EXPECT_EQ(conditions.size(), 1u) << "a held condition is not added twice";
    // AddCondition refuses duplicates, so the second copy is pushed by hand; otherwise remove-all
    // could not be told from removing one.
    conditions.push_back(conditions.front());
    util.RemoveCondition(2, 2, true);
    EXPECT_TRUE(conditions.empty()) << "remove-all removes every entry";

    // The tested partners lie six apart and map both ways, 1 with 7 and 6 with 12. The numbers
    // just outside, 0 and 13, have no partner and give 0.
    for (auto [job, paired] : {std::pair{1, 7}, {6, 12}, {7, 1}, {12, 6}, {13, 0}, {0, 0}})
        EXPECT_EQ(CharacterDataUtil::GetPairedJobId(job), paired) << job;

    // Character 3 already has the entry of its starting job, so job 2 brings the list to two and
    // the repeated call adds nothing.
    util.AddJobEntry(3, 2);
    util.AddJobEntry(3, 2);
    EXPECT_EQ(CharacterDataUtil::Find(3)->ProgressEntries().size(), 2u) << "one entry per job";

    // Despite its name, this call sets the character's name.
    util.SetByQuery(4, "Dornie");
    EXPECT_EQ(CharacterDataUtil::Find(4)->GetName(), "Dornie");
}

TEST_F(CharacterDataUtilTest, EquippingFollowsTheSlotFlags) {
    CreateSampleParty();
    const CharacterDataUtil util;
    auto sword = game::OwnedItem::FromStored({11, 1});
    ASSERT_NE(sword, nullptr);
    // Slot flags 1: the two hands only.
    sword->SetLinkedRecord(data->Get<game::SlotFlagsRecord>(1));
    game::OwnedCharacter& ada = *CharacterDataUtil::Find(1);
    game::OwnedCharacter& cela = *CharacterDataUtil::Find(3);

    // One slot check; the character only supplies the class kind. Slot 3 exists but is not a hand,
    // while 0 and 7 lie outside the slot range and must be refused too.
    struct Case {
        game::OwnedCharacter* who;
        int slot;
        bool allowed;
    };
    for (const Case& c :
         {Case{&ada, 1, true}, Case{&ada, 3, false}, Case{&ada, 0, false}, Case{&ada, 7, false}})
        EXPECT_EQ(CharacterDataUtil::CanEquip(*sword, c.slot, c.who->GetClassKind()), c.allowed) << c.slot;

    // Either hand, whatever the hand kind; which jobs may use the sword (its type flags) is a matter of the
    // candidate lists, not of equipping.
    EXPECT_TRUE(CharacterDataUtil::CanEquip(*sword, 1, 1));
    EXPECT_TRUE(CharacterDataUtil::CanEquip(*sword, 1, 3));
    EXPECT_TRUE(util.EquipWithOptions(ada, 1, sword));
    EXPECT_EQ(ada.Equipment().at(1)->GetId(), 11);
    EXPECT_FALSE(util.EquipWithOptions(cela, 3, sword)) << "a refused item leaves the slot as it was";
    EXPECT_EQ(cela.Equipment().count(3), 0u);
    EXPECT_THROW(util.EquipWithOptions(ada, 1, nullptr), eng::ArgumentNullException);

    // Only slots 5 and 6 are accessories, with indexes 0 and 1; another slot such as 1 yields the
    // marker 99, which must not be used as an index.
    for (auto [slot, index] : {std::pair{5, 0}, {6, 1}, {1, 99}})
        EXPECT_EQ(CharacterDataUtil::GetAccessoryIndex(slot), index);
}

TEST_F(CharacterDataUtilTest, PoolsRiseToTheirMaximumButHaveNoFloor) {
    CreateSampleParty();
    const CharacterDataUtil util;
    game::OwnedCharacter& ada = *UserDataManager::Instance().Characters()[0];
    game::PartyMemberStatus& status = *ada.GetParameters();
    // Fixes the first pool at 0 of 10, so the sums below are exact. The pool key 1 passed to the
    // calls addresses Charge1.
    status.ExtraChargeMaximum()[game::ChargeKind::Charge1] = 10;
    status.SetCurrentCharges(game::ChargeKind::Charge1, 0);

    util.AddToPool(ada, 1, 7);
    EXPECT_EQ(status.GetCurrentCharges(game::ChargeKind::Charge1), 7);
    util.AddToPool(ada, 1, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(status.GetCurrentCharges(game::ChargeKind::Charge1), 10) << "capped, not wrapped";
    // 10 - 30 = -20: the maximum limits a rise, but nothing stops a fall at zero.
    EXPECT_EQ(util.AddToPoolById(1, 1, -30), &ada);
    EXPECT_EQ(status.GetCurrentCharges(game::ChargeKind::Charge1), -20);

    // A key the pools lack: the by-id form answers null, the direct form throws.
    EXPECT_EQ(util.AddToPoolById(1, 9, 1), nullptr);
    // Here the character is missing rather than the pool key; the answer is null again.
    EXPECT_EQ(util.AddToPoolById(99, 1, 1), nullptr);
    EXPECT_THROW(util.AddToPool(ada, 9, 1), eng::KeyNotFoundException);

    // This test does not fix the second pool's charge, so the expected value is derived from the
    // one read here: 5 more, capped at that pool's own maximum. The first pool goes from -20 to
    // -15.
    const std::int32_t before2 = status.GetCurrentCharges(game::ChargeKind::Charge2);
    EXPECT_EQ(util.AddToAllPools(1, 5), &ada);
    EXPECT_EQ(status.GetCurrentCharges(game::ChargeKind::Charge1), -15);
    EXPECT_EQ(status.GetCurrentCharges(game::ChargeKind::Charge2),
              std::min(before2 + 5, status.GetChargeMaximum(game::ChargeKind::Charge2)));
}

TEST_F(CharacterDataUtilTest, JobsMoveTheirCommandsAndBecomeCurrentOnlyWhenKnown) {
    CreateSampleParty();
    const CharacterDataUtil util;
    UserDataManager& user = UserDataManager::Instance();
    game::OwnedCharacter& dorn = *user.Characters()[3];
    const auto command = [this](int id) { return data->Get<game::CommandRecord>(id); };
    // Command 7 is held twice and 9 not at all, to show that one copy goes per grant and a grant
    // that is not held is passed over.
    dorn.LinkedRecords() = {command(7), command(8), command(7), command(10)};

    // The arcanist grants 7, 8 and 9: the first copy of each held one goes.
    util.RemoveJobGrants(dorn, 4);
    EXPECT_EQ(dorn.LinkedRecords(), (game::OwnedCharacter::RecordList{command(7), command(10)}));
    EXPECT_THROW(util.RemoveJobGrants(dorn, 99), game::DataNotFoundException);

    // A job the party does not know yet is not taken on.
    util.SetCurrentJob(1, 2);
    EXPECT_EQ(user.Characters()[0]->GetProgressId(), 1);
    // Knowing the job is what changes between the two identical calls: the first left job 1 in
    // place, the next takes job 2 on. A job without a master record throws instead of being
    // ignored.
    user.KnownJobs().push_back(data->Get<game::Table23Record>(2));
    util.SetCurrentJob(1, 2);
    EXPECT_EQ(user.Characters()[0]->GetProgressId(), 2);
    EXPECT_THROW(util.SetCurrentJob(1, 99), game::DataNotFoundException);

    // Without a record for the paired job (7 to 10 do not exist) every character keeps its job.
    util.ToggleAllJobTiers();
    // Job 2 would pair with 8 and job 4 with 10; neither has a record, so both stay.
    EXPECT_EQ(user.Characters()[0]->GetProgressId(), 2);
    EXPECT_EQ(user.Characters()[3]->GetProgressId(), 4);

    // A new character record rebuilds the parameters at full HP.
    user.Characters()[0]->GetParameters()->SetCurrentHp(1);
    util.SetCharacterRecord(1, 2);
    EXPECT_EQ(user.Characters()[0]->GetCharacterId(), 2);
    EXPECT_EQ(user.Characters()[0]->GetParameters()->GetCurrentHp(), Record(2)->GetMaxHp());
    // Record 99 does not exist; the call leaves the character on record 2 and does not throw.
    util.SetCharacterRecord(1, 99);
    EXPECT_EQ(user.Characters()[0]->GetCharacterId(), 2);
}

}  // namespace

/*
 * Exercises how CharacterJobs moves a character's job, skill slots and special item, together with
 * the commands and learn entries they bring. Tests on the first fixture create one character;
 * those on the second use a sample party. The usual pattern is to arrange the character's lists,
 * call a static CharacterJobs function, then compare the lists in order, the notices a
 * RecordingRules object heard, or the growth in logged errors. Characters are addressed by id
 * through state held in the UserDataManager singleton. Within a test, later expectations build on
 * what earlier calls left behind, so reordering calls changes the expected values.
 */
#include "game/state/party/CharacterJobs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/data/master/CharacterRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/DataNotFoundException.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/ProgressEntry.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/party/PartyOperationsTestSupport.h"
#include "game/state/party/SamplePartyTestSupport.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

using game::CharacterJobs;
using game::CharacterLookup;
using game::OwnedCharacter;
using game::UserDataManager;
using party_test::RecordingRules;

class CharacterJobsTest : public party_test::PartyOperationsTest {};

// --- jobs -----------------------------------------------------------------------------------------------

TEST_F(CharacterJobsTest, ApplyJobEmptiesTheSkillSlotsOfTheirGrantsAndFillsThemWithTheJobsItems) {
    OwnedCharacter& ada = Create(1);
    ASSERT_EQ(CommandIds(ada), (Ids{11, 12, 10, 4, 21, 23, 24, 1, 2}));
    // The four slots cover four cases: 43 grants ability 1, 35 grants command 9, and 0 and 999
    // must be passed over without a throw. Ability 1 and command 9 are each set up twice below, so
    // that removing one match can be told from removing them all.
    ada.IdListD() = {43, 35, 0, 999};
    ada.Pairs().clear();
    AddLearnEntry(ada, 1, 43);
    AddLearnEntry(ada, 2, 22);
    AddLearnEntry(ada, 1, 21);
    ada.LinkedRecords().push_back(data->Get<game::CommandRecord>(9));
    ada.LinkedRecords().push_back(data->Get<game::CommandRecord>(9));

    // ApplyJob withdraws what the slots granted, but not the previous job's commands: 1 and 2 stay
    // in the list here, whereas ChangeJob takes them out when moving from job 1 to job 5. Items
    // 31, 32 and 33 bring commands 3, 5 and 7, which land at the end.
    CharacterJobs::ApplyJob(ada, 5);
    EXPECT_EQ(ada.IdListD(), (Ids{31, 32, 33})) << "the first item of each command, in table order";
    EXPECT_EQ(LearnEntries(ada), (std::vector<std::pair<int, int>>{{2, 22}, {1, 21}}))
        << "the first entry of the ability item's ability goes";
    EXPECT_EQ(CommandIds(ada), (Ids{11, 12, 10, 4, 21, 23, 24, 1, 2, 9, 3, 5, 7}))
        << "one copy of the command item's command goes; the job's commands come once";

    // Job 1's ints 2 to 4 (2, 0, 0) name no command item: the slots end up empty.
    CharacterJobs::ApplyJob(ada, 1);
    EXPECT_EQ(ada.IdListD(), Ids{});
    // Commands 1 and 2 belong to job 1 and were still held, so applying it adds no second copy.
    // The trailing 9 is the hand-added copy that survived the first call.
    EXPECT_EQ(CommandIds(ada), (Ids{11, 12, 10, 4, 21, 23, 24, 1, 2, 9}))
        << "the slot items' commands 3, 5 and 7 went";
    EXPECT_THROW(CharacterJobs::ApplyJob(ada, 77), game::DataNotFoundException);
}

TEST_F(CharacterJobsTest, ChangeJobMovesTheGrantsAndLeavesTheCurrentJobToSetCurrentJob) {
    OwnedCharacter& ada = Create(1);
    RecordingRules& heard = InstallRules();
    CharacterJobs::ChangeJob(1, 5);
    EXPECT_EQ(CommandIds(ada), (Ids{11, 12, 10, 4, 21, 23, 24, 3, 5, 7}));
    EXPECT_EQ(ada.IdListD(), (Ids{31, 32, 33}));
    // ChangeJob leaves the job id at 1, so a caller that wants job 5 to be current has to call
    // SetCurrentJob as well.
    EXPECT_EQ(ada.GetProgressId(), 1);
    EXPECT_EQ(heard.log, (Log{"job-changed 1 5"}));

    // Job 5 is not known to the party: SetCurrentJob leaves it; once known it becomes current.
    CharacterJobs::SetCurrentJob(1, 5);
    EXPECT_EQ(ada.GetProgressId(), 1);
    UserDataManager::Instance().KnownJobs().push_back(data->Get<game::Table23Record>(5));
    CharacterJobs::SetCurrentJob(1, 5);
    EXPECT_EQ(ada.GetProgressId(), 5);
    // SetCurrentJob ran twice but the log gained just one job-set and one changed, so the refused
    // call told the rules nothing.
    EXPECT_EQ(heard.log, (Log{"job-changed 1 5", "job-set 1 5", "changed 1"}));

    heard.log.clear();
    // No character has id 42: both calls below log an error instead of throwing, and the rules
    // hear nothing.
    const std::size_t errors = Errors();
    CharacterJobs::ChangeJob(42, 5);
    CharacterJobs::NotifyJobSet(42, 5);
    EXPECT_TRUE(heard.log.empty());
    EXPECT_EQ(Errors(), errors + 2);
}

TEST_F(CharacterJobsTest, AJobEntryNeedsTheCharacterAndTheJobRecord) {
    OwnedCharacter& cela = Create(3);
    // Create's argument is not the character's id: Create(3) yields id 1 here, which is why the
    // calls below address 1.
    ASSERT_EQ(cela.GetId(), 1);
    ASSERT_EQ(cela.ProgressEntries().size(), 1u);
    // A missing job record and an unknown character are both refused without a throw, unlike
    // ApplyJob, which throws for job 77.
    CharacterJobs::AddJobEntry(1, 77);
    CharacterJobs::AddJobEntry(42, 2);
    EXPECT_EQ(cela.ProgressEntries().size(), 1u) << "no job record 77";
    CharacterJobs::AddJobEntry(1, 5);
    CharacterJobs::AddJobEntry(1, 5);
    ASSERT_EQ(cela.ProgressEntries().size(), 2u);
    EXPECT_EQ(cela.ProgressEntries().back()->GetProgressId(), 5);
    EXPECT_EQ(cela.ProgressEntries().back()->GetCounterA(), 1);
}

// --- skill slots and the special item -------------------------------------------------------------------

TEST_F(CharacterJobsTest, SettingASkillSlotSwapsTheGrantsOfTheOldAndTheNewItem) {
    OwnedCharacter& ada = Create(1);
    CharacterJobs::ChangeJob(1, 5);
    ada.Pairs().clear();
    // Installed after ChangeJob so that its notice stays out of this log.
    RecordingRules& heard = InstallRules();

    // Slot 0 held item 31, so command 3 leaves; item 43 brings a learn entry for ability 1 and no
    // command.
    EXPECT_TRUE(CharacterJobs::SetSkillSlot(1, 0, 43)) << "the rules' answer";
    EXPECT_EQ(ada.IdListD(), (Ids{43, 32, 33}));
    EXPECT_EQ(CommandIds(ada), (Ids{11, 12, 10, 4, 21, 23, 24, 5, 7}));
    EXPECT_EQ(LearnEntries(ada), (std::vector<std::pair<int, int>>{{1, 43}}));
    EXPECT_EQ(heard.log, (Log{"skills 1", "commands 1"}));

    // The rules' answer decides the return value, not the swap: with false, command 5 still leaves
    // with item 32 and command 9 arrives with item 35.
    heard.commandAnswer = false;
    EXPECT_FALSE(CharacterJobs::SetSkillSlot(1, 1, 35));
    EXPECT_EQ(CommandIds(ada), (Ids{11, 12, 10, 4, 21, 23, 24, 7, 9}));

    // An item that is no skill item still takes the slot; the old grant is gone, the fault is logged.
    CharacterJobs::SetSkillSlot(1, 2, 1);
    EXPECT_EQ(ada.IdListD(), (Ids{43, 35, 1}));
    EXPECT_EQ(CommandIds(ada), (Ids{11, 12, 10, 4, 21, 23, 24, 9}));
    EXPECT_EQ(GameLogLines("Character 1 is not granted item 1"), 1u);

    // A command item whose command does not exist, and an ability item whose ability does not, grant nothing.
    CharacterJobs::ApplySkill(ada, 42);
    CharacterJobs::RemoveSkillGrants(ada, 42);
    EXPECT_EQ(LearnEntries(ada), (std::vector<std::pair<int, int>>{{1, 43}}));
    CharacterJobs::RemoveSkillGrants(ada, 777);
    EXPECT_EQ(GameLogLines("Character 1 keeps what item 777 granted"), 1u);

    // Job 5 filled three slots, so valid indices run from 0 to 2. Setting throws on a bad index or
    // an unknown character, while ClearSkillSlot logs those same faults.
    EXPECT_THROW(CharacterJobs::SetSkillSlot(1, 3, 43), eng::IndexOutOfRangeException);
    EXPECT_THROW(CharacterJobs::SetSkillSlot(1, -1, 43), eng::IndexOutOfRangeException);
    EXPECT_THROW(CharacterJobs::SetSkillSlot(42, 0, 43), eng::KeyNotFoundException);
}

TEST_F(CharacterJobsTest, ClearingASkillSlotWithdrawsItsGrantAndLogsWhatItCannotDo) {
    OwnedCharacter& ada = Create(1);
    CharacterJobs::ChangeJob(1, 5);
    ada.Pairs().clear();
    CharacterJobs::SetSkillSlot(1, 0, 43);
    RecordingRules& heard = InstallRules();

    CharacterJobs::ClearSkillSlot(1, 0);
    CharacterJobs::ClearSkillSlot(1, 1);
    // A cleared slot becomes 0 and is not erased, so item 33 keeps index 2.
    EXPECT_EQ(ada.IdListD(), (Ids{0, 0, 33}));
    EXPECT_TRUE(ada.Pairs().empty());
    EXPECT_EQ(CommandIds(ada), (Ids{11, 12, 10, 4, 21, 23, 24, 7}));
    // Clearing an already empty slot still notifies the rules, hence the third "skills 1".
    CharacterJobs::ClearSkillSlot(1, 0);
    EXPECT_EQ(heard.log, (Log{"skills 1", "skills 1", "skills 1"}));

    const std::size_t errors = Errors();
    EXPECT_NO_THROW(CharacterJobs::ClearSkillSlot(1, 3));
    EXPECT_NO_THROW(CharacterJobs::ClearSkillSlot(42, 0));
    EXPECT_EQ(Errors(), errors + 2);
    EXPECT_EQ(GameLogLines("Character 1 has no skill slot 3"), 1u);
}

TEST_F(CharacterJobsTest, OnlyASpecialItemIsStoredAsTheSpecialItem) {
    OwnedCharacter& ada = Create(1);
    struct Case {
        std::int32_t character;
        std::int32_t item;
        std::int32_t stored;
    };
    // The accepted case has to come last, because ada keeps her special item between rounds and
    // the refused cases expect 0. An expected 0 also marks the rounds that must log an error.
    for (const Case c : {Case{1, 43, 0}, Case{1, 777, 0}, Case{42, 41, 0}, Case{1, 41, 41}}) {
        const std::size_t errors = Errors();
        CharacterJobs::SetSpecialItem(c.character, c.item);
        EXPECT_EQ(ada.GetSavedIntB(), c.stored) << c.character << " " << c.item;
        EXPECT_EQ(Errors(), errors + (c.stored == 0 ? 1 : 0));
    }
    CharacterJobs::ResetById(1);
    EXPECT_EQ(ada.GetSavedIntB(), 0);
    const std::size_t errors = Errors();
    CharacterJobs::ResetById(42);
    CharacterJobs::SetFixedIdList(42);
    EXPECT_EQ(Errors(), errors + 2);

    // Starting from a non-empty list shows that the fixed ids replace the old contents and are not
    // appended.
    ada.IdListC() = {1, 2};
    CharacterJobs::SetFixedIdList(1);
    EXPECT_EQ(ada.IdListC(), (Ids{882, 899, 924, 930, 337, 345}));
}

TEST_F(CharacterJobsTest, ACatalogueIdLeavingTheStoreResetsItsCharacter) {
    CharacterJobs::InstallReset();
    OwnedCharacter& ada = Create(1);
    CharacterJobs::SetSpecialItem(1, 41);
    ASSERT_EQ(ada.GetSavedIntB(), 41);
    game::UserDataManager& store = game::UserDataManager::Instance();
    // The id is added first so that the removal has something to take out. The test never calls
    // ResetById itself; the reset comes from what InstallReset set up.
    store.AddToIntListA(ada.GetProgressId());
    store.RemoveFromIntListA(ada.GetProgressId());
    EXPECT_EQ(ada.GetSavedIntB(), 0);
}

// --- the sample party -----------------------------------------------------------------------------------

class CharacterJobsSampleTest : public party_test::SamplePartyTest {};

TEST_F(CharacterJobsSampleTest, JobsPairAcrossTheTiersAndEachHasOneEntry) {
    CreateSampleParty();
    // Pairs lie six apart, so 1 maps to 7 and 7 back to 1; 0 and 13 fall outside the range and
    // give 0.
    for (auto [job, paired] : {std::pair{1, 7}, {6, 12}, {7, 1}, {12, 6}, {13, 0}, {0, 0}})
        EXPECT_EQ(CharacterJobs::GetPairedJobId(job), paired) << job;

    CharacterJobs::AddJobEntry(3, 2);
    CharacterJobs::AddJobEntry(3, 2);
    EXPECT_EQ(CharacterLookup::Find(3)->ProgressEntries().size(), 2u) << "one entry per job";
}

TEST_F(CharacterJobsSampleTest, JobsMoveTheirCommandsAndBecomeCurrentOnlyWhenKnown) {
    CreateSampleParty();
    UserDataManager& user = UserDataManager::Instance();
    game::OwnedCharacter& dorn = *user.Characters()[3];
    const auto command = [this](int id) { return data->Get<game::CommandRecord>(id); };
    // Two copies of 7 and no 9: one 7 and the 8 go, the absent 9 is skipped, and 7 and 10 remain
    // in order.
    dorn.LinkedRecords() = {command(7), command(8), command(7), command(10)};

    // The arcanist grants 7, 8 and 9: the first copy of each held one goes.
    CharacterJobs::RemoveJobGrants(dorn, 4);
    EXPECT_EQ(dorn.LinkedRecords(), (game::OwnedCharacter::RecordList{command(7), command(10)}));
    EXPECT_THROW(CharacterJobs::RemoveJobGrants(dorn, 99), game::DataNotFoundException);

    // A job the party does not know yet is not taken on.
    CharacterJobs::SetCurrentJob(1, 2);
    EXPECT_EQ(user.Characters()[0]->GetProgressId(), 1);
    user.KnownJobs().push_back(data->Get<game::Table23Record>(2));
    CharacterJobs::SetCurrentJob(1, 2);
    EXPECT_EQ(user.Characters()[0]->GetProgressId(), 2);
    // Job 2 had a record but was not yet known, which is refused quietly; job 99 has no record at
    // all, which throws.
    EXPECT_THROW(CharacterJobs::SetCurrentJob(1, 99), game::DataNotFoundException);

    // Without a record for the paired job (7 to 10 do not exist) every character keeps its job.
    CharacterJobs::ToggleAllJobTiers();
    EXPECT_EQ(user.Characters()[0]->GetProgressId(), 2);
    EXPECT_EQ(user.Characters()[3]->GetProgressId(), 4);

    // A new character record rebuilds the parameters at full HP.
    user.Characters()[0]->GetParameters()->SetCurrentHp(1);
    // HP was lowered to 1 beforehand, so reading the maximum of record 2 afterwards proves the
    // refill.
    CharacterJobs::SetCharacterRecord(1, 2);
    EXPECT_EQ(user.Characters()[0]->GetCharacterId(), 2);
    EXPECT_EQ(user.Characters()[0]->GetParameters()->GetCurrentHp(), Record(2)->GetMaxHp());
    // A missing character record leaves the old one in place and does not throw.
    CharacterJobs::SetCharacterRecord(1, 99);
    EXPECT_EQ(user.Characters()[0]->GetCharacterId(), 2);
}

}  // namespace

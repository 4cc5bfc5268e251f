/*
 * Checks the rules that guard the id lists, the known job records and the switches kept in
 * UserDataManager. Calls go through UserDataRules or PartyWideEntries, which check an id before
 * they change the store; the tests then compare the stored lists and the exceptions raised.
 * Failures show as ArgumentException for an id of the wrong kind or without a record, as
 * KeyNotFoundException for removing an id that is not listed, and as false from TryAddKind6Id.
 */
#include "game/state/party/UserDataRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/data/hooks/PartyWideProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/ProgressEntry.h"
#include "game/data/master/TableRecords.h"
#include "game/state/party/PartyOperationsTestSupport.h"
#include "game/state/party/PartyWideEntries.h"
#include "game/state/userdata/UserDataManager.h"
#include "support/EngineTest.h"

namespace {

using game::PartyWideEntries;
using game::UserDataManager;
using game::UserDataRules;
using Ids = std::vector<std::int32_t>;

// Catalogue ids of the fixture: 41 is of kind 9, 43 of kind 4 (both PartyOperationsTest's), 61 of kind 6.
constexpr std::int32_t kUserDataRulesRegistered = 41;
constexpr std::int32_t kPartyWide = 43;
constexpr std::int32_t kSix = 61;
// No content record and no job record has this id.
constexpr std::int32_t kUnknown = 999;

class HeardEntries final : public game::PartyWideProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    void OnEntryAdded(std::int32_t id) override { heard.push_back(id); }
    Ids heard;
};

// The message of the exception the action raises; fails the test when it raises none of type E.
template <class E, class Action>
std::string RaisedMessage(Action action) {
    // An exception of another type is not caught here and leaves the helper. ADD_FAILURE is used
    // because a fatal gtest assertion cannot stand in a function that returns a value.
    try {
        action();
    } catch (const E& error) {
        return error.what();
    }
    ADD_FAILURE() << "nothing was raised";
    return {};
}

class UserDataRulesTest : public party_test::PartyOperationsTest {
protected:
    void SetUp() override {
        // The row has to be in the table before the base SetUp runs, which is where the data is
        // loaded.
        Append("content", "61,six.thing,,,0,6,0\n");
        PartyOperationsTest::SetUp();
    }
    static UserDataManager& Store() { return UserDataManager::Instance(); }
    static bool HasJobEntry(const game::OwnedCharacter& character, std::int32_t job) {
        const auto& entries = character.ProgressEntries();
        return std::any_of(entries.begin(), entries.end(),
                           [job](const auto& e) { return e != nullptr && e->GetProgressId() == job; });
    }
};

TEST_F(UserDataRulesTest, RegisteredIdsAreCheckedForTheirKindBeforeTheListChanges) {
    UserDataRules::AddRegisteredId(kUserDataRulesRegistered);
    UserDataRules::AddRegisteredId(kUserDataRulesRegistered);
    EXPECT_EQ(Store().IntListA(), Ids{kUserDataRulesRegistered}) << "a second add changes nothing";

    // 43 exists but is of kind 4, while 999 has no record; both raise the same type, and the
    // message names the id.
    const std::string wrongKind =
        RaisedMessage<eng::ArgumentException>([] { UserDataRules::AddRegisteredId(kPartyWide); });
    EXPECT_NE(wrongKind.find("43"), std::string::npos) << wrongKind;
    EXPECT_NE(
        RaisedMessage<eng::ArgumentException>([] { UserDataRules::AddRegisteredId(kUnknown); }).find("999"),
        std::string::npos);
    EXPECT_EQ(Store().IntListA(), Ids{kUserDataRulesRegistered});

    EXPECT_TRUE(UserDataRules::RemoveRegisteredId(kUserDataRulesRegistered));
    EXPECT_TRUE(Store().IntListA().empty());
    const std::string absent = RaisedMessage<eng::KeyNotFoundException>(
        [] { UserDataRules::RemoveRegisteredId(kUserDataRulesRegistered); });
    EXPECT_NE(absent.find("41"), std::string::npos) << absent;
}

TEST_F(UserDataRulesTest, Kind6IdsAreAddedOnlyByAnswerNeverByRaising) {
    EXPECT_TRUE(UserDataRules::TryAddKind6Id(kSix));
    EXPECT_FALSE(UserDataRules::TryAddKind6Id(kSix)) << "already listed";
    EXPECT_FALSE(UserDataRules::TryAddKind6Id(kUserDataRulesRegistered)) << "another kind";
    EXPECT_FALSE(UserDataRules::TryAddKind6Id(kUnknown)) << "no record";
    EXPECT_EQ(Store().IntListB(), Ids{kSix});
    // The kind is checked before the list: 41 is neither of kind 6 nor listed, and the kind error
    // wins.
    EXPECT_THROW(UserDataRules::RemoveKind6Id(kUserDataRulesRegistered), eng::ArgumentException);
    EXPECT_TRUE(UserDataRules::RemoveKind6Id(kSix));
    EXPECT_THROW(UserDataRules::RemoveKind6Id(kSix), eng::KeyNotFoundException);
}

TEST_F(UserDataRulesTest, APartyWideEntryTellsTheHookOnlyWhenItIsNew) {
    auto hook = std::make_shared<HeardEntries>();
    game::ServiceHub::Instance().InstallProvider(hook);
    PartyWideEntries::Add(kPartyWide);
    PartyWideEntries::Add(kPartyWide);
    // Two adds give one notification and one list entry, and the refused id of kind 9 gives no
    // notification.
    EXPECT_EQ(hook->heard, Ids{kPartyWide});
    EXPECT_EQ(Store().HeldAbilityItemIds(), Ids{kPartyWide});
    EXPECT_THROW(PartyWideEntries::Add(kUserDataRulesRegistered), eng::ArgumentException);
    EXPECT_EQ(hook->heard, Ids{kPartyWide});

    EXPECT_TRUE(PartyWideEntries::Remove(kPartyWide));
    EXPECT_TRUE(Store().HeldAbilityItemIds().empty());
    EXPECT_THROW(PartyWideEntries::Remove(kPartyWide), eng::KeyNotFoundException);
}

TEST_F(UserDataRulesTest, LearningForThePartyReachesEveryCharacterEvenWhenTheRecordIsKnown) {
    game::OwnedCharacter& first = Create(1);
    UserDataRules::LearnForParty(3);
    EXPECT_TRUE(HasJobEntry(first, 3));

    // A character that joined without the entry (say, restored from a save made before it was learned).
    game::OwnedCharacter& joined = Create(2);
    // Taken by reference, so the entry goes from the character itself and the party knows a record
    // that this member lacks.
    auto& entries = joined.ProgressEntries();
    std::erase_if(entries, [](const auto& e) { return e != nullptr && e->GetProgressId() == 3; });
    ASSERT_FALSE(HasJobEntry(joined, 3));
    // The record is known already, yet the characters are still walked and the missing entry is
    // made; the count below shows that the party's list gets no second copy.
    UserDataRules::LearnForParty(3);
    EXPECT_TRUE(HasJobEntry(joined, 3));
    const game::MasterRecord* job = data->Get<game::Table23Record>(3);
    EXPECT_EQ(std::count(Store().KnownJobs().begin(), Store().KnownJobs().end(), job), 1);

    // 4 has a record, so the answer is false; an id without one raises, as 999 does.
    EXPECT_FALSE(UserDataRules::ForgetRecord(4)) << "never learned";
    EXPECT_TRUE(UserDataRules::ForgetRecord(3));
    EXPECT_TRUE(HasJobEntry(joined, 3)) << "the characters keep their entries";
    EXPECT_THROW(UserDataRules::LearnForParty(kUnknown), eng::ArgumentException);
    EXPECT_THROW(UserDataRules::ForgetRecord(kUnknown), eng::ArgumentException);
}

TEST_F(UserDataRulesTest, GrantingAllRecordsLearnsEveryJobRecordInTableOrder) {
    game::OwnedCharacter& first = Create(1);
    UserDataRules::GrantAllRecords();
    std::vector<const game::MasterRecord*> all;
    // The loop needs references: KnownJobs holds pointers to the records inside the table, and the
    // comparison is of addresses and order, not of contents.
    for (const auto& record : *data->GetAll<game::Table23Record>())
        all.push_back(&record);
    // Without this an empty table would let the checks below pass without testing anything.
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(Store().KnownJobs(), all);
    for (const game::MasterRecord* record : all)
        EXPECT_TRUE(HasJobEntry(first, record->GetId())) << record->GetId();
}

TEST_F(UserDataRulesTest, TheSwitchTableTakesValuesOnlyForItsOwnKeys) {
    UserDataRules::SetTableValue(2, true);
    EXPECT_TRUE(Store().Switches().at(2));
    // 4 is no key of the table. After the clear even key 0 raises, so setting a value overwrites
    // and does not insert.
    EXPECT_THROW(UserDataRules::SetTableValue(4, true), eng::KeyNotFoundException);
    Store().Switches().clear();
    EXPECT_THROW(UserDataRules::SetTableValue(0, false), eng::KeyNotFoundException);
    EXPECT_TRUE(Store().Switches().empty()) << "no key is ever made";
}

class UserDataRulesWithoutDataTest : public EngineTest {};

TEST_F(UserDataRulesWithoutDataTest, WithoutMasterDataTheChecksRaiseAndTheTryAnswersFalse) {
    EXPECT_FALSE(UserDataRules::TryAddKind6Id(kSix));
    // Without loaded tables no id can be checked, so adding raises InvalidOperationException, not
    // the ArgumentException of an unknown id, and both lists stay empty.
    EXPECT_THROW(UserDataRules::AddRegisteredId(kUserDataRulesRegistered), eng::InvalidOperationException);
    EXPECT_TRUE(UserDataManager::Instance().IntListA().empty());
    EXPECT_TRUE(UserDataManager::Instance().IntListB().empty());
}

}  // namespace

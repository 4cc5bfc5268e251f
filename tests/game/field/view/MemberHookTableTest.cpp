/*
 * Checks how MemberHookTable keeps hooks under integer keys and runs them over the stored
 * characters and the condition records. The fixture loads the sample master data, takes the gate
 * records out of it, adds conditions of its own and stores two characters. Hooks made by
 * RecordingHook write a line of text for each call into the fixture's list, and the tests compare
 * that list to see who was called and in what order. Characters live in a singleton, so the
 * fixture clears them both before and after a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/data/master/CharacterSaveBlock.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/field/view/MemberHookTable.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

using game::MemberHook;
using game::MemberHookTable;

// The sample's conditions with two more of column 1 value 407 beside the poison (id 2), and two stored
// characters, 10 and 11. The gate record (column 1 = 409) is put by the tests that want it.
class MemberHookTableTest : public MasterDataTestBase {
protected:
    MemberHookTableTest() {
        EXPECT_TRUE(LoadAll());
        // The sample's own records of the gate's condition (the marsh wisp's float) are put out of the gate:
        // each test opens it with a record of its own.
        const auto* conditions = game::RecordLookup::All<game::ConditionRecord>();
        // Each pass rewrites the record it found with 0 in column 1, so the next search no longer
        // matches it. The loop ends when FindFirst returns null, and it relies on PutRecord
        // replacing the record of the same id.
        while (const game::ConditionRecord* gate =
                   conditions->FindFirst([](const game::ConditionRecord& record) {
                       return record.GetConditionId() == MemberHookTable::kGateConditionValue;
                   }))
            master_test::PutRecord<game::ConditionRecord>({{0, gate->GetId()}, {1, 0}});
        master_test::PutRecord<game::ConditionRecord>({{0, 60}, {1, 407}});
        // Lies between two matching ids with another value in column 1, so a hook that ignored the
        // column would list 61 as well.
        master_test::PutRecord<game::ConditionRecord>({{0, 61}, {1, 52}});
        master_test::PutRecord<game::ConditionRecord>({{0, 62}, {1, 407}});
        // Characters left in the singleton by an earlier test would add lines to the expected
        // calls.
        game::UserDataManager::Instance().ClearCharacters();
        for (const std::int32_t id : {10, 11}) {
            game::CharacterSaveBlock block;
            block.Id = id;
            game::UserDataManager::Instance().StoreCharacter(game::OwnedCharacter(block));
        }
    }
    ~MemberHookTableTest() override { game::UserDataManager::Instance().ClearCharacters(); }

    // Opens the gate: any record with 409 in column 1 will do, and 90 is just an id apart from the
    // others.
    static void PutGate() { master_test::PutRecord<game::ConditionRecord>({{0, 90}, {1, 409}}); }

    std::shared_ptr<MemberHook> RecordingHook(const std::string& name) {
        return std::make_shared<MemberHook>(
            *game::RecordLookup::All<game::ConditionRecord>(), 407,
            [this, name](std::int32_t member, std::int32_t record) {
                calls.push_back(name + " " + std::to_string(member) + ":" + std::to_string(record));
            });
    }

    std::vector<std::string> calls;
};

TEST_F(MemberHookTableTest, TheHooksOfAKeyRunForEveryCharacterOverTheirRecordsOnceTheGateRecordExists) {
    MemberHookTable table;
    const std::shared_ptr<MemberHook> first = RecordingHook("a");
    EXPECT_EQ(first->GetRecordIds(), (std::vector<std::int32_t>{2, 60, 62})) << "column 1 = 407, table order";
    table.Add(1, first);
    table.Add(1, RecordingHook("b"));
    table.Add(2, RecordingHook("c"));

    // The gate is looked up when the table runs, not when hooks are added: the same table,
    // unchanged, runs its hooks once PutGate has been called.
    table.Run(1);
    EXPECT_TRUE(calls.empty()) << "no condition record of column 1 = 409: nothing runs";

    PutGate();
    table.Run(1);
    // Two characters, two hooks and three records make twelve lines. Hook "c" is missing because
    // it sits under key 2.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"a 10:2", "a 10:60", "a 10:62", "b 10:2", "b 10:60", "b 10:62",
                                        "a 11:2", "a 11:60", "a 11:62", "b 11:2", "b 11:60", "b 11:62"}))
        << "character by character, each hook over its records";
    calls.clear();
    table.Run(0);
    EXPECT_TRUE(calls.empty()) << "key 0 holds no hook";
    // A key without hooks, such as 0, is different from a key the table does not have: 3 and -1
    // throw.
    EXPECT_THROW(table.Run(3), eng::KeyNotFoundException);
    EXPECT_THROW(table.Add(-1, RecordingHook("d")), eng::KeyNotFoundException);
}

TEST_F(MemberHookTableTest, AClearedTableClearsItsHooksAndRunsNothingUnderAnyKey) {
    PutGate();
    MemberHookTable table;
    const std::shared_ptr<MemberHook> hook = RecordingHook("a");
    table.Add(0, hook);
    table.Clear();
    EXPECT_TRUE(table.IsCleared());
    // The table clears the hook object itself, so anyone else who shares it sees it emptied too.
    EXPECT_TRUE(hook->GetRecordIds().empty());
    hook->Run(10);
    // Key 7 is included because a cleared table no longer checks keys, whereas a live one throws
    // for a key it lacks.
    for (const std::int32_t key : {0, 1, 7})
        EXPECT_NO_THROW(table.Run(key)) << key;
    // Adding after Clear is accepted without an error, but the hook is not run.
    table.Add(0, RecordingHook("b"));
    table.Run(0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(MemberHookTableTest, RemovingAMemberRecordTakesEveryEntryOfItAndOnlyFromThatMember) {
    const auto* poison = game::RecordLookup::Find<game::ConditionRecord>(2);
    const auto* other = game::RecordLookup::Find<game::ConditionRecord>(60);
    for (const std::int32_t id : {10, 11}) {
        game::OwnedCharacter* member = game::CharacterLookup::Find(id);
        ASSERT_NE(member, nullptr);
        member->SetParameters(game::PartyMemberStatus(member, {}));
        // The poison stands on both sides of the other record, so removing just the first match
        // would leave one behind.
        member->GetParameters()->Conditions() = {poison, other, poison};
    }
    // The arguments are the character's id and the record's id. Record 60 has the same 407 in
    // column 1 as the poison and stays, so the match is by record id and not by column value.
    MemberHookTable::RemoveMemberRecord(10, 2);
    EXPECT_EQ(game::CharacterLookup::Find(10)->GetParameters()->Conditions(),
              (std::vector<const game::ConditionRecord*>{other}));
    EXPECT_EQ(game::CharacterLookup::Find(11)->GetParameters()->Conditions().size(), 3u);
}

}  // namespace

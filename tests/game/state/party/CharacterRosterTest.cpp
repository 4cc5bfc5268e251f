/*
 * Exercises the roster operations that write to the one user data store: replacing a stored
 * character, availability, commands, learn data, the shared learn entries and the exchange of
 * character records. Tests on characters fill the list through the fixture's Create, call
 * CharacterRoster and read the same store back, so that list is the state both sides share.
 * Identity matters as much as content here, so many checks compare the stored pointers instead of
 * the fields. A refused call is measured as the growth of Errors() across it. CastSwapTest adds a
 * character row of its own before the common set-up runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/master/IdPairRecord.h"
#include "game/data/master/PairSlotTable.h"
#include "game/state/owned/BattleActivity.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterRoster.h"
#include "game/state/party/PartyOperationsTestSupport.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

using game::CharacterRoster;
using game::OwnedCharacter;
using game::UserDataManager;
using party_test::PartyOperationsTest;
using party_test::RecordingRules;
using Ids = std::vector<std::int32_t>;

class CharacterRosterTest : public PartyOperationsTest {
protected:
    static UserDataManager& store() { return UserDataManager::Instance(); }
    // Matches by record pointer and counts every match, so a comparison with 1 catches a missing
    // condition as well as one that was added twice.
    static std::size_t CountCritical(const OwnedCharacter& character, const game::ConditionRecord* critical) {
        const auto& conditions = character.GetParameters()->Conditions();
        return static_cast<std::size_t>(std::count(conditions.begin(), conditions.end(), critical));
    }
};

TEST_F(CharacterRosterTest, StoreCharacterReplacesOnlyTheFirstListedCharacterWithAFreshCopy) {
    Create(1, "Ada");
    Create(2, "Brann");
    store().Characters()[1]->SetId(1);  // two elements with instance id 1
    // These are shared pointers held by value. They keep the old objects alive after the
    // replacement, so the new object cannot come to lie at the old address and make the inequality
    // check below fail by chance.
    const auto first = store().Characters()[0];
    const auto second = store().Characters()[1];

    // A copy as a query hands it out, brought low: the condition joins before it goes back.
    auto edited = store().GetCharacters(true).front();
    edited->SetName("Ada the Bold");
    // 30 HP is the highest value that still counts as low for Ada: a quarter of her maximum of
    // 120.
    edited->GetParameters()->SetCurrentHp(30);
    // Setting the HP has already added the low-HP condition to this copy. Clearing it afterwards
    // makes StoreCharacter the only step that can account for the count of 1 checked below.
    edited->GetParameters()->Conditions().clear();
    CharacterRoster::StoreCharacter(*edited);

    const auto& list = store().Characters();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_NE(list[0], first) << "a new object in the first place";
    EXPECT_NE(list[0].get(), edited.get()) << "a copy, not the caller's object";
    EXPECT_EQ(list[0]->GetName(), "Ada the Bold");
    EXPECT_EQ(CountCritical(*list[0], Critical()), 1u);
    EXPECT_EQ(CountCritical(*edited, Critical()), 1u) << "checked on the character handed in";
    EXPECT_EQ(list[1], second) << "only the first of the id is replaced";
    // A change to the caller's object after storing must not show in the list, which would happen
    // if the two shared the character.
    edited->SetName("Changed later");
    EXPECT_EQ(list[0]->GetName(), "Ada the Bold");

    // An id the list does not hold: no element changes and nothing is appended.
    const auto before = list;
    // The stranger is a full copy of Ada apart from its id, so a match on anything other than the
    // id would replace an element here.
    OwnedCharacter stranger(*edited);
    stranger.SetId(7);
    CharacterRoster::StoreCharacter(stranger);
    // The lists hold shared pointers, so this compares object identity in order: even a
    // replacement by an equal copy would fail.
    EXPECT_EQ(store().Characters(), before);
}

TEST_F(CharacterRosterTest, StoringTheStoredCharacterItselfKeepsItInPlace) {
    // A battle's party unit holds the stored character itself and stores it back at the battle's end.
    Create(1, "Ada");
    // A plain reference, with the list as owner. It stays valid only while the element is not
    // replaced, which is the rule this test guards.
    OwnedCharacter& held = *store().Characters()[0];
    held.GetParameters()->SetCurrentHp(30);
    held.GetParameters()->Conditions().clear();
    CharacterRoster::StoreCharacter(held);
    // Stops the test on failure, because after a replacement the reference held could point to a
    // destroyed character and the checks below would read it.
    ASSERT_EQ(store().Characters()[0].get(), &held) << "the holder's object is still the stored one";
    EXPECT_EQ(held.GetName(), "Ada");
    EXPECT_EQ(CountCritical(held, Critical()), 1u) << "the low-HP condition is still brought in line";
}

TEST_F(CharacterRosterTest, ClearingSettingAsideAndRefreshingWorkOnTheWholeList) {
    OwnedCharacter& ada = Create(1, "Ada");
    CharacterRoster::SetAvailable(ada.GetId(), false);
    EXPECT_FALSE(ada.IsActive());
    CharacterRoster::SetAvailable(ada.GetId(), true);
    EXPECT_TRUE(ada.IsActive());
    // The error count runs on, so only its growth says what the next call reported.
    const std::size_t before = Errors();
    // No character has id 9: the call reports one error instead of creating or changing anything.
    CharacterRoster::SetAvailable(9, false);
    EXPECT_EQ(Errors() - before, 1u);

    CharacterRoster::RefreshAllCharacters();
    EXPECT_EQ(store().Characters().size(), 1u);
    // The list gives up its characters here, so the reference ada is not used from this point on.
    CharacterRoster::ClearCharacters();
    EXPECT_TRUE(store().Characters().empty());
}

TEST_F(CharacterRosterTest, CommandsAreAddedAndTakenAwayOnceAndTheHookHearsOnlyOfChanges) {
    RecordingRules& hooks = InstallRules();
    OwnedCharacter& ada = Create(1, "Ada");
    // Creation may already give commands, so what is expected later is built on this starting list
    // and not on an empty one.
    const Ids start = CommandIds(ada);
    // Drops whatever creating the character reported, so that the log sizes below count only the
    // command changes.
    hooks.log.clear();

    CharacterRoster::AddCommand(ada.GetId(), 3);
    CharacterRoster::AddCommand(ada.GetId(), 5);
    Ids expected = start;
    // New commands join at the end in the order of the calls, after those the character started
    // with.
    expected.insert(expected.end(), {3, 5});
    EXPECT_EQ(CommandIds(ada), expected);
    EXPECT_EQ(hooks.log, (Log{"commands 1", "commands 1"}));

    CharacterRoster::RemoveCommand(ada.GetId(), 3);
    // Erasing needs a found position, as the end iterator may not be erased. The 3 is there
    // because it was inserted a few lines above.
    expected.erase(std::find(expected.begin(), expected.end(), 3));
    EXPECT_EQ(CommandIds(ada), expected);
    // Two additions and one removal make three log lines. The refused calls below must leave it at
    // three.
    EXPECT_EQ(hooks.log.size(), 3u);

    // Refused: held already, no command record, not held, no such character. One error line each, no hook.
    struct Case {
        const char* what;
        bool add;
        int characterId;
        int commandId;
    };
    // The table depends on the state reached above: 5 is still held, so adding it again is
    // refused, while 3 was taken away, so removing it again is refused. Commands 3 and 5 do exist,
    // which leaves the missing character 9 as the only reason in the last two rows.
    const Case refused[] = {
        {"held already", true, 1, 5},
        {"no command record", true, 1, 777},
        {"not held", false, 1, 3},
        {"no such character (add)", true, 9, 3},
        {"no such character (remove)", false, 9, 5},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        // Taken anew for each case, so one case reporting twice cannot hide another that reports
        // nothing.
        const std::size_t before = Errors();
        if (c.add)
            CharacterRoster::AddCommand(c.characterId, c.commandId);
        else
            CharacterRoster::RemoveCommand(c.characterId, c.commandId);
        EXPECT_EQ(Errors() - before, 1u);
        EXPECT_EQ(CommandIds(ada), expected);
        EXPECT_EQ(hooks.log.size(), 3u);
    }
}

TEST_F(CharacterRosterTest, SwapLearnDataExchangesLearnEntriesAndSlotGroupsOfTwoKnownCharacters) {
    OwnedCharacter& ada = Create(1, "Ada");
    OwnedCharacter& brann = Create(2, "Brann");
    // Gives Ada an entry beyond those she was created with, so that an exchange of her entries can
    // be told from none.
    AddLearnEntry(ada, 1, 43);
    // Puts the added entry, the last in her list, into slot 2 of her first group. The groups must
    // therefore travel together with the entries they refer to.
    ada.SlotTables().front()->Set(2, ada.Pairs().back());
    // Leaves Brann one group short, so the two characters hold different numbers of groups and the
    // exchange has to carry the whole list across.
    brann.SlotTables().pop_back();
    // Copies of the lists, not references: the swap changes the live lists, and the checks need
    // the state before it.
    const auto adaEntries = ada.Pairs();
    const auto brannEntries = brann.Pairs();
    const auto adaGroups = ada.SlotTables();
    const auto brannGroups = brann.SlotTables();
    const Ids adaItems = ada.IdListA();

    // Each unknown id is tried in both positions, giving two errors a round. Both ids must be
    // found before anything moves, or the known character would be left with half an exchange.
    for (const int unknown : {9, 0}) {
        const std::size_t before = Errors();
        CharacterRoster::SwapLearnData(ada.GetId(), unknown);
        CharacterRoster::SwapLearnData(unknown, brann.GetId());
        EXPECT_EQ(Errors() - before, 2u);
        EXPECT_EQ(ada.Pairs(), adaEntries);
        EXPECT_EQ(brann.Pairs(), brannEntries);
        EXPECT_EQ(ada.SlotTables(), adaGroups);
    }

    CharacterRoster::SwapLearnData(ada.GetId(), brann.GetId());
    // Equal shared pointers show that the very same entry objects changed hands and were not
    // copied.
    EXPECT_EQ(ada.Pairs(), brannEntries);
    EXPECT_EQ(brann.Pairs(), adaEntries);
    EXPECT_EQ(ada.SlotTables(), brannGroups);
    EXPECT_EQ(brann.SlotTables(), adaGroups);
    EXPECT_EQ(ada.IdListA(), adaItems) << "the entry item ids stay";
}

TEST_F(CharacterRosterTest, TheSharedLearnEntriesAreReplacedWholeAndCleared) {
    // A reference to the store's own list, taken once: each check below sees the state after the
    // latest call without fetching it again.
    auto& shared = store().SharedLearnEntries();
    EXPECT_TRUE(shared.empty()) << "created empty";
    const auto slash = std::make_shared<game::IdPairRecord>(nullptr, nullptr, 1);
    const auto guard = std::make_shared<game::IdPairRecord>(nullptr, nullptr, 2);
    CharacterRoster::SetSharedLearnEntries({slash, guard});
    EXPECT_EQ(shared, (UserDataManager::LearnEntryList{slash, guard}));
    // The store's own list handed back in stays whole.
    CharacterRoster::SetSharedLearnEntries(shared);
    EXPECT_EQ(shared, (UserDataManager::LearnEntryList{slash, guard}));
    CharacterRoster::SetSharedLearnEntries({guard});
    EXPECT_EQ(shared, UserDataManager::LearnEntryList{guard});
    CharacterRoster::SetSharedLearnEntries({});
    EXPECT_TRUE(shared.empty());
    // Puts an entry in first, since clearing a list that is already empty would prove nothing.
    CharacterRoster::SetSharedLearnEntries({slash});
    CharacterRoster::ClearSharedLearnEntries();
    EXPECT_TRUE(shared.empty());
}

// Record 8: Brann's row with 60 maximum HP, so a swap onto it lowers the HP to the new maximum.
class CastSwapTest : public CharacterRosterTest {
protected:
    // The row is appended before the base set-up runs, so that record 8 is in the table when the
    // fixture prepares its data and Create(8) can find it.
    void SetUp() override {
        Append("character",
               "8,0,2,1,10,0,2,chara.brann,0,60,15,0,0,0,0,0,0,0,0,10,8,15,7,6,7,9,6,7,12,6,9,6,13,0,11,12,"
               "10,4,0,"
               "0,0,0,0,0,0,0,2,0,0\n");
        CharacterRosterTest::SetUp();
    }
};

TEST_F(CastSwapTest, EachCharacterTakesThePairedRecordKeepingItsHpWithinTheNewMaximum) {
    Create(1, "Ada");
    Create(2, "Brann");
    Create(3, "Cela");
    Create(8, "Eighth");
    store().Characters()[0]->GetParameters()->SetCurrentHp(50);
    store().Characters()[3]->GetParameters()->SetCurrentHp(40);

    // Paired ids lie six apart: 2 becomes 2 + 6 = 8, and 8 becomes 8 - 6 = 2. The characters keep
    // their places in the list, so index 1 is still Brann after the swap.
    CharacterRoster::SwapCast();

    const auto& list = store().Characters();
    // 1 and 7, 2 and 8, 3 and 9 (the sample's hireling, 90 HP at most) pair up.
    EXPECT_EQ(list[0]->GetCharacterId(), 7);
    EXPECT_EQ(list[1]->GetCharacterId(), 8);
    EXPECT_EQ(list[2]->GetCharacterId(), 9);
    EXPECT_EQ(list[3]->GetCharacterId(), 2);
    EXPECT_EQ(list[1]->GetParameters()->GetMaxHp(), 60);
    EXPECT_EQ(list[1]->GetParameters()->GetCurrentHp(), 60) << "full 95 HP, lowered to the new maximum";
    EXPECT_EQ(list[3]->GetParameters()->GetMaxHp(), 95);
    EXPECT_EQ(list[3]->GetParameters()->GetCurrentHp(), 40) << "the HP carries over";
    EXPECT_EQ(list[2]->GetParameters()->GetCurrentHp(), 85) << "within the new maximum, the HP carry over";
    EXPECT_EQ(list[0]->GetName(), "Ada") << "the name stays";

    // A second swap brings every character back.
    CharacterRoster::SwapCast();
    // The partner is found from the present id alone, which is why the same call leads back: 1 to
    // 7 and 7 to 1.
    EXPECT_EQ(list[0]->GetCharacterId(), 1);
    EXPECT_EQ(list[1]->GetCharacterId(), 2);
    EXPECT_EQ(list[3]->GetCharacterId(), 8);
}

TEST_F(CastSwapTest, WhileABattleRunsNoCharacterChangesItsParameterObject) {
    // A battle's party unit holds the stored character's parameter object itself.
    Create(1, "Ada");
    // Kept as an address to compare. SwapCast must leave this object in place during a battle, or
    // the party unit would go on with parameters the stored character no longer has.
    const game::PartyMemberStatus* held = store().Characters()[0]->GetParameters();
    game::BattleActivity::Instance().SetActive(true);
    CharacterRoster::SwapCast();
    // The flag lives in one shared instance, so it is put back right after the call and does not
    // reach the tests that follow.
    game::BattleActivity::Instance().SetActive(false);
    EXPECT_EQ(store().Characters()[0]->GetCharacterId(), 1);
    EXPECT_EQ(store().Characters()[0]->GetParameters(), held);
}

}  // namespace

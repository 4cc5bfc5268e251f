/*
 * Runs the commands that fill the pending bind list, which pairs loaded object contexts with the
 * party members or slots they stand for. Each test arranges the party, runs commands through the
 * shared program fixture and then reads the list, the error text and whether an action is pending.
 * The first test also starts an event and invokes that action by hand to see its effect on the
 * contexts. List and action are shared state that outlives a command, so tests clear them where
 * the earlier content would matter.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/event/commands/CommandProgramSupport.h"
#include "game/event/interpreter/EventHookHolder.h"
#include "game/event/interpreter/ObjectScriptContext.h"
#include "game/field/events/IEventObjectProvider.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/ui/facades/CharacterPickerFacade.h"

namespace membership_test {
namespace {

using game::PartyFacade;

// The field's actors by id: the player and whatever a test adds.
class BindObjects : public game::IEventObjectProvider {
public:
    // The player's object exists from the start; other ids give null until a test adds them.
    BindObjects() { Add(game::EventManager::kPlayerObjectId); }
    eng::GameObject* GetObject(std::int32_t id) override {
        const auto found = objects.find(id);
        return found == objects.end() ? nullptr : found->second;
    }
    eng::GameObject* GetPlayerObject() override { return GetObject(game::EventManager::kPlayerObjectId); }
    // Ids pass through unchanged, so the negative ids in a bind list are looked up here as they
    // stand.
    std::int32_t ResolveObjectId(std::int32_t id) override { return id; }
    std::int32_t GetPartyObjectId(std::int32_t) override { return -1; }
    void Show(std::int32_t, float) override {}
    void Hide(std::int32_t, float) override {}
    void RefreshDrawOrder(eng::GameObject&) override {}
    void TakePlaceOf(std::int32_t, std::int32_t) override {}
    void BindToPlayer(std::int32_t) override {}
    void Add(std::int32_t id) { objects[id] = eng::GameObject::Create(fmt::format("actor {}", id)); }
    std::map<std::int32_t, eng::GameObject*> objects;
};

class BindListTest : public CommandProgramTest {
protected:
    void SetUp() override {
        // The base SetUp runs between the two assignments: it finds the numbers already filled in,
        // and the provider is set on the manager afterwards.
        copiedNumbers = {9, 12, 15, 17, 33};
        CommandProgramTest::SetUp();
        manager->SetObjectProvider(&objects);
    }
    static std::int32_t IdOf(std::int32_t number) { return EventCommands::ResolveIdOrThrow(number); }
    static void Joined(std::int32_t number) {
        // The character is made an owned one before it joins, as the join is about a character the
        // player has.
        EventCommands::EnsureCharacterOwned(number);
        CharacterScriptHelper::JoinParty(number, -1, 1);
    }
    // A reference to the shared list and not a copy, so its content changes with the next command
    // that runs.
    static const std::vector<std::int32_t>& List() { return EventCommands::State().PendingIdList; }
    static bool ActionSet() { return static_cast<bool>(game::EventHookHolder::Current().PendingAction); }

    BindObjects objects;
};

TEST_F(BindListTest, AFormationsListNamesItsMembersAndAFreePlaceReleasesItsContext) {
    for (const std::int32_t number : {2, 3, 4})
        Joined(number);
    // Formation 1 gets characters 2 and 3 on places 1 and 2 and keeps place 0 free; formation 2
    // gets character 4 on place 0.
    PartyFacade::Instance().SetFormationEntry(1, 1, IdOf(2), 1);
    PartyFacade::Instance().SetFormationEntry(1, 2, IdOf(3), 1);
    PartyFacade::Instance().SetFormationEntry(2, 0, IdOf(4), 1);

    struct Case {
        const char* command;
        std::vector<std::int32_t> list;
    };
    // An entry is the negated character number, and 0 marks a place without one: places 0 to 3 of
    // formation 1 give {0, -2, -3, 0}. The "Others" list also blanks character 2, the first member
    // found, and leaves -3. The two slot commands give a positive slot number instead.
    for (const Case& c : std::vector<Case>{{"BindFormation1Members", {0, -2, -3, 0}},
                                           {"BindFormation1Others", {0, 0, -3, 0}},  // the first occupied one
                                           {"BindFormation1First", {-2}},
                                           {"BindBothFormationFirsts", {-2, -4}},
                                           {"BindFormation1FirstSlot", {10}},
                                           {"BindFormation2FirstSlot", {12}}}) {
        SCOPED_TRACE(c.command);
        // Clearing first makes sure that both the list and the pending action come from the
        // command under test.
        RunToEnd({"ClearBindList", c.command});
        EXPECT_EQ(Error(), "");
        EXPECT_EQ(List(), c.list);
        EXPECT_TRUE(ActionSet());
    }

    // Applied while object contexts are loaded: entry i places context i + 1, a 0 leaves it idle.
    objects.Add(-2);
    const std::string program =
        R"({"Instructions": [{"Command": "RunSharedCommand", "ContextKind": 1, "Operands": {"Texts": ["BindFormation1Members"]}},
            {"Command": "RunSharedCommand", "ContextKind": 1, "Operands": {"Texts": ["ChoosePartyMembers"]}},
            {"Command": "End", "ContextKind": 1}, {"Command": "End", "ContextKind": 2}]})";
    ASSERT_TRUE(manager->StartEvent(program, &listener, false));
    Frames(1);
    game::CharacterPickerFacade::Instance().SetOpen(true);  // the main script waits on the picker
    // Both contexts are loaded before the action runs, so an idle context 0 is the action's doing
    // and not one that had no script.
    manager->LoadObjectScript(0, 5, 3);
    manager->LoadObjectScript(1, 5, 3);
    game::EventHookHolder::Current().PendingAction();
    EXPECT_TRUE(manager->GetObjectContext(0).IsIdle()) << "formation 1's place 0 is free";
    // Contexts are counted from 0 here, so the list's entry 1, which is -2, is found at index 1.
    EXPECT_EQ(manager->GetObjectContext(1).GetObjectId(), -2);
    // Closing the picker lets the waiting main script go on, and the extra frames give it time to
    // do so before the test ends.
    game::CharacterPickerFacade::Instance().SetOpen(false);
    Frames(3);
}

TEST_F(BindListTest, TheOtherMembersSlotsLeaveOutCharacters2And7) {
    for (const std::int32_t number : {1, 2, 7})
        EventCommands::EnsureCharacterOwned(number);
    CharacterScriptHelper::JoinParty(2, 0, 1);
    CharacterScriptHelper::JoinParty(7, 1, 1);
    RunToEnd({"BindOtherMemberSlots"});
    // Character 1 is owned but not in the party, and the two who are in it, 2 and 7, are left out.
    // No member remains, so the list is nothing but padding.
    EXPECT_EQ(List(), (std::vector<std::int32_t>{0, 0})) << "padded to two entries";

    // Characters 1, 3 and 4 take the other places (7 stays owned, out of the party).
    for (const auto& [number, place] :
         std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 1}, {3, 2}, {4, 3}}) {
        EventCommands::EnsureCharacterOwned(number);
        CharacterScriptHelper::JoinParty(number, place, 1);
    }
    RunToEnd({"BindOtherMemberSlots"});
    // Character 2 still stands on place 0 and is left out; 1, 3 and 4 give 26, 27 and 28. Two
    // entries is a minimum and not a limit.
    EXPECT_EQ(List(), (std::vector<std::int32_t>{26, 27, 28})) << "every other member, not two";

    // A member the table lacks is a key error naming it; the list stays as it was.
    Joined(9);
    // Puts character 9 on place 0 in place of character 2, so the command meets a number its slot
    // table does not have.
    PartyFacade::Instance().SetActiveEntry(0, IdOf(9), 1);
    RunToEnd({"BindOtherMemberSlots"});
    EXPECT_NE(Error().find("SlotByNumberB has no entry for character 9"), std::string::npos) << Error();
    // The values of the previous run are still there, so the failed command did not leave a
    // half-filled list.
    EXPECT_EQ(List(), (std::vector<std::int32_t>{26, 27, 28}));
}

TEST_F(BindListTest, TheProxyIsBoundOnlyForAnotherGroupAndClearingTwiceIsHarmless) {
    // Integer variable 4 decides which group counts as shown: with 1 the proxy's id -1030 is
    // bound, with 0 the command leaves the list alone.
    game::ScriptVariables::Instance().Set(game::ScriptVariableKind::VInt, 4, 1);
    RunToEnd({"ClearBindList", "BindActiveFormationProxy"});
    EXPECT_EQ(List(), std::vector<std::int32_t>{-1030});
    game::ScriptVariables::Instance().Set(game::ScriptVariableKind::VInt, 4, 0);
    // Formation 2 has nobody on its first place, so the first command leaves a single 0. Finding
    // it afterwards shows that the proxy command neither replaced nor cleared the list.
    RunToEnd({"BindFormation2First", "BindActiveFormationProxy"});
    EXPECT_EQ(List(), std::vector<std::int32_t>{0}) << "the shown group: the earlier list stays";
    EXPECT_TRUE(ActionSet());

    RunToEnd({"ClearBindList", "ClearBindList"});
    EXPECT_EQ(Error(), "");
    EXPECT_TRUE(List().empty());
    // Clearing drops the pending action along with the list, so nothing stays behind to be applied
    // to contexts later.
    EXPECT_FALSE(ActionSet());

    // A formation the party lacks is a key error naming it.
    UserDataManager::Instance().FormationsById().erase(1);
    // A formation that is missing differs from one that is empty: free places give 0 entries,
    // while the erased formation ends in an error.
    RunToEnd({"BindFormation1Members"});
    EXPECT_NE(Error().find("no formation 1"), std::string::npos) << Error();
}

}  // namespace
}  // namespace membership_test

// The story battle commands that change who stands in a running battle: members spawned and taken out,
// the foes' and the party's HP and conditions, the party's snapshot, the reserve replacements, the party's
// fades and the enemy formation change, on the sample party with a spawner whose entries a test lays out.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/BattleOutcomeJudge.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/core/BattleSlotObject.h"
#include "game/battle/core/BattleStageSeams.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/script/BattleScriptCommands.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/FormationRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/CharacterScriptHelper.h"
#include "game/event/interpreter/EventScriptContext.h"
#include "game/event/manager/EventManager.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace member_commands_test {

using game::BattleScriptCommands;
using master_test::PutRecord;

// The id of the enemy record from SetUp. Both formation records 515 and 522 name it twice, so a
// formation change in these tests makes two foes from this one record.
constexpr int kNewFoe = 701;
// The two conditions differ in a single record column: 900 gets column 7 set to 3 and 901 leaves
// it out. The snapshot test relies on this difference: 900 survives a save and restore, 901 does
// not.
constexpr int kEnduring = 900;
constexpr int kPassing = 901;

// A ScriptException whose text names the fragment.
template <class F>
void ExpectScriptError(F&& run, const std::string& fragment) {
    // A run that throws nothing reaches ADD_FAILURE. An exception of another type is not caught
    // here; it leaves the helper and GoogleTest reports it as a failure of the test.
    try {
        run();
        ADD_FAILURE() << "no error naming " << fragment;
    } catch (const game::ScriptException& error) {
        EXPECT_NE(std::string(error.what()).find(fragment), std::string::npos) << error.what();
    }
}

// The sample party's four members in the roster (slots 1 to 4), each with a view and a body sprite, the
// battle formation entries laid out by the test, an event manager for the timers, and spawn seams that make
// a member's or foe's unit with a view of its own.
class BattleMemberCommandsTest : public time_test::TimeSystemTest {
protected:
    // The order matters. The base class goes first because the party is inherited from it, the
    // records are in place before a command looks them up, and the spawner is set up before the
    // encounter receives its address. The party loop then puts the members into the party facade
    // and gives them views.
    void SetUp() override {
        TimeSystemTest::SetUp();
        // Plain condition records with nothing but columns 0 and 1 filled. Afflict and
        // GiveBehaviour look a condition up by id, so a test that uses a further condition needs
        // its id added here.
        for (int id : {5, 11, 34, 56, 404, 420, 506, 621, 628, 664})
            PutRecord<game::ConditionRecord>({{0, id}, {1, id}});
        PutRecord<game::ConditionRecord>({{0, kEnduring}, {1, kEnduring}, {7, 3}});
        PutRecord<game::ConditionRecord>({{0, kPassing}, {1, kPassing}});
        PutRecord<game::EnemyRecord>({{0, kNewFoe}});
        // The foe keys are computed as 11 + 4 x place: place 1 gives key 15 and place 3 gives key
        // 23. Two filled places are why the formation tests expect exactly two new foes.
        PutRecord<game::FormationRecord>({{0, 515}, {11 + 4 * 1, kNewFoe}, {11 + 4 * 3, kNewFoe}});
        PutRecord<game::FormationRecord>({{0, 522}, {11 + 4 * 1, kNewFoe}, {11 + 4 * 3, kNewFoe}});
        eng::GameObject* managers = eng::GameObject::Create("Managers");
        events = managers->AddComponent<game::EventManager>();
        spawner.Setup();
        // The encounter is given the address of the fixture's own spawner, so the entries written
        // by LayOut are the ones the commands read and change.
        Battle().StartEncounter(&spawner, false);
        game::PartyFacade::Instance().Reset();
        for (std::size_t index = 0; index < party.size(); ++index) {
            Member(index).SetActive(true);
            game::PartyFacade::Instance().SetActiveEntry(static_cast<int>(index), Id(index), 1);
            GiveView(*party[index]);
        }
        // The default line-up has no free entry. A test that wants a spawn to succeed must free
        // one, either by laying out a 0 or by having a member leave.
        LayOut({Id(0), Id(1), Id(2), Id(3)});
        game::BattleStageSeams& seams = game::BattleStageSeams::Current();
        // Stands in for the real unit creation. The slot is set and the view attached before the
        // unit joins the roster. The roster gets a raw pointer while the fixture's list keeps the
        // ownership, so a unit stays readable after it has been removed from the battle.
        seams.spawnPartyMember = [this](game::OwnedCharacter& character, std::int32_t slot,
                                        const eng::Ref<eng::Object>&) -> game::BattleUnit* {
            auto unit = std::make_unique<game::PartyBattleUnit>(&character);
            unit->SetSlotIndex(slot);
            GiveView(*unit);
            Battle().GetRoster().AddPartyUnit(unit.get());
            // Records the character number, not the id: the spawn commands are named after
            // numbers, while the formation entries hold ids.
            spawnedNumbers.push_back(character.GetCharacterId());
            spawned.push_back(std::move(unit));
            return spawned.back().get();
        };
        // The same arrangement for foes: the unit gets a new status object of its own, so two foes
        // made from the one record 701 do not share HP or conditions.
        seams.spawnEnemy = [this](const game::EnemyRecord& monster, std::int32_t slot,
                                  const eng::Ref<eng::Object>&) -> game::BattleUnit* {
            auto unit =
                std::make_unique<game::EnemyBattleUnit>(&monster, std::make_unique<game::BattleUnitStatus>());
            unit->SetSlotIndex(slot);
            GiveView(*unit);
            Battle().GetRoster().AddEnemyUnit(unit.get());
            newFoes.push_back(std::move(unit));
            return newFoes.back().get();
        };
        // Gives the script six locals, l0 to l5. The tests use locals 1 to 4 by index, as the
        // phase, the replacement round, the removal flag and the mark that the host has been told.
        game::ScriptVariables::Instance().LoadLocals({"l0", "l1", "l2", "l3", "l4", "l5"}, nullptr);
    }
    // Both lambdas capture this fixture, and the seams are reached through a static accessor that
    // outlives it. They are cleared before the fixture goes, or a later spawn would call into a
    // destroyed object.
    void TearDown() override {
        game::BattleStageSeams::Current().spawnPartyMember = nullptr;
        game::BattleStageSeams::Current().spawnEnemy = nullptr;
        TimeSystemTest::TearDown();
    }

    game::OwnedCharacter& Member(std::size_t index) { return *party[index]->GetCharacter(); }
    // Id and Number are two different keys of one character. Entries, the reserve list and the
    // entered list hold the id; the command names, the remembered row and the error texts use the
    // number.
    int Id(std::size_t index) { return Member(index).GetId(); }
    int Number(std::size_t index) { return Member(index).GetCharacterId(); }
    // Changes the number in the character's save block and leaves the id alone. A test can thus
    // turn a sample member into character 9 or 34 and still find it in the entries under the same
    // id.
    void Renumber(std::size_t index, int number) { Member(index).SaveBlock().CharacterId = number; }

    // Replaces the whole entry list; the position in the vector is the entry's index and an id of
    // 0 marks a free entry. The list may be shorter than four, as in the two-reserve test. Entries
    // start with placement 1, so a 2 found later was written by a command.
    void LayOut(const std::vector<int>& ids) {
        auto& entries = spawner.GetPartySlots().entries;
        entries.clear();
        for (int id : ids) {
            auto entry = std::make_shared<game::FormationEntry>();
            entry->SetCharacterId(id);
            entry->SetPlacement(1);
            entries.push_back(std::move(entry));
        }
    }
    // Reads the ids back in entry order, with 0 for a free one, so one comparison checks both who
    // stands where and what is still free.
    std::vector<int> Entries() {
        std::vector<int> ids;
        for (const auto& entry : spawner.GetPartySlots().entries)
            ids.push_back(entry->GetCharacterId());
        return ids;
    }
    // The member leaves the roster (it waits outside the battle, as a reserve character does).
    void TakeOutOfRoster(std::size_t index) { Battle().GetRoster().RemovePartyUnit(*party[index]); }

    // Builds a view object with the body and the shadow as children. Their local positions are
    // independent of the view's, which lets the tests tell a command that moves the sprite from
    // one that moves the whole view. The unit is handed the game object, not the component; ViewOf
    // finds the component again.
    game::BattleUnitView& GiveView(game::BattleUnit& unit) {
        auto* object = eng::GameObject::Create("View");
        auto* view = object->AddComponent<game::BattleUnitView>();
        auto* body = eng::GameObject::Create("Body");
        body->transform()->SetParent(object->transform());
        view->body = body->AddComponent<game::BattleSpriteRenderer>();
        auto* shadow = eng::GameObject::Create("Shadow");
        shadow->transform()->SetParent(object->transform());
        view->shadow = shadow->AddComponent<game::BattleSpriteRenderer>();
        unit.SetView(eng::Ref<eng::Object>(object));
        return *view;
    }
    // Gives null when the unit has no view or its view is not a game object. Most callers
    // dereference the result directly, so the unit must have been through GiveView first; the
    // sample foes get theirs in the formation tests.
    static game::BattleUnitView* ViewOf(const game::BattleUnit& unit) {
        auto* object = dynamic_cast<eng::GameObject*>(unit.GetView().get());
        return object == nullptr ? nullptr : object->GetComponent<game::BattleUnitView>();
    }
    // Adds the running behaviour without putting the record on the unit's condition list, so Holds
    // stays false for it. The tests use this for conditions that a command looks for among the
    // behaviours, such as 621, 404 and 664.
    void GiveBehaviour(game::BattleUnit& unit, int conditionId) {
        auto behaviour = std::make_shared<game::IdBehaviourBase>();
        behaviour->Init(&unit, data->Get<game::ConditionRecord>(conditionId));
        unit.ConditionBehaviours().push_back(behaviour);
    }
    // The unit holds the condition's record and has its behaviour.
    void Afflict(game::BattleUnit& unit, int conditionId) {
        unit.GetParameters()->Conditions().push_back(data->Get<game::ConditionRecord>(conditionId));
        GiveBehaviour(unit, conditionId);
    }
    // Looks at the condition records and ignores the behaviours. Clearing a unit's behaviours
    // therefore does not change the answer.
    static bool Holds(const game::BattleUnit& unit, int conditionId) {
        const auto& list = unit.GetParameters()->Conditions();
        return std::any_of(list.begin(), list.end(), [conditionId](const auto* record) {
            return record->GetConditionId() == conditionId;
        });
    }
    std::vector<game::BattleUnit*> Roster() { return Battle().GetPartyUnits(); }
    static int Local(int index) { return BattleScriptCommands::GetLocal(index); }
    static void SetLocal(int index, int value) { BattleScriptCommands::SetLocal(index, value); }

    // One run of the command as the interpreter gives it: frame 1 first, then later frames.
    template <class Command>
    int Step(Command command) {
        // The frame is raised before the call, so the first Step after a reset runs the command on
        // frame 1. It is raised even when the command throws, which is why a test that goes on
        // after an error resets it.
        ++context.Cursor.Frame;
        return command(context);
    }
    // Needed between two commands stepped on the same context. Without it the second would start
    // on the frame after the first one's last and miss its first-frame work. Commands called
    // directly, without Step, leave the frame as it is.
    void NewCommand() { context.Cursor.Frame = 0; }

    game::EventManager* events = nullptr;
    game::BattleObjectSpawner spawner;
    // GoogleTest builds a new fixture for each test, so the context and the lists of spawned units
    // start afresh and no test has to reset them at its start.
    game::EventScriptContext context;
    // Owns the units the seams made. The roster and the battle hold plain pointers into these two
    // lists; growing a list moves the unique_ptrs but not the units, so those pointers stay valid.
    std::vector<std::unique_ptr<game::PartyBattleUnit>> spawned;
    std::vector<std::unique_ptr<game::EnemyBattleUnit>> newFoes;
    std::vector<int> spawnedNumbers;
};

// --- members entering and leaving --------------------------------------------------------------------------

TEST_F(BattleMemberCommandsTest, ASpawnYieldsOnItsFirstFrameThenStandsHiddenAsideOnTheFirstFreeEntry) {
    // Members 1 and 3 wait outside the battle as characters 1 and 9.
    TakeOutOfRoster(1);
    TakeOutOfRoster(3);
    // The first sample member carries number 1. It must give that number up before member 1 takes
    // it, or character 1 would already be standing in the battle and the spawn would be refused.
    Renumber(0, 5);
    Renumber(1, 1);
    Renumber(3, 9);
    // Leaves entries 1 and 3 free, with an occupied one between them. This shows that the search
    // passes over a taken entry: the first spawn gets entry 1 and the second entry 3.
    LayOut({Id(0), 0, Id(2), 0});

    ASSERT_TRUE(spawner.IsReady());
    EXPECT_EQ(Step(&BattleScriptCommands::SpawnBattleMember01), 1)
        << "the first frame yields even when ready";
    EXPECT_TRUE(spawned.empty());
    EXPECT_EQ(Step(&BattleScriptCommands::SpawnBattleMember01), 0);
    ASSERT_EQ(spawnedNumbers, std::vector<int>{1});
    // The second command runs on the same context, so the frame goes back to 0 and it yields once
    // on its own first frame as well.
    NewCommand();
    EXPECT_EQ(Step(&BattleScriptCommands::SpawnBattleMember09), 1);
    EXPECT_EQ(Step(&BattleScriptCommands::SpawnBattleMember09), 0);
    EXPECT_EQ(spawnedNumbers, (std::vector<int>{1, 9}));

    // The two spawns took the first two free entries in list order.
    EXPECT_EQ(Entries(), (std::vector<int>{Id(0), Id(1), Id(2), Id(3)}));
    // A spawned unit's slot is the index of the entry it took, counted from 0. The sample party's
    // own units are numbered from 1, so the same slot number does not mean the same entry for
    // both.
    EXPECT_EQ(spawned[0]->GetSlotIndex(), 1);
    EXPECT_EQ(spawned[1]->GetSlotIndex(), 3);
    for (const auto& unit : spawned) {
        const game::BattleUnitView& view = *ViewOf(*unit);
        EXPECT_EQ(view.alpha, 0.0f) << "hidden at once";
        EXPECT_EQ(view.body->transform()->localPosition(), (eng::Vector3{1000.0f, 0.0f, 0.0f}));
    }
}

TEST_F(BattleMemberCommandsTest, ASpawnWithoutTheCharacterOrAFreeEntryStopsNamingTheNumberAndSpawnsNothing) {
    ExpectScriptError([this] { Step(&BattleScriptCommands::SpawnBattleMember09); }, "9");
    // The refused spawn already used up frame 1. The reset lets the second command begin on its
    // own first frame, where it too must stop before anything is made.
    NewCommand();
    ExpectScriptError([this] { Step(&BattleScriptCommands::SpawnBattleMember01); }, "character 1");
    EXPECT_EQ(Entries(), (std::vector<int>{Id(0), Id(1), Id(2), Id(3)}));
    EXPECT_TRUE(spawned.empty());
}

TEST_F(BattleMemberCommandsTest, AMemberAlreadyInTheBattleIsNotSpawnedASecondTime) {
    // Character 1 fights on entry 0 and entry 1 is free: a second unit on its slot would have no body to
    // draw.
    Renumber(0, 1);
    // With entry 1 free, a full line-up cannot be the reason for the refusal; what remains is that
    // character 1 is already fighting. Checking the entries afterwards shows that the refusal
    // comes before an entry is taken.
    LayOut({Id(0), 0, Id(2), Id(3)});
    ExpectScriptError([this] { Step(&BattleScriptCommands::SpawnBattleMember01); }, "already in the battle");
    EXPECT_EQ(Entries(), (std::vector<int>{Id(0), 0, Id(2), Id(3)})) << "the free entry stays free";
    EXPECT_TRUE(spawned.empty());
}

TEST_F(BattleMemberCommandsTest, TheThirdPlacesMemberMovesToTheFirstFreeEntryBeforeMember06Spawns) {
    Renumber(3, 6);
    TakeOutOfRoster(3);
    LayOut({Id(0), 0, Id(2), 0});
    // The entries change on the first frame, while the unit is made on the next one. That is why
    // the line-up is compared before the second Step and the spawned unit after it.
    EXPECT_EQ(Step(&BattleScriptCommands::SpawnBattleMember06), 1);
    // Place 2's member (Id(2)) took entry 1, entry 2 was freed, and character 6 took entry 2.
    EXPECT_EQ(Entries(), (std::vector<int>{Id(0), Id(2), Id(3), 0}));
    EXPECT_EQ(Step(&BattleScriptCommands::SpawnBattleMember06), 0);
    EXPECT_EQ(spawned.front()->GetSlotIndex(), 2);
}

TEST_F(BattleMemberCommandsTest, Members34And33StandAsideFacingAsDrawn) {
    TakeOutOfRoster(3);
    LayOut({Id(0), Id(1), Id(2), 0});
    // Facing mode 1 is a starting value different from the 0 the command is to set. Without it the
    // later check would pass even if the command touched no sprite.
    for (const auto& member : party)
        ViewOf(*member)->body->facingMode = 1;

    // 34: the sprite aside, hidden, and every member's sprite faces as drawn once it stands.
    Renumber(3, 34);
    EXPECT_EQ(Step(&BattleScriptCommands::SpawnBattleMember34), 1);
    EXPECT_EQ(ViewOf(*party[0])->body->facingMode, 1) << "not before it stands";
    EXPECT_EQ(Step(&BattleScriptCommands::SpawnBattleMember34), 0);
    // Members 0 to 2 are the ones still in the roster. The fourth was taken out, and its character
    // now stands in the battle as a new unit, spawned[0].
    for (std::size_t index : {0u, 1u, 2u})
        EXPECT_EQ(ViewOf(*party[index])->body->facingMode, 0) << index;
    EXPECT_EQ(ViewOf(*spawned[0])->body->transform()->localPosition().x, 1000.0f);

    // 33: joined, and its whole view aside, neither faded nor its sprite moved.
    Battle().GetRoster().RemovePartyUnit(*spawned[0]);
    // The first spawn filled entry 3 with the same character's id. The entry has to be freed
    // again, and the old unit taken out of the roster, before that character can enter as number
    // 33.
    LayOut({Id(0), Id(1), Id(2), 0});
    Renumber(3, 33);
    // Makes the character inactive so that the join is visible. It happens on the first frame,
    // before the unit exists.
    Member(3).SetActive(false);
    NewCommand();
    EXPECT_EQ(Step(&BattleScriptCommands::SpawnBattleMember33), 1);
    EXPECT_TRUE(Member(3).IsActive());
    EXPECT_EQ(Step(&BattleScriptCommands::SpawnBattleMember33), 0);
    // The opposite of member 34: here the view itself is at x 1000, while the sprite stays at 0
    // inside it and the alpha is still 1.
    const game::BattleUnitView& view = *ViewOf(*spawned[1]);
    EXPECT_EQ(view.transform()->localPosition(), (eng::Vector3{1000.0f, 0.0f, 0.0f}));
    EXPECT_EQ(view.body->transform()->localPosition().x, 0.0f);
    EXPECT_EQ(view.alpha, 1.0f);
}

TEST_F(BattleMemberCommandsTest, Member12JoinsAndItsRowWaitsOnTheFirstFreeEntryWithoutASpawn) {
    TakeOutOfRoster(3);
    Renumber(3, 12);
    // SetUp put this member into the party. It has to leave first, or the later check that it is
    // in the party would hold without the command doing anything.
    game::PartyFacade::Instance().ClearActiveEntry(3);
    // The row is remembered under the number 12, not the id. The entries start with placement 1,
    // so the 2 found on entry 3 can only come from here.
    game::EventCommands::SetRememberedRow(12, 2);

    // No free entry: the command stops before the join.
    ExpectScriptError([this] { BattleScriptCommands::AddMember12ToBattleFormation(context); }, "12");
    EXPECT_FALSE(game::CharacterScriptHelper::FindPlace(Id(3)).has_value());

    LayOut({Id(0), Id(1), Id(2), 0});
    EXPECT_EQ(BattleScriptCommands::AddMember12ToBattleFormation(context), 0);
    EXPECT_TRUE(game::CharacterScriptHelper::FindPlace(Id(3)).has_value()) << "in the party";
    EXPECT_EQ(spawner.GetPartySlots().entries[3]->GetPlacement(), 2);
    EXPECT_EQ(Entries(), (std::vector<int>{Id(0), Id(1), Id(2), 0})) << "the entry stays free";
    EXPECT_TRUE(spawned.empty());
}

TEST_F(BattleMemberCommandsTest, ListedMembersLeaveTheBattleAndTheirEntryIsReusedByALaterSpawn) {
    EXPECT_EQ(BattleScriptCommands::RemoveListedMembersFromBattle(context), 0);
    EXPECT_EQ(Roster().size(), 4u) << "no listed member: nothing";

    const int listed = BattleScriptCommands::kListedLeavingMembers[0];
    Renumber(1, listed);
    // The view is fetched before the removal, so the later check of its active flag does not
    // depend on what the removed unit still refers to.
    eng::GameObject* view = ViewOf(*party[1])->gameObject();
    EXPECT_EQ(BattleScriptCommands::RemoveListedMembersFromBattle(context), 0);
    EXPECT_EQ(Roster(), (std::vector<game::BattleUnit*>{party[0].get(), party[2].get(), party[3].get()}));
    EXPECT_TRUE(party[1]->IsRemoved());
    EXPECT_FALSE(view->activeSelf());
    EXPECT_EQ(Entries(), (std::vector<int>{Id(0), 0, Id(2), Id(3)})) << "its entry is free";

    // A member waiting outside takes the freed entry.
    Renumber(1, 9);
    // The same character returns under number 9. Its old unit is out of the roster, so it does not
    // count as already in the battle. The removal was called directly and left the frame at 0, so
    // no reset is needed here.
    EXPECT_EQ(Step(&BattleScriptCommands::SpawnBattleMember09), 1);
    EXPECT_EQ(Entries(), (std::vector<int>{Id(0), Id(1), Id(2), Id(3)}));
    EXPECT_EQ(Step(&BattleScriptCommands::SpawnBattleMember09), 0);
    EXPECT_EQ(spawned.front()->GetSlotIndex(), 1);
}

TEST_F(BattleMemberCommandsTest, AListedMemberWithoutAViewStopsTheRemovalNamingItsNumber) {
    const int listed = BattleScriptCommands::kListedLeavingMembers[1];
    Renumber(2, listed);
    party[2]->SetView(eng::Ref<eng::Object>());
    // The error must come before the first change: afterwards the roster still has four members
    // and no entry has been freed, so a failed removal leaves no half-changed line-up.
    ExpectScriptError([this] { BattleScriptCommands::RemoveListedMembersFromBattle(context); },
                      std::to_string(listed));
    EXPECT_EQ(Roster().size(), 4u);
    EXPECT_EQ(Entries(), (std::vector<int>{Id(0), Id(1), Id(2), Id(3)}));
}

// --- HP, MP and conditions ---------------------------------------------------------------------------------

TEST_F(BattleMemberCommandsTest, EveryFoeStillInBattleIsHealedAndARemovedFoeIsLeftAlone) {
    ASSERT_EQ(foes.size(), 2u);
    for (const auto& foe : foes)
        foe->GetParameters()->SetCurrentHp(1);
    // The removed foe is out of the roster, but the fixture still holds it, so its HP can be read
    // afterwards: it must still be the 1 set above.
    Battle().GetRoster().RemoveEnemyBySlot(foes[1]->GetSlotIndex());
    EXPECT_EQ(BattleScriptCommands::RecoverAllEnemiesHp(context), 0);
    EXPECT_EQ(foes[0]->GetParameters()->GetCurrentHp(), foes[0]->GetParameters()->GetMaxHp());
    EXPECT_EQ(foes[1]->GetParameters()->GetCurrentHp(), 1);
}

TEST_F(BattleMemberCommandsTest, TheCureRemembersOnlyItsOwnRunsDownMembersAndCondition34LeavesAnEighth) {
    game::BattleUnitStatus& third = *party[2]->GetParameters();
    Afflict(*party[0], 5);
    Afflict(*party[2], 34);
    // A condition outside the cure list on the same member as 34. It shows that the command picks
    // single conditions and does not empty the member's list.
    Afflict(*party[2], kPassing);  // not curable
    BattleScriptCommands::CurePartyConditionList(context);
    EXPECT_FALSE(Holds(*party[0], 5));
    EXPECT_FALSE(Holds(*party[2], 34));
    EXPECT_TRUE(Holds(*party[2], kPassing));
    // The division drops the remainder; a maximum of 50, for example, would leave 6 HP.
    EXPECT_EQ(third.GetCurrentHp(), third.GetMaxHp() / 8) << "an integer eighth";

    // The second run forgets the first one's member: only the second's gets condition 5 back.
    party[0]->ConditionBehaviours().clear();
    // Member 0 was remembered by the first run and member 1 by this one. If the runs added up, the
    // reapply would give condition 5 back to both.
    Afflict(*party[1], 5);
    BattleScriptCommands::CurePartyConditionList(context);
    party[1]->ConditionBehaviours().clear();
    // The panel is created after both cures, so a refresh request found on it can only have come
    // from the reapply.
    auto* panel = eng::GameObject::CreateUI("BattleUi")->AddComponent<game::MenuWindowHost>();
    EXPECT_EQ(BattleScriptCommands::ReapplyRememberedCondition5(context), 0);
    EXPECT_FALSE(Holds(*party[0], 5));
    EXPECT_TRUE(Holds(*party[1], 5));
    EXPECT_TRUE(panel->refreshRequested) << "the battle panel is asked to show the changed party";
}

TEST_F(BattleMemberCommandsTest, Member01sConditionComesBackWithNoHpOnlyAfterItsRemovalSetLocal3) {
    // The commands look the member up by number 1. The test works on party[0] directly, so it
    // first makes sure that the two are the same character.
    ASSERT_EQ(Number(0), 1);
    game::BattleUnitStatus& status = *party[0]->GetParameters();
    const int hp = status.GetCurrentHp();
    // Local 3 ties the pair together: the removal sets it to 1 when it took something off, and the
    // apply command does nothing while it is 0. The HP is compared too, since a real apply sets it
    // to 0.
    BattleScriptCommands::ApplyCondition5ToMember01(context);
    EXPECT_FALSE(Holds(*party[0], 5)) << "local 3 is 0: nothing";
    EXPECT_EQ(status.GetCurrentHp(), hp);

    BattleScriptCommands::RemoveCondition5FromMember01(context);
    EXPECT_EQ(Local(3), 0) << "nothing removed: local 3 stays";
    Afflict(*party[0], 5);
    BattleScriptCommands::RemoveCondition5FromMember01(context);
    EXPECT_EQ(Local(3), 1);
    EXPECT_FALSE(Holds(*party[0], 5));
    BattleScriptCommands::ApplyCondition5ToMember01(context);
    EXPECT_TRUE(Holds(*party[0], 5));
    EXPECT_EQ(status.GetCurrentHp(), 0);

    // Condition 56 is taken off for the mark 621 and only then given back.
    SetLocal(3, 0);
    // Local 3 still held 1 from the first half and was set back to 0, so the next value can only
    // come from the condition 56 command.
    Afflict(*party[0], 56);
    BattleScriptCommands::RemoveCondition56FromMember01(context);
    EXPECT_TRUE(Holds(*party[0], 56)) << "no behaviour 621: kept";
    EXPECT_EQ(Local(3), 0);
    // The behaviour alone, without a record, is enough to let the removal go ahead. The first
    // attempt without it left both condition 56 and local 3 as they were.
    GiveBehaviour(*party[0], 621);
    BattleScriptCommands::RemoveCondition56FromMember01(context);
    EXPECT_FALSE(Holds(*party[0], 56));
    EXPECT_EQ(Local(3), 1);
    BattleScriptCommands::ApplyCondition56ToMember01(context);
    EXPECT_TRUE(Holds(*party[0], 56));
}

TEST_F(BattleMemberCommandsTest, TheSnapshotWritesHpMpAndTheEnduringConditionsBackIntoTheCharacters) {
    // Nothing has been saved yet, so the restore must report an error and not write an empty party
    // back.
    ExpectScriptError([this] { BattleScriptCommands::RestorePartyBattleState(context); }, "no party");

    game::PartyMemberStatus& status = *Member(1).GetParameters();
    status.SetCurrentHp(7);
    status.SetCurrentMp(3);
    status.Conditions().push_back(data->Get<game::ConditionRecord>(kEnduring));
    status.Conditions().push_back(data->Get<game::ConditionRecord>(kPassing));
    BattleScriptCommands::SavePartyBattleState(context);

    // Every saved value is changed after the snapshot: HP 7 to 20, MP 3 to 0 and the conditions
    // emptied. Finding 7 and 3 again proves that they came from the snapshot.
    status.SetCurrentHp(20);
    status.SetCurrentMp(0);
    status.Conditions().clear();
    EXPECT_EQ(BattleScriptCommands::RestorePartyBattleState(context), 0);
    const game::OwnedCharacter& stored = *game::UserDataManager::Instance().Characters()[1];
    EXPECT_EQ(&stored, &Member(1)) << "the battle's unit keeps the stored character";
    EXPECT_EQ(stored.GetParameters()->GetCurrentHp(), 7);
    EXPECT_EQ(stored.GetParameters()->GetCurrentMp(), 3);
    EXPECT_TRUE(Holds(*party[1], kEnduring));
    EXPECT_FALSE(Holds(*party[1], kPassing)) << "only the enduring ones are kept";

    // A snapshot naming a condition without a record changes no character.
    auto& saved = std::any_cast<std::vector<BattleScriptCommands::PartyBattleSnapshot>&>(
        game::EventCommands::State().SavedPartyBattleState);
    // The cast above yields a reference, so these edits reach the stored snapshot and not a copy.
    // The first member gets a new HP of 1 and the last an unknown condition. If members were
    // written one after another, the first would already have 1 HP when the error came; its
    // unchanged HP shows that the ids are checked beforehand.
    saved.front().hp = 1;
    saved.back().conditionIds.push_back(424242);
    const int before = Member(0).GetParameters()->GetCurrentHp();
    ExpectScriptError([this] { BattleScriptCommands::RestorePartyBattleState(context); }, "424242");
    EXPECT_EQ(Member(0).GetParameters()->GetCurrentHp(), before);
}

// --- the line-up -------------------------------------------------------------------------------------------

TEST_F(BattleMemberCommandsTest, TwoReservesComeInOneSpawnAtATimeWhileTheHostIsIdle) {
    // Two members become reserves, and of the three entries one is free from the start. Member 1
    // on entry 2 is out of action and frees the second, so there is room for both: Id(2) goes to
    // entry 1 and Id(3) to entry 2.
    TakeOutOfRoster(2);
    TakeOutOfRoster(3);
    LayOut({Id(0), 0, Id(1)});
    Afflict(*party[1], 11);  // out of action: it leaves and frees entry 2
    game::EventCommands::State().RememberedIdList = {Id(2), Id(3)};
    game::BattleScriptBridge& bridge = Battle().GetScriptBridge();

    // The first frame does several things at once: the disabled member leaves, the reserve ids
    // move from the remembered list into context integers 0 and 1, the first spawn is requested
    // and local 2 is set to 2.
    EXPECT_EQ(Step(&BattleScriptCommands::ReplaceDisabledMembers), 1);
    EXPECT_EQ(context.GetInt(0), Id(2));
    EXPECT_EQ(context.GetInt(1), Id(3));
    EXPECT_TRUE(game::EventCommands::State().RememberedIdList.empty());
    EXPECT_TRUE(party[1]->IsRemoved());
    EXPECT_EQ(Entries(), (std::vector<int>{Id(0), Id(2), 0})) << "the first reserve is spawned at once";
    EXPECT_EQ(Local(2), 2) << "the next round";

    EXPECT_EQ(Step(&BattleScriptCommands::ReplaceDisabledMembers), 1) << "the host is busy spawning";
    // The spawn is carried out by the bridge's update, not by the command. Until it has run, the
    // command keeps returning 1 and requests nothing further.
    bridge.Update();
    ASSERT_EQ(spawnedNumbers, std::vector<int>{Number(2)});
    EXPECT_EQ(Step(&BattleScriptCommands::ReplaceDisabledMembers), 1);
    // Integer 0 is set to 0 once its reserve stands, which leaves integer 1 as the next to be
    // served. The same step moves the new member's view aside and takes entry 2 for the second
    // reserve.
    EXPECT_EQ(context.GetInt(0), 0);
    EXPECT_EQ(ViewOf(*spawned[0])->transform()->localPosition().x, 1000.0f);
    EXPECT_EQ(Entries(), (std::vector<int>{Id(0), Id(2), Id(3)})) << "the second is asked for now";
    bridge.Update();
    EXPECT_EQ(Step(&BattleScriptCommands::ReplaceDisabledMembers), 0);
    EXPECT_EQ(spawnedNumbers, (std::vector<int>{Number(2), Number(3)}));
    // Both entered ids are left behind for the fade in, which uses this list to decide which
    // members walk to their places.
    EXPECT_EQ(std::any_cast<std::vector<std::int32_t>>(game::EventCommands::State().RememberedUnitList),
              (std::vector<std::int32_t>{Id(2), Id(3)}));
}

TEST_F(BattleMemberCommandsTest, ReplacementRoundsLeaveWithoutReserveDropTheRestInRound3AndKeepAFourth) {
    // An out-of-action member with no reserve leaves and nobody comes.
    Afflict(*party[3], 11);
    // With no reserve waiting there is nothing to spawn, so the command finishes on its first
    // frame.
    EXPECT_EQ(Step(&BattleScriptCommands::ReplaceDisabledMembers), 0);
    EXPECT_EQ(Roster().size(), 3u);
    EXPECT_EQ(Entries(), (std::vector<int>{Id(0), Id(1), Id(2), 0}));

    // Round 3: the one free entry takes a reserve, the rest is dropped.
    NewCommand();
    SetLocal(2, 3);
    // Three reserves for one free entry, number 3: the first in the list gets it. In round 3 the
    // other two are dropped, so the remembered list ends empty.
    game::EventCommands::State().RememberedIdList = {Id(3), Id(1), Id(2)};
    EXPECT_EQ(Step(&BattleScriptCommands::ReplaceDisabledMembers), 1);
    EXPECT_EQ(context.GetInt(0), Id(3));
    EXPECT_TRUE(game::EventCommands::State().RememberedIdList.empty());
    EXPECT_EQ(Local(2), 4);

    // Four free entries and four reserves: three registers, and the fourth stays in the reserve.
    NewCommand();
    // Back to round 1, where a leftover reserve is kept and not dropped. There are four free
    // entries but three registers, so 4 - 3 = 1 id goes back to the remembered list although an
    // entry is still free.
    SetLocal(2, 1);
    Battle().GetRoster().PartyUnits().clear();
    LayOut({0, 0, 0, 0});
    game::EventCommands::State().RememberedIdList = {Id(0), Id(1), Id(2), Id(3)};
    EXPECT_EQ(Step(&BattleScriptCommands::ReplaceDisabledMembers), 1);
    EXPECT_EQ((std::vector<int>{context.GetInt(0), context.GetInt(1), context.GetInt(2)}),
              (std::vector<int>{Id(0), Id(1), Id(2)}));
    EXPECT_EQ(game::EventCommands::State().RememberedIdList, std::vector<std::int32_t>{Id(3)});
}

TEST_F(BattleMemberCommandsTest, TheFadeInWalksAnEnteredBackRowMemberToItsPlaceAndShowsTheShadowLater) {
    // Half a second per frame makes the fade easy to count: the 6 frames run below are 3.0 s, past
    // its 2.1 s.
    host.SetFrameDuration(0.5);
    game::BattleUnitView& view = *ViewOf(*party[0]);
    ASSERT_EQ(party[0]->GetSlotIndex(), 1);
    game::EventCommands::SetRememberedRow(Number(0), 2);
    game::EventCommands::State().RememberedUnitList = std::vector<std::int32_t>{Id(0)};
    view.body->transform()->set_localPosition({1000.0f, 0.0f, 0.0f});

    // The fade out also drops the entered list, so the test has to set it again before the fade
    // in.
    BattleScriptCommands::FadePartyOut(context);
    EXPECT_FALSE(view.shadow->gameObject()->activeSelf()) << "hidden with the fade out";
    EXPECT_FALSE(game::EventCommands::State().RememberedUnitList.has_value());

    game::EventCommands::State().RememberedUnitList = std::vector<std::int32_t>{Id(0)};
    // A member under condition 420 keeps its sprite where it is.
    party[1]->GetParameters()->Conditions().push_back(data->Get<game::ConditionRecord>(420));
    // An offset that is neither 0 nor 1000. If the fade in reset this sprite as it does member
    // 0's, the 5 would be gone.
    ViewOf(*party[1])->body->transform()->set_localPosition({5.0f, 0.0f, 0.0f});
    EXPECT_EQ(BattleScriptCommands::FadePartyIn(context), 0);
    EXPECT_EQ(ViewOf(*party[1])->body->transform()->localPosition().x, 5.0f);
    // Slot 1 gives 1 x 10 = 10, and 82 and 11 bring it to 103. The view walks to that place while
    // the sprite, left aside at 1000, returns to 0 inside it.
    EXPECT_EQ(view.transform()->localPosition().x, 103.0f) << "1 x 10 + 82 + 11";
    EXPECT_EQ(ViewOf(*party[1])->transform()->localPosition().x, 0.0f) << "not entered: stays";
    EXPECT_EQ(view.body->transform()->localPosition(), (eng::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(spawner.GetPartySlots().FindSlotOf(Member(0))->GetPlacement(), 2);
    EXPECT_FALSE(game::EventCommands::State().RememberedUnitList.has_value())
        << "the entered list is dropped";
    EXPECT_FALSE(view.shadow->gameObject()->activeSelf());
    Frames(6);
    EXPECT_TRUE(view.shadow->gameObject()->activeSelf()) << "shown once the 2.1 s fade is over";
}

TEST_F(BattleMemberCommandsTest, TheHiddenFormationChangeReplacesTheFoesInvisiblyWithoutSlotScripts) {
    // A copy of the pointers, taken before the change, so the old foes can still be checked once
    // the battle's own list holds the new ones.
    const std::vector<game::BattleUnit*> old = Battle().GetEnemyUnits();
    for (game::BattleUnit* foe : old)
        GiveView(*foe);
    Afflict(*party[0], 506);
    int result = Step(&BattleScriptCommands::ChangeEnemyFormation515Hidden);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(newFoes.empty());
    // The command is run once per host frame until it returns 0. The limit of 20 turns a change
    // that never finishes into a failed assertion and not an endless loop.
    for (int frame = 0; frame < 20 && result != 0; ++frame) {
        Frames(1);
        result = Step(&BattleScriptCommands::ChangeEnemyFormation515Hidden);
    }
    ASSERT_EQ(result, 0) << "a formation without slot scripts goes on";
    ASSERT_EQ(newFoes.size(), 2u);
    EXPECT_EQ(Battle().GetEnemyUnits(), (std::vector<game::BattleUnit*>{newFoes[0].get(), newFoes[1].get()}));
    for (game::BattleUnit* foe : old)
        EXPECT_TRUE(foe->IsRemoved());
    for (const auto& foe : newFoes) {
        // Invisible here means alpha 0 on an object that is still active. Checking both tells this
        // state apart from a view that was switched off.
        EXPECT_EQ(ViewOf(*foe)->alpha, 0.0f) << "standing but invisible";
        EXPECT_TRUE(dynamic_cast<eng::GameObject*>(foe->GetView().get())->activeSelf());
    }
    EXPECT_FALSE(Holds(*party[0], 506));
}

TEST_F(BattleMemberCommandsTest, ThePartysClearingFormationChangeGoesTo522UntilTheNewFoesStand) {
    for (game::BattleUnit* foe : Battle().GetEnemyUnits())
        GiveView(*foe);
    // The formation is chosen by shared integer 8, which is 0 here and leads to 522. That record
    // names two foes, so two new units show that the change ran to its end.
    int result = Step(&BattleScriptCommands::ClearPartyActionsAndChangeFormation);
    EXPECT_EQ(result, 1);
    for (int frame = 0; frame < 20 && result != 0; ++frame) {
        Frames(1);
        result = Step(&BattleScriptCommands::ClearPartyActionsAndChangeFormation);
    }
    ASSERT_EQ(result, 0);
    EXPECT_EQ(newFoes.size(), 2u) << "formation 522's two foes, shared integer 8 being 0";
}

TEST_F(BattleMemberCommandsTest, TheFadeInWaitShowsThePartyAndEndsOnceTheHostHasSettled) {
    // The fade switch is set to 1 first, so the 0 expected afterwards is a real change made by the
    // command.
    for (const auto& member : party)
        ViewOf(*member)->body->SetFloat(game::BattleSpriteRenderer::kFadeSwitchProperty, 1.0f);
    EXPECT_EQ(Step(&BattleScriptCommands::FadeInPartyAndWait), 0) << "no effect task runs";
    for (const auto& member : party)
        EXPECT_EQ(ViewOf(*member)->body->GetFloat(game::BattleSpriteRenderer::kFadeSwitchProperty), 0.0f)
            << "shown at once";
}

// A slot object that keeps what it was handed.
class RecordingSlotObject final : public game::BattleSlotObject {
public:
    // Keeps the calls in order, so a test can check the number of calls as well as the value and
    // the flag.
    void RunCommand(std::int32_t value, bool flag) override { calls.emplace_back(value, flag); }
    std::vector<std::pair<std::int32_t, bool>> calls;
};

TEST_F(BattleMemberCommandsTest, Value355GoesToTheObjectBoundToSlot8AndNothingBoundNamesTheSlot) {
    game::BattleScriptBridge& bridge = Battle().GetScriptBridge();
    EXPECT_THROW(
        {
            try {
                Step(&BattleScriptCommands::SendValue355ToSlot8);
            } catch (const eng::NullReferenceException& error) {
                EXPECT_NE(std::string(error.what()).find("slot 8"), std::string::npos) << error.what();
                // Thrown again after its text has been checked, so that EXPECT_THROW can check the
                // type. If it were swallowed here, EXPECT_THROW would see no exception and fail.
                throw;
            }
        },
        eng::NullReferenceException);
    RecordingSlotObject object;
    RecordingSlotObject other;
    // An object on the neighbouring slot shows that the value goes to slot 8 alone: it must have
    // received no call.
    bridge.BindSlotObject(7, &other);
    bridge.BindSlotObject(8, &object);
    // This is the second Step without a reset, so the command runs on frame 2. It delivers the
    // value there as well.
    EXPECT_EQ(Step(&BattleScriptCommands::SendValue355ToSlot8), 0);
    EXPECT_EQ(object.calls, (std::vector<std::pair<std::int32_t, bool>>{{355, false}}));
    EXPECT_TRUE(other.calls.empty());
    bridge.BindSlotObject(8, nullptr);
    EXPECT_EQ(bridge.GetSlotObject(8), nullptr);
}

TEST_F(BattleMemberCommandsTest, OnlyTheFirstLingeringBehaviourOfEachKindEnds) {
    GiveBehaviour(*party[0], 404);
    GiveBehaviour(*party[0], 404);
    GiveBehaviour(*party[0], 664);
    GiveBehaviour(*party[1], 664);
    // Member 0 has 404, 404 and 664; the first 404 and the 664 end, and one 404 remains. Member
    // 1's 664 ends too, so the limit of one per kind counts for each member separately and not for
    // the whole party.
    BattleScriptCommands::CurePartyConditions404And664(context);
    ASSERT_EQ(party[0]->GetConditionBehaviours().size(), 1u);
    EXPECT_EQ(party[0]->GetConditionBehaviours().front()->GetConditionId(), 404);
    EXPECT_TRUE(party[1]->GetConditionBehaviours().empty());
}

TEST_F(BattleMemberCommandsTest, TheHostIsToldOnceWhenEveryFoeIsDown) {
    game::BattleOutcomeJudge& judge = Battle().GetOutcomeJudge();
    // The judge's enabled flag serves as the signal: the command switches it off when it tells the
    // host, so a flag that is still on means nothing was told.
    judge.SetEnabled(true);
    foes[0]->GetParameters()->SetCurrentHp(0);
    BattleScriptCommands::NotifyHostWhenEnemiesDown(context);
    EXPECT_TRUE(judge.IsEnabled()) << "a foe still stands";
    foes[1]->GetParameters()->SetCurrentHp(0);
    // Both foes are down by now, so the phase in local 1 is the one thing holding the command
    // back. Setting it to 0 afterwards lets the same call through.
    SetLocal(1, 6);
    BattleScriptCommands::NotifyHostWhenEnemiesDown(context);
    EXPECT_TRUE(judge.IsEnabled()) << "phase 6: nothing";
    SetLocal(1, 0);
    BattleScriptCommands::NotifyHostWhenEnemiesDown(context);
    EXPECT_FALSE(judge.IsEnabled());
    EXPECT_EQ(Local(4), 1);
    // Switched on again so that a second notice would show. Local 4 is 1 from the first one, and
    // the command leaves the judge alone.
    judge.SetEnabled(true);
    BattleScriptCommands::NotifyHostWhenEnemiesDown(context);
    EXPECT_TRUE(judge.IsEnabled()) << "told once";
}

TEST_F(BattleMemberCommandsTest, TheTableCarriesTheMemberLineUpAndConditionCommands) {
    // The table is filled by this call. Scripts name commands by text, so the check uses the
    // literal names: a renamed entry would fail here.
    BattleScriptCommands::Register();
    const auto& table = game::EventCommands::Table();
    for (const char* name : {"SpawnBattleMember01", "RemoveListedMembersFromBattle", "CurePartyConditionList",
                             "RestorePartyBattleState", "ReplaceDisabledMembers",
                             "ChangeEnemyFormation515Hidden", "NotifyHostWhenEnemiesDown"})
        EXPECT_TRUE(table.contains(name)) << name;
}

}  // namespace member_commands_test

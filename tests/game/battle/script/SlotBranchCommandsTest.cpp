// The slot commands that branch, test the battle and keep the slot's books, run in a slot context of the
// sample battle (the party and formation 1's two Mire Rats) against a fake of the enemy behaviour.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/ai/EnemyAiController.h"
#include "game/battle/ai/EnemyBehaviourBase.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/battle/script/SlotBookkeepingCommands.h"
#include "game/battle/script/SlotCommandTable.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/event/interpreter/ScriptProgram.h"
#include "game/event/interpreter/SlotScriptContext.h"
#include "game/event/manager/EventManager.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/script/ScriptException.h"

namespace {

using master_test::PutRecord;

// The behaviour interface answering what the test sets.
class SlotTestBehaviour final : public game::EnemyBehaviourBase {
public:
    // The events and orders below are empty because the commands under test only read the
    // behaviour; what they do shows in the context, the units or the battle.
    void Act() override {}
    void ActAlt() override {}
    void OnHitA(const UnitList&, game::BattleUnit*, const game::MasterRecord*,
                const game::MasterRecord*) override {}
    void OnHitB(const UnitList&, game::BattleUnit*, const game::MasterRecord*,
                const game::MasterRecord*) override {}
    void OnResult(const UnitList&, game::BattleUnit*, const game::MasterRecord*,
                  const game::MasterRecord*) override {}
    void OnOutcome(const UnitList&, const game::MasterRecord*, const game::MasterRecord*) override {}
    void OnNotice() override {}

    // The request gates a test can open one at a time. The ones answering a fixed false stay shut
    // in all tests here.
    bool IsTurnPending() override { return turn; }
    bool IsCounterPending() override { return counter; }
    bool IsTriggerPending() override { return false; }
    bool IsPendingD() override { return false; }
    bool IsPendingE() override { return false; }
    bool IsPendingF() override { return pendingF; }
    bool IsChoicePending() override { return choice; }
    void SetPendingD(bool) override {}
    void ClearTriggers() override {}
    bool IsChoiceLocked() override { return false; }
    bool HasActionStarted() override { return false; }
    bool HasActionFinished() override { return false; }
    void SetActionStarted(bool) override {}
    void SetActionFinished(bool) override {}
    void UseCommandOn(std::int32_t, const UnitList*, const std::vector<std::int32_t>*) override {}
    void ChooseCommand(std::int32_t, const UnitList*) override {}
    void ChooseTriggerCommand(std::int32_t, const UnitList*) override {}
    void ChooseCommandD(std::int32_t, const UnitList*) override {}
    void ChooseTimedCommand(std::int32_t) override {}
    void AddCommand(std::int32_t) override {}
    void StartCommands(std::int32_t, game::BattleUnit*) override {}
    std::int32_t GetTurnNumber() override { return 0; }
    void ResetPhase(std::int32_t) override {}
    game::BattleUnit* GetDefaultTarget() override { return nullptr; }
    game::BattleUnit* GetSecondTarget() override { return nullptr; }
    bool IsCounterSpecial() override { return special; }
    std::int32_t GetReactionValueA() override { return valueA; }
    std::int32_t GetReactionValueB() override { return valueB; }
    std::int32_t GetReactionValueC() override { return valueC; }
    std::int32_t GetReactionCode() override { return code; }
    std::vector<std::int32_t> GetReactionIdList() override { return ids; }

    // Everything starts closed or zero, so a test sets just the gate or value its command should
    // react to.
    bool turn = false, counter = false, pendingF = false, choice = false, special = false;
    std::int32_t valueA = 0, valueB = 0, valueC = 0, code = 0;
    std::vector<std::int32_t> ids;
};

// One slot instruction as the script files write it.
std::string Op(const std::string& command, const std::string& ints = "", const std::string& floats = "",
               const std::string& texts = "") {
    // Doubled braces come out as single ones in the JSON. The operand strings are pasted in as
    // they are, so a text has to bring its own quotes, as in R"("<=")", and several operands their
    // own commas.
    return fmt::format(
        R"({{"Command": "{}", "ContextKind": 0, "Operands": {{"Ints": [{}], "Floats": [{}], "Texts": [{}]}}}})",
        command, ints, floats, texts);
}

// Where a one-command test ended: the instruction after the command (it fell through) or the one after the
// label at instruction 2 (it jumped to 2).
constexpr std::int32_t kFellThrough = 1;
// A jump goes on behind its target: from 2 the script reaches the end at 3 and stops there.
// Falling through stops at the end at 1, so the two outcomes can't be confused.
constexpr std::int32_t kJumped = 3;

// Binds the first rat to the fake behaviour and gives it a slot context of its own. A test sets up
// units, records and behaviour, then runs a command through Outcome, or a longer program through
// Load and Run.
class SlotBranchCommandsTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        TimeSystemTest::SetUp();
        events = eng::GameObject::Create("Events")->AddComponent<game::EventManager>();
        // The bridge is where the host signal commands leave their counts, which the last test
        // reads back.
        events->SetBattleScriptHost(&Battle().GetScriptBridge());
        game::SlotCommandTable::Register();
        behaviour = std::make_shared<SlotTestBehaviour>();
        ASSERT_EQ(foes.size(), 2u);
        foe = foes[0].get();
        other = foes[1].get();
        Bind(*foe, behaviour);
        // Contexts count from 0 and unit slots from 1, hence the minus one: the foe on slot 1 gets
        // context 0.
        context = std::make_unique<game::SlotScriptContext>(foe->GetSlotIndex() - 1);
    }
    void TearDown() override {
        // Several tests refill the roster with their own choice of units, and the battle manager
        // is a singleton, so the roster is emptied here before the base fixture winds down.
        Battle().GetRoster().Clear();
        TimeSystemTest::TearDown();
    }

    // Init comes first and gives the controller its unit and roster; SetBehaviour then puts the
    // fake in place. The unit owns the controller, while the test keeps a shared hold on the
    // behaviour to change its answers later.
    static void Bind(game::BattleUnit& unit, std::shared_ptr<game::AiBehaviourBase> ai) {
        auto controller = std::make_unique<game::EnemyAiController>();
        controller->Init(&unit, &game::BattleManager::Instance().GetRoster());
        controller->SetBehaviour(std::move(ai), false, 0);
        unit.SetController(std::move(controller));
    }

    // Each instruction is followed by a comma and the closing End by none, which keeps the JSON
    // valid even for an empty list. The context is cleared before the new program goes in and
    // resumed after it, so one test can load many programs in turn.
    void Load(const std::vector<std::string>& instructions) {
        std::string text = R"({"Instructions": [)";
        for (const std::string& instruction : instructions)
            text += instruction + ",";
        text += Op("End") + "]}";
        context->Clear(false);
        context->Load(game::ScriptProgram::Parse(text, "test").Instructions);
        context->Resume();
    }
    // Runs the command once, followed by an end, a label at 2 and another end; answers where it ended.
    std::int32_t Outcome(const std::string& instruction) {
        // With the End that Load appends the program has four instructions, 0 to 3. The Nop at 2
        // is the label the commands aim at, which is why nearly all their operands name 2 as the
        // target.
        Load({instruction, Op("End"), Op("Nop")});
        context->Run(0);
        return context->GetPc();
    }
    // The script error the command stops with; empty when it runs through.
    std::string ErrorOf(const std::string& instruction) {
        // A command that runs through gives an empty text, in which no search finds anything, so
        // the tests that look for a word in the error also fail when no error was raised.
        try {
            Outcome(instruction);
        } catch (const std::exception& error) {
            return error.what();
        }
        return {};
    }

    // Field 0 is the record's id and field 1 its condition id. The tests give the two different
    // numbers, because some commands take the one and some the other.
    const game::ConditionRecord* Condition(std::int32_t record, std::int32_t conditionId) {
        PutRecord<game::ConditionRecord>({{0, record}, {1, conditionId}});
        return game::RecordLookup::Find<game::ConditionRecord>(record);
    }

    game::EventManager* events = nullptr;
    std::shared_ptr<SlotTestBehaviour> behaviour;
    game::EnemyBattleUnit* foe = nullptr;
    game::EnemyBattleUnit* other = nullptr;
    std::unique_ptr<game::SlotScriptContext> context;
};

// --- the jump ---------------------------------------------------------------------------------------------

TEST_F(SlotBranchCommandsTest, AJumpOutsideTheProgramFallsThroughAndOneToTheLastIndexRunsPastTheEnd) {
    // The program's indexes are 0 to 3: 2 is taken, while 40 and -1 are refused without an error
    // and the script goes on to the end at 1.
    EXPECT_EQ(Outcome(Op("Goto", "2")), kJumped);
    EXPECT_EQ(Outcome(Op("Goto", "40")), kFellThrough) << "a refused jump is silent";
    EXPECT_EQ(Outcome(Op("Goto", "-1")), kFellThrough);
    // The last instruction is the end at 3: a jump there goes on past it.
    EXPECT_NE(ErrorOf(Op("Goto", "3")).find("past its last instruction"), std::string::npos);
}

// --- the behaviour's requests and reaction code -----------------------------------------------------------

TEST_F(SlotBranchCommandsTest, TheRequestBranchesFollowTheirGates) {
    struct Case {
        const char* name;
        std::string instruction;
        bool turn, counter, pendingF, choice;
        std::int32_t ended;
    };
    // Each row opens only the gates it names. The negative rows open a different gate instead of
    // none, so a command that accepted the wrong request would jump and be caught; the plain code
    // test has all gates shut because it asks for no request.
    const Case cases[] = {
        {"turn", Op("JumpIfRequest", "0, 2"), true, false, false, false, kJumped},
        {"no turn", Op("JumpIfRequest", "0, 2"), false, true, false, false, kFellThrough},
        {"counter", Op("JumpIfRequest", "1, 2"), false, true, false, false, kJumped},
        {"F", Op("JumpIfRequestF", "2"), false, false, true, false, kJumped},
        {"no F", Op("JumpIfRequestF", "2"), true, true, false, true, kFellThrough},
        {"code", Op("JumpIfCode", "7, 2"), false, false, false, false, kJumped},
        {"code on counter", Op("JumpIfCodeOnRequestB", "7, 2"), false, true, false, false, kJumped},
        {"code without counter", Op("JumpIfCodeOnRequestB", "7, 2"), true, false, false, true, kFellThrough},
        {"code on choice", Op("JumpIfCodeOnRequestG", "7, 2"), false, false, false, true, kJumped},
        {"other code", Op("JumpIfCodeOnRequestG", "8, 2"), false, false, false, true, kFellThrough},
    };
    // One code serves all rows: 7 matches, and the row with 8 shows that an open choice gate alone
    // is not enough.
    behaviour->code = 7;
    for (const Case& c : cases) {
        behaviour->turn = c.turn;
        behaviour->counter = c.counter;
        behaviour->pendingF = c.pendingF;
        behaviour->choice = c.choice;
        EXPECT_EQ(Outcome(c.instruction), c.ended) << c.name;
    }
    // A foe without HP answers no code.
    foe->GetParameters()->SetCurrentHp(0);
    // The behaviour still answers 7 here, so it is the foe's HP of 0 that keeps the branch from
    // jumping.
    EXPECT_EQ(Outcome(Op("JumpIfCode", "7, 2")), kFellThrough);
}

TEST_F(SlotBranchCommandsTest, AModeOutOfRangeStopsTheScriptNamingTheContextAndTheOperand) {
    // Modes 0 and 1 are accepted elsewhere in these tests, so 2 is the first one out of range. The
    // 41 is only the jump target, and looking for it proves that the message lists the operands as
    // well.
    const std::string error = ErrorOf(Op("JumpIfRequest", "2, 41"));
    EXPECT_NE(error.find(fmt::format("context {}", context->Index)), std::string::npos) << error;
    EXPECT_NE(error.find("41"), std::string::npos) << error;
    // The lower and upper ends differ by command: the side test refuses mode 3, and the unit count
    // refuses mode 0, which other commands read as the foe itself.
    EXPECT_NE(ErrorOf(Op("JumpIfSideHasCondition", "3, 51, 1, 2")).find("mode 3,"), std::string::npos);
    EXPECT_NE(ErrorOf(Op("JumpIfUnitCountCompares", "0, 1, 2", "", R"("==")")).find("mode 0,"),
              std::string::npos);
    // A missing operand is an index error.
    EXPECT_THROW(Outcome(Op("JumpIfRequest", "0")), eng::IndexOutOfRangeException);
}

// --- the foe's own values
// -----------------------------------------------------------------------------------

TEST_F(SlotBranchCommandsTest, TheValueComparisonsUseTheOperatorTable) {
    game::BattleUnitStatus& status = *foe->GetParameters();
    status.SetCurrentHp(30);
    // The foe's HP stands on the left of the operator: 30 <= 30 jumps, 30 <= 29 does not.
    EXPECT_EQ(Outcome(Op("JumpIfHpCompare", "30, 2", "", R"("<=")")), kJumped) << "equality";
    EXPECT_EQ(Outcome(Op("JumpIfHpCompare", "29, 2", "", R"("<=")")), kFellThrough);
    // The sample decides the foe's MP, so the expected outcome is worked out from the current
    // value instead of being fixed.
    EXPECT_EQ(Outcome(Op("JumpIfMpCompare", "1, 2", "", R"("<")")),
              status.GetCurrentMp() < 1 ? kJumped : kFellThrough);
    // An operator missing from the table is an error, not a comparison that fails quietly.
    EXPECT_THROW(Outcome(Op("JumpIfHpCompare", "30, 2", "", R"("~")")), eng::KeyNotFoundException);

    // The pair of commands must be exact opposites: with the value at 4, asking for 4 jumps only
    // in the first, and asking for 5 jumps in the Unless form.
    status.SetStatusValueC(4);
    EXPECT_EQ(Outcome(Op("JumpIfScriptValue", "4, 2")), kJumped);
    EXPECT_EQ(Outcome(Op("JumpUnlessScriptValue", "4, 2")), kFellThrough);
    EXPECT_EQ(Outcome(Op("JumpUnlessScriptValue", "5, 2")), kJumped);

    // The script values' array: a negative index reads entry 0, index 15 is outside.
    status.SetScriptValue(0, 9);
    // Index -3 is read as 0, where the 9 was just stored, so 9 == 9 jumps. The upper end is not
    // pulled in the same way and throws.
    EXPECT_EQ(Outcome(Op("JumpIfScriptValueCompares", "-3, 9, 2", "", R"("==")")), kJumped);
    EXPECT_THROW(Outcome(Op("JumpIfScriptValueCompares", "15, 9, 2", "", R"("==")")),
                 eng::IndexOutOfRangeException);
}

TEST_F(SlotBranchCommandsTest, TheConditionBranchesReadTheRightUnitAndForm) {
    // Record 951 carries condition 51. The branches on a single unit are given 951 and the side
    // tests 51, so swapping record id and condition id in a command would change these outcomes.
    const game::ConditionRecord* poison = Condition(951, 51);
    game::BattleUnit& member = *party[1];
    member.GetParameters()->Conditions().push_back(poison);
    // Party slot 2 is the second member; four operands test presence, a fifth of 0 absence.
    EXPECT_EQ(Outcome(Op("JumpIfUnitHasCondition", "1, 2, 951, 2")), kJumped);
    // The same unit and condition as before, with the fifth operand turning the question round:
    // the second member has it, so the absence test falls through, while the first member lacks it
    // and jumps.
    EXPECT_EQ(Outcome(Op("JumpIfUnitHasCondition", "1, 2, 951, 2, 0")), kFellThrough);
    EXPECT_EQ(Outcome(Op("JumpIfUnitHasCondition", "1, 1, 951, 2, 0")), kJumped);
    EXPECT_EQ(Outcome(Op("JumpIfUnitHasCondition", "0, 0, 951, 2")), kFellThrough) << "the foe's own";
    // Mode 2 looks among the foes and slot 9 holds none: the command throws instead of treating
    // the missing unit as one without the condition.
    EXPECT_THROW(Outcome(Op("JumpIfUnitHasCondition", "2, 9, 951, 2")), eng::NullReferenceException);
    // With 3 as the first operand it is the second one, 8, that the error reports as the mode.
    EXPECT_NE(ErrorOf(Op("JumpIfUnitHasCondition", "3, 8, 951, 2")).find("mode 8,"), std::string::npos);

    // Side tests walk the side's units in order: with Ints 2 = 0 the first member lacking poison decides.
    EXPECT_EQ(Outcome(Op("JumpIfSideHasCondition", "1, 51, 0, 2")), kJumped);
    // Asking for presence, one afflicted member is enough, though the first member in the walk
    // lacks the condition. The foes' side, mode 2, has nobody with it yet and falls through.
    EXPECT_EQ(Outcome(Op("JumpIfSideHasCondition", "1, 51, 1, 2")), kJumped);
    EXPECT_EQ(Outcome(Op("JumpIfSideHasCondition", "2, 51, 1, 2")), kFellThrough);
    // This one takes the record's id: 951 is on the second member, and 952 is on nobody.
    EXPECT_EQ(Outcome(Op("JumpIfNoPartyMemberHasCondition", "951, 2")), kFellThrough);
    EXPECT_EQ(Outcome(Op("JumpIfNoPartyMemberHasCondition", "952, 2")), kJumped);

    // From here the foe itself carries the condition. JumpIfHasCondition is given the record's id
    // and JumpIfLacksCondition the condition id, 51 for the one it has and 52 for one it doesn't.
    foe->GetParameters()->Conditions().push_back(poison);
    EXPECT_EQ(Outcome(Op("JumpIfHasCondition", "951, 2")), kJumped);
    EXPECT_EQ(Outcome(Op("JumpIfLacksCondition", "51, 2")), kFellThrough);
    EXPECT_EQ(Outcome(Op("JumpIfLacksCondition", "52, 2")), kJumped);
}

TEST_F(SlotBranchCommandsTest, KinAndTheOtherFoesAreFoundByMonsterAndSlot) {
    // Two Mire Rats: each has kin.
    EXPECT_EQ(Outcome(Op("JumpIfNoKin", "2")), kFellThrough);
    // With both foes of the same kind there is nobody to wait for, and an empty set of others
    // counts as settled.
    EXPECT_EQ(Outcome(Op("JumpIfOthersSettled", "2")), kJumped) << "no foe of another kind";
    // The other rat becomes a foe of another monster: our foe is alone of its kind.
    PutRecord<game::EnemyRecord>({{0, 77}});
    // The unit takes the status over, so the HP is set before the move; later changes go through
    // GetParameters.
    auto status = std::make_unique<game::BattleUnitStatus>();
    status->SetCurrentHp(10);
    game::EnemyBattleUnit stranger(game::RecordLookup::Find<game::EnemyRecord>(77), std::move(status));
    // The stranger takes over the other rat's slot, so only the monster differs from the earlier
    // setup. The roster is cleared before it is added, as two units would otherwise share the
    // slot.
    stranger.SetSlotIndex(other->GetSlotIndex());
    Battle().GetRoster().Clear();
    Battle().GetRoster().AddEnemyUnit(foe);
    Battle().GetRoster().AddEnemyUnit(&stranger);
    EXPECT_EQ(Outcome(Op("JumpIfNoKin", "2")), kJumped);
    EXPECT_EQ(Outcome(Op("JumpIfOthersSettled", "2")), kFellThrough) << "the stranger still stands";
    // Condition record 1 serves in these tests as being knocked out. The stranger keeps its 10 HP,
    // so the branch must go by the condition.
    stranger.GetParameters()->Conditions().push_back(game::RecordLookup::Find<game::ConditionRecord>(1));
    EXPECT_EQ(Outcome(Op("JumpIfOthersSettled", "2")), kJumped) << "knocked out";
}

TEST_F(SlotBranchCommandsTest, TheSlotAndPartyTestsReadTheBattle) {
    // The slot comes from the unit, not from a written number, so the test holds wherever the
    // formation places the foe; own + 1 is certain to be a different one.
    const std::int32_t own = foe->GetSlotIndex();
    EXPECT_EQ(Outcome(Op("JumpIfSlot", fmt::format("{}, 2", own))), kJumped);
    EXPECT_EQ(Outcome(Op("JumpIfOwnSlot", fmt::format("{}, 2", own + 1))), kFellThrough);
    const std::int32_t number = party[0]->GetCharacter()->GetCharacterId();
    EXPECT_EQ(Outcome(Op("JumpIfCharacterInParty", fmt::format("{}, 2", number))), kJumped);
    EXPECT_EQ(Outcome(Op("JumpIfCharacterInParty", "999, 2")), kFellThrough);

    // The party's standing count, once the turn gate is open; a count of 0 always jumps.
    EXPECT_EQ(Outcome(Op("JumpIfPartyStanding", "0, 2")), kFellThrough) << "no turn";
    // Opening the turn gate is the only change between the two runs with a count of 0, which shows
    // that the gate is asked before the count.
    behaviour->turn = true;
    EXPECT_EQ(Outcome(Op("JumpIfPartyStanding", "0, 2")), kJumped);
    // The count is a minimum: with everybody standing the full party size jumps, and with one
    // member out the same number falls through.
    const std::string all = fmt::format("{}, 2", party.size());
    EXPECT_EQ(Outcome(Op("JumpIfPartyStanding", all)), kJumped);
    party[0]->GetParameters()->Conditions().push_back(game::RecordLookup::Find<game::ConditionRecord>(1));
    EXPECT_EQ(Outcome(Op("JumpIfPartyStanding", all)), kFellThrough);
    // The counted units with an operator: "-" jumps only when the difference is exactly 1.
    const std::int32_t standing = static_cast<std::int32_t>(party.size()) - 1;
    // For a party of four, three still stand: 3 - 2 is 1 and jumps, 3 - 1 is 2 and falls through.
    // A plain "greater than" would jump in both.
    EXPECT_EQ(Outcome(Op("JumpIfUnitCountCompares", fmt::format("1, {}, 2", standing - 1), "", R"("-")")),
              kJumped);
    EXPECT_EQ(Outcome(Op("JumpIfUnitCountCompares", fmt::format("1, {}, 2", standing - 2), "", R"("-")")),
              kFellThrough);
    EXPECT_EQ(Outcome(Op("JumpIfUnitOutState", "1, 1, 2, 2")), kJumped) << "the first member is out";
    EXPECT_EQ(Outcome(Op("JumpIfUnitOutState", "1, 2, 2, 2")), kFellThrough);
}

// --- the battle tests -------------------------------------------------------------------------------------

TEST_F(SlotBranchCommandsTest, OthersStandByWhenNoOtherFoeCanStillAct) {
    // The other rat stands and has nothing queued: it may still act.
    EXPECT_EQ(Outcome(Op("JumpIfOthersStandBy", "2")), kFellThrough);
    // With an action queued whose effect set begins with effect 16 it stands by; another action keeps it in.
    PutRecord<game::EffectSetRecord>({{0, 71}, {1, 16}});
    // Field 1 of an effect set is its first effect, and field 29 of a command names the set:
    // command 171 leads to effect 16, command 172 to effect 7.
    PutRecord<game::EffectSetRecord>({{0, 72}, {1, 7}});
    PutRecord<game::AbilityRecord>({{0, 171}, {29, 71}});
    PutRecord<game::AbilityRecord>({{0, 172}, {29, 72}});
    // The same foe queues each command in turn, so the first effect is the only thing that differs
    // between the two passes.
    for (const auto& [command, ended] : {std::pair{171, kJumped}, std::pair{172, kFellThrough}}) {
        const game::BattleAction::CommandList commands{
            game::RecordLookup::Find<game::AbilityRecord>(command)};
        Battle().GetActionQueue().Enqueue(std::make_shared<game::BattleAction>(
            other, game::BattleAction::UnitList{}, nullptr, &commands, 0, 0, 0, 0, 1, false));
        EXPECT_EQ(Outcome(Op("JumpIfOthersStandBy", "2")), ended) << command;
        // The queued action is taken back before the next pass; otherwise the first command would
        // still be waiting when the second one is judged.
        Battle().GetActionQueue().CancelActionsOf(other, false);
    }
    // Knocked out, it cannot.
    other->GetParameters()->Conditions().push_back(game::RecordLookup::Find<game::ConditionRecord>(1));
    // Nothing is queued for the other rat any more, so the jump can come only from its condition.
    EXPECT_EQ(Outcome(Op("JumpIfOthersStandBy", "2")), kJumped);
    // Alone on the field.
    Battle().GetRoster().Clear();
    // Clearing the roster removes the knocked-out rat too, leaving no other foe to look at.
    Battle().GetRoster().AddEnemyUnit(foe);
    EXPECT_EQ(Outcome(Op("JumpIfOthersStandBy", "2")), kJumped);
}

TEST_F(SlotBranchCommandsTest, ParameterAtMostJumpsAtTheLimitAndFallsBackOnSlot6) {
    // Parameter record 901 names kind 2, the current HP.
    PutRecord<game::Table62Record>({{0, 901}, {1, 2}});
    foe->GetParameters()->SetCurrentHp(12);
    // The limit itself counts: HP 12 against 12 jumps, against 11 it does not.
    EXPECT_EQ(Outcome(Op("JumpIfParameterAtMost", "0, 0, 901, 12, 2")), kJumped);
    EXPECT_EQ(Outcome(Op("JumpIfParameterAtMost", "0, 0, 901, 11, 2")), kFellThrough);
    // An empty foe slot reads slot 6, after a log line; with nobody there either it falls through.
    EXPECT_EQ(Outcome(Op("JumpIfParameterAtMost", "2, 8, 901, 12, 2")), kFellThrough);
    // Moving the other rat to slot 6 gives the fallback somebody to read. Its HP of 5 meets the
    // limit of 5, so asking for the empty slot 8 now jumps.
    other->SetSlotIndex(6);
    other->GetParameters()->SetCurrentHp(5);
    EXPECT_EQ(Outcome(Op("JumpIfParameterAtMost", "2, 8, 901, 5, 2")), kJumped);
    // A limit of 500 would be met by a low HP, so falling through here comes from there being no
    // unit to measure.
    EXPECT_EQ(Outcome(Op("JumpIfParameterAtMost", "1, 8, 901, 500, 2")), kFellThrough)
        << "nobody on party slot 8";
}

TEST_F(SlotBranchCommandsTest, TheBattleTimeTestJumpsOnceAndFreezesTheClock) {
    game::BattleManager& battle = Battle();
    behaviour->turn = true;
    // The clock has to be running before time is added, since a frozen one ignores it. Three
    // seconds are past the 2.5 asked for, and the jump then sets the clock back to 0 and freezes
    // it.
    battle.SetClockFrozen(false);
    battle.AddBattleTime(3.0f, false);
    EXPECT_EQ(Outcome(Op("JumpIfBattleTimeReached", "2", "2.5")), kJumped);
    EXPECT_TRUE(battle.IsClockFrozen());
    EXPECT_EQ(battle.GetBattleClock(), 0.0f);
    battle.AddBattleTime(3.0f, true);
    EXPECT_EQ(Outcome(Op("JumpIfBattleTimeReached", "2", "2.5")), kFellThrough)
        << "the frozen clock stays at 0";
    // Releasing the clock arms the test again: it counts from 0 to 3 and the same command jumps a
    // second time.
    battle.SetClockFrozen(false);
    battle.AddBattleTime(3.0f, true);
    EXPECT_EQ(Outcome(Op("JumpIfBattleTimeReached", "2", "2.5")), kJumped);
    // The clock is released and filled to 3 once more, so the turn gate is all that holds the
    // branch back.
    behaviour->turn = false;
    battle.SetClockFrozen(false);
    battle.AddBattleTime(3.0f, true);
    EXPECT_EQ(Outcome(Op("JumpIfBattleTimeReached", "2", "2.5")), kFellThrough) << "only on the foe's turn";
}

TEST_F(SlotBranchCommandsTest, TheReactionTestsCompareTheBehavioursValues) {
    // Three different values, so a command that read its neighbour's would give the wrong outcome.
    behaviour->valueA = 140;
    behaviour->valueB = 2;
    behaviour->valueC = 3;
    behaviour->ids = {4, 9};
    EXPECT_EQ(Outcome(Op("JumpIfReactionValueA", "140, 2")), kJumped);
    EXPECT_EQ(Outcome(Op("JumpIfReactionValueB", "3, 2")), kFellThrough);
    EXPECT_EQ(Outcome(Op("JumpIfReactionValueC", "3, 2")), kJumped);
    // Value D has no counterpart among the fake's answers: it comes from elsewhere, and is 0 as
    // long as no item has hit the foe.
    EXPECT_EQ(Outcome(Op("JumpIfReactionValueD", "0, 2")), kJumped) << "no item hit the foe";
    EXPECT_EQ(Outcome(Op("JumpIfReactionIdListed", "9, 2")), kJumped);
    EXPECT_EQ(Outcome(Op("JumpIfReactionIdListed", "5, 2")), kFellThrough);
    // Both flags are needed. The special one is set first and alone, to show that it counts for
    // nothing until a counter is requested.
    behaviour->special = true;
    EXPECT_EQ(Outcome(Op("JumpIfCounterSpecial", "2")), kFellThrough) << "no counter request";
    behaviour->counter = true;
    EXPECT_EQ(Outcome(Op("JumpIfCounterSpecial", "2")), kJumped);
    // No unit has a counterpart: only an empty slot matches it.
    EXPECT_EQ(Outcome(Op("JumpIfCounterpartIs", "1, 8, 2")), kJumped);
    // Party slot 1 holds a unit, and a foe without a counterpart does not match it, whereas the
    // empty slot 8 before it did.
    EXPECT_EQ(Outcome(Op("JumpIfCounterpartIs", "1, 1, 2")), kFellThrough);
}

// --- bookkeeping ------------------------------------------------------------------------------------------

TEST_F(SlotBranchCommandsTest, PushAfflictedAwayMovesTheAfflictedEachFrameAndKnocksOutPastTheEdge) {
    const game::ConditionRecord* afflicted = Condition(903, game::SlotRepeatOperations::kAfflictedCondition);
    // Two afflicted members, one stopping at exactly -100 and one going past it; the third is left alone.
    std::vector<eng::GameObject*> views;
    // The starting places are chosen for three pushes of 10: -70 ends at -100, exactly on the
    // edge, and -60 ends at -90. The members from the third on also start at -60 but carry no
    // condition, so they must still be there at the end.
    for (std::size_t i = 0; i < party.size(); ++i) {
        views.push_back(eng::GameObject::Create(fmt::format("member {}", i)));
        views.back()->transform()->set_localPosition(eng::Vector3(i == 0 ? -70.0f : -60.0f, 0.0f, 0.0f));
        party[i]->SetView(eng::Ref<eng::Object>(static_cast<eng::Object*>(views.back())));
        if (i < 2)
            party[i]->GetParameters()->Conditions().push_back(afflicted);
    }
    // 0: arm the counter (exit 5); 1: push 10 a frame, repeating itself (2 - 1), leaving for 5.
    Load({Op("RunNamedCommand", "3, 5", "", R"("RepeatIfAfflicted")"),
          Op("RunNamedCommand", "10, 5, 2", "", R"("PushAfflictedAway")"), Op("End"), Op("End"), Op("End"),
          Op("Nop")});
    // Each Run plays one frame's worth of the script. The cap of 10 only keeps a loop that never
    // leaves from hanging the test; the check on three frames tells the two apart.
    int frames = 0;
    while (frames < 10) {
        context->Run(0);
        ++frames;
        if (!context->IsRunnable())
            break;
    }
    // The counter is armed with 3 in the same frame as the first push, so arming costs no frame of
    // its own.
    EXPECT_EQ(frames, 3) << "three pushes, one a frame";
    EXPECT_EQ(context->GetPc(), 6) << "the exit's label, then the final end";
    EXPECT_FLOAT_EQ(views[0]->transform()->localPosition().x, -100.0f);
    EXPECT_FLOAT_EQ(views[1]->transform()->localPosition().x, -90.0f);
    if (views.size() > 2)
        EXPECT_FLOAT_EQ(views[2]->transform()->localPosition().x, -60.0f);
    // Reads the condition id in field 1, not the record's own id, and steps over null entries in
    // the list.
    auto knockedOut = [](const game::BattleUnit& unit) {
        for (const auto* record : unit.GetParameters()->Conditions())
            if (record != nullptr && record->GetInt(1) == game::SlotRepeatOperations::kKnockedOutCondition)
                return true;
        return false;
    };
    EXPECT_FALSE(knockedOut(*party[0])) << "exactly -100 is not past the edge";
    EXPECT_FALSE(knockedOut(*party[1]));

    // Without an afflicted member the loop is left at once.
    for (auto& member : party)
        member->GetParameters()->Conditions().clear();
    // Now the exit has to be taken by the arming command itself: from the label at 5 the script
    // goes on to the end at 6, with no push in between.
    Load({Op("RunNamedCommand", "3, 5", "", R"("RepeatIfAfflicted")"), Op("End"), Op("End"), Op("End"),
          Op("End"), Op("Nop")});
    context->Run(0);
    EXPECT_EQ(context->GetPc(), 6);
    for (eng::GameObject* view : views)
        eng::Object::Destroy(view);
}

TEST_F(SlotBranchCommandsTest, APushPastTheEdgeKnocksTheMemberOut) {
    party[0]->GetParameters()->Conditions().push_back(
        Condition(903, game::SlotRepeatOperations::kAfflictedCondition));
    // One push takes the member from -95 to -105, past the edge at -100 that the test before only
    // touched.
    eng::GameObject* view = eng::GameObject::Create("member");
    view->transform()->set_localPosition(eng::Vector3(-95.0f, 0.0f, 0.0f));
    party[0]->SetView(eng::Ref<eng::Object>(static_cast<eng::Object*>(view)));
    // Sets by hand what RepeatIfAfflicted would arm, leaving a single push. The operands are the
    // push of 10, the exit at 2 and the repeat at 1.
    context->RepeatCounter = 1;
    Outcome(Op("RunNamedCommand", "10, 2, 1", "", R"("PushAfflictedAway")"));
    EXPECT_EQ(context->GetPc(), kJumped) << "the counter ran out: on at the exit";
    const auto& conditions = party[0]->GetParameters()->Conditions();
    ASSERT_FALSE(conditions.empty());
    // The knock-out is added behind the condition the member already had, so it is the last entry.
    EXPECT_EQ(conditions.back()->GetInt(1), game::SlotRepeatOperations::kKnockedOutCondition);
    eng::Object::Destroy(view);
}

TEST_F(SlotBranchCommandsTest, CountActionCommandCountsTheCounterRequestsHits) {
    // The two commands differ only in field 3, which is 1 for 61 and 0 for 62; that is what
    // separates the two counters below.
    PutRecord<game::AbilityRecord>({{0, 61}, {3, 1}});
    PutRecord<game::AbilityRecord>({{0, 62}, {3, 0}});
    game::BattleUnitStatus& status = *foe->GetParameters();
    const std::string count = Op("RunNamedCommand", "", "", R"("CountActionCommand")");
    // Value A names the command that hit. With no counter request open, the first run must leave
    // the counts untouched.
    behaviour->valueA = 61;
    Outcome(count);
    EXPECT_EQ(status.GetScriptValue(2), 0) << "no counter request";
    behaviour->counter = true;
    Outcome(count);
    behaviour->valueA = 62;
    Outcome(count);
    // Script value 2 counts both hits, 61 and 62. Script value 3 counts only 61, the one with 1 in
    // field 3.
    EXPECT_EQ(status.GetScriptValue(2), 2);
    EXPECT_EQ(status.GetScriptValue(3), 1);
    // An id without a record stops the script with an error that names it, so nothing is counted
    // and value 2 is still 2 afterwards.
    behaviour->valueA = 63;
    EXPECT_NE(ErrorOf(count).find("63"), std::string::npos) << "a command the table lacks";
    Outcome(Op("RunNamedCommand", "", "", R"("Unknown")"));
    EXPECT_EQ(status.GetScriptValue(2), 2) << "another selector does nothing";
}

TEST_F(SlotBranchCommandsTest, TheBookkeepingCommandsKeepKeysParametersAndSignals) {
    // A key is stored beforehand so that the clearing has something to remove.
    context->ReactionKeys[10] = {"a"};
    // All the commands run in one pass. The signals are sent an unequal number of times, one A and
    // two B, so mixed-up counters would show, and the message command comes after the clearing and
    // meets no keys.
    Load({Op("SetAfterActionKeys", "", "", R"("x", "y")"), Op("ClearReactionKeys"), Op("HostSignalA"),
          Op("HostSignalB"), Op("HostSignalB"), Op("ShowPendingReactionMessages")});
    context->Run(0);
    EXPECT_TRUE(context->IsEnded());
    EXPECT_EQ(context->AfterActionKeys, (std::vector<std::string>{"x", "y"}));
    EXPECT_TRUE(context->ReactionKeys.empty());
    EXPECT_EQ(Battle().GetScriptBridge().GetSignalACount(), 1);
    EXPECT_EQ(Battle().GetScriptBridge().GetSignalBCount(), 2);

    PutRecord<game::Table62Record>({{0, 902}, {1, 2}});
    // Record 902 names kind 2, the current HP, and the amount is added with its sign: 10 + (-4)
    // leaves 6.
    foe->GetParameters()->SetCurrentHp(10);
    Outcome(Op("AddToOwnParameter", "902, -4"));
    EXPECT_EQ(foe->GetParameters()->GetCurrentHp(), 6);
    // Without the amount the command throws, as the branches do when an operand is missing.
    EXPECT_THROW(Outcome(Op("AddToOwnParameter", "902")), eng::IndexOutOfRangeException);
}

}  // namespace

#include "game/event/interpreter/ScriptContext.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "game/event/interpreter/ScriptCommandTables.h"
#include "game/state/script/ScriptException.h"

namespace game {

namespace {

double FixedNow() {
    return static_cast<double>(eng::Time::fixedTime());
}

}  // namespace

ScriptContext::ScriptContext() {
    // Constructors cannot reach an override: each subclass resets its own fields in its constructor.
    ScriptContext::ResetRuntime();
}

void ScriptContext::Resume() {
    State.SetValue(ScriptRunStateValue::kRunnable);
}

void ScriptContext::Clear(bool /*error*/) {
    Current = nullptr;
    Program.reset();
    State.SetValue(ScriptRunStateValue::kIdle);
}

const ScriptContext::DispatchTables& ScriptContext::CommandTables() const {
    static const DispatchTables tables{&BaseScriptCommands::Table()};
    return tables;
}

void ScriptContext::ResetRuntime() {
    Cursor.Pc = 0;
    Cursor.Frame = 0;
    Cursor.Range.reset();
    State.Reset();
    Pause.Reset();
    Timing.Clear();
    Program.reset();
    Current = nullptr;
    Registers.Clear();
}

ScriptContext::DispatchTables::DispatchTables(
    std::initializer_list<const EventScriptCommands::CommandTable*> tables) {
    if (tables.size() > tables_.size())
        throw eng::ArgumentException(fmt::format(
            "A context looks its commands up in at most {} tables, not {}", tables_.size(), tables.size()));
    for (const EventScriptCommands::CommandTable* table : tables)
        tables_[count_++] = table;
}

std::optional<std::int32_t> ScriptContext::Dispatch(const DispatchTables& tables) {
    // An instruction runs many times and the tables do not change once built: the handler found here is
    // kept on the instruction, and Run calls it while the tables' epoch stands.
    const HashedCommandName name(Current->Command);
    for (const EventScriptCommands::CommandTable* table : tables) {
        const auto found = table->find(name);
        if (found != table->end()) {
            Current->Kept = {&tables, found->second, ScriptCommandTable::Epoch()};
            return found->second(*this);
        }
    }
    return std::nullopt;
}

std::int64_t ScriptContext::Run(std::int64_t stepCounter) {
    State.SetValue(ScriptRunStateValue::kRunning);
    std::int32_t result = 0;
    std::int64_t steps = 0;
    // The fixed clock stands still while the contexts run (it moves between frames): every step of this
    // run starts and ends at the same time.
    const double now = FixedNow();
    const DispatchTables& tables = CommandTables();
    while (result == 0) {
        if (++steps > kMaxStepsPerFrame)
            throw ScriptException(fmt::format(
                "{} ran {} instructions in one frame without waiting, at instruction {}: a loop that never "
                "waits is stopped",
                ClassName(), kMaxStepsPerFrame, Cursor.Pc));
        ++Cursor.Frame;
        if (Current == nullptr) {
            if (!Program || Cursor.Pc < 0 || static_cast<std::size_t>(Cursor.Pc) >= Program->size())
                throw eng::IndexOutOfRangeException(
                    fmt::format("{} has no instruction {} to run (the program holds {})", ClassName(),
                                Cursor.Pc, Program ? Program->size() : 0));
            Current = &(*Program)[static_cast<std::size_t>(Cursor.Pc)];
        }
        ++stepCounter;
        Timing.Step = stepCounter;
        Timing.StartTime = now;
        Timing.EndTime = 0.0;
        Timing.Elapsed = 0.0;

        // The handler the instruction keeps is called from here: the dispatch's look-up runs only for an
        // instruction's first call (or after a table changed).
        const ScriptInstruction::KeptHandler& kept = Current->Kept;
        if (kept.tables == &tables && kept.epoch == ScriptCommandTable::Epoch()) [[likely]] {
            result = kept.handler(*this);
        } else {
            const std::optional<std::int32_t> answer = Dispatch(tables);
            if (!answer)
                ThrowNoHandler();
            result = *answer;
        }
        Timing.EndTime = now;
        Timing.Elapsed = Timing.EndTime - Timing.StartTime;
        // A command that stopped its own context (its owner stopped every script) leaves it stopped; one that
        // loaded a new program into it (a called event) hands over to that program from the next frame.
        if (IsIdle())
            return stepCounter;
        if (IsLoaded()) {
            State.SetValue(ScriptRunStateValue::kRunnable);
            return stepCounter;
        }

        if (result == 0) {
            Current = nullptr;
            if (!Cursor.Advance())
                throw ScriptException(fmt::format(
                    "The script ran past its last instruction ({}) without an end command", Cursor.Pc));
        }
        if (Pause.GetValue() == ScriptPauseValue::kOn)
            result = 3;
        if (result == 3)
            --Cursor.Frame;
    }
    State.SetValue(result == 2 ? ScriptRunStateValue::kEnded : ScriptRunStateValue::kRunnable);
    return stepCounter;
}

void ScriptContext::ThrowNoHandler() const {
    throw ScriptException(fmt::format("{} has no handler for the command '{}' at instruction {}", ClassName(),
                                      Current->Command, Cursor.Pc));
}

void ScriptContext::Load(std::shared_ptr<const ScriptInstructionList> program, std::int32_t pc,
                         std::int32_t min, std::int32_t max) {
    Program = std::move(program);
    Cursor.Reset(pc, min, max);
    State.SetValue(ScriptRunStateValue::kLoaded);
}

void ScriptContext::Load(std::shared_ptr<const ScriptInstructionList> program) {
    const auto last = program ? static_cast<std::int32_t>(program->size()) - 1 : -1;
    Load(std::move(program), 0, 0, last);
}

bool ScriptContext::FetchCurrent() {
    if (!Program || Cursor.Pc < 0 || static_cast<std::size_t>(Cursor.Pc) >= Program->size())
        throw eng::IndexOutOfRangeException(
            fmt::format("{} has no instruction {} to fetch", ClassName(), Cursor.Pc));
    Current = &(*Program)[static_cast<std::size_t>(Cursor.Pc)];
    return Current->ContextKind == Kind;
}

const std::string& ScriptContext::GetNextInstructionName() const {
    const std::int64_t next = static_cast<std::int64_t>(Cursor.Pc) + 1;
    if (!Program || next < 0 || static_cast<std::size_t>(next) >= Program->size())
        throw eng::IndexOutOfRangeException(
            fmt::format("{} has no instruction after {}", ClassName(), Cursor.Pc));
    return (*Program)[static_cast<std::size_t>(next)].Command;
}

void ScriptContext::ThrowNoInstruction() const {
    throw eng::NullReferenceException(fmt::format("{} has no current instruction", ClassName()));
}

}  // namespace game

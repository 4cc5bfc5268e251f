#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/event/interpreter/EventScriptCommands.h"
#include "game/event/interpreter/ScriptCursor.h"
#include "game/event/interpreter/ScriptProgram.h"
#include "game/event/interpreter/ScriptRegisters.h"
#include "game/event/interpreter/ScriptRunState.h"
#include "game/event/interpreter/ScriptTiming.h"

namespace game {

// One interpreter: a loaded program section, a cursor into it, work registers and a state. Run executes
// the program's commands within one frame until a command waits (1 or 3), ends the script (2) or the pause
// flag is seen; a completed command (0) moves on to the next instruction in the same frame, up to
// kMaxStepsPerFrame of them. A command's
// handler is looked up by name in the context's tables (CommandTables, the same tables on every call); a name
// no table holds is a ScriptException naming it. An instruction keeps the handler it found, so Run calls it
// straight from the instruction while the tables stand. Any exception leaves Run with the state still
// Running: the owner must stop, reset or reload the context. A command that clears its own context ends the
// run with the context Idle; one that loads a new program into it ends the run, the new program starting on
// the next frame. Run allocates nothing unless it throws. Main thread only.
class ScriptContext {
public:
    // Which sort of context this is.
    enum Kinds : std::int32_t { kSlotKind = 0, kMainKind = 1, kObjectKind = 2, kSpareKind = 3 };

    ScriptContext();
    virtual ~ScriptContext() = default;
    ScriptContext(const ScriptContext&) = delete;
    ScriptContext& operator=(const ScriptContext&) = delete;

    virtual void Resume();
    // Drops the program and current instruction and goes Idle. `error` tells a stop for an error or a
    // dangling script from a normal end; the base ignores it.
    virtual void Clear(bool error);
    // Cursor, state, pause, timing, program, current instruction and registers to their zero values.
    virtual void ResetRuntime();

    // Runs one frame; returns stepCounter increased by the number of handler calls made. A frame that would
    // run more than kMaxStepsPerFrame handlers without one waiting (a loop that never waits, which would hold
    // the game in that frame for ever) is a stopping ScriptException naming the context and the instruction.
    std::int64_t Run(std::int64_t stepCounter);
    // Far more instructions than a script runs in one frame; a loop's jump and test are two of them.
    static constexpr std::int64_t kMaxStepsPerFrame = 10000;
    // Takes the instruction list (shared, never copied) at pc with the range [min, max] and goes Loaded.
    void Load(std::shared_ptr<const ScriptInstructionList> program, std::int32_t pc, std::int32_t min,
              std::int32_t max);
    // A whole program from its first instruction.
    void Load(std::shared_ptr<const ScriptInstructionList> program);

    bool IsIdle() const { return State.GetValue() == ScriptRunStateValue::kIdle; }
    bool IsLoaded() const { return State.GetValue() == ScriptRunStateValue::kLoaded; }
    bool IsRunnable() const { return State.GetValue() == ScriptRunStateValue::kRunnable; }
    bool IsRunning() const { return State.GetValue() == ScriptRunStateValue::kRunning; }
    bool IsEnded() const { return State.GetValue() == ScriptRunStateValue::kEnded; }
    bool IsMain() const { return Kind == kMainKind; }

    // Fetches the instruction at the cursor; true when it is meant for this kind of context.
    bool FetchCurrent();
    // The command name of the instruction after the cursor; IndexOutOfRangeException past the end.
    const std::string& GetNextInstructionName() const;
    std::int32_t GetPc() const { return Cursor.Pc; }
    // True on the first call of the current command (and again on the call after one that answered 3).
    bool IsFirstFrame() const { return Cursor.Frame == 1; }
    // The current instruction's operands; NullReferenceException when none is fetched. Every command reads
    // them, so the look-up stays in the caller.
    const ScriptOperands& GetInstructionOperands() const {
        if (operandOverride_ != nullptr)
            return *operandOverride_;
        if (Current == nullptr) [[unlikely]]
            ThrowNoInstruction();
        return Current->Operands;
    }
    // While set (not null), the operands GetInstructionOperands answers instead of the instruction's: a
    // command that runs another command's handler with operands of its own hands them over this way, as
    // programs never change. The caller clears it before its operands go.
    void SetOperandOverride(const ScriptOperands* operands) { operandOverride_ = operands; }
    const ScriptInstruction* GetCurrent() const { return Current; }
    const std::shared_ptr<const ScriptInstructionList>& GetProgram() const { return Program; }

    std::int32_t GetInt(int n) const { return Registers.GetInt(n); }
    void SetInt(int n, std::int32_t value) { Registers.SetInt(n, value); }
    double GetFloat(int n) const { return Registers.GetFloat(n); }
    void SetFloat(int n, double value) { Registers.SetFloat(n, value); }
    const std::string& GetString(int n) const { return Registers.GetString(n); }
    void SetString(int n, std::string value) { Registers.SetString(n, std::move(value)); }
    eng::Ref<eng::Object> GetObject(int n) const { return Registers.GetObject(n); }
    void SetObject(int n, eng::Ref<eng::Object> value) { Registers.SetObject(n, value); }

    // Expires when the context is destroyed: a callback that outlives a command checks it before writing.
    std::weak_ptr<const void> GetLifetime() const { return lifetime_; }

    // The class name used in error texts.
    virtual const char* ClassName() const { return "ScriptContext"; }

    std::int32_t Kind = 0;
    std::int32_t Index = 0;
    ScriptCursor Cursor;
    ScriptRunState State;
    ScriptPauseFlag Pause;
    ScriptTiming Timing;
    ScriptRegisters Registers;

protected:
    // The tables a kind of context looks its commands up in, in order. Each kind keeps one for good (a
    // function's static): the instructions keep the handler they found for that object.
    class DispatchTables {
    public:
        DispatchTables(std::initializer_list<const EventScriptCommands::CommandTable*> tables);
        const EventScriptCommands::CommandTable* const* begin() const { return tables_.data(); }
        const EventScriptCommands::CommandTable* const* end() const { return tables_.data() + count_; }

    private:
        std::array<const EventScriptCommands::CommandTable*, 4> tables_{};
        std::size_t count_ = 0;
    };

    // The tables this kind of context looks its commands up in, in order: each kind answers the same tables
    // on every call (a function's static), as the instructions keep the handler they found there.
    virtual const DispatchTables& CommandTables() const;

    // The first table in `tables` holding the current command's name runs it.
    std::optional<std::int32_t> Dispatch(const DispatchTables& tables);

    std::shared_ptr<const ScriptInstructionList> Program;
    const ScriptInstruction* Current = nullptr;

private:
    [[noreturn]] void ThrowNoHandler() const;
    [[noreturn]] void ThrowNoInstruction() const;

    std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
    const ScriptOperands* operandOverride_ = nullptr;
};

// The context of the spare sort: only the base commands, and two numbers for its owner.
class SpareScriptContext : public ScriptContext {
public:
    SpareScriptContext() { Kind = kSpareKind; }
    const char* ClassName() const override { return "SpareScriptContext"; }

    std::int32_t GetValueA() const { return valueA_; }
    void SetValueA(std::int32_t value) { valueA_ = value; }
    std::int32_t GetValueB() const { return valueB_; }
    void SetValueB(std::int32_t value) { valueB_ = value; }

private:
    std::int32_t valueA_ = 0;
    std::int32_t valueB_ = 0;
};

}  // namespace game

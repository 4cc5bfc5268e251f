#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonMapping.h"
#include "game/event/interpreter/EventCommandFunc.h"
#include "game/event/interpreter/ScriptClipList.h"

namespace game {

class ScriptVariables;

// The four option flags of a main event script; any value but 0 means on.
struct ScriptOptions {
    std::int32_t Option0 = 0;
    std::int32_t Option1 = 0;
    std::int32_t Option2 = 0;
    std::int32_t Option3 = 0;

    bool IsOn(int number) const;
};

// An instruction's arguments: operand n of a kind is element n of its array. The accessors check the index:
// a missing operand is an IndexOutOfRangeException naming the kind and index.
struct ScriptOperands {
    std::vector<std::int32_t> Ints;
    std::vector<double> Floats;
    std::vector<std::string> Texts;

    std::int32_t Int(std::size_t n) const {
        if (n >= Ints.size()) [[unlikely]]
            ThrowMissing(n, Ints.size(), "integer");
        return Ints[n];
    }
    double Float(std::size_t n) const {
        if (n >= Floats.size()) [[unlikely]]
            ThrowMissing(n, Floats.size(), "float");
        return Floats[n];
    }
    const std::string& Text(std::size_t n) const {
        if (n >= Texts.size()) [[unlikely]]
            ThrowMissing(n, Texts.size(), "text");
        return Texts[n];
    }

    // A small number a command works out from text operand n (a variable kind, an operator), kept with the
    // instruction after its first run: the texts never change once parsed, and a script runs the same
    // instruction many times. `table` (1 to 255) names the derivation, so a text read two ways is worked
    // out for each; `resolve` maps the text to its number. Only the first kCodedTexts texts are kept; the
    // others are worked out each time.
    template <class Resolve>
    std::uint8_t TextCode(std::size_t n, std::uint8_t table, Resolve&& resolve) const {
        if (n < kCodedTexts && codes_[n].table == table)
            return codes_[n].code;
        const std::uint8_t code = resolve(Text(n));
        if (n < kCodedTexts)
            codes_[n] = {table, code};
        return code;
    }

private:
    static constexpr std::size_t kCodedTexts = 4;
    struct Code {
        std::uint8_t table = 0;
        std::uint8_t code = 0;
    };

    [[noreturn]] static void ThrowMissing(std::size_t n, std::size_t count, const char* kind);
    // Main thread only, as the scripts that read it.
    mutable std::array<Code, kCodedTexts> codes_{};
};

// One instruction: the command's name (looked up case-sensitively in the context's tables), its arguments
// and the kind of context it is meant for (0 slot, 1 main, 2 object, 3 spare). `Label` is the author's
// note; the interpreter does not read it.
struct ScriptInstruction {
    std::string Label;
    std::string Command;
    ScriptOperands Operands;
    std::int32_t ContextKind = 0;

    // The handler a context's dispatch found for the command, kept with the dispatch's tables and the
    // tables' epoch (ScriptCommandTable::Epoch): valid while neither has changed. Main thread only.
    struct KeptHandler {
        const void* tables = nullptr;
        EventCommandFunc handler = nullptr;
        std::uint64_t epoch = 0;
    };
    mutable KeptHandler Kept;
};

using ScriptInstructionList = std::vector<ScriptInstruction>;

// One parsed script file. The JSON keys are the field names below; unknown keys are ignored and absent ones
// keep their defaults. `Title` is the author's note. Instruction i is at index i. The instruction list is
// shared: contexts hold it by reference while a copy of the pointer keeps it alive.
struct ScriptProgram {
    ScriptOptions Options;
    std::string Title;
    std::vector<std::string> LocalNames;
    std::vector<std::int32_t> LocalValues;
    std::shared_ptr<const ScriptInstructionList> Instructions =
        std::make_shared<const ScriptInstructionList>();
    ScriptClipList Extra;
    // True when the text holds a LocalNames list (an empty one too); a program without one leaves the
    // script's locals as they were.
    bool HasLocalNames = false;

    // Parses a script text. A text that is not a script (not JSON, a value of the wrong kind, a number out
    // of range) is an ArgumentException (OverflowException for the range) naming `scriptName`.
    static ScriptProgram Parse(std::string_view text, const std::string& scriptName);

    // Gives the store this script's locals: zeros under its names, or its values when there are as many as
    // names. Without a LocalNames list the store's locals stay as they were.
    void LoadLocalsInto(ScriptVariables& variables) const;
};

FIELDS(ScriptOptions, Option0, Option1, Option2, Option3);
FIELDS(ScriptOperands, Ints, Floats, Texts);
FIELDS(ScriptInstruction, Label, Command, Operands, ContextKind);

}  // namespace game

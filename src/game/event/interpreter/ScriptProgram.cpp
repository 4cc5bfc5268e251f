/*
 * Turns a script's JSON text into a ScriptProgram and passes its locals to the variable store.
 * Parse first maps the text onto a private ScriptFile, then moves the lists across and freezes the
 * instructions behind a shared pointer. The HasLocalNames mark it sets decides later whether
 * LoadLocalsInto touches the store.
 */
#include "game/event/interpreter/ScriptProgram.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/state/script/ScriptVariables.h"

namespace game {

namespace {

// The file form of a script; the program then shares its instruction list.
struct ScriptFile {
    ScriptOptions Options;
    std::string Title;
    std::vector<std::string> LocalNames;
    std::vector<std::int32_t> LocalValues;
    ScriptInstructionList Instructions;
    ScriptClipList Extra;
};

FIELDS(ScriptFile, Options, Title, LocalNames, LocalValues, Instructions, Extra);

}  // namespace

void ScriptOperands::ThrowMissing(std::size_t n, std::size_t count, const char* kind) {
    // Operands count from 0: Int(2) on an instruction with two integers reports no integer operand
    // 2; it has 2.
    throw eng::IndexOutOfRangeException(
        fmt::format("The instruction has no {} operand {}; it has {}", kind, n, count));
}

bool ScriptOptions::IsOn(int number) const {
    switch (number) {
        case 0:
            return Option0 != 0;
        case 1:
            return Option1 != 0;
        case 2:
            return Option2 != 0;
        case 3:
            return Option3 != 0;
        // A number outside 0 to 3 reads as off and does not throw.
        default:
            return false;
    }
}

ScriptProgram ScriptProgram::Parse(std::string_view text, const std::string& scriptName) {
    std::optional<ScriptFile> file;
    bool hasLocalNames = false;
    try {
        file = eng::Json::FromJson<ScriptFile>(text);
        if (file) {
            // The mapping gives an absent list and an empty one alike; the locals must tell them apart.
            const eng::Json::Document document = eng::Json::Document::Parse(text, "ScriptFile");
            const eng::Json::JsonNode names = document.Root().Find("LocalNames");
            // A null counts as no list, so the store keeps its locals; an empty list [] still
            // calls LoadLocals, with no names.
            hasLocalNames = names.IsPresent() && !names.IsNull();
        }
    } catch (const eng::Exception& error) {
        throw eng::ArgumentException(
            fmt::format("Script '{}' could not be read: {}", scriptName, error.what()));
    }
    if (!file)
        throw eng::ArgumentException(fmt::format("Script '{}' is empty", scriptName));

    ScriptProgram program;
    program.Options = file->Options;
    program.Title = std::move(file->Title);
    program.LocalNames = std::move(file->LocalNames);
    program.LocalValues = std::move(file->LocalValues);
    // The list is const from here on: contexts point straight at its elements, so it must not grow
    // or move.
    program.Instructions = std::make_shared<const ScriptInstructionList>(std::move(file->Instructions));
    program.Extra = std::move(file->Extra);
    program.HasLocalNames = hasLocalNames;
    return program;
}

void ScriptProgram::LoadLocalsInto(ScriptVariables& variables) const {
    if (HasLocalNames)
        variables.LoadLocals(LocalNames, &LocalValues);
}

}  // namespace game

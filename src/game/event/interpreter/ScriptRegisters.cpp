/*
 * Implements the checked access to the work registers. Each accessor passes its index through
 * Checked, which returns it for use as the subscript. A slot's setter replaces whatever kind it
 * held, while a getter accepts only its own kind or an empty slot.
 */
#include "game/event/interpreter/ScriptRegisters.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace game {

int ScriptRegisters::Checked(int n, int count, const char* bank) {
    if (n < 0 || n >= count)
        throw eng::IndexOutOfRangeException(
            fmt::format("Work register {} is outside the {} {} registers", n, count, bank));
    return n;
}

const std::string& ScriptRegisters::GetString(int n) const {
    // The result is a reference, so an empty slot needs a string that outlives the call.
    static const std::string kEmpty;
    const Slot& slot = slots_[Checked(n, kSlotCount, "slot")];
    if (std::holds_alternative<eng::Ref<eng::Object>>(slot))
        throw eng::InvalidCastException(fmt::format("Work register slot {} holds an object, not a text", n));
    const auto* text = std::get_if<std::string>(&slot);
    return text != nullptr ? *text : kEmpty;
}

void ScriptRegisters::SetString(int n, std::string value) {
    slots_[Checked(n, kSlotCount, "slot")] = std::move(value);
}

eng::Ref<eng::Object> ScriptRegisters::GetObject(int n) const {
    const Slot& slot = slots_[Checked(n, kSlotCount, "slot")];
    if (std::holds_alternative<std::string>(slot))
        throw eng::InvalidCastException(fmt::format("Work register slot {} holds a text, not an object", n));
    const auto* object = std::get_if<eng::Ref<eng::Object>>(&slot);
    return object != nullptr ? *object : eng::Ref<eng::Object>();
}

void ScriptRegisters::SetObject(int n, eng::Ref<eng::Object> value) {
    slots_[Checked(n, kSlotCount, "slot")] = value;
}

bool ScriptRegisters::HasValue(int n) const {
    // A stored empty text counts as a value, though GetString reads it the same as an empty slot.
    return !std::holds_alternative<std::monostate>(slots_[Checked(n, kSlotCount, "slot")]);
}

void ScriptRegisters::Clear() {
    ints_.fill(0);
    floats_.fill(0.0);
    // Assigning monostate also destroys the text or object reference held.
    for (Slot& slot : slots_)
        slot = std::monostate{};
}

}  // namespace game

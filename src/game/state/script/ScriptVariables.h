#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/script/FlagBank.h"
#include "game/state/script/ScriptVariableKind.h"

namespace game {

struct ScriptVariablesSave;

// The persistent state scripts read and write: 2048 flags in two banks, 16 general integers, 8 integers
// cleared when the field enters another map group, 8 cleared on every map change, two scalars, and the
// integer locals of the running main event. Commands address a variable by kind and index (see
// ScriptVariableKind): kinds 0-3 are the four 256-flag quarters of bank A and 4-7 those of bank B, but an
// index is only checked against the whole bank, so kind 0 index 300 is kind 1 index 44. Saved with the user
// data in the layout of ScriptVariablesSave. Main thread only.
class ScriptVariables {
public:
    using IntArray = std::vector<std::int32_t>;
    using NameArray = std::vector<std::string>;

    static constexpr std::int32_t kBankBits = 1024;
    static constexpr std::int32_t kQuarterBits = 256;
    // The bank's bit of a flag index in its quarter, added in 64 bits so that no index wraps into the bank.
    static constexpr std::int64_t FlagBit(std::int32_t index, std::int64_t quarter) {
        return std::int64_t{index} + std::int64_t{kQuarterBits} * quarter;
    }
    static bool InBank(const FlagBank& bank, std::int64_t bit) { return bit >= 0 && bit < bank.BitCount(); }

    // Created on first use. Every variable command asks for it: the store in place is one read away.
    static ScriptVariables& Instance() { return current_ != nullptr ? *current_ : Create(); }
    // Kind names as scripts write them, to kinds.
    static const std::map<std::string, ScriptVariableKind>& Names();
    // The kind a script's kind name stands for (exact comparison); none for another name.
    static std::optional<ScriptVariableKind> FindKind(std::string_view name);

    // Flags read 0 or 1; writing anything but 0 sets a flag. An unknown kind, an index outside its array or
    // a flag outside its bank is a ScriptException (stopping the script); so are locals while no event has
    // loaded any.
    // Every variable command reads or writes through these: a flag or an element of an integer array is
    // reached in place, the other kinds and every error the long way (GetOther, SetOther).
    [[gnu::always_inline]] std::int32_t Get(ScriptVariableKind kind, std::int32_t index) const {
        const auto number = static_cast<std::uint32_t>(kind);
        if (number < 8) {
            const FlagBank& bank = number < 4 ? FlagsA : FlagsB;
            const std::int64_t bit = FlagBit(index, number & 3u);
            if (InBank(bank, bit)) [[likely]]
                return bank.Get(static_cast<std::int32_t>(bit)) ? 1 : 0;
        } else if (const IntArray* values = ArrayOf(kind); values != nullptr && InRange(*values, index)) {
            return (*values)[static_cast<std::size_t>(index)];
        }
        return GetOther(kind, index);
    }
    [[gnu::always_inline]] void Set(ScriptVariableKind kind, std::int32_t index, std::int32_t value) {
        const auto number = static_cast<std::uint32_t>(kind);
        if (number < 8) {
            FlagBank& bank = number < 4 ? FlagsA : FlagsB;
            const std::int64_t bit = FlagBit(index, number & 3u);
            if (InBank(bank, bit)) [[likely]] {
                bank.Set(static_cast<std::int32_t>(bit), value != 0);
                return;
            }
        } else if (IntArray* values = const_cast<IntArray*>(ArrayOf(kind));
                   values != nullptr && InRange(*values, index)) {
            (*values)[static_cast<std::size_t>(index)] = value;
            return;
        }
        SetOther(kind, index, value);
    }
    std::int32_t GetByName(const std::string& name, std::int32_t index) const;
    void SetByName(const std::string& name, std::int32_t index, std::int32_t value);
    // Flag index + 256 x subBank of the bank.
    static std::int32_t GetBit(const FlagBank& bank, std::int32_t index, std::int32_t subBank);
    static void SetBit(FlagBank& bank, std::int32_t index, std::int32_t subBank, std::int32_t value);

    // Flags, integers and the choice result to 0, no locals. Scalar1, the local names and the current map
    // stay.
    void Clear();
    // A map change within the map group.
    void EnterMap(std::int32_t mapId);
    // A map change into another map group.
    void EnterMapGroup(std::int32_t mapId);

    // New zero locals under a copy of the names; the values are taken when there are as many as names.
    void LoadLocals(const NameArray& names, const IntArray* values);
    // Puts back the locals of a suspended event as they are (shared, not copied).
    void SetLocals(std::shared_ptr<IntArray> values, std::shared_ptr<NameArray> names);
    std::int32_t GetLocalCount() const;
    const std::string& GetLocalName(std::int32_t index) const;
    const std::shared_ptr<IntArray>& GetLocals() const { return Locals; }
    const std::shared_ptr<NameArray>& GetLocalNames() const { return LocalNames; }

    std::int32_t GetChoiceResult() const { return ChoiceResult; }
    void SetChoiceResult(std::int32_t value) { ChoiceResult = value; }
    std::int32_t GetScalar1() const { return Scalar1; }
    void SetScalar1(std::int32_t value) { Scalar1 = value; }
    std::int32_t GetCurrentMapId() const { return CurrentMapId; }
    void SetCurrentMapId(std::int32_t value) { CurrentMapId = value; }

    // Compact JSON of the saved form.
    std::string ToJson() const;
    // Takes a saved form, all of it or nothing: a bank with more than 128 saved words (the error names the
    // bank) or text that is not the saved form is an ArgumentException and changes nothing. Shorter banks
    // are zero-filled; the integer arrays are padded with zeros or cut to 16, 8 and 8. A text that gives no
    // saved form (empty, or null) reads as no variables set.
    void FromJson(const std::string& text);
    // The saved form of a text, checked so that Apply cannot fail; throws as FromJson does. Touches no store.
    static ScriptVariablesSave Read(const std::string& text);
    // Takes a saved form that Read gave.
    void Apply(ScriptVariablesSave save);

    FlagBank FlagsA{kBankBits};
    FlagBank FlagsB{kBankBits};
    IntArray Ints = IntArray(16, 0);
    IntArray GroupInts = IntArray(8, 0);
    IntArray MapInts = IntArray(8, 0);
    std::shared_ptr<IntArray> Locals;
    std::shared_ptr<NameArray> LocalNames = std::make_shared<NameArray>();
    std::int32_t ChoiceResult = 0;
    std::int32_t Scalar1 = 0;
    std::int32_t CurrentMapId = 0;

private:
    static ScriptVariables& Create();
    // The store Instance answers; null before the first use and after a reset.
    static inline ScriptVariables* current_ = nullptr;

    // The integer array a kind names (the locals only while loaded); null for the flags and the scalars.
    const IntArray* ArrayOf(ScriptVariableKind kind) const {
        switch (kind) {
            case ScriptVariableKind::VInt:
                return &Ints;
            case ScriptVariableKind::VGroupInt:
                return &GroupInts;
            case ScriptVariableKind::VMapInt:
                return &MapInts;
            case ScriptVariableKind::VLocal:
                return Locals.get();
            default:
                return nullptr;
        }
    }
    static bool InRange(const IntArray& values, std::int32_t index) {
        return index >= 0 && static_cast<std::size_t>(index) < values.size();
    }
    // Any kind and index, each error raised as the variable commands report it.
    std::int32_t GetOther(ScriptVariableKind kind, std::int32_t index) const;
    void SetOther(ScriptVariableKind kind, std::int32_t index, std::int32_t value);

    std::int32_t& Element(ScriptVariableKind kind, std::int32_t index, const char* operation);
    const std::int32_t& Element(ScriptVariableKind kind, std::int32_t index, const char* operation) const;
};

// The kind's symbolic name ("VInt"), or its number for a value that is no kind.
std::string ScriptVariableKindName(ScriptVariableKind kind);

}  // namespace game

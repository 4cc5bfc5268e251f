/*
 * Backs the inline Get and Set of the script variable store: these reach flags and array elements
 * in place and fall to GetOther and SetOther for the choice result, the scalar and failing
 * addresses, which end there as a ScriptException. Names from scripts are turned into kinds first
 * and then take the same path. The shared store is made by Create, and the map and event methods
 * reset the parts of it that end with a map or an event. Saving copies the store into a
 * ScriptVariablesSave; loading runs Read, which checks and resizes, before Apply, which
 * overwrites.
 */
#include "game/state/script/ScriptVariables.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "engine/json/JsonMapping.h"
#include "game/core/StringUtil.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariablesSave.h"

namespace game {

namespace {
// Each name read by its length, known at compile time: the look-up by name measures nothing.
constexpr std::array<std::string_view, 14> kKindNames = {
    "VFlagA0", "VFlagA1", "VFlagA2",   "VFlagA3", "VFlagB0", "VFlagB1", "VFlagB2",
    "VFlagB3", "VInt",    "VGroupInt", "VMapInt", "VLocal",  "VChoice", "VScalar"};
constexpr const char* kUnknownKind = "Unknown script variable kind";

std::int32_t KindNumber(ScriptVariableKind kind) {
    return static_cast<std::int32_t>(kind);
}

// Element makes its own bounds test and gets here only through ThrowOutside, which needs the
// wording of this exception.
std::int32_t& At(ScriptVariables::IntArray& values, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= values.size())
        throw eng::IndexOutOfRangeException(
            fmt::format("Index {} was outside the bounds of the array of {}", index, values.size()));
    return values[static_cast<std::size_t>(index)];
}
}  // namespace

std::string ScriptVariableKindName(ScriptVariableKind kind) {
    const std::int32_t number = KindNumber(kind);
    if (number >= 0 && number < static_cast<std::int32_t>(kKindNames.size()))
        return std::string(kKindNames[static_cast<std::size_t>(number)]);
    // A number cast to the enum need not be one of the fourteen kinds; error texts then show it as
    // digits, so 14 gives "14".
    return std::to_string(number);
}

ScriptVariables& ScriptVariables::Create() {
    static std::unique_ptr<ScriptVariables> instance;
    ENG_REGISTER_STATIC_RESET([] {
        instance.reset();
        // The pointer has to go together with the instance: Instance answers current_ whenever it
        // is not null and would otherwise hand out a destroyed store.
        current_ = nullptr;
    });
    if (!instance)
        instance = std::make_unique<ScriptVariables>();
    current_ = instance.get();
    return *instance;
}

const std::map<std::string, ScriptVariableKind>& ScriptVariables::Names() {
    static const std::map<std::string, ScriptVariableKind> names = [] {
        std::map<std::string, ScriptVariableKind> built;
        for (std::size_t kind = 0; kind < kKindNames.size(); ++kind)
            built.emplace(std::string(kKindNames[kind]).substr(1), static_cast<ScriptVariableKind>(kind));
        return built;
    }();
    return names;
}

// The sum is checked against the whole bank, not the quarter: index 10 of quarter 3 is bit 778,
// index -1 of quarter 1 is bit 255, and index 256 of quarter 3 is bit 1024, which throws. The
// check comes before the narrowing cast, so the cast cannot change the number.
std::int32_t ScriptVariables::GetBit(const FlagBank& bank, std::int32_t index, std::int32_t subBank) {
    const std::int64_t bit = FlagBit(index, subBank);
    if (!InBank(bank, bit))
        throw ScriptException(
            fmt::format("Script flag {} (index {} of quarter {}) is outside its bank", bit, index, subBank));
    return bank.Get(static_cast<std::int32_t>(bit)) ? 1 : 0;
}

void ScriptVariables::SetBit(FlagBank& bank, std::int32_t index, std::int32_t subBank, std::int32_t value) {
    const std::int64_t bit = FlagBit(index, subBank);
    if (!InBank(bank, bit))
        throw ScriptException(
            fmt::format("Script flag {} (index {} of quarter {}) is outside its bank", bit, index, subBank));
    bank.Set(static_cast<std::int32_t>(bit), value != 0);
}

const std::int32_t& ScriptVariables::Element(ScriptVariableKind kind, std::int32_t index,
                                             const char* operation) const {
    // Casting const away is sound because the other overload only picks a reference and writes
    // nothing; the result is const again for the caller.
    return const_cast<ScriptVariables*>(this)->Element(kind, index, operation);
}

namespace {
// The errors of an element look-up, out of the way of the look-up itself, which every variable command runs.
[[noreturn]] [[gnu::cold]] [[gnu::noinline]] void ThrowNoLocals(const char* operation) {
    throw ScriptException(fmt::format("{}: no event has loaded local variables", operation));
}

[[noreturn]] [[gnu::cold]] [[gnu::noinline]] void ThrowNotAnElement(ScriptVariableKind kind,
                                                                    std::int32_t index) {
    throw ScriptException(fmt::format("{} {} [{}]", kUnknownKind, KindNumber(kind), index));
}

[[noreturn]] [[gnu::cold]] [[gnu::noinline]] void ThrowOutside(ScriptVariables::IntArray& values,
                                                               ScriptVariableKind kind, std::int32_t index,
                                                               const char* operation) {
    // The caller has already found the index outside the array, so At throws here and its text
    // becomes part of the script error. The throw after the handler keeps the noreturn promise
    // should the two bounds tests ever disagree.
    try {
        At(values, index);
    } catch (const eng::IndexOutOfRangeException& e) {
        // The operation text picks the wording: exactly "Get" reports a failed read, anything else
        // a failed write. GetOther and SetOther pass "Get" and "Set".
        if (std::string(operation) == "Get")
            throw ScriptException(fmt::format("Script variable {} [{}] cannot be read: {}. Check the script.",
                                              ScriptVariableKindName(kind), index, e.what()));
        throw ScriptException(fmt::format("Script variable {} [{}] cannot be written: {}. Check the script.",
                                          ScriptVariableKindName(kind), index, e.what()));
    }
    throw eng::InvalidOperationException("a script variable's index was both outside and inside its array");
}
}  // namespace

// Picks the array by kind, then checks the index once for all four. The reference points into the
// vector, so it must be used before anything resizes or replaces that array. Flags, the choice
// result and the scalar have no element and end in the default case.
std::int32_t& ScriptVariables::Element(ScriptVariableKind kind, std::int32_t index, const char* operation) {
    IntArray* values = nullptr;
    switch (kind) {
        case ScriptVariableKind::VInt:
            values = &Ints;
            break;
        case ScriptVariableKind::VGroupInt:
            values = &GroupInts;
            break;
        case ScriptVariableKind::VMapInt:
            values = &MapInts;
            break;
        case ScriptVariableKind::VLocal:
            // The locals are an event's own: reading them outside an event is a script error, not a crash.
            if (!Locals)
                ThrowNoLocals(operation);
            values = Locals.get();
            break;
        default:
            ThrowNotAnElement(kind, index);
    }
    if (index < 0 || static_cast<std::size_t>(index) >= values->size()) [[unlikely]]
        ThrowOutside(*values, kind, index, operation);
    return (*values)[static_cast<std::size_t>(index)];
}

// Get has already answered valid flags and elements, so a flag kind arriving from there is outside
// its bank and GetBit throws. Valid addresses are still handled in full, which keeps this method
// correct for a direct call.
std::int32_t ScriptVariables::GetOther(ScriptVariableKind kind, std::int32_t index) const {
    const std::int32_t number = KindNumber(kind);
    if (number >= 0 && number <= 3)
        return GetBit(FlagsA, index, number);
    // Kinds 4 to 7 count their quarters from 0 again: kind 6 is quarter 2 of bank B, so its index
    // 5 is bit 517.
    if (number >= 4 && number <= 7)
        return GetBit(FlagsB, index, number - 4);
    // The index is ignored for the choice result and the scalar, as each is a single value.
    if (kind == ScriptVariableKind::VChoice)
        return ChoiceResult;
    if (kind == ScriptVariableKind::VScalar)
        return Scalar1;
    return Element(kind, index, "Get");
}

void ScriptVariables::SetOther(ScriptVariableKind kind, std::int32_t index, std::int32_t value) {
    const std::int32_t number = KindNumber(kind);
    if (number >= 0 && number <= 3) {
        SetBit(FlagsA, index, number, value);
    } else if (number >= 4 && number <= 7) {
        SetBit(FlagsB, index, number - 4, value);
    } else if (kind == ScriptVariableKind::VChoice) {
        ChoiceResult = value;
    } else if (kind == ScriptVariableKind::VScalar) {
        Scalar1 = value;
    } else {
        // Element throws before the assignment can happen, so a bad address changes nothing.
        Element(kind, index, "Set") = value;
    }
}

std::optional<ScriptVariableKind> ScriptVariables::FindKind(std::string_view name) {
    // A scan of the fourteen names: scripts look a kind up on every variable command, and comparing the
    // short names in place is several times cheaper than a tree or hash look-up of the text.
    for (std::size_t kind = 0; kind < kKindNames.size(); ++kind)
        if (StringUtil::IsSameName(kKindNames[kind].substr(1), name))
            return static_cast<ScriptVariableKind>(kind);
    return std::nullopt;
}

// The name is resolved before the index is looked at, so an unknown name is reported as such
// whatever the index. A known one goes through Get and raises the same errors as access by kind.
std::int32_t ScriptVariables::GetByName(const std::string& name, std::int32_t index) const {
    const std::optional<ScriptVariableKind> kind = FindKind(name);
    if (!kind)
        throw ScriptException(fmt::format("{} '{}' [{}]", kUnknownKind, name, index));
    return Get(*kind, index);
}

void ScriptVariables::SetByName(const std::string& name, std::int32_t index, std::int32_t value) {
    const std::optional<ScriptVariableKind> kind = FindKind(name);
    if (!kind)
        throw ScriptException(fmt::format("{} '{}' [{}]", kUnknownKind, name, index));
    Set(*kind, index, value);
}

void ScriptVariables::Clear() {
    FlagsA.Clear();
    FlagsB.Clear();
    std::fill(Ints.begin(), Ints.end(), 0);
    std::fill(GroupInts.begin(), GroupInts.end(), 0);
    std::fill(MapInts.begin(), MapInts.end(), 0);
    // Drops only the store's share of the locals; an event that kept the pointer from GetLocals
    // still has its values and can put them back with SetLocals.
    Locals.reset();
    ChoiceResult = 0;
}

// The group integers, flags, general integers and locals are left alone; EnterMapGroup adds the
// clearing of the group integers.
void ScriptVariables::EnterMap(std::int32_t mapId) {
    std::fill(MapInts.begin(), MapInts.end(), 0);
    CurrentMapId = mapId;
    ChoiceResult = 0;
}

void ScriptVariables::EnterMapGroup(std::int32_t mapId) {
    std::fill(GroupInts.begin(), GroupInts.end(), 0);
    EnterMap(mapId);
}

// Fresh arrays are made instead of refilling the old ones, because a suspended event may share
// those and would see its locals change.
void ScriptVariables::LoadLocals(const NameArray& names, const IntArray* values) {
    LocalNames = std::make_shared<NameArray>(names);
    Locals = std::make_shared<IntArray>(names.size(), 0);
    // The values are taken only as a whole: two values for three names leave all three locals at
    // 0, as does a null pointer.
    if (values != nullptr && values->size() == names.size())
        *Locals = *values;
    ChoiceResult = 0;
}

// Unlike LoadLocals, this leaves the choice result as it is. Null values mean that no locals are
// loaded, so access to them is a script error again.
void ScriptVariables::SetLocals(std::shared_ptr<IntArray> values, std::shared_ptr<NameArray> names) {
    Locals = std::move(values);
    LocalNames = std::move(names);
}

std::int32_t ScriptVariables::GetLocalCount() const {
    return Locals ? static_cast<std::int32_t>(Locals->size()) : 0;
}

// Checks the names and not the values: after Clear the names remain, so a name can still be read
// while GetLocalCount answers 0.
const std::string& ScriptVariables::GetLocalName(std::int32_t index) const {
    if (!LocalNames || index < 0 || static_cast<std::size_t>(index) >= LocalNames->size())
        throw eng::IndexOutOfRangeException(fmt::format("There is no local variable {}", index));
    return (*LocalNames)[static_cast<std::size_t>(index)];
}

std::string ScriptVariables::ToJson() const {
    ScriptVariablesSave save;
    save.flagsA = FlagsA.Words();
    save.flagsB = FlagsB.Words();
    save.ints = Ints;
    save.groupInts = GroupInts;
    save.mapInts = MapInts;
    save.choiceResult = ChoiceResult;
    save.scalar1 = Scalar1;
    return eng::Json::ToJson(save);
}

void ScriptVariables::FromJson(const std::string& text) {
    // Read throws before Apply starts, which is what makes loading all or nothing.
    Apply(Read(text));
}

ScriptVariablesSave ScriptVariables::Read(const std::string& text) {
    // A save made before any variable existed holds no text; it means nothing set, not a damaged save.
    ScriptVariablesSave save = eng::Json::FromJson<ScriptVariablesSave>(text).value_or(ScriptVariablesSave{});
    // Both banks are checked before either is taken, so a refused save leaves the store as it was.
    const std::size_t bankWords = FlagBank(kBankBits).Words().size();
    // Each entry refers to a vector of the save without copying it and carries the key that the
    // error names.
    const struct {
        const char* key;
        const std::vector<std::uint32_t>& words;
    } banks[] = {{"flagsA", save.flagsA}, {"flagsB", save.flagsB}};
    for (const auto& bank : banks)
        if (bank.words.size() > bankWords)
            throw eng::ArgumentException(
                fmt::format("The saved script variables hold {} words in flag bank '{}'; a bank has {}",
                            bank.words.size(), bank.key, bankWords));
    // An integer array of another length is padded with zeros or cut, so that a damaged save can neither
    // make a later read fail nor let an index beyond the array succeed.
    const ScriptVariablesSave sizes;
    // The default-built form supplies the lengths, so they are kept in one place: 20 saved general
    // integers keep their first 16, and 3 gain 13 zeros.
    save.ints.resize(sizes.ints.size(), 0);
    save.groupInts.resize(sizes.groupInts.size(), 0);
    save.mapInts.resize(sizes.mapInts.size(), 0);
    return save;
}

// Relies on Read: an oversized second bank would throw after the first had been replaced, and the
// integer arrays are taken at whatever length they have. The locals, their names and the current
// map are not touched.
void ScriptVariables::Apply(ScriptVariablesSave save) {
    FlagsA.CopyFrom(save.flagsA);
    FlagsB.CopyFrom(save.flagsB);
    Ints = std::move(save.ints);
    GroupInts = std::move(save.groupInts);
    MapInts = std::move(save.mapInts);
    ChoiceResult = save.choiceResult;
    Scalar1 = save.scalar1;
}

}  // namespace game

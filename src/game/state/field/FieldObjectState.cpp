/*
 * Keeps the saved record of a movable field object and maps its flag id onto a script variable.
 * Constructing with a record id or loading JSON looks up the flag id in the master table. The flag
 * itself lives in the shared ScriptVariables instance, so setting it on one state shows in every
 * state with the same flag id.
 */
#include "game/state/field/FieldObjectState.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/state/script/ScriptVariables.h"

namespace game {

namespace {

constexpr std::int32_t kFlagsPerKind = 256;
// The first script-variable kind that object flags use: the first sub-bank of the second flag bank.
constexpr std::int32_t kFirstFlagKind = 4;
// Kinds numbered above VScalar are refused by SplitFlagId.
constexpr std::int32_t kScriptVariableKindCount = static_cast<std::int32_t>(ScriptVariableKind::VScalar) + 1;

// Turns a failed split into an exception, so the flag accessors stop before touching
// ScriptVariables with an unset bank.
void Split(std::int32_t id, ScriptVariableKind& bank, std::int32_t& bit) {
    if (!FieldObjectState::SplitFlagId(id, bank, bit))
        throw eng::ArgumentOutOfRangeException(fmt::format("FieldObjectState: {} is no script flag id", id));
}

}  // namespace

bool FieldObjectStateData::CopyFrom(const FieldObjectStateData* other) {
    if (other == nullptr || other->RecordId != RecordId)
        return false;
    Position = other->Position;
    Facing = other->Facing;
    MapValue = other->MapValue;
    Stamp = other->Stamp;
    return true;
}

FieldObjectState::FieldObjectState() : data_(std::make_unique<FieldObjectStateData>()) {}

FieldObjectState::FieldObjectState(std::int32_t recordId) : FieldObjectState() {
    data_->RecordId = recordId;
    ResolveFlagId(recordId);
}

// The flag id is copied, not looked up again, so a value given through SetFlagId survives cloning.
FieldObjectState::FieldObjectState(const FieldObjectState& other)
    : data_(other.data_ ? std::make_unique<FieldObjectStateData>(*other.data_) : nullptr),
      flagId_(other.flagId_) {}

void FieldObjectState::FromJson(std::string_view text) {
    auto parsed = eng::Json::FromJson<FieldObjectStateData>(text);
    if (!parsed)
        throw eng::ArgumentException("FieldObjectState: the saved text holds no field object state");
    // Reached only after a successful parse, so a text that throws leaves the previous record and
    // flag id in place.
    data_ = std::make_unique<FieldObjectStateData>(std::move(*parsed));
    ResolveFlagId(data_->RecordId);
}

std::optional<std::string> FieldObjectState::ToJson() const {
    if (!data_)
        return std::nullopt;
    return eng::Json::ToJson(*data_);
}

void FieldObjectState::ResolveFlagId(std::int32_t recordId) {
    if (const Table50Record* record = RecordLookup::Find<Table50Record>(recordId))
        flagId_ = record->GetInt04();
}

bool FieldObjectState::CopyFrom(const FieldObjectState& other) {
    return data_ != nullptr && data_->CopyFrom(other.data_.get());
}

// Id 600, for example, gives kind 600 / 256 + 4 = 6 and bit 88. On false, bit has already been
// written but bank is untouched.
bool FieldObjectState::SplitFlagId(std::int32_t id, ScriptVariableKind& bank, std::int32_t& bit) {
    const std::int32_t kind = id / kFlagsPerKind + kFirstFlagKind;
    bit = id % kFlagsPerKind;
    if (kind < 0 || kind >= kScriptVariableKindCount)
        return false;
    bank = static_cast<ScriptVariableKind>(kind);
    return true;
}

bool FieldObjectState::IsFlagSet(std::int32_t id) {
    ScriptVariableKind bank{};
    std::int32_t bit = 0;
    Split(id, bank, bit);
    // Any nonzero value counts as set, though SetFlag writes only 1 or 0.
    return ScriptVariables::Instance().Get(bank, bit) != 0;
}

void FieldObjectState::SetFlag(std::int32_t id, bool value) {
    ScriptVariableKind bank{};
    std::int32_t bit = 0;
    Split(id, bank, bit);
    ScriptVariables::Instance().Set(bank, bit, value ? 1 : 0);
}

}  // namespace game

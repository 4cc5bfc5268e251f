#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonMapping.h"
#include "game/state/field/FieldPositionRecord.h"
#include "game/state/script/ScriptVariableKind.h"

namespace game {

// What the save keeps of one movable field object: its place (position and facing), its field object
// record, a map value, a state flag and a 64-bit stamp. The field names are keys of the save format.
struct FieldObjectStateData : FieldPositionRecord {
    std::int32_t RecordId = 0;
    std::int32_t MapValue = -1;
    bool StateFlag = false;
    std::int64_t Stamp = 0;

    // Placed out of sight at (1000, 1000, -1000), facing 0, map value -1.
    FieldObjectStateData() { Position = eng::Vector3(1000.0f, 1000.0f, -1000.0f); }

    // When other is given and belongs to the same record: takes its position, facing, map value and stamp
    // (never the state flag) and answers true; otherwise changes nothing and answers false.
    bool CopyFrom(const FieldObjectStateData* other);
    FieldObjectStateData Clone() const { return *this; }

    // The record's integers in declaration order.
    std::int32_t GetIntA() const { return Facing; }
    std::int32_t GetIntB() const { return RecordId; }
    std::int32_t GetIntC() const { return MapValue; }

    friend bool operator==(const FieldObjectStateData&, const FieldObjectStateData&) = default;
};

FIELDS(FieldObjectStateData, Position, Facing, RecordId, MapValue, StateFlag, Stamp);

// The saved state of one movable field object, and the script flag that says whether the object is there
// (the flag id is int 4 of the object's field object record, a Table50Record).
class FieldObjectState {
public:
    // A record with its defaults; flag id 0.
    FieldObjectState();
    // A record of the field object record with the id, whose flag id it resolves.
    explicit FieldObjectState(std::int32_t recordId);
    // A copy of the wrapper with a copy of its record.
    FieldObjectState(const FieldObjectState& other);
    FieldObjectState& operator=(const FieldObjectState&) = delete;
    FieldObjectState Clone() const { return FieldObjectState(*this); }

    // Replaces the record with the one read from the text and resolves the flag id of its record id. A text
    // that gives no record (empty or null) throws ArgumentException; so does text that is not such a record.
    void FromJson(std::string_view text);
    // The record's JSON; none when the state has no record.
    std::optional<std::string> ToJson() const;

    // Looks the field object record up; found: the flag id becomes its int 4; not found: the flag id stays.
    void ResolveFlagId(std::int32_t recordId);
    std::int32_t GetFlagId() const { return flagId_; }
    void SetFlagId(std::int32_t value) { flagId_ = value; }

    FieldObjectStateData* GetData() { return data_.get(); }
    const FieldObjectStateData* GetData() const { return data_.get(); }

    std::int32_t GetRecordId() const { return data_->RecordId; }
    // Writes the record id only; the flag id is not resolved again.
    void SetRecordId(std::int32_t value) { data_->RecordId = value; }
    eng::Vector3 GetPosition() const { return data_->Position; }
    void SetPosition(const eng::Vector3& value) { data_->Position = value; }
    std::int32_t GetFacing() const { return data_->Facing; }
    void SetFacing(std::int32_t value) { data_->Facing = value; }
    std::int32_t GetMapValue() const { return data_->MapValue; }
    void SetMapValue(std::int32_t value) { data_->MapValue = value; }
    std::int64_t GetStamp() const { return data_->Stamp; }
    void SetStamp(std::int64_t value) { data_->Stamp = value; }
    bool GetStateFlag() const { return data_->StateFlag; }
    void SetStateFlag(bool value) { data_->StateFlag = value; }

    // The object's script flag. A flag id outside the script flags throws ArgumentOutOfRangeException
    // naming it.
    bool IsAvailable() const { return IsFlagSet(flagId_); }
    void SetAvailable(bool value) { SetFlag(flagId_, value); }

    // The same record-to-record copy as FieldObjectStateData::CopyFrom; false when other has no record.
    bool CopyFrom(const FieldObjectState& other);

    // Flag id n names bit n % 256 of the script-variable kind at position n / 256 + 4 (the sub-banks of the
    // second flag bank first). False when that position is no kind.
    static bool SplitFlagId(std::int32_t id, ScriptVariableKind& bank, std::int32_t& bit);
    static bool IsFlagSet(std::int32_t id);
    static void SetFlag(std::int32_t id, bool value);

    std::int32_t GetIntA() const { return data_->GetIntA(); }
    std::int32_t GetIntB() const { return data_->GetIntB(); }
    std::int32_t GetIntC() const { return data_->GetIntC(); }

private:
    std::unique_ptr<FieldObjectStateData> data_;
    std::int32_t flagId_ = 0;
};

}  // namespace game

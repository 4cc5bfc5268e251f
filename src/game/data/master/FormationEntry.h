#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/json/JsonMapping.h"

namespace game {

// What the save keeps of one position of a party formation. The field names are keys of the save format.
struct FormationEntryData {
    // 1 in a fresh formation.
    std::int32_t Placement = 1;
    // The instance id of the character placed there; 0 for an empty position.
    std::int32_t CharacterId = 0;

    std::int32_t GetIntA() const { return Placement; }
    std::int32_t GetIntB() const { return CharacterId; }

    friend bool operator==(const FormationEntryData&, const FormationEntryData&) = default;
};

FIELDS(FormationEntryData, Placement, CharacterId);

// One position of a party formation: typed access to its data record.
class FormationEntry {
public:
    FormationEntry() : data_(std::make_shared<FormationEntryData>()) {}
    // Takes the record as its own (no copy).
    explicit FormationEntry(std::shared_ptr<FormationEntryData> data) : data_(std::move(data)) {}
    // A new record with the other entry's values.
    FormationEntry(const FormationEntry& other) : data_(std::make_shared<FormationEntryData>(*other.data_)) {}
    FormationEntry& operator=(const FormationEntry&) = delete;

    const FormationEntryData& GetData() const { return *data_; }
    const std::shared_ptr<FormationEntryData>& GetDataRecord() const { return data_; }
    std::string ToJson() const { return eng::Json::ToJson(*data_); }

    std::int32_t GetPlacement() const { return data_->Placement; }
    void SetPlacement(std::int32_t value) { data_->Placement = value; }
    std::int32_t GetCharacterId() const { return data_->CharacterId; }
    void SetCharacterId(std::int32_t value) { data_->CharacterId = value; }

    std::int32_t GetIntA() const { return data_->GetIntA(); }
    std::int32_t GetIntB() const { return data_->GetIntB(); }

private:
    std::shared_ptr<FormationEntryData> data_;
};

}  // namespace game

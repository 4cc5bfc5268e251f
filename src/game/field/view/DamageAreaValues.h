#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace game {

class ConditionRecord;
class Table42Record;

// The resolved records of the field's damage areas. Not the battle's damage formula values: these live in
// namespace game::view.
namespace view {

// One damage area's data: the id and value of its record (columns 0 and 1) with the condition it gives
// (column 2) and its effect row (column 3), either null when its id has no record.
class DamageInfo {
public:
    DamageInfo() = default;
    DamageInfo(std::int32_t id, std::int32_t value, const ConditionRecord* conditionData,
               const Table42Record* linkedData)
        : id_(id), value_(value), conditionData_(conditionData), linkedData_(linkedData) {}

    std::int32_t GetId() const { return id_; }
    void SetId(std::int32_t id) { id_ = id; }
    std::int32_t GetValue() const { return value_; }
    void SetValue(std::int32_t value) { value_ = value; }
    const ConditionRecord* GetConditionData() const { return conditionData_; }
    void SetConditionData(const ConditionRecord* data) { conditionData_ = data; }
    const Table42Record* GetLinkedData() const { return linkedData_; }
    void SetLinkedData(const Table42Record* data) { linkedData_ = data; }

    // Drops the two records; the id and the value stay.
    void Clear() {
        conditionData_ = nullptr;
        linkedData_ = nullptr;
    }

private:
    std::int32_t id_ = 0;
    std::int32_t value_ = 0;
    const ConditionRecord* conditionData_ = nullptr;
    const Table42Record* linkedData_ = nullptr;
};

// The damage area id of every cell of a map, row-major: the cell at (column, row) is
// cells[column + row * width].
class DamageAreaGrid {
public:
    DamageAreaGrid() = default;
    DamageAreaGrid(std::vector<std::int32_t> cells, std::int32_t width, std::int32_t height)
        : cells_(std::move(cells)), width_(width), height_(height) {}

    const std::vector<std::int32_t>& GetCells() const { return cells_; }
    void SetCells(std::vector<std::int32_t> cells) { cells_ = std::move(cells); }
    std::int32_t GetWidth() const { return width_; }
    void SetWidth(std::int32_t width) { width_ = width; }
    std::int32_t GetHeight() const { return height_; }
    void SetHeight(std::int32_t height) { height_ = height; }

    // Drops the cells; the size stays.
    void Clear() { cells_.clear(); }

private:
    std::vector<std::int32_t> cells_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
};

}  // namespace view
}  // namespace game

#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"

namespace game {

class FormationRecord;
class MasterRecord;

// A foe's place in the battle formation: its slot number (1 to 9), monster record, scene-local position and
// the formation record's value column for the slot (the counter table hands it to the party at the end).
struct FormationSlot {
    std::int32_t slotNumber = 0;
    const MasterRecord* monster = nullptr;
    float x = 0.0f;
    float y = 0.0f;
    std::int32_t extra = 0;
};

// One filled slot of a formation; the enemy unit creation takes it as it stands.
using MonsterData = FormationSlot;

// A formation record turned into the battle's enemy slots: for slots 1 to 9 the slot's monster (a slot naming
// no monster record is left out) placed at the slot's columns plus the slot's offset on a 3 x 3 grid, plus a
// monster's wide-screen offset on screens wider than 19:9. The layouts of formation kind 4 (the party
// surrounded) take their positions from the run's surrounded-layout table when it lists the formation. A
// formation made without a record (a formation id with none) has no slots and reads 0 everywhere. Main
// thread only.
class BattleFormation {
public:
    static constexpr std::int32_t kGridSpacing = 35;
    static constexpr std::int32_t kSlotCount = 9;
    static constexpr std::int32_t kSurroundedKind = 4;
    // Screens wider than this (the nearest float to 19/9) take the wide-screen offsets.
    static constexpr float kWideAspect = 2.1111112f;

    BattleFormation() = default;
    explicit BattleFormation(const FormationRecord* record);

    const FormationRecord* GetRecord() const { return formationRecord_; }
    // The formation record's id; 0 without a record.
    std::int32_t GetId() const;
    // The filled slots in slot order.
    const std::vector<MonsterData>& GetSlots() const { return slots_; }
    std::size_t GetSlotCount() const { return slots_.size(); }
    // A copy of the i-th filled slot (from 0); an index past the filled slots is an IndexOutOfRangeException.
    MonsterData GetSlot(std::size_t index) const;
    std::int32_t GetGridSpacing() const { return gridSpacing_; }

    std::int32_t GetBackgroundId() const;
    std::int32_t GetMusicId() const;

    // The slot's offset on the grid; (0, 0) for a slot outside 1 to 9.
    eng::Vector2 GetGridOffset(std::int32_t slot) const;
    // (x offset, 0) of the run's wide-screen table entry for the monster on a screen wider than 19:9; else
    // (0, 0).
    static eng::Vector2 GetWideScreenOffset(std::int32_t monsterId);
    // The slot's base position: the surrounded one under formation kind 4, else the slot's columns plus its
    // grid offset; (0, 0) for a slot outside 1 to 9.
    eng::Vector2 GetSlotBasePosition(std::int32_t slot) const;
    // The pair the run's surrounded-layout table gives the slot for this formation (the slot's columns when
    // the table has no entry for it), plus the grid offset; (0, 0) for a slot outside 1 to 9.
    eng::Vector2 GetSurroundedBasePosition(std::int32_t slot) const;
    // Places every slot again at its base position (the surrounded one under kind 4) plus its monster's
    // wide-screen offset.
    void RefreshPositions();

private:
    void BuildSlots();
    eng::Vector2 ColumnPosition(std::int32_t slot) const;

    const FormationRecord* formationRecord_ = nullptr;
    std::vector<MonsterData> slots_;
    std::int32_t gridSpacing_ = kGridSpacing;
};

}  // namespace game

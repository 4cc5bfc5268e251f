/*
 * Turns a formation record into enemy slots with positions. The constructor builds the filled
 * slots once; each position is the sum of the record's columns, a skewed grid offset and, on wide
 * screens, a shift for the monster. Building ignores the formation kind, so the surrounded layout
 * reaches the stored slots only when RefreshPositions runs while the battle's kind is 4. The
 * layout and shift tables come from the current run context; without one, the columns are used and
 * no shift is added.
 */
#include "game/battle/core/BattleFormation.h"

#include <string>

#include "engine/core/Errors.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/FormationRecord.h"
#include "game/data/master/MasterData.h"
#include "game/field/actors/ScreenManager.h"
#include "game/system/debug/SharedContext.h"

namespace game {

namespace {

const BattleContextData* RunBattleData() {
    const RunContext* run = SharedContext::GetCurrent();
    return run != nullptr ? &run->battle : nullptr;
}

bool IsSlotNumber(std::int32_t slot) {
    return slot >= 1 && slot <= BattleFormation::kSlotCount;
}

std::int32_t CurrentFormationKind() {
    return BattleManager::Instance().GetFormationKind();
}

}  // namespace

BattleFormation::BattleFormation(const FormationRecord* record) : formationRecord_(record) {
    BuildSlots();
}

std::int32_t BattleFormation::GetId() const {
    return formationRecord_ != nullptr ? formationRecord_->GetId() : 0;
}

MonsterData BattleFormation::GetSlot(std::size_t index) const {
    // The index counts filled slots, not slot numbers: with only slots 2 and 5 filled, index 0 is
    // slot 2 and index 1 is slot 5.
    if (index >= slots_.size())
        throw eng::IndexOutOfRangeException("BattleFormation: formation " + std::to_string(GetId()) +
                                            " has " + std::to_string(slots_.size()) +
                                            " filled slots, not a slot " + std::to_string(index));
    return slots_[index];
}

std::int32_t BattleFormation::GetBackgroundId() const {
    return formationRecord_ != nullptr ? formationRecord_->GetBackgroundId() : 0;
}

std::int32_t BattleFormation::GetMusicId() const {
    return formationRecord_ != nullptr ? formationRecord_->GetMusicId() : 0;
}

eng::Vector2 BattleFormation::GetGridOffset(std::int32_t slot) const {
    // Slots 1 to 3 lie around +spacing in x, 4 to 6 around 0 and 7 to 9 around -spacing. Within
    // each three, y steps from +spacing to -spacing while x leans by 8. With the spacing of 35,
    // slot 1 is (43, 35), slot 5 is (0, 0) and slot 7 is (-27, 35).
    const auto s = static_cast<float>(gridSpacing_);
    switch (slot) {
        case 1:
            return {s + 8.0f, s};
        case 2:
            return {s, 0.0f};
        case 3:
            return {s - 8.0f, -s};
        case 4:
            return {8.0f, s};
        case 5:
            return {0.0f, 0.0f};
        case 6:
            return {-8.0f, -s};
        case 7:
            return {8.0f - s, s};
        case 8:
            return {-s, 0.0f};
        case 9:
            return {-s - 8.0f, -s};
        default:
            return {0.0f, 0.0f};
    }
}

eng::Vector2 BattleFormation::GetWideScreenOffset(std::int32_t monsterId) {
    // A 16:9 screen (about 1.78) stops here, while a 20:9 screen (about 2.22) goes on to the
    // table.
    if (!ScreenManager::HasInstance() || ScreenManager::Instance().GetAspect() <= kWideAspect)
        return {0.0f, 0.0f};
    const BattleContextData* data = RunBattleData();
    if (data == nullptr)
        return {0.0f, 0.0f};
    // The first entry for a monster wins; later ones with the same id are not reached.
    for (const BattleContextData::WideScreenOffset& entry : data->wideScreenOffsets)
        if (entry.monsterId == monsterId)
            return {entry.xOffset, 0.0f};
    return {0.0f, 0.0f};
}

// The slot range is not checked here; the callers pass only 1 to 9.
eng::Vector2 BattleFormation::ColumnPosition(std::int32_t slot) const {
    if (formationRecord_ == nullptr)
        return {0.0f, 0.0f};
    return {static_cast<float>(formationRecord_->GetSlotX(slot)),
            static_cast<float>(formationRecord_->GetSlotY(slot))};
}

eng::Vector2 BattleFormation::GetSlotBasePosition(std::int32_t slot) const {
    if (CurrentFormationKind() == kSurroundedKind)
        return GetSurroundedBasePosition(slot);
    if (!IsSlotNumber(slot))
        return {0.0f, 0.0f};
    return ColumnPosition(slot) + GetGridOffset(slot);
}

eng::Vector2 BattleFormation::GetSurroundedBasePosition(std::int32_t slot) const {
    if (!IsSlotNumber(slot))
        return {0.0f, 0.0f};
    // The layout is the one of the battle's own formation: the spawner's when the battle has one.
    std::int32_t formationId = GetId();
    if (const BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner())
        if (const MasterRecord* record = spawner->GetFormationRecord())
            formationId = record->GetId();
    eng::Vector2 position = ColumnPosition(slot);
    if (const BattleContextData* data = RunBattleData()) {
        for (const BattleContextData::SurroundedLayout& entry : data->surroundedLayouts) {
            if (entry.formationId != formationId)
                continue;
            // Slots count from 1 and the array from 0, so slot 9 reads positions[8]. The range
            // check at the top keeps the index within 0 to 8.
            const auto& pair = entry.positions[static_cast<std::size_t>(slot - 1)];
            position = {static_cast<float>(pair[0]), static_cast<float>(pair[1])};
            break;
        }
    }
    // A table pair replaces the columns but not the grid offset: a pair of (100, 20) for slot 1
    // ends at (143, 55).
    return position + GetGridOffset(slot);
}

void BattleFormation::RefreshPositions() {
    const bool surrounded = CurrentFormationKind() == kSurroundedKind;
    for (MonsterData& slot : slots_) {
        // The position is worked out afresh and not from the old x and y, so repeated calls do not
        // pile up offsets.
        const eng::Vector2 base =
            surrounded ? GetSurroundedBasePosition(slot.slotNumber) : GetSlotBasePosition(slot.slotNumber);
        const eng::Vector2 position =
            base + GetWideScreenOffset(slot.monster != nullptr ? slot.monster->GetId() : 0);
        slot.x = position.x;
        slot.y = position.y;
    }
}

void BattleFormation::BuildSlots() {
    slots_.clear();
    if (formationRecord_ == nullptr)
        return;
    for (std::int32_t i = 1; i <= kSlotCount; ++i) {
        eng::Vector2 position = ColumnPosition(i) + GetGridOffset(i);
        const std::int32_t monsterId = formationRecord_->GetSlotEnemy(i);
        // Monster id 0 marks an empty slot. Without master data no monster is found, so the
        // formation ends up with no slots at all.
        const EnemyRecord* monster = monsterId == 0 || !MasterData::HasInstance()
                                         ? nullptr
                                         : MasterData::Instance()->Get<EnemyRecord>(monsterId);
        if (monster == nullptr)
            continue;
        position = position + GetWideScreenOffset(monsterId);
        // The original slot number is stored because skipped slots close up in the vector;
        // RefreshPositions needs it to find the place again.
        slots_.push_back(MonsterData{i, monster, position.x, position.y, formationRecord_->GetSlotValue(i)});
    }
}

}  // namespace game

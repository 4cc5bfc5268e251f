#include "game/state/owned/BattleUnitStatus.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/UnitStatusSelectors.h"

namespace game {

namespace {

void AddEntry(CharacterParameter::IdTable& table, const UnitStatusSelectors::Entry& entry) {
    const std::int32_t key = UnitStatusSelectors::KeyOf(entry);
    if (!table.emplace(key, UnitStatusSelectors::ValueOf(entry)).second)
        throw eng::ArgumentException(fmt::format("The merged table of a battle unit has key {} twice", key));
}

}  // namespace

void BattleUnitStatus::InitFromMaster(const MasterRecord& record) {
    masterFlag37_ = record.GetInt37();
}

CharacterParameter::IdTable BattleUnitStatus::BuildMergedMap() const {
    IdTable merged;
    for (const auto& entry : keyedValues_)
        AddEntry(merged, entry);
    for (const auto& entry : BaseTableB())
        if (LacksKey(entry.first))
            AddEntry(merged, entry);
    return merged;
}

}  // namespace game

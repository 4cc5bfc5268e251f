// The battle spawner's text files: the formation's battle event, the foes' slot scripts and battle data.
#include <fmt/format.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/data/master/MasterRecord.h"

namespace game {

namespace {

// An address the store doesn't know and a load that gives no asset both come back as nullopt, so
// callers can't tell the two apart.
std::optional<SlotScriptAsset> ReadScript(const std::string& address) {
    eng::AssetStore& assets = eng::Engine::Current().assets();
    if (!assets.Exists(address))
        return std::nullopt;
    eng::TextAsset* asset = assets.LoadText(address);
    if (asset == nullptr)
        return std::nullopt;
    // The result is filled from the asset's text before Release ends this function's use of the
    // asset; the pointer isn't touched after that.
    SlotScriptAsset script{address, asset->text()};
    assets.Release(address);
    return script;
}

}  // namespace

std::string BattleObjectSpawner::BattleEventAddress(std::int32_t formationId) {
    return fmt::format("events/battle_{}", formationId);
}

std::string BattleObjectSpawner::EnemySlotScriptAddress(std::int32_t monsterId) {
    return fmt::format("events/enemy_{}", monsterId);
}

// Field 0 of the formation record supplies the id: a value of 12 leads to "events/battle_12".
// Without a record the result is empty and no address is tried.
std::optional<SlotScriptAsset> BattleObjectSpawner::GetBattleEventAsset() const {
    const MasterRecord* formation = GetFormationRecord();
    if (formation == nullptr)
        return std::nullopt;
    return ReadScript(BattleEventAddress(formation->GetInt(0)));
}

std::optional<SlotScriptAsset> BattleObjectSpawner::GetEnemySlotAsset(std::int32_t monsterId) {
    return ReadScript(EnemySlotScriptAddress(monsterId));
}

// Data and slot script of one monster live under different folders: id 7 gives
// "battle/data/monster_7" here but "events/enemy_7" for the script.
std::string BattleObjectSpawner::MonsterDataAddress(std::int32_t monsterId) {
    return fmt::format("battle/data/monster_{}", monsterId);
}

std::optional<SlotScriptAsset> BattleObjectSpawner::GetMonsterDataAsset(std::int32_t monsterId) {
    return ReadScript(MonsterDataAddress(monsterId));
}

}  // namespace game

/*
 * Creates the battle's unit views by asset key and gives a foe's view its size, anchor and sprite
 * from the battle graphic records. Spawn first asks whether an override position applies to the
 * foe; if so SpawnAt puts a party view there instead. Both paths register the view copiers before
 * they instantiate, then refresh the new view's look and hand it the effect-part map that all
 * views of this spawner share.
 */
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/units/BattleUnitViewCopies.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/data/master/BattleGraphicRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/state/owned/GameRules.h"

// The spawner's unit-view operations: the views sit above the battle core, so this part of the spawner lives
// beside them.
namespace game {

namespace {

eng::Vector2 SpriteSize(const eng::Sprite* sprite) {
    if (sprite == nullptr)
        return {0.0f, 0.0f};
    return {sprite->rect().width, sprite->rect().height};
}

}  // namespace

EnemyUnitView* BattleObjectSpawner::Spawn(const EnemyRecord& monster, eng::Transform* parent) {
    std::int32_t groupId = 0;
    std::int32_t id = 0;
    std::int32_t slot = 0;
    if (TryGetOverridePosition(monster, groupId, id, slot)) {
        // What appears here is a party view, so the caller gets null although something was
        // spawned; a null from Spawn is therefore not by itself a sign of failure.
        SpawnAt(groupId, id, 0, parent, true);
        return nullptr;
    }
    RegisterBattleUnitViewCopiers();
    eng::GameObject* object = Instantiate(kEnemyViewKey, parent);
    EnemyUnitView* view = object != nullptr ? object->GetComponent<EnemyUnitView>() : nullptr;
    if (view == nullptr)
        return nullptr;
    view->spriteRecordId = monster.GetInt(kMonsterSpriteColumn);
    // A new foe holds no condition yet: its look is its own sprite record's.
    view->RefreshLook(*this, nullptr, 0, BattleManager::Instance().GetFormationKind());
    view->inFront = GameRules::CountMatchingRecords(monster.GetInt(kMonsterTraitColumn), kInFrontTrait) != 0;
    ShareEffectParts(*view);
    return view;
}

PartyUnitView* BattleObjectSpawner::SpawnAt(std::int32_t groupId, std::int32_t id, std::int32_t slot,
                                            eng::Transform* parent, bool fromOverride) {
    RegisterBattleUnitViewCopiers();
    eng::GameObject* object = Instantiate(kPartyViewKey, parent);
    PartyUnitView* view = object != nullptr ? object->GetComponent<PartyUnitView>() : nullptr;
    if (view == nullptr)
        return nullptr;
    view->formationGroupId = groupId;
    view->formationId = id;
    view->formationSlot = slot;
    view->fromOverride = fromOverride;
    view->RefreshLook(nullptr, 0);
    ShareEffectParts(*view);
    return view;
}

void BattleObjectSpawner::SetupEnemyView(EnemyUnitView& view, std::int32_t spriteRecordId) {
    const BattleGraphicRecord* record = FindMasterRecord<BattleGraphicRecord>(spriteRecordId);
    if (record == nullptr) {
        AddError("the master table 'battle_graphic' has no sprite record with id " +
                 std::to_string(spriteRecordId));
        return;
    }
    eng::Sprite* sprite = GetSprite(*record);
    if (sprite == nullptr)
        sprite = FindAlternateSprite(*record);
    // When neither lookup finds a sprite the set-up still goes on: the size becomes 0 x 0 and the
    // view is handed a null sprite.
    const eng::Vector2 size = SpriteSize(sprite);
    const eng::Vector2 anchor{static_cast<float>(record->GetInt(1)), static_cast<float>(record->GetInt(2))};
    const eng::Vector2 offset{static_cast<float>(record->GetInt(3)), static_cast<float>(record->GetInt(4))};
    if (!view.body) {
        eng::Debug::LogError("BattleObjectSpawner: the enemy view of sprite record " +
                             std::to_string(spriteRecordId) + " has no body renderer");
        return;
    }
    // The casts drop any fraction of the sprite's rectangle, so a width of 47.9 gives a strip 47
    // wide.
    view.Setup(static_cast<std::int32_t>(size.x), static_cast<std::int32_t>(size.y), anchor, offset);
    view.SetQuadSprite(sprite);
    view.ApplyNameOffset();
}

void BattleObjectSpawner::SetupEnemyViewMapped(EnemyUnitView& view, std::int32_t id) {
    // A mapping to 0 leaves the view as it is and reports nothing, unlike an unknown id other than
    // 0, for which SetupEnemyView adds an error.
    const std::int32_t mapped = GameRules::MapSpriteId(id);
    if (mapped != 0)
        SetupEnemyView(view, mapped);
}

void BattleObjectSpawner::ShareEffectParts(BattleUnitView& view) {
    // Filled once, by the first view that needs it. A part that is not registered or not loaded is
    // stored as null, so users of the map must check the pointer, and it is not looked up again
    // while the map has entries.
    if (effectParts_.empty()) {
        for (const std::string& name : PartNames()) {
            eng::GameObject* part = nullptr;
            if (HasInRegistryGroup(kEffectPartsGroup, name) && AssetLoader::HasInstance())
                part = AssetLoader::Instance()->GetByName<eng::GameObject>(kEffectPartsGroup, name);
            effectParts_.emplace(name, part);
        }
    }
    // The view keeps a pointer to the spawner's own map, not a copy, so the map must outlive the
    // view's use of it.
    view.effectParts = &effectParts_;
}

}  // namespace game

/*
 * Shows and clears sprites on renderers of the battle scene. One component turns a record id into
 * a sprite, by way of the master data and the battle manager's spawner, and passes it to the same
 * setter that callers can use directly. The other turns a kind number into an index of its own
 * sprite array. Both blank a renderer by giving it a null sprite, and both blank a whole subtree
 * through one shared helper.
 */
#include "game/battle/core/BattleSpriteHolders.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Sprite.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/data/master/BattleGraphicRecord.h"
#include "game/data/master/MasterData.h"

namespace game {

namespace {
std::int32_t ClearRenderersBelow(eng::GameObject& root) {
    std::int32_t cleared = 0;
    for (eng::SpriteRenderer* renderer : root.GetComponentsInChildren<eng::SpriteRenderer>()) {
        renderer->set_sprite(nullptr);
        // Renderers that already showed nothing are counted too: the result is the number of
        // renderers found, not of sprites removed.
        ++cleared;
    }
    return cleared;
}
}  // namespace

void RecordSpriteHolder::ShowRecord(std::int32_t recordId) {
    if (!MasterData::HasInstance())
        return;
    const BattleGraphicRecord* record = MasterData::Instance()->Get<BattleGraphicRecord>(recordId);
    if (record == nullptr)
        return;
    const BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner();
    if (spawner == nullptr)
        return;
    SetSprite(spawner->GetSprite(*record));
}

void RecordSpriteHolder::SetSprite(eng::Sprite* sprite) {
    if (!spriteTarget)
        return;
    eng::Transform* target = spriteTarget->transform();
    // Only y decides: a target at (2, 0, 5) stays where it is, while one at (2, 1, 5) goes to (0,
    // 0, 0.1) and loses its x and z as well.
    if (target->position().y != 0.0f)
        target->set_position(kRestPosition);
    spriteTarget->set_sprite(sprite);
}

void RecordSpriteHolder::Move(const eng::Vector3& delta) {
    if (!spriteTarget)
        return;
    eng::Transform* target = spriteTarget->transform();
    target->set_position(target->position() + delta);
}

void RecordSpriteHolder::Clear() {
    if (spriteTarget)
        spriteTarget->set_sprite(nullptr);
}

std::int32_t RecordSpriteHolder::ClearAll() {
    return ClearRenderersBelow(*gameObject());
}

std::int32_t KindMarker::MarkerIndex(std::int32_t kind) {
    switch (kind) {
        case 1:
        case 3:
            return 4;
        case 4:
            return 0;
        case 5:
            return 1;
        case 6:
            return 3;
        case 11:
            return 2;
        case 50:
            return 5;
        default:
            return -1;
    }
}

void KindMarker::SetKind(std::int32_t kind) {
    if (!markerTarget)
        return;
    const std::int32_t index = MarkerIndex(kind);
    // The sign test has to come before the cast, since -1 as a size_t would index far outside the
    // array. Kind 6 picks sprite 3; kind 2 gives -1 and blanks the marker.
    markerTarget->set_sprite(index < 0 ? nullptr : markerSprites[static_cast<std::size_t>(index)].get());
}

void KindMarker::SetObjectsActive(bool active) {
    for (const eng::Ref<eng::GameObject>& object : markerObjects)
        if (object)
            object->SetActive(active);
}

std::int32_t KindMarker::ClearAll() {
    return ClearRenderersBelow(*gameObject());
}

}  // namespace game

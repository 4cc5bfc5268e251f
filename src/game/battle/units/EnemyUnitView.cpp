/*
 * Sets up and keeps up the view of a foe. A refresh turns the unit's conditions into a look id and
 * lets the battle's spawner dress the view from it. The name offset then depends on the sprite the
 * body holds, so the sprite has to be set first. Each frame runs the base update and the effect
 * refresh, and the late update settles the depth.
 */
#include "game/battle/units/EnemyUnitView.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/UnitViewEffectSeams.h"
#include "game/data/master/GameConstants.h"
#include "game/state/owned/BattleUtility.h"
#include "game/system/debug/SharedContext.h"

namespace game {

void EnemyUnitView::RefreshLook(const ConditionList* conditions, std::int32_t defaultLook) {
    BattleManager& manager = BattleManager::Instance();
    BattleObjectSpawner* spawner = manager.GetSpawner();
    if (spawner == nullptr)
        throw eng::NullReferenceException("EnemyUnitView::RefreshLook: no battle spawner sets up the view '" +
                                          gameObject()->name() + "'");
    RefreshLook(*spawner, conditions, defaultLook, manager.GetFormationKind());
}

void EnemyUnitView::RefreshLook(BattleObjectSpawner& spawner, const ConditionList* conditions,
                                std::int32_t defaultLook, std::int32_t formationKind) {
    // Without a condition list the default look stands; an empty list still goes through
    // GetLookId.
    const std::int32_t lookId =
        conditions != nullptr ? BattleUtility::GetLookId(*conditions, defaultLook) : defaultLook;
    if (lookId != 0)
        spawner.SetupEnemyViewMapped(*this, lookId);
    else
        spawner.SetupEnemyView(*this, spriteRecordId);
    if (formationKind == kHalfFormationKind && body)
        body->displayMode = 1;
}

void EnemyUnitView::SetQuadSprite(eng::Sprite* sprite) {
    body->SetSprite(sprite);
}

std::string EnemyUnitView::FindNameOffsetKey(const std::string& spriteName) {
    const RunContext* run = SharedContext::GetCurrent();
    if (run == nullptr)
        return {};
    for (const BattleContextData::NameOffsetTag& entry : run->battle.nameOffsetTags)
        if (!entry.tag.empty() && spriteName.find(entry.tag) != std::string::npos)
            return entry.constantKey;
    return {};
}

void EnemyUnitView::ApplyNameOffset() {
    const eng::Sprite* sprite = body ? body->GetSprite() : nullptr;
    const std::string key = FindNameOffsetKey(sprite != nullptr ? sprite->name() : std::string());
    const std::int32_t lowering = key.empty() ? 0 : GameConstants::GetInt(key);
    // The offset is subtracted from the body's present height, so calls add up: with a constant of
    // 12, a body at y 30 goes to 18 and a second call takes it to 6.
    eng::Vector3 position = body->transform()->localPosition();
    position.y -= static_cast<float>(lowering);
    body->transform()->set_localPosition(position);
}

void EnemyUnitView::OnBeforeSetup() {
    BattleUnitView::OnBeforeSetup();
    UnitViewEffectSeams::SetUp(*this);
}

void EnemyUnitView::Update() {
    BattleUnitView::Update();
    UnitViewEffectSeams::Refresh(*this);
}

// UpdateDepth runs first, since the shift is applied to the z it leaves behind. With kFrontDepth
// 10, a view at z 5 ends at -5. When the depth follows the height this happens every frame from a
// fresh value; otherwise lowered_ keeps a second frame from taking it to -15.
void EnemyUnitView::LateUpdate() {
    UpdateDepth();
    if (!inFront)
        return;
    // A depth that follows the height was just computed again; any other one is lowered once, not once
    // a frame.
    if (!depthFromHeight && lowered_)
        return;
    eng::Vector3 position = transform()->localPosition();
    position.z -= kFrontDepth;
    transform()->set_localPosition(position);
    lowered_ = true;
}

}  // namespace game

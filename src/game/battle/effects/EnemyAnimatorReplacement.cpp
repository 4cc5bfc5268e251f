/*
 * Swaps a foe's drawn picture for a copy of another prefab, and back again. ReplaceSprite makes
 * the copy, places it and switches off the foe's own renderers; UndoSpriteReplacement destroys the
 * copy and switches those renderers on again. The two share replacement_ and hiddenRenderers_,
 * which describe one replacement at a time, so ReplaceSprite undoes the earlier one before it
 * starts.
 */
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/core/BattlePrefabCopies.h"
#include "game/battle/effects/EnemyAnimator.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/EnemyUnitView.h"

namespace game {

void EnemyAnimator::ReplaceSprite(const eng::GameObject* prefab, eng::Sprite* sprite,
                                  const eng::Vector2& offset, const eng::Vector2& secondOffset) {
    EnemyUnitView* view = GetView();
    if (view == nullptr)
        throw eng::NullReferenceException("EnemyAnimator::ReplaceSprite: the foe has no view");
    // The undo comes before the prefab check, so a call with a null prefab still ends an earlier
    // replacement and gives the foe its own picture back.
    UndoSpriteReplacement();
    if (prefab == nullptr) {
        eng::Debug::LogWarning("EnemyAnimator::ReplaceSprite: the replacement's prefab is not loaded; \"" +
                               view->gameObject()->name() + "\" keeps its own picture");
        return;
    }
    eng::GameObject* copy = CopyBattlePrefab(prefab, view->transform());
    if (copy == nullptr)
        return;
    copy->transform()->set_localPosition(eng::Vector3(offset.x, offset.y, 0.0f));
    if (auto* renderer = copy->GetComponentInChildren<eng::SpriteRenderer>(true)) {
        renderer->set_sprite(sprite);
        renderer->transform()->set_localPosition(eng::Vector3(secondOffset.x, secondOffset.y, 0.0f));
    }
    replacement_ = copy;
    // A renderer is recorded when it is enabled now. A shadow that was already off is not in the
    // list, so the undo does not switch it on.
    for (const eng::Ref<BattleSpriteRenderer>& part : {view->body, view->shadow, view->secondRenderer})
        if (part != nullptr && part->enabled()) {
            part->set_enabled(false);
            hiddenRenderers_.push_back(part);
        }
}

void EnemyAnimator::UndoSpriteReplacement() {
    if (replacement_ != nullptr)
        eng::Object::Destroy(replacement_.get());
    replacement_ = nullptr;
    for (const eng::Ref<BattleSpriteRenderer>& part : hiddenRenderers_)
        if (part != nullptr)
            part->set_enabled(true);
    hiddenRenderers_.clear();
}

eng::GameObject* EnemyAnimator::GetSpriteObject() {
    const EnemyUnitView* view = GetView();
    return view != nullptr && view->body != nullptr ? view->body->gameObject() : nullptr;
}

}  // namespace game

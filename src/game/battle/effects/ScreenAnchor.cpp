/*
 * Projects a point on a unit's sprite from the battle camera's view into the UI camera's world, so
 * that UI objects can be placed over it. UiPointOver runs the whole chain: anchor in the world,
 * battle camera pixels, screen pixels when that camera draws into a texture, then UI world.
 * PlacePointer uses the result and moves nothing when the chain yields no point. SpriteSize stands
 * apart and reads only the sprite's bounds.
 */
#include "game/battle/effects/ScreenAnchor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/battle/effects/BattleEffectLookup.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/ScreenManager.h"

namespace game {

namespace {

eng::Camera* CameraAt(const CameraManager& manager, std::int32_t index) {
    // An index outside the list gives null, as a camera that is no longer alive does below, so
    // callers need a single test for both.
    if (index < 0 || static_cast<std::size_t>(index) >= manager.cameras.size())
        return nullptr;
    eng::Camera* camera = manager.cameras[static_cast<std::size_t>(index)].get();
    return eng::Alive(camera) ? camera : nullptr;
}

}  // namespace

std::optional<eng::Vector3> ScreenAnchor::UiPointOver(const eng::GameObject* unitObject) {
    return UiPointOver(unitObject, kAnchorCode);
}

eng::Vector2 ScreenAnchor::SpriteSize(const eng::GameObject* unitObject) {
    if (!eng::Alive(unitObject))
        return {};
    const auto* renderer = unitObject->GetComponentInChildren<BattleSpriteRenderer>(true);
    if (renderer == nullptr)
        return {};
    const eng::Vector3 size = renderer->GetSpriteBounds().size;
    return {size.x, size.y};
}

std::optional<eng::Vector3> ScreenAnchor::UiPointOver(const eng::GameObject* unitObject,
                                                      std::int32_t anchorCode) {
    if (!eng::Alive(unitObject) || !CameraManager::HasInstance() || !CameraManager::Instance())
        return std::nullopt;
    const CameraManager& manager = *CameraManager::Instance();
    eng::Camera* battle = CameraAt(manager, kBattleCamera);
    eng::Camera* ui = CameraAt(manager, kUiCamera);
    if (battle == nullptr || ui == nullptr)
        return std::nullopt;
    // The anchor point is an offset from the unit's position, so the two are added.
    const eng::Vector3 world =
        unitObject->transform()->position() +
        BattleEffectLookup::GetAnchorPoint(*unitObject->transform(), anchorCode, false);
    const eng::Vector3 seen = battle->WorldToScreenPoint(world);
    eng::Vector2 screen{seen.x, seen.y};
    // A camera drawing into its layer sees in the layer's pixels; one drawing to the screen in the screen's.
    if (battle->targetTexture() != nullptr) {
        const ScreenManager& screens = ScreenManager::Instance();
        const eng::Vector2 layer = screens.GetLayerSize(kBattleLayer);
        // A layer without a size skips the conversion, and the camera's own pixels go on as they
        // are.
        if (layer.x > 0.0f && layer.y > 0.0f)
            screen = screens.LayerToScreenPosition(screen, kBattleLayer);
    }
    // The depth passed is 0, so the result's z does not carry the unit's depth; PlacePointer takes
    // only x and y from it.
    return ui->ScreenToWorldPoint(eng::Vector3{screen.x, screen.y, 0.0f});
}

bool ScreenAnchor::PlacePointer(eng::Transform* uiObject, const eng::GameObject* unitObject) {
    if (!eng::Alive(uiObject))
        return false;
    const std::optional<eng::Vector3> point = UiPointOver(unitObject);
    if (!point)
        return false;
    uiObject->set_position(eng::Vector3{point->x, point->y, uiObject->position().z});
    return true;
}

}  // namespace game

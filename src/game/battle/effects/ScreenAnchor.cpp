#include "game/battle/effects/ScreenAnchor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/battle/effects/BattleEffectLookup.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/ScreenManager.h"

namespace game {

namespace {

eng::Camera* CameraAt(const CameraManager& manager, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= manager.cameras.size())
        return nullptr;
    eng::Camera* camera = manager.cameras[static_cast<std::size_t>(index)].get();
    return eng::Alive(camera) ? camera : nullptr;
}

}  // namespace

std::optional<eng::Vector3> ScreenAnchor::UiPointOver(const eng::GameObject* unitObject) {
    if (!eng::Alive(unitObject) || !CameraManager::HasInstance() || !CameraManager::Instance())
        return std::nullopt;
    const CameraManager& manager = *CameraManager::Instance();
    eng::Camera* battle = CameraAt(manager, kBattleCamera);
    eng::Camera* ui = CameraAt(manager, kUiCamera);
    if (battle == nullptr || ui == nullptr)
        return std::nullopt;
    const eng::Vector3 world =
        unitObject->transform()->position() +
        BattleEffectLookup::GetAnchorPoint(*unitObject->transform(), kAnchorCode, false);
    const eng::Vector3 seen = battle->WorldToScreenPoint(world);
    eng::Vector2 screen{seen.x, seen.y};
    // A camera drawing into its layer sees in the layer's pixels; one drawing to the screen in the screen's.
    if (battle->targetTexture() != nullptr) {
        const ScreenManager& screens = ScreenManager::Instance();
        const eng::Vector2 layer = screens.GetLayerSize(kBattleLayer);
        if (layer.x > 0.0f && layer.y > 0.0f)
            screen = screens.LayerToScreenPosition(screen, kBattleLayer);
    }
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

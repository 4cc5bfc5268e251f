#include "game/ui/managers/PrefabFactory.h"

#include <vector>

#include "engine/core/Transform.h"

namespace game {

eng::Routine PrefabFactory::StartupRoutine() {
    // Each popup type adds the load of its prefab here, in a fixed order, as the popups are written.
    co_return;
}

void PrefabFactory::AttachChild(eng::GameObject* child) {
    if (child == nullptr)
        throw eng::NullReferenceException("PrefabFactory::AttachChild was given no child");
    child->transform()->SetParent(OverlayLayer->transform());
}

void PrefabFactory::DestroyAll() {
    eng::Transform* parent = PanelLayer->transform();
    const std::vector<eng::Transform*> children = parent->children();
    for (eng::Transform* child : children)
        eng::Object::Destroy(child->gameObject());
}

}  // namespace game

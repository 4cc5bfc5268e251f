#include "game/app/UiChild.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

eng::GameObject* UiChild(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* child = eng::GameObject::CreateUI(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

}  // namespace game

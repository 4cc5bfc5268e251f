#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace testing_support {

// A new interface object named `name` under the parent (at the top without one). The fixtures that build
// interface trees share it, so that their namespaces, used together, name one function.
inline eng::GameObject* Child(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* object = eng::GameObject::CreateUI(name);
    if (parent != nullptr)
        object->transform()->SetParent(parent->transform(), false);
    return object;
}

// Whether a part lies in the hierarchy under root (root included): the copy tests check that a copied
// prefab's parts point into the copy, not back into the original.
inline bool Within(const eng::Component* part, const eng::GameObject* root) {
    return part != nullptr && part->transform()->IsChildOf(root->transform());
}
inline bool Within(const eng::GameObject* part, const eng::GameObject* root) {
    return part != nullptr && part->transform()->IsChildOf(root->transform());
}

}  // namespace testing_support

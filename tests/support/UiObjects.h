#pragma once

#include <string>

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

}  // namespace testing_support

#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace game {

// The base of the small scene components that keep a list of objects, objects by name and a position; they
// start empty at the origin.
class ComponentVariantBase : public eng::MonoBehaviour {
public:
    std::vector<eng::Ref<eng::Object>> items;
    std::map<std::string, eng::Ref<eng::Object>> itemsByName;
    eng::Vector3 position{0.0f, 0.0f, 0.0f};

    std::string TypeName() const override { return "ComponentVariantBase"; }
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace game {

// A row of icons shown or hidden one by one (the status panel's flag icons). Main thread only.
class IconRow : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::GameObject> root;
    std::vector<eng::Ref<eng::GameObject>> icons;

    // Every icon hidden, the root shown.
    void Init();
    // An index past the icons writes an information line naming it and changes nothing.
    void SetIconVisible(std::int32_t index, bool visible);

    std::string TypeName() const override { return "IconRow"; }
};

}  // namespace game

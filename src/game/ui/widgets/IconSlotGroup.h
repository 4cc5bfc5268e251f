#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Image;
}

namespace game {

// The images of a row of icons, laid out in the prefab.
class IconSlotGroup : public eng::MonoBehaviour {
public:
    std::vector<eng::Ref<eng::Image>> images;

    // Hides every image.
    void HideAll();
    void Clear() { HideAll(); }

    std::string TypeName() const override { return "IconSlotGroup"; }
};

}  // namespace game

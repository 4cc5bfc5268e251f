#pragma once

#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace game {

// The area map's background: the image that shows the area picture (its rect transform carries the zoom) and
// the action its object runs when it is pressed (the overlay puts its next zoom step there).
class MapBackgroundView : public eng::MonoBehaviour {
public:
    // Runs the action when there is one.
    void Press() {
        if (onPressed)
            onPressed();
    }

    std::string TypeName() const override { return "MapBackgroundView"; }

    eng::Ref<eng::Image> backgroundImage;
    std::function<void()> onPressed;
};

}  // namespace game

#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace eng {
class GameObject;
}

namespace game {

// A caption with an image and a frame. Main thread only.
class CaptionView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Component> image;
    eng::Ref<eng::Text> captionLabel;
    eng::Ref<eng::GameObject> frame;

    // Image and frame hidden; the caption hidden, empty and normal.
    void Reset();
    // Reset, then everything shown with the fixed caption.
    void Show();
    void SetCaption();

    std::string TypeName() const override { return "CaptionView"; }
};

}  // namespace game

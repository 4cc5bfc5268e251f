#pragma once

#include "engine/core/Object.h"

namespace eng {
class GameObject;
class RectTransform;
}  // namespace eng

namespace game {

// The category column's option button: its idle look and the element that anchors the drop-down while it is
// open. A missing part is skipped. Main thread only.
struct OptionButtonPart {
    eng::Ref<eng::GameObject> idle;
    eng::Ref<eng::RectTransform> element;

    // The idle look shown, the anchor element hidden.
    void ShowIdle() const;
};

}  // namespace game

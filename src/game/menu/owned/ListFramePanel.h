#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class CanvasGroup;
class Component;
class GameObject;
class Text;
}  // namespace eng

namespace game::owned {

// A frame panel of the owned item list: three parts and an object shown and hidden together, an optional
// text label, a marker, and a canvas group that fades the whole. Main thread only.
class ListFramePanel : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Component> firstPart;
    eng::Ref<eng::GameObject> object;
    eng::Ref<eng::Component> secondPart;
    eng::Ref<eng::Component> thirdPart;
    eng::Ref<eng::Text> label;
    eng::Ref<eng::GameObject> marker;
    eng::Ref<eng::CanvasGroup> canvasGroup;

    // Everything hidden, the label emptied in the normal colour.
    void Hide();
    // Hide, then everything shown.
    void Show();
    // Alpha 1 or 0 on the canvas group.
    void SetVisible(bool visible);

    std::string TypeName() const override { return "owned::ListFramePanel"; }

private:
    void ShowParts(bool shown);
};

}  // namespace game::owned

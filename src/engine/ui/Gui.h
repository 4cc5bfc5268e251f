#pragma once

#include <string>
#include <vector>

#include "engine/math/Rect.h"

namespace eng {

// The immediate-mode GUI pass. Behaviours that draw in it call set_usesGUI(true); their OnGUI runs once per
// frame after LateUpdate, and what they draw is recorded for the frame (there is no screen to draw on), so
// tests and the host can read it.
struct GuiElement {
    enum class Kind { Label, Box };
    Kind kind = Kind::Label;
    Rect rect;
    std::string text;
};

class GUI {
public:
    static void Label(const Rect& rect, std::string text);
    static void Box(const Rect& rect, std::string text);
    // What the last GUI pass drew, in drawing order.
    static const std::vector<GuiElement>& DrawnThisFrame();
};

// Automatic layout: elements stack downwards from the top-left corner, one line each.
class GUILayout {
public:
    static void Label(std::string text);
};

}  // namespace eng

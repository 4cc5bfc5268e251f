#pragma once

#include <string>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"

namespace eng {

// The immediate-mode GUI pass. Behaviours that draw in it call set_usesGUI(true); their OnGUI runs once per
// frame after LateUpdate, and what they draw is recorded for the frame (there is no screen to draw on), so
// tests and the host can read it. Each element keeps the GUI matrix it was drawn under.
struct GuiElement {
    enum class Kind { Label, Box, Button, Toggle, Slider };
    Kind kind = Kind::Label;
    Rect rect;
    std::string text;
    // A toggle's state or a slider's value as the pass answered it.
    float value = 0.0f;
    Matrix4x4 matrix = Matrix4x4::identity();
};

class GUI {
public:
    static void Label(const Rect& rect, std::string text);
    static void Box(const Rect& rect, std::string text);
    // True in the pass where the button was clicked (there is no pointer: a script clicks it).
    static bool Button(const Rect& rect, std::string text);
    // The toggle's state after the pass: `value` unless a script set it.
    static bool Toggle(const Rect& rect, bool value, std::string text);
    // The slider's value after the pass: `value` kept inside left..right unless a script moved it.
    static float HorizontalSlider(const Rect& rect, float value, float left, float right);

    // The transform applied to what is drawn; identity at the start of every pass.
    static const Matrix4x4& matrix();
    static void set_matrix(const Matrix4x4& value);

    // What the last GUI pass drew, in drawing order.
    static const std::vector<GuiElement>& DrawnThisFrame();

    // Scripted input for the coming passes: each entry acts once, on the first element drawn that matches
    // it (a button by its text or its rectangle, a toggle or a slider by its rectangle), and is then spent.
    static void ScriptClick(std::string text);
    static void ScriptClick(const Rect& rect);
    static void ScriptToggle(const Rect& rect, bool value);
    static void ScriptSlider(const Rect& rect, float value);
};

// Automatic layout: elements stack downwards from the top-left corner, one line each.
class GUILayout {
public:
    static void Label(std::string text);
};

// The system clipboard, kept in memory.
class GUIUtility {
public:
    static const std::string& systemCopyBuffer();
    static void set_systemCopyBuffer(std::string text);
};

}  // namespace eng

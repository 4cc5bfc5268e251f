/*
 * Records what a frame's GUI pass draws and answers its controls from a queue of scripted inputs.
 * The drawing calls share one GuiFrameState, held as a service of the running engine. A control
 * first takes a matching script entry, then records the very result it returns, so DrawnThisFrame
 * shows what the caller was told. BeginGuiPass has to run ahead of the drawing calls, or elements,
 * layout position and matrix carry over from the pass before.
 */
#include "engine/ui/Gui.h"

#include <algorithm>
#include <optional>

#include "engine/core/Engine.h"

namespace eng {

namespace {
constexpr float kLineHeight = 20.0f;
constexpr float kLineWidth = 400.0f;

// One queued input. A text or rect left unset matches any element of the kind; value is 1 for a
// click, 0 or 1 for a toggle, and the wanted position for a slider.
struct ScriptedInput {
    GuiElement::Kind kind = GuiElement::Kind::Button;
    std::optional<std::string> text;
    std::optional<Rect> rect;
    float value = 0.0f;
};

// What the GUI pass of the current frame drew. The frame loop clears it before each pass; the scripted
// inputs and the clipboard outlive passes.
struct GuiFrameState {
    std::vector<GuiElement> drawn;
    float layoutY = 0.0f;
    Matrix4x4 matrix = Matrix4x4::identity();
    std::vector<ScriptedInput> scripted;
    std::string copyBuffer;
};

GuiFrameState& GuiState() {
    return Engine::Current().Service<GuiFrameState>();
}

void Record(GuiElement::Kind kind, const Rect& rect, std::string text, float value) {
    GuiFrameState& state = GuiState();
    // The element takes a copy of the current matrix, so a later set_matrix changes only what is
    // drawn after it.
    state.drawn.push_back(GuiElement{kind, rect, std::move(text), value, state.matrix});
}

// The scripted input meant for this element, removed from the script.
std::optional<float> TakeScripted(GuiElement::Kind kind, const Rect& rect, const std::string& text) {
    auto& scripted = GuiState().scripted;
    // The oldest match wins. Two queued clicks on "OK" press two OK buttons in one pass, or one
    // button in two passes; an entry that matches nothing stays queued.
    const auto it = std::find_if(scripted.begin(), scripted.end(), [&](const ScriptedInput& input) {
        return input.kind == kind && (!input.text || *input.text == text) &&
               (!input.rect || *input.rect == rect);
    });
    if (it == scripted.end())
        return std::nullopt;
    // Read before the erase, which invalidates the iterator.
    const float value = it->value;
    scripted.erase(it);
    return value;
}
}  // namespace

void GUI::Label(const Rect& rect, std::string text) {
    Record(GuiElement::Kind::Label, rect, std::move(text), 0.0f);
}

void GUI::Box(const Rect& rect, std::string text) {
    Record(GuiElement::Kind::Box, rect, std::move(text), 0.0f);
}

bool GUI::Button(const Rect& rect, std::string text) {
    // Matched before the text is moved into the record, since the match needs it.
    const bool clicked = TakeScripted(GuiElement::Kind::Button, rect, text).has_value();
    Record(GuiElement::Kind::Button, rect, std::move(text), clicked ? 1.0f : 0.0f);
    return clicked;
}

bool GUI::Toggle(const Rect& rect, bool value, std::string text) {
    const std::optional<float> scripted = TakeScripted(GuiElement::Kind::Toggle, rect, text);
    // Tests whether an entry exists, not its value: a scripted 0 switches the toggle off even when
    // the caller passes true.
    const bool result = scripted ? *scripted != 0.0f : value;
    Record(GuiElement::Kind::Toggle, rect, std::move(text), result ? 1.0f : 0.0f);
    return result;
}

float GUI::HorizontalSlider(const Rect& rect, float value, float left, float right) {
    const std::optional<float> scripted = TakeScripted(GuiElement::Kind::Slider, rect, std::string());
    // Sorted because std::clamp needs low <= high, and a slider may run backwards: left 10, right
    // 0 and value 12 give 10. Scripted values are clamped too.
    const float low = std::min(left, right);
    const float high = std::max(left, right);
    const float result = std::clamp(scripted.value_or(value), low, high);
    Record(GuiElement::Kind::Slider, rect, std::string(), result);
    return result;
}

const Matrix4x4& GUI::matrix() {
    return GuiState().matrix;
}

void GUI::set_matrix(const Matrix4x4& value) {
    GuiState().matrix = value;
}

const std::vector<GuiElement>& GUI::DrawnThisFrame() {
    // A reference to the live list, which the next BeginGuiPass empties; copy it to keep a frame's
    // elements.
    return GuiState().drawn;
}

void GUI::ScriptClick(std::string text) {
    GuiState().scripted.push_back(
        ScriptedInput{GuiElement::Kind::Button, std::move(text), std::nullopt, 1.0f});
}

void GUI::ScriptClick(const Rect& rect) {
    GuiState().scripted.push_back(ScriptedInput{GuiElement::Kind::Button, std::nullopt, rect, 1.0f});
}

void GUI::ScriptToggle(const Rect& rect, bool value) {
    GuiState().scripted.push_back(
        ScriptedInput{GuiElement::Kind::Toggle, std::nullopt, rect, value ? 1.0f : 0.0f});
}

void GUI::ScriptSlider(const Rect& rect, float value) {
    GuiState().scripted.push_back(ScriptedInput{GuiElement::Kind::Slider, std::nullopt, rect, value});
}

void GUILayout::Label(std::string text) {
    GuiFrameState& state = GuiState();
    Record(GuiElement::Kind::Label, Rect(0.0f, state.layoutY, kLineWidth, kLineHeight), std::move(text),
           0.0f);
    // Successive labels get y 0, 20, 40; elements placed through GUI do not move this position.
    state.layoutY += kLineHeight;
}

const std::string& GUIUtility::systemCopyBuffer() {
    return GuiState().copyBuffer;
}

void GUIUtility::set_systemCopyBuffer(std::string text) {
    GuiState().copyBuffer = std::move(text);
}

namespace detail {
void BeginGuiPass() {
    GuiFrameState& state = GuiState();
    state.drawn.clear();
    state.layoutY = 0.0f;
    state.matrix = Matrix4x4::identity();
}
}  // namespace detail

}  // namespace eng

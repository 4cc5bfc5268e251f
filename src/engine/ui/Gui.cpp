#include "engine/ui/Gui.h"

#include "engine/core/Engine.h"

namespace eng {

namespace {
constexpr float kLineHeight = 20.0f;
constexpr float kLineWidth = 400.0f;

// What the GUI pass of the current frame drew. The frame loop clears it before each pass.
struct GuiFrameState {
    std::vector<GuiElement> drawn;
    float layoutY = 0.0f;
};

GuiFrameState& GuiState() {
    return Engine::Current().Service<GuiFrameState>();
}
}  // namespace

void GUI::Label(const Rect& rect, std::string text) {
    GuiState().drawn.push_back(GuiElement{GuiElement::Kind::Label, rect, std::move(text)});
}

void GUI::Box(const Rect& rect, std::string text) {
    GuiState().drawn.push_back(GuiElement{GuiElement::Kind::Box, rect, std::move(text)});
}

const std::vector<GuiElement>& GUI::DrawnThisFrame() {
    return GuiState().drawn;
}

void GUILayout::Label(std::string text) {
    GuiFrameState& state = GuiState();
    state.drawn.push_back(GuiElement{GuiElement::Kind::Label,
                                     Rect(0.0f, state.layoutY, kLineWidth, kLineHeight), std::move(text)});
    state.layoutY += kLineHeight;
}

namespace detail {
void BeginGuiPass() {
    GuiFrameState& state = GuiState();
    state.drawn.clear();
    state.layoutY = 0.0f;
}
}  // namespace detail

}  // namespace eng

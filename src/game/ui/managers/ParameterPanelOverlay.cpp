/*
 * Makes or adopts the parameter panel through its slot and passes show, state and value requests
 * on to it. Each request fetches the view anew and drops out when there is none, so callers need
 * no check of their own.
 */
#include "game/ui/managers/ParameterPanelOverlay.h"

namespace game {

void ParameterPanelOverlay::Initialize() {
    panel_.Load(*this, TypeName(), kPrefabGroup, kPrefabKey, viewParent ? viewParent.get() : gameObject());
}

void ParameterPanelOverlay::Adopt(eng::GameObject* copy) {
    if (IParameterPanel* panel = panel_.Take(copy))
        panel->Initialize();
}

void ParameterPanelOverlay::Show(std::int32_t id, const std::string& text, float value, std::int32_t first,
                                 std::int32_t second, std::int32_t third, const eng::Color& color) {
    IParameterPanel* panel = view();
    if (panel == nullptr)
        return;
    // Parameters and value are handed over before Start, so the panel starts with the new contents
    // and not with those of the previous show.
    panel_.ShowView();
    panel->SetParameters(id, text, first, second, third, color);
    panel->SetValue(value);
    panel->Start();
}

void ParameterPanelOverlay::Finish() {
    if (IParameterPanel* panel = view())
        panel->Finish();
}

void ParameterPanelOverlay::Pause() {
    if (IParameterPanel* panel = view())
        panel->Pause();
}

void ParameterPanelOverlay::Resume() {
    if (IParameterPanel* panel = view())
        panel->Resume();
}

void ParameterPanelOverlay::SetValue(float value) {
    if (IParameterPanel* panel = view())
        panel->SetValue(value);
}

}  // namespace game

#include "game/ui/managers/TextPanelOverlay.h"

namespace game {

void TextPanelOverlay::Initialize() {
    panel_.Load(*this, TypeName(), kPrefabGroup, kPrefabKey, viewParent ? viewParent.get() : gameObject());
}

void TextPanelOverlay::Adopt(eng::GameObject* copy) {
    if (ICaptionPanel* panel = panel_.Take(copy))
        panel->Initialize();
}

void TextPanelOverlay::Show(const std::string& text, std::int32_t fontSize, std::int32_t packedColor,
                            float fadeInSeconds, float fadeOutSeconds, float holdSeconds, bool wideLayout,
                            float x, float y) {
    ICaptionPanel* panel = view();
    if (panel == nullptr)
        return;
    panel_.ShowView();
    panel->SetParameters(
        {text, fontSize, packedColor, fadeInSeconds, fadeOutSeconds, holdSeconds, wideLayout, x, y});
    panel->Start();
}

}  // namespace game

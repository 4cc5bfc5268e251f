/*
 * Carries out a panel's requests on one text label, through the UiExtensions helpers or, in Reset,
 * directly.
 */
#include "game/menu/popups/PanelLabel.h"

#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"

namespace game {

void PanelLabel::Reset() {
    // set_text and set_color below are called on the label itself, so a missing label has to stop
    // the method here.
    if (!label)
        return;
    UiExtensions::SetComponentActive(label.get(), false);
    label->set_text("");
    label->set_color(UiColorTable::GetColor(UiColorTable::kNormalText));
}

void PanelLabel::ResetAndShow() {
    Reset();
    Show();
}

void PanelLabel::Show() {
    UiExtensions::SetComponentActive(label.get(), true);
}

void PanelLabel::SetText(const std::string& text) {
    UiExtensions::SetTextSafe(label.get(), text);
}

void PanelLabel::SetColor(const eng::Color& color) {
    UiExtensions::SetColorSafe(label.get(), color);
}

}  // namespace game

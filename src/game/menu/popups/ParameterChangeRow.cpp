/*
 * Passes requests on to the row's view if there is one; Set adds the row's own kind, so callers
 * give just the two values and the view decides how they look.
 */
#include "game/menu/popups/ParameterChangeRow.h"

#include "game/menu/popups/ParameterChangeView.h"

namespace game {

void ParameterChangeRow::Reset() {
    if (view)
        view->ResetAndShow();
}

void ParameterChangeRow::Set(std::int32_t before, std::int32_t after) {
    if (view)
        view->ShowValues(kind, before, after);
}

void ParameterChangeRow::SetName(const std::string& text) {
    if (view)
        view->SetNameText(text);
}

void ParameterChangeRow::SetMode(bool applicable, bool marked) {
    if (view)
        view->ApplyMode(applicable, marked);
}

void ParameterChangeRow::Clear() {
    if (view)
        view->HideValues();
}

}  // namespace game

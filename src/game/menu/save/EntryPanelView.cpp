/*
 * Shows the panel's three parts by passing each one to SharedUiBody::ShowField in turn.
 */
#include "game/menu/save/EntryPanelView.h"

#include "engine/ui/Text.h"
#include "game/core/SharedUiBody.h"

namespace game {

void EntryPanelView::ShowAll() {
    SharedUiBody::ShowField(title.get());
    SharedUiBody::ShowField(subtitle.get());
    SharedUiBody::ShowField(buttonPart.get());
}

}  // namespace game

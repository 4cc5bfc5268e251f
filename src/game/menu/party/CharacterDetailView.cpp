/*
 * Empties the record texts and kind line, and shows or hides the view by switching its whole game
 * object, which leaves the texts alone.
 */
#include "game/menu/party/CharacterDetailView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"

namespace game {

void CharacterDetailView::Reset() {
    recordTexts.Clear();
    UiExtensions::SetTextSafe(kindText.get(), "");
}

void CharacterDetailView::Show() {
    UiExtensions::SetObjectActive(gameObject(), true);
}

void CharacterDetailView::Hide() {
    UiExtensions::SetObjectActive(gameObject(), false);
}

}  // namespace game

#include "game/menu/popups/RecordUseScreen.h"

#include <algorithm>

#include "game/core/UiExtensions.h"
#include "game/menu/owned/SlotPopupParts.h"

namespace game {

void RecordUseScreen::OnEntryChosen(std::int32_t id) {
    selectedId = id;
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [id](const Entry& entry) { return entry.recordId == id; });
    if (found == entries.end() || !usable || !usable(*found)) {
        PlaySe(kRefuseSound);
        return;
    }
    PlaySe(kAcceptSound);
    if (found->recordKind == kAreaKind)
        requestedState = VariantRule() ? 4 : 9;
    else
        requestedState = 6;
}

void RecordUseScreen::HideFirstPopupAndGoBack(std::int32_t state) {
    UiExtensions::SetObjectActive(firstPopup.get(), false);
    PlaySe(kBackSound);
    requestedState = state;
}

void RecordUseScreen::OnFirstPopupBack() {
    HideFirstPopupAndGoBack(2);
}

void RecordUseScreen::OnCountPopupBack() {
    HideFirstPopupAndGoBack(3);
}

void RecordUseScreen::OnSecondPopupBack() {
    UiExtensions::SetObjectActive(secondPopup.get(), false);
    PlaySe(kBackSound);
    requestedState = VariantRule() ? 4 : 2;
}

void RecordUseScreen::PlaySe(std::int32_t id) {
    SlotPopupParts::PlaySe(id);
}

}  // namespace game

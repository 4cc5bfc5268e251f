/*
 * Turns a message key into text and forwards it to the caption overlay, which holds the display
 * state; only the last accepted key is kept here. Whether a caption is showing or finished is
 * asked of the overlay at each call.
 */
#include "game/ui/managers/PopupTextFacade.h"

#include "engine/core/StaticReset.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/managers/TextPanelOverlay.h"

namespace game {

PopupTextFacade& PopupTextFacade::Instance() {
    static PopupTextFacade instance;
    // The reset assigns a fresh value to the same object, so references already handed out stay
    // valid and only the stored key empties.
    ENG_REGISTER_STATIC_RESET([] { instance = PopupTextFacade(); });
    return instance;
}

void PopupTextFacade::Show(const std::string& key, std::int32_t x, std::int32_t y, float fadeInSeconds,
                           float fadeOutSeconds, float holdSeconds, bool wideLayout, float positionX,
                           float positionY) {
    if (IsShowing())
        return;
    key_ = key;
    const std::string text = MessageTable::Instance()->Get(key, true);
    TextPanelOverlay::Instance()->Show(text, y, x, fadeInSeconds, fadeOutSeconds, holdSeconds, wideLayout,
                                       positionX, positionY);
}

void PopupTextFacade::Close() {
    TextPanelOverlay::Instance()->Hide();
    key_.clear();
}

bool PopupTextFacade::IsShowing() const {
    return TextPanelOverlay::Instance()->IsBusy();
}

bool PopupTextFacade::IsFinished() {
    return TextPanelOverlay::Instance()->IsDone();
}

}  // namespace game

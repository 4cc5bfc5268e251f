/*
 * Builds a one-button popup through the prefab factory, wires its button and remembers it, so that
 * popup() can tell whether the notice is still up. The popup is shown only once its texts and
 * button are in place.
 */
#include "game/menu/save/SaveScreenNotice.h"

#include <utility>

#include "engine/core/Debug.h"
#include "game/core/MessageKeys.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ButtonPopup.h"

namespace game::save {

std::string SaveScreenNotice::Caption() {
    return FixedText::Get(MessageKeys::CloudNoticeTitle) + kSeparator +
           FixedText::Get(MessageKeys::CloudNoticeBody);
}

// popup_ is not reset when the button closes the notice, so the popup's own shown state decides.
ButtonPopup* SaveScreenNotice::popup() const {
    ButtonPopup* open = popup_.get();
    return open != nullptr && open->shown() ? open : nullptr;
}

ButtonPopup* SaveScreenNotice::Show(std::function<void()> close) {
    ButtonPopup* popup =
        PrefabFactory::HasInstance() ? PrefabFactory::Instance()->Create<ButtonPopup>() : nullptr;
    if (popup == nullptr) {
        eng::Debug::LogError("SaveScreenNotice: no button popup to show the notice in");
        return nullptr;
    }
    popup_ = popup;
    popup->SetMessage("");
    popup->SetCaption(Caption());
    popup->SetSecondButtonActive(false);
    // The popup lives in the factory's layer and may outlast the screen: the button holds the popup, not
    // this.
    const eng::Ref<ButtonPopup> held = popup;
    popup->SetFirstButton(FixedText::Get(MessageKeys::Back), [held, close = std::move(close)] {
        // The popup is told to close before close runs; close runs even when the popup is already
        // gone.
        if (ButtonPopup* open = held.get())
            open->HideAndDestroy();
        if (close)
            close();
    });
    popup->ShowAndLock();
    return popup;
}

}  // namespace game::save

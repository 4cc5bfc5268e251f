/*
 * Reports a failed quick save in a one-button popup: Show opens it and holds it in notice_, and
 * the button's callback closes it and empties notice_, so a failure arriving meanwhile is dropped,
 * not queued.
 */
#include "game/menu/options/SaveFailedNotice.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/FixedText.h"
#include "game/system/storage/SaveFileCodec.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ChoicePopup.h"

namespace game {

void SaveFailedNotice::Show(int result) {
    if (notice_ || !PrefabFactory::HasInstance())
        return;
    ChoicePopup* notice = PrefabFactory::Instance()->Create<ChoicePopup>();
    if (notice == nullptr)
        return;
    notice_ = notice;
    std::string text = FixedText::Get(MessageKeys::QuickSaveFailed);
    // Any other result, even a success code, gets the general failure text alone, so callers must
    // filter results first.
    if (result == SaveFileCodec::kNotEnoughSpace)
        text += FixedText::Get(MessageKeys::SaveResultSeparator) + FixedText::Get(MessageKeys::DiskFull);
    if (notice->caption)
        UiExtensions::SetComponentActive(notice->caption.get(), false);
    notice->SetMessage(text);
    notice->SetFirstOptionVisible(false);
    // The callback captures this, so this object must outlive the popup.
    notice->SetSecondOption(FixedText::Get(MessageKeys::ResultOk), [this] {
        if (ChoicePopup* open = notice_.get())
            open->HideAndDestroy();
        notice_ = nullptr;
    });
    // Entry 0 is hidden, so the cursor must start on entry 1.
    notice->SetCursor(1);
    notice->Open();
}

bool SaveFailedNotice::IsOpen() const {
    return static_cast<bool>(notice_);
}

ChoicePopup* SaveFailedNotice::Get() const {
    return notice_.get();
}

}  // namespace game

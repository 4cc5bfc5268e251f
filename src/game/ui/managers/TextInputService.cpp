#include "game/ui/managers/TextInputService.h"

#include <algorithm>

#include "game/system/messages/FixedText.h"
#include "game/system/platform/PlatformService.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/TextEntryPopup.h"

namespace game {

bool TextInputService::Open(const std::string& description, const std::string& currentValue,
                            std::int32_t maxLength, SubmitCallback onSubmit, CancelCallback onCancel) {
    onSubmit_ = std::move(onSubmit);
    onCancel_ = std::move(onCancel);
    busy_ = true;
    // Either keyboard's outcome reaches the callbacks stored when it ends, so a later request's callbacks
    // win.
    const eng::Ref<TextInputService> service(this);
    const auto finish = [service](bool submitted, const std::string& text) {
        if (service)
            service->Finish(submitted, text);
    };

    // Without a platform service there is no platform layer to show its keyboard.
    if (PlatformService::HasInstance() &&
        PlatformService::Instance()->ShowTextInput(
            description, currentValue, static_cast<std::uint32_t>(std::max(maxLength, 0)),
            [finish](const std::string& text) { finish(true, text); }, [finish] { finish(false, {}); }))
        return true;

    TextEntryPopup* popup = PrefabFactory::Instance()->Create<TextEntryPopup>();
    if (popup == nullptr) {
        busy_ = false;
        return false;
    }
    popup->SetCaption(FixedText::Get(kTitleKeyFirst) + kTitleSeparator + FixedText::Get(kTitleKeySecond));
    popup->SetMaxLength(maxLength);
    popup->SetInputText(currentValue);
    const eng::Ref<TextEntryPopup> shown(popup);
    popup->entered = [finish, shown](const std::string& text) {
        finish(true, text);
        if (shown)
            shown->HideAndDestroy();
    };
    popup->Open();
    if (!popup->shown())
        busy_ = false;
    return popup->shown();
}

void TextInputService::Finish(bool submitted, const std::string& text) {
    busy_ = false;
    if (submitted) {
        if (onSubmit_)
            onSubmit_(text);
    } else if (onCancel_) {
        onCancel_();
    }
}

}  // namespace game

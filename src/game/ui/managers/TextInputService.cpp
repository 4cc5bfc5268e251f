#include "game/ui/managers/TextInputService.h"

#include <algorithm>

#include "game/core/MessageKeys.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/platform/PlatformService.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/TextEntryPopup.h"

namespace game {

bool TextInputService::Open(const std::string& description, const std::string& currentValue,
                            std::int32_t maxLength, SubmitCallback onSubmit, CancelCallback onCancel) {
    onSubmit_ = std::move(onSubmit);
    onCancel_ = std::move(onCancel);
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

    const MessageTable& messages = *MessageTable::Instance();
    TextEntryPopup* popup = PrefabFactory::Instance()->Create<TextEntryPopup>();
    if (popup == nullptr)
        return false;
    popup->SetTitle(messages.GetText(MessageKeys::At(kTitleKeyFirst)) + kTitleSeparator +
                    messages.GetText(MessageKeys::At(kTitleKeySecond)));
    popup->SetMaxLength(maxLength);
    popup->SetText(currentValue);
    popup->SetCompletion(finish);
    return popup->Show();
}

void TextInputService::Finish(bool submitted, const std::string& text) const {
    if (submitted) {
        if (onSubmit_)
            onSubmit_(text);
    } else if (onCancel_) {
        onCancel_();
    }
}

}  // namespace game

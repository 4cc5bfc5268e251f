#include "game/system/messages/BannerOverlayHost.h"

#include "engine/core/Engine.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/messages/TextMarkup.h"

namespace game {

BannerOverlayHost& BannerOverlayHost::Instance() {
    return eng::Engine::Current().Service<BannerOverlayHost>();
}

void BannerOverlayHost::SetText(const std::string& messageKey) {
    const std::string message = MessageTable::HasInstance() ? MessageTable::Instance()->Get(messageKey) : "";
    text_ = TextMarkup::StripTags(message);
    displayMode_ = kDisplayMode;
}

void BannerOverlayHost::Show() {
    shown_ = true;
    if (eng::GameObject* object = window.get())
        object->SetActive(true);
}

void BannerOverlayHost::Hide() {
    shown_ = false;
    ++hides_;
    if (eng::GameObject* object = window.get())
        object->SetActive(false);
}

}  // namespace game

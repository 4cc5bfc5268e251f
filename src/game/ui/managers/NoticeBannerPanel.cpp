/*
 * Keeps a notice's text until Show hands it to a fade text banner, which Update then steps frame
 * by frame. SetText alone changes nothing on screen: the kept text reaches the banner with the
 * next Show, so SetText has to come first.
 */
#include "game/ui/managers/NoticeBannerPanel.h"

#include "game/core/UiColorTable.h"
#include "game/core/log/Log.h"
#include "game/ui/managers/FadeTextBanner.h"

namespace game {

void NoticeBannerPanel::Initialize() {
    if (FadeTextBanner* shown = banner.get())
        shown->Initialize();
}

void NoticeBannerPanel::SetText(const std::string& text, std::int32_t displayMode) {
    text_ = text;
    displayMode_ = displayMode;
}

void NoticeBannerPanel::Show() {
    FadeTextBanner* shown = banner.get();
    if (shown == nullptr)
        return;
    // A show while a text shows starts over with the new text.
    shown->Reset();
    shown->Setup(text_, fontSize, UiColorTable::Get(UiColorTable::kNormalText), fadeInSeconds, fadeOutSeconds,
                 holdSeconds, false, 0.0f, 0.0f);
    shown->Play();
    Log::Instance().Write(LogLevel::General, "Notice banner: " + text_);
}

void NoticeBannerPanel::Hide() {
    FadeTextBanner* shown = banner.get();
    if (shown == nullptr)
        return;
    // A busy banner is only asked to fade out and gets there through later Update calls; an idle
    // one is reset at once.
    if (shown->IsBusy())
        shown->RequestState(kFadingOut);
    else
        shown->Reset();
}

// A fade-out counts as not showing from the moment it is requested, even before the banner's
// current state has changed.
bool NoticeBannerPanel::IsShowing() const {
    const FadeTextBanner* shown = banner.get();
    return shown != nullptr && shown->IsBusy() && shown->requestedState() != kFadingOut &&
           shown->CurrentState() != kFadingOut;
}

void NoticeBannerPanel::Update() {
    if (FadeTextBanner* shown = banner.get())
        shown->UpdateBanner();
}

}  // namespace game

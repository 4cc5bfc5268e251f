/*
 * Adapts a fade text banner to the caption panel interface. The instance methods read the banner
 * reference afresh and forward to it, so the panel keeps no playing state of its own. Build makes
 * the banner first and then binds it to a new panel on the same root.
 */
#include "game/ui/managers/CaptionBannerPanel.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "game/ui/managers/FadeTextBanner.h"

namespace game {

void CaptionBannerPanel::Build(eng::GameObject* root) {
    FadeTextBanner* shown = FadeTextBanner::Build(root);
    root->AddComponent<CaptionBannerPanel>()->banner = shown;
}

void CaptionBannerPanel::Initialize() {
    if (FadeTextBanner* shown = banner.get())
        shown->Initialize();
}

void CaptionBannerPanel::Stop() {
    if (FadeTextBanner* shown = banner.get())
        shown->Reset();
}

void CaptionBannerPanel::StartCaption() {
    if (FadeTextBanner* shown = banner.get())
        shown->Play();
}

// Without a banner both this and IsDone are false, so a caller can't take "not busy" to mean
// "done".
bool CaptionBannerPanel::IsBusy() const {
    const FadeTextBanner* shown = banner.get();
    return shown != nullptr && shown->IsBusy();
}

bool CaptionBannerPanel::IsDone() const {
    const FadeTextBanner* shown = banner.get();
    return shown != nullptr && shown->IsDone();
}

void CaptionBannerPanel::Tick() {
    if (FadeTextBanner* shown = banner.get())
        shown->UpdateBanner();
}

void CaptionBannerPanel::SetParameters(const Parameters& parameters) {
    // The cast keeps the packed colour's bits: −1 becomes 0xFFFFFFFF.
    if (FadeTextBanner* shown = banner.get())
        shown->Setup(parameters.text, parameters.fontSize, static_cast<std::uint32_t>(parameters.packedColor),
                     parameters.fadeInSeconds, parameters.fadeOutSeconds, parameters.holdSeconds,
                     parameters.wideLayout, parameters.x, parameters.y);
}

}  // namespace game

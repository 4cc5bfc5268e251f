#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/system/messages/IBannerView.h"

namespace game {

class FadeTextBanner;

// The banner host's view over a fade text banner: the notice's text fades in when shown, holds while it is
// shown and fades out when hidden. The host's calls are the banner's (Initialize; Show = Reset, Setup with
// the kept text and the panel's timings, then Play; Hide = the fade-out, or Reset when nothing shows); the
// host is a service that no frame steps, so the panel steps its banner in its own Update. Each show is one
// log line with its text; the display mode is kept as given. Without its banner every call does nothing. Main
// thread only.
class NoticeBannerPanel : public eng::MonoBehaviour, public IBannerView {
public:
    // The banner's fade-out state.
    static constexpr std::int32_t kFadingOut = 3;

    // Prefab settings: the banner it drives and how its text shows.
    eng::Ref<FadeTextBanner> banner;
    std::int32_t fontSize = 32;
    float fadeInSeconds = 0.25f;
    float fadeOutSeconds = 0.25f;
    // Longer than any notice shows: the host's Hide ends the hold.
    float holdSeconds = 60.0f;

    void Initialize() override;
    void Show() override;
    void Hide() override;
    void SetText(const std::string& text, std::int32_t displayMode) override;
    void Update() override;

    const std::string& text() const { return text_; }
    std::int32_t displayMode() const { return displayMode_; }
    bool IsShowing() const;

    std::string TypeName() const override { return "NoticeBannerPanel"; }

private:
    std::string text_;
    std::int32_t displayMode_ = 0;
};

}  // namespace game

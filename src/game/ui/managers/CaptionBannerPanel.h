#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/ui/managers/ICaptionPanel.h"

namespace eng {
class GameObject;
}

namespace game {

class FadeTextBanner;

// The caption panel's Start under its own name: a component's Start is the engine's start of it, so a
// component that is a caption panel takes the panel's start as StartCaption.
class CaptionPanelPort : public ICaptionPanel {
public:
    void Start() final { StartCaption(); }
    virtual void StartCaption() = 0;
};

// The caption overlay's panel over a fade text banner: the overlay's calls are the banner's (Initialize,
// Stop = Reset, the panel's start = Play, Tick = the banner's update, SetParameters = Setup with the packed
// colour as it stands and the wide layout as the alternate position). Without its banner every call does
// nothing and the panel is neither busy nor done. The engine's own Start does nothing. Main thread only.
class CaptionBannerPanel : public eng::MonoBehaviour, public CaptionPanelPort {
public:
    // Scene setting: the banner it drives (on the prefab).
    eng::Ref<FadeTextBanner> banner;

    void Initialize() override;
    void Stop() override;
    void StartCaption() override;
    bool IsBusy() const override;
    bool IsDone() const override;
    void Tick() override;
    void SetParameters(const Parameters& parameters) override;

    // The panel's prefab on the root: a canvas group, the banner and this panel on the root, the banner's
    // label on a child (pivots: centre, and the bottom centre for the wide layout).
    static void Build(eng::GameObject* root);

    std::string TypeName() const override { return "CaptionBannerPanel"; }
};

}  // namespace game

#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/managers/SafeAreaFitter.h"

namespace game {

// Limits the view of the rendered game screen to 16:9 on screens narrower than 4:3 and to 21:9 on screens
// wider than 21:9, keeps half the difference as its margin, hands the width to its layout element and
// re-applies the safe area. When it wakes its screen graphic takes a copy of its material, which becomes the
// game screen's material: the screen effects' and, through ScreenViewSeams, the screen manager's; its
// registered view, when set, goes to the screen view registry. Main thread only.
class ScreenViewFitter : public eng::MonoBehaviour {
public:
    void Awake() override;
    void Start() override { Apply(); }
    void Update() override;
    void Apply();
    float GetAspect() const;

    std::string TypeName() const override { return "ScreenViewFitter"; }

    eng::Ref<SafeAreaFitter> safeAreaFitter;
    eng::Ref<eng::RectTransform> sourceRect;
    eng::Ref<eng::RectTransform> targetRect;
    eng::Vector2 measuredSize{0.0f, 0.0f};
    eng::Vector2 margin{0.0f, 0.0f};
    eng::Ref<eng::LayoutElement> widthReceiver;
    eng::Ref<eng::Graphic> screenGraphic;
    // Optional: registered with the screen view registry when the fitter wakes.
    eng::Ref<eng::Component> registeredView;
};

}  // namespace game

#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Widens a canvas's reference resolution above 21:9 so its layout keeps a height of 1080 units: the reference
// width is aspect × 1080 − 2520 + 1920 past 21:9, else 1920. Re-applied whenever the root's aspect changes.
class CanvasWidthFitter : public eng::MonoBehaviour {
public:
    void Start() override { Apply(); }
    void Update() override;
    void Apply();
    float GetAspect() const;
    static float GetWideLimit() { return 2.3333333f; }

    std::string TypeName() const override { return "CanvasWidthFitter"; }

    eng::Ref<eng::RectTransform> rootRect;
    eng::Ref<eng::CanvasScaler> scaler;
    float appliedAspect = 0.0f;
};

}  // namespace game

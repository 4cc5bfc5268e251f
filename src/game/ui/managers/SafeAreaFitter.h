#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Keeps a panel inside the horizontal safe area of the screen: its anchors span the safe area's columns and
// the whole height. Applied on request, or every frame while `followEveryFrame` is set.
class SafeAreaFitter : public eng::MonoBehaviour {
public:
    void Apply(eng::RectTransform* rect);
    void Update() override;
    static eng::Rect GetSafeArea();

    std::string TypeName() const override { return "SafeAreaFitter"; }

    bool followEveryFrame = false;
    eng::Ref<eng::RectTransform> target;
    eng::Rect appliedArea{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace game

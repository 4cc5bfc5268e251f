#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class RectTransform;
}

namespace game {

// Keeps its own rectangle's height equal to a source rectangle's (and its width too, unless told to keep its
// own). Main thread only.
class HeightFollower : public eng::MonoBehaviour {
public:
    eng::Ref<eng::RectTransform> source;
    bool keepOwnWidth = false;

    void Awake() override;
    // Both per-frame calls follow the source: a change made before the frame is in place for the components
    // updated after this one, and one made during their updates is still taken before the frame is drawn.
    void Update() override;
    void LateUpdate() override;
    void Apply();

    std::string TypeName() const override { return "HeightFollower"; }

private:
    // Applies when the own size differs from the source's in width or height.
    void ApplyIfDifferent();

    eng::Ref<eng::RectTransform> target_;
};

}  // namespace game

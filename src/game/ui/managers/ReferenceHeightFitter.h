#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Keeps a layout height at the 1080-unit reference on screens narrower than 4:3, and at the source's height
// otherwise; every frame, while its source, guard and layout all exist.
class ReferenceHeightFitter : public eng::MonoBehaviour {
public:
    static constexpr float kReferenceHeight = 1080.0f;

    void Fit();
    void Update() override { Fit(); }

    std::string TypeName() const override { return "ReferenceHeightFitter"; }

    eng::Ref<eng::RectTransform> source;
    eng::Ref<eng::GameObject> guard;
    eng::Ref<eng::LayoutElement> layout;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Text;
}

namespace game {

// A label showing the measured frame rate, refreshed on the first frame more than 0.5 s (real time) after
// the last refresh. Main thread only.
class FrameRateLabel : public eng::MonoBehaviour {
public:
    static constexpr const char* kPrefix = "FPS ";
    static constexpr float kInterval = 0.5f;

    void Update() override;

    std::string TypeName() const override { return "FrameRateLabel"; }

    // Scene setting.
    eng::Ref<eng::Text> label;
    float previousTime = 0.0f;
    std::int32_t frames = 0;
};

}  // namespace game

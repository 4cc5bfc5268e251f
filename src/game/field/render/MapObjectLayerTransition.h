#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/field/render/MapObjectLayerView.h"

namespace game {

// An object layer that blends between two pictures: its transition value runs from one end to the other
// (at once, or over a duration) and the callback is told when it arrives.
class MapObjectLayerTransition : public MapObjectLayerView {
public:
    static constexpr const char* kTransitionProperty = "_Transition";

    std::string TypeName() const override { return "MapObjectLayerTransition"; }

    // The value goes from `from` to `to` at once (no duration) or over the seconds.
    void StartTransition(float from, float to, std::optional<float> seconds, std::function<void()> callback);
    float GetTransitionValue() const { return value_; }
    bool IsTransitionRunning() const { return running_; }
    void UpdateFrame() override;

private:
    void ApplyValue(float value);

    float value_ = 0.0f;
    float from_ = 0.0f;
    float to_ = 0.0f;
    float seconds_ = 0.0f;
    float elapsed_ = 0.0f;
    bool running_ = false;
    std::function<void()> callback_;
};

}  // namespace game

/*
 * Runs one shader value from a start to an end, either at once or a step per frame on top of the
 * base layer's own update, and calls back once on arrival.
 */
#include "game/field/render/MapObjectLayerTransition.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"

namespace game {

// A duration of 0 or less writes the end value and calls back before returning. A new start
// replaces a pending callback without calling it.
void MapObjectLayerTransition::StartTransition(float from, float to, std::optional<float> seconds,
                                               std::function<void()> callback) {
    from_ = from;
    to_ = to;
    seconds_ = seconds.value_or(0.0f);
    elapsed_ = 0.0f;
    callback_ = std::move(callback);
    running_ = seconds_ > 0.0f;
    ApplyValue(running_ ? from : to);
    if (!running_ && callback_)
        std::exchange(callback_, nullptr)();
}

void MapObjectLayerTransition::UpdateFrame() {
    MapObjectLayerView::UpdateFrame();
    if (!running_)
        return;
    elapsed_ = std::min(elapsed_ + eng::Time::deltaTime(), seconds_);
    ApplyValue(eng::Mathf::Lerp(from_, to_, elapsed_ / seconds_));
    if (elapsed_ >= seconds_) {
        running_ = false;
        // The callback is emptied before it is called, so it can start another transition and keep
        // the new callback.
        if (callback_)
            std::exchange(callback_, nullptr)();
    }
}

void MapObjectLayerTransition::ApplyValue(float value) {
    value_ = value;
    for (eng::Material* material : GetMaterials())
        material->SetFloat(kTransitionProperty, value);
}

}  // namespace game

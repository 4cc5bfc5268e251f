#include "game/ui/widgets/ColorFadeWidget.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void ColorFadeWidget::Start(float stepInterval, std::int32_t stepCount, float length, std::int32_t mode) {
    stepInterval_ = stepInterval;
    stepCount_ = stepCount;
    length_ = length;
    mode_ = mode;
    elapsed_ = 0.0f;
    running_ = true;
    // A second Start moves from the base place again, not from where the first one left the widget.
    if (!moved_)
        basePosition_ = transform()->localPosition();
    moved_ = true;
    transform()->set_localPosition(basePosition_ + startOffset);
}

void ColorFadeWidget::Clear() {
    running_ = false;
    elapsed_ = 0.0f;
    if (moved_)
        transform()->set_localPosition(basePosition_);
    moved_ = false;
}

void ColorFadeWidget::Update() {
    if (!running_)
        return;
    elapsed_ += eng::Time::deltaTime();
    if (length_ > 0.0f && elapsed_ >= length_)
        running_ = false;
}

}  // namespace game

/*
 * Turns scrolling into a normalized position and that position into the content's placement. The
 * setters and ScrollBy both update normalized_ and end in PlaceContent, so the content follows
 * from that one value. Listeners hear nothing until ReportIfChanged compares it with reported_.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void ScrollRect::ScrollEvent::Invoke(Vector2 position) {
    // A listener may replace the listeners: call a copy.
    const std::vector<Listener> listeners = listeners_;
    for (const Listener& listener : listeners)
        if (listener)
            listener(position);
}

float ScrollRect::ViewportHeight() const {
    if (viewport)
        return viewport->rect().height;
    const auto* own = dynamic_cast<const RectTransform*>(transform());
    return own != nullptr ? own->rect().height : 0.0f;
}

float ScrollRect::ViewportWidth() const {
    if (viewport)
        return viewport->rect().width;
    const auto* own = dynamic_cast<const RectTransform*>(transform());
    return own != nullptr ? own->rect().width : 0.0f;
}

float ScrollRect::HiddenHeight() const {
    return content ? std::max(0.0f, content->rect().height - ViewportHeight()) : 0.0f;
}

float ScrollRect::HiddenWidth() const {
    return content ? std::max(0.0f, content->rect().width - ViewportWidth()) : 0.0f;
}

void ScrollRect::PlaceContent() {
    if (!content)
        return;
    Vector2 anchored = content->anchoredPosition();
    // With 300 hidden, a vertical position of 0.75 puts the content at 0.25 * 300 = 75. The local
    // position takes the same x and y and keeps its z.
    anchored.y = (1.0f - normalized_.y) * HiddenHeight();
    anchored.x = -normalized_.x * HiddenWidth();
    content->set_anchoredPosition(anchored);
    Vector3 local = content->localPosition();
    local.x = anchored.x;
    local.y = anchored.y;
    content->set_localPosition(local);
}

void ScrollRect::set_verticalNormalizedPosition(float value) {
    normalized_.y = value;
    PlaceContent();
}

void ScrollRect::set_horizontalNormalizedPosition(float value) {
    normalized_.x = value;
    PlaceContent();
}

void ScrollRect::set_normalizedPosition(Vector2 value) {
    normalized_ = value;
    PlaceContent();
}

void ScrollRect::ScrollBy(Vector2 pixels) {
    if (!content)
        return;
    const float hiddenY = HiddenHeight();
    const float hiddenX = HiddenWidth();
    Vector2 anchored = content->anchoredPosition();
    if (vertical)
        anchored.y += pixels.y;
    if (horizontal)
        anchored.x -= pixels.x;
    // The other movement types skip the clamp, so the normalized position may then leave 0 to 1.
    if (movementType == MovementType::Clamped) {
        anchored.y = std::clamp(anchored.y, 0.0f, hiddenY);
        anchored.x = std::clamp(anchored.x, -hiddenX, 0.0f);
    }
    // With nothing hidden the division has no meaning, so the old normalized value stays and
    // PlaceContent returns the content to 0 on that axis.
    if (vertical && hiddenY > 0.0f)
        normalized_.y = 1.0f - anchored.y / hiddenY;
    if (horizontal && hiddenX > 0.0f)
        normalized_.x = -anchored.x / hiddenX;
    PlaceContent();
}

void ScrollRect::ReportIfChanged() {
    if (normalized_ == reported_)
        return;
    // Stored before the call, so a listener that moves the content again leaves a difference for
    // the next report, and a nested report does not repeat this one.
    reported_ = normalized_;
    onValueChanged.Invoke(normalized_);
}

}  // namespace eng

#pragma once

#include <functional>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace eng {

class GameObject;
class RectTransform;

// A scroll view's data: the content moved inside the viewport, and the normalized position that maps to it.
// The vertical normalized position runs from 0 (content bottom at the viewport's bottom) to 1 (content top at
// the viewport's top); the horizontal one from 0 (left) to 1 (right). Setting a position moves the content:
// its anchored position along the axis is the hidden length (content size less viewport size, never below 0)
// times 1 - v vertically and times -h horizontally. The value-changed event is raised in the late phase of a
// frame in which the normalized position differs from the one last reported, once, with the new position, as
// the engine does; a user's scroll (ScrollBy) moves the content and so the position. Main thread only.
class ScrollRect final : public MonoBehaviour {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    // The listeners of the value-changed event.
    class ScrollEvent {
    public:
        using Listener = std::function<void(Vector2)>;
        void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
        void RemoveAllListeners() { listeners_.clear(); }
        std::size_t listenerCount() const { return listeners_.size(); }
        void Invoke(Vector2 position);

    private:
        std::vector<Listener> listeners_;
    };

    Ref<RectTransform> content;
    // The visible window; the scroll rect's own rect transform when unset.
    Ref<RectTransform> viewport;
    Ref<GameObject> verticalScrollbar;
    Ref<GameObject> horizontalScrollbar;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    bool inertia = false;
    // Pixels of content movement per step of the wheel (a data holder here: nothing scrolls by it).
    float scrollSensitivity = 1.0f;
    ScrollEvent onValueChanged;

    float verticalNormalizedPosition() const { return normalized_.y; }
    void set_verticalNormalizedPosition(float value);
    float horizontalNormalizedPosition() const { return normalized_.x; }
    void set_horizontalNormalizedPosition(float value);
    Vector2 normalizedPosition() const { return normalized_; }
    void set_normalizedPosition(Vector2 value);

    // The rectangle of the viewport (or of this object) in its local space.
    float ViewportHeight() const;
    float ViewportWidth() const;
    // Content size less viewport size along the axis, never below 0.
    float HiddenHeight() const;
    float HiddenWidth() const;

    // A user's scroll by pixels of content movement (positive moves the content up, towards the end);
    // clamped to the content when the movement type is clamped.
    void ScrollBy(Vector2 pixels);

    // Raises the value-changed event now when the position differs from the one last reported.
    void ReportIfChanged();
    void LateUpdate() override { ReportIfChanged(); }

    std::string TypeName() const override { return "ScrollRect"; }

private:
    void PlaceContent();

    Vector2 normalized_{0.0f, 1.0f};
    Vector2 reported_{0.0f, 1.0f};
};

}  // namespace eng

#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

namespace game {

// The on-screen drag indicator of the touch walking: shown once a touch has been held for a moment, it
// points the way of the drag until the touch ends. The heads-up display draws it from this state.
class TouchDragIndicator : public eng::MonoBehaviour {
public:
    void Show() { shown_ = true; }
    void SetVector(const eng::Vector2& drag) { vector_ = drag; }
    void Hide() {
        shown_ = false;
        vector_ = {0.0f, 0.0f};
    }
    bool IsShown() const { return shown_; }
    const eng::Vector2& GetVector() const { return vector_; }

    std::string TypeName() const override { return "TouchDragIndicator"; }

private:
    bool shown_ = false;
    eng::Vector2 vector_{0.0f, 0.0f};
};

}  // namespace game

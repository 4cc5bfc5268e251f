#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace eng {
class RectTransform;
}  // namespace eng

namespace game::grids {

class BackdropStrip;

// The endless landscape behind the walking party: the strip's pieces slide right at a constant speed and a
// piece that has left the viewport on the right goes to the left of the other piece. While paused nothing
// moves (the step is 0), and the characters that walk with the landscape stand too. The scene runs Begin from
// its own start and Step once a frame, so the engine's own per-frame call is not used. Main thread only.
class ScrollingBackdrop : public eng::MonoBehaviour {
public:
    // Takes the viewport from this object, pauses, and lays the strip out when one is set.
    void Begin();
    // Paused: the step is 0 and nothing moves. Otherwise advance, then wrap.
    void Step();
    // Moves every piece right by frame time × speed.
    void Advance();
    // A piece fully past the right edge moves to the left of the other piece (piece 1 for piece 0, piece 0
    // for the rest); piece 1's test sees where piece 0 went in the same pass.
    void WrapPieces();

    float CurrentStep() const { return step_; }
    const eng::Vector2& LeftEnd() const { return leftEnd_; }
    void SetLeftEnd(const eng::Vector2& position) { leftEnd_ = position; }

    // Scene settings.
    eng::Ref<BackdropStrip> strip;
    float speed = 120.0f;
    // Set and cleared by the characters' routines and the music list; Begin sets it.
    bool paused = false;

    std::string TypeName() const override { return "ScrollingBackdrop"; }

private:
    eng::Ref<eng::RectTransform> viewport_;
    eng::Vector2 leftEnd_{};
    float step_ = 0.0f;
};

}  // namespace game::grids

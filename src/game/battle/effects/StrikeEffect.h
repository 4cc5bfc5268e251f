#pragma once

#include <functional>

#include "engine/math/Vector.h"

namespace eng {
class Sprite;
}  // namespace eng

namespace game {

// One slash of a weapon strike: two sprites shown between a pair of positions, starting after a delay and
// lasting kLength of its own time, which runs at the rate its owner advances it by. A completion callback (if
// any) is told once, the frame it finishes. It holds no scene object; the actor that spawns it reads where it
// is. Main thread only.
class StrikeEffect {
public:
    // The slash's own length, in effect seconds.
    static constexpr float kLength = 0.5f;

    StrikeEffect(eng::Sprite* first, eng::Sprite* second, std::function<void()> onComplete = {});

    void Start(const eng::Vector3& from, const eng::Vector3& to, float delay);
    // Back to the start of its delay (the positions kept).
    void Reset();
    // Advances by the frame time times the rate.
    void Update(float rate);
    bool IsFinished() const { return finished_; }
    // Where the slash is: its start during the delay, then along the pair, at the end once finished.
    eng::Vector3 GetPosition() const;
    bool IsReleased() const { return released_; }
    bool WasReleasedFirst() const { return releasedFirst_; }
    // Gives the slash up; the first of a set is told so.
    void Release(bool first);

    eng::Sprite* firstSprite = nullptr;
    eng::Sprite* secondSprite = nullptr;

private:
    std::function<void()> onComplete_;
    eng::Vector3 from_;
    eng::Vector3 to_;
    float delay_ = 0.0f;
    float elapsed_ = 0.0f;
    bool finished_ = false;
    bool released_ = false;
    bool releasedFirst_ = false;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/Vector.h"

namespace eng {
class Component;
}

namespace game {

// The guide of a walk to a target tile, on maps that have one: a small state machine (0 idle, 1 guiding,
// 2 advanced). Start begins guiding from a tile to a target; Hold acts only while guiding (it counts the
// holds); Advance moves from guiding to advanced; Cancel returns any other state to idle and forgets the
// walk. The callback given at the start is run when the guide is cancelled from a walk. Main thread only.
class WalkGuide {
public:
    void Start(eng::Component* entryObject, const eng::Vector3& from, const eng::Vector2Int& target,
               std::function<void()> callback);
    void Hold();
    void Advance();
    void Cancel();

    std::int32_t GetState() const { return state_; }
    std::int32_t GetHoldCount() const { return holds_; }
    const eng::Vector3& GetFrom() const { return from_; }
    const eng::Vector2Int& GetTarget() const { return target_; }
    eng::Component* GetEntryObject() const { return entryObject_; }

private:
    std::int32_t state_ = 0;
    std::int32_t holds_ = 0;
    eng::Component* entryObject_ = nullptr;
    eng::Vector3 from_{0.0f, 0.0f, 0.0f};
    eng::Vector2Int target_{0, 0};
    std::function<void()> callback_;
};

}  // namespace game

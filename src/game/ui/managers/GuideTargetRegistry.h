#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Object.h"

namespace eng {
class Animator;
class Button;
}  // namespace eng

namespace game {

// A target a guided sequence can press and highlight: a button whose click can be raised and the animator
// that carries the guide highlight.
struct GuideTarget {
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Animator> animator;
};

// The targets screens register when they are built, in order under their screen number, for a guided
// sequence to look up. One per engine (created on first use); main thread only.
class GuideTargetRegistry {
public:
    static GuideTargetRegistry& Instance();

    bool Contains(std::int32_t key) const { return targets_.contains(key); }
    // Starts an empty list under the key (one already there is kept).
    void CreateList(std::int32_t key) { targets_[key]; }
    // Appends the target to the key's list, starting the list when there is none.
    void Add(std::int32_t key, GuideTarget target) { targets_[key].push_back(std::move(target)); }
    // The key's targets in registration order; empty for a key without a list.
    const std::vector<GuideTarget>& Get(std::int32_t key) const;

private:
    std::map<std::int32_t, std::vector<GuideTarget>> targets_;
};

}  // namespace game

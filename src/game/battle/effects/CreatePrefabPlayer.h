#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "game/battle/effects/EffectPlayer.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

// Makes a copy of createObj under the track as the track begins, placed at the world anchor its side code
// and anchor mode name (between the target sprite and the handed transform), moved by createOffset and its
// layout's camera, turned by createRotation and scaled by createScale. Mirrored, a layout-4 copy flips its
// scale, any other its position. Without createObj a warning is logged and nothing is made.
class CreatePrefabPlayer : public EffectPlayer {
public:
    // The anchor mode of a copy placed on its side's anchor, and the one it becomes for a foe the run's
    // effect offsets list.
    static constexpr std::int32_t kOwnSideMode = 6;
    static constexpr std::int32_t kListedFoeMode = 5;

    explicit CreatePrefabPlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnBeginTransform(eng::Transform* transform) override;

    eng::GameObject* GetCreated() const { return created_.get(); }

private:
    eng::Ref<eng::GameObject> created_;
};

}  // namespace game

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "game/battle/effects/EffectPlayer.h"

namespace eng {
class Transform;
}  // namespace eng

namespace game {

// Several party units run along paths of their own at once: the unit of each sprite of targetUnits takes the
// path entry of its party slot (a sprite of no party unit is passed over), waits its entry's delay, runs its
// entry's curves in the entry's time, and once there follows the movement of pathFollowObject. A unit that
// cannot act stays where it is. Active only when the track was set up with playSkippable.
class MultiUnitPathPlayer : public EffectPlayer {
public:
    explicit MultiUnitPathPlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnPrepare() override;
    void OnBeginTransform(eng::Transform* transform) override;
    void OnApplyTransform(eng::Transform* transform, float value, float time) override;
    void OnEndTransform(eng::Transform* transform) override;
    // Whether a follower's movement is mirrored: formation kind 2; kind 5 when the raised target's unit
    // stood in formation group 1; kind 4 when the target's party unit stands on side 0.
    bool QueryFlip() override;

    // How many paths the last begin started.
    std::size_t RunningPaths() const;

protected:
    // The party slot of the unit whose body the sprite is; none for a sprite of no party unit.
    virtual std::optional<std::int32_t> PartySlotOf(const BattleSpriteRenderer* sprite) const;
    // Whether that unit can act (it is not out of the battle and has HP left).
    virtual bool CanAct(const BattleSpriteRenderer* sprite) const;

private:
    struct Runner {
        BattleSpriteRenderer* sprite = nullptr;
        // The index of its entry (the settings may be replaced while it runs).
        std::size_t entry = 0;
        bool able = false;
        eng::Vector3 start;
        eng::Vector3 end;
        bool falling = false;
        eng::AnimationCurve fallingY;
        float waited = 0.0f;
        float ran = 0.0f;
    };
    eng::Vector3 Source(std::int32_t mode, const BattleSpriteRenderer& sprite, const eng::Transform* handed,
                        eng::Vector2 fixed) const;

    std::vector<Runner> runners_;
    std::int32_t savedFormationGroup_ = 0;
    eng::Vector3 followWas_;
};

}  // namespace game

#pragma once

#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Sprite.h"

namespace game {

// The status marker of a unit view: one object shown and hidden as a whole, with the sprite it shows by
// default.
class StatusMarker : public eng::MonoBehaviour {
public:
    void ResetSprite() {
        if (renderer != nullptr)
            renderer->set_sprite(defaultSprite.get());
    }
    eng::Ref<eng::SpriteRenderer> renderer;
    eng::Ref<eng::Sprite> defaultSprite;
    std::string TypeName() const override { return "StatusMarker"; }
};

// What animates a shown status marker: bound to the marker's renderer in a mode, pointed at a target and
// refreshed, and told the motion its unit reacts to a hit with (the marker follows the unit's reaction). The
// marker's animation frames come with the status looks; until then it keeps its binding and the motion.
class StatusMarkerAnimator {
public:
    void Bind(eng::SpriteRenderer* renderer, std::int32_t mode) {
        renderer_ = renderer;
        mode_ = mode;
    }
    void SetTarget(eng::Object* target) { target_ = target; }
    void Refresh() { ++refreshes_; }
    void Update() { ++updates_; }
    // The reaction motion of a hit on the unit (0 until one came).
    void SetMotion(std::int32_t motion) { motion_ = motion; }
    std::int32_t GetMotion() const { return motion_; }
    eng::SpriteRenderer* GetRenderer() const { return renderer_.get(); }
    std::int32_t GetMode() const { return mode_; }
    eng::Object* GetTarget() const { return target_.get(); }
    std::int32_t GetUpdateCount() const { return updates_; }

private:
    eng::Ref<eng::SpriteRenderer> renderer_;
    std::int32_t mode_ = 0;
    eng::Ref<eng::Object> target_;
    std::int32_t refreshes_ = 0;
    std::int32_t updates_ = 0;
    std::int32_t motion_ = 0;
};

}  // namespace game

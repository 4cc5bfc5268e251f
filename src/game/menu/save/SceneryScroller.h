#pragma once

#include <array>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace eng {
class Image;
class RectTransform;
class Sprite;
}  // namespace eng

namespace game {

class SceneryScroller;

// The two tiles of the parade's scenery, side by side, both showing one scenery sprite drawn at 6.25 times
// its pixel size. Main thread only.
class SceneryStrip : public eng::MonoBehaviour {
public:
    static constexpr float kPixelScale = 6.25f;
    static constexpr const char* kSpriteName = "parade_scenery";

    // Both images show the scenery sprite; tile 0 at the origin, each further tile directly left of the one
    // before (the scroller's tile end is the last one's position). No sprite leaves the strip as it is; a
    // missing tile is skipped.
    void Layout();

    // Prefab settings.
    eng::Ref<SceneryScroller> scroller;
    std::array<eng::Ref<eng::RectTransform>, 2> tiles;
    std::array<eng::Ref<eng::Image>, 2> images;

    std::string TypeName() const override { return "SceneryStrip"; }

protected:
    // The scenery sprite of the viewers' common group.
    virtual eng::Sprite* ResolveSprite() const;
};

// The moving ground of the parade: its tiles move right by speed x frame time, and a tile past the stage's
// right edge goes back to the left of the other one, so the scenery never ends. The frame's step (0 while
// paused) is also the distance the visitors walk, so that they keep pace with the ground. Main thread only.
class SceneryScroller : public eng::MonoBehaviour {
public:
    // Its own rect (the stage, whose width decides the wrap), paused, and the strip laid out.
    void Initialize();
    // One frame, called by the parade: paused, the step is 0 and nothing moves; else every tile moves by the
    // step, then the tiles wrap.
    void Advance(float deltaTime);
    // Moves every tile by speed x frame time, paused or not, without wrapping.
    void ScrollOnce(float deltaTime);
    // A tile whose x reaches half its width plus half the stage's goes to the other tile's x less its width.
    void WrapTiles();
    void Pause() { paused_ = true; }

    eng::Vector2 tileEnd() const { return tileEnd_; }
    void set_tileEnd(eng::Vector2 value) { tileEnd_ = value; }
    bool paused() const { return paused_; }
    void set_paused(bool value) { paused_ = value; }
    float speed() const { return speed_; }
    void set_speed(float value) { speed_ = value; }
    float step() const { return step_; }
    void set_step(float value) { step_ = value; }

    // Prefab setting.
    eng::Ref<SceneryStrip> strip;

    std::string TypeName() const override { return "SceneryScroller"; }

private:
    void MoveTiles(float distance);

    eng::Ref<eng::RectTransform> rect_;
    eng::Vector2 tileEnd_{};
    bool paused_ = false;
    float speed_ = 0.0f;
    float step_ = 0.0f;
};

}  // namespace game

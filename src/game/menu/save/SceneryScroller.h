#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/menu/save/MusicParade.h"

namespace eng {
class RectTransform;
}  // namespace eng

namespace game {

class SceneryStrip;

// The moving scenery behind the music player's parade: two tiles of one sprite slide right at a set speed and
// a tile that has left the stage on the right goes back to the left of the other, so the scenery never ends.
// The frame's step (speed × frame time, 0 while paused) is also what the visitors walk by. The track player,
// its rows, the leader and some visitors pause and resume it. The parade runs Initialize once and Update
// every frame; as a plain component it gets no per-frame call of the engine's own. Main thread only.
class SceneryScroller : public eng::Component, public MusicScenery {
public:
    // Takes the stage from this object, pauses, and lays the strip out when one is set.
    void Initialize();
    // Paused: the step is 0 and nothing moves. Otherwise every tile moves by the step, then the tiles wrap.
    void Update();
    // Moves every tile by speed × frame time (the step kept), whether paused or not, without wrapping.
    void ScrollOnce();
    // A tile at or past half its width beyond the stage's right half goes to the other tile's x less its own
    // width (the other of tile 0 is tile 1, of the rest tile 0).
    void WrapTiles();
    void Pause() { paused_ = true; }

    const eng::Vector2& TileEnd() const { return tileEnd_; }
    void SetTileEnd(const eng::Vector2& position) { tileEnd_ = position; }
    bool IsPaused() const override { return paused_; }
    void SetPaused(bool paused) override { paused_ = paused; }
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    float Step() const { return step_; }
    void SetStep(float step) { step_ = step; }

    // Scene settings.
    eng::Ref<SceneryStrip> strip;

    std::string TypeName() const override { return "SceneryScroller"; }

private:
    eng::Ref<eng::RectTransform> rect_;
    eng::Vector2 tileEnd_{};
    bool paused_ = false;
    float speed_ = 120.0f;
    float step_ = 0.0f;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/core/mapfile/TileFrame.h"

namespace game {

// One animated or static tile (also an animated part of a field actor): its frames with global tile ids
// and a clock in milliseconds. Main thread only once built.
class TileAnimation {
public:
    using Frames = std::shared_ptr<std::vector<TileFrame>>;

    TileAnimation(std::int32_t baseTile, Frames frameList);

    // Time passes (ms / speedDivisor) while enabled and playing; past one pass a looping tile starts the
    // next pass (once per call) and counts it, a non-looping one stops at the end with loopCount 1.
    void Advance(float ms);
    // As Advance from the start of the pass, whether or not it is enabled and playing.
    void Seek(float ms);
    void AdvanceUnchecked(float ms);
    // The tile shown: the base tile unless enabled and playing; otherwise by the tile's own time, or by the
    // shared clock while the tile has not been advanced.
    std::int32_t CurrentTileId(float clockMs) const;
    std::int32_t CurrentFrameIndex() const;
    bool IsFinished() const { return !loop && loopCount > 0; }
    void Configure(bool loopByDefault, bool reverse);
    void SetReversed(bool value);
    void Override(std::optional<bool> loopOverride, std::optional<float> divisor);
    void Reset();
    // Starts the clock.
    void Start() { playing = true; }
    void Release();

    std::int32_t baseTileId;
    std::int32_t loopCount = 0;
    Frames frames;
    std::int32_t totalDuration = 0;
    bool animated = false;
    bool enabled = false;
    bool loop = true;
    bool startPaused = false;
    bool playing = true;
    float elapsed = 0.0f;
    bool reversed = false;
    float speedDivisor = 1.0f;
    bool defaultLoop = true;
    bool defaultReverse = false;

private:
    void Step(float ms);
    void ReverseFrames();
};

}  // namespace game

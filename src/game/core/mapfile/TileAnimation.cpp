/*
 * Keeps the clock of one tile animation and picks the tile to show from it. Advance,
 * AdvanceUnchecked and Seek all go through Step, which moves elapsed; CurrentTileId reads it.
 * Configure leaves the tile paused until Start.
 */
#include "game/core/mapfile/TileAnimation.h"

#include <algorithm>
#include <cmath>

namespace game {

TileAnimation::TileAnimation(std::int32_t baseTile, Frames frameList)
    : baseTileId(baseTile), frames(std::move(frameList)) {
    if (frames != nullptr) {
        animated = true;
        enabled = true;
        for (const TileFrame& frame : *frames)
            totalDuration += frame.duration;
    }
}

void TileAnimation::Step(float ms) {
    elapsed += ms / speedDivisor;
    // With a total of 300, elapsed 290 plus 100 ms at divisor 2 gives 340, so a looping tile goes
    // on at 40. Landing exactly on 300 does not yet end the pass.
    if (elapsed > static_cast<float>(totalDuration)) {
        if (loop) {
            ++loopCount;
            elapsed -= static_cast<float>(totalDuration);
        } else {
            elapsed = static_cast<float>(totalDuration);
            loopCount = 1;
        }
    }
}

void TileAnimation::Advance(float ms) {
    if (enabled && playing)
        Step(ms);
}

void TileAnimation::Seek(float ms) {
    elapsed = 0.0f;
    Step(ms);
}

void TileAnimation::AdvanceUnchecked(float ms) {
    Step(ms);
}

std::int32_t TileAnimation::CurrentTileId(float clockMs) const {
    if (!enabled || !playing || frames == nullptr || frames->empty())
        return baseTileId;
    float t = elapsed;
    // A tile not advanced yet takes its time from the shared clock, which keeps equal animations
    // in step; the check avoids fmod by zero, which gives NaN.
    if (t <= 0.0f)
        t = totalDuration > 0 ? std::fmod(clockMs, static_cast<float>(totalDuration)) : 0.0f;
    for (const TileFrame& frame : *frames) {
        t -= static_cast<float>(frame.duration);
        // With two frames of 100 ms, time 150 leaves 50 and then -50, so the second shows; exactly
        // 100 still shows the first.
        if (t <= 0.0f)
            return frame.tileid;
    }
    return frames->back().tileid;
}

std::int32_t TileAnimation::CurrentFrameIndex() const {
    const std::int32_t count = frames != nullptr ? static_cast<std::int32_t>(frames->size()) : 0;
    if (totalDuration <= 0)
        return 0;
    const auto index =
        static_cast<std::int32_t>(std::floor(elapsed / static_cast<float>(totalDuration) * count));
    return std::min(index, count);
}

void TileAnimation::ReverseFrames() {
    // The list is held by shared pointer, so reversing it in place would also turn it for other
    // holders.
    if (frames != nullptr)
        frames = std::make_shared<std::vector<TileFrame>>(frames->rbegin(), frames->rend());
}

void TileAnimation::Configure(bool loopByDefault, bool reverse) {
    defaultLoop = loopByDefault;
    defaultReverse = reverse;
    loop = loopByDefault;
    startPaused = true;
    playing = false;
    if (reverse) {
        ReverseFrames();
        // A paused tile shows its base tile, so that must follow the new first frame.
        if (frames != nullptr && !frames->empty())
            baseTileId = frames->front().tileid;
    }
}

void TileAnimation::SetReversed(bool value) {
    if (frames == nullptr || value == reversed)
        return;
    ReverseFrames();
    reversed = value;
}

void TileAnimation::Override(std::optional<bool> loopOverride, std::optional<float> divisor) {
    loop = loopOverride.value_or(defaultLoop);
    speedDivisor = divisor.value_or(1.0f);
}

void TileAnimation::Reset() {
    loop = defaultLoop;
    loopCount = 0;
    elapsed = 0.0f;
    playing = !startPaused;
    // Undoes only SetReversed; an order reversed by Configure stays, since Configure does not set
    // this flag.
    if (reversed) {
        ReverseFrames();
        reversed = false;
    }
}

void TileAnimation::Release() {
    frames.reset();
}

}  // namespace game

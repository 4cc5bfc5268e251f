#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace game {

// One frame of a sprite clip: the sprite's name, a position offset, and an alpha, tint and mirror blended
// towards the next frame.
struct SpriteClipFrame {
    std::string spriteName;
    std::int32_t offsetX = 0;
    std::int32_t offsetY = 0;
    float alpha = 1.0f;
    eng::Color colour = eng::Color::white();
    bool flip = false;
};

// A named run of frames over `duration` seconds, played once (0), looped (1), back and forth (2) or driven
// by its owner (3), optionally followed by another clip. `forward` is false while its frames are held
// reversed.
struct SpriteClip {
    std::string name;
    std::vector<SpriteClipFrame> frames;
    float duration = 0.0f;
    std::int32_t mode = 0;
    bool flip = false;
    std::string nextName;
    bool forward = true;

    // Reverses the frame order and the forward flag; twice restores both.
    void Reverse();
};

// The clips of one appearance and the blend kind of its material.
struct SpriteClipTable {
    std::vector<SpriteClip> clips;
    std::int32_t kind = 0;

    // The first clip of that name; null when none.
    const SpriteClip* FindClip(const std::string& name) const;
};

}  // namespace game

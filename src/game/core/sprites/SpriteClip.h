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

    SpriteClip() = default;
    // A copy takes the frames in the order they are held now but counts as forward: the animator copies a
    // clip to play it and reverses its own copy when it plays back and forth.
    SpriteClip(const SpriteClip& other);
    SpriteClip& operator=(const SpriteClip& other);
    // Moving keeps the flag: the clip is the same one, moved.
    SpriteClip(SpriteClip&&) = default;
    SpriteClip& operator=(SpriteClip&&) = default;
    ~SpriteClip() = default;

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

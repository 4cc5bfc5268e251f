#pragma once

#include "engine/core/Object.h"

namespace eng {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

// Base of the textures a material can hold: how the texture is sampled. Nothing is drawn, so the sampling
// settings are only kept for the game to set and read.
class Texture : public Object {
public:
    FilterMode filterMode = FilterMode::Bilinear;
    // The wrap mode across (u) and up (v); setting the wrap mode sets both, reading it answers u.
    TextureWrapMode wrapModeU = TextureWrapMode::Repeat;
    TextureWrapMode wrapModeV = TextureWrapMode::Repeat;
    TextureWrapMode wrapMode() const { return wrapModeU; }
    void set_wrapMode(TextureWrapMode value) { wrapModeU = wrapModeV = value; }

    std::string TypeName() const override { return "Texture"; }

protected:
    Texture() = default;
};

}  // namespace eng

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
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    std::string TypeName() const override { return "Texture"; }

protected:
    Texture() = default;
};

}  // namespace eng

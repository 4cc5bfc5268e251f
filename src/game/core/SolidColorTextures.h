#pragma once

#include <array>
#include <cstdint>

#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"

namespace game {

// Small point-filtered textures of one colour each (32 x 32), made on first use per engine: white,
// transparent black, opaque black and the flat normal (0.5, 0.5, 1, 1). Main thread only.
class SolidColorTextures {
public:
    enum class Kind : std::uint8_t { White = 0, Transparent = 1, Black = 2, FlatNormal = 3 };
    static constexpr int kSize = 32;
    static constexpr std::size_t kKindCount = 4;

    SolidColorTextures() = delete;

    // The texture of the kind (made again when it was destroyed).
    static eng::Texture2D* Get(Kind kind);
    // A new sprite over the whole texture of the kind, pivot (0.5, 0.5).
    static eng::Sprite* CreateSprite(Kind kind);
    static eng::Color ColorOf(Kind kind);
};

}  // namespace game

#pragma once

#include <cstdint>

namespace eng {
class Sprite;
}

namespace game {

// Where the area map's overlay takes the sprite of an icon code (the icon set answers it).
class IMapIconSource {
public:
    virtual ~IMapIconSource() = default;

    // Null when the code has no sprite.
    virtual eng::Sprite* GetIconSprite(std::int32_t code) = 0;
};

}  // namespace game

#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Image;
class Sprite;
}  // namespace eng

namespace game {

// What a reel item shows: its root, the image of its symbol and the six symbols' sprites. Main thread only.
class ReelItemView : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kSymbols = 6;

    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::Image> image;
    std::array<eng::Ref<eng::Sprite>, kSymbols> sprites;

    // The image shows the symbol's sprite (symbols 0 to 5); any other value leaves it as it is.
    void SetSymbol(std::int32_t symbol);
    // Hidden and shown again, which restarts its animation.
    void RestartImage();
    void HideImage();
    void ShowImage();

    std::string TypeName() const override { return "ReelItemView"; }
};

}  // namespace game

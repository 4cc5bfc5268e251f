#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace eng {
class Sprite;
}

namespace game {

// One interface image that a row or an animation shows its sprites in. The image is a prefab setting and
// must be there: its absence is a null-reference failure. Main thread only.
class ImageSlot : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Image> image;

    // Shows the image with the sprite.
    void ShowSprite(eng::Sprite* sprite);
    eng::Sprite* GetSprite() const;
    // Hides the image and shows it again, which restarts what its object plays.
    void Restart();
    // The image's fill amount (0 to 1).
    float GetValue() const;
    void SetValue(float value);

    std::string TypeName() const override { return "ImageSlot"; }

private:
    eng::Image& Required() const;
};

}  // namespace game

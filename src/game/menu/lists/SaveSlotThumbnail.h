#pragma once

#include "engine/core/Object.h"

namespace eng {
class Image;
class Sprite;
class Texture2D;
}  // namespace eng

namespace game {

// The thumbnail of a save slot row: the decoded texture and the sprite made over it, which it owns. A new
// picture destroys the previous pair. Shared by the rows of both field menu families. Main thread only.
class SaveSlotThumbnail {
public:
    // The width a thumbnail is shown at; its height follows the picture's proportions.
    static constexpr float kWidth = 634.0f;

    // Destroys the previous pair and holds the texture (null: none, the image's sprite cleared); the image
    // shows it over its whole rectangle, kWidth wide, anchored at its right edge (pivot (1, 0.5)).
    void Show(eng::Image* image, eng::Texture2D* texture);
    // Destroys the pair.
    void Release();

    eng::Texture2D* texture() const { return texture_.get(); }
    eng::Sprite* sprite() const { return sprite_.get(); }

private:
    eng::Ref<eng::Texture2D> texture_;
    eng::Ref<eng::Sprite> sprite_;
};

}  // namespace game

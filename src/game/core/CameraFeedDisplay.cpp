/*
 * Passes display settings on to the raw image; each setter does nothing while no image is set.
 */
#include "game/core/CameraFeedDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RawImage.h"

namespace game {

void CameraFeedDisplay::SetVisible(bool visible) {
    if (image)
        image->gameObject()->SetActive(visible);
}

bool CameraFeedDisplay::IsVisible() const {
    return image && image->gameObject()->activeSelf();
}

void CameraFeedDisplay::SetCrop(float x, float y) {
    // A crop of x = 0.1 starts at 0.1 and is 0.8 wide, so it ends at 0.9.
    if (image)
        image->uvRect = eng::Rect{x, y, 1.0f - 2.0f * x, 1.0f - 2.0f * y};
}

void CameraFeedDisplay::SetTexture(eng::Texture* texture) {
    if (image)
        image->set_texture(texture);
}

}  // namespace game

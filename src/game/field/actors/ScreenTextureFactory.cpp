/*
 * Turns a float size into a whole-pixel render texture and sets its filter; 640.9 by 360.2 gives
 * 640 by 360.
 */
#include "game/field/actors/ScreenTextureFactory.h"

#include <utility>

namespace game {

eng::RenderTexture* ScreenTextureFactory::Create(float width, float height, eng::FilterMode filter,
                                                 std::string name) {
    eng::RenderTexture* texture =
        eng::RenderTexture::Create(static_cast<int>(width), static_cast<int>(height), std::move(name));
    texture->filterMode = filter;
    return texture;
}

}  // namespace game

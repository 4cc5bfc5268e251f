/*
 * Clears a render texture by making it the active target for one clear call, then restoring the
 * previous target.
 */
#include "game/core/RenderTextureUtil.h"

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/GL.h"
#include "engine/render/RenderTexture.h"

namespace game {

void RenderTextureUtil::Clear(eng::RenderTexture* texture) {
    // Held in a Ref until the final set_active puts it back.
    const eng::Ref<eng::RenderTexture> previous = eng::RenderTexture::active();
    eng::RenderTexture::set_active(texture);
    eng::GL::Clear(true, true, eng::Color::clear());
    eng::RenderTexture::set_active(previous.get());
}

}  // namespace game

/*
 * Passes a clear on to the active render texture, filling colour and depth independently, each
 * only when its flag is set.
 */
#include "engine/render/GL.h"

#include "engine/render/RenderTexture.h"

namespace eng {

void GL::Clear(bool clearDepth, bool clearColor, const Color& backgroundColor, float depth) {
    RenderTexture* target = RenderTexture::active();
    if (target == nullptr)
        return;
    if (clearColor)
        target->FillColor(backgroundColor);
    if (clearDepth)
        target->FillDepth(depth);
}

}  // namespace eng

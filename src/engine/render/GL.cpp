#include "engine/render/GL.h"

#include <algorithm>

#include "engine/render/RenderTexture.h"

namespace eng {

void GL::Clear(bool clearDepth, bool clearColor, const Color& backgroundColor, float depth) {
    RenderTexture* target = RenderTexture::active();
    if (target == nullptr)
        return;
    if (clearColor)
        std::fill(target->colorBuffer().begin(), target->colorBuffer().end(), backgroundColor);
    if (clearDepth)
        std::fill(target->depthBuffer().begin(), target->depthBuffer().end(), depth);
}

}  // namespace eng

/*
 * Copies one render texture over another pixel by pixel, scaling to the destination's size.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Errors.h"
#include "engine/render/RenderTexture.h"

namespace eng {

void Graphics::Blit(RenderTexture* source, RenderTexture* dest) {
    if (source == nullptr || dest == nullptr)
        throw NullReferenceException("Graphics::Blit needs a source and a destination texture");
    // Each destination pixel takes the source pixel at its lower-left corner.
    for (int y = 0; y < dest->height(); ++y) {
        // Widening to long long keeps the product from overflowing int. Division rounds down, so 4
        // source rows into 2 read rows 0 and 2.
        const int sy = static_cast<int>(static_cast<long long>(y) * source->height() / dest->height());
        for (int x = 0; x < dest->width(); ++x) {
            const int sx = static_cast<int>(static_cast<long long>(x) * source->width() / dest->width());
            dest->SetPixel(x, y, source->GetPixel(sx, sy));
        }
    }
}

}  // namespace eng

/*
 * Turns the shown screen into the Base64 PNG text a save carries. Install hands Capture to the
 * save's hooks; Capture takes the picture, sends it through ScaledTo when its size differs from
 * the thumbnail's, encodes it and destroys the textures it used. A failure on that path ends in
 * the blank thumbnail.
 */
#include "game/field/view/FieldThumbnail.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/render/Texture2D.h"
#include "game/core/log/Log.h"
#include "game/field/actors/ScreenManager.h"
#include "game/state/save/SaveGameHooks.h"
#include "game/state/save/SaveManager.h"
#include "game/system/storage/TextureUtil.h"

namespace game {

std::string FieldThumbnail::Capture() {
    try {
        eng::Texture2D* picture = ScreenManager::Instance().CaptureScreen();
        // Kept from the first picture, because the log line below still reports the captured size
        // after picture may have come to point at the scaled copy.
        const int width = picture->width();
        const int height = picture->height();
        if (width != SaveManager::kThumbnailWidth || height != SaveManager::kThumbnailHeight) {
            eng::Texture2D* scaled =
                ScaledTo(picture, SaveManager::kThumbnailWidth, SaveManager::kThumbnailHeight);
            // The full-size capture is released here, before picture changes to the copy; the
            // Destroy after the encoding then releases whichever texture is left.
            eng::Object::Destroy(picture);
            picture = scaled;
        }
        const std::string text = TextureUtil::ToBase64Png(picture);
        Log::Instance().Write(LogLevel::General,
                              fmt::format("The save's thumbnail is {} x {} (captured at {} x {})",
                                          picture->width(), picture->height(), width, height));
        eng::Object::Destroy(picture);
        return text;
    } catch (const std::exception& error) {
        eng::Debug::LogWarning(fmt::format(
            "The screen cannot be captured for the save ({}); the thumbnail is blank", error.what()));
        return SaveManager::BlankThumbnail();
    }
}

eng::Texture2D* FieldThumbnail::ScaledTo(const eng::Texture2D* picture, int width, int height) {
    if (picture == nullptr)
        throw eng::NullReferenceException("FieldThumbnail: no picture to scale");
    eng::Texture2D* scaled = eng::Texture2D::Create(width, height, picture->name());
    const int sourceWidth = picture->width();
    const int sourceHeight = picture->height();
    // With a source width of 0 the span below would give [-1, 0) and read outside the picture, so
    // such a picture returns the new texture unfilled.
    if (sourceWidth <= 0 || sourceHeight <= 0)
        return scaled;
    // The source columns [x0, x1) and rows [y0, y1) a target pixel covers: at least one of each.
    const auto span = [](int index, int source, int target) {
        // Five source pixels over two targets give [0, 2) and [2, 5), with no gap or overlap. Two
        // over four give [0, 1), [0, 1), [1, 2), [1, 2): low + 1 keeps a range from being empty
        // when enlarging.
        const int low = index * source / target;
        const int high = std::max(low + 1, (index + 1) * source / target);
        return std::pair<int, int>(std::min(low, source - 1), std::min(high, source));
    };
    for (int y = 0; y < height; ++y) {
        const auto [y0, y1] = span(y, sourceHeight, height);
        for (int x = 0; x < width; ++x) {
            const auto [x0, x1] = span(x, sourceWidth, width);
            eng::Color sum;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const eng::Color c = picture->GetPixel(sx, sy);
                    sum.r += c.r;
                    sum.g += c.g;
                    sum.b += c.b;
                    sum.a += c.a;
                }
            // Each range holds at least one pixel, so the count is never 0.
            const float count = static_cast<float>((y1 - y0) * (x1 - x0));
            scaled->SetPixel(x, y, eng::Color(sum.r / count, sum.g / count, sum.b / count, sum.a / count));
        }
    }
    scaled->Apply();
    return scaled;
}

void FieldThumbnail::Install() {
    SaveGameHooks::Current().captureThumbnail = [] { return Capture(); };
}

}  // namespace game

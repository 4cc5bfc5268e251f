/*
 * Has the map controller render the field, reads all of it or one rectangle back into a new
 * texture and keeps that texture as the latest capture. Capture and CaptureRect differ in what
 * they hand to Copy, which does the work. A successful copy destroys the texture of the capture
 * before it, so callers must not hold on to an older pointer.
 */
#include "game/field/view/FieldCapture.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "game/field/view/FieldMapController.h"

namespace game {

FieldCapture& FieldCapture::Instance() {
    return eng::Engine::Current().Service<FieldCapture>();
}

eng::Texture2D* FieldCapture::Capture(float scale, std::int32_t cullingMask, std::int32_t loopKind,
                                      const SizeAdjuster& adjuster) {
    return Copy(nullptr, scale, cullingMask, loopKind, false, adjuster);
}

eng::Texture2D* FieldCapture::CaptureRect(const eng::Rect& area, float scale, std::int32_t cullingMask,
                                          std::int32_t loopKind, std::int32_t centred) {
    return Copy(&area, scale, cullingMask, loopKind, centred != 0, nullptr);
}

eng::Texture2D* FieldCapture::Copy(const eng::Rect* area, float scale, std::int32_t cullingMask,
                                   std::int32_t loopKind, bool centred, const SizeAdjuster& adjuster) {
    if (controller_ == nullptr)
        throw eng::NullReferenceException("The field capture has no map view to render");
    eng::RenderTexture* rendering = controller_->CaptureMap(scale, cullingMask, loopKind, centred, adjuster);
    if (rendering == nullptr)
        throw eng::NullReferenceException("The field's map view gave no rendering to capture");
    // The old capture goes once a rendering exists but before the rectangle is checked. A missing
    // controller or rendering therefore leaves the old texture in place, while a refused rectangle
    // leaves none.
    DestroyTexture();
    const eng::Rect full{0.0f, 0.0f, static_cast<float>(rendering->width()),
                         static_cast<float>(rendering->height())};
    const eng::Rect source = area != nullptr ? *area : full;
    // On a rendering 320 wide, x 300 with width 32 ends at 332 and is refused, while x 288 ends at
    // exactly 320 and passes. A side below 1 is refused because the cast to int would make it 0.
    if (source.x < 0.0f || source.x + source.width > full.width || source.y < 0.0f ||
        source.y + source.height > full.height || source.width < 1.0f || source.height < 1.0f) {
        eng::Object::Destroy(rendering);
        throw eng::ArgumentOutOfRangeException(fmt::format(
            "The capture rectangle ({}, {}, {}, {}) lies outside the rendering of {} x {}", source.x,
            source.y, source.width, source.height, rendering->width(), rendering->height()));
    }
    eng::Texture2D* texture = eng::Texture2D::Create(static_cast<int>(source.width),
                                                     static_cast<int>(source.height), "FieldCapture");
    // ReadPixels reads from the active render texture, so the rendering is made active for the
    // read and the previous one is put back afterwards.
    eng::RenderTexture* previous = eng::RenderTexture::active();
    eng::RenderTexture::set_active(rendering);
    texture->ReadPixels(source, 0, 0);
    texture->filterMode = eng::FilterMode::Point;
    texture->Apply();
    eng::RenderTexture::set_active(previous);
    eng::Object::Destroy(rendering);
    texture_ = texture;
    return texture;
}

void FieldCapture::DestroyTexture() {
    if (eng::Texture2D* texture = texture_.get())
        eng::Object::Destroy(texture);
    texture_ = nullptr;
}

void FieldCapture::Release() {
    controller_ = nullptr;
    DestroyTexture();
}

}  // namespace game

/*
 * Renders the field view at a chosen scale into a new texture, or takes a still image through the
 * shared FieldCapture with overlays hidden. The view mode selects a flat or a perspective path.
 * Both borrow cameras that the live view also uses: they note the sizes, change them, render once
 * and then set them back, so the order of these steps matters. The flat path also moves the camera
 * rig's follow, the loop flags and the view area, and ends by laying the view objects out again.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Errors.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldViewUtil.h"
#include "game/field/actors/PerspectiveFieldCamera.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/util/FlagPairUtil.h"
#include "game/field/view/FieldCapture.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/MapCameraRig.h"
#include "game/field/view/MapViewLayer.h"

namespace game {

namespace {

constexpr std::int32_t kMainCamera = 0;
constexpr std::int32_t kPerspectiveCaptureCamera = 10;
constexpr std::int32_t kPerspectiveSizeCamera = 11;
constexpr std::int32_t kFlatCaptureCamera = 12;

// A missing manager and a missing camera end in the same exception. The capture methods fetch
// their cameras before they change any state, so a failure here leaves the view as it was.
eng::Camera& RequireCaptureCamera(std::int32_t index) {
    eng::Camera* camera =
        CameraManager::HasInstance() ? CameraManager::Instance()->GetCamera(index).get() : nullptr;
    if (camera == nullptr)
        throw eng::NullReferenceException("The map capture needs camera " + std::to_string(index) +
                                          ", which the camera manager does not hold");
    return *camera;
}

std::int32_t PixelsOf(float size) {
    return std::max(1, static_cast<std::int32_t>(std::ceil(size)));
}

// Renders the camera once into a new texture of the size; the camera's target texture and the active render
// texture are put back.
eng::RenderTexture* RenderCaptureOnce(eng::Camera& camera, std::int32_t width, std::int32_t height) {
    eng::RenderTexture* texture = eng::RenderTexture::Create(width, height, "MapCapture");
    texture->depthBits = 32;
    texture->graphicsFormat = 0;
    // Both targets are read before they are replaced, since the setters below overwrite them.
    eng::RenderTexture* target = camera.targetTexture();
    eng::RenderTexture* active = eng::RenderTexture::active();
    camera.set_targetTexture(texture);
    eng::RenderTexture::set_active(texture);
    camera.Render();
    // Point filtering keeps hard pixel edges when the texture is later drawn at another size.
    texture->filterMode = eng::FilterMode::Point;
    eng::RenderTexture::set_active(active);
    camera.set_targetTexture(target);
    return texture;
}

}  // namespace

// Screens wider than the limit get a capture of the limit's width, not of their full width.
float FieldMapController::GetCaptureAspect() {
    return std::min(kWidestCaptureAspect, FieldViewUtil::GetAspectRatio());
}

// With an odd pixel count the centre falls in the middle of a pixel, so half a unit moves the
// camera back onto the pixel grid. A 321 x 180 picture with no offset gives (0.5, 0), and 320 x
// 181 gives (0, -0.5). The centre offset acts horizontally only.
eng::Vector2 FieldMapController::CaptureShift(std::int32_t pixelsWide, std::int32_t pixelsHigh,
                                              float centreOffset) {
    return {(pixelsWide % 2 != 0 ? 0.5f : 0.0f) + centreOffset, pixelsHigh % 2 != 0 ? -0.5f : 0.0f};
}

eng::RenderTexture* FieldMapController::CaptureMap(float scale, std::int32_t cullingMask,
                                                   std::int32_t loopKind, bool keepCentre,
                                                   const CaptureSizeAdjuster& adjuster) {
    // Both tilted modes share one path, for which the culling mask, loop kind and centre flag have
    // no meaning. An unknown mode yields null, so callers must check the result.
    switch (viewMode_) {
        case 0:
            return CaptureFlatMap(scale, cullingMask, loopKind, keepCentre, adjuster);
        case 1:
        case 2:
            return CapturePerspectiveMap(scale, adjuster);
        default:
            return nullptr;
    }
}

eng::RenderTexture* FieldMapController::CaptureFlatMap(float scale, std::int32_t cullingMask,
                                                       std::int32_t loopKind, bool keepCentre,
                                                       const CaptureSizeAdjuster& adjuster) {
    MapCameraRig* follow = cameraFollow_.get();
    eng::Component* followed = follow != nullptr ? follow->target.get() : nullptr;
    if (followed == nullptr)
        throw eng::NullReferenceException("The flat map capture needs the camera rig and its follow target");
    MapViewLayer* view = flatMapView_.get();
    if (view == nullptr)
        throw eng::NullReferenceException("The flat map capture needs the flat map view");
    eng::Camera& capture = RequireCaptureCamera(kFlatCaptureCamera);
    eng::Camera& main = RequireCaptureCamera(kMainCamera);

    const eng::Vector3 scroll{scrollPosition_.x, scrollPosition_.y, 0.0f};
    // Used twice: for the enlarged view area of the capture and for the normal one put back
    // afterwards.
    const eng::Vector3 centre = followed->transform()->position() + scroll;
    const float aspect = GetCaptureAspect();
    // The orthographic size is half the visible height. A size of 112 with an aspect of 1.5 gives
    // 224 high and 336 wide.
    const float baseSize = main.orthographicSize;
    const float baseHeight = 2.0f * baseSize;
    const float baseWidth = baseHeight * aspect;
    float orthographicSize = baseSize;
    float height = baseHeight;
    float width = baseWidth;
    const std::int32_t mask = capture.cullingMask;
    // Zero or a negative value keeps the capture camera's own mask.
    if (cullingMask > 0)
        capture.cullingMask = cullingMask;
    // Width, height and size already hold the main camera's values, so a capture without an
    // adjuster uses those.
    if (adjuster)
        adjuster(baseHeight, aspect, width, height, orthographicSize);

    follow->Follow(scroll);
    const float captureSize = capture.orthographicSize;
    // The scale enlarges the visible area and the pixel size together, so it shows more of the
    // field and does not magnify it. Size 112 at scale 2 becomes 224, with a texture 448 pixels
    // high.
    capture.orthographicSize = orthographicSize * scale;
    main.orthographicSize = orthographicSize * scale;
    // A negative kind keeps the loop flags the view has now.
    if (loopKind >= 0) {
        bool loopX = view->GetLoopX();
        bool loopY = view->GetLoopY();
        FlagPairUtil::FromType(loopKind, loopX, loopY);
        view->SetLoopFlags(loopX, loopY);
    }
    // The view has to cover the scaled area before the render, or the picture's outer parts would
    // lack map content.
    view->UpdateViewArea({width * scale, height * scale}, centre);

    const std::int32_t pixelsWide = PixelsOf(width * scale);
    const std::int32_t pixelsHigh = PixelsOf(height * scale);
    eng::Transform* placed = capture.transform();
    const eng::Vector3 position = placed->position();
    float centreOffset = 0.0f;
    if (!keepCentre && ScreenManager::HasInstance()) {
        // The view's horizontal offset as a share of the reference width, in world units of this view.
        const ScreenManager& screens = ScreenManager::Instance();
        const float reference = screens.GetReferenceWidth();
        // Guards the division. With aspect 1.5, size 112, an offset of 32 pixels and a reference
        // width of 256, the offset is 336 * 32 / 256 = 42 units.
        if (reference > 0.0f)
            centreOffset = capture.aspect() * capture.orthographicSize * 2.0f *
                           screens.GetViewOffsetPixels() / reference;
    }
    const eng::Vector2 shift = CaptureShift(pixelsWide, pixelsHigh, centreOffset);
    // Only x and y are replaced; z stays so that the camera's distance to the layers does not
    // change.
    placed->set_position({shift.x, shift.y, position.z});

    eng::RenderTexture* texture = RenderCaptureOnce(capture, pixelsWide, pixelsHigh);
    capture.cullingMask = mask;

    placed->set_position(position);
    capture.orthographicSize = captureSize;
    // The main size goes back before the rig follows again and before ClampToMap, whose layout
    // margins are computed from it.
    main.orthographicSize = baseSize;
    follow->Follow(scroll);
    // The loop flags are taken from the map again, not from a saved copy, and the area returns to
    // its unscaled, unadjusted size.
    if (const FieldEntity* map = GetCurrentMap()) {
        bool loopX = false;
        bool loopY = false;
        map->GetFlip(loopX, loopY);
        view->SetLoopFlags(loopX, loopY);
        view->UpdateViewArea({baseWidth, baseHeight}, centre);
    }
    ClampToMap();
    return texture;
}

// Camera 11 supplies the size and camera 10 does the rendering. The main camera's size is saved
// separately because it may differ from that of camera 11.
eng::RenderTexture* FieldMapController::CapturePerspectiveMap(float scale,
                                                              const CaptureSizeAdjuster& /*adjuster*/) {
    eng::Camera& sized = RequireCaptureCamera(kPerspectiveSizeCamera);
    eng::Camera& main = RequireCaptureCamera(kMainCamera);
    eng::Camera& capture = RequireCaptureCamera(kPerspectiveCaptureCamera);
    const float baseSize = sized.orthographicSize;
    const float mainSize = main.orthographicSize;
    const float height = 2.0f * baseSize;
    const float width = height * GetCaptureAspect();
    PerspectiveFieldCamera* perspective = perspectiveCamera_.get();
    sized.orthographicSize = baseSize * scale;
    main.orthographicSize = baseSize * scale;
    if (perspective != nullptr)
        perspective->SetCaptureScale(scale);
    eng::RenderTexture* texture =
        RenderCaptureOnce(capture, PixelsOf(width * scale), PixelsOf(height * scale));
    sized.orthographicSize = baseSize;
    main.orthographicSize = mainSize;
    // The capture scale goes back to the fixed value 1, not to an earlier setting.
    if (perspective != nullptr)
        perspective->SetCaptureScale(1.0f);
    return texture;
}

eng::Texture2D* FieldMapController::CaptureFieldImage(float scale, bool hideOverlays,
                                                      const CaptureSizeAdjuster& adjuster) {
    FieldCapture& still = FieldCapture::Instance();
    // The shared capture works for one controller at a time; any other gets null, before an
    // overlay is touched.
    if (still.GetMapController() != this)
        return nullptr;
    // Indexed in step with captureOverlays, so it needs at least as many slots.
    std::array<bool, 2> hidden{};
    if (hideOverlays) {
        for (std::size_t i = 0; i < captureOverlays.size(); ++i) {
            eng::GameObject* overlay = captureOverlays[i].get();
            // Only overlays that were showing are marked, so one that was already off is not
            // switched on afterwards.
            if (overlay != nullptr && overlay->activeSelf()) {
                overlay->SetActive(false);
                hidden[i] = true;
            }
        }
    }
    // Looks each overlay up again, because it may have gone away during the capture.
    const auto restore = [&] {
        for (std::size_t i = 0; i < captureOverlays.size(); ++i)
            if (eng::GameObject* overlay = captureOverlays[i].get(); overlay != nullptr && hidden[i])
                overlay->SetActive(true);
    };
    eng::Texture2D* image = nullptr;
    // The overlays must come back even when the capture throws; the exception then goes on to the
    // caller.
    try {
        image = still.CaptureImage(scale, adjuster);
    } catch (...) {
        restore();
        throw;
    }
    restore();
    return image;
}

}  // namespace game

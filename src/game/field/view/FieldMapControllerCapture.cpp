#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/view/FieldMapController.h"

namespace game {

namespace {

constexpr std::int32_t kSizeCamera = 12;
constexpr std::int32_t kCaptureCamera = 13;

}  // namespace

eng::RenderTexture* FieldMapController::RenderToTexture(float scale, std::int32_t cullingMask,
                                                        std::int32_t /*a*/, std::int32_t /*b*/,
                                                        eng::Object* /*extra*/) {
    if (!CameraManager::HasInstance())
        return nullptr;
    eng::Camera* sizeCamera = CameraManager::Instance()->GetCamera(kSizeCamera).get();
    eng::Camera* camera = CameraManager::Instance()->GetCamera(kCaptureCamera).get();
    if (sizeCamera == nullptr || camera == nullptr || eng::Screen::height() <= 0)
        return nullptr;
    const float aspect = static_cast<float>(eng::Screen::width()) / static_cast<float>(eng::Screen::height());
    const float viewHeight = scale * 2.0f * sizeCamera->orthographicSize;
    const int width = static_cast<int>(std::ceil(viewHeight * aspect));
    const int height = static_cast<int>(std::ceil(viewHeight));
    if (width <= 0 || height <= 0)
        return nullptr;
    eng::RenderTexture* rendering = eng::RenderTexture::GetTemporary(width, height);
    eng::RenderTexture* target = camera->targetTexture();
    const std::int32_t mask = camera->cullingMask;
    const float size = camera->orthographicSize;
    camera->set_targetTexture(rendering);
    camera->cullingMask = cullingMask;
    camera->orthographicSize = viewHeight * 0.5f;
    camera->Render();
    camera->set_targetTexture(target);
    camera->cullingMask = mask;
    camera->orthographicSize = size;
    return rendering;
}

}  // namespace game

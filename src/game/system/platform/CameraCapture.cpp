/*
 * Runs a camera texture from device choice to display. Request checks the permission, and once it
 * is granted Start lists the devices and builds the texture, and Play sets it running. Update then
 * reads the playing texture each frame and adjusts the display around it. The flag sizeReported_
 * ties these together: Play and Stop clear it, so the next ready frame reports its size again.
 */
#include "game/system/platform/CameraCapture.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Screen.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/RawImage.h"
#include "game/system/platform/PluginShim.h"

namespace game {

// Width and height fall back separately: 1280 and 0 on a 1920 x 1080 screen request 1280 x 1080.
CameraCapture::CameraCapture(TextureCallback onTextureCreated, std::int32_t width, std::int32_t height,
                             bool use30Fps, ResultCallback onResult, DeniedCallback onDenied,
                             FirstFrameCallback onFirstFrame)
    : requestedWidth_(width != 0 ? width : eng::Screen::currentResolution().width),
      requestedHeight_(height != 0 ? height : eng::Screen::currentResolution().height),
      requestedFrameRate_(use30Fps ? 30 : 0),
      onTextureCreated_(std::move(onTextureCreated)),
      onResult_(std::move(onResult)),
      onDenied_(std::move(onDenied)),
      onFirstFrame_(std::move(onFirstFrame)) {}

CameraCapture::CameraCapture(TextureCallback onTextureCreated, ResultCallback onResult,
                             DeniedCallback onDenied, FirstFrameCallback onFirstFrame)
    : defaultResolution_(true),
      onTextureCreated_(std::move(onTextureCreated)),
      onResult_(std::move(onResult)),
      onDenied_(std::move(onDenied)),
      onFirstFrame_(std::move(onFirstFrame)) {}

CameraCapture::~CameraCapture() = default;

// Needs deviceIndex_ to be a valid index into devices_. The callback gets a bare pointer, while
// texture_ keeps the reference.
void CameraCapture::CreateTexture() {
    const std::string& name = devices_[static_cast<std::size_t>(deviceIndex_)].name;
    texture_ = defaultResolution_
                   ? eng::WebCamTexture::Create(name)
                   : eng::WebCamTexture::Create(name, requestedWidth_, requestedHeight_, requestedFrameRate_);
    if (onTextureCreated_)
        onTextureCreated_(texture_.get());
}

bool CameraCapture::Request(eng::MonoBehaviour* host) {
    bool result = false;
    if (PluginShim::Report()) {
        if (!started_)
            Start();
        Play();
        // True means permission only: without a device Start leaves no texture, Play has nothing
        // to run, and the answer is still true.
        result = true;
    } else if (!PluginShim::CanRequest()) {
        if (onDenied_)
            onDenied_();
    } else if (host != nullptr) {
        // This call still answers false after asking; the camera starts only on a Request made
        // once the permission is there.
        host->StartCoroutine(PluginShim::RequestPermission());
    }
    if (onResult_)
        onResult_(result);
    return result;
}

void CameraCapture::Start() {
    if (started_)
        return;
    devices_ = eng::WebCamTexture::devices();
    // Returning before started_ is set lets a later Request list the devices again, for instance
    // after a camera is plugged in.
    if (devices_.empty())
        return;
    deviceIndex_ = 0;
    CreateTexture();
    started_ = true;
    sizeReported_ = false;
}

void CameraCapture::Play() {
    if (texture_ && !texture_->isPlaying())
        texture_->Play();
    sizeReported_ = false;
}

void CameraCapture::Stop() {
    if (texture_ && texture_->isPlaying())
        texture_->Stop();
    sizeReported_ = false;
}

void CameraCapture::NextDevice() {
    if (!started_ || !PluginShim::Report() || devices_.size() <= 1)
        return;
    // With three devices, index 2 moves to (2 + 1) % 3 = 0. Stop must come before CreateTexture,
    // which replaces texture_ and with it the only handle on the playing camera.
    deviceIndex_ = (deviceIndex_ + 1) % static_cast<std::int32_t>(devices_.size());
    Stop();
    CreateTexture();
    Play();
}

bool CameraCapture::IsReady() const {
    return texture_ && (texture_->width() > eng::WebCamTexture::kNoPictureSize ||
                        texture_->height() > eng::WebCamTexture::kNoPictureSize);
}

void CameraCapture::CheckPermission() {
    if (!PluginShim::Report()) {
        Release();
    }
}

void CameraCapture::Release() {
    if (started_) {
        Stop();
        texture_ = nullptr;
        started_ = false;
    }
    // Told even when nothing was started, so the owner hears false on each call.
    if (onResult_)
        onResult_(false);
}

void CameraCapture::Dispose() {
    Stop();
    if (texture_)
        eng::Object::Destroy(texture_.get());
    texture_ = nullptr;
    onTextureCreated_ = nullptr;
    onResult_ = nullptr;
    onDenied_ = nullptr;
}

void CameraCapture::Update(DisplayTarget target, eng::Transform* transform, eng::AspectRatioFitter* fitter) {
    if (!started_ || !texture_)
        return;
    const eng::WebCamTexture& texture = *texture_;
    if (!IsReady())
        return;
    // The flag is set before the callback runs, so a Stop or Play made inside the callback can
    // clear it and have the size reported again.
    if (!sizeReported_) {
        sizeReported_ = true;
        if (onFirstFrame_)
            onFirstFrame_({static_cast<float>(texture.width()), static_cast<float>(texture.height())});
    }
    // The sign is turned: a reported angle of 90 becomes a z rotation of -90.
    const auto angle = static_cast<float>(-texture.videoRotationAngle());
    if (transform != nullptr)
        transform->set_localRotation(eng::Quaternion::Euler(0.0f, 0.0f, angle));
    if (fitter != nullptr)
        fitter->aspectRatio = static_cast<float>(texture.width()) / static_cast<float>(texture.height());

    const bool front = devices_[static_cast<std::size_t>(deviceIndex_)].isFrontFacing;
    const bool vmirror = texture.videoVerticallyMirrored();
    eng::Vector3 scale{1.0f, 1.0f, 1.0f};
    // A front camera is mirrored left to right by x scale -1 in both modes; only the vertical flip
    // differs. For a front camera with a vertically mirrored picture, the rectangle mode uses
    // kFlippedRect and scale (-1, 1, 1), the other mode scale (-1, -1, 1).
    if (target.mirrorThroughRect) {
        if (target.image != nullptr)
            target.image->uvRect = vmirror ? kFlippedRect : kNormalRect;
        scale = front ? eng::Vector3{-1.0f, 1.0f, 1.0f} : eng::Vector3{1.0f, 1.0f, 1.0f};
    } else {
        scale = {front ? -1.0f : 1.0f, vmirror ? -1.0f : 1.0f, 1.0f};
    }
    if (transform != nullptr)
        transform->set_localScale(scale);
}

}  // namespace game

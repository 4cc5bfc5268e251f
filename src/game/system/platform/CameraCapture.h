#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/native/webcam/WebCamTexture.h"

namespace eng {
class AspectRatioFitter;
class MonoBehaviour;
class RawImage;
class Transform;
}  // namespace eng

namespace game {

// The live picture of a web camera: it lists the devices, makes a camera texture for the chosen one, plays
// and stops it, moves on to the next device, and keeps a display's rotation, mirroring and aspect ratio in
// step with the camera. Its owner makes it with callbacks, requests it, forwards the per-frame update and
// releases or disposes of it. Camera permission is the plug-in shim's. Main thread only.
class CameraCapture {
public:
    using TextureCallback = std::function<void(eng::WebCamTexture* texture)>;
    using ResultCallback = std::function<void(bool result)>;
    using DeniedCallback = std::function<void()>;
    using FirstFrameCallback = std::function<void(eng::Vector2 size)>;

    // Where the picture shows, and whether mirroring goes through its texture rectangle (set) or only
    // through the transform's scale (clear).
    struct DisplayTarget {
        eng::RawImage* image = nullptr;
        bool mirrorThroughRect = false;
    };

    // At the requested size (0: the screen's current width or height), 30 frames a second or no particular
    // rate.
    CameraCapture(TextureCallback onTextureCreated, std::int32_t width, std::int32_t height, bool use30Fps,
                  ResultCallback onResult, DeniedCallback onDenied, FirstFrameCallback onFirstFrame);
    // At the device's own resolution.
    CameraCapture(TextureCallback onTextureCreated, ResultCallback onResult, DeniedCallback onDenied,
                  FirstFrameCallback onFirstFrame);
    ~CameraCapture();
    CameraCapture(const CameraCapture&) = delete;
    CameraCapture& operator=(const CameraCapture&) = delete;

    // Whether the machine lists a camera device.
    static bool HasDevice() { return !eng::WebCamTexture::devices().empty(); }

    // Whether the camera permission is granted (not whether a picture comes: IsReady says that). Granted:
    // starts and plays. Otherwise asks for the permission on the host, or tells onDenied when it cannot be
    // asked. Tells onResult the answer.
    bool Request(eng::MonoBehaviour* host);
    // Reads the devices and makes the first one's texture, once; with no device it stays not started.
    void Start();
    void Play();
    void Stop();
    // With permission and more than one device: the next one (wrapping), its texture made and played.
    void NextDevice();
    // A texture that has delivered a picture (larger than 16 x 16 in one direction).
    bool IsReady() const;
    // Without permission: releases and tells onResult false.
    void CheckPermission();
    // Stops and drops the texture, then tells onResult false.
    void Release();
    // Stops, destroys the texture and forgets the callbacks.
    void Dispose();
    // The per-frame display adjustment: the first-frame size, the rotation, the aspect ratio and the
    // mirroring; nothing until the camera delivers a picture.
    void Update(DisplayTarget target, eng::Transform* transform, eng::AspectRatioFitter* fitter);

    bool started() const { return started_; }
    std::int32_t deviceIndex() const { return deviceIndex_; }
    eng::WebCamTexture* texture() const { return texture_.get(); }
    std::int32_t requestedWidth() const { return requestedWidth_; }
    std::int32_t requestedHeight() const { return requestedHeight_; }
    std::int32_t requestedFrameRate() const { return requestedFrameRate_; }

private:
    void CreateTexture();

    static constexpr eng::Rect kNormalRect{0.0f, 0.0f, 1.0f, 1.0f};
    static constexpr eng::Rect kFlippedRect{0.0f, 1.0f, 1.0f, -1.0f};

    std::int32_t requestedWidth_ = 0;
    std::int32_t requestedHeight_ = 0;
    std::int32_t requestedFrameRate_ = 60;
    bool defaultResolution_ = false;
    eng::Ref<eng::WebCamTexture> texture_;
    std::vector<eng::WebCamDevice> devices_;
    std::int32_t deviceIndex_ = 0;
    bool started_ = false;
    bool sizeReported_ = false;
    TextureCallback onTextureCreated_;
    ResultCallback onResult_;
    DeniedCallback onDenied_;
    FirstFrameCallback onFirstFrame_;
};

}  // namespace game

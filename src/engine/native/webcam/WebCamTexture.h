#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace eng {

// A camera device the machine lists.
struct WebCamDevice {
    std::string name;
    bool isFrontFacing = false;
};

// What a listed device delivers once its texture plays: the picture's size, its rotation and whether it
// comes mirrored vertically.
struct WebCamPicture {
    int width = 640;
    int height = 480;
    int videoRotationAngle = 0;
    bool videoVerticallyMirrored = false;
};

// The web-camera stand-in: the machine lists no camera unless a test lists some (SetDevices); a texture of a
// listed device reports 16 x 16 until it plays, then the device's picture. Per engine; main thread only.
class WebCamTexture final : public Texture {
public:
    // The size a texture reports before the first picture arrives.
    static constexpr int kNoPictureSize = 16;

    static const std::vector<WebCamDevice>& devices();
    // Tests: the devices the machine lists, each with the picture it delivers (the default one when the
    // lists differ in length).
    static void SetDevices(std::vector<WebCamDevice> devices, std::vector<WebCamPicture> pictures = {});

    // A texture of the named device at its own resolution, or asking for one.
    static WebCamTexture* Create(std::string deviceName);
    static WebCamTexture* Create(std::string deviceName, int requestedWidth, int requestedHeight,
                                 int requestedFPS);

    // Starts the picture (a device the machine does not list delivers none); Stop keeps the last size.
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }

    int width() const { return width_; }
    int height() const { return height_; }
    int videoRotationAngle() const { return videoRotationAngle_; }
    bool videoVerticallyMirrored() const { return videoVerticallyMirrored_; }
    const std::string& deviceName() const { return deviceName_; }
    int requestedWidth() const { return requestedWidth_; }
    int requestedHeight() const { return requestedHeight_; }
    int requestedFPS() const { return requestedFPS_; }

    // Tests: what the texture reports from now on.
    void SetPicture(const WebCamPicture& picture);

    std::string TypeName() const override { return "WebCamTexture"; }

private:
    WebCamTexture() = default;

    std::string deviceName_;
    int requestedWidth_ = 0;
    int requestedHeight_ = 0;
    int requestedFPS_ = 0;
    bool playing_ = false;
    int width_ = kNoPictureSize;
    int height_ = kNoPictureSize;
    int videoRotationAngle_ = 0;
    bool videoVerticallyMirrored_ = false;
};

}  // namespace eng

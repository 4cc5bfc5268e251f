#pragma once

#include <functional>

namespace eng {
class Object;
class Texture;
}  // namespace eng

namespace game {

// The live image of the first camera device, for the battle's backdrop. The machine has no camera device:
// the capture answers "unavailable" unless a test says otherwise, and then starts, places and releases as a
// real one would, without an image. Main thread only.
class WebCamCapture {
public:
    using TextureCallback = std::function<void(eng::Texture* texture)>;

    explicit WebCamCapture(TextureCallback onTexture) : onTexture_(std::move(onTexture)) {}

    // Whether a camera device is listed.
    static bool IsAvailable();
    // Tests: whether the device list holds a camera.
    static void SetAvailableForTests(bool available);

    // Starts the camera for the requester; only when a device is listed.
    void Start(const eng::Object* requester);
    // Stops the camera and drops what it held.
    void Release();
    // Places the display with the placement values and the overlay object; nothing to place without an image.
    void UpdateDisplay(const float (&placement)[4], int order, const eng::Object* overlay);

    bool IsRunning() const { return running_; }
    const eng::Object* GetRequester() const { return requester_; }
    const TextureCallback& GetTextureCallback() const { return onTexture_; }

private:
    TextureCallback onTexture_;
    const eng::Object* requester_ = nullptr;
    bool running_ = false;
};

}  // namespace game

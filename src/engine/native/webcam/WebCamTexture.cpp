/*
 * Keeps the listed cameras and their pictures per engine and makes textures that find their device
 * by name. Create only stores the request; Play copies the picture, so a later SetDevices reaches
 * a texture when it plays again.
 */
#include "engine/native/webcam/WebCamTexture.h"

#include "engine/core/Engine.h"

namespace eng {

namespace {
struct WebCamState {
    std::vector<WebCamDevice> devices;
    std::vector<WebCamPicture> pictures;
};

WebCamState& State() {
    return Engine::Current().Service<WebCamState>();
}
}  // namespace

const std::vector<WebCamDevice>& WebCamTexture::devices() {
    return State().devices;
}

void WebCamTexture::SetDevices(std::vector<WebCamDevice> devices, std::vector<WebCamPicture> pictures) {
    // Play uses a device's index to pick its picture, so the lengths must match: three devices
    // with one picture gain two default ones, and surplus pictures are dropped.
    pictures.resize(devices.size());
    State().devices = std::move(devices);
    State().pictures = std::move(pictures);
}

WebCamTexture* WebCamTexture::Create(std::string deviceName) {
    return Create(std::move(deviceName), 0, 0, 0);
}

WebCamTexture* WebCamTexture::Create(std::string deviceName, int requestedWidth, int requestedHeight,
                                     int requestedFPS) {
    auto* texture = new WebCamTexture();
    Engine::Current().Register(texture);
    // Built before the next line moves deviceName away.
    texture->set_name("WebCamTexture " + deviceName);
    texture->deviceName_ = std::move(deviceName);
    texture->requestedWidth_ = requestedWidth;
    texture->requestedHeight_ = requestedHeight;
    texture->requestedFPS_ = requestedFPS;
    return texture;
}

void WebCamTexture::Play() {
    playing_ = true;
    const WebCamState& state = State();
    for (std::size_t i = 0; i < state.devices.size(); ++i)
        if (state.devices[i].name == deviceName_) {
            // The first device of that name wins; without a match the size stays as it was.
            SetPicture(state.pictures[i]);
            return;
        }
}

void WebCamTexture::Stop() {
    playing_ = false;
}

void WebCamTexture::SetPicture(const WebCamPicture& picture) {
    width_ = picture.width;
    height_ = picture.height;
    videoRotationAngle_ = picture.videoRotationAngle;
    videoVerticallyMirrored_ = picture.videoVerticallyMirrored;
}

}  // namespace eng

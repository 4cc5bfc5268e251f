/*
 * Tracks who asked for the camera and whether it runs, gated by an availability flag that all
 * captures share.
 */
#include "game/system/platform/WebCamCapture.h"

#include "engine/core/StaticReset.h"

namespace game {

namespace {
bool& AvailableSlot() {
    static bool available = false;
    ENG_REGISTER_STATIC_RESET([] { available = false; });
    return available;
}
}  // namespace

bool WebCamCapture::IsAvailable() {
    return AvailableSlot();
}

void WebCamCapture::SetAvailableForTests(bool available) {
    AvailableSlot() = available;
}

// Without a device the earlier requester and running state stay as they were. Availability is read
// only here, so withdrawing it later does not stop a running capture.
void WebCamCapture::Start(const eng::Object* requester) {
    if (!IsAvailable())
        return;
    requester_ = requester;
    running_ = true;
}

void WebCamCapture::Release() {
    running_ = false;
    requester_ = nullptr;
}

void WebCamCapture::UpdateDisplay(const float (&/*placement*/)[4], int /*order*/,
                                  const eng::Object* /*overlay*/) {}

}  // namespace game

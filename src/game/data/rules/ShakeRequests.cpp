/*
 * Parks at most one shake request until Apply passes it to the shake controller. Applying does not
 * use it up, so Clear is needed to prevent a later Apply from starting it again.
 */
#include "game/data/rules/ShakeRequests.h"

#include <memory>

#include "engine/core/StaticReset.h"

namespace game {

ShakeRequests& ShakeRequests::Instance() {
    static std::unique_ptr<ShakeRequests> instance;
    ENG_REGISTER_STATIC_RESET([] { instance.reset(); });
    if (!instance)
        instance = std::make_unique<ShakeRequests>();
    return *instance;
}

void ShakeRequests::Set(ShakeController::Receiver receiver, std::int32_t patternKey, float interval) {
    pending = ShakeRequest{std::move(receiver), patternKey, interval};
}

void ShakeRequests::Clear() {
    pending.reset();
}

void ShakeRequests::Apply() {
    if (!pending)
        return;
    ShakeController& controller = *ShakeController::Instance();
    // The receiver goes first because SetReceiver stops the shake; after Start it would end the
    // shake just begun.
    controller.SetReceiver(pending->receiver);
    controller.Start(pending->patternKey, pending->interval);
}

}  // namespace game

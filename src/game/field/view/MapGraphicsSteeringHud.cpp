/*
 * Connects the steering handlers to whichever display exists at the moment of a call, looking it
 * up each time instead of keeping it. Most calls also try to attach to window 12, so callbacks
 * added before the display appears are heard once it does.
 */
#include "game/field/view/MapGraphicsSteeringHud.h"

#include "game/field/render/MapGraphics.h"
#include "game/ui/managers/HudWindow.h"

namespace game {

namespace {

MapGraphics* KnownDisplay() {
    return MapGraphics::HasInstance() ? MapGraphics::Instance().get() : nullptr;
}

}  // namespace

MapGraphicsSteeringHud::MapGraphicsSteeringHud() : callbacks_(std::make_shared<CallbackList>()) {}

void MapGraphicsSteeringHud::AttachWindow12() const {
    MapGraphics* display = KnownDisplay();
    if (display == nullptr)
        return;
    auto* window12 = dynamic_cast<CallbackWindow*>(display->GetWindow(12));
    if (window12 == nullptr || attached_.get() == window12)
        return;
    attached_ = window12;
    // The window gets only a weak pointer, so once this adapter is destroyed the forwarder finds
    // no list and returns.
    std::weak_ptr<CallbackList> weak = callbacks_;
    window12->AddCallback([weak](bool state) {
        const std::shared_ptr<CallbackList> callbacks = weak.lock();
        if (!callbacks)
            return;
        // A callback may add another: iterate over a copy.
        const CallbackList current = *callbacks;
        for (const auto& callback : current)
            if (callback)
                callback(state);
    });
}

bool MapGraphicsSteeringHud::IsButtonHeld(std::int32_t button) const {
    AttachWindow12();
    const MapGraphics* display = KnownDisplay();
    // The negative test comes before the cast, which would turn -1 into a huge index.
    if (display == nullptr || button < 0 || static_cast<std::size_t>(button) >= MapGraphics::kButtonCount)
        return false;
    return display->GetButtonFlag(static_cast<std::size_t>(button));
}

bool MapGraphicsSteeringHud::IsWindow6Enabled() const {
    AttachWindow12();
    const MapGraphics* display = KnownDisplay();
    if (display == nullptr || display->GetWindow(6) == nullptr)
        return window6_;
    return display->IsWindow6Enabled();
}

void MapGraphicsSteeringHud::SetWindow6State(bool on) {
    // Stored even without a display, so that IsWindow6Enabled can answer with it.
    window6_ = on;
    if (MapGraphics* display = KnownDisplay())
        display->SetWindow6State(on);
}

void MapGraphicsSteeringHud::SetWindowSprite(eng::Sprite* sprite) {
    AttachWindow12();
    if (MapGraphics* display = KnownDisplay())
        display->SetWindowSprite(sprite);
}

void MapGraphicsSteeringHud::AddWindow12Callback(std::function<void(bool)> callback) {
    // Kept first, so the callback waits in the list if there is no window yet; an empty one is
    // skipped when called.
    callbacks_->push_back(std::move(callback));
    AttachWindow12();
}

}  // namespace game

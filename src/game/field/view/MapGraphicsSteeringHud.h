#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "game/field/view/SteeringHandlers.h"

namespace game {

class CallbackWindow;

// The steering handlers' view of the field's on-screen display (MapGraphics, whichever instance is known at
// the call): buttons 8 and 9 read their held flags, window 6 and window 11's image go to the display's
// windows, and window 12's callbacks are kept here and heard through one forwarder on the display's window
// 12, attached on the first call that finds a window 12 it has not attached to yet. Without a display the
// buttons read as released and window 6 answers the last state it was given (enabled at first), so a handler
// sees one change per change of its own. Main thread only.
class MapGraphicsSteeringHud final : public SteeringHud {
public:
    MapGraphicsSteeringHud();

    bool IsButtonHeld(std::int32_t button) const override;
    bool IsWindow6Enabled() const override;
    void SetWindow6State(bool on) override;
    void SetWindowSprite(eng::Sprite* sprite) override;
    void AddWindow12Callback(std::function<void(bool)> callback) override;

    // Drops the window 12 callbacks (the handlers that added them are going); the forwarder stays.
    void ClearWindow12Callbacks() { callbacks_->clear(); }
    // Attaches the forwarder to the display's window 12 when that window is new to it.
    void AttachWindow12() const;

private:
    using CallbackList = std::vector<std::function<void(bool)>>;

    // Shared with the forwarder, which outlives this adapter on a display that stays.
    std::shared_ptr<CallbackList> callbacks_;
    mutable eng::Ref<CallbackWindow> attached_;
    bool window6_ = true;
};

}  // namespace game

#pragma once

namespace game {

// The view the panel overlay host shows over every scene (the member rename screen): set-up once made,
// open, close, its per-frame step and whether it is open. Main thread only.
class IPanelView {
public:
    virtual ~IPanelView() = default;

    virtual void Initialize() = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void Tick() = 0;
    virtual bool IsOpen() const = 0;
};

}  // namespace game

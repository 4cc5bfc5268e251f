#pragma once

namespace game {

// The save-slot view a save view host holds: Open sets its open flag, shows it on the most recent save slot
// in its first state; Close clears the flag, hides it and runs (then drops) its pending completion.
class ISaveSlotView {
public:
    virtual ~ISaveSlotView() = default;
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
};

}  // namespace game

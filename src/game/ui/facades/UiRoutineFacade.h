#pragma once

namespace game {

// The door to the UI component whose routine an event script starts and waits on: the component registers
// itself while it lives (SetOwner) and unregisters when it goes. Start starts its routine with the mode flag;
// IsRunning is true while that routine runs, false when no component is registered. One instance per engine;
// main thread only.
class UiRoutineFacade {
public:
    class Owner {
    public:
        virtual ~Owner() = default;
        virtual void StartRoutine(bool modeOn) = 0;
        virtual bool IsRoutineRunning() const = 0;
    };

    static UiRoutineFacade& Instance();

    // The component, or null when it goes (only the registered one unregisters).
    void SetOwner(Owner* owner) { owner_ = owner; }
    void ClearOwner(const Owner* owner) {
        if (owner_ == owner)
            owner_ = nullptr;
    }
    Owner* GetOwner() const { return owner_; }

    // Nothing without a component.
    void Start(bool modeOn);
    bool IsRunning() const { return owner_ != nullptr && owner_->IsRoutineRunning(); }

private:
    Owner* owner_ = nullptr;
};

}  // namespace game

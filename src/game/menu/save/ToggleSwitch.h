#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class ToggleSwitchView;

// What a switch mirrors its value into: the option's own value and the viewer part that shows it.
class ToggleSwitchTarget : public eng::MonoBehaviour {
public:
    bool value = false;

    // The viewer's own display of the option's state; nothing by default.
    virtual void ShowState(bool on) { (void)on; }

    std::string TypeName() const override { return "ToggleSwitchTarget"; }
};

// The two-state switch of the viewer screens: its value, shown by its view and mirrored into its target.
// Main thread only.
class ToggleSwitch : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kToggleSound = 2;

    // Shows the state (pictures and knob, even when it is the current one), keeps it and writes it into the
    // target. No sound.
    void SetValue(bool on);
    // The other state, shown and written into the target, with sound 2.
    void Toggle();
    // The view shows the state, and the target's display is told it.
    void Apply(bool on);
    bool Value() const { return value_; }
    // Only stores the value; nothing is shown and the target is not written.
    void StoreValue(bool on) { value_ = on; }

    eng::Ref<ToggleSwitchView> view;
    eng::Ref<ToggleSwitchTarget> target;

    std::string TypeName() const override { return "ToggleSwitch"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    void WriteTarget();

    bool value_ = false;
};

}  // namespace game

#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/debug/DebugControl.h"

namespace eng {
class Text;
class Toggle;
}  // namespace eng

namespace game {

// A toggle the pad flips with decide; its change reaches one callback. Main thread only.
class DebugToggle : public DebugControl {
public:
    // Binds the toggle's change event to the callback.
    void Start() override;

    bool GetIsOn() const;
    void SetIsOn(bool on);
    // The opposite state; the toggle raises its change event.
    void Flip();
    void SetOnChanged(std::function<void(bool)> callback) { onChanged = std::move(callback); }

    void Activate() override { Flip(); }

    std::string TypeName() const override { return "DebugToggle"; }

    // Scene settings.
    eng::Ref<eng::Toggle> toggle;
    // What the toggle is (a flag number, a scene key); the pages that list toggles read and write it.
    eng::Ref<eng::Text> label;
    // Kept for the page; the toggle never reads it.
    eng::Ref<eng::Object> reference;
    std::function<void(bool)> onChanged;
};

}  // namespace game

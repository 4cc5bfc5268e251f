#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/native/sound/VornTypes.h"
#include "engine/ui/Gui.h"
#include "game/system/sound/debug/SoundObjectHolder.h"

namespace game {

// The base of the sound debug panels: each draws in the immediate-mode GUI inside the scaled 1280 x 720
// reference area, and only while the developer tools are switched on.
class DebugGuiPanel : public eng::MonoBehaviour {
public:
    void Awake() override;
    void OnGUI() final;

    // The button size the panels share.
    static constexpr float kButtonWidth = 96.0f;
    static constexpr float kButtonHeight = 32.0f;

    // A slider drawn over `value`; a moved value is stored and handed to `send`.
    template <typename Send>
    static void Slider(const eng::Rect& rect, float& value, float left, float right, Send&& send);

protected:
    virtual void DrawPanel() = 0;

    // The target's title for the panel's box; a missing target is the null-reference error of the pass.
    static std::string TitleOf(const SoundObject* target);
    // A bar, beat and unit timing as the panels show it.
    static std::string FormatTiming(const eng::vorn::VornTimingRecord& timing);

    // The sound object of the holder on this panel's game object, as T; null when there is none.
    template <typename T>
    std::shared_ptr<T> FindOwnTarget() const {
        auto* holder = GetComponent<SoundObjectHolder>();
        return holder != nullptr ? std::dynamic_pointer_cast<T>(holder->sound) : nullptr;
    }
};

template <typename Send>
void DebugGuiPanel::Slider(const eng::Rect& rect, float& value, float left, float right, Send&& send) {
    const float moved = eng::GUI::HorizontalSlider(rect, value, left, right);
    if (moved != value) {
        value = moved;
        send(value);
    }
}

}  // namespace game

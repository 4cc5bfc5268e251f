#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/system/input/TouchArea.h"

namespace game {

// A button that shows its pressed sprite while pressed and greys out when disabled, driven by the touch
// area of its touch source. A press counts only when the touch source's view (ViewHolder) holds an object.
// A disabled button ignores presses (it plays the not-allowed sound) but still reports its releases.
// Missing objects are null-reference errors.
class SpriteSwapButton : public eng::MonoBehaviour {
public:
    using Callback = std::function<void()>;

    eng::Ref<eng::Component> touchSource;
    eng::Ref<eng::Image> image;
    eng::Ref<eng::Graphic> secondGraphic;
    eng::Ref<eng::Sprite> normalSprite;
    eng::Ref<eng::Sprite> pressedSprite;
    Callback onPress;
    Callback onRelease;
    bool enabled = true;

    // Stores the callbacks, then Hook.
    void Bind(Callback press, Callback release);
    // Listens to the touch source's area: press, release, and the press filter. Twice listens twice.
    void Hook();
    void OnPress();
    void OnRelease();
    // The press filter: the view's object goes into the event's first field.
    void OnData(TouchArea& area, TouchArea::PressEvent& event);
    // White when enabled, grey when not.
    void SetEnabled(bool value);
    // Grey when inverted, white when not; the enabled state stays.
    void ShowInverted(bool inverted);

    std::string TypeName() const override { return "SpriteSwapButton"; }

private:
    void Tint(bool grey);
};

}  // namespace game

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace eng {
class Sprite;
}  // namespace eng

namespace game {
class IHudEventSource;
}

namespace game {

// One window of the field's on-screen display: a panel the HUD shows and hides, with the small state the HUD
// forwards to it (a value, a mode, the last pair it was told, the message text it shows) and a reference
// object its selection test compares its current object with. Main thread only.
class HudWindow : public eng::MonoBehaviour {
public:
    void Initialize() { initialized = true; }
    // Shows or hides the window's object; nothing when it already is in that state.
    void SetShown(bool on);
    bool IsShown() const;
    void SetMode(std::int32_t newMode) { mode = newMode; }
    // The window's own operation with a pair of values (kept for the window to act on).
    void Invoke(std::int32_t a, std::int32_t b) {
        invoked = {a, b};
        ++invokeCount;
    }
    // The window shows the message text of the key with the argument.
    void ShowText(const std::string& key, std::int32_t argument) {
        textKey = key;
        textArgument = argument;
    }
    // Whether the window's current object is its reference object.
    bool IsSelected() const { return currentObject.get() == referenceObject.get(); }

    std::string TypeName() const override { return "HudWindow"; }

    bool initialized = false;
    std::int32_t value = 0;
    std::int32_t mode = 0;
    std::pair<std::int32_t, std::int32_t> invoked{0, 0};
    int invokeCount = 0;
    std::string textKey;
    std::int32_t textArgument = 0;
    eng::Ref<eng::Object> currentObject;
    eng::Ref<eng::Object> referenceObject;
    eng::Ref<eng::Image> image;
};

// A window with two looks: it shows the first sprite while its state is off and the second while it is on,
// and passes every new state to its callbacks in the order they were added. Main thread only.
class CallbackWindow : public HudWindow {
public:
    void AddCallback(std::function<void(bool)> callback) { callbacks.push_back(std::move(callback)); }
    // Any value other than 0 is on; the callbacks hear the state even when it does not change.
    void SetState(std::int32_t newState);
    bool GetState() const { return state; }

    std::string TypeName() const override { return "CallbackWindow"; }

    eng::Ref<eng::Sprite> offSprite;
    eng::Ref<eng::Sprite> onSprite;
    std::vector<std::function<void(bool)>> callbacks;

private:
    bool state = false;
};

// A window in one of two modes whose image mirrors an object's look: the sprite, and the horizontal flip as a
// mirrored x scale. Registered on an event source it follows the object's sprite and flip, shows and hides
// with it and clears its sprite when the object's renderer goes away. Main thread only.
class ModeWindow : public HudWindow {
public:
    void SetSprite(eng::Sprite* sprite, bool flip);
    // Adds its five handlers to the source.
    void Register(IHudEventSource& source);

    std::string TypeName() const override { return "ModeWindow"; }

    eng::Ref<eng::Sprite> sprite;
    bool flipped = false;
};

}  // namespace game

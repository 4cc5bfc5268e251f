#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace eng {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game::items {

// A list of options that slides in when its opener is clicked: the opener with its label, the option
// buttons (part key kOptionKey: a button with a label), a blocker shown while the list is open, and the
// moving part that returns to its stored place when the list closes. Main thread only.
class SlideInPanel : public eng::MonoBehaviour {
public:
    static constexpr const char* kOptionKey = "SlideInOption";
    static constexpr const char* kOpenTrigger = "Open";

    // Prefab settings.
    eng::Ref<eng::Button> opener;
    eng::Ref<eng::Text> openerLabel;
    eng::Ref<eng::GameObject> optionTemplate;
    eng::Ref<eng::GameObject> listParent;
    eng::Ref<eng::GameObject> blocker;
    eng::Ref<eng::GameObject> movingPart;
    // The parts shown while the list is open.
    std::vector<eng::Ref<eng::GameObject>> subParts;
    eng::Ref<eng::Animator> animator;

    // Hides the option template, binds the opener (a click toggles the list), keeps both callbacks (the
    // open callback is told true on every opening and false when the opener closes the list), stores the
    // moving part's place and closes the list.
    void Init(std::function<void(bool)> onOpen, std::function<void(std::int32_t)> onChoice);
    // An option button under the list parent raising the choice callback with the value.
    void AddOption(std::int32_t value, const std::string& label);
    void Open();
    // The opener's click: a closed list opens; an open one goes back to its closed place and the open
    // callback is told false.
    void Toggle();
    // Back to the closed place: the moving part at its stored place, the sub-parts and the blocker hidden.
    void ResetPosition();
    void SetLabel(const std::string& text);
    void SetOpenerInteractable(bool on);
    bool IsOpenerInteractable() const;
    bool shown() const { return shown_; }
    std::int32_t mode = 0;

    struct Option {
        std::int32_t value = 0;
        eng::Ref<eng::GameObject> object;
        eng::Ref<eng::Button> button;
    };
    const std::vector<Option>& options() const { return options_; }

    std::string TypeName() const override { return "SlideInPanel"; }

private:
    std::function<void(bool)> onOpen_;
    std::function<void(std::int32_t)> onChoice_;
    std::vector<Option> options_;
    eng::Vector3 storedPosition_{};
    eng::Quaternion storedRotation_{};
    bool stored_ = false;
    bool shown_ = false;
};

}  // namespace game::items

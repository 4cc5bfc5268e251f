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
class RectTransform;
class Text;
class Transform;
}  // namespace eng

namespace game::items {

class SlideInOption;

// A drop-down list of options under a title button (the opener, with its label). A click on the opener
// toggles the list: opening turns the arrow to +90 degrees, shows the option list, the frame, the owner's
// anchor (`blocker`) and the sub-parts and fires the open trigger; closing turns the arrow to -90 degrees and
// hides them (the moving part back at its stored place). Each option row (SlideInOption) reports its kind.
// The frame follows the content's size, 6 units lower. A missing part is skipped. Main thread only.
class SlideInPanel : public eng::MonoBehaviour {
public:
    static constexpr const char* kOptionKey = "SlideInOption";
    static constexpr const char* kOpenTrigger = "Open";
    // The frame stays this much lower than the content it follows.
    static constexpr float kFrameInset = 6.0f;

    // The arrow's local rotation while open and while closed.
    const eng::Quaternion openRotation = eng::Quaternion::Euler(0.0f, 0.0f, 90.0f);
    const eng::Quaternion closedRotation = eng::Quaternion::Euler(0.0f, 0.0f, -90.0f);

    // Prefab settings.
    eng::Ref<eng::Button> opener;
    eng::Ref<eng::Text> openerLabel;
    eng::Ref<eng::GameObject> arrow;
    // Cloned for each option row (it stays hidden itself); without one the rows are made by part key
    // kOptionKey.
    eng::Ref<eng::GameObject> optionTemplate;
    // The option list: the rows' parent, shown while open.
    eng::Ref<eng::GameObject> listParent;
    eng::Ref<eng::RectTransform> frame;
    eng::Ref<eng::RectTransform> content;
    // The owner's anchor element, shown while open (the owner sets it).
    eng::Ref<eng::GameObject> blocker;
    eng::Ref<eng::GameObject> movingPart;
    // Further parts shown while the list is open.
    std::vector<eng::Ref<eng::GameObject>> subParts;
    eng::Ref<eng::Animator> animator;

    // Hides the option template, binds the opener (its earlier listeners go; a click toggles the list),
    // keeps both callbacks (the toggle callback is told the new state on every click of the opener),
    // stores the moving part's place and closes the list.
    void Init(std::function<void(bool)> onToggled, std::function<void(std::int32_t)> onChoice);
    // A row of the given kind and label at the end of the list, raising the choice callback when clicked.
    void AddOption(std::int32_t kind, const std::string& label);
    // The first row of that kind removed and destroyed; nothing when no row has it.
    void RemoveOption(std::int32_t kind);
    // A copy of the option template under `parent`, neither set up nor listed; none without a template or
    // when the copy has no SlideInOption.
    SlideInOption* CreateOptionRow(eng::GameObject* parent);
    // The choice callback with the kind, when one is set.
    void NotifyOptionChosen(std::int32_t kind);
    // Shows the list (arrow, list, frame, anchor, sub-parts, open trigger); reports nothing.
    void Open();
    // The opener's click: the state flips (open, or back to the closed place), then the toggle callback
    // is told the new state.
    void Toggle();
    // Closed without a report: the arrow turned back, the moving part at its stored place, the list, frame,
    // anchor and sub-parts hidden.
    void ResetPosition();
    void SetLabel(const std::string& text);
    void SetTitleVisible(bool on);
    void SetOpenerInteractable(bool on);
    bool IsOpenerInteractable() const;
    // The frame as wide as the content and kFrameInset lower; nothing when it already is that high.
    void FollowContentSize();
    bool shown() const { return shown_; }
    // The part moved to the UI camera's place, keeping its own local depth (owners place their anchor there
    // as the list opens); nothing without the camera.
    static void PlaceAtUiCamera(eng::Transform* part);
    std::int32_t mode = 0;

    const std::vector<eng::Ref<SlideInOption>>& options() const { return options_; }

    void Update() override { FollowContentSize(); }
    std::string TypeName() const override { return "SlideInPanel"; }

private:
    std::function<void(bool)> onToggled_;
    std::function<void(std::int32_t)> onChoice_;
    std::vector<eng::Ref<SlideInOption>> options_;
    eng::Vector3 storedPosition_{};
    eng::Quaternion storedRotation_{};
    bool stored_ = false;
    bool shown_ = false;
};

}  // namespace game::items

#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game {

class ConditionDisplay;

// One party member's row on the member pickers: where the cursor stands, the member's name and its
// condition display, and the click that picks the row. The owner gives the row its index and click
// handler; a row of an empty party slot stays shown and empty. Main thread only.
class MemberNameRow : public eng::MonoBehaviour {
public:
    using ClickHandler = std::function<void(std::int32_t)>;

    // Prefab settings.
    eng::Ref<eng::GameObject> cursorAnchor;
    eng::Ref<eng::Text> nameLabel;
    eng::Ref<ConditionDisplay> conditions;
    eng::Ref<eng::Button> clickTarget;

    // The index the click hands to the handler, and whether the row shows as the current one.
    std::int32_t clickIndex = 0;
    bool highlighted = false;

    // The name cleared and shown, the conditions hidden, not highlighted, no click handler.
    void Reset();
    // Hooks the click target once; a click (or Click) runs the handler with the click index.
    void SetClickHandler(ClickHandler handler);
    void Click() const;
    // The name label hidden, in the normal text colour and empty.
    void Clear();
    // As Clear, then the label shown again.
    void ClearAndShow();
    // The name label shown again, its text and colour kept.
    void ShowName();
    // The flag kept and the name drawn in the highlight colour when set, in the normal colour when not.
    void SetHighlighted(bool flag);

    std::string TypeName() const override { return "MemberNameRow"; }

private:
    ClickHandler onClick_;
    bool clickHooked_ = false;
};

}  // namespace game

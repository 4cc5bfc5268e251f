#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

// One option of an option list: its id and caption.
struct OptionEntry {
    std::int32_t id = 0;
    std::string text;
};

// One row of an OptionListPanel: the option's caption with its enabled and current looks (interface colours
// 0 normal, 2 highlighted, 4 disabled; a disabled row keeps colour 4 while current), the two anchors the
// cursor sits under, and the row's click target. Main thread only.
class OptionRow : public eng::MonoBehaviour {
public:
    // The row's click receiver: its row number and what a click does.
    struct ClickTarget {
        std::int32_t index = 0;
        std::function<void()> onClick;
    };

    bool enabled = false;
    OptionEntry entry;
    bool hasClickTarget = true;
    ClickTarget clickTarget;
    eng::Ref<eng::GameObject> anchorNormal;
    eng::Ref<eng::GameObject> anchorDimmed;
    eng::Ref<eng::Text> label;

    // Shows the entry: not current, caption in colour 0 (shown only with a text), both anchors shown.
    void Set(const OptionEntry& option);
    // The label takes colour 0 or 4 even while the row is current.
    void SetEnabled(bool on);
    // Only a change of the current flag recolours, and only an enabled row.
    void SetSelected(bool on);
    // The current look without the flag (enabled rows only).
    void SetHighlight(bool on);
    void Clear();
    void ShowAnchors();
    void SetLabel(const std::string& text);
    // What a click on the row does.
    void Click();

    bool IsSelected() const { return selected_; }

    std::string TypeName() const override { return "OptionRow"; }

private:
    void SetLabelColour(std::int32_t entry) const;
    void ShowAnchors(bool shown) const;

    bool selected_ = false;
};

}  // namespace game

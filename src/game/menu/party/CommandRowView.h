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

// One row of the member command menu: its label, the cursor's two anchors (the plain one, and the one a
// dimmed cursor sits on), its click number, and its selected and enabled flags. A disabled row stays grey
// whatever its selection. (The item screen's row is game::owned::CommandRowView.) Main thread only.
class CommandRowView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> label;
    eng::Ref<eng::GameObject> anchor;
    eng::Ref<eng::GameObject> dimmedAnchor;
    // The click source: the row's number and whether clicks are taken (the menu's interactable value).
    std::int32_t clickIndex = 0;
    std::int32_t clickValue = 0;
    std::function<void(std::int32_t)> onClick;

    void Init();
    void Clear();
    void SetText(const std::string& text);
    void ShowLabel();
    void ShowAnchors();
    void SetSelected(bool selected);
    void SetHighlighted(bool highlighted);
    void SetEnabled(bool enabled);
    // The row's click: the bound action with the row's number.
    void Click();

    bool selected() const { return selected_; }
    bool enabled() const { return enabled_; }

    std::string TypeName() const override { return "CommandRowView"; }

private:
    bool selected_ = false;
    bool enabled_ = true;
};

}  // namespace game

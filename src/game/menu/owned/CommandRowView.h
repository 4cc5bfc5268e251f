#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Component;
class GameObject;
class Text;
}  // namespace eng

namespace game::owned {

// A command of the item screen's command list: its number and its caption.
struct CommandEntry {
    std::int32_t id = 0;
    std::string caption;
};

// One row of the command list panel: the caption, the two anchors the cursor sits on (A on a plain row, B on
// the chosen row of an open sub-list) and the row's click receiver. The caption's colour follows the flags:
// 2 selected, 0 not, 4 disabled; only ApplyColor and Reset colour it without looking at them. Main thread
// only.
class CommandRowView : public eng::MonoBehaviour {
public:
    // The row's click receiver: its row number and what a click does.
    struct ClickReceiver {
        std::int32_t index = 0;
        std::function<void()> onClick;
    };

    // Prefab settings.
    ClickReceiver click;
    eng::Ref<eng::GameObject> anchorA;
    eng::Ref<eng::GameObject> anchorB;
    eng::Ref<eng::Text> label;

    // Unselected, enabled, the entry's caption in the normal colour, both anchors shown.
    void SetData(std::shared_ptr<const CommandEntry> entry);
    void SetText(const std::string& text);
    // Nothing when the flag is unchanged; a disabled row records the flag and stays grey.
    void SetSelected(bool selected);
    void SetEnabled(bool enabled);
    // Colour 2 or 0, whatever the flags say.
    void ApplyColor(bool selected);
    void ShowLabel();
    void ShowAnchors();
    // Anchors and label hidden, the label empty in the normal colour.
    void Reset();

    const std::shared_ptr<const CommandEntry>& entry() const { return entry_; }
    bool selected() const { return selected_; }
    bool isEnabled() const { return enabled_; }

    std::string TypeName() const override { return "owned::CommandRowView"; }

private:
    std::shared_ptr<const CommandEntry> entry_;
    bool selected_ = false;
    bool enabled_ = true;
};

// The containers of the command list panel: the main group (the rows of commands 1 and 3), the group of the
// command 2 row, the sub-list's group of option rows, its frame and the window behind it.
class CommandListLayout : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> mainGroup;
    eng::Ref<eng::GameObject> command2Group;
    eng::Ref<eng::GameObject> subListGroup;
    eng::Ref<eng::GameObject> subListFrame;
    eng::Ref<eng::Component> subListWindow;

    // Everything hidden, then the three groups shown again (window and frame stay hidden).
    void Reset();
    void HideAll();
    void SetWindowVisible(bool visible);
    void SetFrameVisible(bool visible);
    void ShowMainGroup();
    void ShowCommand2Group();
    void ShowSubListGroup();

    std::string TypeName() const override { return "owned::CommandListLayout"; }
};

}  // namespace game::owned

#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/popups/SlotChoiceEntry.h"

namespace eng {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game {

// One of the two choice rows under a member slot: a main label, a second label in the caption colour, the
// anchor the panel's cursor sits under and the entry whose kind a click reports. Any prefab part may be
// missing; the operations then skip it. Main thread only.
class SlotChoiceRow : public eng::MonoBehaviour {
public:
    using KindAction = std::function<void(std::int32_t)>;

    // The animator flag of a marked list row.
    static constexpr const char* kMarkedParameter = "Marked";

    // Prefab settings.
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::GameObject> frame;
    eng::Ref<eng::GameObject> cursorAnchor;
    eng::Ref<eng::Text> mainLabel;
    eng::Ref<eng::Text> secondLabel;

    // The entry and the click action kept, the row reset and its main label showing the entry's text; a click
    // on the button then reaches OnClick.
    void Setup(const SlotChoiceEntry& entry, KindAction callback);
    // Anchor and main label hidden, both labels emptied, the main one in the normal colour and the second in
    // the caption colour.
    void Reset();
    void SetText(const std::string& text);
    void SetSecondText(const std::string& text);
    void ShowLabel();
    void ShowAnchor();
    // Recolours the main label only when the flag changes.
    void SetHighlighted(bool highlighted);
    // Recolours the main label whatever the flag says, leaving the flag alone.
    void SetHighlightColour(bool highlighted);
    void SetMarked(bool marked);
    // Shows or hides the row's object and its frame.
    void SetActive(bool active);
    void AddClickListener();
    // The click action with the entry's kind, then the row marked.
    void OnClick();

    const SlotChoiceEntry& entry() const { return entry_; }
    bool highlighted() const { return highlighted_; }

    std::string TypeName() const override { return "SlotChoiceRow"; }

private:
    SlotChoiceEntry entry_;
    KindAction onClick_;
    bool highlighted_ = false;
};

}  // namespace game

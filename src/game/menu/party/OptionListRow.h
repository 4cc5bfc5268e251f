#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

namespace game {

class KindCell;

// One row of the pointer option picker. Its parts are the key-driven option list's cell (the view: name,
// usable and held marks, button, the cursor's two anchors) and the button's animator, whose two flags are the
// highlight and the mark. A click reports the row's option id to the click callback. Main thread only.
class OptionListRow : public eng::MonoBehaviour {
public:
    static constexpr const char* kHighlightParameter = "Highlight";
    static constexpr const char* kMarkParameter = "Mark";

    // Prefab settings.
    eng::Ref<KindCell> view;
    eng::Ref<eng::Animator> animator;

    std::function<void(std::int32_t)> clickCallback;
    std::int32_t optionId = 0;

    // The name cleared; the button's run-time listeners replaced by one that reports optionId.
    void BindClick();
    // The name with its markup removed.
    void SetName(const std::string& text);
    void SetHighlighted(bool on);
    void SetMarked(bool on);
    void SetColor(std::uint32_t packedColour);
    void SetUsableVisible(bool visible);
    void SetHeldVisible(bool visible);
    void SetInteractable(bool on);
    eng::GameObject* Anchor() const;
    eng::GameObject* AlternateAnchor() const;

    bool highlighted() const { return highlighted_; }
    bool marked() const { return marked_; }

    std::string TypeName() const override { return "OptionListRow"; }

private:
    bool highlighted_ = false;
    bool marked_ = false;
};

}  // namespace game

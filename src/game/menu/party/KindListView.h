#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class GameObject;
class Text;
}  // namespace eng

namespace game {

class RecyclingListView;
class UiComponentRef;

// The member option list's parts: the scrolled grid of cells, the cursor's parent, the description, the two
// scroll arrows, the cost caption and text, the mark shown while the cursor's option has no description, and
// the description panel, and the cursor's watcher. Every part may be missing. Main thread only.
class KindListView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<RecyclingListView> scroll;
    eng::Ref<eng::GameObject> cursorParent;
    eng::Ref<eng::Text> description;
    eng::Ref<eng::Animator> upArrow;
    eng::Ref<eng::Animator> downArrow;
    eng::Ref<eng::Text> costCaption;
    eng::Ref<eng::Text> costText;
    eng::Ref<eng::GameObject> noDescriptionMark;
    eng::Ref<eng::GameObject> descriptionPanel;
    // The switch that shows and hides the list's cursor with itself.
    eng::Ref<UiComponentRef> cursorWatcher;

    // The empty look: the description in the normal colour, both arrows hidden, the cost caption hidden with
    // its text (place 455) in the caption colour, the cost text hidden and empty.
    void Reset();
    // Reset, then the description shown.
    void Setup();
    void SetDescriptionPanelVisible(bool visible);
    void SetCostText(const std::string& text);
    // Shows or hides the cost caption and text together.
    void SetCostVisible(bool visible);

    std::string TypeName() const override { return "KindListView"; }
};

}  // namespace game

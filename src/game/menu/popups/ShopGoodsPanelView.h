#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace eng

namespace game {

class VerticalListScroller;

// The parts of the pointer shop's goods panel: the scrolled list, where the cursor is made, the decide
// button, the description line, the empty-list label and the description toggle with its label and icon.
// Missing parts are skipped. Main thread only.
class ShopGoodsPanelView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<VerticalListScroller> scrollList;
    eng::Ref<eng::GameObject> cursorParent;
    eng::Ref<eng::Button> decideButton;
    eng::Ref<eng::Text> decideLabel;
    eng::Ref<eng::Text> descriptionLabel;
    eng::Ref<eng::Text> emptyLabel;
    eng::Ref<eng::Button> toggleButton;
    eng::Ref<eng::Text> toggleLabel;
    eng::Ref<eng::Transform> toggleIcon;
    // How far each row stands below the one before it in the list; 0 leaves every row where its prefab
    // puts it.
    float rowPitch = 0.0f;

    // ClearLabels, then the empty-list and decide captions written, the decide label and the description
    // shown.
    void Init();
    // The decide, description and empty labels hidden, empty and normal; the toggle hidden with an empty
    // label.
    void ClearLabels();
    void ShowToggle();
    void SetToggleVisible(bool visible);

    // The object under which the rows hang (the scrolled content), or null.
    eng::GameObject* Content() const;

    std::string TypeName() const override { return "ShopGoodsPanelView"; }
};

}  // namespace game

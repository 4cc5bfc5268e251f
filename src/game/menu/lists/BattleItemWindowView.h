#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Component;
class GameObject;
class Text;
}  // namespace eng

namespace game {
class RecyclingListView;
class UiComponentRef;
}  // namespace game

namespace game::lists {

// The parts of the battle item window, placed with it: the window's root, the description's frame, area,
// text and no-description mark, the cursor's parent and binding, the content with its two anchors, the
// two-column list with its rows' parent, the shortcut panel, two marks, the two empty labels and the frames
// of the two layouts. Its operations only show and hide them; BattleItemWindow::AdoptView takes its parts.
class BattleItemWindowView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::GameObject> descriptionFrame;
    eng::Ref<eng::GameObject> cursorParent;
    eng::Ref<eng::Text> descriptionText;
    eng::Ref<eng::GameObject> descriptionArea;
    eng::Ref<eng::GameObject> content;
    eng::Ref<eng::GameObject> anchorA;
    eng::Ref<eng::GameObject> anchorB;
    eng::Ref<eng::GameObject> noDescription;
    eng::Ref<RecyclingListView> listScroll;
    eng::Ref<eng::Component> markA;
    eng::Ref<eng::Component> markB;
    eng::Ref<eng::GameObject> rowParent;
    eng::Ref<eng::GameObject> shortcutPanel;
    eng::Ref<UiComponentRef> cursorBinding;
    eng::Ref<eng::Text> emptyLabelA;
    eng::Ref<eng::Text> emptyLabelB;
    eng::Ref<eng::GameObject> narrowFrame;
    eng::Ref<eng::GameObject> wideFrame;

    // Both empty labels in the normal colour with the text of message place 321; or emptied.
    void ResetEmptyLabels();
    void ClearEmptyLabels();
    // The description area and text.
    void SetDescriptionVisible(bool visible);
    void SetNoDescriptionVisible(bool visible);
    void SetMarkAVisible(bool visible);
    void SetMarkBVisible(bool visible);
    // The content goes under anchor A (true) or B (false), at the anchor's origin.
    void MoveContent(bool toAnchorA);

    std::string TypeName() const override { return "BattleItemWindowView"; }
};

}  // namespace game::lists

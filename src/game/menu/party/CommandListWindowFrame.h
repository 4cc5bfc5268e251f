#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class SlotRowView;
class UiComponentRef;

// The frame of a list window of command cells: the caption and the number line above the cells, two parts
// the window shows with its list, and the parents of its two cursors. Missing parts are skipped. Main
// thread only.
class CommandListWindowFrame : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::GameObject> firstCursorParent;
    std::vector<eng::Ref<SlotRowView>> cells;
    eng::Ref<eng::GameObject> partA;
    eng::Ref<eng::GameObject> partB;
    eng::Ref<eng::GameObject> secondCursorParent;
    eng::Ref<eng::GameObject> furtherPart;
    eng::Ref<eng::Text> captionLabel;
    eng::Ref<eng::Text> numberLabel;
    // Bound by the window to its second cursor.
    eng::Ref<UiComponentRef> cursorRef;

    // Every cell cleared; both parts hidden; the caption hidden with its fixed text in the caption colour;
    // the number hidden, empty, in the normal colour.
    void Clear();
    // Clear, then the caption and the number shown.
    void ClearAndShowLabels();

    std::string TypeName() const override { return "CommandListWindowFrame"; }
};

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
class Transform;
}  // namespace eng

namespace game::items {
class PartsPanel;
}

namespace game::popups {

class EntryListRowPart;
class EntryListSlotPart;

// The parts of the entry list panel: the rows in use, the caption, entry and note texts, the rows, the
// marker, the slots, the parts panels and the direction arrow. Every list starts empty. Main thread only.
class EntryListPanelParts : public eng::MonoBehaviour {
public:
    // The three texts hidden, emptied and in the normal colour; the marker hidden.
    void ResetTexts();
    // ResetTexts, the three texts' objects shown again, every row and slot reset, every row in use again
    // (in order) and every parts panel hidden.
    void Clear();

    std::vector<eng::Ref<EntryListRowPart>> shownRows;
    eng::Ref<eng::Text> captionText;
    eng::Ref<eng::Text> entryText;
    std::vector<eng::Ref<EntryListRowPart>> rows;
    eng::Ref<eng::GameObject> markerObject;
    eng::Ref<eng::Text> noteText;
    std::vector<eng::Ref<EntryListSlotPart>> slots;
    std::vector<eng::Ref<items::PartsPanel>> panels;
    // Turned half a turn while the panel shows the alternate texts.
    eng::Ref<eng::Transform> directionArrow;

    std::string TypeName() const override { return "EntryListPanelParts"; }
};

}  // namespace game::popups

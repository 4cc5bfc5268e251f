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

// The information panel a record list keeps beside its list: four labels (the second the heading), two
// plain objects, and the parts the list itself uses (its list view, empty-list label, cursor parent and its
// two scroll indicators). The list resets it when it sets itself up and then fills the labels. Main thread
// only.
class ListInfoPanel : public eng::MonoBehaviour {
public:
    // Hides the two objects and both indicators; every label hidden and emptied, the heading in the
    // caption colour, the others in the normal text colour. Only hides and empties, so a second reset
    // changes nothing.
    void Reset();
    // Reset, then the four labels shown with the heading's text (nothing until the message table exists).
    void ResetAndShowHeading();

    // Prefab settings.
    eng::Ref<eng::GameObject> firstObject;
    eng::Ref<eng::Text> firstLabel;
    eng::Ref<eng::GameObject> secondObject;
    eng::Ref<eng::Text> headingLabel;
    eng::Ref<eng::Text> thirdLabel;
    eng::Ref<eng::Text> fourthLabel;
    eng::Ref<RecyclingListView> listView;
    eng::Ref<eng::Text> emptyLabel;
    eng::Ref<eng::GameObject> cursorParent;
    eng::Ref<eng::Component> upperIndicator;
    eng::Ref<eng::Component> lowerIndicator;

    std::string TypeName() const override { return "ListInfoPanel"; }
};

}  // namespace game

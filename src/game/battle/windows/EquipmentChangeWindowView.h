#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

// The parts of the battle equipment change window: its root object, the description box, the parent of its
// cursor and the description label. Null parts are skipped. Main thread only.
class EquipmentChangeWindowView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::GameObject> descriptionBox;
    eng::Ref<eng::GameObject> cursorParent;
    eng::Ref<eng::Text> descriptionLabel;

    // The plain parts under the object: a root child (so hiding it leaves the object's own components
    // running), and under the root the description box with its label and the cursor parent.
    static EquipmentChangeWindowView* Build(eng::GameObject* object);

    // The root object and the description label hidden, then shown again.
    void Restart();
    // Both hidden.
    void Hide();
    // Both shown or hidden.
    void SetPartsShown(bool shown);

    std::string TypeName() const override { return "EquipmentChangeWindowView"; }
};

}  // namespace game

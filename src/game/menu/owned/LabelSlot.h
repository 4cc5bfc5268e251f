#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game::owned {

// An object with a label: the record browse grid's frame (its rows go under the object, the label is the
// description line). Main thread only.
class LabelSlot : public eng::MonoBehaviour {
public:
    // Prefab settings; either may be missing.
    eng::Ref<eng::GameObject> object;
    eng::Ref<eng::Text> label;

    // The object hidden, the label hidden, recoloured to the normal text colour and emptied.
    void Hide();
    // Hide, then the object and the label shown again: an empty visible slot.
    void Clear();

    std::string TypeName() const override { return "owned::LabelSlot"; }
};

}  // namespace game::owned

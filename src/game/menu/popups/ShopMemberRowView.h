#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

// The parts of one member row of the pointer shop's detail panel: the name, the up (better), down (worse)
// and equipped marks, and the status label. Missing parts are skipped. Main thread only.
class ShopMemberRowView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Text> nameLabel;
    eng::Ref<eng::GameObject> upMark;
    eng::Ref<eng::GameObject> downMark;
    eng::Ref<eng::GameObject> equippedMark;
    eng::Ref<eng::Text> statusLabel;

    // Both labels hidden, empty and in the normal colour; the three marks hidden.
    void Clear();

    std::string TypeName() const override { return "ShopMemberRowView"; }
};

}  // namespace game

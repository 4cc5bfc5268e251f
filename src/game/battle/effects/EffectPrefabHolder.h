#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace game {

// The part of a battle effect that shows a prefab handed to it at play time (a kind-611 command's summoned
// object): a copy of the prefab under the holder's object, replacing the one it held before. Sits on the
// effect's root or one of its children.
class EffectPrefabHolder : public eng::Component {
public:
    // A copy of the prefab under this object in place of the held one; a null prefab only drops it.
    void Hold(const eng::GameObject* prefab);
    eng::GameObject* GetHeld() const { return held_.get(); }

    std::string TypeName() const override { return "EffectPrefabHolder"; }

private:
    eng::Ref<eng::GameObject> held_;
};

}  // namespace game

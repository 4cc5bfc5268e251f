#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace game {

class RecyclingListView;

// The message key checker's parts: its root (where made rows go), the key list and two side panels.
class MessageCheckerView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> root;
    eng::Ref<RecyclingListView> listView;
    eng::Ref<eng::GameObject> panelA;
    eng::Ref<eng::GameObject> panelB;

    // Both panels hidden.
    void HidePanels();

    std::string TypeName() const override { return "MessageCheckerView"; }
};

}  // namespace game

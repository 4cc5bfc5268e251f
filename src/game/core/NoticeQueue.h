#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/InsertionOrderedMap.h"

namespace game {

// Shows notices one after another in one view: the first request shows at once, later ones wait in request
// order. Each frame, once the dismiss check answers true, the shown notice's action runs and the next pending
// notice takes its place (the view stays shown), or the view is hidden when none waits. Main thread only.
class NoticeQueue : public eng::MonoBehaviour {
public:
    using Action = std::function<void()>;

    void Awake() override;
    // Ignored for the key shown or already pending (the first action for a key is kept).
    void Request(const std::string& key, Action action);
    void Update() override;

    Action currentAction;
    std::function<bool()> isDismissed;
    std::string currentKey;
    bool hasCurrent = false;
    InsertionOrderedMap<std::string, Action> pending;
    eng::Ref<eng::GameObject> view;

    std::string TypeName() const override { return "NoticeQueue"; }
};

}  // namespace game

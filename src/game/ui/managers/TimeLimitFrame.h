#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/ui/managers/ITimeLimitFrame.h"

namespace game {

// The plain frame of the field's time-limit display: the read-out goes under its content object, or under
// the frame itself while it has none. Main thread only.
class TimeLimitFrame : public eng::MonoBehaviour, public ITimeLimitFrame {
public:
    eng::GameObject* GetContent() const override { return content ? content.get() : gameObject(); }

    std::string TypeName() const override { return "TimeLimitFrame"; }

    eng::Ref<eng::GameObject> content;
};

}  // namespace game

/*
 * Looks the label up once, in Awake, so a label added to the object later is not picked up.
 */
#include "game/core/common/ComponentForwarder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

void ComponentForwarder::Awake() {
    target_ = gameObject()->GetComponent<eng::Text>();
}

void ComponentForwarder::Forward(const std::string& value) {
    if (eng::Text* label = target_.get())
        label->set_text(value);
}

}  // namespace game

#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

Transform* Component::transform() const {
    return gameObject_->transform();
}

const std::string& Component::tag() const {
    return gameObject_->tag();
}

void Behaviour::set_enabled(bool value) {
    if (enabled_ == value)
        return;
    enabled_ = value;
    EnabledChanged(value);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() != nullptr && gameObject()->activeInHierarchy();
}

}  // namespace eng

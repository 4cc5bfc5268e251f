#pragma once

#include <memory>

namespace game {

// The field's sprite-effect settings: one shared instance, created on first use, which the main scene root
// holds while it lives. The settings themselves come with the field's sprite effects.
class FieldSpriteEffectManager {
public:
    static const std::shared_ptr<FieldSpriteEffectManager>& Instance() {
        static const std::shared_ptr<FieldSpriteEffectManager> instance =
            std::make_shared<FieldSpriteEffectManager>();
        return instance;
    }
};

}  // namespace game

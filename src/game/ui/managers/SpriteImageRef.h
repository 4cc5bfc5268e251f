#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace game {

// One image of the field's touch screens, with the object it stands for.
class SpriteImageRef : public eng::MonoBehaviour {
public:
    eng::GameObject* GetTarget() const { return target.get(); }
    // Nothing while the image is missing.
    void SetSprite(eng::Sprite* sprite) {
        if (image)
            image->set_sprite(sprite);
    }

    std::string TypeName() const override { return "SpriteImageRef"; }

    eng::Ref<eng::GameObject> target;
    eng::Ref<eng::Image> image;
};

}  // namespace game

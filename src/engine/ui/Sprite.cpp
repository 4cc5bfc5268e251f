#include "engine/ui/Sprite.h"

#include "engine/core/Engine.h"

namespace eng {

Sprite* Sprite::Create(std::string name, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    auto* sprite = new Sprite();
    Engine::Current().Register(sprite);
    sprite->set_name(std::move(name));
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    return sprite;
}

}  // namespace eng

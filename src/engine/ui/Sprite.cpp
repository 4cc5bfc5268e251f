/*
 * Makes sprites as registered engine objects and derives their texture coordinates when asked, so
 * a later change of texture is picked up unless explicit coordinates are set.
 */
#include "engine/ui/Sprite.h"

#include "engine/core/Engine.h"
#include "engine/render/Texture2D.h"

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

std::vector<Vector2> Sprite::uv() const {
    if (!uv_.empty())
        return uv_;
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
    // The size checks keep the divisions below from dividing by zero. A rectangle from x 32 to 96
    // on a sheet 256 wide gives u from 0.125 to 0.375.
    if (const auto* sheet = dynamic_cast<const Texture2D*>(texture_.get());
        sheet != nullptr && sheet->width() > 0 && sheet->height() > 0) {
        const auto w = static_cast<float>(sheet->width());
        const auto h = static_cast<float>(sheet->height());
        u0 = rect_.xMin() / w;
        u1 = rect_.xMax() / w;
        v0 = rect_.yMin() / h;
        v1 = rect_.yMax() / h;
    }
    return {Vector2(u0, v0), Vector2(u1, v0), Vector2(u0, v1), Vector2(u1, v1)};
}

}  // namespace eng

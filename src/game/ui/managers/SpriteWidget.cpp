/*
 * Applies sprite, size, place and heading to one map icon. Sprite, size and position go to the
 * image and its transform, while a heading turns the widget's own transform.
 */
#include "game/ui/managers/SpriteWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace game {

SpriteWidget* SpriteWidget::Create(const eng::GameObject* prefab, eng::Transform* parent) {
    eng::GameObject* copy = eng::Instantiate(prefab, parent, false);
    copy->transform()->set_localPosition(eng::Vector3(0.0f, 0.0f, 0.0f));
    return copy->GetComponent<SpriteWidget>();
}

void SpriteWidget::SetSprite(eng::Sprite* sprite, std::int32_t scale) {
    if (!image)
        return;
    image->set_sprite(sprite);
    // Sizing needs a RectTransform; on another transform only the sprite changes. A 16 by 16
    // sprite at scale 2 becomes 32 by 32.
    if (auto* rect = dynamic_cast<eng::RectTransform*>(image->transform())) {
        const float factor = static_cast<float>(scale);
        rect->set_sizeDelta(sprite != nullptr
                                ? eng::Vector2(sprite->rect().width * factor, sprite->rect().height * factor)
                                : eng::Vector2(0.0f, 0.0f));
    }
}

void SpriteWidget::SetPosition(const eng::Vector3& position) {
    if (!image)
        return;
    // Map position (10, 20, 5) becomes (10, -20, 0): y changes sign and depth is dropped.
    image->transform()->set_localPosition(eng::Vector3(position.x, -position.y, 0.0f));
}

void SpriteWidget::SetDirection(std::int32_t heading, float angle) {
    if (heading < 0 || heading >= static_cast<std::int32_t>(DirectionAngles.size()))
        return;
    // With the default angles, heading 1 and angle 10 give -90 + 10 = -80 degrees.
    transform()->set_localRotation(
        eng::Quaternion::Euler(0.0f, 0.0f, DirectionAngles[static_cast<std::size_t>(heading)] + angle));
}

// The order of the tests decides diagonals: (-1, -1) gives heading 3, (1, -1) gives 2 and (1, 1)
// gives 1. The zero vector falls through to 0.
void SpriteWidget::SetDirectionFromVector(const eng::Vector3& vector, float angle) {
    std::int32_t heading = 0;
    if (vector.x < 0.0f)
        heading = 3;
    else if (vector.y < 0.0f)
        heading = 2;
    else if (vector.x > 0.0f)
        heading = 1;
    SetDirection(heading, angle);
}

void SpriteWidget::SetImageEnabled(bool enabled) {
    if (image)
        image->set_enabled(enabled);
}

void SpriteWidget::ClearImage() {
    if (!image)
        return;
    // The sprite must be cleared first, because the image can no longer be reached once the
    // reference is gone.
    image->set_sprite(nullptr);
    image = nullptr;
}

}  // namespace game

/*
 * Checks that SetNativeSize copies a sprite's size into the UI rectangle, and changes nothing
 * without a sprite or on an object with a plain transform.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "support/EngineTest.h"

namespace {

class ImageTest : public EngineTest {};

TEST_F(ImageTest, NativeSizeTakesTheSpritesRectangleAndNeedsASprite) {
    eng::GameObject* go = eng::GameObject::CreateUI("Icon");
    auto* image = go->AddComponent<eng::Image>();
    auto* rect = dynamic_cast<eng::RectTransform*>(go->transform());
    ASSERT_NE(rect, nullptr);
    rect->set_sizeDelta(eng::Vector2(7.0f, 9.0f));

    image->SetNativeSize();
    EXPECT_EQ(rect->sizeDelta(), eng::Vector2(7.0f, 9.0f)) << "no sprite: the size stays";

    // Only the width and height of the rectangle count, 32 x 24; its position (4, 8) in the
    // texture must not leak into the size.
    image->set_sprite(eng::Sprite::Create("glyph", eng::Rect(4.0f, 8.0f, 32.0f, 24.0f)));
    image->SetNativeSize();
    EXPECT_EQ(rect->sizeDelta(), eng::Vector2(32.0f, 24.0f));

    // An object without a UI rectangle keeps its plain transform.
    auto* plain = eng::GameObject::Create("Plain")->AddComponent<eng::Image>();
    plain->set_sprite(image->sprite());
    plain->SetNativeSize();
    EXPECT_EQ(dynamic_cast<eng::RectTransform*>(plain->transform()), nullptr);
}

}  // namespace

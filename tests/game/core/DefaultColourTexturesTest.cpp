/*
 * Checks a shared set of small single-colour textures, looked up by key, and the sprites cut from
 * them. The textures are made once and handed out again, whereas each sprite request makes a new
 * object over the shared texture.
 */
#include "game/core/DefaultColourTextures.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "support/EngineTest.h"

namespace {

using game::DefaultColourTextures;

class DefaultColourTexturesTest : public EngineTest {};

TEST_F(DefaultColourTexturesTest, EachKeyHasOneTextureOfItsColourMadeOnce) {
    const auto& first = DefaultColourTextures::GetTextures();
    const auto& second = DefaultColourTextures::GetTextures();
    EXPECT_EQ(&first, &second);
    // Equal sizes together with the lookup of every key below mean that there is no texture
    // without a colour entry.
    ASSERT_EQ(first.size(), DefaultColourTextures::ColourTable().size());
    for (const auto& [key, colour] : DefaultColourTextures::ColourTable()) {
        SCOPED_TRACE(key);
        eng::Texture2D* texture = DefaultColourTextures::Get(key);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(first.at(key).get(), texture);
        EXPECT_EQ(texture->width(), 32);
        EXPECT_EQ(texture->height(), 32);
        EXPECT_EQ(texture->filterMode, eng::FilterMode::Point);
        // Steps of 31 visit just 0 and 31 on each axis, which are the four corners of the 32 x 32
        // texture.
        for (int y = 0; y < 32; y += 31)
            for (int x = 0; x < 32; x += 31)
                EXPECT_EQ(texture->GetPixel(x, y), colour);
    }
    EXPECT_EQ(DefaultColourTextures::Get(DefaultColourTextures::kGrey)->GetPixel(5, 9),
              eng::Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(DefaultColourTextures::Get(DefaultColourTextures::kFlatNormal)->GetPixel(1, 1),
              eng::Color(0.5f, 0.5f, 1.0f, 1.0f));
}

TEST_F(DefaultColourTexturesTest, EverySpriteIsNewAndAnUnknownKeyIsKeyNotFound) {
    eng::Sprite* a = DefaultColourTextures::CreateSprite(DefaultColourTextures::kWhite);
    eng::Sprite* b = DefaultColourTextures::CreateSprite(DefaultColourTextures::kWhite);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->texture(), b->texture());
    EXPECT_EQ(a->rect(), eng::Rect(0.0f, 0.0f, 32.0f, 32.0f));
    EXPECT_EQ(a->pivot(), eng::Vector2(0.5f, 0.5f));
    EXPECT_EQ(a->pixelsPerUnit(), 100.0f);
    // An unknown key throws from both entry points; neither returns null or a substitute colour.
    EXPECT_THROW(DefaultColourTextures::CreateSprite("purple"), eng::KeyNotFoundException);
    EXPECT_THROW(DefaultColourTextures::Get("purple"), eng::KeyNotFoundException);
}

}  // namespace

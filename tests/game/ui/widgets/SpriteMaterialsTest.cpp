/*
 * Checks two widgets that drive the materials of UI images. The first hands a list of graphics one
 * of two materials made from templates, then picks a sprite and a tint by a variant index. The
 * second stacks a base sprite, two overlays and a mask into shader properties on the materials of
 * a front and a back image. The second fixture builds on the first for its sprites and atlas, and
 * assigns the widget's settings before a test calls a setter. The tests call setters and read the
 * results back from materials, images and transforms.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/widgets/LayeredSpriteImage.h"
#include "game/ui/widgets/SpriteVariantMaterials.h"
#include "support/EngineTest.h"

namespace {

using game::LayeredSpriteImage;

class SpriteMaterialsTest : public EngineTest {
protected:
    // The rectangle starts at the atlas origin, so sprites differ in size alone and their texture
    // coordinates start at 0.
    eng::Sprite* Cut(float width, float height) {
        eng::Sprite* sprite = eng::Sprite::Create("cut", eng::Rect(0.0f, 0.0f, width, height));
        sprite->set_texture(atlas);
        return sprite;
    }
    // The image gets a material of its own, so a value written to one graphic can be told apart
    // from a value written to both.
    eng::Image* MakeImage(const char* name) {
        auto* image = eng::GameObject::CreateUI(name)->AddComponent<eng::Image>();
        image->set_material(eng::Material::Create("Layered"));
        return image;
    }

    // The atlas is not square, so swapping width and height gives a wrong result: 16 texels are
    // 0.125 across but 0.25 up.
    eng::Texture2D* atlas = eng::Texture2D::Create(128, 64);
};

TEST_F(SpriteMaterialsTest, VariantsGiveTheirSpritesAndTintEveryGraphicButTheFinalOne) {
    auto* settings = eng::GameObject::CreateUI("Settings")->AddComponent<game::SpriteVariantSettings>();
    settings->targetImage = eng::GameObject::CreateUI("Target")->AddComponent<eng::Image>();
    // Three graphics make "all but the last" cover more than one: a and b take materialA, c takes
    // materialB.
    for (const char* name : {"a", "b", "c"})
        settings->graphics.emplace_back(eng::GameObject::CreateUI(name)->AddComponent<eng::Image>());
    settings->spritesA = {Cut(8, 8), Cut(9, 9)};
    settings->spritesB = {Cut(10, 10), Cut(11, 11)};
    settings->colours = {eng::Color(1, 0, 0, 1), eng::Color(0, 1, 0, 1)};
    settings->templateA = eng::Material::Create("TemplateA");
    settings->templateB = eng::Material::Create("TemplateB");
    auto* variants = settings->gameObject()->AddComponent<game::SpriteVariantMaterials>();
    variants->settings = settings;

    // This call has no assertion after it; the check is that it does not throw with no variant
    // chosen and no materials created.
    variants->ApplySprite(false);  // nothing selected yet
    variants->CreateMaterials();
    EXPECT_EQ(settings->graphics[0]->material(), variants->materialA.get());
    EXPECT_EQ(settings->graphics[1]->material(), variants->materialA.get());
    EXPECT_EQ(settings->graphics[2]->material(), variants->materialB.get());
    // A separate material keeps a tint written to it from changing the template.
    EXPECT_NE(variants->materialA.get(), settings->templateA.get());

    // Index 1 picks the second colour, green, which goes to materialA. materialB does not even
    // have the tint property.
    variants->SelectVariant(1);
    EXPECT_EQ(variants->materialA->GetColor(game::SpriteVariantMaterials::kTintProperty),
              eng::Color(0, 1, 0, 1));
    EXPECT_FALSE(variants->materialB->HasProperty(game::SpriteVariantMaterials::kTintProperty));
    // The flag picks the list, true for spritesB and false for spritesA, while the index stays at
    // the selected 1.
    variants->ApplySprite(true);
    EXPECT_EQ(settings->targetImage->sprite(), settings->spritesB[1].get());
    variants->ApplySprite(false);
    EXPECT_EQ(settings->targetImage->sprite(), settings->spritesA[1].get());
    // The lists hold two entries each, so 2 is the first index out of range.
    EXPECT_THROW(variants->SelectVariant(2), eng::ArgumentOutOfRangeException);

    variants->ReleaseMaterials();
    // Release also takes the material off the graphic, so the image does not keep pointing at a
    // released one.
    EXPECT_EQ(settings->graphics[0]->material(), nullptr);
    EXPECT_EQ(variants->materialA.get(), nullptr);
    settings->targetImage = nullptr;
    variants->ApplySprite(true);  // no target image: nothing
}

class LayeredSpriteImageTest : public SpriteMaterialsTest {
protected:
    LayeredSpriteImageTest() {
        settings = eng::GameObject::CreateUI("Settings")->AddComponent<game::LayeredSpriteSettings>();
        settings->rect = dynamic_cast<eng::RectTransform*>(settings->transform());
        settings->graphics = {MakeImage("front"), MakeImage("back")};
        settings->maskSprite = Cut(64, 64);
        image = settings->gameObject()->AddComponent<LayeredSpriteImage>();
        image->settings = settings;
    }
    // Dereferences the material without a check, so it must not be used on a graphic whose
    // material a test has set to null.
    eng::Material& MaterialOf(std::size_t i) { return *settings->graphics[i]->material(); }

    game::LayeredSpriteSettings* settings = nullptr;
    LayeredSpriteImage* image = nullptr;
};

// The size is the larger width, rounded up to an even number: 31 and 40 give 40, 41 and 10 give
// 42, and 7 with no overlay gives 8.
TEST_F(LayeredSpriteImageTest, ThePictureIsTheLargestSpriteRaisedToEvenPixels) {
    struct Case {
        float a, b;
        float expected;
    };
    for (const Case& c : {Case{31, 40, 40}, Case{41, 10, 42}, Case{7, 0, 8}}) {
        SCOPED_TRACE(c.expected);
        // A second width of 0 stands for no overlay and is passed as null, so the base alone
        // decides the size.
        image->SetSprites(Cut(c.a, 20), c.b > 0 ? Cut(c.b, 20) : nullptr, nullptr, 0, 0);
        EXPECT_EQ(image->size.x, c.expected);
        EXPECT_EQ(dynamic_cast<eng::RectTransform*>(settings->graphics[0]->transform())->sizeDelta().x,
                  c.expected);
    }
    EXPECT_TRUE(image->useMask);
    EXPECT_EQ(MaterialOf(0).GetFloat(LayeredSpriteImage::kMaskEnable), 1.0f);
    EXPECT_EQ(settings->rect->localScale(), eng::Vector3(5.0f, 5.0f, 5.0f));
    EXPECT_EQ(settings->rect->anchoredPosition(), eng::Vector2(0.0f, 17.0f));
    EXPECT_EQ(settings->graphics[0]->sprite(), nullptr) << "only the material draws";
    EXPECT_EQ(MaterialOf(1).GetTexture(LayeredSpriteImage::BaseLayer().texture), atlas);
}

TEST_F(LayeredSpriteImageTest, TheSameFlipTwiceMirrorsNothingAndAlternatingFlipsMirrorEachTime) {
    eng::Sprite* sprite = Cut(16, 16);
    // Repeating a flag must not toggle the mirroring: the x scale stays positive after both calls.
    image->SetBaseSprite(sprite, false);
    image->SetBaseSprite(sprite, false);
    EXPECT_GT(settings->graphics[0]->transform()->localScale().x, 0.0f);
    for (bool flip : {true, false, true}) {
        image->SetBaseSprite(sprite, flip);
        EXPECT_EQ(settings->graphics[0]->transform()->localScale().x < 0.0f, flip);
        EXPECT_EQ(settings->graphics[1]->transform()->localScale().x < 0.0f, flip);
        EXPECT_EQ(image->flipped, flip);
    }
    // The loop ended with a flip of true, so passing false here would show if a null sprite were
    // still processed.
    image->SetBaseSprite(nullptr, false);
    EXPECT_TRUE(image->flipped) << "no sprite: nothing happens";

    // The base texture's scale and offset place the sprite's atlas region in the picture.
    const int main = eng::Shader::PropertyToID(LayeredSpriteImage::BaseLayer().texture);
    EXPECT_EQ(MaterialOf(0).GetTextureScale(main), eng::Vector2(16.0f / 128.0f, 16.0f / 64.0f));
    // This bound is the right edge of the sprite in the atlas: it starts at 0 and is 16 of 128
    // texels wide, so 0.125.
    EXPECT_FLOAT_EQ(MaterialOf(0).GetFloat(LayeredSpriteImage::BaseLayer().bounds[1]), 16.0f / 128.0f);
}

TEST_F(LayeredSpriteImageTest, AMissingOverlaySwitchesItsLayerOff) {
    // The last argument shifts the overlay upwards in texels: the lowest v moves from 0 to 4 / 64
    // = 0.0625.
    image->SetSprites(Cut(16, 16), Cut(8, 8), Cut(8, 8), 0, 4);
    for (std::int32_t layer : {0, 1})
        EXPECT_EQ(MaterialOf(0).GetFloat(LayeredSpriteImage::OverlayLayer(layer).enable), 1.0f);
    EXPECT_FLOAT_EQ(MaterialOf(0).GetFloat(LayeredSpriteImage::OverlayLayer(0).bounds[2]), 4.0f / 64.0f)
        << "the lowest v raised by the shift";
    // Enable is read from the front material and the texture from the back one, so both must be
    // updated, while overlay 0 stays on.
    image->SetOverlay(1, nullptr, 0);
    EXPECT_EQ(MaterialOf(0).GetFloat(LayeredSpriteImage::OverlayLayer(1).enable), 0.0f);
    EXPECT_EQ(MaterialOf(1).GetTexture(LayeredSpriteImage::OverlayLayer(1).texture), nullptr);
    EXPECT_EQ(MaterialOf(0).GetFloat(LayeredSpriteImage::OverlayLayer(0).enable), 1.0f);

    image->useMask = false;
    // The mask flag is changed before this call, which carries it to the materials. The call also
    // drops the overlay textures set earlier.
    image->SetCentredSprite(Cut(15, 15));
    EXPECT_FALSE(image->customSize);
    EXPECT_EQ(MaterialOf(0).GetFloat(LayeredSpriteImage::kMaskEnable), 0.0f);
    EXPECT_EQ(MaterialOf(0).GetTexture(LayeredSpriteImage::OverlayLayer(0).texture), nullptr);

    settings->graphics[1]->set_material(nullptr);
    // Switching an overlay off still writes to the graphics' materials, so one missing material is
    // an error even for a null sprite.
    EXPECT_THROW(image->SetOverlay(0, nullptr, 0), eng::NullReferenceException);
    // The back material is still null here, so getting the range error shows that the index is
    // checked before the materials are touched.
    EXPECT_THROW(image->SetOverlay(2, nullptr, 0), eng::ArgumentOutOfRangeException);
}

}  // namespace

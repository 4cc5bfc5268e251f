/*
 * Checks how CataloguePictureForm orders picture parts in their holder and what a reset removes.
 * The fixture wires the image and the holder by hand, each on an object of its own, so no prefab
 * is needed.
 */
#include "game/field/setup/CatalogueScreenForms.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "support/EngineTest.h"

namespace {

using game::setup::CataloguePictureForm;

class CatalogueScreenFormsTest : public EngineTest {
protected:
    CatalogueScreenFormsTest() {
        screen = eng::GameObject::CreateUI("Picture")->AddComponent<CataloguePictureForm>();
        screen->picture = eng::GameObject::CreateUI("Main")->AddComponent<eng::Image>();
        screen->partsHolder = eng::GameObject::CreateUI("Parts");
    }

    CataloguePictureForm* screen = nullptr;
};

TEST_F(CatalogueScreenFormsTest, PartsStackFrontOverBackAndAResetPictureDropsThemAndItsSprites) {
    eng::Sprite* body = eng::Sprite::Create("body");
    eng::Sprite* horn = eng::Sprite::Create("horn");
    eng::Sprite* tail = eng::Sprite::Create("tail");
    // The two numbers become the x and y scale of the picture, and z stays 1.
    screen->SetPicture(body, nullptr, 2.0f, 0.5f);
    EXPECT_EQ(screen->picture->sprite(), body);
    EXPECT_EQ(screen->picture->transform()->localScale(), (eng::Vector3{2.0f, 0.5f, 1.0f}));

    // A back part added after a front one is drawn beneath it (earlier among the holder's children).
    screen->AddPart(horn, 0, true, 3.0f, -4.0f, false, false);
    // Both parts have index 0; the third argument selects the FrontPart or BackPart name, so they
    // remain distinct.
    screen->AddPart(tail, 0, false, -6.0f, 1.0f, false, false);
    eng::Transform* holder = screen->partsHolder->transform();
    ASSERT_EQ(holder->childCount(), 2);
    EXPECT_EQ(holder->GetChild(0)->gameObject()->name(), "BackPart0");
    EXPECT_EQ(holder->GetChild(1)->gameObject()->name(), "FrontPart0");
    EXPECT_EQ(holder->GetChild(1)->localPosition(), (eng::Vector3{3.0f, -4.0f, 0.0f}));
    EXPECT_EQ(holder->GetChild(1)->gameObject()->GetComponent<eng::Image>()->sprite(), horn);

    screen->ResetPicture();
    EXPECT_EQ(screen->picture->sprite(), nullptr);
    EXPECT_TRUE(screen->partImages.empty());
    // The frame lets the removal of the part objects take effect before the children are counted.
    // The image list is checked without that wait.
    Frames(1);
    EXPECT_EQ(holder->childCount(), 0);
}

}  // namespace

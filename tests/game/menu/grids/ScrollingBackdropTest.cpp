/*
 * Moves two backdrop pieces to the right across a viewport and checks their layout, speed and
 * wrapping. Begin takes the loaded sprite, sizes the pieces and sets them side by side; after that
 * each Step moves them by speed times frame length and wraps those past the right edge. The sprite
 * has to be loaded before Begin, or the strip is left as it is with an error on the console.
 * StepFrame sets the frame's length and then steps by hand, so distances come out exactly.
 */
#include "game/menu/grids/ScrollingBackdrop.h"

#include <gtest/gtest.h>

#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/menu/grids/BackdropStrip.h"
#include "game/system/assets/AssetNameListTableB.h"
#include "support/UiObjects.h"

namespace {

using game::AssetNameListTableB;
using testing_support::Child;

eng::RectTransform* RectOf(eng::GameObject* object) {
    return dynamic_cast<eng::RectTransform*>(object->transform());
}

// A 1920-wide viewport holding the backdrop and its strip, two pieces each with an image, as the walking
// scene is set up. The sample's backdrop sprite is 1280 × 720 pixels.
class ScrollingBackdropTest : public MasterDataTestBase {
protected:
    void SetUp() override {
        eng::GameObject* view = Child(nullptr, "Viewport");
        RectOf(view)->set_sizeDelta({1920.0f, 1080.0f});
        backdrop = view->AddComponent<game::grids::ScrollingBackdrop>();
        strip = view->AddComponent<game::grids::BackdropStrip>();
        // The backdrop and the strip refer to each other, so both links have to be set.
        strip->backdrop = backdrop;
        backdrop->strip = strip;
        for (const char* name : {"Piece0", "Piece1"}) {
            eng::GameObject* piece = Child(view, name);
            strip->pieces.emplace_back(RectOf(piece));
            strip->images.emplace_back(piece->AddComponent<eng::Image>());
        }
        // The tests use frames of half a second and a whole second. The cap on delta time must be
        // at least that long, or the expected distances would come out short.
        eng::Time::set_maximumDeltaTime(1.0f);
    }
    void LoadBackdropSprite() {
        loader->TryLoadByName<eng::Sprite>(AssetNameListTableB::kLayoutGroup,
                                           AssetNameListTableB::kBackdropName, false);
        // The load finishes over some frames, so the host runs until the sprite can be fetched,
        // within a bound of 30.
        ASSERT_TRUE(host.RunUntil([] { return Sprite() != nullptr; }, 30));
    }
    static eng::Sprite* Sprite() {
        return AssetNameListTableB::GetDirect<eng::Sprite>(AssetNameListTableB::kLayoutGroup,
                                                           AssetNameListTableB::kBackdropName);
    }
    eng::RectTransform* Piece(int i) const { return strip->pieces[i].get(); }
    float X(int i) const { return Piece(i)->localPosition().x; }
    // One frame of the given length, then the scene's step of the backdrop.
    void StepFrame(double seconds) {
        // The length has to be set before the frame runs, since Step uses the time of the frame
        // just passed.
        host.SetNextFrameDuration(seconds);
        Frames(1);
        backdrop->Step();
    }

    game::grids::ScrollingBackdrop* backdrop = nullptr;
    game::grids::BackdropStrip* strip = nullptr;
};

TEST_F(ScrollingBackdropTest, BeginLaysThePiecesOutLeftwardsPausedAndThenMovesAtItsSpeed) {
    LoadBackdropSprite();
    // Starting unpaused makes it visible that Begin itself sets the pause.
    backdrop->paused = false;
    backdrop->Begin();

    EXPECT_TRUE(backdrop->paused) << "the landscape starts standing";
    EXPECT_EQ(strip->images[0]->sprite(), Sprite());
    EXPECT_EQ(strip->images[1]->sprite(), Sprite());
    // 1280 × 6.25 = 8000 and 720 × 6.25 = 4500.
    EXPECT_EQ(Piece(0)->sizeDelta(), eng::Vector2(8000.0f, 4500.0f)) << "the sprite's pixels × 6.25";
    EXPECT_EQ(Piece(1)->sizeDelta(), eng::Vector2(8000.0f, 4500.0f));
    EXPECT_FLOAT_EQ(X(0), 0.0f);
    EXPECT_FLOAT_EQ(X(1), -8000.0f) << "one piece width left of piece 0";
    EXPECT_EQ(backdrop->LeftEnd(), eng::Vector2(-8000.0f, 0.0f));

    StepFrame(0.5);
    EXPECT_FLOAT_EQ(backdrop->CurrentStep(), 0.0f) << "paused";
    EXPECT_FLOAT_EQ(X(0), 0.0f);
    EXPECT_FLOAT_EQ(X(1), -8000.0f);

    backdrop->paused = false;
    backdrop->speed = 120.0f;
    StepFrame(0.5);
    // 120 units a second over half a second is a step of 60, added to both pieces, so piece 1 goes
    // from -8000 to -7940 and their distance stays one width.
    EXPECT_FLOAT_EQ(backdrop->CurrentStep(), 60.0f);
    EXPECT_FLOAT_EQ(X(0), 60.0f);
    EXPECT_FLOAT_EQ(X(1), -7940.0f);

    backdrop->paused = true;
    StepFrame(0.5);
    EXPECT_FLOAT_EQ(backdrop->CurrentStep(), 0.0f) << "pausing again zeroes the step";
    EXPECT_FLOAT_EQ(X(0), 60.0f);
    EXPECT_EQ(console().Count(eng::LogType::Error), 0u);
}

TEST_F(ScrollingBackdropTest, APiecePastTheRightEdgeGoesToTheLeftOfTheOtherPiece) {
    // With the strip taken away Begin cannot resize the pieces, so the test can choose small
    // widths itself. The strip must be back before WrapPieces and Step.
    backdrop->strip = nullptr;
    backdrop->Begin();  // takes the viewport only
    backdrop->strip = strip;
    backdrop->paused = false;
    backdrop->speed = 1.0f;
    for (int i = 0; i < 2; ++i)
        Piece(i)->set_sizeDelta({1000.0f, 500.0f});
    // The edge is 1000 / 2 + 1920 / 2 = 1460, so 1459 is the last whole position that does not
    // wrap.
    Piece(0)->set_localPosition({1459.0f, 0.0f, 0.0f});
    Piece(1)->set_localPosition({459.0f, 0.0f, 0.0f});

    backdrop->WrapPieces();
    EXPECT_FLOAT_EQ(X(0), 1459.0f) << "half a piece and half the viewport: 1460 is the edge";

    // One second at speed 1 brings piece 0 to exactly 1460, which already wraps. Piece 1 has moved
    // to 460 by then, so the new place is 460 - 1000 = -540 and no gap opens.
    StepFrame(1.0);
    EXPECT_FLOAT_EQ(X(0), 460.0f - 1000.0f) << "wrapped to piece 1's x − its width";
    EXPECT_FLOAT_EQ(X(1), 460.0f);

    // Both past the edge in one pass: piece 1 sees where piece 0 has just gone.
    Piece(0)->set_localPosition({1500.0f, 0.0f, 0.0f});
    Piece(1)->set_localPosition({1600.0f, 0.0f, 0.0f});
    backdrop->WrapPieces();
    // Piece 0 goes first to 1600 - 1000 = 600, then piece 1 to 600 - 1000 = -400.
    EXPECT_FLOAT_EQ(X(0), 600.0f);
    EXPECT_FLOAT_EQ(X(1), -400.0f) << "left of piece 0's new 600, not of its old 1500";
}

TEST_F(ScrollingBackdropTest, WithoutTheSpriteOrAnImageTheStripStaysAndOneErrorSaysWhy) {
    Piece(0)->set_localPosition({30.0f, 0.0f, 0.0f});
    Piece(1)->set_localPosition({-70.0f, 0.0f, 0.0f});
    // No sprite has been loaded, so Begin must leave positions, sizes and images untouched.
    backdrop->Begin();
    EXPECT_EQ(console().Count(eng::LogType::Error), 1u);
    EXPECT_EQ(console().Count(eng::LogType::Error, "'viewer_layout' / 'backdrop'"), 1u);
    EXPECT_FLOAT_EQ(X(0), 30.0f);
    EXPECT_FLOAT_EQ(X(1), -70.0f);
    EXPECT_EQ(Piece(0)->sizeDelta(), eng::Vector2(100.0f, 100.0f));
    EXPECT_EQ(strip->images[0]->sprite(), nullptr);

    LoadBackdropSprite();
    // Now the sprite is there but one image is missing. The first image stays empty too, so the
    // count is checked before anything is changed. Errors add up over the test, hence 2 in total.
    strip->images.pop_back();
    backdrop->Begin();
    EXPECT_EQ(console().Count(eng::LogType::Error), 2u);
    EXPECT_EQ(console().Count(eng::LogType::Error, "two images"), 1u);
    EXPECT_EQ(strip->images[0]->sprite(), nullptr);
    EXPECT_FLOAT_EQ(X(1), -70.0f);
}

}  // namespace

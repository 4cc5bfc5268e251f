// The parade's scenery: two tiles of one sprite laid out leftwards, sliding right by the frame's step and
// wrapping to the left of the other tile once past the stage's right edge.

#include "game/menu/save/SceneryScroller.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Console.h"
#include "engine/ui/Sprite.h"
#include "game/menu/save/ParadeTestSupport.h"
#include "game/menu/save/SceneryStrip.h"
#include "game/menu/save/ScrollingTiles.h"
#include "support/EngineTest.h"

namespace {

using game::ScrollingTiles;

class SceneryScrollerTest : public EngineTest {
protected:
    // The tiles laid out from a 320-pixel sprite (the strip's own layout needs the viewer assets).
    void LayOut() {
        sprite = eng::Sprite::Create("scenery", eng::Rect(0, 0, 320, 180));
        const std::optional<eng::Vector2> end = ScrollingTiles::Layout(*sprite, stage.strip->tiles);
        ASSERT_TRUE(end.has_value());
        stage.scroller->SetTileEnd(*end);
    }
    float X(int tile) const { return stage.strip->tiles[tile]->localPosition().x; }
    void Frame(double seconds) {
        host.SetNextFrameDuration(seconds);
        Frames(1);
    }

    parade_test::Stage stage;
    eng::Sprite* sprite = nullptr;
};

TEST_F(SceneryScrollerTest, A320PixelSpriteGives2000UnitTilesThatWrapAt1960ToTheOtherTileLess2000) {
    stage.scroller->Initialize();  // paused; the strip's sprite is not loaded here, one error
    EXPECT_TRUE(stage.scroller->IsPaused());
    EXPECT_EQ(console().Count(eng::LogType::Error, "scenery sprite"), 1u);
    LayOut();
    EXPECT_EQ(stage.strip->tiles[0]->rect().width, 2000.0f) << "320 × 6.25";
    EXPECT_EQ(stage.strip->tiles[1]->rect().height, 1125.0f);
    EXPECT_EQ(X(0), 0.0f);
    EXPECT_EQ(X(1), -2000.0f);
    EXPECT_EQ(stage.scroller->TileEnd(), eng::Vector2(-2000.0f, 0.0f));

    struct Case {
        float x0;
        float expected0;
    };
    for (const Case& c : {Case{1959.0f, 1959.0f}, Case{1960.0f, -4000.0f}, Case{2500.0f, -4000.0f}}) {
        stage.strip->tiles[0]->set_localPosition({c.x0, 7.0f, 0.0f});
        stage.strip->tiles[1]->set_localPosition({-2000.0f, 0.0f, 0.0f});
        stage.scroller->WrapTiles();
        EXPECT_EQ(X(0), c.expected0) << "tile 0 at " << c.x0;
        EXPECT_EQ(stage.strip->tiles[0]->localPosition().y, 7.0f) << "its y kept";
        EXPECT_EQ(X(1), -2000.0f);
    }
    // Tile 1 wraps to the left of tile 0.
    stage.strip->tiles[0]->set_localPosition({0.0f, 0.0f, 0.0f});
    stage.strip->tiles[1]->set_localPosition({1960.0f, 0.0f, 0.0f});
    stage.scroller->WrapTiles();
    EXPECT_EQ(X(1), -2000.0f);
}

TEST_F(SceneryScrollerTest, PausedTheStepIsZeroAndNothingMovesButScrollOnceStillMoves) {
    stage.scroller->Initialize();
    LayOut();
    Frame(0.5);
    stage.scroller->Update();
    EXPECT_EQ(stage.scroller->Step(), 0.0f);
    EXPECT_EQ(X(0), 0.0f);
    stage.scroller->ScrollOnce();
    EXPECT_EQ(stage.scroller->Step(), 50.0f) << "100 a second × 0.5 s";
    EXPECT_EQ(X(0), 50.0f);
    EXPECT_EQ(X(1), -1950.0f);

    stage.scroller->SetPaused(false);
    stage.scroller->Update();
    EXPECT_EQ(X(0), 100.0f);
    EXPECT_EQ(stage.scroller->Step(), 50.0f);
    stage.scroller->Pause();
    stage.scroller->Update();
    EXPECT_EQ(stage.scroller->Step(), 0.0f);
}

TEST_F(SceneryScrollerTest, AMissingTileIsSkippedInTheLayout) {
    stage.strip->tiles[0] = nullptr;
    sprite = eng::Sprite::Create("scenery", eng::Rect(0, 0, 320, 180));
    EXPECT_FALSE(ScrollingTiles::Layout(*sprite, stage.strip->tiles).has_value())
        << "the one tile left goes to the origin";
    EXPECT_EQ(X(1), 0.0f);
    stage.scroller->SetPaused(false);
    Frame(0.5);
    stage.scroller->Update();
    EXPECT_EQ(X(1), 50.0f);
}

}  // namespace

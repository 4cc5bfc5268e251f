// The parade's scenery: two tiles of one sprite at 6.25 times its size, moving right and wrapping to the left
// of the other tile once past the stage, standing still while paused.
#include "game/menu/save/SceneryScroller.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using game::SceneryScroller;
using game::SceneryStrip;
using testing_support::Child;

class TestStrip : public SceneryStrip {
public:
    eng::Sprite* sprite = nullptr;

protected:
    eng::Sprite* ResolveSprite() const override { return sprite; }
};

class SceneryScrollerTest : public EngineTest {
protected:
    void SetUp() override {
        eng::GameObject* stage = Child(nullptr, "Stage");
        Rect(stage)->set_sizeDelta({1920.0f, 1080.0f});
        scroller = stage->AddComponent<SceneryScroller>();
        strip = Child(stage, "Strip")->AddComponent<TestStrip>();
        strip->scroller = scroller;
        scroller->strip = strip;
        for (std::size_t i = 0; i < 2; ++i) {
            eng::GameObject* tile = Child(strip->gameObject(), "Tile");
            strip->tiles[i] = Rect(tile);
            strip->images[i] = tile->AddComponent<eng::Image>();
        }
        strip->sprite = eng::Sprite::Create("scenery", eng::Rect(0.0f, 0.0f, 320.0f, 96.0f));
        scroller->set_speed(100.0f);
    }
    static eng::RectTransform* Rect(eng::GameObject* object) {
        return dynamic_cast<eng::RectTransform*>(object->transform());
    }
    float X(std::size_t i) const { return strip->tiles[i]->localPosition().x; }

    SceneryScroller* scroller = nullptr;
    TestStrip* strip = nullptr;
};

TEST_F(SceneryScrollerTest, LayoutPutsTheSecondTileLeftOfTheFirstAtSixAndAQuarterTimesTheSprite) {
    scroller->Initialize();
    EXPECT_TRUE(scroller->paused());
    EXPECT_EQ(strip->images[0]->sprite(), strip->sprite);
    EXPECT_EQ(strip->images[1]->sprite(), strip->sprite);
    EXPECT_FLOAT_EQ(strip->tiles[0]->rect().width, 2000.0f);
    EXPECT_FLOAT_EQ(strip->tiles[1]->rect().height, 600.0f);
    EXPECT_FLOAT_EQ(X(0), 0.0f);
    EXPECT_FLOAT_EQ(X(1), -2000.0f);
    EXPECT_FLOAT_EQ(scroller->tileEnd().x, -2000.0f);
}

TEST_F(SceneryScrollerTest, ATileWrapsWhenItsXReachesHalfItsWidthPlusHalfTheStage) {
    scroller->Initialize();
    scroller->set_paused(false);
    // 1950 is short of 1000 + 960; the frame that reaches 1960 sends tile 0 to tile 1's x less 2000.
    struct Case {
        float seconds;
        float tile0;
        float tile1;
    };
    for (const Case& c : {Case{19.5f, 1950.0f, -50.0f}, Case{0.1f, -2040.0f, -40.0f}}) {
        scroller->Advance(c.seconds);
        EXPECT_NEAR(X(0), c.tile0, 0.01f) << c.seconds;
        EXPECT_NEAR(X(1), c.tile1, 0.01f) << c.seconds;
    }
    // Tile 1 wraps the same way, to tile 0's left.
    scroller->Advance(20.0f);
    EXPECT_NEAR(X(0), -40.0f, 0.01f);
    EXPECT_NEAR(X(1), -2040.0f, 0.01f);
}

TEST_F(SceneryScrollerTest, PausedTheStepIsZeroButScrollOnceStillMovesWithoutWrapping) {
    scroller->Initialize();
    scroller->Advance(0.5f);
    EXPECT_FLOAT_EQ(scroller->step(), 0.0f);
    EXPECT_FLOAT_EQ(X(0), 0.0f);
    scroller->ScrollOnce(25.0f);
    EXPECT_FLOAT_EQ(scroller->step(), 2500.0f);
    EXPECT_FLOAT_EQ(X(0), 2500.0f) << "no wrap";
    scroller->Pause();
    EXPECT_TRUE(scroller->paused());
}

TEST_F(SceneryScrollerTest, NoSpriteLeavesTheStripAsItIsAndAMissingTileIsSkipped) {
    strip->sprite = nullptr;
    strip->tiles[1]->set_localPosition({7.0f, 0.0f, 0.0f});
    scroller->Initialize();
    EXPECT_EQ(strip->images[0]->sprite(), nullptr);
    EXPECT_FLOAT_EQ(X(1), 7.0f);

    strip->sprite = eng::Sprite::Create("scenery", eng::Rect(0.0f, 0.0f, 320.0f, 96.0f));
    eng::Object::DestroyImmediate(strip->tiles[0]->gameObject());
    strip->Layout();
    EXPECT_FLOAT_EQ(X(1), 0.0f) << "the first tile present goes to the origin";
    scroller->set_paused(false);
    scroller->Advance(1.0f);
    EXPECT_FLOAT_EQ(X(1), 100.0f);
}

}  // namespace

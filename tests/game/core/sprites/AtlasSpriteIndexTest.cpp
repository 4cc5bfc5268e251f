/*
 * Checks the path from an atlas to a sprite on screen. An index keeps copies of atlas sprites by
 * name, a frame animation picks from sprite lists by its clock and sets the renderer, and a player
 * joins an atlas with a document. The index and the player give up what they hold on Release,
 * after which their lookups answer null.
 */
#include "game/core/sprites/AtlasSpriteIndex.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/core/sprites/SpriteAnimationPlayer.h"
#include "game/core/sprites/SpriteFrameAnimation.h"
#include "support/EngineTest.h"

namespace {

using eng::Sprite;
using eng::SpriteAtlas;

class AtlasSpriteIndexTest : public EngineTest {};

TEST_F(AtlasSpriteIndexTest, CopiesAreKeptByNameAndALaterAtlasWins) {
    SpriteAtlas* first =
        SpriteAtlas::Parse("a", R"({"sprites": [{"name": "walk_0", "width": 16, "height": 16},
                                                                  {"name": "idle", "x": 16, "width": 16}]})");
    // Both atlases have an "idle", at x 16 and x 32, so the rectangle tells which one the index
    // kept.
    SpriteAtlas* second = SpriteAtlas::Create("b", {Sprite::Create("idle", eng::Rect(32, 0, 8, 8))});
    game::AtlasSpriteIndex index(first);
    EXPECT_EQ(index.Count(), 2u);
    EXPECT_FLOAT_EQ(index.GetSprite("idle")->rect().x, 16.0f);
    index.AddAtlas(second);
    // A null atlas is accepted and changes nothing.
    index.AddAtlas(nullptr);
    Sprite* idle = index.GetSprite("idle");
    ASSERT_NE(idle, nullptr);
    EXPECT_FLOAT_EQ(idle->rect().x, 32.0f) << "the second atlas's sprite replaces the first's";
    EXPECT_EQ(idle->name(), std::string("idle") + SpriteAtlas::kCopySuffix)
        << "a copy, not the atlas's sprite";
    EXPECT_EQ(index.GetSprite("missing"), nullptr);

    // The Ref can still be tested after its sprite is destroyed, which the plain pointer could
    // not. The index forgets the name at once; the copy itself is checked a frame later.
    eng::Ref<Sprite> copy(idle);
    index.Release();
    EXPECT_EQ(index.GetSprite("idle"), nullptr);
    Frames(1);
    EXPECT_FALSE(copy) << "released copies are destroyed";
    // A sprite without a name is refused with the same error as text that is not JSON.
    EXPECT_THROW(SpriteAtlas::Parse("bad", R"({"sprites": [{"x": 1}]})"), eng::FormatException);
    EXPECT_THROW(SpriteAtlas::Parse("bad", "not json"), eng::FormatException);
}

TEST_F(AtlasSpriteIndexTest, FramesFollowTheClockOncePerPassOrLooped) {
    eng::GameObject* actor = eng::GameObject::Create("Actor");
    auto* renderer = actor->AddComponent<eng::SpriteRenderer>();
    std::vector<Sprite*> frames;
    for (int i = 0; i < 4; ++i)
        frames.push_back(Sprite::Create("f" + std::to_string(i)));
    game::SpriteFrameAnimation animation;
    animation.Initialize(renderer);
    EXPECT_TRUE(animation.AddAnimation("walk", frames));
    EXPECT_EQ(renderer->sprite(), frames[3]) << "a list made current shows its final sprite";
    EXPECT_FALSE(animation.SetAnimation("run"));

    animation.PlayLooped("walk");
    // Four frames share a pass of 0.4, so each lasts 0.1 and 0.25 falls in frame 2. Another 0.2
    // makes 0.45, which wraps to 0.05 and frame 0.
    animation.Tick(0.25f);
    EXPECT_EQ(animation.CurrentFrameIndex(), 2);
    EXPECT_EQ(renderer->sprite(), frames[2]);
    animation.Tick(0.2f);
    EXPECT_NEAR(animation.time, 0.05f, 1e-5f);
    EXPECT_EQ(renderer->sprite(), frames[0]);

    animation.PlayOnce("walk");
    // 0.5 runs past the end of the pass, and the last frame stays on the renderer.
    animation.Tick(0.5f);
    EXPECT_TRUE(animation.finished);
    EXPECT_EQ(renderer->sprite(), frames[3]);
    // A zero duration gives no frame length to divide by, so index 0 is answered instead.
    animation.duration = 0.0f;
    EXPECT_EQ(animation.CurrentFrameIndex(), 0) << "with no duration the first frame shows";
}

TEST_F(AtlasSpriteIndexTest, AnAnimationPlayerReleasesItsSpritesAndDocument) {
    SpriteAtlas* atlas = SpriteAtlas::Create("hero", {Sprite::Create("down_0"), Sprite::Create("down_1")});
    auto document = std::make_shared<int>(7);
    game::SpriteAnimationPlayer player(atlas, document);
    ASSERT_NE(player.FindSprite("down_1"), nullptr);
    EXPECT_EQ(player.GetDocument(), document);
    // The local pointer keeps the document alive, so the null below shows that the player dropped
    // its own share.
    player.Release();
    EXPECT_TRUE(player.IsReleased());
    EXPECT_EQ(player.FindSprite("down_1"), nullptr);
    EXPECT_EQ(player.GetDocument(), nullptr);
}

}  // namespace

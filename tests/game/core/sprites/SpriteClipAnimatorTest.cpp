/*
 * Checks the animator that plays named clips on a sprite renderer. Play chooses a clip from the
 * shared table, or from the scripts' clips if the table lacks it; Tick moves the clock and shows
 * the matching sprite from the atlas index. The clip's mode decides what happens at the end of a
 * pass. The tests build small clips whose frame names and offsets give away which frame is shown,
 * and they call Initialize and Setup before playing.
 */
#include "game/core/sprites/SpriteClipAnimator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/core/sprites/ScriptClipSeams.h"
#include "support/EngineTest.h"

namespace {

using game::SpriteClip;
using game::SpriteClipAnimator;
using game::SpriteClipTable;

// Clips over the sprites f0 ... f4 of one atlas.
class SpriteClipAnimatorTest : public EngineTest {
protected:
    // The renderer belongs to its GameObject, so the fixture holds only a plain pointer to it,
    // while it owns the index.
    SpriteClipAnimatorTest() {
        std::vector<eng::Sprite*> sprites;
        for (int i = 0; i < 5; ++i)
            sprites.push_back(eng::Sprite::Create("f" + std::to_string(i)));
        index = std::make_unique<game::AtlasSpriteIndex>(eng::SpriteAtlas::Create("Sheet", sprites));
        renderer = eng::GameObject::Create("Body")->AddComponent<eng::SpriteRenderer>();
    }
    // Frame i shows sprite "f" + i and has offsetY i, so both the sprite's name and the renderer's
    // height reveal the frame. The atlas ends at f4, so more than five frames would name sprites
    // it does not have.
    static SpriteClip Clip(std::string name, int frames, float duration, int mode, std::string next = "") {
        SpriteClip clip;
        clip.name = std::move(name);
        for (int i = 0; i < frames; ++i) {
            game::SpriteClipFrame frame;
            frame.spriteName = "f" + std::to_string(i);
            frame.offsetY = i;
            clip.frames.push_back(frame);
        }
        clip.duration = duration;
        clip.mode = mode;
        clip.nextName = std::move(next);
        return clip;
    }
    // The animator gets the index as a plain pointer. Tests must let the animator go before the
    // fixture, as a local variable does.
    std::unique_ptr<SpriteClipAnimator> Animator(std::shared_ptr<const SpriteClipTable> table) {
        auto animator = std::make_unique<SpriteClipAnimator>();
        animator->Initialize(renderer);
        animator->Setup(std::move(table), index.get());
        return animator;
    }
    // The sprite shown, by its name in the atlas (copies carry a marker).
    static std::string NameOf(const eng::Sprite* sprite) {
        if (sprite == nullptr)
            return "";
        std::string name = sprite->name();
        const std::string marker = eng::SpriteAtlas::kCopySuffix;
        // The marker is cut only from the end of the name, and a name without it is returned
        // whole.
        if (name.size() >= marker.size() &&
            name.compare(name.size() - marker.size(), marker.size(), marker) == 0)
            name.erase(name.size() - marker.size());
        return name;
    }
    std::string Shown() const { return NameOf(renderer->sprite()); }

    std::unique_ptr<game::AtlasSpriteIndex> index;
    eng::SpriteRenderer* renderer = nullptr;
};

TEST_F(SpriteClipAnimatorTest, FramesFollowTheClockOnceLoopedAndBackAndForth) {
    auto table = std::make_shared<SpriteClipTable>();
    // Mode 1 loops, 2 runs back and forth and 0 plays once. Each clip is timed to 0.1 a frame,
    // which keeps the ticks below easy to follow.
    table->clips = {Clip("walk", 4, 0.4f, 1), Clip("bounce", 5, 0.5f, 2), Clip("once", 4, 0.4f, 0)};
    auto animator = Animator(table);

    animator->Play("walk", std::nullopt, std::nullopt);
    // 0.25 falls in the third frame, f2. The next 0.2 makes 0.45, which passes the end at 0.4 and
    // leaves 0.05 in the second pass.
    animator->Tick(0.25f);
    EXPECT_EQ(Shown(), "f2");
    animator->Tick(0.2f);
    EXPECT_NEAR(animator->time, 0.05f, 1e-6f);
    EXPECT_EQ(animator->loopCount, 1);

    animator->Play("bounce", std::nullopt, std::nullopt);
    // Half a frame in, so that no tick lands on a frame boundary.
    animator->Tick(0.05f);
    std::vector<std::string> seen{Shown()};
    for (int i = 0; i < 9; ++i) {
        animator->Tick(0.1f);
        seen.push_back(Shown());
    }
    // At 0.45 the clip shows f4 and at 0.55 already f3, so the way back starts one frame in from
    // the end. The same holds at f0, which is followed by f1.
    const std::vector<std::string> expected{"f0", "f1", "f2", "f3", "f4", "f3", "f2", "f1", "f0", "f1"};
    EXPECT_EQ(seen, expected) << "the end frames are not shown twice";

    animator->Play("once", std::nullopt, std::nullopt);
    animator->Tick(0.5f);
    EXPECT_FALSE(animator->playing);
    EXPECT_EQ(Shown(), "f3");
    EXPECT_FLOAT_EQ(renderer->transform()->localPosition().y, 0.0f) << "offsets scale by 0 until told";
    // The clip has stopped, so ApplyFrame is called to place the current frame again with the new
    // scale: offset 3 times 1 gives 3.
    animator->SetOffsetScale({1.0f, 1.0f, 0.0f});
    animator->ApplyFrame();
    EXPECT_FLOAT_EQ(renderer->transform()->localPosition().y, 3.0f);
}

TEST_F(SpriteClipAnimatorTest, FollowUpsDurationFactorsAndTheDrivenMode) {
    auto table = std::make_shared<SpriteClipTable>();
    table->clips = {Clip("start", 2, 0.6f, 1, "run"), Clip("run", 2, 0.3f, 1), Clip("driven", 4, 0.4f, 3)};
    auto animator = Animator(table);

    // The factor multiplies the clip's own duration: 0.6 * 2 = 1.2, and for the follow-up 0.3 * 2
    // = 0.6.
    animator->Play("start", 2.0f);
    EXPECT_FLOAT_EQ(animator->duration, 1.2f);
    animator->AdvanceToNext();
    EXPECT_EQ(animator->currentName, "run");
    EXPECT_FLOAT_EQ(animator->duration, 0.6f) << "the factor survives the follow-up";

    animator->Play("start", std::nullopt, std::nullopt);
    animator->PlayLooped("start");
    EXPECT_EQ(animator->currentName, "run") << "asking again for the current clip moves on";
    EXPECT_TRUE(animator->IsPlaying("run"));

    const float before = animator->time;
    // "run" is in the looping mode, so the progress must leave its clock alone.
    animator->SetProgress(0.5f);
    EXPECT_EQ(animator->time, before) << "only the driven mode follows a progress";
    animator->Play("driven", std::nullopt, std::nullopt);
    // Half of four frames is index 2, hence f2. The tick of 1.0 below is longer than the whole
    // clip of 0.4 and still must not move it.
    animator->SetProgress(0.5f);
    EXPECT_EQ(Shown(), "f2");
    animator->Tick(1.0f);
    EXPECT_EQ(Shown(), "f2") << "the clock does not run by itself";

    // The two forms of Play treat an unknown name differently: with three arguments it throws,
    // with a name and a factor it returns and leaves the current clip in place.
    EXPECT_THROW(animator->Play("missing", std::nullopt, std::nullopt), eng::KeyNotFoundException);
    animator->Play("missing", 1.0f);
    EXPECT_EQ(animator->currentName, "driven") << "the scaled play skips a missing clip";
}

TEST_F(SpriteClipAnimatorTest, AnimatorsSharingATableNeverTurnEachOthersClipsRound) {
    auto table = std::make_shared<SpriteClipTable>();
    table->clips = {Clip("bounce", 3, 0.3f, 2)};
    auto first = Animator(table);
    auto secondRenderer = eng::GameObject::Create("Other")->AddComponent<eng::SpriteRenderer>();
    SpriteClipAnimator second;
    second.Initialize(secondRenderer);
    second.Setup(table, index.get());

    first->Play("bounce", std::nullopt, std::nullopt);
    // 0.35 passes the end at 0.3, so the first animator has turned its clip round. That must
    // happen on a clip of its own, since the table is shared.
    first->Tick(0.35f);
    EXPECT_FALSE(first->GetCurrentClip()->forward);
    EXPECT_TRUE(table->clips[0].forward) << "the table's clip stays as authored";
    second.Play("bounce", std::nullopt, std::nullopt);
    // Had the table's frames been reversed, the second animator would start on f2.
    EXPECT_EQ(NameOf(secondRenderer->sprite()), "f0");

    // Taking over another animator's state keeps its clip and clock.
    SpriteClipAnimator third;
    third.Initialize(eng::GameObject::Create("Third")->AddComponent<eng::SpriteRenderer>());
    third.Setup(table, index.get());
    // The table has the clip that is being copied, so the fallback name "down" is not needed.
    third.CopyStateFrom(second, "down");
    EXPECT_EQ(third.currentName, "bounce");
    EXPECT_TRUE(third.playing);
    auto empty = std::make_shared<SpriteClipTable>();
    // This table has neither "bounce" nor the fallback "side", so its only clip, "down", is taken.
    // It is left finished and does not start to play.
    empty->clips = {Clip("down", 1, 0.1f, 0)};
    SpriteClipAnimator fourth;
    fourth.Initialize(eng::GameObject::Create("Fourth")->AddComponent<eng::SpriteRenderer>());
    fourth.Setup(empty, index.get());
    fourth.CopyStateFrom(second, "side");
    EXPECT_EQ(fourth.currentName, "down") << "an unknown fallback falls back to the default clip";
    EXPECT_TRUE(fourth.finished);
    EXPECT_FALSE(fourth.playing);
}

TEST_F(SpriteClipAnimatorTest, ANameTheTableLacksIsTakenFromTheScriptsClipsOnceAndKept) {
    auto table = std::make_shared<SpriteClipTable>();
    table->clips = {Clip("walk", 4, 0.4f, 1)};
    // The scripts have a "walk" too, with a duration of 9, so a lookup in the wrong order would
    // show in the duration.
    std::vector<SpriteClip> scriptClips = {Clip("bow", 3, 0.3f, 0), Clip("walk", 2, 9.0f, 0)};
    int lookups = 0;
    // The answer points into scriptClips and is valid only while that list is unchanged. The
    // counter shows how often the animator really asks.
    game::ScriptClipSeams::Current().findClip = [&](const std::string& name) -> const SpriteClip* {
        ++lookups;
        for (const SpriteClip& clip : scriptClips)
            if (clip.name == name)
                return &clip;
        return nullptr;
    };
    auto animator = Animator(table);

    animator->Play("walk", std::nullopt, std::nullopt);
    EXPECT_FLOAT_EQ(animator->duration, 0.4f) << "the table's own clip comes first";
    EXPECT_EQ(lookups, 0);

    animator->Play("bow", std::nullopt, std::nullopt);
    EXPECT_EQ(lookups, 1);
    EXPECT_FLOAT_EQ(animator->duration, 0.3f);
    animator->Tick(0.15f);
    EXPECT_EQ(Shown(), "f1") << "its sprite list was built from the atlas";

    // Clearing destroys the clip that the seam pointed to, so the second Play can work only from a
    // copy the animator made.
    scriptClips.clear();  // the event ended: its list is gone
    animator->Play("bow", std::nullopt, std::nullopt);
    EXPECT_EQ(lookups, 1) << "kept from the first time";
    EXPECT_EQ(animator->GetCurrentClip()->frames.size(), 3u);

    // A name found in neither place costs one more lookup before the throw.
    EXPECT_THROW(animator->Play("curtsy", std::nullopt, std::nullopt), eng::KeyNotFoundException);
    EXPECT_EQ(lookups, 2);
}

}  // namespace

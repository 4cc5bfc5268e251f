// The sprites rising from the walking scene's leader: one a second while the music plays and the leader
// stands, a new picture each time, and each removed at the end of its life or of its fade.

#include "game/menu/grids/FloatingSpriteField.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/menu/grids/FloatingSprite.h"
#include "game/menu/grids/FloatingSpriteImage.h"
#include "game/menu/grids/MusicTrackList.h"
#include "game/menu/grids/PartyLeader.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using game::grids::FloatingSprite;
using game::grids::FloatingSpriteField;
using testing_support::Child;

constexpr const char* kFloatAddress = "ui/viewer/parts/FloatingSprite";

// Stands in for the prefab asset by building one object that carries the sprite, its picture
// component and the Image it draws on. The links are set here because the tests read the shown
// picture through sprite->image->image on every spawned copy.
void BuildFloatingSprite(eng::GameObject* root) {
    auto* sprite = root->AddComponent<FloatingSprite>();
    sprite->image = root->AddComponent<game::grids::FloatingSpriteImage>();
    sprite->image->image = root->AddComponent<eng::Image>();
}

// A leader at (960, 0) with its field, a track list, the sprite prefab loaded and three pictures.
class FloatingSpriteFieldTest : public EngineTest {
protected:
    void SetUp() override {
        // The tests run frames as long as 1.3 s. The cap on delta time must be above that, or a
        // long frame would count as a shorter one and every age and distance below would come out
        // too small.
        eng::Time::set_maximumDeltaTime(2.0f);
        // A fixed seed makes the random picture draws the same in every run.
        eng::Random::InitState(11);
        // The group and name lead to an address, and the address leads to the builder. Both links
        // must exist before the load by name below.
        auto store = std::make_unique<game::RegistryStore>();
        store->AddGroup(FloatingSpriteField::kPrefabGroup)
            .Add(FloatingSpriteField::kPrefabName, kFloatAddress);
        game::ObjectRegistry::Instance().SetStore(std::move(store));
        eng::PrefabCatalog::Register(kFloatAddress, BuildFloatingSprite);
        auto* loader = eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();
        loader->TryLoadByName<eng::GameObject>(FloatingSpriteField::kPrefabGroup,
                                               FloatingSpriteField::kPrefabName, false);
        // The load is given up to ten frames to finish. Stopping here keeps a failed load from
        // showing up later as sprites that never appear.
        ASSERT_TRUE(host.RunUntil(
            [&] {
                return loader->IsLoadedByName(FloatingSpriteField::kPrefabGroup,
                                              FloatingSpriteField::kPrefabName);
            },
            10));

        eng::GameObject* scene = Child(nullptr, "Scene");
        tracks = scene->AddComponent<game::grids::MusicTrackList>();
        tracks->playing = true;
        leader = Child(scene, "Leader")->AddComponent<game::grids::PartyLeader>();
        leader->transform()->set_localPosition({960.0f, 0.0f, 0.0f});
        field = scene->AddComponent<FloatingSpriteField>();
        field->leader = leader;
        field->trackList = tracks;
        field->parent = scene->transform();
        // Begin comes after the leader, track list and parent are set, and before the pictures are
        // added by hand, so the list it leaves can be checked as empty first.
        field->Begin();
        ASSERT_TRUE(field->Pictures().empty()) << "no texture is registered";
        for (const char* name : {"a", "b", "c"})
            field->Pictures().emplace_back(eng::Sprite::Create(name));
    }
    // Runs one frame of the given length and then steps the field by hand, so the field works with
    // that frame's delta time.
    void Step(double seconds) {
        host.SetNextFrameDuration(seconds);
        Frames(1);
        field->Step();
    }
    // Makes a sprite outside the field's own spawning, so its life and fade can be timed without
    // the spawn interval. Init receives x as the starting point and still applies the offset of 35
    // to the left.
    FloatingSprite* Loose(float x = 0.0f) {
        auto* sprite = Child(nullptr, "Loose")->AddComponent<FloatingSprite>();
        sprite->image = sprite->gameObject()->AddComponent<game::grids::FloatingSpriteImage>();
        sprite->image->image = sprite->gameObject()->AddComponent<eng::Image>();
        sprite->Init(nullptr, field, {x, 0.0f});
        return sprite;
    }
    void StepSprite(FloatingSprite* sprite, double seconds) {
        host.SetNextFrameDuration(seconds);
        Frames(1);
        sprite->Step();
    }
    float Alpha(FloatingSprite* sprite) const { return sprite->image->image->color().a; }

    game::grids::MusicTrackList* tracks = nullptr;
    game::grids::PartyLeader* leader = nullptr;
    FloatingSpriteField* field = nullptr;
};

TEST_F(FloatingSpriteFieldTest, OneRisesEverySecondWhileTheLeaderStandsWithANewPictureEachTime) {
    Step(0.5);
    EXPECT_TRUE(field->Sprites().empty());
    // The two halves add up to the one-second interval. The sprite is made and moved inside this
    // one call, so its x is 960 - 35 - 20 = 905.
    Step(0.5);
    ASSERT_EQ(field->Sprites().size(), 1u);
    // This bare pointer is read only before the loop below, because the sprite reaches the end of
    // its 1.5 s life there.
    FloatingSprite* first = field->Sprites()[0].get();
    EXPECT_FALSE(first->Leaving());
    // Placed 35 left of and 20 above the leader, then moved once in its first frame.
    EXPECT_NEAR(first->transform()->localPosition().x, 960.0f - 35.0f - 0.5f * 40.0f, 1e-3);

    std::string previous = first->image->image->sprite()->name();
    // With three pictures, a draw that ignored the previous one would repeat about one time in
    // three, so thirty spawns in a row make a missing exclusion show up.
    for (int spawn = 0; spawn < 30; ++spawn) {
        Step(1.0);
        // New sprites are added at the end of the list, so the last one is this step's spawn.
        const std::string shown = field->Sprites().back()->image->image->sprite()->name();
        EXPECT_NE(shown, previous) << "spawn " << spawn;
        previous = shown;
    }
    EXPECT_LE(field->Sprites().size(), 2u) << "each goes after 1.5 s";

    // The leader busy with a meeting: no new sprite, the floating ones fade.
    leader->stands = false;
    // Counted before the step, so an equal count afterwards shows that nothing was spawned.
    const std::size_t floating = field->Sprites().size();
    Step(0.1);
    EXPECT_EQ(field->Sprites().size(), floating);
    for (const auto& sprite : field->Sprites())
        EXPECT_TRUE(sprite->Leaving());
}

TEST_F(FloatingSpriteFieldTest, ASpriteGoesAtTheEndOfItsLifeOrOfItsFadeWhicheverComesFirst) {
    // Sent away at 1.3 s: its life ends at 1.5 s with the fade not yet done.
    FloatingSprite* late = Loose();
    StepSprite(late, 1.3);
    late->Leave();
    // Age reaches 1.3 + 0.2 = 1.5 s, the end of the life, while only 0.2 s of the 0.5 s fade has
    // run. Alpha is therefore 1 - 0.2 / 0.5 = 0.6 at removal.
    StepSprite(late, 0.2);
    EXPECT_TRUE(late->Removed());
    EXPECT_NEAR(Alpha(late), 0.6f, 1e-4);

    // Sent away at 0.2 s: removed when the fade completes at 0.7 s, fully transparent.
    FloatingSprite* early = Loose(100.0f);
    StepSprite(early, 0.2);
    early->Leave();
    // Age is now 0.45 s and the fade is half done. Movement goes on during a fade: 100 - 35 - 18 =
    // 47.
    StepSprite(early, 0.25);
    EXPECT_FALSE(early->Removed());
    EXPECT_NEAR(early->transform()->localPosition().x, 100.0f - 35.0f - 0.45f * 40.0f, 1e-3) << "40 a second";
    StepSprite(early, 0.25);
    EXPECT_TRUE(early->Removed());
    EXPECT_FLOAT_EQ(Alpha(early), 0.0f);
    // The age is about 0.7 s here, so it was the fade and not the life that ended this sprite.
    EXPECT_LT(early->Age(), 1.5f);
}

TEST_F(FloatingSpriteFieldTest, StoppedMusicSendsEverySpriteAwayOnceAndOnePictureServesEverySpawn) {
    // The shorter interval gives one spawn per 0.25 s step. The older sprite is still under 1 s
    // old at the end of the fade checks, so no life runs out during them.
    field->interval = 0.25f;
    Step(0.25);
    Step(0.25);
    ASSERT_EQ(field->Sprites().size(), 2u);
    tracks->playing = false;
    Step(0.25);
    for (const auto& sprite : field->Sprites())
        EXPECT_NEAR(Alpha(sprite.get()), 0.5f, 1e-4) << "fading since this frame";
    // The fade has now run 0.375 s of 0.5 s, which leaves 0.25. Starting it again on each step
    // without music would give 0.75 here.
    Step(0.125);
    for (const auto& sprite : field->Sprites())
        EXPECT_NEAR(Alpha(sprite.get()), 0.25f, 1e-4) << "the fade is not restarted";

    // Fewer than two pictures exclude nothing: the single one is picked every time.
    EXPECT_EQ(FloatingSpriteField::PickIndexExcluding(1, {0}), 0);
    // With index 1 excluded, only 0 and 2 can be drawn. The draw is random, so it is repeated.
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_NE(FloatingSpriteField::PickIndexExcluding(3, {1}), 1);
    // Only "a" is left. The second pick must return it again although it was the previous picture,
    // rather than fail for want of another.
    field->Pictures().resize(1);
    EXPECT_EQ(field->PickSprite()->name(), "a");
    EXPECT_EQ(field->PickSprite()->name(), "a");
}

}  // namespace

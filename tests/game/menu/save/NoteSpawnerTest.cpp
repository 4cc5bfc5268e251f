// The floating notes of a music viewer: one a second while music plays, never the same sprite twice in a row,
// their lifetime and fade, and the fade of every living note once playback stops.
#include "game/menu/save/NoteSpawner.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using game::FloatingNote;
using game::NoteSpawner;
using testing_support::Child;

// A spawner over a note prefab and textures of its own.
class TestSpawner : public NoteSpawner {
public:
    // Read anew on each ResolvePrefab call, so a test can take the prefab away later by setting
    // this to null.
    eng::GameObject* prefab = nullptr;
    std::map<std::string, eng::Texture2D*> textures;

protected:
    eng::GameObject* ResolvePrefab() const override { return prefab; }
    eng::Texture2D* ResolveTexture(const std::string& name) const override {
        // A name without a texture gives null instead of failing. Init then makes sprites just for
        // the textures that exist: three textures, three sprites.
        const auto found = textures.find(name);
        return found != textures.end() ? found->second : nullptr;
    }
};

class NoteSpawnerTest : public EngineTest {
protected:
    void SetUp() override {
        // Done first, so that the copiers are in place before any note is spawned from the prefab.
        NoteSpawner::RegisterPrefabCopiers();
        eng::GameObject* prefab = eng::GameObject::CreateUI("NotePrefab");
        auto* note = prefab->AddComponent<FloatingNote>();
        note->image = prefab->AddComponent<game::NoteImage>();
        note->image->image = prefab->AddComponent<eng::Image>();
        // The template is an object in the running engine like any other. Kept inactive, it does
        // not act as a note itself.
        prefab->SetActive(false);
        eng::GameObject* root = eng::GameObject::CreateUI("Viewer");
        spawner = root->AddComponent<TestSpawner>();
        spawner->prefab = prefab;
        spawner->parent = Child(root, "Notes");
        spawner->playState = Child(root, "PlayState");
        eng::GameObject* origin = Child(root, "Origin");
        // An origin away from zero makes the spawn offset visible: a note starts at x = 100 - 35 =
        // 65.
        origin->transform()->set_localPosition({100.0f, 50.0f, 0.0f});
        spawner->origin = origin->transform();
        // Asks the fixture's flag at each call, so a test can stop the music midway by changing
        // playing.
        spawner->isPlaying = [this] { return playing; };
        // A fixed seed makes the random picks the same on each run.
        eng::Random::InitState(77);
    }
    // Must come before Init, which builds the sprites. Widths differ by index (16, 17, 18), so the
    // second sprite can be told by its width of 17. The count may not exceed the number of sprite
    // names.
    void Textures(int count) {
        for (int i = 0; i < count; ++i)
            spawner->textures[NoteSpawner::kSpriteNames[static_cast<std::size_t>(i)]] =
                eng::Texture2D::Create(16 + i, 24, "note");
    }

    TestSpawner* spawner = nullptr;
    bool playing = true;
};

TEST_F(NoteSpawnerTest, ConsecutiveNotesNeverShareASpriteWhileThereAreTwoOrMore) {
    Textures(3);
    spawner->Init();
    ASSERT_EQ(spawner->sprites().size(), 3u);
    EXPECT_FLOAT_EQ(spawner->sprites()[1]->rect().width, 17.0f) << "the whole texture";
    // Starting from null also makes the first comparison check that a sprite was picked at all.
    eng::Sprite* previous = nullptr;
    for (int i = 0; i < 60; ++i) {
        eng::Sprite* picked = spawner->PickSprite();
        EXPECT_NE(picked, previous) << i;
        previous = picked;
    }
    // With one sprite (or none) nothing is excluded: the lone index, and a pick that never fails.
    for (const auto& [count, excluded] : std::vector<std::pair<int, int>>{{1, 0}, {1, -1}, {2, 0}, {2, 1}})
        for (int i = 0; i < 10; ++i) {
            // -1 matches no index and so excludes nothing. With one sprite the exclusion of 0 is
            // dropped and 0 comes back; with two, excluding 0 leaves 1.
            const std::int32_t index = NoteSpawner::PickIndex(count, {excluded});
            EXPECT_TRUE(index >= 0 && index < count);
            if (count >= 2)
                EXPECT_NE(index, excluded);
        }
}

TEST_F(NoteSpawnerTest, ANoteASecondWhilePlayingThatLivesAtMostItsLifetime) {
    Textures(2);
    spawner->Init();
    spawner->Advance(0.5f);
    EXPECT_TRUE(spawner->notes().empty());
    spawner->Advance(0.5f);
    ASSERT_EQ(spawner->notes().size(), 1u);
    FloatingNote* note = spawner->notes()[0].get();
    EXPECT_NE(note->image->image->sprite(), nullptr);
    const eng::Vector3 at = note->transform()->localPosition();
    // The note already moves in the step that spawns it, so half a second of drift is included and
    // its age is 0.5 here.
    EXPECT_FLOAT_EQ(at.x, 100.0f - 35.0f - 0.5f * FloatingNote::kSpeed)
        << "spawned left of the origin, drifted";
    // It lives 1.5 s: gone on the frame its age reaches it, the frame the next note comes.
    spawner->Advance(0.5f);
    spawner->Advance(0.49f);
    EXPECT_EQ(spawner->notes().size(), 1u);
    EXPECT_FLOAT_EQ(note->age(), 1.49f);
    // The age goes from 1.49 to 1.51, past 1.5, and the music time from 1.99 to 2.01, past the
    // second spawn. One note leaves and one arrives, so the count stays at 1.
    spawner->Advance(0.02f);
    EXPECT_EQ(spawner->notes().size(), 1u);
    // The old pointer is compared but no longer followed, because its note is gone.
    EXPECT_NE(spawner->notes()[0].get(), note);
}

TEST_F(NoteSpawnerTest, StoppingFadesEveryLivingNoteOnceAndAFadingNoteGoesAfterHalfASecond) {
    Textures(3);
    spawner->Init();
    for (int i = 0; i < 8; ++i)
        spawner->Advance(0.25f);
    ASSERT_EQ(spawner->notes().size(), 2u) << "one at 1 s and one at 2 s";
    FloatingNote* older = spawner->notes()[0].get();
    FloatingNote* newer = spawner->notes()[1].get();
    // Spawned in the step that reached 1 s and aged by that step too: 0.25 + 4 x 0.25 = 1.25 at 2
    // s.
    EXPECT_FLOAT_EQ(older->age(), 1.25f);
    playing = false;
    // Eighths of a second add up exactly in binary, so the limits are hit on the step: the older
    // note goes 1.25, 1.375, 1.5, and the fade goes 0.75, 0.5, 0.25, 0.
    spawner->Advance(0.125f);
    EXPECT_TRUE(older->fading());
    EXPECT_TRUE(newer->fading());
    const eng::Image* picture = newer->image->image.get();
    EXPECT_FLOAT_EQ(picture->color().a, 0.75f) << "linear over its fade time";
    spawner->Advance(0.125f);
    ASSERT_EQ(spawner->notes().size(), 1u) << "the older one reached its lifetime";
    EXPECT_FLOAT_EQ(picture->color().a, 0.5f);
    // Still stopped, the fade goes on from where it was: it is not started again.
    spawner->Advance(0.125f);
    EXPECT_FLOAT_EQ(picture->color().a, 0.25f);
    spawner->Advance(0.125f);
    EXPECT_TRUE(spawner->notes().empty()) << "gone 0.5 s after its fade began";
}

TEST_F(NoteSpawnerTest, WithoutSpritesNotesSpawnUnchangedAndWithoutThePrefabNoneDo) {
    spawner->Init();
    EXPECT_TRUE(spawner->sprites().empty());
    spawner->Advance(1.0f);
    ASSERT_EQ(spawner->notes().size(), 1u);
    EXPECT_EQ(spawner->notes()[0]->image->image->sprite(), nullptr);
    EXPECT_EQ(spawner->previousIndex(), -1);

    spawner->prefab = nullptr;
    spawner->Init();
    // The earlier note is 1 s old and passes its 1.5 s lifetime in this step, so an empty list
    // means that no new one came.
    spawner->Advance(1.0f);
    EXPECT_TRUE(spawner->notes().empty());
    EXPECT_TRUE(console().Contains("the note prefab FloatingNote is not loaded"));
}

}  // namespace

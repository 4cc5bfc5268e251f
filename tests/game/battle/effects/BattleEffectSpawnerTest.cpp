// The battle effect spawner's queue and spawn routines.

#include "game/battle/effects/BattleEffectSpawner.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

namespace {

using game::BattleEffectSpawner;
using game::EffectSpawnPart;

// Builds a spawner with a prefab to copy and records what the spawner hands to its player set-up,
// so the tests can read the order of the spawns and their flags.
class BattleEffectSpawnerTest : public EngineTest {
protected:
    void SetUp() override {
        spawner = eng::GameObject::Create("Spawner")->AddComponent<BattleEffectSpawner>();
        prefab = eng::GameObject::Create("Effect");
        prefab->SetActive(false);
        part = prefab->AddComponent<EffectSpawnPart>();
        spawner->playerSetup = [this](eng::GameObject&, std::int32_t, const BattleEffectSpawner::Entry& entry,
                                      std::int32_t, bool replace, bool last) {
            setups.push_back({entry.effectId, replace, last});
        };
    }
    // A running effect under the spawner with live particles.
    eng::GameObject* Running(std::int32_t live) {
        eng::GameObject* running = eng::GameObject::Create("Running");
        running->transform()->SetParent(spawner->transform(), false);
        running->AddComponent<game::EffectEmitter>()->liveCount = live;
        return running;
    }
    // Runs a routine on the spawner for up to 30 frames. The result is false if it has not
    // finished by then, so a routine that hangs fails the test instead of blocking it.
    bool Run(eng::Routine routine) {
        eng::Coroutine running = spawner->StartCoroutine(std::move(routine));
        return host.RunUntil([&] { return running.IsFinished(); }, 30);
    }
    struct Setup {
        std::int32_t id;
        bool replace;
        bool last;
    };

    BattleEffectSpawner* spawner = nullptr;
    eng::GameObject* prefab = nullptr;
    EffectSpawnPart* part = nullptr;
    std::vector<Setup> setups;
};

TEST_F(BattleEffectSpawnerTest, AnEmptyPendingListEndsTheQueueRoutineAndKeepsTheReplaceFlag) {
    spawner->effectPrefab = prefab;
    // The flag is cleared at the end of a spawn. With nothing to spawn it must stay set for the
    // play that follows.
    spawner->replace = true;
    ASSERT_TRUE(Run(spawner->PlayQueuedRoutine(std::nullopt)));
    EXPECT_TRUE(spawner->replace);
    EXPECT_EQ(spawner->transform()->childCount(), 0);
    // An entry the predicate refuses counts as none.
    spawner->pending = {{7, 0}};
    spawner->entryPredicate = [](const BattleEffectSpawner::Entry& entry) { return entry.effectId != 7; };
    ASSERT_TRUE(Run(spawner->PlayQueuedRoutine(std::nullopt)));
    EXPECT_TRUE(spawner->replace);
    EXPECT_EQ(spawner->pending.size(), 1u);
}

TEST_F(BattleEffectSpawnerTest, QueuedEffectsSpawnOneAfterAnotherAndTheLastSetsTheDelay) {
    // Entry 2 is refused and stays in the list. Entry 1 is therefore not the last when it spawns,
    // entry 3 is still reached past the refused one, and one entry remains at the end.
    spawner->entryPredicate = [](const BattleEffectSpawner::Entry& entry) { return entry.effectId != 2; };
    eng::Coroutine play = spawner->Play({{1, 0}, {2, 0}, {3, 0}}, prefab, 5, 0, false, eng::Vector3{1, 2, 3});
    ASSERT_TRUE(host.RunUntil([&] { return play.IsFinished(); }, 30));
    ASSERT_EQ(setups.size(), 2u);
    EXPECT_EQ(setups[0].id, 1);
    EXPECT_FALSE(setups[0].last) << "entry 2 is still pending";
    EXPECT_EQ(setups[1].id, 3);
    EXPECT_EQ(spawner->pending.size(), 1u);
    EXPECT_EQ(spawner->transform()->childCount(), 2);
    EXPECT_EQ(spawner->currentEffect->transform()->localPosition(), (eng::Vector3{1, 2, 3}));
    EXPECT_EQ(spawner->currentEffect->transform()->parent(), spawner->transform());
}

TEST_F(BattleEffectSpawnerTest, AReplacingPlayClearsOnlyALiveEffectAndOnlyWhenNoPartKeepsIt) {
    struct Case {
        std::int32_t live;
        bool prefabFlagA;
        bool cleared;
    };
    // A running effect is cleared if it has live particles and the prefab's part has flag A set.
    // The second case fails on the particles (0), the third on the flag, and in both the old
    // effect survives beside the new one.
    for (const Case c : {Case{3, true, true}, Case{0, true, false}, Case{3, false, false}}) {
        SCOPED_TRACE(c.live);
        eng::Ref<eng::GameObject> running(Running(c.live));
        part->partFlagA = c.prefabFlagA;
        part->partFlagB = false;
        spawner->pending = {{1, 0}};
        spawner->effectPrefab = prefab;
        spawner->replace = true;
        ASSERT_TRUE(Run(spawner->PlayQueuedRoutine(std::nullopt)));
        // Gives the destruction a frame to take effect before the reference is read.
        Frames(1);
        EXPECT_EQ(!running, c.cleared);
        EXPECT_FALSE(spawner->replace) << "cleared once the spawn has ended";
        const auto* spawnedPart = spawner->currentEffect->GetComponent<EffectSpawnPart>();
        // The flags are read from the spawned copy. In a replacement, B is set and A is taken
        // away; otherwise the copy keeps the prefab's values.
        EXPECT_EQ(spawnedPart->partFlagB, c.cleared) << "the parts of a replacement are marked";
        EXPECT_EQ(spawnedPart->partFlagA, c.cleared ? false : c.prefabFlagA);
        // Counts down because each immediate destruction shortens the child list, and a rising
        // index would skip children. The next case then starts with an empty spawner.
        for (int i = spawner->transform()->childCount() - 1; i >= 0; --i)
            eng::Object::DestroyImmediate(spawner->transform()->GetChild(i)->gameObject());
    }
}

TEST_F(BattleEffectSpawnerTest, AReplacingPlaysDelayIsTheLastDelayPartsTwoDurations) {
    part->partKind = EffectSpawnPart::kDelayKind;
    part->durationA = 0.5f;
    part->durationB = 0.25f;
    spawner->pending = {{1, 0}};
    spawner->effectPrefab = prefab;
    spawner->replace = true;
    ASSERT_TRUE(Run(spawner->PlayQueuedRoutine(std::nullopt)));
    // The two durations are added: 0.5 + 0.25 = 0.75.
    EXPECT_FLOAT_EQ(spawner->delay, 0.75f);
    // The first run has cleared `replace`, so the same entry and prefab now take the ordinary
    // path, where the part's durations do not count.
    spawner->pending = {{1, 0}};
    ASSERT_TRUE(Run(spawner->PlayQueuedRoutine(std::nullopt)));
    EXPECT_FLOAT_EQ(spawner->delay, BattleEffectSpawner::kLastDelay)
        << "not replacing: the last entry's delay";
}

}  // namespace

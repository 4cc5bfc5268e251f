/*
 * Works through a queue of effect entries, copying one prefab under the spawner for each accepted
 * entry. Play fills the queue and the shared fields, PlayAllRoutine repeats PlayQueuedRoutine, and
 * that routine removes one entry and waits for SpawnRoutine to make the copy. The replace flag
 * lasts for one spawn, so only the first entry of a replacing play can clear what is running.
 */
#include "game/battle/effects/BattleEffectSpawner.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"

namespace game {

// The static initializer runs once. SpawnRoutine calls this before Instantiate, so the copiers are
// in place when the prefab is copied.
void BattleEffectSpawner::RegisterCopiers() {
    static const bool registered = [] {
        eng::ComponentCopiers::RegisterParts<EffectEmitter>(
            [](const EffectEmitter& original, EffectEmitter& copy) { copy.liveCount = original.liveCount; });
        eng::ComponentCopiers::RegisterParts<EffectSpawnPart>(
            [](const EffectSpawnPart& original, EffectSpawnPart& copy) {
                copy.partFlagA = original.partFlagA;
                copy.partFlagB = original.partFlagB;
                copy.partKind = original.partKind;
                copy.durationA = original.durationA;
                copy.durationB = original.durationB;
            });
        return true;
    }();
    (void)registered;
}

eng::Coroutine BattleEffectSpawner::Play(std::vector<Entry> entries, eng::GameObject* prefab,
                                         std::int32_t data, std::int32_t playSettings, bool replacing,
                                         std::optional<eng::Vector3> startPosition) {
    pending.insert(pending.end(), entries.begin(), entries.end());
    // These fields serve the whole queue, so entries still pending from an earlier call are
    // spawned with the new values.
    effectPrefab = prefab;
    entryData = data;
    settings = playSettings;
    replace = replacing;
    return StartCoroutine(PlayAllRoutine(startPosition));
}

eng::Routine BattleEffectSpawner::PlayAllRoutine(std::optional<eng::Vector3> startPosition) {
    // Rejected entries stay pending: with ids 1, 2 and 3 and a predicate that accepts only 2, the
    // loop ends with 1 and 3 left.
    while (std::any_of(pending.begin(), pending.end(), [this](const Entry& entry) { return Accepts(entry); }))
        co_yield PlayQueuedRoutine(startPosition);
}

eng::Routine BattleEffectSpawner::PlayQueuedRoutine(std::optional<eng::Vector3> startPosition) {
    const auto found =
        std::find_if(pending.begin(), pending.end(), [this](const Entry& entry) { return Accepts(entry); });
    if (found == pending.end())
        co_return;
    // Copied before the erase, which invalidates the iterator. The early removal also lets
    // SpawnRoutine recognise the last entry by an empty queue.
    const Entry entry = *found;
    pending.erase(found);
    counter = 0;
    currentEntry.reset();
    const eng::Ref<BattleEffectSpawner> self(this);
    Completion completion = [self](eng::GameObject* spawned) {
        if (self)
            self->currentEffect = spawned;
    };
    co_yield SpawnRoutine(effectPrefab.get(), entryData, entry, replace, std::move(completion),
                          startPosition);
    replace = false;
}

eng::Routine BattleEffectSpawner::SpawnRoutine(eng::GameObject* prefab, std::int32_t data, Entry entry,
                                               bool replacing, Completion completion,
                                               std::optional<eng::Vector3> startPosition) {
    // The entry is already off the queue here, so a null prefab uses it up without a copy or a
    // completion call.
    if (prefab == nullptr)
        co_return;
    bool cleared = false;
    if (replacing) {
        std::int32_t live = 0;
        for (const EffectEmitter* emitter : gameObject()->GetComponentsInChildren<EffectEmitter>())
            live += LiveCountOf(*emitter);
        const std::vector<EffectSpawnPart*> prefabParts =
            prefab->GetComponentsInChildren<EffectSpawnPart>(true);
        const bool kept = std::any_of(prefabParts.begin(), prefabParts.end(),
                                      [](const EffectSpawnPart* part) { return IsFlagAClear(*part); });
        // Emitters with 3 and 0 live particles give 3, so the children are cleared unless a prefab
        // part has flag A clear.
        if (live > 0 && !kept) {
            for (int i = transform()->childCount() - 1; i >= 0; --i)
                eng::Object::Destroy(transform()->GetChild(i)->gameObject());
            cleared = true;
        }
    }
    RegisterCopiers();
    eng::GameObject* spawned = eng::Instantiate(prefab, transform(), false);
    if (startPosition)
        spawned->transform()->set_localPosition(*startPosition);
    const std::vector<EffectSpawnPart*> parts = spawned->GetComponentsInChildren<EffectSpawnPart>(true);
    if (replacing && cleared)
        for (EffectSpawnPart* part : parts) {
            part->partFlagA = false;
            part->partFlagB = true;
        }
    const bool last = pending.empty();
    if (last)
        delay = kLastDelay;
    // Runs after the last-entry delay and overrides it: durations 0.5 and 0.25 give 0.75 instead
    // of 0.3. Among several such parts the last one wins.
    if (replacing)
        for (const EffectSpawnPart* part : parts)
            if (part->partKind == EffectSpawnPart::kDelayKind)
                delay = part->durationA + part->durationB;
    // The set-up runs before the yield, in the same frame as the copy is made.
    if (playerSetup)
        playerSetup(*spawned, data, entry, settings, replacing, last);
    const eng::Ref<eng::GameObject> kept(spawned);
    co_yield nullptr;
    if (completion)
        completion(kept.get());
}

}  // namespace game

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace eng {
class GameObject;
}

namespace game {

// A live emitter of a spawned effect: how many of its particles are alive.
class EffectEmitter : public eng::MonoBehaviour {
public:
    std::int32_t liveCount = 0;
    std::string TypeName() const override { return "EffectEmitter"; }
};

// A part of an effect prefab as the spawner sees it: flag A set lets a replacing play clear the running
// effect (a part with it clear keeps it); flag B marks a part that follows a cleared effect; a part of kind
// 34 gives the spawner its delay, the sum of its two durations.
class EffectSpawnPart : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kDelayKind = 34;
    bool partFlagA = true;
    bool partFlagB = false;
    std::int32_t partKind = 0;
    float durationA = 0.0f;
    float durationB = 0.0f;
    std::string TypeName() const override { return "EffectSpawnPart"; }
};

// Plays effect prefabs one after another under itself: the queue routine takes the next pending entry the
// entry predicate accepts and runs the spawn routine for it, which copies the effect prefab, clears the
// running effect first when a replacing play asks (and nothing of the new prefab keeps it) and hands the copy
// to the effect player's set-up. Main thread only.
class BattleEffectSpawner : public eng::MonoBehaviour {
public:
    // One queued effect: the effect id and the value handed to its player.
    struct Entry {
        std::int32_t effectId = 0;
        std::int32_t value = 0;
    };
    // The effect player's set-up of a spawned copy: the entry data, the entry, the settings handed through,
    // the replace flag and whether the pending list was empty.
    using PlayerSetup =
        std::function<void(eng::GameObject& spawned, std::int32_t entryData, const Entry& entry,
                           std::int32_t settings, bool replace, bool last)>;
    using Completion = std::function<void(eng::GameObject* spawned)>;
    // The delay before the next effect when the pending list has run empty.
    static constexpr float kLastDelay = 0.3f;

    eng::Ref<eng::GameObject> effectPrefab;
    std::vector<Entry> pending;
    std::int32_t entryData = 0;
    // Set while a replacing play runs; the queue routine clears it once its spawn has ended.
    bool replace = false;
    std::int32_t settings = 0;
    float delay = 0.0f;
    std::int32_t counter = 0;
    std::optional<Entry> currentEntry;
    // The entry predicate (empty: every entry); the effect player's set-up (empty: none).
    std::function<bool(const Entry&)> entryPredicate;
    PlayerSetup playerSetup;
    // The object the last spawn made.
    eng::Ref<eng::GameObject> currentEffect;

    // The start operation: the entries queued after those pending, the prefab, the entry data, the settings
    // and whether the play replaces the running effect; then the queue routine runs until no pending entry
    // is accepted. Answers the running play.
    eng::Coroutine Play(std::vector<Entry> entries, eng::GameObject* prefab, std::int32_t data,
                        std::int32_t playSettings, bool replacing,
                        std::optional<eng::Vector3> startPosition = std::nullopt);
    // The queue routine: one accepted pending entry spawned, then the replace flag cleared; nothing (the
    // flag kept) when no pending entry is accepted.
    eng::Routine PlayQueuedRoutine(std::optional<eng::Vector3> startPosition);
    // The spawn routine (see the class comment); the completion runs with the spawned object a frame later.
    eng::Routine SpawnRoutine(eng::GameObject* prefab, std::int32_t data, Entry entry, bool replacing,
                              Completion completion, std::optional<eng::Vector3> startPosition);

    // The two small tests of the spawn routine: an emitter's live count and a part whose flag A is clear.
    static std::int32_t LiveCountOf(const EffectEmitter& emitter) { return emitter.liveCount; }
    static bool IsFlagAClear(const EffectSpawnPart& part) { return !part.partFlagA; }

    // The copiers of the emitter and the effect part (a second call adds nothing).
    static void RegisterCopiers();

    std::string TypeName() const override { return "BattleEffectSpawner"; }

private:
    eng::Routine PlayAllRoutine(std::optional<eng::Vector3> startPosition);
    bool Accepts(const Entry& entry) const { return !entryPredicate || entryPredicate(entry); }
};

}  // namespace game

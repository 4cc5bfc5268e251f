#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/grids/PairingSpriteSet.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game::grids {

class PartyWalkScene;
class PartyWalker;
class ScrollingBackdrop;

// Who walks into the walking scene next, and the walker made for it: a queue holding each character of the
// pairing rows once, in random order (never the leader's character, never the previous fill's last one
// first), drawn from at every interval while the music plays and nobody walks. The scene begins it and steps
// it once a frame (the engine does not). Main thread only.
class WalkerSpawner : public eng::MonoBehaviour {
public:
    static constexpr const char* kPrefabGroup = "viewer_parts";
    static constexpr const char* kPrefabName = "PartyWalker";

    WalkerSpawner();
    ~WalkerSpawner() override;

    // Resolves the walker prefab (when not set) and fills the queue.
    void Begin();
    // While the music plays: one attempt every interval.
    void Step();
    // The queue's head walks in with its pairing's routines; an empty queue is refilled instead.
    void SpawnNext();
    // A walker with the given routines, looking like the queue's head (the queue stays); none while the
    // queue is empty.
    void SpawnWithRoutines(std::int32_t walkerRoutine, std::int32_t leaderRoutine);
    void RefillQueue();
    // One fill: each character of the pool once, in random order, with one of its sets chosen at random;
    // the leader's character and the previous fill's last one left out.
    static std::vector<PairingSpriteSet> DrawFill(std::vector<PairingSpriteSet> pool,
                                                  std::int32_t leaderCharacter, std::int32_t previousTail);

    const std::vector<PairingSpriteSet>& Queue() const { return queue_; }
    std::int32_t PreviousTail() const { return previousTail_; }

    // Scene settings.
    eng::Ref<PartyWalkScene> scene;
    eng::Ref<ScrollingBackdrop> backdrop;
    eng::Ref<eng::GameObject> walkerPrefab;
    eng::Ref<eng::Transform> parent;
    float interval = 3.0f;

    std::string TypeName() const override { return "WalkerSpawner"; }

private:
    // A walker made from the prefab with the set, joined to the scene; null when it cannot be made.
    PartyWalker* MakeWalker(const PairingSpriteSet& look);

    std::vector<PairingSpriteSet> queue_;
    std::int32_t previousTail_ = 0;
    float timer_ = 0.0f;
};

}  // namespace game::grids

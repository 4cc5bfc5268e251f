/*
 * Step gathers playing time and, at each full interval, has SpawnNext either refill the empty
 * queue or turn its front entry into a walker. MakeWalker builds that walker and joins it to the
 * scene, after which the scene starts the routines of the pairing. The scene has to be set before
 * Begin or Step, which both read it directly.
 */
#include "game/menu/grids/WalkerSpawner.h"

#include <exception>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/menu/grids/PartyLeader.h"
#include "game/menu/grids/PartyWalkScene.h"
#include "game/menu/grids/PartyWalker.h"
#include "game/menu/save/WalkingPoseSets.h"
#include "game/system/assets/AssetNameListTableB.h"
#include "game/system/assets/ViewerSpriteSet.h"

namespace game::grids {

namespace {

std::int32_t QueuedCharacterOf(const PairingSpriteSet& entry) {
    return entry.row.characterId;
}

}  // namespace

WalkerSpawner::WalkerSpawner() = default;
WalkerSpawner::~WalkerSpawner() = default;

void WalkerSpawner::Begin() {
    if (!eng::Alive(walkerPrefab.get()))
        walkerPrefab = AssetNameListTableB::GetDirect<eng::GameObject>(kPrefabGroup, kPrefabName);
    RefillQueue();
}

void WalkerSpawner::Step() {
    if (!scene->Playing())
        return;
    timer_ += eng::Time::deltaTime();
    if (timer_ >= interval) {
        // The overshoot is dropped, not carried over: at an interval of 3.0 a timer of 3.02
        // restarts from 0, so a long frame still gives one attempt.
        timer_ = 0.0f;
        SpawnNext();
    }
}

std::vector<PairingSpriteSet> WalkerSpawner::DrawFill(std::vector<PairingSpriteSet> pool,
                                                      std::int32_t leaderCharacter,
                                                      std::int32_t previousTail) {
    // The ids are read by the same function that records previousTail_, so the draw compares like
    // with like.
    return WalkingPoseSets::DrawFill(std::move(pool), leaderCharacter, previousTail, QueuedCharacterOf);
}

void WalkerSpawner::RefillQueue() {
    if (scene->PairingSets().empty())
        return;
    const PartyLeader* middle = scene->leader.get();
    const std::int32_t leaderCharacter = eng::Alive(middle) ? middle->characterId : 0;
    for (PairingSpriteSet& entry : DrawFill(scene->PairingSets(), leaderCharacter, previousTail_))
        queue_.push_back(std::move(entry));
    if (!queue_.empty())
        previousTail_ = QueuedCharacterOf(queue_.back());
}

void WalkerSpawner::SpawnNext() {
    if (queue_.empty()) {
        // The refill uses up this attempt; the first walker of the new fill comes with a later
        // call.
        RefillQueue();
        return;
    }
    // One walker at a time: while somebody walks the queue stays untouched and its head waits for
    // a later attempt.
    if (!scene->Walkers().empty())
        return;
    // A copy, because the entry is erased before its last use. Erasing ahead of MakeWalker also
    // means a character that cannot be made is dropped instead of blocking the queue.
    const PairingSpriteSet head = queue_.front();
    queue_.erase(queue_.begin());
    if (MakeWalker(head) == nullptr)
        return;
    scene->StartRoutines({0, QueuedCharacterOf(head), head.row.walkerRoutine, head.row.leaderRoutine});
}

void WalkerSpawner::SpawnWithRoutines(std::int32_t walkerRoutine, std::int32_t leaderRoutine) {
    if (queue_.empty())
        return;
    // Walkers already in the scene are not looked at here, and repeated calls reuse the same front
    // entry.
    if (MakeWalker(queue_.front()) == nullptr)
        return;
    scene->StartRoutines({1, 1, walkerRoutine, leaderRoutine});
}

PartyWalker* WalkerSpawner::MakeWalker(const PairingSpriteSet& look) {
    const eng::GameObject* prefab = walkerPrefab.get();
    if (!eng::Alive(prefab) || look.set == nullptr)
        return nullptr;
    eng::Transform* under = eng::Alive(parent.get()) ? parent.get() : transform();
    eng::GameObject* instance = eng::PrefabCatalog::Instantiate(prefab, under);
    auto* walker = instance->GetComponent<PartyWalker>();
    if (walker == nullptr)
        return nullptr;
    // The walker owns its set, so it gets a copy and the queued entry can serve again.
    walker->SetSpriteSet(std::make_unique<ViewerSpriteSet>(*look.set));
    try {
        walker->Init();
    } catch (const std::exception& error) {
        // A character with neither walking pose cannot walk; the picture goes on without it.
        eng::Debug::LogWarning(fmt::format("Walking scene: character {} cannot walk ({})",
                                           QueuedCharacterOf(look), error.what()));
        eng::Object::Destroy(instance);
        return nullptr;
    }
    PartyWalkScene* owner = scene.get();
    walker->backdrop = backdrop;
    walker->leader = owner->leader;
    walker->scene = owner;
    // Joined only after Init has succeeded: a failed walker in the list would keep SpawnNext from
    // making another.
    owner->AddWalker(walker);
    instance->transform()->SetAsFirstSibling();
    instance->transform()->set_localPosition({0.0f, 0.0f, 0.0f});
    return walker;
}

}  // namespace game::grids

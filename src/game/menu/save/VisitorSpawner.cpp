/*
 * Sends visitors into a parade from a shuffled queue. Start prepares the prefab, the cues and the
 * first fill; Update then adds up frame time while the parade plays and calls SpawnNext at each
 * interval. SpawnNext and SpawnWith both build the visitor through MakeVisitor and then give the
 * parade its states. Both check the parade first, because MakeVisitor uses it without a check of
 * its own.
 */
#include "game/menu/save/VisitorSpawner.h"

#include <memory>
#include <utility>

#include <fmt/format.h>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/data/master/RecordDictionary.h"
#include "game/data/master/TableRecords.h"
#include "game/menu/save/ParadeController.h"
#include "game/menu/save/ParadeHost.h"
#include "game/menu/save/ParadeLeader.h"
#include "game/menu/save/ParadeVisitor.h"
#include "game/menu/save/WalkingPoseSets.h"
#include "game/system/assets/AssetNameListTableB.h"
#include "game/system/assets/ViewerSpriteSet.h"

namespace game {

void VisitorSpawner::Start() {
    if (!eng::Alive(visitorPrefab.get())) {
        visitorPrefab = AssetNameListTableB::GetDirect<eng::GameObject>(kPrefabGroup, kPrefabName);
        if (!eng::Alive(visitorPrefab.get()))
            eng::Debug::LogError(
                fmt::format("Parade: the visitor prefab '{}' / '{}' is not loaded; no visitor "
                            "walks in",
                            kPrefabGroup, kPrefabName));
    }
    LoadCueTable();
    RefillQueue();
}

void VisitorSpawner::LoadCueTable() {
    const ParadeController* owner = parade.get();
    const ParadeHost* host = eng::Alive(owner) ? owner->Host() : nullptr;
    const RecordDictionary<WalkPairingRecord>* table = host != nullptr ? host->VisitorTable() : nullptr;
    // Without a live parade, a host or a table, the cues stay as they are.
    if (table == nullptr)
        return;
    for (const WalkPairingRecord& record : *table)
        cues_[record.GetId()] = {record.GetId(), record.GetInt01(), record.GetInt02(), record.GetInt03()};
}

void VisitorSpawner::RefillQueue() {
    const ParadeController* owner = parade.get();
    if (!eng::Alive(owner) || owner->VisitorSpriteSets().empty())
        return;
    // With no leader this is -1, the value previousCharacter_ also starts with; it leaves out only
    // entries whose character is -1.
    const std::int32_t leaderCharacter = eng::Alive(owner->leader.get()) ? owner->leader->CharacterId() : -1;
    // With sets for characters 1, 2, 3 and 4, leader 1 and previous character 3, the fill holds 2
    // and 4 in random order. DrawFill takes its pool by value, so the parade's own sets stay
    // whole.
    for (VisitorSpriteSet& entry :
         WalkingPoseSets::DrawFill(owner->VisitorSpriteSets(), leaderCharacter, previousCharacter_,
                                   [](const VisitorSpriteSet& e) { return e.record.characterId; }))
        queue_.push_back(std::move(entry));
    if (!queue_.empty())
        previousCharacter_ = queue_.back().record.characterId;
}

void VisitorSpawner::SpawnNext() {
    if (queue_.empty()) {
        RefillQueue();
        return;
    }
    ParadeController* owner = parade.get();
    if (!eng::Alive(owner) || !owner->Visitors().empty())
        return;
    // A copy, because the record is still read for the states after the queue entry is erased.
    const VisitorSpriteSet head = queue_.front();
    ParadeVisitor* visitor = MakeVisitor(&head);
    // A failed build leaves the entry at the head of the queue, so the next spawn tries the same
    // visitor again.
    if (visitor == nullptr)
        return;
    queue_.erase(queue_.begin());
    owner->SetStates({0, head.record.characterId, head.record.visitorState, head.record.leaderState});
}

void VisitorSpawner::SpawnWith(std::int32_t visitorState, std::int32_t leaderState) {
    ParadeController* owner = parade.get();
    if (!eng::Alive(owner) || MakeVisitor(nullptr) == nullptr)
        return;
    owner->SetStates({1, 1, visitorState, leaderState});
}

void VisitorSpawner::Update() {
    const ParadeController* owner = parade.get();
    // Returning before the time is added keeps the count through a pause; it goes on from there
    // when play resumes.
    if (!eng::Alive(owner) || !owner->IsPlaying())
        return;
    timer_ += eng::Time::deltaTime();
    if (timer_ >= spawnInterval_) {
        // The count restarts at 0 and drops the remainder: at an interval of 1, reaching 1.02 does
        // not carry 0.02 over.
        timer_ = 0.0f;
        SpawnNext();
    }
}

eng::GameObject* VisitorSpawner::MakeInstance(eng::Transform* parent) {
    const eng::GameObject* prefab = visitorPrefab.get();
    return eng::Alive(prefab) ? eng::PrefabCatalog::Instantiate(prefab, parent) : nullptr;
}

ParadeVisitor* VisitorSpawner::MakeVisitor(const VisitorSpriteSet* look) {
    // Without a live parent object the visitor goes under the spawner's own transform.
    eng::Transform* under = eng::Alive(visitorParent.get()) ? visitorParent->transform() : transform();
    eng::GameObject* instance = MakeInstance(under);
    if (instance == nullptr)
        return nullptr;
    auto* visitor = instance->GetComponent<ParadeVisitor>();
    if (visitor == nullptr) {
        eng::Debug::LogError(
            fmt::format("Parade: the visitor prefab '{}' has no visitor; nobody walks in", kPrefabName));
        // The copy is already in the scene, so it is destroyed here rather than left standing
        // without a visitor.
        eng::Object::Destroy(instance);
        return nullptr;
    }
    // The visitor gets its own copy of the set before its Start runs, so it does not depend on the
    // queue entry that SpawnNext erases afterwards.
    if (look != nullptr && look->set != nullptr)
        visitor->SetSpriteSet(std::make_unique<ViewerSpriteSet>(*look->set));
    visitor->Start();
    ParadeController* owner = parade.get();
    owner->AddVisitor(visitor);
    visitor->parade = owner;
    visitor->scroller = scroller;
    instance->transform()->SetParent(under, false);
    instance->transform()->set_localPosition({0.0f, 0.0f, 0.0f});
    instance->transform()->SetAsFirstSibling();
    return visitor;
}

}  // namespace game

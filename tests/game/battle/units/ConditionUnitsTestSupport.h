#pragma once

// What the condition behaviour tests of this folder share: condition records made to measure, condition
// effect loads that end at once without an effect, and a drawn unit (a view with a body and a second
// renderer, a motion controller with an actor state machine).

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/ConditionEffectSeams.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleUnit.h"

namespace condition_test {

// Condition records (record id, condition id) with the condition's name as text 0; a condition id in
// `stacking` gets the stacking flag (int 4).
inline void PutConditionRecords(const std::vector<std::pair<int, int>>& rows,
                                const std::vector<int>& stacking = {}) {
    auto* table = const_cast<game::RecordDictionary<game::ConditionRecord>*>(
        game::RecordLookup::All<game::ConditionRecord>());
    for (const auto& [record, id] : rows) {
        const bool stacks = std::find(stacking.begin(), stacking.end(), id) != stacking.end();
        table->Put(master_test::MakeRecord<game::ConditionRecord>({{0, record}, {1, id}, {4, stacks ? 1 : 0}},
                                                                  {{0, "condition " + std::to_string(id)}}));
    }
}

// Loads that end at once (failed, unless told otherwise) and a removal that does nothing.
inline void InstallImmediateEffectLoads(const bool* fails = nullptr) {
    game::ConditionEffectSeams& seams = game::ConditionEffectSeams::Current();
    seams.load = [fails](game::BattleUnit&, std::int32_t effectId, std::int32_t /*variation*/) {
        auto load = std::make_shared<game::ConditionEffectLoad>(effectId);
        load->finished = true;
        load->failed = fails == nullptr || *fails;
        return load;
    };
    seams.remove = [](game::BattleUnit&, std::int32_t) {};
}

// Gives the unit a view with a body and a second renderer and a motion controller whose actor state machine
// the caller keeps.
inline game::UnitMotionController& DrawUnit(
    game::BattleUnit& unit, std::vector<std::shared_ptr<game::ActorStateMachineBase>>& actors) {
    auto* view = eng::GameObject::Create("unit view")->AddComponent<game::PartyUnitView>();
    view->body = eng::Ref<game::BattleSpriteRenderer>(
        eng::GameObject::Create("body")->AddComponent<game::BattleSpriteRenderer>());
    view->secondRenderer = eng::Ref<game::BattleSpriteRenderer>(
        eng::GameObject::Create("second")->AddComponent<game::BattleSpriteRenderer>());
    unit.SetView(eng::Ref<eng::Object>(view->gameObject()));
    auto actor = std::make_shared<game::ActorStateMachineBase>();
    actors.push_back(actor);
    auto motion = std::make_unique<game::UnitMotionController>(unit.IsPartyUnit());
    motion->SetActorStateMachine(actor);
    game::UnitMotionController& ref = *motion;
    unit.SetMotionControl(std::move(motion));
    return ref;
}

// The unit's first behaviour of the class; null without one.
template <class Behaviour>
Behaviour* FindBehaviour(const game::BattleUnit& unit) {
    for (const auto& behaviour : unit.GetConditionBehaviours())
        if (auto* found = dynamic_cast<Behaviour*>(behaviour.get()))
            return found;
    return nullptr;
}

}  // namespace condition_test

#include "game/battle/core/BattleResourceSet.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/battle/core/BattleEffectRegistry.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattlePresentationRules.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/system/assets/AssetLoadRequest.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"

namespace game {

eng::GameObject* BattleResourceSet::Effect::Object() const {
    if (!named || request == nullptr || !request->IsFinished() || !AssetLoader::HasInstance())
        return nullptr;
    return AssetLoader::Instance()->GetByName<eng::GameObject>(kEffectGroup, std::to_string(id));
}

bool BattleResourceSet::Effect::Poll() {
    return request == nullptr || request->IsFinished() || request->Poll();
}

BattleResourceSet::BattleResourceSet() = default;
BattleResourceSet::~BattleResourceSet() = default;

std::unique_ptr<BattleResourceSet::Effect> BattleResourceSet::Load(std::int32_t id) {
    if (id == 0)
        return nullptr;
    const MasterRecord* record = RecordLookup::Find<Table44Record>(id);
    if (record == nullptr)
        return nullptr;
    auto effect = std::make_unique<Effect>();
    effect->id = id;
    effect->record = record;
    if (AssetLoader::HasInstance() && ObjectRegistry::Instance().HasGroup(kEffectGroup)) {
        effect->request = std::make_shared<AssetLoadRequest>();
        effect->named = effect->request->Start<eng::GameObject>(kEffectGroup, std::to_string(id), true);
    }
    return effect;
}

void BattleResourceSet::Prepare(const BattleAction& action) {
    action_ = &action;
    BattlePresentationRules::GetActionEffectId(action, mainId_, true);
    main_ = Load(mainId_);
    BattlePresentationRules::GetActionEffectId(action, secondId_, false);
    second_ = Load(secondId_);
}

void BattleResourceSet::StartLoad(eng::Object* owner, std::int32_t effectId) {
    owner_ = eng::Ref<eng::Object>(owner);
    extra_ = Load(effectId);
}

bool BattleResourceSet::AllLoaded() {
    bool done = true;
    for (const auto* effect : {&main_, &second_, &extra_})
        if (*effect != nullptr && !(*effect)->Poll())
            done = false;
    return done;
}

void BattleResourceSet::Play(const std::unique_ptr<Effect>& effect, const BattleAction* action) const {
    if (effect != nullptr && player)
        player(action, *effect);
}

void BattleResourceSet::PlayMainEffect() {
    if (!BattleManager::Instance().GetEffectRegistry().AnyHidesActionEffects())
        Play(main_, action_);
}

void BattleResourceSet::PlaySecondEffect() {
    if (!BattleManager::Instance().GetEffectRegistry().AnyHidesActionEffects())
        Play(second_, action_);
}

void BattleResourceSet::PlayExtraEffect() {
    if (owner_)
        Play(extra_, action_);
}

}  // namespace game

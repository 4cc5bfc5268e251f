#include "game/field/actors/FieldEffectAssetSet.h"

#include "engine/core/GameObject.h"
#include "game/field/actors/FieldEffect.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"

namespace game {

FieldEffectAssetSet::FieldEffectAssetSet()
    : groups_(std::vector<std::string>{"field_effects", FieldEffect::GetGroupName(), "battle_effects"}) {}

void FieldEffectAssetSet::RequestMain() {
    if (AssetLoader::HasInstance())
        AssetLoader::Instance()->TryLoadByName<eng::GameObject>(FieldEffect::GetGroupName(),
                                                                FieldEffect::GetDefaultName(), false);
}

bool FieldEffectAssetSet::IsMainLoaded() {
    return AssetLoader::HasInstance() && AssetLoader::Instance()->IsLoadedByName(
                                             FieldEffect::GetGroupName(), FieldEffect::GetDefaultName());
}

bool FieldEffectAssetSet::Contains(const std::string& group) {
    return ObjectRegistry::Instance().HasStore() && ObjectRegistry::Instance().HasGroup(group);
}

void FieldEffectAssetSet::LoadAll() const {
    if (!groups_.has_value() || !AssetLoader::HasInstance())
        return;
    // The groups hold prefabs: each name is loaded as one.
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    for (const std::string& group : *groups_)
        if (Contains(group))
            for (const std::string& name : registry.GetAllInGroup(group))
                AssetLoader::Instance()->TryLoadByName<eng::GameObject>(group, name, false);
}

bool FieldEffectAssetSet::IsAllLoaded() const {
    if (!groups_.has_value())
        return true;
    for (const std::string& group : *groups_)
        if (Contains(group) &&
            (!AssetLoader::HasInstance() || !AssetLoader::Instance()->IsGroupLoaded(group)))
            return false;
    return true;
}

}  // namespace game

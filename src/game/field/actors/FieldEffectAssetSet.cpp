/*
 * Turns a list of registry group names into load requests and later answers whether those loads
 * are complete. LoadAll reads each group's names from the object registry and hands them to the
 * asset loader; IsAllLoaded asks the loader about whole groups, so a caller requests first and
 * then polls. The list is the only state kept here, as the progress of the loads stays with the
 * loader.
 */
#include "game/field/actors/FieldEffectAssetSet.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "game/field/actors/FieldEffect.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"

namespace game {

FieldEffectAssetSet::FieldEffectAssetSet()
    : groups_(std::vector<std::string>{"field_effects", FieldEffect::GetGroupName(), "battle_effects"}) {}

const char* FieldEffectAssetSet::GetMainGroup() {
    return FieldEffect::GetGroupName();
}

bool FieldEffectAssetSet::RequestMain() {
    return AssetLoader::HasInstance() &&
           AssetLoader::Instance()->TryLoadByName<eng::TextAsset>(GetMainGroup(), kMainAssetName, false);
}

bool FieldEffectAssetSet::IsMainLoaded() {
    // The registry is asked before the loader, so a name it lacks answers false without reaching
    // IsLoadedByName.
    return AssetLoader::HasInstance() && ObjectRegistry::Instance().HasStore() &&
           ObjectRegistry::Instance().Contains(GetMainGroup(), kMainAssetName) &&
           AssetLoader::Instance()->IsLoadedByName(GetMainGroup(), kMainAssetName);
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
            for (const std::string& name : registry.GetAllInGroup(group)) {
                // Both parts must match: the same name in another group is still loaded as a
                // prefab.
                if (group == GetMainGroup() && name == kMainAssetName)
                    RequestMain();  // the main asset is a text
                else
                    AssetLoader::Instance()->TryLoadByName<eng::GameObject>(group, name, false);
            }
}

bool FieldEffectAssetSet::IsAllLoaded() const {
    if (!groups_.has_value())
        return true;
    // Without a loader a known group counts as not loaded, while a list of only unknown groups
    // answers true.
    for (const std::string& group : *groups_)
        if (Contains(group) &&
            (!AssetLoader::HasInstance() || !AssetLoader::Instance()->IsGroupLoaded(group)))
            return false;
    return true;
}

}  // namespace game

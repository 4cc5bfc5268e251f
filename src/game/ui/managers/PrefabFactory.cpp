#include "game/ui/managers/PrefabFactory.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "game/core/log/Log.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/ui/widgets/ButtonPopup.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/InterfacePrefabCopies.h"
#include "game/ui/widgets/TextEntryPopup.h"

namespace game {

PrefabFactory::PrefabFactory() {
    // The part types add their lines here, in a fixed order, as they are written.
    AddPartType<ButtonPopup>("ButtonPopup");
    AddPartType<ChoicePopup>("ChoicePopup");
    AddPartType<TextEntryPopup>("TextEntryPopup");
}

eng::Routine PrefabFactory::StartupRoutine() {
    const std::shared_ptr<StartupState> state = startup_;
    if (*state != StartupState::NotStarted) {
        while (*state == StartupState::Running)
            co_yield nullptr;
        co_return;
    }
    *state = StartupState::Running;
    // Done also when a load ends the routine with its error, so a second caller never waits for ever.
    struct MarkDone {
        std::shared_ptr<StartupState> state;
        ~MarkDone() { *state = StartupState::Done; }
    } markDone{state};
    // Copied: a load does not change the table, but the loop must not depend on it.
    const std::vector<PartType> parts = partTypes_;
    for (const PartType& part : parts)
        co_yield part.load(*this);
    Log::Instance().Write(LogLevel::General,
                          fmt::format("PrefabFactory: {} part types registered of {} in the table",
                                      prefabs_.size(), parts.size()));
}

void PrefabFactory::AttachChild(eng::GameObject* child) {
    if (child == nullptr)
        throw eng::NullReferenceException("PrefabFactory::AttachChild was given no child");
    child->transform()->SetParent(OverlayLayer->transform());
}

void PrefabFactory::DestroyAll() {
    if (!PanelLayer)
        return;
    // Destroy waits for the end of the frame, so the walk by index sees every child.
    eng::Transform* parent = PanelLayer->transform();
    for (std::int32_t i = 0; i < parent->childCount(); ++i)
        eng::Object::Destroy(parent->GetChild(i)->gameObject());
}

eng::Routine PrefabFactory::LoadType(std::type_index type, std::string typeName) {
    std::string assetName;
    for (const PartType& part : partTypes_)
        if (part.type == type) {
            assetName = part.assetName;
            break;
        }
    const auto fail = [&](const std::string& why) {
        eng::Debug::LogError(fmt::format("PrefabFactory: the part '{}' (asset '{}' / '{}') is not loaded: {}",
                                         typeName, assetGroup_, assetName, why));
    };
    // An empty name would be polled for ever: the load ends here instead.
    if (assetName.empty()) {
        fail("the part table names no asset for it");
        co_return;
    }
    const eng::Ref<AssetLoader> loader = AssetLoader::Instance();
    if (!loader->TryLoadByName<eng::GameObject>(assetGroup_, assetName, false)) {
        fail("the registry does not list it");
        co_return;
    }
    const std::string address = ObjectRegistry::Instance().GetAddress(assetGroup_, assetName);
    while (!loader->IsLoaded(address)) {
        if (!loader->IsLoading(address)) {
            fail("its load ended without it");
            co_return;
        }
        co_yield nullptr;
    }
    const auto found = prefabs_.find(type);
    if (found != prefabs_.end()) {
        ++found->second.referenceCount;
        co_return;
    }
    eng::GameObject* prefab = loader->GetByName<eng::GameObject>(assetGroup_, assetName);
    // The prefab's own flag: every part made from it starts inactive.
    eng::PrefabCatalog::SetPrefabActive(prefab, false);
    prefabs_.emplace(type, PrefabEntry{prefab, 1});
}

eng::GameObject* PrefabFactory::Instantiate(std::type_index type, const std::string& typeName) const {
    const auto found = prefabs_.find(type);
    eng::GameObject* prefab = found != prefabs_.end() ? found->second.prefab.get() : nullptr;
    if (prefab == nullptr) {
        eng::Debug::LogWarning("PrefabFactory: no prefab is registered for " + typeName);
        return nullptr;
    }
    return CopyInterfacePrefab(prefab, PanelLayer->transform());
}

void PrefabFactory::UnloadType(std::type_index type) {
    const auto found = prefabs_.find(type);
    if (found == prefabs_.end())
        return;
    if (--found->second.referenceCount != 0)
        return;
    // The prefab goes back through the loader that holds it, which frees it; a prefab the loader does not
    // hold is destroyed here.
    eng::Ref<eng::GameObject> prefab = found->second.prefab;
    prefabs_.erase(found);
    const auto part = std::find_if(partTypes_.begin(), partTypes_.end(),
                                   [type](const PartType& line) { return line.type == type; });
    if (part != partTypes_.end() && AssetLoader::HasInstance())
        AssetLoader::Instance()->UnloadByName(assetGroup_, part->assetName);
    if (prefab)
        eng::Object::Destroy(prefab.get());
}

}  // namespace game

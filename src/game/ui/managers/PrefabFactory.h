#pragma once

#include <cstdint>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"

namespace game {

// The holder of the shared screen parts (popups and panels made from prefabs registered by component type)
// and of the layers they are placed on. Start-up runs its start-up routine, which registers the part
// prefabs; the typed load, create and unload operations arrive with the popups. Main thread only.
class PrefabFactory : public MonoSingleton<PrefabFactory> {
public:
    // The object registry's group of the part prefabs.
    static constexpr const char* kAssetGroup = "ui_parts";

    // A registered part prefab and the number of loads not yet balanced by an unload.
    struct PrefabEntry {
        eng::Ref<eng::GameObject> prefab;
        std::int32_t referenceCount = 0;
    };

    // Scene settings.
    // Shown behind a panel; every created part is linked to it.
    eng::Ref<eng::GameObject> Blocker;
    // Created parts are placed under it.
    eng::Ref<eng::GameObject> PanelLayer;
    // AttachChild places children under it.
    eng::Ref<eng::GameObject> OverlayLayer;
    eng::Ref<eng::GameObject> ExtraLayerA;
    eng::Ref<eng::GameObject> ExtraLayerB;
    // Spans the UI area; other screens copy its size.
    eng::Ref<eng::Component> SizeReference;
    eng::Ref<eng::GameObject> CoverObject;

    const std::string& assetGroup() const { return assetGroup_; }

    // Registers the part prefabs, one after another.
    eng::Routine StartupRoutine();
    // Re-parents the child under the overlay layer.
    void AttachChild(eng::GameObject* child);
    // Destroys every child of the panel layer (the parts still open).
    void DestroyAll();

    const std::unordered_map<std::type_index, PrefabEntry>& registry() const { return prefabs_; }

private:
    std::string assetGroup_ = kAssetGroup;
    std::unordered_map<std::type_index, PrefabEntry> prefabs_;
};

}  // namespace game

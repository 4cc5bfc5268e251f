#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"
#include "game/ui/widgets/OverlayPanel.h"

namespace game {

// The holder of the shared screen parts (popups and panels made from prefabs registered by component type)
// and of the layers they are placed on. Its part table pairs each part type with the asset name of its
// prefab in the factory's asset group; start-up loads them one after another. A screen asks for a part by
// its type and gets a fresh, inactive instance under the panel layer, linked to the shared blocker; a load
// is balanced by an unload, and the last unload frees the prefab. Other screens call it UiLayerRoot. Main
// thread only.
class PrefabFactory : public MonoSingleton<PrefabFactory> {
public:
    // The object registry's group of the part prefabs.
    static constexpr const char* kAssetGroup = "ui_parts";

    // A registered part prefab and the number of loads not yet balanced by an unload.
    struct PrefabEntry {
        eng::Ref<eng::GameObject> prefab;
        std::int32_t referenceCount = 0;
    };

    // One line of the part table.
    struct PartType {
        std::type_index type;
        std::string typeName;
        std::string assetName;
        std::function<eng::Routine(PrefabFactory&)> load;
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

    PrefabFactory();

    const std::string& assetGroup() const { return assetGroup_; }
    const std::vector<PartType>& partTypes() const { return partTypes_; }
    // Adds a part type to the table (the part types add themselves as they are written).
    template <class T>
    void AddPartType(std::string assetName) {
        static_assert(std::is_base_of_v<OverlayPanel, T>, "a part is an OverlayPanel");
        partTypes_.push_back({std::type_index(typeid(T)), TypeNameOf<T>(), std::move(assetName),
                              [](PrefabFactory& factory) { return factory.Load<T>(); }});
    }

    // Loads the prefab of every part type of the table, one after another. Start-up reaches it from two
    // places; the loads run once: a later call waits for the running one and loads nothing again.
    eng::Routine StartupRoutine();
    // Re-parents the child under the overlay layer.
    void AttachChild(eng::GameObject* child);
    // Destroys every child of the panel layer (the parts still open) at the end of the frame; nothing without
    // the layer.
    void DestroyAll();

    // Registers the prefab of T, or counts one more load of it. A type outside the table, or an asset the
    // registry lacks or whose load fails, ends the routine with an error naming the type and the asset, and
    // nothing is registered.
    template <class T>
    eng::Routine Load() {
        return LoadType(std::type_index(typeid(T)), TypeNameOf<T>());
    }
    // A new inactive part of type T under the panel layer, linked to the blocker; null (and a warning naming
    // T) when T has no registered prefab, null when the prefab has no T.
    template <class T>
    T* Create() {
        static_assert(std::is_base_of_v<OverlayPanel, T>, "a part is an OverlayPanel");
        eng::GameObject* instance = Instantiate(std::type_index(typeid(T)), TypeNameOf<T>());
        if (instance == nullptr)
            return nullptr;
        T* part = instance->GetComponent<T>();
        if (part == nullptr)
            return nullptr;
        part->SetPanelContent(Blocker.get());
        return part;
    }
    // Balances one load of T; the last one destroys the prefab and removes its entry.
    template <class T>
    void Unload() {
        UnloadType(std::type_index(typeid(T)));
    }

    const std::unordered_map<std::type_index, PrefabEntry>& registry() const { return prefabs_; }
    std::string TypeName() const override { return "PrefabFactory"; }

private:
    template <class T>
    static std::string TypeNameOf() {
        return eng::detail::DemangledName(typeid(T));
    }
    eng::Routine LoadType(std::type_index type, std::string typeName);
    eng::GameObject* Instantiate(std::type_index type, const std::string& typeName) const;
    void UnloadType(std::type_index type);

    std::string assetGroup_ = kAssetGroup;
    std::vector<PartType> partTypes_;
    // Shared with the running start-up routine, which marks it done however it ends.
    enum class StartupState { NotStarted, Running, Done };
    std::shared_ptr<StartupState> startup_ = std::make_shared<StartupState>(StartupState::NotStarted);
    std::unordered_map<std::type_index, PrefabEntry> prefabs_;
};

}  // namespace game
